/*
 * Paints six fruits as cairo vector art. Each outline is built in a 100 x 100 unit frame centred
 * on the origin, filled through the shared DrawBody step, then given its own details and a
 * highlight clipped to that outline. DrawFruit is the entry point: it optionally paints a drop
 * shadow from the same routine, then PaintFruit places the frame with Place, draws the whole fruit
 * or its leftover, and tints it inside an isolated group. FruitSilhouette reuses Place and
 * BodyPath to leave only the outline path on the context. Fruit numbers 1 to 5 pick banana,
 * strawberry, apple, grape and orange; any other number gives the plum.
 */
#include "motifs/FruitArt.h"

#include "core/Style.h"
#include "motifs/FruitLeftovers.h"

#include <cmath>
#include <vector>

// Every fruit is drawn in a 100 x 100 unit box centred on the origin; DrawFruit scales it to size.
// Pixel-sized values (outline, shadow blur) are divided by the scale so they stay crisp at 46 px.

namespace {

// Carries the pixel-to-unit factor so pixel widths can be turned into unit widths before the frame
// is scaled down. At 46 px it is 100 / 46 ≈ 2.17.
struct TUnit {
    double K; // units per pixel
};

// Turns a pixel outline width into units, so the width comes back to `outline` px after Place
// scales the frame. For example, 1.5 px at size 46 is 1.5 × 2.17 ≈ 3.26 units. The drop shadow is
// off by default; parts that lie over the body, such as leaves and the calyx, switch it back on.
TBodyStyle Body(TColor base, TUnit u, double outline = 1.5) {
    TBodyStyle s;
    s.Base = base;
    s.OutlineWidth = outline * u.K;
    s.RimWidth = 2.2 * u.K;
    s.ShadowAlpha = 0;
    s.HighlightAlpha = 0.9;
    return s;
}

// --- banana --------------------------------------------------------------------------------------
void BananaPath(cairo_t* cr) {
    // The outer curve runs from the stem end round the back to the dark tip, and the inner curves
    // return along the hollow, which gives the crescent.
    cairo_move_to(cr, 23, -36);
    cairo_curve_to(cr, 50, -16, 48, 26, 14, 40);
    cairo_curve_to(cr, -8, 49, -32, 42, -46, 22);
    cairo_curve_to(cr, -49, 16, -46, 9, -40, 10);
    cairo_curve_to(cr, -24, 16, -8, 14, 2, 4);
    cairo_curve_to(cr, 11, -6, 14, -22, 10, -33);
    cairo_close_path(cr);
}

void BananaDetails(cairo_t* cr, TUnit u) {
    // facet ridge along the belly
    cairo_save(cr);
    BananaPath(cr);
    cairo_clip(cr);
    cairo_move_to(cr, 20, -30);
    cairo_curve_to(cr, 34, -8, 28, 22, 6, 32);
    cairo_curve_to(cr, -10, 38, -26, 33, -38, 22);
    SetColor(cr, WithAlpha(Hex(0xD89A20), 0.5));
    cairo_set_line_width(cr, 1.2 * u.K);
    cairo_stroke(cr);
    // A light stroke just outside the dark one makes the ridge read as a raised edge.
    cairo_move_to(cr, 23, -28);
    cairo_curve_to(cr, 37, -6, 31, 24, 8, 35);
    SetColor(cr, WithAlpha(Hex(0xFFF6B0), 0.7));
    cairo_set_line_width(cr, 1.2 * u.K);
    cairo_stroke(cr);
    // soft green hint near the stem
    cairo_pattern_t* g = cairo_pattern_create_radial(18, -34, 0, 18, -34, 18);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.55, 0.75, 0.2, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.55, 0.75, 0.2, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // dark tip
    auto tip = [](cairo_t* c) { EllipsePath(c, -43.5, 15, 4.8, 4.5); };
    // The tip has no highlight and no rim, so at small sizes it stays a flat dark spot.
    TBodyStyle t = Body(Hex(0x5A3A1E), u, 1.0);
    t.WithHighlight = false;
    t.RimWidth = 0;
    DrawBody(cr, tip, t);
    // stem
    auto stem = [](cairo_t* c) {
        cairo_move_to(c, 12, -33);
        cairo_curve_to(c, 12, -40, 14, -46, 18, -49);
        cairo_line_to(c, 26, -46);
        cairo_curve_to(c, 23, -42, 22, -38, 22, -35);
        cairo_close_path(c);
    };
    TBodyStyle st = Body(Hex(0x8A9A3A), u, 1.2);
    st.RimWidth = 0;
    st.HighlightAlpha = 0.4;
    DrawBody(cr, stem, st);
    // This ellipse is painted over the top of the stem as a flat fill with no outline, and it
    // shows the cut end.
    EllipsePath(cr, 22, -47.5, 4.2, 2.2);
    SetColor(cr, Hex(0x4A3A1A));
    cairo_fill(cr);
}

// --- strawberry ----------------------------------------------------------------------------------
void StrawberryPath(cairo_t* cr) {
    cairo_move_to(cr, 0, -30);
    cairo_curve_to(cr, 20, -38, 44, -30, 42, -4);
    cairo_curve_to(cr, 40, 18, 18, 42, 0, 46);
    cairo_curve_to(cr, -18, 42, -40, 18, -42, -4);
    cairo_curve_to(cr, -44, -30, -20, -38, 0, -30);
    cairo_close_path(cr);
}

void StrawberryDetails(cairo_t* cr, TUnit u) {
    // The seeds are clipped to the berry, so pits near the edge are cut off by the outline instead
    // of sticking out.
    cairo_save(cr);
    StrawberryPath(cr);
    cairo_clip(cr);
    // seeds: rows that follow the berry's taper, each a tiny pit with a golden seed
    for (int row = 0; row < 5; ++row) {
        // The five rows sit at y = -20, -7, 6, 19 and 32. Their half widths are 34 - 1.6·row² -
        // 2·row, so row 0 gets 34 and row 2 gets 23.6, and the rows narrow with the taper.
        double y = -20 + row * 13;
        double half = 34 - row * row * 1.6 - row * 2;
        // Rows 0 to 2 hold 5 seeds, row 3 holds 4 and row 4 holds 3. The `n == 1` test below
        // prevents a division by zero if a row ever had a single seed.
        int n = 5 - (row >= 3 ? 1 : 0) - (row >= 4 ? 1 : 0);
        for (int i = 0; i < n; ++i) {
            double t = n == 1 ? 0.5 : double(i) / (n - 1);
            // The seeds spread over 78% of the half width on each side, and odd rows shift +4
            // while even rows shift -2 so that neighbouring rows stagger. In row 0, x runs from
            // -28.5 to 24.5.
            double x = -half * 0.78 + t * half * 1.56 + (row % 2 ? 4 : -2);
            // Seeds drop by 0.12 units per unit of distance from the centre line, which bends each
            // row down towards the sides like a rounded surface.
            double sy = y + std::fabs(x) * 0.12;
            // The dark pit is painted first and 0.6 units lower than the seed, so a dark crescent
            // shows under each seed.
            EllipsePath(cr, x, sy + 0.6, 3.6, 4.4);
            SetColor(cr, WithAlpha(Hex(0x8A0A18), 0.55));
            cairo_fill(cr);
            cairo_save(cr);
            cairo_translate(cr, x, sy);
            // Each seed is tilted by 0.012 radians per unit of x, so seeds lean outwards on both
            // sides.
            cairo_rotate(cr, x * 0.012);
            EllipsePath(cr, 0, 0, 2.1, 3.2);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, -3, 0, 3);
            cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.96, 0.6);
            cairo_pattern_add_color_stop_rgb(g, 1, 0.95, 0.72, 0.15);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            cairo_restore(cr);
        }
    }
    cairo_restore(cr);
    // calyx: a star of sepals lying over the shoulders
    auto calyx = [](cairo_t* c) {
        // The path alternates 12 points: even ones are sepal tips at radius 27 and odd ones are
        // notches at radius 8. The ring is stretched 1.15 across and 0.62 down, centred at y =
        // -32. The tips are pushed 4 units lower so the sepals lie over the shoulders.
        const int n = 6;
        cairo_new_sub_path(c);
        for (int i = 0; i < n * 2; ++i) {
            // The angle starts half a step (π/12) past straight up, so no sepal tip points
            // straight up where the stem stands.
            double a = -M_PI / 2 + i * M_PI / n + M_PI / n / 2;
            double r = (i % 2 == 0) ? 27 : 8;
            double sx = 1.15, sy = 0.62;
            double x = r * std::cos(a) * sx, y = -32 + r * std::sin(a) * sy + (i % 2 == 0 ? 4 : 0);
            if (i == 0)
                cairo_move_to(c, x, y);
            else
                cairo_line_to(c, x, y);
        }
        cairo_close_path(c);
    };
    TBodyStyle cs = Body(Hex(0x46B83A), u, 1.3);
    cs.ShadowAlpha = 0.35;
    // Unlike the base style, the calyx casts a small shadow straight down onto the berry.
    cs.ShadowBlur = 1.5 * u.K;
    cs.ShadowDx = 0;
    cs.ShadowDy = 1.2 * u.K;
    cs.RimWidth = 1.5 * u.K;
    cs.HighlightAlpha = 0.5;
    DrawBody(cr, calyx, cs);
    auto stem = [](cairo_t* c) {
        cairo_move_to(c, -3, -36);
        cairo_curve_to(c, -3, -42, -1, -47, 3, -50);
        cairo_line_to(c, 7, -47);
        cairo_curve_to(c, 4, -44, 3, -40, 3, -36);
        cairo_close_path(c);
    };
    TBodyStyle ss = Body(Hex(0x3C9A30), u, 1.1);
    ss.RimWidth = 0;
    ss.WithHighlight = false;
    DrawBody(cr, stem, ss);
}

