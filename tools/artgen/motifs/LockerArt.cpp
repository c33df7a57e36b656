/*
 * Paints the locker box in tile-local coordinates shared by every function through the Body
 * constants. DrawLockerFront translates to (ox, oy) and layers, in order, the body, a lid band
 * with a groove, two recessed doors, the ink outline, four brass corner guards clipped near the
 * body, the clasp and a clipped lacquer highlight. DrawClosedLocker puts a soft shadow under the
 * same body rectangle before painting the front. DrawOpenedBox draws a lighter rim around a dark
 * hole lined with a hay cushion and straws, with an optional glow and hinge stubs. Every brass
 * fitting goes through BrassBody, so all of them share one style and differ only in outline width.
 */
#include "motifs/LockerArt.h"

#include "core/Style.h"

#include <cmath>

namespace {

// The body spans 0.5..45.5 across and 1.5..46.5 down. The closed box's shadow, the guard clip and
// both body lambdas derive from these values, so they must change together.
const double BodyX = 0.5, BodyY = 1.5, BodyW = 45, BodyH = 45, BodyR = 6.5;

// The brass fittings are a muted, slightly greyed brass: they must not outshine the coloured box
// (a board of sixty lockers would read as a field of gold).
void BrassBody(cairo_t* cr, const TPathFn& path, double outline = 1.0) {
    // A fixed style for all brass pieces. There is no rim band, and the shadow is small and offset
    // down-right to match the upper-left light.
    TBodyStyle s;
    s.Base = Hex(0xD2A552);
    s.OutlineColor = Hex(0x5A3410);
    s.OutlineWidth = outline;
    s.RimWidth = 0;
    s.ShadowAlpha = 0.45;
    s.ShadowBlur = 1.0;
    s.ShadowDx = 0.4;
    s.ShadowDy = 0.9;
    s.LightX = 0.3;
    s.LightY = 0.2;
    s.HighlightAlpha = 0.6;
    DrawBody(cr, path, s);
}

// A dark head of radius 1.1 with a small light spot shifted 0.35 up and left, so each rivet
// catches the same upper-left light as the fittings.
void Rivet(cairo_t* cr, double x, double y) {
    EllipsePath(cr, x, y, 1.1, 1.1);
    SetColor(cr, Hex(0x6A3A0A));
    cairo_fill(cr);
    EllipsePath(cr, x - 0.35, y - 0.35, 0.5, 0.5);
    SetColor(cr, Hex(0xFFF2B0));
    cairo_fill(cr);
}

// An L-shaped brass guard on one corner; (sx, sy) = +1/-1 say which way the arms run.
void CornerGuard(cairo_t* cr, double x, double y, double sx, double sy) {
    // The path runs from the outer corner along the x arm, steps in by the thickness and comes
    // back along the y arm. With sx = sy = 1 at (1.2, 2.2), it covers x 1.2..8.7 and y 2.2..9.7.
    // The rivet at 1.9 in on both axes sits in the square where the two 3.2-thick arms overlap.
    const double arm = 7.5, t = 3.2;
    auto path = [=](cairo_t* c) {
        cairo_move_to(c, x, y);
        cairo_line_to(c, x + sx * arm, y);
        cairo_line_to(c, x + sx * arm, y + sy * t);
        cairo_line_to(c, x + sx * t, y + sy * t);
        cairo_line_to(c, x + sx * t, y + sy * arm);
        cairo_line_to(c, x, y + sy * arm);
        cairo_close_path(c);
    };
    BrassBody(cr, path, 0.9);
    Rivet(cr, x + sx * 1.9, y + sy * 1.9);
}

void Door(cairo_t* cr, TColor base, double x, double y, double w, double h) {
    auto door = [=](cairo_t* c) { RoundedRectPath(c, x, y, w, h, 3); };
    // recessed door: darker, lit from below-right inside its frame
    cairo_save(cr);
    door(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    TColor top = Darker(base, 0.14), bottom = base;
    cairo_pattern_add_color_stop_rgb(g, 0, top.R, top.G, top.B);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.R, bottom.G, bottom.B);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    RimShade(cr, door, WithAlpha(Darker(base, 0.7), 0.7), 1.6);
    // raised inner panel
    auto panel = [=](cairo_t* c) { RoundedRectPath(c, x + 2.5, y + 3, w - 5, h - 6, 2.5); };
    TBodyStyle ps;
    ps.Base = Lighter(base, 0.06);
    ps.OutlineColor = WithAlpha(Darker(base, 0.65), 0.9);
    ps.OutlineWidth = 0.9;
    ps.RimWidth = 1.4;
    ps.ShadowAlpha = 0.4;
    ps.ShadowBlur = 0.9;
    ps.ShadowDx = 0.3;
    ps.ShadowDy = 0.8;
    ps.LightX = 0.25;
    ps.LightY = 0.15;
    ps.HighlightAlpha = 0.55;
    DrawBody(cr, panel, ps);
    // a bright bevel on the panel's top edge
    cairo_move_to(cr, x + 4, y + 3.9);
    cairo_line_to(cr, x + w - 4, y + 3.9);
    SetColor(cr, WithAlpha(Lighter(base, 0.7), 0.7));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // Drawn last, so the door's ink edge lies over the panel's shadow and the recess shading.
    Outline(cr, door, WithAlpha(Pal::Ink, 0.85), 1.0);
}

// The loop spans top-1..top+3.5 and the plate spans top+2..top+17. The plate is painted second so
// that it covers the bottom of the loop.
void Clasp(cairo_t* cr, double cx, double top) {
    // hinge loop on the lid
    auto loop = [=](cairo_t* c) { RoundedRectPath(c, cx - 4.5, top - 1, 9, 4.5, 2); };
    BrassBody(cr, loop, 0.9);
    // the hasp plate over the seam of the doors
    auto plate = [=](cairo_t* c) {
        cairo_move_to(c, cx - 5.5, top + 2);
        cairo_line_to(c, cx + 5.5, top + 2);
        cairo_line_to(c, cx + 5.5, top + 11);
        cairo_curve_to(c, cx + 5.5, top + 15, cx + 2.5, top + 16.5, cx, top + 17);
        cairo_curve_to(c, cx - 2.5, top + 16.5, cx - 5.5, top + 15, cx - 5.5, top + 11);
        cairo_close_path(c);
    };
    BrassBody(cr, plate, 1.1);
    // keyhole
    EllipsePath(cr, cx, top + 8.2, 1.9, 1.9);
    cairo_move_to(cr, cx - 1.1, top + 9);
    cairo_line_to(cr, cx + 1.1, top + 9);
    cairo_line_to(cr, cx + 1.6, top + 13);
    cairo_line_to(cr, cx - 1.6, top + 13);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x2A1404));
    cairo_fill(cr);
    Rivet(cr, cx - 3.4, top + 4.2);
    Rivet(cr, cx + 3.4, top + 4.2);
}

} // namespace

