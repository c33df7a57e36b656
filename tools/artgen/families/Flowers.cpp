// Flowers of the find-the-flowers rounds: the flower in its box, the flower with its root for the
// collection, the big flower rising when found with its shine, and the planter slots of the
// collection. Flowers 1..6: daisy, tulip, bellflower, sunflower, violet, rose.

#include "core/Registry.h"
#include "core/Style.h"
#include "motifs/ObjectArt.h"

#include <cmath>

namespace {

void Leaf(cairo_t* cr, double x, double y, double angle, double len) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    auto leaf = [=](cairo_t* c) {
        cairo_move_to(c, 0, 0);
        cairo_curve_to(c, len * 0.3, -len * 0.38, len * 0.75, -len * 0.35, len, 0);
        cairo_curve_to(c, len * 0.75, len * 0.3, len * 0.3, len * 0.3, 0, 0);
        cairo_close_path(c);
    };
    TBodyStyle s;
    s.Base = Pal::Leaf;
    s.OutlineColor = Darker(Pal::LeafDark, 0.3);
    s.OutlineWidth = 1.1;
    s.RimWidth = 1.2;
    s.ShadowAlpha = 0.3;
    s.ShadowBlur = 1.2;
    s.HighlightAlpha = 0.5;
    DrawBody(cr, leaf, s);
    cairo_move_to(cr, 1, 0);
    cairo_line_to(cr, len * 0.85, 0);
    SetColor(cr, WithAlpha(Pal::LeafDark, 0.7));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Stem(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + 3, (y0 * 2 + y1) / 3, x1 - 3, (y0 + y1 * 2) / 3, x1, y1);
    SetColor(cr, Darker(Pal::LeafDark, 0.3));
    cairo_set_line_width(cr, width + 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(0x5CB83A));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Roots in a clump of earth: what a found flower carries to its planter.
void RootBall(cairo_t* cr, double cx, double cy, double w) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    TRng rng(17);
    for (int i = 0; i < 7; ++i) {
        double x = cx + rng.Range(-w * 0.3, w * 0.3);
        cairo_move_to(cr, x, cy);
        cairo_curve_to(cr, x + rng.Range(-4, 4), cy + 4, x + rng.Range(-6, 6), cy + 7, x + rng.Range(-8, 8),
                       cy + rng.Range(8, 11));
        SetColor(cr, Hex(0xC89A6A));
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
    auto clump = [=](cairo_t* c) {
        cairo_move_to(c, cx - w / 2, cy);
        cairo_curve_to(c, cx - w / 2, cy - 7, cx + w / 2, cy - 7, cx + w / 2, cy);
        cairo_curve_to(c, cx + w / 3, cy + 5, cx - w / 3, cy + 5, cx - w / 2, cy);
        cairo_close_path(c);
    };
    TBodyStyle s;
    s.Base = Hex(0x7A4A26);
    s.OutlineWidth = 1.1;
    s.RimWidth = 1;
    s.ShadowAlpha = 0.3;
    s.ShadowBlur = 1.2;
    s.HighlightAlpha = 0.3;
    DrawBody(cr, clump, s);
}

void FlowerInBox(cairo_t* cr, int flower) {
    Leaf(cr, 22, 36, -2.7, 15);
    Leaf(cr, 24, 36, -0.45, 15);
    DrawFlowerHead(cr, flower, 23, 21, 16.5);
}

void FlowerRooted(cairo_t* cr, int flower, double w, double h) {
    double cx = w / 2;
    RootBall(cr, cx, h - 13, 26);
    Stem(cr, cx, h - 16, cx, h * 0.42, 3);
    Leaf(cr, cx - 1, h - 22, -2.6, 14);
    Leaf(cr, cx + 1, h - 25, -0.5, 14);
    DrawFlowerHead(cr, flower, cx, h * 0.36, w * 0.3);
}

void FlowerBig(cairo_t* cr, int flower, double w, double h) {
    double cx = w / 2;
    Stem(cr, cx, h - 6, cx, h * 0.4, 5);
    Leaf(cr, cx - 2, h - 22, -2.55, 30);
    Leaf(cr, cx + 2, h - 34, -0.55, 28);
    DrawFlowerHead(cr, flower, cx, h * 0.34, w * 0.3);
    Sparkle(cr, cx + w * 0.27, h * 0.12, 9, 0.9);
}

void Shine(cairo_t* cr, double w, double h) {
    double cx = w / 2, cy = h / 2, R = w / 2;
    for (int i = 0; i < 16; ++i) { // soft rays
        double a = i * 2 * M_PI / 16, spread = (i % 2) ? 0.06 : 0.1;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + R * std::cos(a - spread), cy + R * std::sin(a - spread));
        cairo_line_to(cr, cx + R * std::cos(a + spread), cy + R * std::sin(a + spread));
        cairo_close_path(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, R);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.85, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 0.9, 0.5, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.85, 0.4, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_pattern_t* core = cairo_pattern_create_radial(cx, cy, 0, cx, cy, R * 0.55);
    cairo_pattern_add_color_stop_rgba(core, 0, 1, 1, 0.9, 0.9);
    cairo_pattern_add_color_stop_rgba(core, 1, 1, 0.95, 0.7, 0);
    cairo_set_source(cr, core);
    cairo_paint(cr);
    cairo_pattern_destroy(core);
}

// A little wooden marker in an empty slot: a stake with a cream tag on which a flower is painted,
// so the slot says what belongs there.
void SlotMarker(cairo_t* cr, double x, double earth, uint64_t seed) {
    auto stake = [=](cairo_t* c) { RoundedRectPath(c, x - 1.4, earth - 14, 2.8, 16, 1.2); };
    TBodyStyle ss;
    ss.Base = Pal::WoodLight;
    ss.OutlineWidth = 1;
    ss.RimWidth = 0;
    ss.ShadowAlpha = 0.3;
    ss.ShadowBlur = 1;
    ss.HighlightAlpha = 0.3;
    DrawBody(cr, stake, ss);
    TRng rng(seed);
    double tilt = rng.Range(-0.12, 0.12);
    cairo_save(cr);
    cairo_translate(cr, x, earth - 21);
    cairo_rotate(cr, tilt);
    auto tag = [](cairo_t* c) {
        cairo_move_to(c, -8, -6);
        cairo_line_to(c, 8, -6);
        cairo_line_to(c, 8, 4);
        cairo_line_to(c, 0, 8);
        cairo_line_to(c, -8, 4);
        cairo_close_path(c);
    };
    TBodyStyle ts;
    ts.Base = Pal::Cream;
    ts.OutlineWidth = 1.1;
    ts.RimWidth = 1.2;
    ts.ShadowAlpha = 0.35;
    ts.ShadowBlur = 1;
    ts.HighlightAlpha = 0.5;
    DrawBody(cr, tag, ts);
    // the painted flower: five pale petals round a yellow dot, a green stroke for the stem
    cairo_move_to(cr, 0, 5);
    cairo_line_to(cr, 0, 0);
    SetColor(cr, WithAlpha(Pal::Leaf, 0.8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        double a = i * 2 * M_PI / 5 - M_PI / 2;
        EllipsePath(cr, std::cos(a) * 2.6, -1.5 + std::sin(a) * 2.6, 1.7, 1.7);
    }
    SetColor(cr, Hex(0xF58AB0));
    cairo_fill(cr);
    EllipsePath(cr, 0, -1.5, 1.2, 1.2);
    SetColor(cr, Pal::Gold);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Planter slots: a wooden trough with dark earth; piece 0 has the left end, 2 the right end and
// 1 is the middle. The game lays the next piece 77 px after the left piece and 71 px after a
// middle one, so piece 0 ends at 77 px and piece 1 at 71 px (the rest is left empty for the next
// piece), and nothing in the wood changes along a piece: a vertical gradient, level seams, no
// shading or outline where two pieces meet. A lone planter is piece 0 up to three quarters of
// the width and piece 2 from there: both tags stand left of that join, so it runs through plain
// wood and grass.
void Planter(cairo_t* cr, int piece, double w, double h) {
    const double advance = piece == 0 ? 77 : 71;
    double x0 = piece == 0 ? 4 : -6, x1 = piece == 2 ? w - 4 : w + 6;
    double top = h * 0.55, bottom = h - 7;
    double rl = piece == 0 ? 8 : 0, rr = piece == 2 ? 8 : 0;
    if (piece != 2) {
        cairo_rectangle(cr, 0, 0, advance, h);
        cairo_clip(cr);
    }
    auto box = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x0 + rl, top);
        cairo_line_to(c, x1 - rr, top);
        if (rr > 0) cairo_arc(c, x1 - rr, top + rr, rr, -M_PI / 2, 0);
        cairo_line_to(c, x1, bottom - rr);
        if (rr > 0) cairo_arc(c, x1 - rr, bottom - rr, rr, 0, M_PI / 2);
        cairo_line_to(c, x0 + rl, bottom);
        if (rl > 0) cairo_arc(c, x0 + rl, bottom - rl, rl, M_PI / 2, M_PI);
        cairo_line_to(c, x0, top + rl);
        if (rl > 0) cairo_arc(c, x0 + rl, top + rl, rl, M_PI, 1.5 * M_PI);
        cairo_close_path(c);
    };
    TightShadow(cr, box, 0, 1.5, 2, 0.45);
    cairo_save(cr);
    box(cr);
    cairo_clip(cr);
    cairo_pattern_t* wood = cairo_pattern_create_linear(0, top, 0, bottom);
    TColor lit = Mix(Pal::WoodLight, Pal::Wood, 0.3), low = Mix(Pal::Wood, Pal::WoodDark, 0.55);
    cairo_pattern_add_color_stop_rgb(wood, 0, lit.R, lit.G, lit.B);
    cairo_pattern_add_color_stop_rgb(wood, 1, low.R, low.G, low.B);
    cairo_set_source(cr, wood);
    cairo_paint(cr);
    cairo_pattern_destroy(wood);
    // earth showing at the top, a plank seam, the ends shaded towards their outer side
    cairo_rectangle(cr, -10, top, w + 20, 7);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, top + 7);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.25, 0.14, 0.06);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.42, 0.26, 0.12);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_move_to(cr, -10, top + 7.5);
    cairo_line_to(cr, w + 10, top + 7.5);
    SetColor(cr, WithAlpha(Pal::WoodLight, 0.9));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, -10, (top + 7 + bottom) / 2 + 2);
    cairo_line_to(cr, w + 10, (top + 7 + bottom) / 2 + 2);
    SetColor(cr, WithAlpha(Pal::WoodDark, 0.8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int side = 0; side < 2; ++side) {
        if (side == 0 ? piece != 0 : piece != 2) continue;
        double ex = side == 0 ? x0 : x1, dir = side == 0 ? 1 : -1;
        cairo_pattern_t* e = cairo_pattern_create_linear(ex, 0, ex + dir * 7, 0);
        cairo_pattern_add_color_stop_rgba(e, 0, 0.16, 0.07, 0.02, 0.45);
        cairo_pattern_add_color_stop_rgba(e, 1, 0.16, 0.07, 0.02, 0);
        cairo_set_source(cr, e);
        cairo_paint(cr);
        cairo_pattern_destroy(e);
    }
    cairo_restore(cr);
    Outline(cr, box, Pal::Ink, 1.5);
    // grass tufts along the rim
    TRng rng(uint64_t(piece) + 31);
    for (double x = std::max(x0, 0.0) + 4; x < std::min(x1, advance + 3) - 3; x += rng.Range(5, 9)) {
        for (int b = -1; b <= 1; ++b) {
            cairo_move_to(cr, x, top + 1);
            cairo_line_to(cr, x + b * 2.5 + rng.Range(-1, 1), top - rng.Range(3, 7));
        }
        SetColor(cr, Mix(Pal::Leaf, Pal::LeafLight, rng.Next()));
        cairo_set_line_width(cr, 1.4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    SlotMarker(cr, piece == 0 ? 41 : 35.5, top + 2, uint64_t(piece) + 5);
}

} // namespace

ARTGEN_FAMILY(Flowers) {
    Sink.Sheet("FlowersInside", [](cairo_t* cr, const TCell& c) { FlowerInBox(cr, c.Index + 1); });
    Sink.Sheet("FlowersRooted", [](cairo_t* cr, const TCell& c) { FlowerRooted(cr, c.Index + 1, c.W, c.H); });
    Sink.Sheet("FlowersBig", [](cairo_t* cr, const TCell& c) { FlowerBig(cr, c.Index + 1, c.W, c.H); });
    Sink.Sheet("FlowerShine", [](cairo_t* cr, const TCell& c) { Shine(cr, c.W, c.H); });
    Sink.Sheet("FlowerRoot", [](cairo_t* cr, const TCell& c) { Planter(cr, c.Index, c.W, c.H); });
}
