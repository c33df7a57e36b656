/*
 * Paints what is left of each of the six fruits once eaten (a flopped-open banana peel, a
 * strawberry hull, an apple core, a bare grape stalk, an orange peel cup and a plum stone) inside
 * the fruit's 100-unit box. PaintFruitLeftover picks the painter by fruit code. Each painter
 * describes its parts as path lambdas and hands them to the shared body, flesh, shadow and outline
 * helpers, so one path both fills and outlines a part. Parts are painted back to front, so the
 * order of calls is what makes one part overlap another. Shape coordinates are raw box units, and
 * k scales only line widths, rims and shadow offsets, so the caller's transform is what places the
 * box.
 */
#include "motifs/FruitLeftovers.h"

#include "core/Style.h"

#include <cmath>
#include <vector>

// All shapes are in the fruit's 100-unit box (x and y from -50 to 50, the fruit resting on
// y = 46), light from the upper left like the whole fruits.

namespace {

struct TPt {
    double X, Y;
};

// Starting style for every part: an ink outline of `outline` units times k, a 2k rim, no drop
// shadow and a strong highlight. Callers copy it and override only what a part needs, such as a
// shadow for parts lying over others.
TBodyStyle Skin(TColor base, double k, double outline = 1.5) {
    TBodyStyle s;
    s.Base = base;
    s.OutlineWidth = outline * k;
    s.RimWidth = 2.0 * k;
    s.ShadowAlpha = 0;
    s.HighlightAlpha = 0.8;
    return s;
}

// A bitten edge from a to b: a row of tooth scoops bowed towards (towardX, towardY), so the edge
// reads as bite marks and not as a cut. Appends to the current path (which must be at a).
void BiteEdge(cairo_t* cr, TPt a, TPt b, int scoops, double depth, double towardX, double towardY) {
    // Splits a→b into `scoops` equal steps, each ending exactly on the chord at t1, so after the
    // loop the current point is b and the next edge can start there. With scoops of zero or less,
    // nothing is appended.
    for (int i = 0; i < scoops; ++i) {
        double t0 = double(i) / scoops, t1 = double(i + 1) / scoops, tm = (t0 + t1) / 2;
        TPt p1{a.X + (b.X - a.X) * t1, a.Y + (b.Y - a.Y) * t1};
        TPt m{a.X + (b.X - a.X) * tm, a.Y + (b.Y - a.Y) * tm};
        // Both control points sit at the step's midpoint pushed d towards the target and spread
        // ±0.3 of a step along the chord, which rounds the dent. If the target is the midpoint
        // itself, len becomes 1 while dx and dy stay zero, so the scoop flattens onto the chord
        // instead of dividing by zero.
        double dx = towardX - m.X, dy = towardY - m.Y, len = std::hypot(dx, dy);
        if (len < 1e-6) len = 1;
        // Varies the depth so the bite looks uneven: (i*7)%3 runs 0, 1, 2, 0, …, giving 0.8, 1.0,
        // 1.2, 0.8 times depth. With depth 3 the scoops dent 2.4, 3.0 and 3.6 units.
        double d = depth * (0.8 + 0.4 * ((i * 7) % 3) / 2.0);
        cairo_curve_to(cr, m.X + dx / len * d - (b.X - a.X) / scoops * 0.3,
                       m.Y + dy / len * d - (b.Y - a.Y) / scoops * 0.3,
                       m.X + dx / len * d + (b.X - a.X) / scoops * 0.3,
                       m.Y + dy / len * d + (b.Y - a.Y) / scoops * 0.3, p1.X, p1.Y);
    }
}

// Juicy flesh: a pale fill lit from the upper left, darker towards its edges, with a soft rim.
void Flesh(cairo_t* cr, const TPathFn& path, TColor flesh, double k) {
    // The gradient spans only the path's horizontal extent, so the flesh darkens to the left and
    // right but not at top and bottom. The lit stop at 0.35 puts the brightest band left of
    // centre, matching light from the upper left.
    double x0, y0, x1, y1;
    PathExtents(cr, path, x0, y0, x1, y1);
    cairo_save(cr);
    // Clears any path already built so the clip is this shape alone. The clip and paint sit inside
    // save/restore, so the rim shading that follows is not clipped.
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
    TColor lit = Lighter(flesh, 0.45), edge = Darker(flesh, 0.16);
    cairo_pattern_add_color_stop_rgb(g, 0, edge.R, edge.G, edge.B);
    cairo_pattern_add_color_stop_rgb(g, 0.35, lit.R, lit.G, lit.B);
    cairo_pattern_add_color_stop_rgb(g, 1, edge.R, edge.G, edge.B);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    RimShade(cr, path, WithAlpha(Darker(flesh, 0.45), 0.5), 1.8 * k);
}

// Strokes the polyline p three times: an ink stroke 2.4k wider than the stalk, then the stalk
// colour at `width`, then a thin pale line. Each pass rebuilds the path because cairo_stroke
// consumes it. p must hold at least one point, since p[0] is always read. Round caps and joins
// keep the ink border even at bends and tips, and save/restore hands the caller back its own line
// settings and transform.
void Stalk(cairo_t* cr, const std::vector<TPt>& p, double width, TColor c, double k) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int pass = 0; pass < 3; ++pass) {
        cairo_new_path(cr);
        cairo_move_to(cr, p[0].X, p[0].Y);
        for (size_t i = 1; i < p.size(); ++i) cairo_line_to(cr, p[i].X, p[i].Y);
        if (pass == 0) {
            SetColor(cr, Pal::Ink);
            cairo_set_line_width(cr, width + 2.4 * k);
        } else if (pass == 1) {
            SetColor(cr, c);
            cairo_set_line_width(cr, width);
        } else {
            cairo_translate(cr, -width * 0.18, -width * 0.18);
            SetColor(cr, WithAlpha(Lighter(c, 0.45), 0.6));
            cairo_set_line_width(cr, width * 0.3);
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// A small leaf resting above the top centre, its path shifted by (dx, dy). The body is painted
// first and its vein stroked on top.
void Leaf(cairo_t* cr, double k, double dx, double dy) {
    auto leaf = [=](cairo_t* c) {
        cairo_move_to(c, dx + 4, dy - 38);
        cairo_curve_to(c, dx + 12, dy - 50, dx + 28, dy - 52, dx + 38, dy - 45);
        cairo_curve_to(c, dx + 28, dy - 34, dx + 12, dy - 32, dx + 4, dy - 38);
        cairo_close_path(c);
    };
    TBodyStyle ls = Skin(Hex(0x3FA535), k, 1.2);
    ls.RimWidth = 1.2 * k;
    ls.HighlightAlpha = 0.45;
    DrawBody(cr, leaf, ls);
    cairo_move_to(cr, dx + 6, dy - 38.5);
    cairo_curve_to(cr, dx + 16, dy - 44, dx + 26, dy - 46, dx + 35, dy - 46);
    SetColor(cr, WithAlpha(Hex(0x1F5A18), 0.7));
    cairo_set_line_width(cr, 0.9 * k);
    cairo_stroke(cr);
}

// --- banana: the peel, three strips flopped open round the stem end ------------------------------
void BananaPeel(cairo_t* cr, double k) {
    const TColor yellow = Pal::Banana, inner = Hex(0xFFF4C8);
    // the two back strips show their pale inside, with the yellow skin along their outer edge
    for (int side = -1; side <= 1; side += 2) {
        auto strip = [=](cairo_t* c) {
            cairo_move_to(c, side * 5, -18);
            cairo_curve_to(c, side * 25, -16, side * 40, 2, side * 44, 26);
            cairo_curve_to(c, side * 46, 36, side * 39, 40, side * 33, 33);
            cairo_curve_to(c, side * 26, 20, side * 14, 8, side * 1, 2);
            cairo_close_path(c);
        };
        TBodyStyle s = Skin(yellow, k);
        // No rim and no highlight: the yellow shows only as a band round the pale inside, and the
        // drop shadow separates the strip from what lies beneath.
        s.RimWidth = 0;
        s.WithHighlight = false;
        s.ShadowAlpha = 0.3;
        s.ShadowBlur = 1.2 * k;
        s.ShadowDx = 0.4 * k;
        s.ShadowDy = 0.9 * k;
        DrawBody(cr, strip, s);
        // the pale inside, inset from the outer edge by the skin's thickness
        auto inside = [=](cairo_t* c) {
            cairo_move_to(c, side * 5, -12);
            cairo_curve_to(c, side * 22, -10, side * 36, 4, side * 40, 25);
            cairo_curve_to(c, side * 41, 31, side * 38, 33, side * 35, 29);
            cairo_curve_to(c, side * 27, 18, side * 15, 7, side * 1, 2);
            cairo_close_path(c);
        };
        Flesh(cr, inside, inner, k);
        // A crease along the inside, stroked before the strip's outline so the ink lies over both
        // its ends and the inside's edge.
        cairo_move_to(cr, side * 9, -5);
        cairo_curve_to(cr, side * 21, 0, side * 30, 10, side * 36, 25);
        SetColor(cr, WithAlpha(Hex(0xD8C078), 0.7));
        cairo_set_line_width(cr, 1.0 * k);
        cairo_stroke(cr);
        Outline(cr, strip, Pal::Ink, 1.5 * k);
    }
    // the neck of the peel and its stem
    auto neck = [](cairo_t* c) {
        cairo_move_to(c, -7, -34);
        cairo_curve_to(c, -10, -24, -12, -14, -11, -6);
        cairo_line_to(c, 11, -6);
        cairo_curve_to(c, 12, -14, 10, -24, 7, -34);
        cairo_close_path(c);
    };
    TBodyStyle ns = Skin(yellow, k);
    ns.LightX = 0.3;
    ns.HighlightAlpha = 0.6;
    DrawBody(cr, neck, ns);
    auto stem = [](cairo_t* c) {
        cairo_move_to(c, -5, -33);
        cairo_curve_to(c, -5, -40, -3, -46, 1, -49);
        cairo_line_to(c, 8, -46);
        cairo_curve_to(c, 5, -42, 5, -38, 5, -33);
        cairo_close_path(c);
    };
    TBodyStyle st = Skin(Hex(0x8A9A3A), k, 1.2);
    st.RimWidth = 0;
    st.HighlightAlpha = 0.4;
    DrawBody(cr, stem, st);
    // The dark cut end of the stem, a small ellipse at its top tip.
    EllipsePath(cr, 4.5, -47.5, 4.2, 2.2);
    SetColor(cr, Hex(0x4A3A1A));
    cairo_fill(cr);
    // the front strip hangs straight down, skin outwards, with the dark blossom tip
    auto front = [](cairo_t* c) {
        cairo_move_to(c, -11, -8);
        cairo_curve_to(c, -14, 10, -10, 30, -4, 42);
        cairo_curve_to(c, -1, 47, 5, 47, 7, 42);
        cairo_curve_to(c, 11, 28, 13, 8, 11, -8);
        cairo_close_path(c);
    };
    TBodyStyle fs = Skin(yellow, k);
    fs.LightX = 0.3;
    fs.LightY = 0.2;
    fs.ShadowAlpha = 0.35;
    fs.ShadowBlur = 1.4 * k;
    fs.ShadowDx = 0.4 * k;
    fs.ShadowDy = 1.0 * k;
    fs.WithHighlight = false;
    DrawBody(cr, front, fs);
    // Clipping to the front strip keeps the ridge line, the highlight and the blossom tip inside
    // it. The tip ellipse reaches y = 48.5, while the strip's rounded bottom peaks at (42 + 3·47 +
    // 3·47 + 42) / 8 = 45.75, so the clip trims it. The outline is stroked after restore so the
    // clip does not cut its width in half.
    cairo_save(cr);
    front(cr);
    cairo_clip(cr);
    cairo_move_to(cr, 4, -6);
    cairo_curve_to(cr, 6, 10, 5, 28, 2, 42);
    SetColor(cr, WithAlpha(Hex(0xC98A10), 0.6));
    cairo_set_line_width(cr, 1.3 * k);
    cairo_stroke(cr);
    Highlight(cr, -5, 8, 3, 13, 0.05, 0.75);
    EllipsePath(cr, 1.5, 44, 6, 4.5);
    SetColor(cr, Hex(0x5A3A1E));
    cairo_fill(cr);
    cairo_restore(cr);
    Outline(cr, front, Pal::Ink, 1.5 * k);
}

// --- strawberry: the hull, the bitten base left under the calyx ----------------------------
void StrawberryHull(cairo_t* cr, double k) {
    const double dy = 18; // the bitten base rests lower in the box
    const TColor red = Pal::Strawberry;
    auto bittenBase = [=](cairo_t* c) {
        cairo_move_to(c, 0, dy - 30);
        cairo_curve_to(c, 20, dy - 38, 44, dy - 30, 42, dy - 12);
        cairo_curve_to(c, 41, dy - 6, 40, dy - 2, 38, dy + 2);
        cairo_line_to(c, -38, dy + 2);
        cairo_curve_to(c, -40, dy - 2, -41, dy - 6, -42, dy - 12);
        cairo_curve_to(c, -44, dy - 30, -20, dy - 38, 0, dy - 30);
        cairo_close_path(c);
    };
    // The part of the berry left below the calyx. Its flat bottom at dy + 2 is covered by the
    // bitten face painted later, which spans from about dy − 3.75 down to dy + 24.
    TBodyStyle s = Skin(red, k, 1.6);
    s.WithHighlight = false;
    DrawBody(cr, bittenBase, s);
    cairo_save(cr);
    bittenBase(cr);
    cairo_clip(cr);
    for (int row = 0; row < 2; ++row) { // seeds on what is left of the skin
        double y = dy - 18 + row * 11;
        int n = 5 - row;
        for (int i = 0; i < n; ++i) {
            // Row 0 lies at y = dy − 18 = 0 with five seeds at x = −28, −14, 0, 14, 28. Row 1 lies
            // 11 lower with four seeds at x = −21, −5, 11, 27, staggered between them. The integer
            // division is exact for both rows (56 / 4 = 14, 48 / 3 = 16), and max(1, n − 1) keeps
            // a one-seed row from dividing by zero.
            double x = -28 + row * 4 + i * (56 - row * 8) / std::max(1, n - 1) + (row % 2 ? 3 : 0);
            cairo_save(cr);
            // Lowers each seed by a tenth of |x| so the rows curve down towards the sides, by 2.8
            // units at x = ±28. The darker dimple is painted first, just below the yellow seed.
            cairo_translate(cr, x, y + std::fabs(x) * 0.1);
            EllipsePath(cr, 0, 0.6, 3.4, 4.2);
            SetColor(cr, WithAlpha(Hex(0x8A0A18), 0.55));
            cairo_fill(cr);
            EllipsePath(cr, 0, 0, 2.0, 3.0);
            SetColor(cr, Hex(0xF8D04A));
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
    Highlight(cr, -24, dy - 16, 8, 7, 0.5, 0.7);
    cairo_restore(cr);
    Outline(cr, bittenBase, Pal::Ink, 1.6 * k);
    // the bitten face, seen a little from below: red rim, pink flesh, white heart, tooth scoops
    auto face = [=](cairo_t* c) {
        // The face runs along its upper edge from (−39, dy) to (39, dy), then back along the rim
        // points in four bite edges of two scoops each. Every scoop bows towards (0, dy + 4), so
        // all eight dent into the face.
        const TPt rim[] = {{39, dy}, {30, dy + 16}, {0, dy + 24}, {-30, dy + 16}, {-39, dy}};
        cairo_move_to(c, -39, dy);
        cairo_curve_to(c, -20, dy - 5, 20, dy - 5, 39, dy);
        for (int i = 0; i < 4; ++i) BiteEdge(c, rim[i], rim[i + 1], 2, 3, 0, dy + 4);
        cairo_close_path(c);
    };
    TBodyStyle fr = Skin(Hex(0xE8323E), k, 1.5);
    fr.RimWidth = 0;
    fr.WithHighlight = false;
    fr.ShadowAlpha = 0.35;
    fr.ShadowBlur = 1.4 * k;
    fr.ShadowDy = 1.2 * k;
    fr.ShadowDx = 0.3 * k;
    DrawBody(cr, face, fr);
    auto pink = [=](cairo_t* c) { EllipsePath(c, 0, dy + 9, 31, 11); };
    Flesh(cr, pink, Hex(0xFFA0AA), k);
    EllipsePath(cr, 0, dy + 9, 14, 5);
    SetColor(cr, Hex(0xFFF0EC));
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) { // fibres from the heart
        // Eight fibres at 45° steps, turned 0.3 rad off the axes. Each runs from an ellipse of
        // 13×4.6, just inside the 14×5 white heart, out to 27×9.5, just inside the 31×11 pink
        // flesh. All eight are collected into one path and stroked once.
        double a = i * M_PI / 4 + 0.3;
        cairo_move_to(cr, std::cos(a) * 13, dy + 9 + std::sin(a) * 4.6);
        cairo_line_to(cr, std::cos(a) * 27, dy + 9 + std::sin(a) * 9.5);
    }
    SetColor(cr, WithAlpha(Hex(0xE8505A), 0.55));
    cairo_set_line_width(cr, 0.9 * k);
    cairo_stroke(cr);
    Outline(cr, face, Pal::Ink, 1.5 * k);
    // calyx and stem, as on the whole berry
    auto calyx = [=](cairo_t* c) {
        const int n = 6;
        cairo_new_sub_path(c);
        for (int i = 0; i < n * 2; ++i) {
            double a = -M_PI / 2 + i * M_PI / n + M_PI / n / 2;
            // Twelve points alternate between radius 29 (the leaf tips) and 8 (the notches),
            // stretched to 1.15 wide and squashed to 0.62 tall about (0, dy − 32). Tips drop 4
            // more units so the leaves droop. The start angle is offset by half a step, π/12.
            double r = (i % 2 == 0) ? 29 : 8;
            double x = r * std::cos(a) * 1.15, y = dy - 32 + r * std::sin(a) * 0.62 + (i % 2 == 0 ? 4 : 0);
            if (i == 0)
                cairo_move_to(c, x, y);
            else
                cairo_line_to(c, x, y);
        }
        cairo_close_path(c);
    };
    TBodyStyle cs = Skin(Hex(0x46B83A), k, 1.3);
    cs.ShadowAlpha = 0.35;
    cs.ShadowBlur = 1.5 * k;
    cs.ShadowDy = 1.2 * k;
    cs.RimWidth = 1.5 * k;
    cs.HighlightAlpha = 0.5;
    DrawBody(cr, calyx, cs);
    // Painted after the calyx so the stem lies over its centre.
    auto stem = [=](cairo_t* c) {
        cairo_move_to(c, -3, dy - 36);
        cairo_curve_to(c, -3, dy - 42, -1, dy - 47, 3, dy - 50);
        cairo_line_to(c, 7, dy - 47);
        cairo_curve_to(c, 4, dy - 44, 3, dy - 40, 3, dy - 36);
        cairo_close_path(c);
    };
    TBodyStyle ss = Skin(Hex(0x3C9A30), k, 1.1);
    ss.RimWidth = 0;
    ss.WithHighlight = false;
    DrawBody(cr, stem, ss);
}

// --- apple: the core, skin caps above and below a bitten waist of pale flesh with pips -----------
void AppleCore(cairo_t* cr, double k) {
    const TColor skin = Hex(0x86D838), flesh = Hex(0xFAF1C0);
    // the right half of the outline, top centre to bottom centre; the left half mirrors it
    auto half = [](cairo_t* c, double s, bool first) {
        if (first) cairo_move_to(c, 0, -26);
        cairo_curve_to(c, s * 10, -36, s * 30, -38, s * 33, -26);
        cairo_curve_to(c, s * 34, -22, s * 32, -18, s * 29, -16);
        BiteEdge(c, {s * 29, -16}, {s * 12, 4}, 2, 3, 0, 0);
        BiteEdge(c, {s * 12, 4}, {s * 26, 27}, 2, 3, 0, 4);
        cairo_curve_to(c, s * 31, 31, s * 31, 38, s * 22, 43);
        cairo_curve_to(c, s * 14, 46, s * 6, 44, 0, 41);
    };
    auto core = [&](cairo_t* c) {
        half(c, 1, true);
        // back up the left side, bottom to top
        cairo_curve_to(c, -6, 44, -14, 46, -22, 43);
        cairo_curve_to(c, -31, 38, -31, 31, -26, 27);
        BiteEdge(c, {-26, 27}, {-12, 4}, 2, 3, 0, 4);
        BiteEdge(c, {-12, 4}, {-29, -16}, 2, 3, 0, 0);
        cairo_curve_to(c, -32, -18, -34, -22, -33, -26);
        cairo_curve_to(c, -30, -38, -10, -36, 0, -26);
        cairo_close_path(c);
    };
    // soft drop shadow of the whole core under it
    SoftShadow(cr, core, 0.6 * k, 1.2 * k, 1.4 * k, 0.3);
    // Flesh covers the whole core first, and the skin caps below are painted over it.
    Flesh(cr, core, flesh, k);
    // the skin caps: top and bottom, their lower and upper edges the round cut of the bites
    auto cap = [](cairo_t* c) {
        // Two subpaths in one path: a block above the upper cut curve, whose middle sits at (−16 −
        // 27 − 27 − 16) / 8 = −10.75, and a block below the lower cut, whose middle is at 23.5.
        // Both reach well past the core, so only the cut edges matter.
        cairo_move_to(c, -40, -50);
        cairo_line_to(c, 40, -50);
        cairo_line_to(c, 40, -16);
        cairo_curve_to(c, 20, -9, -20, -9, -40, -16);
        cairo_close_path(c);
        cairo_move_to(c, -40, 60);
        cairo_line_to(c, 40, 60);
        cairo_line_to(c, 40, 28);
        cairo_curve_to(c, 20, 22, -20, 22, -40, 28);
        cairo_close_path(c);
    };
    cairo_save(cr);
    // Intersecting the core clip with the cap clip leaves only the capped ends of the core. The
    // skin fill, blush, stem well and highlight, each painted with cairo_paint over the whole
    // clip, land nowhere else.
    core(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cap(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    FillVolume(cr, core, skin, 0.3, 0.2);
    // Blush: a reddish glow centred at (22, 36) that fades to nothing at radius 18, on the lower
    // right of the bottom cap.
    cairo_pattern_t* blush = cairo_pattern_create_radial(22, 36, 1, 22, 36, 18);
    cairo_pattern_add_color_stop_rgba(blush, 0, 0.95, 0.35, 0.15, 0.5);
    cairo_pattern_add_color_stop_rgba(blush, 1, 0.95, 0.35, 0.15, 0);
    cairo_set_source(cr, blush);
    cairo_paint(cr);
    cairo_pattern_destroy(blush);
    // Darkens the stem well round (0, −26), fading out over 10 units.
    cairo_pattern_t* well = cairo_pattern_create_radial(0, -26, 0, 0, -26, 10);
    cairo_pattern_add_color_stop_rgba(well, 0, 0.2, 0.35, 0.05, 0.6);
    cairo_pattern_add_color_stop_rgba(well, 1, 0.2, 0.35, 0.05, 0);
    cairo_set_source(cr, well);
    cairo_paint(cr);
    cairo_pattern_destroy(well);
    Highlight(cr, -18, -26, 8, 4, -0.3, 0.85);
    cairo_restore(cr);
    // the cut line where skin ends and flesh begins
    cairo_save(cr);
    core(cr);
    cairo_clip(cr);
    // The cut lines repeat the cap edge curves exactly, so the seam falls on the skin's edge. The
    // core clip trims their ends at the outline.
    cairo_move_to(cr, -40, -16);
    cairo_curve_to(cr, -20, -9, 20, -9, 40, -16);
    cairo_move_to(cr, -40, 28);
    cairo_curve_to(cr, -20, 22, 20, 22, 40, 28);
    SetColor(cr, WithAlpha(Hex(0x5A7A20), 0.8));
    cairo_set_line_width(cr, 1.1 * k);
    cairo_stroke(cr);
    // the pip chamber and two pips
    EllipsePath(cr, 0, 7, 6.5, 11);
    SetColor(cr, WithAlpha(Hex(0xC8A060), 0.45));
    cairo_fill(cr);
    for (int i = 0; i < 2; ++i) {
        double px = i ? 2.5 : -2.5, py = i ? 11 : 2;
        // The pip builds its path under its own translate and ±0.35 rad rotate, and restore then
        // puts back only the matrix. Each call from DrawBody therefore yields the placed, tilted
        // pip, centred at (−2.5, 2) or (2.5, 11), without moving anything drawn after it.
        auto pip = [=](cairo_t* c) {
            cairo_save(c);
            cairo_translate(c, px, py);
            cairo_rotate(c, i ? 0.35 : -0.35);
            cairo_move_to(c, 0, -5);
            cairo_curve_to(c, 3.6, -2, 3.4, 3.5, 0, 4.5);
            cairo_curve_to(c, -3.4, 3.5, -3.6, -2, 0, -5);
            cairo_close_path(c);
            cairo_restore(c);
        };
        TBodyStyle ps = Skin(Hex(0x6A3A14), k, 1.0);
        ps.RimWidth = 0;
        ps.HighlightAlpha = 0.7;
        DrawBody(cr, pip, ps);
    }
    cairo_restore(cr);
    // Stroked after the clip is restored so the outline keeps its full width.
    Outline(cr, core, Pal::Ink, 1.6 * k);
    // stem, leaf and the blossom end
    auto stem = [](cairo_t* c) {
        cairo_move_to(c, -2.5, -27);
        cairo_curve_to(c, -3, -36, -1, -43, 4, -48);
        cairo_line_to(c, 8.5, -45.5);
        cairo_curve_to(c, 4, -42, 3, -35, 3, -27);
        cairo_close_path(c);
    };
    TBodyStyle ss = Skin(Hex(0x7A4A22), k, 1.1);
    ss.RimWidth = 0;
    ss.HighlightAlpha = 0.4;
    DrawBody(cr, stem, ss);
    Leaf(cr, k, 0, 2);
    // The blossom end, a small dark star at (0, 41.5), just on the core's bottom centre at (0,
    // 41).
    StarPath(cr, 0, 41.5, 1.5, 3.8, 5, 0.2);
    SetColor(cr, Hex(0x4A2A10));
    cairo_fill(cr);
}

// --- grape: the stalk with its torn little stems, two berries and the vine leaf ------------------
void GrapeStalk(cairo_t* cr, double k) {
    const TColor wood = Hex(0x8A6A30), berry = Pal::Grape;
    // vine leaf behind
    auto leaf = [](cairo_t* c) {
        cairo_move_to(c, 4, -32);
        cairo_curve_to(c, 8, -43, 20, -48, 28, -47);
        cairo_curve_to(c, 30, -44, 36, -44, 40, -42);
        cairo_curve_to(c, 38, -38, 42, -34, 44, -30);
        cairo_curve_to(c, 34, -28, 20, -26, 4, -32);
        cairo_close_path(c);
    };
    TBodyStyle ls = Skin(Hex(0x4CB83A), k, 1.2);
    ls.RimWidth = 1.2 * k;
    ls.HighlightAlpha = 0.45;
    DrawBody(cr, leaf, ls);
    cairo_move_to(cr, 6, -32);
    cairo_line_to(cr, 36, -38);
    SetColor(cr, WithAlpha(Hex(0x1F5A18), 0.6));
    cairo_set_line_width(cr, 0.9 * k);
    cairo_stroke(cr);
    // the branching stalk; its tips are the torn stems the berries hung from
    const std::vector<std::vector<TPt>> twigs = {
        {{-3, -41}, {-1, -35}, {0, -26}, {0, -4}, {1, 18}, {0, 32}},
        {{0, -22}, {-13, -19}, {-22, -11}},
        {{0, -20}, {13, -16}, {22, -8}},
        {{0, 0}, {-11, 4}, {-18, 11}},
        {{1, 6}, {9, 10}, {13, 14}},
    };
    // Twig 0 is the main stem at 3.6k wide; the four side branches are 2.4k.
    for (size_t i = 0; i < twigs.size(); ++i) Stalk(cr, twigs[i], (i == 0 ? 3.6 : 2.4) * k, wood, k);
    // The three twig ends left bare: the first two branches and the bottom of the main stem. Each
    // gets a green nub with a pale torn centre. The last two branches end at (−18, 11) and (13,
    // 14), which lie 10.05 and 11.18 units from the centres of the berries painted after them,
    // inside their radii of 12.5 and 11.5, so the berries hide those ends.
    const TPt tips[] = {{-22, -11}, {22, -8}, {0, 32}};
    for (const TPt& t : tips) {
        auto nub = [=](cairo_t* c) { EllipsePath(c, t.X, t.Y, 3.0, 2.6); };
        TBodyStyle n = Skin(Hex(0x9AA048), k, 1.0);
        n.RimWidth = 0;
        n.WithHighlight = false;
        DrawBody(cr, nub, n);
        EllipsePath(cr, t.X, t.Y + 0.3, 1.6, 1.2);
        SetColor(cr, Hex(0xE8E0A0));
        cairo_fill(cr);
    }
    // two berries still hanging
    const struct { double X, Y, R; } left[] = {{-19, 21, 12.5}, {15, 25, 11.5}};
    for (const auto& b : left) {
        auto ball = [=](cairo_t* c) { EllipsePath(c, b.X, b.Y, b.R, b.R); };
        TBodyStyle s = Skin(berry, k, 1.3);
        s.LightX = 0.3;
        s.LightY = 0.25;
        s.RimWidth = 1.6 * k;
        s.ShadowAlpha = 0.35;
        s.ShadowBlur = 1.5 * k;
        s.ShadowDx = 0.4 * k;
        s.ShadowDy = 1.0 * k;
        s.HighlightAlpha = 0.95;
        DrawBody(cr, ball, s);
    }
}

// --- orange: the peel's lower half as a cup, pith inside, two segments left ----------------------
void OrangeCup(cairo_t* cr, double k) {
    const TColor peel = Pal::Orange, pith = Hex(0xFFF2DA), segment = Hex(0xFFA030);
    const double rimY = -2, rx = 42, ry = 11;
    // A bowl from (−rx, rimY) down to (0, 45) and back up, then over the back of the rim. Control
    // points ry·1.33 = 14.63 above the rim make the cubic peak at 0.75 × 14.63 ≈ 11 = ry, so the
    // back edge follows a half ellipse of height ry.
    auto cup = [=](cairo_t* c) {
        cairo_move_to(c, -rx, rimY);
        cairo_curve_to(c, -rx, 26, -24, 45, 0, 45);
        cairo_curve_to(c, 24, 45, rx, 26, rx, rimY);
        cairo_curve_to(c, rx, rimY - ry * 1.33, -rx, rimY - ry * 1.33, -rx, rimY);
        cairo_close_path(c);
    };
    SoftShadow(cr, cup, 0.8 * k, 1.4 * k, 1.6 * k, 0.35);
    FillVolume(cr, cup, peel, 0.3, 0.45);
    cairo_save(cr);
    cup(cr);
    cairo_clip(cr);
    // The fixed seed gives the same dimples on every render.
    TRng rng(55);
    for (int i = 0; i < 40; ++i) { // dimpled peel
        // a in [0, π] gives sin(a) ≥ 0, so every dimple lies at or below y = rimY + 6. The square
        // root of a uniform value spreads the dimples evenly over the area instead of bunching
        // them at the centre, and the 0.1 floor keeps r ≥ 0.32. Each dimple is a pale dot set down
        // and right under a dark dot.
        double a = rng.Range(0, M_PI), r = std::sqrt(rng.Range(0.1, 1.0));
        double x = std::cos(a) * r * 40, y = rimY + 6 + std::sin(a) * r * 36;
        EllipsePath(cr, x + 0.5, y + 0.6, 1.5, 1.5);
        SetColor(cr, WithAlpha(Hex(0xFFE0A0), 0.45));
        cairo_fill(cr);
        EllipsePath(cr, x, y, 1.3, 1.3);
        SetColor(cr, WithAlpha(Hex(0xA8400A), 0.45));
        cairo_fill(cr);
    }
    Highlight(cr, -24, 14, 8, 10, -0.5, 0.6);
    cairo_restore(cr);
    RimShade(cr, cup, WithAlpha(Darker(peel, 0.6), 0.5), 2.2 * k);
    // the opening: the white pith wall at the back, shadowed under the rim
    auto opening = [=](cairo_t* c) { EllipsePath(c, 0, rimY, rx - 4, ry - 3); };
    cairo_save(cr);
    opening(cr);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, rimY - ry, 0, rimY + ry);
    TColor deep = Darker(pith, 0.28);
    cairo_pattern_add_color_stop_rgb(g, 0, pith.R, pith.G, pith.B);
    cairo_pattern_add_color_stop_rgb(g, 1, deep.R, deep.G, deep.B);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    Outline(cr, opening, WithAlpha(Hex(0xE8B070), 0.9), 1.0 * k);
    // two segments standing in the cup, the right one bitten
    for (int i = 0; i < 2; ++i) {
        // The two segments are painted after the opening so they stand inside it. The left one
        // sits at x = −12 tilted −0.25 rad, the right at 12 tilted 0.3.
        double sx = i ? 12 : -12, lean = i ? 0.3 : -0.25;
        // a segment stands on its thin edge: a crescent, its round back towards the outside
        auto seg = [=](cairo_t* c) {
            cairo_save(c);
            cairo_translate(c, sx, rimY + 4);
            cairo_rotate(c, lean);
            cairo_move_to(c, -15, 0);
            // On the right segment (i = 1), two scoops towards (−2, −8), inside the segment,
            // replace its right shoulder.
            if (i) {
                cairo_curve_to(c, -18, -16, -8, -30, 2, -32);
                BiteEdge(c, {2, -32}, {15, -12}, 2, 3.5, -2, -8);
                cairo_curve_to(c, 16, -6, 15, -2, 14, 0);
            } else {
                cairo_curve_to(c, -18, -18, -8, -35, 1, -36);
                cairo_curve_to(c, 10, -35, 17, -18, 14, 0);
            }
            cairo_close_path(c);
            cairo_restore(c);
        };
        TBodyStyle s = Skin(segment, k, 1.3);
        s.RimWidth = 1.4 * k;
        s.HighlightAlpha = 0.9;
        s.ShadowAlpha = 0.3;
        s.ShadowBlur = 1.2 * k;
        s.ShadowDy = 0.8 * k;
        s.ShadowDx = 0.4 * k;
        DrawBody(cr, seg, s);
        cairo_save(cr);
        // The vesicle lines reuse the segment's translate and rotate so they stay inside it. On
        // the bitten segment they stop at y = −20 instead of −27, below the bite.
        cairo_translate(cr, sx, rimY + 4);
        cairo_rotate(cr, lean);
        for (int j = 0; j < 2; ++j) { // juice vesicles
            cairo_move_to(cr, -5 + j * 9, -5);
            cairo_line_to(cr, -3 + j * 7, i ? -20 : -27);
        }
        SetColor(cr, WithAlpha(Hex(0xFFE8A0), 0.6));
        cairo_set_line_width(cr, 1.0 * k);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // the front rim: peel thickness, white pith on top of the orange skin, with two bites in it
    auto rim = [=](cairo_t* c) {
        // The front band runs under the outer front curve, which peaks about 11 below rimY, and
        // back along an inner curve whose controls are 5 higher, so it peaks about 7.2 below. The
        // band is about 3.7 units thick at the centre and tapers to nothing at x = ±rx.
        cairo_move_to(c, -rx, rimY);
        cairo_curve_to(c, -rx, rimY + ry * 1.33, rx, rimY + ry * 1.33, rx, rimY);
        cairo_curve_to(c, rx - 4, rimY + ry * 1.33 - 5, -rx + 4, rimY + ry * 1.33 - 5, -rx, rimY);
        cairo_close_path(c);
    };
    cairo_save(cr);
    rim(cr);
    SetColor(cr, pith);
    cairo_fill(cr);
    cairo_restore(cr);
    // The cup outline comes last, over the rim band.
    Outline(cr, cup, Pal::Ink, 1.6 * k);
}

// --- plum: the stone, shreds of yellow flesh and a strip of blue skin ----------------------------
void PlumStone(cairo_t* cr, double k) {
    const TColor flesh = Hex(0xF2BC3A), skin = Pal::Plum, stone = Hex(0xB27A48);
    // the stone stands in what is left of the plum's bottom: a cup of yellow flesh, blue skin
    // underneath and tooth marks round its top; a shred of flesh still clings to the stone's side
    auto cup = [](cairo_t* c) {
        // Four single-scoop bites between the five top points, each bowed towards (0, 40) so the
        // dents go down into the flesh. The bottom then closes round through (0, 46).
        const TPt top[] = {{-31, 16}, {-14, 8}, {0, 11}, {14, 7}, {31, 14}};
        cairo_move_to(c, top[0].X, top[0].Y);
        for (int i = 0; i < 4; ++i) BiteEdge(c, top[i], top[i + 1], 1, 2.8, 0, 40);
        cairo_curve_to(c, 38, 32, 22, 46, 0, 46);
        cairo_curve_to(c, -22, 46, -38, 32, -31, 16);
        cairo_close_path(c);
    };
    auto shred = [](cairo_t* c) {
        cairo_move_to(c, -10, -18);
        cairo_curve_to(c, -20, -10, -22, 4, -15, 12);
        // The shred's inner edge is bitten back up towards (0, 0), the stone's side.
        BiteEdge(c, {-15, 12}, {-10, -18}, 2, 2.2, 0, 0);
        cairo_close_path(c);
    };
    // the stone: an almond with a ridge down its side and a pitted surface
    cairo_save(cr);
    // The stone is painted first and moved 3 units down. The cup painted afterwards covers its
    // lower part, so the stone looks set into the flesh.
    cairo_translate(cr, 0, 3);
    auto pit = [](cairo_t* c) {
        cairo_move_to(c, 0, -27);
        cairo_curve_to(c, 15, -21, 18, 12, 1, 31);
        cairo_curve_to(c, -17, 12, -15, -21, 0, -27);
        cairo_close_path(c);
    };
    TBodyStyle ps = Skin(stone, k, 1.4);
    ps.RimWidth = 2.2 * k;
    ps.ShadowAlpha = 0.4;
    ps.ShadowBlur = 1.4 * k;
    ps.ShadowDx = 0.4 * k;
    ps.ShadowDy = 1.0 * k;
    ps.WithHighlight = false;
    DrawBody(cr, pit, ps);
    cairo_save(cr);
    pit(cr);
    cairo_clip(cr);
    // The fixed seed gives the same pitting on every render: 16 dashes, each 5 units long and
    // within ±0.6 rad of horizontal, clipped to the stone.
    TRng rng(66);
    for (int i = 0; i < 16; ++i) {
        double x = rng.Range(-10, 10), y = rng.Range(-20, 24), a = rng.Range(-0.6, 0.6);
        cairo_move_to(cr, x - std::cos(a) * 2.5, y - std::sin(a) * 2.5);
        cairo_line_to(cr, x + std::cos(a) * 2.5, y + std::sin(a) * 2.5);
    }
    SetColor(cr, WithAlpha(Hex(0x5A3010), 0.55));
    cairo_set_line_width(cr, 1.1 * k);
    cairo_stroke(cr);
    // The ridge down the stone's right side.
    cairo_move_to(cr, 6, -22);
    cairo_curve_to(cr, 13, -8, 12, 14, 2, 29);
    SetColor(cr, WithAlpha(Hex(0x4A2408), 0.7));
    cairo_set_line_width(cr, 1.4 * k);
    cairo_stroke(cr);
    Highlight(cr, -5, -10, 3.5, 8, 0.15, 0.7);
    cairo_restore(cr);
    // The second restore undoes the 3-unit shift, so the cup and everything after it use unshifted
    // coordinates.
    cairo_restore(cr);
    SoftShadow(cr, cup, 0.6 * k, 1.2 * k, 1.4 * k, 0.3);
    Flesh(cr, cup, flesh, k);
    cairo_save(cr);
    cup(cr);
    cairo_clip(cr);
    // The region below a curve from (−40, 22) through about y = 29.25 at the centre to (40, 20).
    // Inside the cup clip it becomes the skin under the flesh.
    auto bottom = [](cairo_t* c) {
        cairo_move_to(c, -40, 22);
        cairo_curve_to(c, -20, 32, 20, 32, 40, 20);
        cairo_line_to(c, 40, 60);
        cairo_line_to(c, -40, 60);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    FillVolume(cr, bottom, skin, 0.3, 0.1);
    // Retraces that curve in a pale line where the flesh meets the skin.
    cairo_move_to(cr, -40, 22);
    cairo_curve_to(cr, -20, 32, 20, 32, 40, 20);
    SetColor(cr, WithAlpha(Hex(0xFFE890), 0.8));
    cairo_set_line_width(cr, 1.4 * k);
    cairo_stroke(cr);
    Highlight(cr, -16, 34, 7, 3.5, -0.2, 0.6);
    cairo_restore(cr);
    Outline(cr, cup, Pal::Ink, 1.5 * k);
    // The shred is painted after the cup's outline, so it lies over the stone's side and keeps its
    // own full outline.
    Flesh(cr, shred, flesh, k);
    Outline(cr, shred, Pal::Ink, 1.3 * k);
    auto stem = [](cairo_t* c) {
        cairo_move_to(c, -3, -28);
        cairo_curve_to(c, -4, -38, -1, -45, 5, -49);
        cairo_line_to(c, 9, -46);
        cairo_curve_to(c, 4, -42, 2, -36, 2, -28);
        cairo_close_path(c);
    };
    TBodyStyle ss = Skin(Hex(0x6A4A22), k, 1.1);
    ss.RimWidth = 0;
    ss.HighlightAlpha = 0.4;
    DrawBody(cr, stem, ss);
}

} // namespace

void PaintFruitLeftover(cairo_t* cr, int fruit, double k) {
    // Codes 1 to 5 choose their painters. Every other value, including 6, zero, negative or
    // out-of-range codes, paints the plum stone.
    switch (fruit) {
    case 1:
        BananaPeel(cr, k);
        break;
    case 2:
        StrawberryHull(cr, k);
        break;
    case 3:
        AppleCore(cr, k);
        break;
    case 4:
        GrapeStalk(cr, k);
        break;
    case 5:
        OrangeCup(cr, k);
        break;
    default:
        PlumStone(cr, k);
        break;
    }
}