// --- apple ---------------------------------------------------------------------------------------
void ApplePath(cairo_t* cr) {
    cairo_move_to(cr, 0, -26);
    cairo_curve_to(cr, 14, -38, 46, -36, 45, -2);
    cairo_curve_to(cr, 44, 26, 26, 44, 12, 44);
    cairo_curve_to(cr, 6, 44, 3, 41, 0, 41);
    cairo_curve_to(cr, -3, 41, -6, 44, -12, 44);
    cairo_curve_to(cr, -26, 44, -44, 26, -45, -2);
    cairo_curve_to(cr, -46, -36, -14, -38, 0, -26);
    cairo_close_path(cr);
}

void AppleDetails(cairo_t* cr, TUnit u) {
    cairo_save(cr);
    ApplePath(cr);
    cairo_clip(cr);
    // warm blush on the lower right and fine speckles
    cairo_pattern_t* g = cairo_pattern_create_radial(26, 18, 2, 26, 18, 34);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.95, 0.35, 0.15, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.95, 0.35, 0.15, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // A constant seed keeps the speckle layout fixed from one call to the next. Range(0, 6.283) is
    // a full turn in radians.
    TRng rng(33);
    for (int i = 0; i < 26; ++i) {
        double a = rng.Range(0, 6.283), r = rng.Range(8, 38);
        // The speckles are centred 4 units below the origin and squeezed slightly in height, which
        // keeps them clear of the stem well.
        EllipsePath(cr, r * std::cos(a), 4 + r * std::sin(a) * 0.95, 0.9, 0.9);
        SetColor(cr, WithAlpha(Hex(0xF8FFC8), 0.55));
        cairo_fill(cr);
    }
    // the stem well
    cairo_pattern_t* w = cairo_pattern_create_radial(0, -26, 0, 0, -26, 12);
    cairo_pattern_add_color_stop_rgba(w, 0, 0.2, 0.35, 0.05, 0.6);
    cairo_pattern_add_color_stop_rgba(w, 1, 0.2, 0.35, 0.05, 0);
    cairo_set_source(cr, w);
    cairo_paint(cr);
    cairo_pattern_destroy(w);
    cairo_restore(cr);
    // The stem is painted after the clip is lifted, because it rises above the outline.
    auto stem = [](cairo_t* c) {
        cairo_move_to(c, -2.5, -26);
        cairo_curve_to(c, -3, -36, -1, -43, 4, -48);
        cairo_line_to(c, 8.5, -45.5);
        cairo_curve_to(c, 4, -42, 3, -35, 3, -26);
        cairo_close_path(c);
    };
    TBodyStyle ss = Body(Hex(0x7A4A22), u, 1.1);
    ss.RimWidth = 0;
    ss.HighlightAlpha = 0.4;
    DrawBody(cr, stem, ss);
    auto leaf = [](cairo_t* c) {
        cairo_move_to(c, 4, -38);
        cairo_curve_to(c, 12, -50, 28, -52, 38, -45);
        cairo_curve_to(c, 28, -34, 12, -32, 4, -38);
        cairo_close_path(c);
    };
    TBodyStyle ls = Body(Hex(0x3FA535), u, 1.2);
    ls.RimWidth = 1.2 * u.K;
    ls.ShadowAlpha = 0.3;
    ls.ShadowBlur = 1.2 * u.K;
    ls.ShadowDy = 1.2 * u.K;
    ls.ShadowDx = 0;
    DrawBody(cr, leaf, ls);
    // The midrib is a separate stroke over the leaf, from its base towards its tip.
    cairo_move_to(cr, 6, -38.5);
    cairo_curve_to(cr, 16, -44, 26, -46, 35, -46);
    SetColor(cr, WithAlpha(Hex(0x1F5A18), 0.7));
    cairo_set_line_width(cr, 0.9 * u.K);
    cairo_stroke(cr);
}

