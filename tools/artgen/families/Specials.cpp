// Special objects of the board: uni-fruit bubbles, multi-bubbles (fruit blasters) with their spin
// and rings, fruit bombs and their blast, the hammer, and the tools waiting to be collected.

#include "core/Registry.h"
#include "core/Style.h"
#include "motifs/FruitArt.h"
#include "motifs/ObjectArt.h"

#include <cmath>

namespace {

// The blaster spinning up: the orb with swirling streaks of its colour around it.
void BlasterBlur(cairo_t* cr, int fruit, double w, double h) {
    double cx = w / 2, cy = h / 2;
    TColor c = FruitColor(fruit);
    for (int arm = 0; arm < 3; ++arm) {
        for (int i = 0; i < 14; ++i) {
            double t = i / 14.0;
            double a0 = arm * 2 * M_PI / 3 + t * 2.4, r = 22 + t * 16;
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, r, a0, a0 + 0.45);
            TColor s = Mix(Lighter(c, 0.6), c, t);
            cairo_set_source_rgba(cr, s.R, s.G, s.B, 0.75 * (1 - t));
            cairo_set_line_width(cr, 4.5 * (1 - t * 0.6));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    }
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 10, cx, cy, 42);
    cairo_pattern_add_color_stop_rgba(g, 0, c.R, c.G, c.B, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, c.R, c.G, c.B, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    DrawBlasterOrb(cr, fruit, cx, cy, 19);
}

// A ring of light turning round the blaster; frames turn the bright arc and the dots.
void BlasterWave(cairo_t* cr, int frame, double w, double h) {
    double cx = w / 2, cy = h / 2, r = w / 2 - 8; // ring, comet and sparkle inside the pattern
    double turn = frame * 2 * M_PI / 7;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (int i = 0; i < 24; ++i) { // comet arc
        double a = turn + i * 0.06;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, a, a + 0.07);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95 * i / 24.0);
        cairo_set_line_width(cr, 1.5 + 3.5 * i / 24.0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    double ha = turn + 24 * 0.06;
    Sparkle(cr, cx + r * std::cos(ha), cy + r * std::sin(ha), 6.5, 1);
    for (int i = 0; i < 6; ++i) {
        double a = -turn * 0.5 + i * M_PI / 3;
        EllipsePath(cr, cx + r * std::cos(a), cy + r * std::sin(a), 1.8, 1.8);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_fill(cr);
    }
}

// Blast particles: row 0 a fiery puff growing and fading, row 1 smoke with flying embers.
void BombParticle(cairo_t* cr, int col, int row, double w, double h) {
    double cx = w / 2, cy = h / 2, t = col / 4.0;
    TRng rng(uint64_t(row * 10 + col + 3));
    if (row == 0) {
        double r = 6 + t * 5.5; // puffs of radius up to 0.75 r, 0.5 r out: inside the 32 px cell
        for (int i = 0; i < 6; ++i) {
            double a = i * M_PI / 3 + rng.Range(-0.3, 0.3), d = r * 0.5;
            double px = cx + std::cos(a) * d, py = cy + std::sin(a) * d, pr = r * rng.Range(0.55, 0.75);
            cairo_pattern_t* g = cairo_pattern_create_radial(px, py, 0, px, py, pr);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.7, 1 - t * 0.6);
            cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 0.6, 0.1, 0.9 - t * 0.6);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.9, 0.2, 0.0, 0);
            cairo_set_source(cr, g);
            cairo_arc(cr, px, py, pr, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        Sparkle(cr, cx, cy, 6 + 6 * (1 - t), 1 - t * 0.8);
    } else {
        double r = 5 + t * 6;
        for (int i = 0; i < 5; ++i) {
            double px = cx + rng.Range(-r, r) * 0.5, py = cy + rng.Range(-r, r) * 0.5,
                   pr = r * rng.Range(0.5, 0.8);
            cairo_pattern_t* g = cairo_pattern_create_radial(px - pr * 0.3, py - pr * 0.3, 0, px, py, pr);
            double grey = 0.55 + 0.2 * t;
            cairo_pattern_add_color_stop_rgba(g, 0, grey + 0.2, grey + 0.18, grey + 0.15,
                                              0.85 * (1 - t * 0.7));
            cairo_pattern_add_color_stop_rgba(g, 1, grey, grey * 0.95, grey * 0.9, 0);
            cairo_set_source(cr, g);
            cairo_arc(cr, px, py, pr, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        for (int i = 0; i < 4; ++i) {
            double a = rng.Range(0, 6.28), d = 4 + t * 9;
            EllipsePath(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, 1.2, 1.2);
            cairo_set_source_rgba(cr, 1, 0.75, 0.2, 1 - t * 0.7);
            cairo_fill(cr);
        }
    }
}

// The hammer swinging down on the tile and bouncing back. The picture (124 x 110) is drawn 44 px
// left of and 40 px above the tile, so the tile centre is at (67, 63): the head's lower face
// strikes there.
void HammerSwing(cairo_t* cr, int frame) {
    const double angles[9] = {-95, -106, -122, -147, -180, -166, -157, -170, -180};
    const double len = 36.5, k = len / 34.0;
    const double px = 67 + len, py = 63 - 11 * k;
    double a = angles[frame] * M_PI / 180;
    double hx = px + std::cos(a) * len;
    SoftShadow(
        cr, [=](cairo_t* c) { EllipsePath(c, hx + 4, 66, 12 + (frame >= 4 ? 4 : 0), 4); }, 0, 0, 3, 0.3);
    if (frame <= 3) { // motion lines while it comes down
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            cairo_arc_negative(cr, px, py, len + 3 + i * 3, a + 0.45, a + 0.1);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.55 - i * 0.15);
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
        }
    }
    DrawHammer(cr, px, py, a, len);
    if (frame == 4 || frame == 8) { // impact: a star burst under the head
        double s = frame == 4 ? 1.0 : 0.6;
        auto burst = [=](cairo_t* c) { StarPath(c, 67, 65, 6 * s, 16 * s, 8, 0.2); };
        Glow(cr, burst, Hex(0xFFF0A0), 4, 0.8);
        TBodyStyle bs;
        bs.Base = Hex(0xFFF6C8);
        bs.OutlineColor = Hex(0xE89A20);
        bs.OutlineWidth = 1.2;
        bs.RimWidth = 0;
        bs.ShadowAlpha = 0;
        DrawBody(cr, burst, bs);
        DrawHammer(cr, px, py, a, len);
    }
}

} // namespace

