/*
 * Drawing helpers shared by the garden painters: a contact shadow, a border clip, leafy clumps,
 * tapered limbs, bark-shaded wood, hanging fruit and a face. A clump is built in stages.
 * ClumpBlobs lays out lumps from a seeded TRng, and BlobsPath turns them into one path. Clump then
 * strokes that path for the outline, fills it with a gradient, and adds lump highlights, leaf dabs
 * and an under-shade, all clipped to the path. Wood follows the same outline-then-fill-then-clip
 * order for a caller's path.
 */
#include "families/GardenKit.h"

#include "families/GardenArt.h"

#include <algorithm>
#include <cmath>

namespace garden {

namespace {

// Multiplies the colour's own alpha by a. A stop with a = 0 keeps the same colour but is fully
// clear.
void Stop(cairo_pattern_t* g, double at, TColor c, double a = 1.0) {
    cairo_pattern_add_color_stop_rgba(g, at, c.R, c.G, c.B, c.A * a);
}

} // namespace

// A unit-circle radial gradient under translate and scale becomes an rx by ry ellipse. Opacity
// falls from alpha at the centre to 60% of it at 0.55 radius and 0 at the rim. For CastleBase,
// (97, 118, 98, 8, 0.45) gives a 196 by 16 ellipse.
void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    Stop(g, 0, Hex(0x1A3208), alpha);
    Stop(g, 0.55, Hex(0x1A3208), alpha * 0.6);
    Stop(g, 1, Hex(0x1A3208), 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// No save is made, so the clip intersects any earlier one and lasts until the caller restores. The
// painters call it first and keep it for their whole picture.
void ClipInside(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 1, 1, w - 2, h - 2);
    cairo_clip(cr);
}

// Two large centre lumps come first, then a ring of n smaller lumps, so the ring starts at index 2
// (BlobsPath and Clump rely on this). For rx 40 and ry 32, (rx+ry)/12 = 6, so n is 18 plus
// rng.Int(4). Lumps in the lower half (sin > 0 in y-down space) are pulled in to 0.8, which
// flattens the clump's underside.
std::vector<TBlob> ClumpBlobs(double cx, double cy, double rx, double ry, uint64_t seed) {
    TRng rng(seed);
    std::vector<TBlob> blobs;
    const double r = std::min(rx, ry);
    blobs.push_back({cx - rx * 0.25, cy + ry * 0.05, r * 0.75});
    blobs.push_back({cx + rx * 0.25, cy + ry * 0.1, r * 0.72});
    const int n = 12 + int(std::min(10.0, (rx + ry) / 12)) + rng.Int(4);
    for (int i = 0; i < n; ++i) {
        double a = (i + rng.Range(-0.3, 0.3)) * 2 * M_PI / n;
        double d = rng.Range(0.66, 0.84), br = r * rng.Range(0.18, 0.32);
        double sy = std::sin(a) > 0 ? 0.8 : 1.0;
        blobs.push_back({cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d * sy, br});
    }
    return blobs;
}

// The rim lumps are joined by the polygon through their centres, so no hole is left between them.
void BlobsPath(cairo_t* cr, const std::vector<TBlob>& blobs, double grow) {
    for (const TBlob& b : blobs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, b.X, b.Y, std::max(0.5, b.R + grow), 0, 2 * M_PI);
    }
    // A polygon needs at least three ring lumps. ClumpBlobs always gives at least 14 blobs.
    if (blobs.size() < 5) return;
    cairo_new_sub_path(cr);
    // The ring lumps are in angle order, so the polygon through their centres goes once around the
    // clump.
    cairo_move_to(cr, blobs[2].X, blobs[2].Y);
    for (size_t i = 3; i < blobs.size(); ++i) cairo_line_to(cr, blobs[i].X, blobs[i].Y);
    cairo_close_path(cr);
}

