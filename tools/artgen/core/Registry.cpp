#include "core/Registry.h"

std::vector<TFamily>& Families() {
    static std::vector<TFamily> families;
    return families;
}

void TArtSink::Sheet(const std::string& name, const std::string& folder, int cols, int rows, int patternW,
                     int patternH, TPainter paint) {
    Images.push_back({name, folder, false, cols, rows, patternW, patternH, std::move(paint), CurrentFamily});
}

void TArtSink::Jpeg(const std::string& name, const std::string& folder, int w, int h, TPainter paint) {
    Images.push_back({name, folder, true, 1, 1, w, h, std::move(paint), CurrentFamily});
}

cairo_surface_t* RenderImage(const TImageSpec& image) {
    int w = image.Cols * image.PatternW, h = image.Rows * image.PatternH;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    if (image.Jpeg) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
    }
    for (int row = 0; row < image.Rows; ++row)
        for (int col = 0; col < image.Cols; ++col) {
            TCell cell;
            cell.Index = row * image.Cols + col;
            cell.Col = col;
            cell.Row = row;
            cell.Cols = image.Cols;
            cell.Rows = image.Rows;
            cell.W = image.PatternW;
            cell.H = image.PatternH;
            cairo_save(cr);
            cairo_translate(cr, col * image.PatternW, row * image.PatternH);
            cairo_rectangle(cr, 0, 0, image.PatternW, image.PatternH);
            cairo_clip(cr);
            cairo_new_path(cr);
            image.Paint(cr, cell);
            cairo_restore(cr);
        }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}
