#pragma once
// =====================================================================================================
// artgen style library: the house look of every generated picture.
//
// Every picture of the game is painted by code at build time. A painter gets a cairo context already
// translated and clipped to one pattern cell (see core/Registry.h), draws in pixel units and uses the
// helpers below so that all families share one look: soft shapes, a dark warm outline, a radial
// gradient for volume, one glossy highlight and a soft drop shadow. Read STYLE.md beside this folder
// for the palette and the rules behind these helpers.
//
// Colours
//   TColor                        straight (not premultiplied) RGBA, each channel 0..1.
//   Hex(0xRRGGBB, a)              colour from a hex literal (constexpr).
//   Mix(a, b, t)                  linear blend, t = 0 gives a, 1 gives b (alpha blends too).
//   Lighter(c, t) / Darker(c, t)  blend towards white / towards the warm ink colour.
//   WithAlpha(c, a)               the same colour with another alpha.
//   SetColor(cr, c)               cairo_set_source_rgba with c.
//   Pal::...                      the house palette (see STYLE.md): Ink (outline), Shadow, Cream,
//                                 wood, leaf, gold, sky and the six fruit colours.
//
// Paths. A TPathFn appends one closed path to the context (without filling). Shape helpers:
//   RoundedRectPath(cr, x, y, w, h, r)     rounded rectangle.
//   EllipsePath(cr, cx, cy, rx, ry)        ellipse (not closed with a line, safe to add to others).
//   StarPath(cr, cx, cy, r0, r1, points, turn)   star with inner radius r0, outer r1.
//   PathExtents(cr, path, x0, y0, x1, y1)  bounding box of a path in user space.
//
// Shading (the core of the look)
//   SoftShadow(cr, path, dx, dy, blur, alpha)     blurred dark copy of the shape, offset (dx, dy).
//   DropShadow(cr, draw, x0, y0, x1, y1, dx, dy, blur, alpha)
//                                                 shadow of whatever `draw` paints inside the box
//                                                 (x0, y0)-(x1, y1): for composite pictures.
//   Glow(cr, path, color, radius, strength)       blurred coloured halo around the shape (additive
//                                                 looking when the colour is bright).
//   TightShadow(cr, path, dx, dy, reach, alpha)   a soft shadow that ends exactly `reach` pixels
//   TightGlow(cr, path, color, reach, strength)   beyond the (offset) shape, and a halo likewise:
//                                                 for patterns with little room round the shape
//                                                 (buttons, small icons), whose 1-px border must
//                                                 stay transparent.
//   FillVolume(cr, path, base, lightX, lightY)    radial gradient: a lit spot at the relative point
//                                                 (lightX, lightY) of the bounding box (0..1), base in
//                                                 the middle, a darker rim; gives the shape its volume.
//   RimShade(cr, path, color, width)              darkens the inside of the outline (occlusion rim).
//   Outline(cr, path, color, width)               strokes the shape with round joins.
//   Highlight(cr, cx, cy, rx, ry, angle, alpha)   glossy white spot that fades to nothing at its edge.
//   DrawBody(cr, path, TBodyStyle)                all of the above in house order: shadow, volume,
//                                                 rim, outline, highlight. The usual way to paint an
//                                                 object; TBodyStyle defaults give the house values.
//   Sparkle(cr, cx, cy, r, alpha)                 four-point twinkle star with a soft centre.
//   RadialGlow(cr, cx, cy, inner, outer, color)   round halo: full colour to `inner`, fading smoothly
//                                                 to nothing at `outer`, so it ends where it should
//                                                 (inside its pattern) instead of being cut.
//
// Panels and frames
//   Panel(cr, x, y, w, h, r, TPanelKind)    a filled rounded panel with bevel and shadow: pkWood (warm
//                                           planks with grain), pkLeaf (green leaf-edged), pkCream
//                                           (parchment inner), pkGlass (translucent sky glass).
//   WoodFrame(cr, x, y, w, h, r, border)    a wooden frame ring with grain, bevel and nail heads;
//                                           the inside is left untouched.
//   LeafFrame(cr, x, y, w, h, r, leaves)    a frame of overlapping leaves around a rectangle.
//
// Text (Pango; UTF-8, Cyrillic welcome)
//   TTextStyle { Font, Fill, FillBottom, OutlineColor, OutlineWidth, Shadow, WrapWidth }
//   DrawText(cr, utf8, cx, cy, style)       text centred on (cx, cy): shadow, outline, vertical
//                                           gradient fill from Fill to FillBottom.
//   MeasureText(cr, utf8, style, w, h)      logical size in pixels.
//   DrawTextInBox(cr, utf8, w, h, maxPx, style)   centred in a box at the largest size that keeps
//                                           the box's 1-px border clear (outline and shadow too);
//                                           TextSizeInBox(...) gives that size without drawing.
//   DrawTextSqueezed(cr, utf8, cx, cy, x0, y0, x1, y1, style)   DrawText squeezed (narrower first)
//                                           into a box: digits in fixed cells keep their height.
//   Faces: LetterFace ("PT Sans Caption Bold") for every Russian caption, title or body; the round
//   LatinTitleFace ("Comfortaa Bold") only for Latin words (the logos): its Cyrillic letters are
//   handwritten forms that read as Latin, so a Cyrillic text asked for in it is set in LetterFace.
//   SetTextRecorder(fn)                     while set (per thread), DrawText reports each text to fn:
//                                           the captions review page finds the lettered pictures.
//
// Raster helpers
//   BlurSurface(surface, radius)            in-place three-pass box blur of an ARGB32 or A8 surface.
//   BoxBlurSurface(surface, r, passes)      the same with a chosen radius and number of passes.
//   TRng                                    deterministic random numbers (splitmix64) from a seed;
//                                           never use rand() or time: every picture must be the same
//                                           on every build.
//
// Sprite sheets are assembled by the registry (core/Registry.h): a family registers an image with
// its grid and pattern size and a painter called once per pattern.
// =====================================================================================================