void Clump(cairo_t* cr, double cx, double cy, double rx, double ry, const TLeafStyle& s, uint64_t seed,
           bool shadow) {
    const std::vector<TBlob> blobs = ClumpBlobs(cx, cy, rx, ry, seed);
    auto path = [&](cairo_t* c) {
        // The winding rule makes the overlapping circles and the polygon fill as one union, with
        // no holes where they overlap.
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
        BlobsPath(c, blobs);
    };
    if (shadow) SoftShadow(cr, path, 2, 3, std::max(2.0, std::min(rx, ry) * 0.12), 0.3);
    // The outline first, twice as wide under the fill, so only the outside edge is inked.
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    SetColor(cr, s.Outline);
    cairo_set_line_width(cr, s.OutlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    const double r = std::max(rx, ry);
    // The gradient's focus is offset up and left, toward the light. Its outer radius, 1.35 times
    // the larger radius, reaches past the clump's rim.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - rx * 0.45, cy - ry * 0.55, 0, cx, cy, r * 1.35);
    Stop(g, 0, s.Light);
    Stop(g, 0.42, s.Base);
    Stop(g, 0.85, s.Dark);
    Stop(g, 1, Darker(s.Dark, 0.25));
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    for (size_t i = 2; i < blobs.size(); ++i) {
        const TBlob& b = blobs[i];
        // Lumps on the lit side catch the light; those underneath stay in the shade.
        const double lit = std::clamp(0.5 - ((b.X - cx) / rx * 0.5 + (b.Y - cy) / ry * 0.7), 0.0, 1.0);
        cairo_pattern_t* lg =
            cairo_pattern_create_radial(b.X - b.R * 0.35, b.Y - b.R * 0.4, 0, b.X, b.Y, b.R * 1.05);
        Stop(lg, 0, s.Light, 0.25 + 0.45 * lit);
        Stop(lg, 0.6, s.Base, 0.12);
        Stop(lg, 1, s.Base, 0.0);
        cairo_set_source(cr, lg);
        cairo_arc(cr, b.X, b.Y, b.R * 1.05, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(lg);
    }
    TRng rng(seed * 31 + 7);
    // The dab count scales with the clump's area over the dab size squared. For rx 40, ry 32 and
    // Dab 4: 1280/16·0.9 = 72 dabs.
    const int dabs = int(rx * ry / (s.Dab * s.Dab) * 0.9);
    for (int i = 0; i < dabs; ++i) {
        // The square root spreads dabs evenly over the area rather than bunching them at the
        // centre. The 1.05 lets a few fall at the rim, where the clip cuts them.
        double a = rng.Range(0, 2 * M_PI), d = std::sqrt(rng.Next()) * 1.05;
        double px = cx + std::cos(a) * d * rx, py = cy + std::sin(a) * d * ry;
        double lit = -(px - cx) / rx * 0.6 - (py - cy) / ry * 0.8;
        bool light = lit + rng.Range(-0.5, 0.5) > 0.05;
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_rotate(cr, rng.Range(0, M_PI));
        cairo_scale(cr, s.Dab * rng.Range(0.8, 1.3), s.Dab * rng.Range(0.45, 0.7));
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        if (s.Blossom && rng.Next() < (light ? 0.8 : 0.45))
            SetColor(cr,
                     WithAlpha(Mix(s.Petal, s.PetalLight, light ? rng.Range(0.3, 1.0) : rng.Range(0.0, 0.3)),
                               light ? 0.9 : 0.7));
        else if (light)
            SetColor(cr, WithAlpha(Mix(s.Base, s.Light, rng.Range(0.4, 1.0)), 0.55));
        else
            SetColor(cr, WithAlpha(Darker(s.Dark, 0.2), 0.35));
        cairo_fill(cr);
    }
    // A soft shade where the clump hangs.
    cairo_pattern_t* under = cairo_pattern_create_linear(0, cy, 0, cy + ry);
    Stop(under, 0, s.Dark, 0);
    Stop(under, 1, Darker(s.Dark, 0.3), 0.35);
    cairo_set_source(cr, under);
    cairo_paint(cr);
    cairo_pattern_destroy(under);
    cairo_restore(cr);
}

// A tapered band from (x0, y0) to (x1, y1), w0 wide at the start and w1 at the end. Its middle is
// pushed sideways by `bend` along the normal. It is added as a sub-path, so several limbs can
// share one path, and a zero-length limb adds nothing.
void LimbPath(cairo_t* cr, double x0, double y0, double x1, double y1, double w0, double w1, double bend) {
    double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    if (len < 1e-6) return;
    double nx = -dy / len, ny = dx / len;
    double mx = (x0 + x1) / 2 + nx * bend, my = (y0 + y1) / 2 + ny * bend;
    double wm = (w0 + w1) / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x0 + nx * w0 / 2, y0 + ny * w0 / 2);
    cairo_curve_to(cr, mx + nx * wm / 2, my + ny * wm / 2, mx + nx * wm / 2, my + ny * wm / 2,
                   x1 + nx * w1 / 2, y1 + ny * w1 / 2);
    cairo_line_to(cr, x1 - nx * w1 / 2, y1 - ny * w1 / 2);
    cairo_curve_to(cr, mx - nx * wm / 2, my - ny * wm / 2, mx - nx * wm / 2, my - ny * wm / 2,
                   x0 - nx * w0 / 2, y0 - ny * w0 / 2);
    cairo_close_path(cr);
}

// Draws a shadow, then a doubled-width dark outline under the fill, then a horizontal gradient
// from x0 (light) to x1 (dark). The furrows are spread over the clip's bounding box, one per 90
// px² of it, and the clip trims them to the wood. A 20 by 100 box gives 22 furrows.
void Wood(cairo_t* cr, const TPathFn& path, TColor bark, double x0, double x1, uint64_t seed,
          double outline) {
    auto wound = [&](cairo_t* c) {
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
        path(c);
    };
    SoftShadow(cr, wound, 1.5, 1.5, 2, 0.3);
    cairo_save(cr);
    cairo_new_path(cr);
    wound(cr);
    SetColor(cr, Darker(bark, 0.6));
    cairo_set_line_width(cr, outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
    Stop(g, 0, Lighter(bark, 0.3));
    Stop(g, 0.45, bark);
    Stop(g, 1, Darker(bark, 0.4));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // Furrows of the bark.
    cairo_save(cr);
    cairo_new_path(cr);
    wound(cr);
    cairo_clip(cr);
    double y0c = 0, y1c = 0, xa = 0, xb = 0;
    cairo_clip_extents(cr, &xa, &y0c, &xb, &y1c);
    TRng rng(seed);
    const int n = int((xb - xa) * (y1c - y0c) / 90);
    for (int i = 0; i < n; ++i) {
        double fx = rng.Range(xa, xb), fy = rng.Range(y0c, y1c), len = rng.Range(5, 14);
        cairo_move_to(cr, fx, fy);
        cairo_curve_to(cr, fx + rng.Range(-1.5, 1.5), fy - len * 0.4, fx + rng.Range(-1.5, 1.5),
                       fy - len * 0.7, fx + rng.Range(-1, 1), fy - len);
    }
    SetColor(cr, WithAlpha(Darker(bark, 0.55), 0.4));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The stem runs up and slightly right from the fruit's top. Stem and outline widths never go below
// 0.8, so tiny fruit stay visible.
void HangingFruit(cairo_t* cr, double x, double y, double r, TColor c) {
    cairo_move_to(cr, x, y - r * 0.9);
    cairo_line_to(cr, x + r * 0.2, y - r * 1.6);
    SetColor(cr, Hex(0x5A3A14));
    cairo_set_line_width(cr, std::max(0.8, r * 0.25));
    cairo_stroke(cr);
    auto fruit = [=](cairo_t* k) { EllipsePath(k, x, y, r, r * 0.95); };
    TBodyStyle st;
    st.Base = c;
    st.OutlineWidth = std::max(0.8, r * 0.22);
    st.OutlineColor = Darker(c, 0.7);
    st.RimWidth = r * 0.3;
    st.ShadowAlpha = 0.3;
    st.ShadowBlur = 1;
    st.ShadowDx = 0.5;
    st.ShadowDy = 1;
    st.HighlightAlpha = 0.9;
    DrawBody(cr, fruit, st);
}

// The eyes sit span/2 on each side of cx, with radius 0.2·span, each with a large and a small
// highlight. The optional blush sits below each eye and outward, and a smile follows under both.
void CuteFace(cairo_t* cr, double cx, double cy, double span, bool blush) {
    const double er = span * 0.2;
    for (int side = -1; side <= 1; side += 2) {
        const double ex = cx + side * span / 2;
        EllipsePath(cr, ex, cy, er, er * 1.25);
        SetColor(cr, Hex(0x2A160C));
        cairo_fill(cr);
        EllipsePath(cr, ex - er * 0.3, cy - er * 0.45, er * 0.38, er * 0.38);
        SetColor(cr, Hex(0xFFFFFF));
        cairo_fill(cr);
        EllipsePath(cr, ex + er * 0.3, cy + er * 0.4, er * 0.16, er * 0.16);
        cairo_fill(cr);
        if (blush) {
            cairo_save(cr);
            cairo_translate(cr, ex + side * er * 0.6, cy + er * 2.0);
            cairo_scale(cr, er * 1.3, er * 0.7);
            cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
            Stop(g, 0, Hex(0xFF6F8A), 0.6);
            Stop(g, 1, Hex(0xFF6F8A), 0);
            cairo_set_source(cr, g);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            cairo_restore(cr);
        }
    }
    cairo_move_to(cr, cx - span * 0.22, cy + er * 1.9);
    cairo_curve_to(cr, cx - span * 0.1, cy + er * 3.0, cx + span * 0.1, cy + er * 3.0, cx + span * 0.22,
                   cy + er * 1.9);
    SetColor(cr, Hex(0x2A160C));
    cairo_set_line_width(cr, std::max(1.0, span * 0.07));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

} // namespace garden
