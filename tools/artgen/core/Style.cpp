/*
 * Drawing helpers shared by the art families: colour arithmetic, path builders, blur-based shadows
 * and glows, shaded bodies, wooden and leafy frames, panels and Pango text. Most effects take a
 * TPathFn that adds a path to whatever context it is given. The same shape can therefore be filled
 * on the picture and also drawn into an off-screen alpha mask by PaintBlurredMask, which blurs it
 * with BoxBlurSurface and paints a colour through it. Text goes through MakeLayout and DrawLayout;
 * TextSizeInBox searches sizes by rendering probes, and a per-thread recorder sees each drawn
 * string. TRng gives seeded, repeatable randomness for grain and leaves.
 */
#include "core/Style.h"

#include "engine/Utf8.h"

#include <algorithm>
#include <cmath>
#include <pango/pangocairo.h>
#include <vector>

// Linear blend of every channel, alpha included: t = 0 gives a, t = 1 gives b, and t = 0.25 moves
// a quarter of the way.
TColor Mix(TColor a, TColor b, double t) {
    return TColor{a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

TColor Lighter(TColor c, double t) {
    // White takes c's own alpha so only the colour changes; a half-transparent red stays half
    // transparent at any t.
    TColor w = Pal::White;
    w.A = c.A;
    return Mix(c, w, t);
}

TColor Darker(TColor c, double t) {
    // The dark target also carries c's alpha, for the same reason as in Lighter.
    TColor k = Hex(0x1A0A06, c.A);
    return Mix(c, k, t);
}

TColor WithAlpha(TColor c, double a) {
    c.A = a;
    return c;
}

void SetColor(cairo_t* cr, TColor c) {
    cairo_set_source_rgba(cr, c.R, c.G, c.B, c.A);
}

TColor FruitColor(int fruit) {
    static const TColor colors[6] = {Pal::Banana, Pal::Strawberry, Pal::Apple,
                                     Pal::Grape,  Pal::Orange,     Pal::Plum};
    // Fruit numbers are 1-based, and out-of-range values clamp to the ends: 0 gives Banana and 9
    // gives Plum.
    return colors[std::clamp(fruit, 1, 6) - 1];
}

TColor LockerColor(int colour) {
    static const TColor colors[3] = {Pal::Locker1, Pal::Locker2, Pal::Locker3};
    // Same 1-based clamping: 0 gives Locker1 and 5 gives Locker3.
    return colors[std::clamp(colour, 1, 3) - 1];
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is capped at half the shorter side, so a 20 x 10 box asked for radius 12 gets 5
    // and becomes a pill. The new sub-path keeps the first arc from being joined to any earlier
    // point.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // Corners are traced clockwise, starting at the top-right.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The unit circle is stretched to rx by ry, with radii floored at 1e-3 so the scale stays
    // invertible. The path is stored in device space, so restoring the matrix keeps the ellipse
    // and leaves later stroke widths unscaled.
    cairo_scale(cr, std::max(rx, 1e-3), std::max(ry, 1e-3));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double r0, double r1, int points, double turn) {
    cairo_new_sub_path(cr);
    // The 2 * points vertices alternate between outer radius r1 (even i) and inner radius r0, pi /
    // points apart. Vertex 0 points straight up, rotated by turn; with 4 points the step is 45
    // degrees.
    for (int i = 0; i < points * 2; ++i) {
        double a = turn - M_PI / 2 + i * M_PI / points;
        double r = (i % 2 == 0) ? r1 : r0;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void PathExtents(cairo_t* cr, const TPathFn& path, double& x0, double& y0, double& x1, double& y1) {
    // The path is built on a fresh path and cleared afterwards. cairo_save does not keep paths, so
    // any path the caller was building is discarded.
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    cairo_restore(cr);
}

void BlurSurface(cairo_surface_t* surface, double radius) {
    // Radii under half a pixel change nothing. Otherwise the box radius is radius * 0.6 rounded,
    // at least 1: radius 5 gives three passes of radius 3, and radius 0.6 gives radius 1.
    if (radius < 0.5) return;
    // Three box passes approximate a gaussian of the given radius.
    BoxBlurSurface(surface, std::max(1, int(std::lround(radius * 0.6))), 3);
}

void BoxBlurSurface(cairo_surface_t* surface, int r, int passes) {
    // In-place separable box blur: each pass blurs every row, then every column, and pixels past
    // an edge repeat the edge pixel. Radius or passes below 1 leave the surface untouched.
    if (r < 1 || passes < 1) return;
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // A8 masks have one byte per pixel; every other format is treated as four interleaved bytes.
    int channels = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8 ? 1 : 4;
    // The blur writes into the same buffer it reads, so the unblurred row or column is copied here
    // first.
    std::vector<int> line(std::max(w, h) * channels);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y) { // horizontal
            unsigned char* row = data + y * stride;
            for (int i = 0; i < w * channels; ++i) line[i] = row[i];
            for (int c = 0; c < channels; ++c) {
                int sum = 0;
                // Starts a running sum over the window x - r .. x + r with indexes clamped to the
                // edge. For r = 2 at x = 0 it sums pixels 0, 0, 0, 1, 2, and the result is divided
                // by 5.
                for (int k = -r; k <= r; ++k) sum += line[std::clamp(k, 0, w - 1) * channels + c];
                for (int x = 0; x < w; ++x) {
                    row[x * channels + c] = (unsigned char)(sum / (2 * r + 1));
                    // After x is written the window slides: pixel x + r + 1 enters and x - r
                    // leaves, both clamped, which keeps the edge repetition exact.
                    int add = std::min(x + r + 1, w - 1), sub = std::max(x - r, 0);
                    sum += line[add * channels + c] - line[sub * channels + c];
                }
            }
        }
        for (int x = 0; x < w; ++x) { // vertical
            for (int y = 0; y < h; ++y)
                for (int c = 0; c < channels; ++c)
                    line[y * channels + c] = data[y * stride + x * channels + c];
            for (int c = 0; c < channels; ++c) {
                int sum = 0;
                // Same sliding window, run down the column.
                for (int k = -r; k <= r; ++k) sum += line[std::clamp(k, 0, h - 1) * channels + c];
                for (int y = 0; y < h; ++y) {
                    data[y * stride + x * channels + c] = (unsigned char)(sum / (2 * r + 1));
                    int add = std::min(y + r + 1, h - 1), sub = std::max(y - r, 0);
                    sum += line[add * channels + c] - line[sub * channels + c];
                }
            }
        }
    }
    // Required after writing through the data pointer, so cairo knows the pixels changed.
    cairo_surface_mark_dirty(surface);
}

namespace {

// Renders `paint` (which draws in the caller's user space) into a blurred alpha mask and paints the
// colour through it, offset by (dx, dy). Works for translated and uniformly scaled contexts.
// reach > 0 blurs with that many one-pixel box passes instead: the blur then ends exactly `reach`
// pixels from the shape, for pictures with little room round their shape.
void PaintBlurredMask(cairo_t* cr, const std::function<void(cairo_t*)>& paint, double x0, double y0,
                      double x1, double y1, double blur, TColor color, double dx, double dy, int reach = 0) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // The square root of the matrix determinant is the uniform user-to-device scale, so the mask
    // is rendered at device resolution; a 2x zoom gives 2.
    double scale = std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx));
    if (scale <= 0) scale = 1;
    // The mask reaches blur * 2 + 2 user units past the shape on every side so the blur can fade
    // out. Example: blur 4 round a 100 x 40 box at scale 1 gives margin 10 and a 121 x 61 mask.
    double margin = blur * 2 + 2;
    double ux0 = x0 - margin, uy0 = y0 - margin;
    int w = int(std::ceil((x1 - x0 + 2 * margin) * scale)) + 1;
    int h = int(std::ceil((y1 - y0 + 2 * margin) * scale)) + 1;
    // Empty masks and masks above 8192 pixels on a side paint nothing.
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* mc = cairo_create(mask);
    cairo_scale(mc, scale, scale);
    cairo_translate(mc, -ux0, -uy0);
    cairo_set_source_rgba(mc, 0, 0, 0, 1);
    paint(mc);
    cairo_destroy(mc);
    // Each one-pixel box pass spreads the shape by one device pixel, so reach 2 at scale 1 means
    // two passes. Callers also pass reach as blur, so the margin covers it.
    if (reach > 0)
        BoxBlurSurface(mask, 1, std::max(1, int(std::lround(reach * scale))));
    else
        BlurSurface(mask, blur * scale);
    cairo_save(cr);
    SetColor(cr, color);
    // The mask goes back to its user-space corner, shifted by the offset and shrunk by 1 / scale,
    // so one mask pixel covers one device pixel.
    cairo_translate(cr, ux0 + dx, uy0 + dy);
    cairo_scale(cr, 1 / scale, 1 / scale);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

} // namespace

