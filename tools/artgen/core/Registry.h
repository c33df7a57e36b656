#pragma once
// The registry of artgen: every family of pictures registers itself here, so adding a family is
// adding one .cpp file under tools/artgen/families/ (the build globs that folder):
//
//     #include "core/Registry.h"
//     #include "core/Style.h"
//
//     ARTGEN_FAMILY(MenuButtons) {
//         // Sink.Sheet(name, folder, cols, rows, patternW, patternH, painter)
//         Sink.Sheet("ButtonPlay", "Images/Menu", 1, 4, 160, 48, [](cairo_t* cr, const TCell& c) {
//             Panel(cr, 2, 2, c.W - 4, c.H - 4, 12, pkWood);  // c.Index = row * cols + col
//         });
//         Sink.Jpeg("MapBG", "Images/LateLoad", 800, 600, [](cairo_t* cr, const TCell& c) { ... });
//     }
//
// A painter is called once per pattern with the context translated to the pattern's top-left corner
// and clipped to the pattern; it draws in pixels within (0, 0) .. (c.W, c.H). Patterns are numbered
// row by row from the top-left, the way the game cuts sprite sheets. Painters run on worker threads:
// they must only use their arguments, constants and TRng (no shared mutable state).
//
// Folders are relative to the game folder ("Images", "Images/LateLoad", "Images/Menu" ...). The
// image is written to <game>/<folder>/<name>.png (or .jpg for Jpeg()).

#include <cairo.h>
#include <functional>
#include <string>
#include <vector>

struct TCell {
    int Index = 0; // pattern number, row by row
    int Col = 0, Row = 0;
    int Cols = 1, Rows = 1;
    double W = 0, H = 0; // pattern size in pixels
};

using TPainter = std::function<void(cairo_t*, const TCell&)>;

struct TImageSpec {
    std::string Name;
    std::string Folder;
    bool Jpeg = false;
    int Cols = 1, Rows = 1;
    int PatternW = 0, PatternH = 0;
    TPainter Paint;
    std::string Family;
};

class TArtSink {
public:
    // A sprite sheet of cols x rows equal patterns of patternW x patternH pixels (PNG with alpha).
    void Sheet(const std::string& name, const std::string& folder, int cols, int rows, int patternW,
               int patternH, TPainter paint);
    // One opaque picture saved as JPEG.
    void Jpeg(const std::string& name, const std::string& folder, int w, int h, TPainter paint);

    std::vector<TImageSpec> Images;
    std::string CurrentFamily;
};

using TFamilyFn = void (*)(TArtSink&);

struct TFamily {
    const char* Name;
    TFamilyFn Build;
};

std::vector<TFamily>& Families();

struct TFamilyRegistrar {
    TFamilyRegistrar(const char* name, TFamilyFn build) { Families().push_back({name, build}); }
};

#define ARTGEN_FAMILY(ident)                                                                                 \
    static void ArtFamily_##ident(TArtSink& Sink);                                                           \
    static TFamilyRegistrar ArtFamilyRegistrar_##ident(#ident, ArtFamily_##ident);                           \
    static void ArtFamily_##ident(TArtSink& Sink)

// Renders one image into a new ARGB32 surface (all its patterns). The caller destroys it.
cairo_surface_t* RenderImage(const TImageSpec& image);