// --- grape ---------------------------------------------------------------------------------------
struct TBerry {
    // Back berries are painted in the first pass and are darker, so front berries overlap them.
    double X, Y, R;
    bool Back;
};
// Eleven berries: four flagged as back, seven front. The last, at y = 37.5, is the small bottom
// berry that ends the bunch.
const TBerry GrapeBerries[] = {
    {-12, -14, 13, true}, {12, -14, 13, true},   {-25, -17, 13, false}, {0, -20, 13, false},
    {25, -17, 13, false}, {-13, 3, 13.5, false}, {13, 3, 13.5, false},  {-22, 19, 11.5, true},
    {22, 19, 11.5, true}, {0, 22, 13, false},    {0, 37.5, 9.5, false},
};

void GrapePath(cairo_t* cr) {
    // Each circle is a separate subpath, so the silhouette is the union of all berries under
    // cairo's default winding fill.
    for (const TBerry& b : GrapeBerries) EllipsePath(cr, b.X, b.Y, b.R, b.R);
}

// The grape paints its own highlights through DrawBody. It does not use the shared body and
// highlight steps in DrawFruitUnits, which returns right after calling it.
void DrawGrape(cairo_t* cr, TUnit u, TColor base) {
    // stem and vine leaf behind the bunch
    auto leaf = [](cairo_t* c) {
        cairo_move_to(c, 4, -32);
        cairo_curve_to(c, 8, -43, 20, -48, 28, -47);
        cairo_curve_to(c, 30, -44, 36, -44, 40, -42);
        cairo_curve_to(c, 38, -38, 42, -34, 44, -30);
        cairo_curve_to(c, 34, -28, 20, -26, 4, -32);
        cairo_close_path(c);
    };
    TBodyStyle ls = Body(Hex(0x4CB83A), u, 1.2);
    ls.RimWidth = 1.2 * u.K;
    ls.HighlightAlpha = 0.45;
    DrawBody(cr, leaf, ls);
    cairo_move_to(cr, 6, -32);
    cairo_line_to(cr, 36, -38);
    SetColor(cr, WithAlpha(Hex(0x1F5A18), 0.6));
    cairo_set_line_width(cr, 0.9 * u.K);
    cairo_stroke(cr);
    auto stem = [](cairo_t* c) {
        cairo_move_to(c, -2.5, -28);
        cairo_curve_to(c, -3, -38, -2, -43, -6, -48);
        cairo_line_to(c, -1, -49);
        cairo_curve_to(c, 2, -46, 3, -38, 3, -28);
        cairo_close_path(c);
    };
    TBodyStyle ss = Body(Hex(0x7A5A2A), u, 1.1);
    ss.RimWidth = 0;
    ss.WithHighlight = false;
    DrawBody(cr, stem, ss);
    // Pass 0 paints only berries with Back set, and pass 1 paints only the others, so front
    // berries always cover back ones.
    for (int pass = 0; pass < 2; ++pass)
        for (const TBerry& b : GrapeBerries) {
            if (b.Back != (pass == 0)) continue;
            auto berry = [&b](cairo_t* c) { EllipsePath(c, b.X, b.Y, b.R, b.R); };
            // Back berries are darkened by 0.25 and get a highlight of 0.5 instead of 0.95, which
            // pushes them into the shade.
            TBodyStyle s = Body(b.Back ? Darker(base, 0.25) : base, u, 1.3);
            s.LightX = 0.3;
            s.LightY = 0.25;
            s.RimWidth = 1.6 * u.K;
            s.ShadowAlpha = 0.35;
            s.ShadowBlur = 1.5 * u.K;
            s.ShadowDx = 0.4 * u.K;
            s.ShadowDy = 1.0 * u.K;
            s.HighlightAlpha = b.Back ? 0.5 : 0.95;
            DrawBody(cr, berry, s);
        }
}