// Paints a blurred, filled copy of the path in the shadow colour at alpha, offset by (dx, dy).
void SoftShadow(cairo_t* cr, const TPathFn& path, double dx, double dy, double blur, double alpha) {
    double x0, y0, x1, y1;
    PathExtents(cr, path, x0, y0, x1, y1);
    PaintBlurredMask(
        cr,
        [&](cairo_t* m) {
            path(m);
            cairo_fill(m);
        },
        x0, y0, x1, y1, blur, WithAlpha(Pal::Shadow, alpha), dx, dy);
}

void TightShadow(cairo_t* cr, const TPathFn& path, double dx, double dy, int reach, double alpha) {
    double x0, y0, x1, y1;
    PathExtents(cr, path, x0, y0, x1, y1);
    PaintBlurredMask(
        cr,
        [&](cairo_t* m) {
            path(m);
            cairo_fill(m);
        },
        x0, y0, x1, y1, reach, WithAlpha(Pal::Shadow, alpha), dx, dy, reach);
}

// The glow's alpha is color.A times strength, with no offset.
void TightGlow(cairo_t* cr, const TPathFn& path, TColor color, int reach, double strength) {
    double x0, y0, x1, y1;
    PathExtents(cr, path, x0, y0, x1, y1);
    PaintBlurredMask(
        cr,
        [&](cairo_t* m) {
            path(m);
            cairo_fill(m);
        },
        x0, y0, x1, y1, reach, WithAlpha(color, color.A * strength), 0, 0, reach);
}

