#pragma once
// Painting tools for the island backgrounds: textured terrain with aerial perspective, trees with
// real canopies, meadows of flowers and grass that shrink with distance, a soft rainbow.
//
// Depth is told three ways, and every helper takes part in all three: far things are lighter and
// bluer (mixed towards the haze colour), smaller, and carry less detail (no outline, fewer dabs).
// Light comes from the upper left: slopes and canopy lumps facing it are lit, the others shaded.
//
//   TNoise                  smooth value noise and its fractal sum (fbm), fixed by a seed.
//   PaintPixels             fills a rectangle pixel by pixel from a colour function (textures).
//   TRidge / MakeRidge      the crest line of a range of hills, one height per pixel column.
//   Terrain                 a range of hills below a ridge: gradient, slope light, crest rim, mottled
//                           texture and haze, all per pixel.
//   HazeBand                a soft horizontal band of mist over what is painted.
//   CanopyTree              a broadleaf tree: tapered trunk, branches, leaf clusters with lit lumps,
//                           leaf dabs and an outline on the outside only; blossom for flowering trees.
//   FarTrees                a line of small tree crowns along a ridge (distance detail).
//   Meadow                  grass blades and flowers from y0 (far, small) to y1 (near, large).
//   CalmCentre, Vignette    the light over the board's place and the darker screen edges.
//   SkyWisps                high thin cloud painted per pixel.
//   SoftRainbow             a rainbow arc with blended bands that fades into its feet.

#include "core/Style.h"

#include <array>
#include <cairo.h>
#include <cstdint>
#include <functional>
#include <vector>

namespace land {

class TNoise {
public:
    explicit TNoise(uint64_t seed);
    // Smooth noise in 0..1 with features about one unit apart.
    double At(double x, double y) const;
    // Fractal sum of `octaves` octaves (each half the size and half the weight), 0..1.
    double Fbm(double x, double y, int octaves) const;

private:
    uint8_t Perm[512];
    float Values[256];
};

// Paints the rectangle (x0, y0, w, h) from `shade`, which returns a straight (not premultiplied)
// colour with alpha for each pixel.
void PaintPixels(cairo_t* cr, int x0, int y0, int w, int h, const std::function<TColor(int, int)>& shade);

struct TRidge {
    std::vector<double> Y; // crest height at x = -1 .. 801 (index x + 1)
    double At(double x) const;
    double Slope(double x) const; // dy/dx, negative where the ground rises to the right
};
// Rolling crest line around `base`: a few long waves of height `amp` and wavelength `wave` px, with
// noise of `rough` px on top. `bumps` lists extra round hills as {x, half width, height}.
TRidge MakeRidge(double base, double amp, double wave, double rough, uint64_t seed,
                 const std::vector<std::array<double, 3>>& bumps = {});

struct TTerrainStyle {
    TColor Top, Bottom; // ground colour at the crest and `Depth` px below it
    double Depth = 160;
    TColor Lit, Shade;       // what slopes facing the light and away from it tend to
    double SlopeLight = 0.5; // how strongly slopes are lit or shaded
    double LightBand = 50;   // how far below the crest slope light reaches
    double RimAlpha = 0.35;  // bright line along the crest (0: none)
    double Mottle = 0.1;     // strength of the painted texture
    double MottleScale = 40; // its feature size in px
    double Streaks = 0;      // strength of horizontal streaks (mown grass, strata)
    TColor Haze;             // the colour of the air
    double HazeAmount = 0;   // 0 near .. 1 lost in the haze
    uint64_t Seed = 1;
};
void Terrain(cairo_t* cr, const TRidge& ridge, const TTerrainStyle& s);
// The ground below the ridge as a path (for clipping things to a hill).
void RidgePath(cairo_t* cr, const TRidge& ridge);

// Mist: `color` at `alpha` along y, fading out `height` px above and below.
void HazeBand(cairo_t* cr, double y, double height, TColor color, double alpha);

struct TTreeStyle {
    TColor Leaf = Hex(0x4CAF3A), LeafLight = Hex(0xA8E060), LeafDark = Hex(0x1F5A22);
    TColor Bark = Hex(0x7A4A2A);
    TColor OutlineColor = Hex(0x2A3A12);
    double Outline = 1.6; // 0 for none (far trees)
    TColor Haze = Hex(0xFFFFFF);
    double HazeAmount = 0;
    bool Blossom = false; // petals over the clusters, a few leaves showing
    TColor Petal = Hex(0xFFB8D8), PetalLight = Hex(0xFFF0F6);
    double Detail = 1; // density of leaf dabs (fewer with distance)
};
// A broadleaf tree standing at (x, y), `h` px tall, its crown about `spread` px wide.
void CanopyTree(cairo_t* cr, double x, double y, double h, double spread, const TTreeStyle& s, uint64_t seed);
// Small round crowns along a ridge between x0 and x1, `size` px tall, every `gap` px on average.
void FarTrees(cairo_t* cr, const TRidge& ridge, double x0, double x1, double size, double gap, TColor c,
              TColor haze, double hazeAmount, uint64_t seed);

struct TMeadowStyle {
    TColor Grass = Hex(0x4CAF3A), GrassLight = Hex(0x9BE05A);
    int Blades = 900;
    int Flowers = 120;
    double NearSize = 1; // flower and blade size at y1 (far ones shrink to about a fifth)
    std::vector<int> Kinds = {1, 2, 3, 4, 5, 6};
    double X0 = -10, X1 = 810;                // where the flowers may stand
    double CalmX0 = 0, CalmX1 = 0, CalmY = 0; // flowers thin out here, above CalmY (the board)
};
void Meadow(cairo_t* cr, double y0, double y1, const TMeadowStyle& s, uint64_t seed);
// One flower of the meadow, painted loosely (no ink outline) so it sits back in the picture:
// 1 daisy, 2 tulip, 3 bellflower, 4 sunflower, 5 violet, 6 rose; head centred on (x, y), radius r.
void MeadowFlower(cairo_t* cr, int kind, double x, double y, double r);
// Tiny dabs of colour in drifts (flowers too far to draw one by one), between y0 and y1 below the
// ridge's crest; clumped by noise so they read as patches of bloom.
void FlowerDrifts(cairo_t* cr, const TRidge& ridge, double y0, double y1, int count,
                  const std::vector<TColor>& colors, double size, uint64_t seed);

// Soft light pooled where the board lies (215..675 x 90..550), so the tiles sit on calm ground.
void CalmCentre(cairo_t* cr, TColor c, double alpha);
// Darkens the edges of the screen towards warm black.
void Vignette(cairo_t* cr, double alpha);
// Wisps of high cloud between y0 and y1: white where the noise is high, `alpha` at most.
void SkyWisps(cairo_t* cr, double y0, double y1, double alpha, uint64_t seed, TColor c = Hex(0xFFFFFF));

// A rainbow around (cx, cy): outer radius r, band `width` px, faint secondary bow outside. It fades
// out below `fadeY` (its feet stand in the haze) and is `alpha` strong.
void SoftRainbow(cairo_t* cr, double cx, double cy, double r, double width, double fadeY, double alpha);

} // namespace land