// --- orange --------------------------------------------------------------------------------------
void OrangePath(cairo_t* cr) {
    // The ellipse is centred 4 units low with a 41-unit vertical radius, so its bottom is at y =
    // 45, close to Place's pivot line.
    EllipsePath(cr, 0, 4, 43, 41);
}

void OrangeDetails(cairo_t* cr, TUnit u) {
    cairo_save(cr);
    OrangePath(cr);
    cairo_clip(cr);
    // dimpled peel: tiny pits with a light lip, denser towards the rim
    TRng rng(55);
    for (int i = 0; i < 70; ++i) {
        // The square root of a uniform value spreads the pits evenly over the disc's area instead
        // of crowding the centre. The 0.02 lower bound keeps every pit at least about 6 units (43
        // · √0.02) from the middle.
        double a = rng.Range(0, 6.283), r = 43 * std::sqrt(rng.Range(0.02, 1.0));
        double x = r * std::cos(a), y = 4 + r * std::sin(a) * 0.95;
        // The light lip is painted 0.5 right and 0.6 down, then the dark pit is painted on top, so
        // only a light edge shows on the lower right of each pit.
        EllipsePath(cr, x + 0.5, y + 0.6, 1.5, 1.5);
        SetColor(cr, WithAlpha(Hex(0xFFE0A0), 0.45));
        cairo_fill(cr);
        EllipsePath(cr, x, y, 1.3, 1.3);
        SetColor(cr, WithAlpha(Hex(0xA8400A), 0.45));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // navel and leaves at the top
    auto leaf = [](cairo_t* c) {
        cairo_move_to(c, 0, -36);
        cairo_curve_to(c, 8, -48, 26, -52, 36, -45);
        cairo_curve_to(c, 26, -34, 10, -32, 0, -36);
        cairo_close_path(c);
    };
    TBodyStyle ls = Body(Hex(0x3FA535), u, 1.2);
    ls.RimWidth = 1.2 * u.K;
    ls.ShadowAlpha = 0.3;
    ls.ShadowBlur = 1.2 * u.K;
    ls.ShadowDx = 0;
    ls.ShadowDy = 1.2 * u.K;
    DrawBody(cr, leaf, ls);
    cairo_move_to(cr, 2, -36.5);
    cairo_curve_to(cr, 12, -42, 22, -45, 33, -45);
    SetColor(cr, WithAlpha(Hex(0x1F5A18), 0.7));
    cairo_set_line_width(cr, 0.9 * u.K);
    cairo_stroke(cr);
    StarPath(cr, -1, -35, 2.2, 5.5, 5, 0.3);
    TBodyStyle ns = Body(Hex(0x5A8A22), u, 1.0);
    ns.RimWidth = 0;
    ns.WithHighlight = false;
    // The navel is a five-point star at (-1, -35), painted flat with no highlight or rim, where
    // the leaf meets the peel.
    DrawBody(
        cr, [](cairo_t* c) { StarPath(c, -1, -35, 2.2, 5.5, 5, 0.3); }, ns);
}

// --- plum ----------------------------------------------------------------------------------------
void PlumPath(cairo_t* cr) {
    cairo_move_to(cr, -2, -32);
    cairo_curve_to(cr, 10, -44, 40, -36, 40, 0);
    cairo_curve_to(cr, 40, 30, 20, 46, -2, 46);
    cairo_curve_to(cr, -26, 46, -42, 28, -40, 0);
    cairo_curve_to(cr, -38, -34, -14, -42, -2, -32);
    cairo_close_path(cr);
}

void PlumDetails(cairo_t* cr, TUnit u) {
    cairo_save(cr);
    PlumPath(cr);
    cairo_clip(cr);
    // the suture crease running down one side
    cairo_move_to(cr, -3, -30);
    cairo_curve_to(cr, -20, -16, -22, 20, -6, 44);
    SetColor(cr, WithAlpha(Hex(0x101848), 0.55));
    cairo_set_line_width(cr, 2.4 * u.K);
    cairo_stroke(cr);
    cairo_move_to(cr, -1, -28);
    cairo_curve_to(cr, -16, -14, -18, 20, -3, 42);
    SetColor(cr, WithAlpha(Hex(0xB0C0FF), 0.35));
    cairo_set_line_width(cr, 1.2 * u.K);
    cairo_stroke(cr);
    // waxy bloom: a frosted haze and fine speckles
    cairo_pattern_t* g = cairo_pattern_create_radial(10, 6, 4, 6, 6, 46);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.85, 0.88, 1.0, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 0.85, 0.88, 1.0, 0.18);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.85, 0.88, 1.0, 0.32);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    TRng rng(66);
    for (int i = 0; i < 40; ++i) {
        // The speckles are spread over a rectangle, and the clip still active from above trims any
        // that land outside the plum.
        EllipsePath(cr, rng.Range(-40, 40), rng.Range(-30, 46), 0.9, 0.9);
        SetColor(cr, WithAlpha(Hex(0xE0E8FF), 0.4));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    auto stem = [](cairo_t* c) {
        cairo_move_to(c, -4, -32);
        cairo_curve_to(c, -5, -40, -2, -46, 4, -50);
        cairo_line_to(c, 8, -47);
        cairo_curve_to(c, 3, -43, 1, -38, 1, -32);
        cairo_close_path(c);
    };
    TBodyStyle ss = Body(Hex(0x6A4A22), u, 1.1);
    ss.RimWidth = 0;
    ss.HighlightAlpha = 0.4;
    DrawBody(cr, stem, ss);
}