// draw may paint anything, so its bounds come from the caller instead of being measured.
void DropShadow(cairo_t* cr, const std::function<void(cairo_t*)>& draw, double x0, double y0, double x1,
                double y1, double dx, double dy, double blur, double alpha) {
    PaintBlurredMask(cr, draw, x0, y0, x1, y1, blur, WithAlpha(Pal::Shadow, alpha), dx, dy);
}

void Glow(cairo_t* cr, const TPathFn& path, TColor color, double radius, double strength) {
    double x0, y0, x1, y1;
    PathExtents(cr, path, x0, y0, x1, y1);
    // Two layers of the same mask, the shape filled and stroked radius * 0.8 wide, then blurred by
    // radius. The first layer is at half the requested alpha and the second at full, stacked.
    // Bounds are widened by radius to cover the stroke.
    for (int i = 0; i < 2; ++i)
        PaintBlurredMask(
            cr,
            [&](cairo_t* m) {
                path(m);
                cairo_fill_preserve(m);
                cairo_set_line_width(m, radius * 0.8);
                cairo_stroke(m);
            },
            x0 - radius, y0 - radius, x1 + radius, y1 + radius, radius,
            WithAlpha(color, color.A * strength / 2 * (i + 1)), 0, 0);
}

void FillVolume(cairo_t* cr, const TPathFn& path, TColor base, double lightX, double lightY) {
    double x0, y0, x1, y1;
    PathExtents(cr, path, x0, y0, x1, y1);
    // The light point is a fraction of the bounding box, and the gradient reaches 95% of the way
    // to the farthest corner. Example: a 100 x 100 box lit at (0.3, 0.2) puts the light at (30,
    // 20); corner (100, 100) is 106.3 away, so the radius is about 101.
    double lx = x0 + (x1 - x0) * lightX, ly = y0 + (y1 - y0) * lightY;
    double far = 0;
    for (double cx : {x0, x1})
        for (double cy : {y0, y1}) far = std::max(far, std::hypot(cx - lx, cy - ly));
    cairo_pattern_t* g = cairo_pattern_create_radial(lx, ly, 0, lx, ly, far * 0.95);
    TColor lit = Lighter(base, 0.5), mid = base, dark = Darker(base, 0.42);
    cairo_pattern_add_color_stop_rgba(g, 0.0, lit.R, lit.G, lit.B, lit.A);
    cairo_pattern_add_color_stop_rgba(g, 0.38, mid.R, mid.G, mid.B, mid.A);
    cairo_pattern_add_color_stop_rgba(g, 1.0, dark.R, dark.G, dark.B, dark.A);
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(g);
}

void RimShade(cairo_t* cr, const TPathFn& path, TColor color, double width) {
    // Non-positive widths draw nothing.
    if (width <= 0) return;
    double x0, y0, x1, y1;
    PathExtents(cr, path, x0, y0, x1, y1);
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    // Clipped to the shape, so only the inner half of the blurred stroke darkens the body near its
    // edge. The margin, width * 1.6 + 2, covers the stroke's half-width of width * 0.8.
    cairo_clip(cr);
    PaintBlurredMask(
        cr,
        [&](cairo_t* m) {
            path(m);
            cairo_set_line_width(m, width * 1.6);
            cairo_stroke(m);
        },
        x0, y0, x1, y1, width * 0.8, color, 0, 0);
    cairo_restore(cr);
}

