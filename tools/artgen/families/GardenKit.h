#pragma once
// Shared strokes of the garden's painters: leaf clumps, trunks and limbs, spotted bark, a cute face.

#include "core/Style.h"

#include <cairo.h>
#include <cstdint>
#include <vector>

namespace garden {

struct TLeafStyle {
    TColor Light = Hex(0xA8E060), Base = Hex(0x4CAF3A), Dark = Hex(0x1F5A22);
    TColor Outline = Hex(0x23361A);
    double OutlineWidth = 1.5;
    double Dab = 2.2; // leaf dab size
    // Blossom over the leaves (sakura): petals in the lit dabs.
    bool Blossom = false;
    TColor Petal = Hex(0xFFB8D8), PetalLight = Hex(0xFFF0F6);
};

struct TBlob {
    double X, Y, R;
};

// The blobs of one leafy clump round (cx, cy): a core and a scalloped rim, rx by ry.
std::vector<TBlob> ClumpBlobs(double cx, double cy, double rx, double ry, uint64_t seed);
void BlobsPath(cairo_t* cr, const std::vector<TBlob>& blobs, double grow = 0);
// A leafy clump: soft shadow, volume lit from the upper left, lit lumps on its rim, leaf dabs and an
// outline round the outside.
void Clump(cairo_t* cr, double cx, double cy, double rx, double ry, const TLeafStyle& s, uint64_t seed,
           bool shadow = true);
// A tapered limb from (x0, y0) to (x1, y1) bending by `bend`, w0 wide at its foot and w1 at its end.
void LimbPath(cairo_t* cr, double x0, double y0, double x1, double y1, double w0, double w1, double bend);
// Paints wood (a union of limbs given by `path`) lit from the left, with furrows and an outline.
void Wood(cairo_t* cr, const TPathFn& path, TColor bark, double x0, double x1, uint64_t seed,
          double outline = 1.3);
// Fruit hanging in a crown: round fruit of radius r with a highlight and a tiny stem.
void HangingFruit(cairo_t* cr, double x, double y, double r, TColor c);
// Kind eyes and a smile centred on (cx, cy), eye distance `span`.
void CuteFace(cairo_t* cr, double cx, double cy, double span, bool blush = true);

} // namespace garden