// Maps the fruit number to its outline; any number outside 1 to 5 falls through to the plum.
void BodyPath(cairo_t* cr, int fruit) {
    switch (fruit) {
    case 1:
        BananaPath(cr);
        break;
    case 2:
        StrawberryPath(cr);
        break;
    case 3:
        ApplePath(cr);
        break;
    case 4:
        GrapePath(cr);
        break;
    case 5:
        OrangePath(cr);
        break;
    default:
        PlumPath(cr);
        break;
    }
}

// The apple gets its own fixed skin colour; every other fruit takes FruitColor's.
TColor SkinColor(int fruit) {
    if (fruit == 3) return Hex(0x72BE2E);
    return FruitColor(fruit);
}

// Moves to a pivot 46 units below the fruit's centre, which lies near the bottom of the outlines.
// It rotates and squashes there, then moves back up, so Angle and Squash turn and flatten the
// fruit about its base. At size 100 with SquashY 0.8, the pivot line stays at cy + 46 while the
// top comes down.
void Place(cairo_t* cr, double cx, double cy, double size, const TFruitPose& pose) {
    double s = size / 100.0;
    cairo_translate(cr, cx, cy + 46 * s);
    cairo_rotate(cr, pose.Angle);
    cairo_scale(cr, s * pose.SquashX, s * pose.SquashY);
    cairo_translate(cr, 0, -46);
}