#include <cairo.h>
#include <cstdint>
#include <functional>
#include <string>

struct TColor {
    double R = 0, G = 0, B = 0, A = 1;
};

constexpr TColor Hex(uint32_t rgb, double a = 1.0) {
    return TColor{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, a};
}

TColor Mix(TColor a, TColor b, double t);
TColor Lighter(TColor c, double t);
TColor Darker(TColor c, double t);
TColor WithAlpha(TColor c, double a);
void SetColor(cairo_t* cr, TColor c);

// The house palette. Fruit colours are indexed by fruit code - 1 (banana .. plum).
struct Pal {
    static constexpr TColor Ink = Hex(0x3A1E12);    // warm dark brown outline
    static constexpr TColor Shadow = Hex(0x2A1408); // drop shadow tint
    static constexpr TColor White = Hex(0xFFFFFF);
    static constexpr TColor Cream = Hex(0xFFF3D6); // parchment, inner panels
    static constexpr TColor CreamDark = Hex(0xE8C98F);
    static constexpr TColor WoodLight = Hex(0xD9924A);
    static constexpr TColor Wood = Hex(0xA8602B);
    static constexpr TColor WoodDark = Hex(0x6B3716);
    static constexpr TColor LeafLight = Hex(0x9BE05A);
    static constexpr TColor Leaf = Hex(0x4CAF3A);
    static constexpr TColor LeafDark = Hex(0x1F6B25);
    static constexpr TColor Gold = Hex(0xFFC928);
    static constexpr TColor GoldDark = Hex(0xC7791A);
    static constexpr TColor Sky = Hex(0x6CCBF5);
    static constexpr TColor SkyDeep = Hex(0x1E7FC9);
    static constexpr TColor Sea = Hex(0x1CB5C4);
    static constexpr TColor Sand = Hex(0xF6DC9A);
    static constexpr TColor Coral = Hex(0xFF6F5E);
    static constexpr TColor Magenta = Hex(0xE0409A);
    static constexpr TColor Cyan = Hex(0x4FF0FF);
    // Fruits: banana, strawberry, apple, grape, orange, plum.
    static constexpr TColor Banana = Hex(0xFFEE6E);
    static constexpr TColor Strawberry = Hex(0xFF4C56);
    static constexpr TColor Apple = Hex(0x7BD234);
    static constexpr TColor Grape = Hex(0x7432B8);
    static constexpr TColor Orange = Hex(0xFFA032);
    static constexpr TColor Plum = Hex(0x1A3090);
    // Lockers: colour 1 ruby red, 2 emerald teal, 3 royal blue-violet (hue and brightness differ).
    static constexpr TColor Locker1 = Hex(0xEE6446);
    static constexpr TColor Locker2 = Hex(0x94F8C4);
    static constexpr TColor Locker3 = Hex(0x3040A8);
};

TColor FruitColor(int fruit);   // fruit code 1..6
TColor LockerColor(int colour); // locker colour 1..3

using TPathFn = std::function<void(cairo_t*)>;

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void StarPath(cairo_t* cr, double cx, double cy, double r0, double r1, int points, double turn);
void PathExtents(cairo_t* cr, const TPathFn& path, double& x0, double& y0, double& x1, double& y1);