void Outline(cairo_t* cr, const TPathFn& path, TColor color, double width) {
    // Round joins and caps, restored afterwards so the caller's line settings are untouched.
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    SetColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, std::max(rx, 1e-3), std::max(ry, 1e-3));
    // In the rotated, scaled frame the shape is a unit circle. The bright focus sits at (-0.15,
    // -0.2), up and to the left of the centre, and fades to clear at the rim.
    cairo_pattern_t* g = cairo_pattern_create_radial(-0.15, -0.2, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void Sparkle(cairo_t* cr, double cx, double cy, double r, double alpha) {
    // Zero or negative size or alpha draws nothing. Otherwise a warm halo of radius r * 0.6 goes
    // down first, then a four-point star reaching r with inner radius r * 0.16.
    if (alpha <= 0 || r <= 0) return;
    cairo_save(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.9, alpha * 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.7, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r * 0.6, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_new_path(cr);
    StarPath(cr, cx, cy, r * 0.16, r, 4, 0);
    cairo_set_source_rgba(cr, 1, 1, 0.92, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

void RadialGlow(cairo_t* cr, double cx, double cy, double inner, double outer, TColor color) {
    if (outer <= 0) return;
    cairo_save(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, outer);
    // Solid colour out to inner, then four cosine-shaped stops down to zero alpha at outer.
    // Example: inner 10, outer 40 gives at 0.25, with stops at 0.4375, 0.625, 0.8125 and 1 whose
    // alphas are 0.85, 0.5, 0.15 and 0 times color.A.
    double at = std::clamp(inner / outer, 0.0, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0, color.R, color.G, color.B, color.A);
    cairo_pattern_add_color_stop_rgba(g, at, color.R, color.G, color.B, color.A);
    for (int i = 1; i <= 4; ++i) { // a smooth (cosine) fall-off, no visible ring where it ends
        double t = i / 4.0;
        double a = color.A * 0.5 * (1 + std::cos(M_PI * t));
        cairo_pattern_add_color_stop_rgba(g, at + (1 - at) * t, color.R, color.G, color.B, a);
    }
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, outer, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void DrawBody(cairo_t* cr, const TPathFn& path, const TBodyStyle& s) {
    // Layer order matters: shadow under the body, rim over the fill, outline over the rim, and the
    // highlight last, clipped to the shape.
    if (s.ShadowAlpha > 0) SoftShadow(cr, path, s.ShadowDx, s.ShadowDy, s.ShadowBlur, s.ShadowAlpha);
    FillVolume(cr, path, s.Base, s.LightX, s.LightY);
    RimShade(cr, path, WithAlpha(Darker(s.Base, 0.6), 0.55), s.RimWidth);
    Outline(cr, path, s.OutlineColor, s.OutlineWidth);
    if (s.WithHighlight) {
        double x0, y0, x1, y1;
        PathExtents(cr, path, x0, y0, x1, y1);
        double w = x1 - x0, h = y1 - y0;
        cairo_save(cr);
        cairo_new_path(cr);
        path(cr);
        cairo_clip(cr);
        // The highlight sits near the light point. For example, LightX 0.3 and LightY 0.2 on a 100
        // x 60 body put it at (29, 11.4) from the corner, with radii 17 x 6, tilted -0.6 rad.
        Highlight(cr, x0 + w * (s.LightX * 0.9 + 0.02), y0 + h * (s.LightY * 0.85 + 0.02), w * 0.17, h * 0.1,
                  -0.6, s.HighlightAlpha);
        cairo_restore(cr);
    }
}

namespace {

void WoodGrain(cairo_t* cr, double x, double y, double w, double h, uint64_t seed) {
    // Seeded, so the same seed draws the same grain; changing the order of Range calls changes
    // every later value. Example: h 40 gives 10 wavy lines, each placed randomly within its own
    // 4-pixel band, then w * h / 6000 + 1 knots, so 300 x 100 gets 6.
    TRng rng(seed);
    cairo_save(cr);
    cairo_set_line_width(cr, 1.0);
    int lines = std::max(3, int(h / 4));
    for (int i = 0; i < lines; ++i) {
        double yy = y + (i + rng.Range(0.2, 0.8)) * h / lines;
        cairo_move_to(cr, x, yy);
        double wave = rng.Range(0.6, 1.8), phase = rng.Range(0, 6.28);
        for (double xx = x; xx <= x + w; xx += 4)
            cairo_line_to(cr, xx, yy + wave * std::sin(phase + xx * 0.05));
        TColor c = WithAlpha(Pal::WoodDark, rng.Range(0.15, 0.35));
        SetColor(cr, c);
        cairo_stroke(cr);
    }
    for (int k = 0; k < int(w * h / 6000) + 1; ++k) { // knots
        double kx = rng.Range(x + 8, x + w - 8), ky = rng.Range(y + 4, y + h - 4);
        EllipsePath(cr, kx, ky, rng.Range(2, 4), rng.Range(1, 2));
        SetColor(cr, WithAlpha(Pal::WoodDark, 0.3));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void LeafShape(cairo_t* cr, double len, double wid) {
    // A leaf pointing along +x from the origin, len long, symmetric about the x axis, with control
    // points wid either side.
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -wid, len * 0.75, -wid, len, 0);
    cairo_curve_to(cr, len * 0.75, wid, len * 0.3, wid, 0, 0);
    cairo_close_path(cr);
}

} // namespace

void WoodFrame(cairo_t* cr, double x, double y, double w, double h, double r, double border) {
    // ring is the band between the outer and an inset rounded rectangle; even-odd filling leaves
    // the middle out. The inner radius never drops below 2.
    auto outer = [=](cairo_t* c) { RoundedRectPath(c, x, y, w, h, r); };
    auto ring = [=](cairo_t* c) {
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        RoundedRectPath(c, x, y, w, h, r);
        RoundedRectPath(c, x + border, y + border, w - 2 * border, h - 2 * border, std::max(2.0, r - border));
    };
    // a shadow that ends 2 px beyond the frame: windows are drawn whole, with a clear border
    TightShadow(cr, outer, 1, 1.5, 2, 0.5);
    cairo_save(cr);
    // The save/restore pair brings back the caller's fill rule, and the clip keeps gradient, grain
    // and bevels inside the band.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_new_path(cr);
    ring(cr);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(g, 0, Pal::WoodLight.R, Pal::WoodLight.G, Pal::WoodLight.B);
    cairo_pattern_add_color_stop_rgb(g, 0.5, Pal::Wood.R, Pal::Wood.G, Pal::Wood.B);
    cairo_pattern_add_color_stop_rgb(g, 1, Pal::WoodDark.R, Pal::WoodDark.G, Pal::WoodDark.B);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // The grain seed comes from the size, so frames of equal size get identical grain.
    WoodGrain(cr, x, y, w, h, uint64_t(w * 131 + h * 7));
    // bevel: light top-left edge, dark inner edge
    cairo_set_line_width(cr, 2);
    RoundedRectPath(cr, x + 1.5, y + 1.5, w - 3, h - 3, r);
    SetColor(cr, WithAlpha(Pal::White, 0.35));
    cairo_stroke(cr);
    RoundedRectPath(cr, x + border - 1, y + border - 1, w - 2 * border + 2, h - 2 * border + 2,
                    std::max(2.0, r - border));
    SetColor(cr, WithAlpha(Pal::Ink, 0.5));
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Outline(cr, ring, Pal::Ink, 1.6);
    cairo_restore(cr);
    // nail heads in the corners
    double n = border / 2;
    // One nail per corner, set border / 2 in from the outer edge plus r * 0.3 so it clears the
    // rounded corner.
    for (double nx : {x + n + r * 0.3, x + w - n - r * 0.3})
        for (double ny : {y + n + r * 0.3, y + h - n - r * 0.3}) {
            auto nail = [=](cairo_t* c) { EllipsePath(c, nx, ny, border * 0.18 + 1, border * 0.18 + 1); };
            TBodyStyle st;
            st.Base = Hex(0xC9B48A);
            st.OutlineWidth = 0.8;
            st.RimWidth = 0;
            st.ShadowAlpha = 0.3;
            st.ShadowBlur = 1;
            st.ShadowDx = 0.5;
            st.ShadowDy = 0.8;
            st.HighlightAlpha = 0.9;
            DrawBody(cr, nail, st);
        }
}

void LeafFrame(cairo_t* cr, double x, double y, double w, double h, double r, int leaves) {
    // Seeded from size and leaf count, so output repeats; every leaf consumes random values in a
    // fixed order.
    TRng rng(uint64_t(w * 17 + h * 3 + leaves));
    double perim = 2 * (w + h);
    // At least 8 leaves per layer. The second layer is offset by half a spacing, tilted the other
    // way and 20% shorter.
    leaves = std::max(leaves, 8);
    for (int layer = 0; layer < 2; ++layer)
        for (int i = 0; i < leaves; ++i) {
            // t runs clockwise round the perimeter from the top-left (top, right, bottom, left
            // edges), and each leaf starts angled outward from its edge. Example: w 100, h 50 and
            // 8 leaves space them 37.5 apart, so t = 112.5 lands on the right edge, 12.5 down.
            double t = (i + (layer ? 0.5 : 0)) / leaves * perim;
            double px, py, ang;
            if (t < w) {
                px = x + t, py = y, ang = -M_PI / 2;
            } else if (t < w + h) {
                px = x + w, py = y + (t - w), ang = 0;
            } else if (t < 2 * w + h) {
                px = x + w - (t - w - h), py = y + h, ang = M_PI / 2;
            } else {
                px = x, py = y + h - (t - 2 * w - h), ang = M_PI;
            }
            (void)r;
            ang += rng.Range(-0.7, 0.7) + (layer ? 0.9 : -0.9);
            double len = rng.Range(14, 22) * (layer ? 0.8 : 1.0), wid = len * 0.32;
            cairo_save(cr);
            cairo_translate(cr, px, py);
            cairo_rotate(cr, ang);
            auto leaf = [=](cairo_t* c) { LeafShape(c, len, wid); };
            TBodyStyle st;
            st.Base = Mix(Pal::Leaf, layer ? Pal::LeafLight : Pal::LeafDark, rng.Range(0.1, 0.5));
            st.OutlineColor = Darker(Pal::LeafDark, 0.3);
            st.OutlineWidth = 1.0;
            st.RimWidth = 0;
            st.ShadowAlpha = 0.3;
            st.ShadowBlur = 1.5;
            st.HighlightAlpha = 0.35;
            DrawBody(cr, leaf, st);
            // Midrib along the leaf axis, in the same rotated frame.
            cairo_move_to(cr, 1, 0);
            cairo_line_to(cr, len * 0.85, 0);
            SetColor(cr, WithAlpha(Pal::LeafDark, 0.6));
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
}

void Panel(cairo_t* cr, double x, double y, double w, double h, double r, TPanelKind kind) {
    auto shape = [=](cairo_t* c) { RoundedRectPath(c, x, y, w, h, r); };
    switch (kind) {
    case pkWood: {
        SoftShadow(cr, shape, 2, 3, 4, 0.45);
        cairo_save(cr);
        shape(cr);
        cairo_clip(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
        cairo_pattern_add_color_stop_rgb(g, 0, Pal::WoodLight.R, Pal::WoodLight.G, Pal::WoodLight.B);
        cairo_pattern_add_color_stop_rgb(g, 1, Pal::Wood.R, Pal::Wood.G, Pal::Wood.B);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        // planks
        int planks = std::max(1, int(h / 22));
        for (int i = 1; i < planks; ++i) {
            double py = y + h * i / planks;
            cairo_move_to(cr, x, py);
            cairo_line_to(cr, x + w, py);
            SetColor(cr, WithAlpha(Pal::WoodDark, 0.6));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            cairo_move_to(cr, x, py + 1.5);
            cairo_line_to(cr, x + w, py + 1.5);
            SetColor(cr, WithAlpha(Pal::White, 0.2));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        WoodGrain(cr, x, y, w, h, uint64_t(w * 31 + h));
        cairo_restore(cr);
        RimShade(cr, shape, WithAlpha(Pal::WoodDark, 0.6), 4);
        Outline(cr, shape, Pal::Ink, 1.8);
        break;
    }
    case pkLeaf: {
        // Leaves sit on a rectangle inset by 4. The green body, inset by 6, is drawn afterwards
        // and covers their inner halves.
        LeafFrame(cr, x + 4, y + 4, w - 8, h - 8, r, int((w + h) / 14));
        auto inner = [=](cairo_t* c) { RoundedRectPath(c, x + 6, y + 6, w - 12, h - 12, r); };
        TBodyStyle st;
        st.Base = Hex(0x8ED45A);
        st.RimWidth = 5;
        st.WithHighlight = false;
        DrawBody(cr, inner, st);
        break;
    }
    case pkCream: {
        TBodyStyle st;
        st.Base = Pal::Cream;
        st.LightX = 0.3;
        st.LightY = 0.2;
        st.RimWidth = 5;
        st.WithHighlight = false;
        st.OutlineColor = Darker(Pal::CreamDark, 0.4);
        DrawBody(cr, shape, st);
        break;
    }
    case pkGlass: {
        SoftShadow(cr, shape, 1, 2, 3, 0.3);
        cairo_save(cr);
        // A translucent gradient from pale at the top to deep sky at the bottom, then an outline,
        // then a highlight clipped to the upper part.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.85, 0.97, 1, 0.75);
        cairo_pattern_add_color_stop_rgba(g, 1, Pal::SkyDeep.R, Pal::SkyDeep.G, Pal::SkyDeep.B, 0.6);
        shape(cr);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
        Outline(cr, shape, Darker(Pal::SkyDeep, 0.5), 1.6);
        cairo_save(cr);
        shape(cr);
        cairo_clip(cr);
        Highlight(cr, x + w * 0.3, y + h * 0.15, w * 0.35, h * 0.12, 0, 0.7);
        cairo_restore(cr);
        break;
    }
    }
}

bool HasCyrillic(const std::string& utf8) {
    // The loop has no increment of its own, so DecodeUtf8 must move pos past each character. The
    // tested range is the Unicode Cyrillic block.
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t ch = DecodeUtf8(utf8, pos);
        if (ch >= 0x400 && ch <= 0x4FF) return true;
    }
    return false;
}

namespace {

// Each worker thread keeps its own recorder, and SetTextRecorder changes only the calling
// thread's.
thread_local std::function<void(const std::string&)> TextRecorder;

PangoLayout* MakeLayout(cairo_t* cr, const std::string& utf8, const TTextStyle& style) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* fd = pango_font_description_from_string(style.Font.c_str());
    const char* family = pango_font_description_get_family(fd);
    // When the family name starts with the nine compared characters and the text has Cyrillic
    // letters, LetterFace is merged over the requested description and replaces every field it
    // sets.
    if (family && g_ascii_strncasecmp(family, "Comfortaa", 9) == 0 && HasCyrillic(utf8)) {
        PangoFontDescription* letter = pango_font_description_from_string(LetterFace.c_str());
        pango_font_description_merge(fd, letter, TRUE);
        pango_font_description_free(letter);
    }
    pango_layout_set_font_description(layout, fd);
    pango_font_description_free(fd);
    pango_layout_set_text(layout, utf8.c_str(), -1);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    if (style.WrapWidth > 0) {
        // Pango widths are in its own units, so pixels are multiplied by PANGO_SCALE.
        pango_layout_set_width(layout, int(style.WrapWidth * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    }
    if (style.WordSpacing > 0) {
        PangoAttrList* attrs = pango_attr_list_new();
        // Each space byte gets extra letter spacing. A space is one byte in UTF-8, so the byte
        // index i is also its layout index.
        for (size_t i = 0; i < utf8.size(); ++i) {
            if (utf8[i] != ' ') continue;
            PangoAttribute* a = pango_attr_letter_spacing_new(int(style.WordSpacing * PANGO_SCALE));
            a->start_index = guint(i);
            a->end_index = guint(i + 1);
            pango_attr_list_insert(attrs, a);
        }
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }
    return layout;
}

} // namespace

void SetTextRecorder(std::function<void(const std::string&)> recorder) {
    TextRecorder = std::move(recorder);
}

void MeasureText(cairo_t* cr, const std::string& utf8, const TTextStyle& style, double& w, double& h) {
    PangoLayout* layout = MakeLayout(cr, utf8, style);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // Logical (line box) size in whole pixels, not the ink size.
    w = logical.width;
    h = logical.height;
    g_object_unref(layout);
}

namespace {

void DrawLayout(cairo_t* cr, PangoLayout* layout, double cx, double cy, const TTextStyle& style) {
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // The logical box is centred on cx horizontally, while the ink (the visible letters) is
    // centred on cy vertically, whatever the line height.
    double x = cx - logical.width / 2.0 - logical.x, y = cy - ink.height / 2.0 - ink.y;
    auto path = [&](cairo_t* c) {
        cairo_move_to(c, x, y);
        pango_cairo_layout_path(c, layout);
    };
    cairo_save(cr);
    // a soft shadow that ends 2 px beyond the offset letters, so captions fit tight patterns
    if (style.Shadow) TightShadow(cr, path, 1.0, 1.6, 2, 0.55);
    if (style.OutlineWidth > 0) {
        cairo_new_path(cr);
        path(cr);
        SetColor(cr, style.OutlineColor);
        // Stroked at twice the width and then covered by the fill, so OutlineWidth is what shows
        // outside the letters.
        cairo_set_line_width(cr, style.OutlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    path(cr);
    // The gradient spans the letters' ink, from Fill at the top to FillBottom at the bottom.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y + ink.y, 0, y + ink.y + ink.height);
    cairo_pattern_add_color_stop_rgba(g, 0, style.Fill.R, style.Fill.G, style.Fill.B, style.Fill.A);
    cairo_pattern_add_color_stop_rgba(g, 1, style.FillBottom.R, style.FillBottom.G, style.FillBottom.B,
                                      style.FillBottom.A);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

} // namespace

void DrawText(cairo_t* cr, const std::string& utf8, double cx, double cy, const TTextStyle& style) {
    // The recorder sees every string drawn, including each probe that TextSizeInBox renders.
    if (TextRecorder) TextRecorder(utf8);
    PangoLayout* layout = MakeLayout(cr, utf8, style);
    DrawLayout(cr, layout, cx, cy, style);
    g_object_unref(layout);
}

namespace {

// True when nothing was painted on the outermost pixel ring of the surface.
bool ClearBorder(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    // Byte 3 of each 4-byte pixel is read; any non-zero value on the ring means the text touched
    // the edge.
    auto alpha = [&](int x, int y) { return d[y * stride + x * 4 + 3]; };
    for (int x = 0; x < w; ++x)
        if (alpha(x, 0) || alpha(x, h - 1)) return false;
    for (int y = 0; y < h; ++y)
        if (alpha(0, y) || alpha(w - 1, y)) return false;
    return true;
}

} // namespace

double TextSizeInBox(const std::string& utf8, double w, double h, double maxPx, TTextStyle style,
                     const std::string& face) {
    // Probes are at least 3 x 3. Sizes are tried from maxPx down in steps of 0.25 until the text
    // leaves the outer ring clear, and the font gets size * 0.75, so 20 asks for 15. If nothing
    // down to 6.25 fits, 6 is returned without being tried.
    const int iw = std::max(3, int(std::ceil(w))), ih = std::max(3, int(std::ceil(h)));
    double size = maxPx;
    for (; size > 6; size -= 0.25) {
        style.Font = face + " " + std::to_string(size * 0.75);
        cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iw, ih);
        cairo_t* pc = cairo_create(probe);
        DrawText(pc, utf8, w / 2, h / 2, style);
        cairo_destroy(pc);
        const bool fits = ClearBorder(probe);
        cairo_surface_destroy(probe);
        if (fits) break;
    }
    return size;
}

double DrawTextInBox(cairo_t* cr, const std::string& utf8, double w, double h, double maxPx, TTextStyle style,
                     const std::string& face) {
    // The text is centred in the box (0, 0) .. (w, h) of cr.
    const double size = TextSizeInBox(utf8, w, h, maxPx, style, face);
    style.Font = face + " " + std::to_string(size * 0.75);
    DrawText(cr, utf8, w / 2, h / 2, style);
    return size;
}

uint64_t TRng::NextU64() {
    // Each call advances State by a fixed constant and mixes the result with shifts and
    // multiplies, so one seed always yields the same sequence.
    uint64_t z = (State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double TRng::Next() {
    // Keeps the 53 bits left by the shift and scales them into [0, 1).
    return double(NextU64() >> 11) * (1.0 / 9007199254740992.0);
}

void DrawTextSqueezed(cairo_t* cr, const std::string& utf8, double cx, double cy, double x0, double y0,
                      double x1, double y1, const TTextStyle& style) {
    if (TextRecorder) TextRecorder(utf8);
    // The layout is made on an untransformed context: one made on the squeezed context would undo
    // the squeeze (Pango lays text out for the context's transformation).
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* plain = cairo_create(scratch);
    PangoLayout* layout = MakeLayout(plain, utf8, style);
    // Unhinted outlines: grid fitting at the squeezed size would make the letters a little larger
    // than measured here.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    cairo_font_options_destroy(options);
    pango_layout_context_changed(layout);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // The exact outline of the letters (the pixel extents are rounded), placed as DrawText places
    // the layout round (cx, cy), then widened by the outline and the shadow.
    double gx0, gy0, gx1, gy1;
    // Exact glyph bounds with the layout at the origin. ax and ay repeat DrawLayout's offsets for
    // a layout centred at (0, 0).
    cairo_move_to(plain, 0, 0);
    pango_cairo_layout_path(plain, layout);
    cairo_path_extents(plain, &gx0, &gy0, &gx1, &gy1);
    cairo_new_path(plain);
    double o = style.OutlineWidth, ax = -logical.width / 2.0 - logical.x, ay = -ink.height / 2.0 - ink.y;
    // left, top, right and bottom bound everything drawn, relative to the centre, before
    // squeezing.
    double left = ax + gx0 - o, top = ay + gy0 - o;
    // (the shadow's blur is counted a little wider: it is 2 device pixels, a bit more once squeezed)
    double right = ax + gx1 + o + (style.Shadow ? std::max(0.0, 1.0 + 2.7 - o) : 0);
    // The shadow adds its offset (1.0 across, 1.6 down) plus 2.7 for the blur, minus the outline
    // already counted, and never below 0.
    double bottom = ay + gy1 + o + (style.Shadow ? std::max(0.0, 1.6 + 2.7 - o) : 0);
    // Factors never exceed 1, so text is only shrunk. Example: a 100-wide box and 125 of text
    // width give sx 0.8.
    double sx = std::min(1.0, (x1 - x0) / (right - left)), sy = std::min(1.0, (y1 - y0) / (bottom - top));
    // narrower first: letters a little condensed read better than letters a size smaller
    if (sy < 1) sx = std::min(sx, sy);
    // The centre moves only as far as needed to keep the squeezed bounds inside x0..x1 and y0..y1.
    double ox = std::clamp(cx, x0 - left * sx, x1 - right * sx);
    double oy = std::clamp(cy, y0 - top * sy, y1 - bottom * sy);
    cairo_save(cr);
    // DrawLayout centres the text at this new origin, under the squeeze.
    cairo_translate(cr, ox, oy);
    cairo_scale(cr, sx, sy);
    DrawLayout(cr, layout, 0, 0, style);
    cairo_restore(cr);
    g_object_unref(layout);
    cairo_destroy(plain);
    cairo_surface_destroy(scratch);
}