// Paints the body first with its highlight off, then the details, then a highlight clipped to the
// outline. The highlight therefore lies over seeds and dimples. Grape is number 4 and returns
// early, because it has no single body path to fill.
void DrawFruitUnits(cairo_t* cr, int fruit, TUnit u, const TFruitPose& pose) {
    TColor skin = SkinColor(fruit);
    if (fruit == 4) {
        DrawGrape(cr, u, skin);
        return;
    }
    auto body = [fruit](cairo_t* c) { BodyPath(c, fruit); };
    TBodyStyle s = Body(skin, u, 1.6);
    // For the banana, the light source is moved towards the upper right, and both the outline and
    // the rim are thinner than the other fruits' 1.6 px.
    if (fruit == 1) {
        // the slim crescent is mostly rim: a finer outline and a softer rim keep it the lightest
        // fruit of the board, as it is in colour
        s.LightX = 0.55;
        s.LightY = 0.35;
        s.OutlineWidth = 1.35 * u.K;
        s.RimWidth = 1.4 * u.K;
    }
    (void)pose;
    // highlight is added after the details so seeds and dimples do not cover it
    s.WithHighlight = false;
    DrawBody(cr, body, s);
    switch (fruit) {
    case 1:
        BananaDetails(cr, u);
        break;
    case 2:
        StrawberryDetails(cr, u);
        break;
    case 3:
        AppleDetails(cr, u);
        break;
    case 5:
        OrangeDetails(cr, u);
        break;
    case 6:
        PlumDetails(cr, u);
        break;
    default:
        break;
    }
    // The clip keeps each highlight inside the outline. Any fruit number without its own case,
    // which includes the plum, gets the last highlight.
    cairo_save(cr);
    BodyPath(cr, fruit);
    cairo_clip(cr);
    switch (fruit) {
    case 1:
        Highlight(cr, 30, -6, 4, 14, 0.15, 0.8);
        break;
    case 2:
        Highlight(cr, -22, -14, 8, 12, 0.5, 0.7);
        break;
    case 3:
        Highlight(cr, -22, -14, 9, 14, 0.5, 0.9);
        break;
    case 5:
        Highlight(cr, -18, -14, 11, 9, -0.6, 0.85);
        break;
    default:
        Highlight(cr, 16, -14, 7, 13, -0.35, 0.7);
        break;
    }
    cairo_restore(cr);
}

} // namespace

