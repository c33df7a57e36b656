/*
 * Checks each picture a family asks for against the image manifest, collects the accepted ones,
 * and renders a collected picture into a cairo surface. Sheet and Jpeg both go through Listed. If
 * every check passes, Add appends a TPictureEntry stamped with CurrentFamily; otherwise the
 * refusal becomes one line in Errors. FCalled remembers every requested name, so
 * CheckEveryListedPictureIsPainted, run after all families, can report the artgen rows nobody
 * asked for. RenderImage then walks an entry's grid and calls its painter once per pattern.
 */
#include "core/Registry.h"

std::vector<TFamily>& Families() {
    // A function-local static is built on first call, so TFamilyRegistrar objects in other files
    // can append to it during static initialisation, whatever order those files are initialised
    // in.
    static std::vector<TFamily> families;
    return families;
}

const TManifestImage* TArtSink::Listed(const std::string& name, const std::string& format) {
    const std::string family = " (family " + CurrentFamily + ")";
    // Inserted before any check, so a refused name still counts as asked for and is not reported a
    // second time as unpainted.
    FCalled.insert(name);
    const TManifestImage* row = FManifest.Find(name);
    if (!row) {
        Errors.push_back(name + family + ": painted but not in the image manifest");
        return nullptr;
    }
    // Checks stop at the first failure, so each call yields at most one error: unlisted, made by
    // another maker or row without shipping details, wrong format, or duplicate.
    if (row->Maker != "artgen") {
        Errors.push_back(name + family + ": the manifest (line " + std::to_string(row->Line) + ") " +
                         (row->Shipped() ? "says " + row->Maker + " makes it, not artgen"
                                         : "gives it no folder, format, pattern size or maker"));
        return nullptr;
    }
    if (row->Format != format) {
        Errors.push_back(name + family + ": painted as " + format + ", but the manifest (line " +
                         std::to_string(row->Line) + ") says " + row->Format);
        return nullptr;
    }
    // Only accepted pictures reach Images, so the first family to paint a name keeps it and every
    // later one gets an error.
    for (const TPictureEntry& image : Images)
        if (image.Name == name) {
            Errors.push_back(name + family + ": painted twice (first by family " + image.Family + ")");
            return nullptr;
        }
    return row;
}

void TArtSink::Add(const TManifestImage& row, bool jpeg, TPainter paint) {
    Images.push_back({row.Name, row.Folder, jpeg, row.Cols, row.Rows, row.PatternW, row.PatternH,
                      std::move(paint), CurrentFamily});
}

void TArtSink::Sheet(const std::string& name, TPainter paint) {
    if (const TManifestImage* row = Listed(name, "png")) Add(*row, false, std::move(paint));
}

void TArtSink::Jpeg(const std::string& name, TPainter paint) {
    if (const TManifestImage* row = Listed(name, "jpg")) Add(*row, true, std::move(paint));
}

void TArtSink::CheckEveryListedPictureIsPainted() {
    for (const TManifestImage& row : FManifest.Images) {
        if (row.Maker != "artgen") continue;
        if (!FCalled.count(row.Name))
            Errors.push_back(row.Name + ": the manifest (line " + std::to_string(row.Line) +
                             ") says artgen paints it, but no family does");
    }
}

cairo_surface_t* RenderImage(const TPictureEntry& image) {
    // Example: a 4 x 2 grid of 64 x 48 patterns gives a 256 x 96 surface.
    int w = image.Cols * image.PatternW, h = image.Rows * image.PatternH;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    // JPEG keeps no alpha, so Jpeg pictures get an opaque black backing; sheets start fully
    // transparent.
    if (image.Jpeg) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
    }
    for (int row = 0; row < image.Rows; ++row)
        for (int col = 0; col < image.Cols; ++col) {
            TCell cell;
            // Row-major: with Cols 4, row 1 col 2 is pattern 6.
            cell.Index = row * image.Cols + col;
            cell.Col = col;
            cell.Row = row;
            cell.Cols = image.Cols;
            cell.Rows = image.Rows;
            cell.W = image.PatternW;
            cell.H = image.PatternH;
            // The save/restore pair undoes the translation, the clip and any state the painter
            // sets, so each cell starts clean; new_path leaves the painter with no current path.
            cairo_save(cr);
            cairo_translate(cr, col * image.PatternW, row * image.PatternH);
            cairo_rectangle(cr, 0, 0, image.PatternW, image.PatternH);
            cairo_clip(cr);
            cairo_new_path(cr);
            image.Paint(cr, cell);
            cairo_restore(cr);
        }
    cairo_destroy(cr);
    // Flushed so the caller can read the pixels directly.
    cairo_surface_flush(surface);
    return surface;
}
