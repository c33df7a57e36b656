#pragma once
// The registry of artgen: every family of pictures registers itself here, so adding a family is
// adding one .cpp file under tools/artgen/families/ (the build globs that folder):
//
//     #include "core/Registry.h"
//     #include "core/Style.h"
//
//     ARTGEN_FAMILY(MenuButtons) {
//         Sink.Sheet("PlayButton", [](cairo_t* cr, const TCell& c) {
//             Panel(cr, 2, 2, c.W - 4, c.H - 4, 12, pkWood);  // c.Index = row * cols + col
//         });
//         Sink.Jpeg("MapBG", [](cairo_t* cr, const TCell& c) { ... });
//     }
//
// Where a picture lives and how it is cut come from the image manifest (data/images/manifest.tsv):
// its folder, its grid and its pattern size. Every picture the manifest says artgen makes must be
// painted exactly once, and nothing else may be: the run fails and names each picture that breaks
// this. The calls carry no sizes: a painter reads its pattern size and grid from the cell.
//
// A painter is called once per pattern with the context translated to the pattern's top-left corner
// and clipped to the pattern; it draws in pixels within (0, 0) .. (c.W, c.H). Patterns are numbered
// row by row from the top-left, the way the game cuts sprite sheets. Painters run on worker threads:
// they must only use their arguments, constants and TRng (no shared mutable state).
//
// Folders are relative to the game folder ("Images", "Images/LateLoad", "Images/Menu" ...). The
// image is written to <game>/<folder>/<name>.png (or .jpg for Jpeg()).

#include "ImageManifest.h"

#include <cairo.h>
#include <functional>
#include <set>
#include <string>
#include <vector>

struct TCell {
    int Index = 0; // pattern number, row by row
    int Col = 0, Row = 0;
    int Cols = 1, Rows = 1;
    double W = 0, H = 0; // pattern size in pixels
};

using TPainter = std::function<void(cairo_t*, const TCell&)>;

struct TPictureEntry {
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
    explicit TArtSink(const TImageManifest& manifest) : FManifest(manifest) {}

    // A sprite sheet (PNG with alpha) in the folder, grid and pattern size the manifest gives it.
    void Sheet(const std::string& name, TPainter paint);
    // One opaque picture saved as JPEG, at the size the manifest gives it.
    void Jpeg(const std::string& name, TPainter paint);

    // Once every family has run: an error for each picture the manifest says artgen makes that no
    // family asked for.
    void CheckEveryListedPictureIsPainted();

    std::vector<TPictureEntry> Images;
    std::vector<std::string> Errors; // "Name: what is wrong", one line each
    std::string CurrentFamily;

private:
    // The manifest row of a picture painted in `format`, or nullptr after recording why it cannot be
    // painted (not listed, made by another tool, another format, painted twice).
    const TManifestImage* Listed(const std::string& name, const std::string& format);
    void Add(const TManifestImage& row, bool jpeg, TPainter paint);

    const TImageManifest& FManifest;
    std::set<std::string> FCalled; // every name a call asked for, painted or refused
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
cairo_surface_t* RenderImage(const TPictureEntry& image);