// Leaves the placed outline as the current path without painting it. Cairo keeps path points in
// device space, so the path stays where Place put it after restore, and the caller can fill or
// clip with it.
void FruitSilhouette(cairo_t* cr, int fruit, double cx, double cy, double size, const TFruitPose& pose) {
    cairo_save(cr);
    Place(cr, cx, cy, size, pose);
    BodyPath(cr, fruit);
    cairo_restore(cr);
}

namespace {

// K is 100 / size, the inverse of Place's scale, so pixel widths given to Body stay in pixels. The
// fruit is painted into its own group, so the brightening only affects the fruit's own pixels.
void PaintFruit(cairo_t* cr, int fruit, double cx, double cy, double size, const TFruitPose& pose) {
    TUnit u{100.0 / size};
    cairo_save(cr);
    cairo_push_group(cr);
    Place(cr, cx, cy, size, pose);
    // An eaten fruit draws its leftover instead of the whole fruit, in the same placed frame.
    if (pose.Eaten)
        PaintFruitLeftover(cr, fruit, u.K);
    else
        DrawFruitUnits(cr, fruit, u, pose);
    if (pose.Brightness > 0) {
        // ATOP paints the tint only where the group already has fruit pixels, at an alpha of
        // Brightness. A Brightness of 0 or less skips the tint.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_set_source_rgba(cr, 1, 1, 0.92, pose.Brightness);
        cairo_paint(cr);
    }
    // The finished group is painted onto the target in one step, so the fruit is composited as a
    // single layer.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace

// With Shadow set, DropShadow gets the same paint routine and a square of ±0.62·size about the
// centre, which is ±28.5 px at size 46. The fruit is then painted on top of its shadow.
void DrawFruit(cairo_t* cr, int fruit, double cx, double cy, double size, const TFruitPose& pose) {
    if (pose.Shadow) {
        double h = size * 0.62;
        DropShadow(
            cr, [&](cairo_t* c) { PaintFruit(c, fruit, cx, cy, size, pose); }, cx - h, cy - h, cx + h, cy + h,
            size * 0.03, size * 0.035, size * 0.04, 0.5);
    }
    PaintFruit(cr, fruit, cx, cy, size, pose);
}
