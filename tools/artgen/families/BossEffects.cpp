// What the five bosses share: the shadow under a monster, its energy bar (the full bar over the
// empty one), the absorbing aura and its sparks, the sparks of drained time in three colours and
// the stars of a knock-out with their ring. The aura, the sparks and the stars are added onto the
// picture by the game (blend mode 2), so they are painted as light: bright colours, soft edges,
// nothing dark.

#include "core/Registry.h"
#include "core/Style.h"

#include <cmath>

namespace {

// A radial glow of `color` at (cx, cy): full at `inner`, nothing at `outer`.
void Glowing(cairo_t* cr, double cx, double cy, double inner, double outer, TColor color, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, outer);
    cairo_pattern_add_color_stop_rgba(g, 0, color.R, color.G, color.B, alpha);
    cairo_pattern_add_color_stop_rgba(g, std::min(0.99, inner / outer), color.R, color.G, color.B, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, color.R, color.G, color.B, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, outer, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A four- or five-pointed star of light: a soft halo, the rays and a white-hot core.
void LightStar(cairo_t* cr, double cx, double cy, double r, int points, double turn, TColor color,
               double alpha) {
    Glowing(cr, cx, cy, r * 0.1, r, color, alpha * 0.35);
    StarPath(cr, cx, cy, r * 0.22, r * 0.95, points, turn);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.35, color.R, color.G, color.B, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, color.R, color.G, color.B, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Glowing(cr, cx, cy, r * 0.08, r * 0.28, Pal::White, alpha);
}

void PaintShadow(cairo_t* cr, const TCell& c) {
    cairo_save(cr);
    cairo_translate(cr, c.W / 2, c.H / 2);
    cairo_scale(cr, c.W / 2 - 1.5, c.H / 2 - 1.5);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.16, 0.08, 0.03, 1.0);
    cairo_pattern_add_color_stop_rgba(g, 0.55, 0.16, 0.08, 0.03, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.16, 0.08, 0.03, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// The energy bar: rows 0..9 the full bar, rows 10..19 the empty one under it, each a rounded,
// outlined tube so that the full one cut short still sits inside the empty one's rim.
void PaintEnergy(cairo_t* cr, const TCell& c) {
    for (int row = 0; row < 2; ++row) {
        const double y = row * 10 + 2.0, h = 6.2, x = 2.0, w = c.W - 4.0;
        auto tube = [=](cairo_t* k) { RoundedRectPath(k, x, y, w, h, 3.1); };
        cairo_new_path(cr);
        tube(cr);
        if (row == 0) {
            cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
            cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.78, 0.45);
            cairo_pattern_add_color_stop_rgb(g, 0.35, 1.0, 0.36, 0.22);
            cairo_pattern_add_color_stop_rgb(g, 1, 0.72, 0.1, 0.12);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            cairo_save(cr);
            tube(cr);
            cairo_clip(cr);
            RoundedRectPath(cr, x + 2.5, y + 1.0, w - 5, 1.8, 0.9);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
            cairo_fill(cr);
            cairo_restore(cr);
        } else {
            cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
            cairo_pattern_add_color_stop_rgb(g, 0, 0.2, 0.08, 0.1);
            cairo_pattern_add_color_stop_rgb(g, 1, 0.42, 0.22, 0.2);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        Outline(cr, tube, Pal::Ink, 1.2);
    }
}

// The aura: a swirling ring of violet, pink and cyan light round an almost empty middle, so the
// monster shows through; its streaks make the slow turn visible.
void PaintAura(cairo_t* cr, const TCell& c) {
    const double cx = c.W / 2, cy = c.H / 2, R = c.W / 2 - 2;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, R);
    cairo_pattern_add_color_stop_rgba(g, 0.0, 0.55, 0.35, 1.0, 0.05);
    cairo_pattern_add_color_stop_rgba(g, 0.55, 0.6, 0.35, 1.0, 0.12);
    cairo_pattern_add_color_stop_rgba(g, 0.8, 0.9, 0.45, 1.0, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 0.88, 1.0, 0.7, 1.0, 0.75);
    cairo_pattern_add_color_stop_rgba(g, 0.94, 0.5, 0.85, 1.0, 0.4);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 0.3, 0.6, 1.0, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, R, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Swirling streaks along the ring.
    TRng rng(21);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 14; ++i) {
        const double a0 = i * 2 * M_PI / 14 + rng.Range(-0.1, 0.1);
        const double sweep = rng.Range(0.35, 0.7);
        const double r = R * rng.Range(0.7, 0.88);
        const TColor col = i % 3 == 0 ? Hex(0x9FF6FF) : i % 3 == 1 ? Hex(0xFFB0F0) : Hex(0xD8B8FF);
        for (int k = 0; k < 3; ++k) {
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, r - k * 2, a0, a0 + sweep * (1 - k * 0.2));
            cairo_set_source_rgba(cr, col.R, col.G, col.B, 0.22 + 0.2 * (k == 1));
            cairo_set_line_width(cr, 5 - k * 1.5);
            cairo_stroke(cr);
        }
    }
    for (int i = 0; i < 10; ++i) {
        const double a = rng.Range(0, 2 * M_PI), r = R * rng.Range(0.72, 0.9);
        Sparkle(cr, cx + std::cos(a) * r, cy + std::sin(a) * r, rng.Range(5, 9), 0.8);
    }
}

// Five frames of a spark: it flares up, peaks and fades.
void PaintSpark(cairo_t* cr, const TCell& c) {
    const double sizes[5] = {0.35, 0.7, 1.0, 0.75, 0.45};
    const double alphas[5] = {0.8, 1.0, 1.0, 0.8, 0.5};
    const double r = (c.W / 2 - 2) * sizes[c.Index];
    LightStar(cr, c.W / 2, c.H / 2, r, 4, c.Index * 0.12, Hex(0xD9A8FF), alphas[c.Index]);
}