// Both the outer save/translate and each inner save are undone in strict nesting order. After the
// call, the context's transform is back to what the caller had.
void DrawLockerFront(cairo_t* cr, int colour, double ox, double oy) {
    TColor base = LockerColor(colour);
    cairo_save(cr);
    cairo_translate(cr, ox, oy);
    auto body = [](cairo_t* c) { RoundedRectPath(c, BodyX, BodyY, BodyW, BodyH, BodyR); };
    // ShadowAlpha is 0 because the closed box's shadow comes from DrawClosedLocker, which leaves
    // the front usable on its own for breaking pieces. The default highlight is off because a
    // clipped highlight is added at the end.
    TBodyStyle bs;
    bs.Base = base;
    bs.OutlineWidth = 1.6;
    bs.RimWidth = 2.5;
    bs.ShadowAlpha = 0;
    bs.LightX = 0.25;
    bs.LightY = 0.1;
    bs.WithHighlight = false;
    DrawBody(cr, body, bs);
    // lid rim: a lighter band with a groove under it
    cairo_save(cr);
    // The band rectangle is clipped to the body so it takes the body's rounded top corners. Its
    // gradient runs from the body top at 1.5 to the band's foot at 9.5.
    body(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, 46, 9.5);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 1.5, 0, 9.5);
    TColor l0 = Lighter(base, 0.45), l1 = Lighter(base, 0.05);
    cairo_pattern_add_color_stop_rgb(g, 0, l0.R, l0.G, l0.B);
    cairo_pattern_add_color_stop_rgb(g, 1, l1.R, l1.G, l1.B);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // A dark line at 9.8 followed by a faint light line at 11 reads as a groove cut under the lid
    // band.
    cairo_move_to(cr, 0, 9.8);
    cairo_line_to(cr, 46, 9.8);
    SetColor(cr, WithAlpha(Darker(base, 0.7), 0.9));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, 11);
    cairo_line_to(cr, 46, 11);
    SetColor(cr, WithAlpha(Lighter(base, 0.5), 0.5));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The doors are 18 wide at x 4 and 24, leaving a 2 px seam at 22..24. The clasp is centred on
    // that seam at x 23. Both doors run from 12.5 to 43, below the groove.
    Door(cr, base, 4, 12.5, 18, 30.5);
    Door(cr, base, 24, 12.5, 18, 30.5);
    Outline(cr, body, Pal::Ink, 1.6);
    // the guards' shadows fall on the box, not beside it
    cairo_save(cr);
    // The clip is the body grown by 0.8 on every side. The guards, which sit 0.7 inside the body's
    // corners, keep their outlines, but anything spreading further is cut off.
    RoundedRectPath(cr, BodyX - 0.8, BodyY - 0.8, BodyW + 1.6, BodyH + 1.6, BodyR + 0.8);
    cairo_clip(cr);
    CornerGuard(cr, 1.2, 2.2, 1, 1);
    CornerGuard(cr, 44.8, 2.2, -1, 1);
    CornerGuard(cr, 1.2, 45.8, 1, -1);
    CornerGuard(cr, 44.8, 45.8, -1, -1);
    cairo_restore(cr);
    Clasp(cr, 23, 5);
    // glossy lacquer highlight along the lid
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    // The body is clipped again so the lacquer highlight cannot spill past the rounded outline.
    Highlight(cr, 12, 5, 8, 2.2, 0, 0.75);
    cairo_restore(cr);
    cairo_restore(cr);
}