ARTGEN_FAMILY(Specials) {
    Sink.Sheet("UniFruitInside",
               [](cairo_t* cr, const TCell& c) { DrawUniBubble(cr, c.Index + 1, 23, 22.5, 17.5); });
    Sink.Sheet("FruitBlastersInside",
               [](cairo_t* cr, const TCell& c) { DrawBlasterOrb(cr, c.Index + 1, 22.5, 22, 17); });
    Sink.Sheet("FruitBlasterBlur",
               [](cairo_t* cr, const TCell& c) { BlasterBlur(cr, c.Index + 1, c.W, c.H); });
    Sink.Sheet("FruitBlasterWave", [](cairo_t* cr, const TCell& c) { BlasterWave(cr, c.Index, c.W, c.H); });
    // Drawn 4 px right of and 7 px below the tile corner: the bomb hangs on the fruit's lower right.
    // The pattern reaches further right and down than the tile so the fuse's flame and the bomb's
    // shadow fit in it.
    Sink.Sheet("FruitBomb", [](cairo_t* cr, const TCell& c) { DrawBomb(cr, 27, 25, 7.5, c.Index); });
    Sink.Sheet("BombParticle", [](cairo_t* cr, const TCell& c) { BombParticle(cr, c.Col, c.Row, c.W, c.H); });
    Sink.Sheet("Hammer", [](cairo_t* cr, const TCell&) {
        SoftShadow(
            cr, [](cairo_t* c) { EllipsePath(c, 24, 38, 15, 4); }, 0, 0, 2, 0.35);
        DrawHammer(cr, 38, 40, -2.3, 28);
    });
    Sink.Sheet("HammerHitting", [](cairo_t* cr, const TCell& c) { HammerSwing(cr, c.Index); });
    Sink.Sheet("SmallToolIcons", [](cairo_t* cr, const TCell& c) {
        if (c.Index == 0) DrawMagicKey(cr, 23, 23, 34, 0);
        if (c.Index == 1) DrawBroom(cr, 23, 22, 32, 0);
        if (c.Index == 2) DrawAerosol(cr, 23, 25, 34, 0);
    });
    Sink.Sheet("FlowingToolIcons", [](cairo_t* cr, const TCell& c) {
        RadialGlow(cr, 23, 23, 12, 21.5, WithAlpha(Hex(0xFFF4B0), 0.8));
        if (c.Index == 0) DrawMagicKey(cr, 23, 23, 36, 0);
        if (c.Index == 1) DrawBroom(cr, 23, 22, 34, 0);
        if (c.Index == 2) DrawAerosol(cr, 23, 24, 35, 0);
        Sparkle(cr, 36, 10, 6, 0.9);
    });
}