// The drained time: five shapes of light in each of three colours (green, yellow, red rows).
void PaintAbsorbed(cairo_t* cr, const TCell& c) {
    const TColor colors[3] = {Hex(0x6CFF7A), Hex(0xFFE45A), Hex(0xFF6A4A)};
    const TColor col = colors[c.Row];
    const double cx = c.W / 2, cy = c.H / 2, R = c.W / 2 - 1.5;
    switch (c.Col) {
    case 0: // an orb
        Glowing(cr, cx, cy, R * 0.2, R, col, 0.7);
        Glowing(cr, cx, cy, R * 0.05, R * 0.35, Pal::White, 0.9);
        break;
    case 1: // a four-point twinkle
        LightStar(cr, cx, cy, R, 4, 0, col, 0.95);
        break;
    case 2: // a ring
        Glowing(cr, cx, cy, R * 0.1, R, col, 0.25);
        cairo_arc(cr, cx, cy, R * 0.55, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, col.R, col.G, col.B, 0.85);
        cairo_set_line_width(cr, 2.6);
        cairo_stroke(cr);
        Glowing(cr, cx, cy, 0, R * 0.25, Pal::White, 0.6);
        break;
    case 3: // a comet with a tail
        for (int k = 0; k < 6; ++k)
            Glowing(cr, cx + 7 - k * 2.6, cy + 2 - k * 0.8, 0, R * (0.55 - k * 0.06), col, 0.35);
        Glowing(cr, cx + 7, cy + 2, R * 0.05, R * 0.3, Pal::White, 0.9);
        break;
    default: // a five-point star
        LightStar(cr, cx, cy, R, 5, -M_PI / 2, col, 0.95);
        break;
    }
}

// A knock-out star: a plump golden cartoon star, outlined, with a glossy light and a soft glow, so
// it reads over the bright beach as well as the violet night.
void PaintKOStar(cairo_t* cr, const TCell& c) {
    const double cx = c.W / 2, cy = c.H / 2 + 0.5, R = c.W / 2 - 1.5;
    Glowing(cr, cx, cy, R * 0.3, R, Hex(0xFFE07A), 0.55);
    auto star = [=](cairo_t* k) { StarPath(k, cx, cy, R * 0.45, R * 0.8, 5, -M_PI / 2); };
    TBodyStyle st;
    st.Base = Hex(0xFFD23A);
    st.OutlineWidth = 1.5;
    st.RimWidth = 1.2;
    st.ShadowAlpha = 0;
    st.HighlightAlpha = 0.9;
    DrawBody(cr, star, st);
}

// The ring the stars circle on: a thin soft band of golden light with little sparkles.
void PaintTrack(cairo_t* cr, const TCell& c) {
    const double cx = c.W / 2, cy = c.H / 2, rx = c.W / 2 - 7, ry = c.H / 2 - 7;
    for (int k = 0; k < 4; ++k) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        const double widths[4] = {9, 6, 3.5, 1.6};
        const double alphas[4] = {0.18, 0.3, 0.55, 0.95};
        cairo_set_source_rgba(cr, 1, 0.86, 0.4, alphas[k]);
        cairo_set_line_width(cr, widths[k]);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + 0.3;
        Sparkle(cr, cx + std::cos(a) * rx, cy + std::sin(a) * ry, 5, 0.7);
    }
}

// Six pieces of confetti: paper squares, strips and a curl in party colours, each with a lighter
// and a darker half so that it glints as the game turns it over.
void PaintConfetti(cairo_t* cr, const TCell& c) {
    const TColor colors[6] = {Hex(0xFF4A5A), Hex(0xFFD23A), Hex(0x3A9CFF),
                              Hex(0x4CD45A), Hex(0xFF7AD0), Hex(0xA45AF0)};
    const TColor col = colors[c.Index];
    const double cx = c.W / 2, cy = c.H / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, c.Index * 0.5);
    switch (c.Index % 3) {
    case 0:
        cairo_rectangle(cr, -4.5, -4.5, 9, 9);
        break;
    case 1:
        cairo_rectangle(cr, -2, -5.5, 4, 11);
        break;
    default:
        cairo_move_to(cr, -4, 3.5);
        cairo_curve_to(cr, -4, -5, 4, 5, 4, -3.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        break;
    }
    cairo_pattern_t* g = cairo_pattern_create_linear(-6, -6, 6, 6);
    const TColor lit = Lighter(col, 0.35), deep = Darker(col, 0.25);
    cairo_pattern_add_color_stop_rgb(g, 0, lit.R, lit.G, lit.B);
    cairo_pattern_add_color_stop_rgb(g, 0.5, col.R, col.G, col.B);
    cairo_pattern_add_color_stop_rgb(g, 1, deep.R, deep.G, deep.B);
    cairo_set_source(cr, g);
    if (c.Index % 3 == 2) {
        cairo_set_line_width(cr, 3.2);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

} // namespace

ARTGEN_FAMILY(BossEffects) {
    Sink.Sheet("Confetti", PaintConfetti);
    Sink.Sheet("MonsterShadow", PaintShadow);
    Sink.Sheet("MonsterEnergy", PaintEnergy);
    Sink.Sheet("AuraBubble", PaintAura);
    Sink.Sheet("AuraSpark", PaintSpark);
    Sink.Sheet("AbsorbedEnergy", PaintAbsorbed);
    Sink.Sheet("KOStar", PaintKOStar);
    Sink.Sheet("KOStarTrack", PaintTrack);
}