void DrawClosedLocker(cairo_t* cr, int colour, double ox, double oy) {
    // This lambda uses absolute coordinates (ox + BodyX) because the shadow is drawn before
    // DrawLockerFront applies its own translation. The shadow comes first so the front covers it.
    auto body = [=](cairo_t* c) { RoundedRectPath(c, ox + BodyX, oy + BodyY, BodyW, BodyH, BodyR); };
    SoftShadow(cr, body, 1.8, 2.6, 2.4, 0.55);
    DrawLockerFront(cr, colour, ox, oy);
}

void DrawOpenedBox(cairo_t* cr, int colour, double ox, double oy, double glow) {
    // The rim is the locker colour mixed 12% towards cream, so the open box reads lighter than the
    // closed one.
    TColor base = Mix(LockerColor(colour), Pal::Cream, 0.12);
    cairo_save(cr);
    cairo_translate(cr, ox, oy);
    auto body = [](cairo_t* c) { RoundedRectPath(c, BodyX, BodyY, BodyW, BodyH, BodyR); };
    // The hole spans 4.5..41.5 across and 5.5..42.5 down, which leaves a 4 px rim inside every
    // edge of the body.
    auto hole = [](cairo_t* c) { RoundedRectPath(c, 4.5, 5.5, 37, 37, 4); };
    SoftShadow(cr, body, 1.5, 2.2, 2.2, 0.45);
    TBodyStyle bs;
    bs.Base = base;
    bs.OutlineWidth = 1.5;
    bs.RimWidth = 1.5;
    bs.ShadowAlpha = 0;
    bs.LightX = 0.25;
    bs.LightY = 0.1;
    bs.HighlightAlpha = 0.5;
    DrawBody(cr, body, bs);
    // the inside: dark at the back wall, warmer towards the front, lined with straw
    cairo_save(cr);
    hole(cr);
    cairo_clip(cr);
    // The clip is still the hole, so cairo_paint fills exactly the hole. It shades from the locker
    // colour darkened by 0.64 at the back to a wood-mixed floor at the front.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 5.5, 0, 42.5);
    TColor deep = Darker(LockerColor(colour), 0.64),
           floor = Darker(Mix(LockerColor(colour), Pal::Wood, 0.5), 0.3);
    cairo_pattern_add_color_stop_rgb(g, 0, deep.R, deep.G, deep.B);
    cairo_pattern_add_color_stop_rgb(g, 1, floor.R, floor.G, floor.B);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Seeded from the colour alone, so each colour's straws are laid out the same way on every
    // run.
    TRng rng(uint64_t(colour) * 77);
    // a soft hay cushion with a few loose straws on top
    auto cushion = [](cairo_t* c) {
        // The cushion reaches down to y 46, below the hole's bottom edge at 42.5. The hole clip
        // trims it to the opening.
        cairo_move_to(c, 3, 46);
        cairo_curve_to(c, 4, 33, 14, 31, 23, 33);
        cairo_curve_to(c, 32, 31, 42, 33, 43, 46);
        cairo_close_path(c);
    };
    cairo_save(cr);
    cushion(cr);
    cairo_pattern_t* hay = cairo_pattern_create_linear(0, 31, 0, 44);
    cairo_pattern_add_color_stop_rgb(hay, 0, 0.93, 0.76, 0.34);
    cairo_pattern_add_color_stop_rgb(hay, 1, 0.62, 0.42, 0.14);
    cairo_set_source(cr, hay);
    cairo_fill(cr);
    cairo_pattern_destroy(hay);
    cairo_restore(cr);
    for (int i = 0; i < 16; ++i) { // straws
        // Each straw is a segment centred on a random point in x 6..40 and y 33..42, tilted up to
        // 0.7 rad either way and 5..9 long, which keeps it over the cushion.
        double x = rng.Range(6, 40), y = rng.Range(33, 42), a = rng.Range(-0.7, 0.7), len = rng.Range(5, 9);
        cairo_move_to(cr, x - std::cos(a) * len / 2, y - std::sin(a) * len / 2);
        cairo_line_to(cr, x + std::cos(a) * len / 2, y + std::sin(a) * len / 2);
        SetColor(cr, Mix(Hex(0xC8902A), Hex(0xFFE890), rng.Next()));
        cairo_set_line_width(cr, 1.1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // The glow is still inside the hole clip. Its alpha is glow at the centre, 0.6·glow halfway
    // out and 0 at radius 26, so it just reaches the hole's corners.
    if (glow > 0) {
        cairo_pattern_t* l = cairo_pattern_create_radial(23, 24, 0, 23, 24, 26);
        cairo_pattern_add_color_stop_rgba(l, 0, 1, 1, 0.85, glow);
        cairo_pattern_add_color_stop_rgba(l, 0.5, 1, 0.9, 0.5, glow * 0.6);
        cairo_pattern_add_color_stop_rgba(l, 1, 1, 0.8, 0.3, 0);
        cairo_set_source(cr, l);
        cairo_paint(cr);
        cairo_pattern_destroy(l);
    }
    cairo_restore(cr);
    // inner shadow under the rim, then the rim edges
    RimShade(cr, hole, WithAlpha(Hex(0x100404), 0.65 * (1 - glow * 0.6)), 3.5);
    Outline(cr, hole, WithAlpha(Pal::Ink, 0.9), 1.2);
    // A light line at 43.6, just below the hole's floor edge at 42.5, picks out the front lip.
    cairo_move_to(cr, 6, 43.6);
    cairo_line_to(cr, 40, 43.6);
    SetColor(cr, WithAlpha(Lighter(base, 0.6), 0.6));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // the broken-off ends of the hinges where the doors were
    for (double hy : {15.0, 35.0}) {
        auto left = [=](cairo_t* c) { RoundedRectPath(c, 2.5, hy, 4, 5, 1.2); };
        auto right = [=](cairo_t* c) { RoundedRectPath(c, 39.5, hy, 4, 5, 1.2); };
        BrassBody(cr, left, 0.8);
        BrassBody(cr, right, 0.8);
    }
    cairo_restore(cr);
}
