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

cairo_surface_t* RenderImage(const TImageSpec& spec) {
    int w = spec.Cols * spec.PatternW, h = spec.Rows * spec.PatternH;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    if (spec.Jpeg) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
    }
    for (int row = 0; row < spec.Rows; ++row)
        for (int col = 0; col < spec.Cols; ++col) {
            TCell cell;
            cell.Index = row * spec.Cols + col;
            cell.Col = col;
            cell.Row = row;
            cell.Cols = spec.Cols;
            cell.Rows = spec.Rows;
            cell.W = spec.PatternW;
            cell.H = spec.PatternH;
            cairo_save(cr);
            cairo_translate(cr, col * spec.PatternW, row * spec.PatternH);
            cairo_rectangle(cr, 0, 0, spec.PatternW, spec.PatternH);
            cairo_clip(cr);
            cairo_new_path(cr);
            spec.Paint(cr, cell);
            cairo_restore(cr);
        }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}