void SoftShadow(cairo_t* cr, const TPathFn& path, double dx, double dy, double blur, double alpha);
void DropShadow(cairo_t* cr, const std::function<void(cairo_t*)>& draw, double x0, double y0, double x1,
                double y1, double dx, double dy, double blur, double alpha);
void TightShadow(cairo_t* cr, const TPathFn& path, double dx, double dy, int reach, double alpha);
void TightGlow(cairo_t* cr, const TPathFn& path, TColor color, int reach, double strength);
void Glow(cairo_t* cr, const TPathFn& path, TColor color, double radius, double strength);
void FillVolume(cairo_t* cr, const TPathFn& path, TColor base, double lightX = 0.35, double lightY = 0.3);
void RimShade(cairo_t* cr, const TPathFn& path, TColor color, double width);
void Outline(cairo_t* cr, const TPathFn& path, TColor color, double width);
void Highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, double alpha);
void Sparkle(cairo_t* cr, double cx, double cy, double r, double alpha);
void RadialGlow(cairo_t* cr, double cx, double cy, double inner, double outer, TColor color);

struct TBodyStyle {
    TColor Base = Pal::Gold;
    TColor OutlineColor = Pal::Ink;
    double OutlineWidth = 1.6;
    double LightX = 0.33, LightY = 0.28; // lit point, relative to the bounding box
    double RimWidth = 3.0;               // inner occlusion rim; 0 for none
    double ShadowAlpha = 0.35, ShadowBlur = 2.0, ShadowDx = 1.0, ShadowDy = 1.8;
    bool WithHighlight = true;
    double HighlightAlpha = 0.85;
};
void DrawBody(cairo_t* cr, const TPathFn& path, const TBodyStyle& style);

enum TPanelKind { pkWood, pkLeaf, pkCream, pkGlass };
void Panel(cairo_t* cr, double x, double y, double w, double h, double r, TPanelKind kind);
void WoodFrame(cairo_t* cr, double x, double y, double w, double h, double r, double border);
void LeafFrame(cairo_t* cr, double x, double y, double w, double h, double r, int leaves);

inline const std::string LetterFace = "PT Sans Caption Bold";
inline const std::string LatinTitleFace = "Comfortaa Bold";

struct TTextStyle {
    std::string Font = LetterFace + " 20";
    TColor Fill = Pal::White;
    TColor FillBottom = Pal::Cream;
    TColor OutlineColor = Pal::Ink;
    double OutlineWidth = 3.0;
    bool Shadow = true;
    double WrapWidth = 0;   // > 0: break lines at words to fit this width (lines centred)
    double WordSpacing = 0; // px added to every word space: gives back the room the outline takes
};
void DrawText(cairo_t* cr, const std::string& utf8, double cx, double cy, const TTextStyle& style);
void MeasureText(cairo_t* cr, const std::string& utf8, const TTextStyle& style, double& w, double& h);
// DrawText centred on (cx, cy), squeezed just enough (narrower, and shorter if it must) that the
// ink, its outline and its shadow stay inside (x0, y0)-(x1, y1): digits in fixed cells.
void DrawTextSqueezed(cairo_t* cr, const std::string& utf8, double cx, double cy, double x0, double y0,
                      double x1, double y1, const TTextStyle& style);
// Sets utf8 centred in the box (0, 0) .. (w, h) at the largest size <= maxPx (in steps of a quarter
// pixel) at which everything it paints, outline and shadow included, keeps off the box's 1-px
// border. Returns the size used.
double DrawTextInBox(cairo_t* cr, const std::string& utf8, double w, double h, double maxPx, TTextStyle style,
                     const std::string& face = LetterFace);
// The size DrawTextInBox would use, without drawing (for setting a family of captions alike).
double TextSizeInBox(const std::string& utf8, double w, double h, double maxPx, TTextStyle style,
                     const std::string& face = LetterFace);
bool HasCyrillic(const std::string& utf8);
void SetTextRecorder(std::function<void(const std::string&)> recorder);

void BlurSurface(cairo_surface_t* surface, double radius);
// `passes` box blurs of radius r: the blur reaches exactly r * passes pixels.
void BoxBlurSurface(cairo_surface_t* surface, int r, int passes);

class TRng {
public:
    explicit TRng(uint64_t seed) : State(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
    uint64_t NextU64();
    double Next(); // 0 <= x < 1
    double Range(double a, double b) { return a + (b - a) * Next(); }
    int Int(int n) { return int(Next() * n); } // 0..n-1

private:
    uint64_t State;
};
