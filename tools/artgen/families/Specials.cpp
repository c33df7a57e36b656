// Special objects of the board: uni-fruit bubbles, multi-bubbles (fruit blasters) with their spin
// and rings, fruit bombs and their blast, the hammer, and the tools waiting to be collected.

#include "core/Registry.h"
#include "core/Style.h"
#include "motifs/FruitArt.h"
#include "motifs/ObjectArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// The heart of a fruit bomb's explosion, drawn centred on the bomb's tile and swelling to full size: a
// billowing fireball of overlapping flame puffs, red-orange at its rim, yellow within and white-hot in
// the middle, in a soft orange halo that fades out inside the cell.
void BombFlash(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, reach = std::min(w, h) / 2 - 2;
    RadialGlow(cr, cx, cy, reach * 0.35, reach, WithAlpha(Hex(0xFF9A30), 0.5));
    struct TPuff {
        double X, Y, R, Depth;
    };
    TRng rng(71);
    std::vector<TPuff> puffs;
    for (int i = 0; i < 34; ++i) {
        double depth = std::sqrt(rng.Range(0, 1)); // 0 centre .. 1 rim, more puffs towards the rim
        double a = rng.Range(0, 2 * M_PI), d = depth * reach * 0.52;
        puffs.push_back({cx + std::cos(a) * d, cy + std::sin(a) * d, reach * rng.Range(0.2, 0.36), depth});
    }
    // The rim's puffs first, so that the hotter ones lie over them.
    std::sort(puffs.begin(), puffs.end(), [](const TPuff& a, const TPuff& b) { return a.Depth > b.Depth; });
    const TColor rim = Hex(0xE8401C), mid = Hex(0xFF8C26), hot = Hex(0xFFD24A), core = Hex(0xFFF6C8);
    for (const TPuff& p : puffs) {
        TColor outer = Mix(mid, rim, p.Depth), inner = Mix(core, hot, std::min(1.0, p.Depth * 1.4));
        cairo_pattern_t* g = cairo_pattern_create_radial(p.X - p.R * 0.3, p.Y - p.R * 0.35, 0, p.X, p.Y, p.R);
        cairo_pattern_add_color_stop_rgba(g, 0, inner.R, inner.G, inner.B, 1);
        cairo_pattern_add_color_stop_rgba(g, 0.6, outer.R, outer.G, outer.B, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 1, outer.R, outer.G, outer.B, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, p.X, p.Y, p.R, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    RadialGlow(cr, cx - 2, cy - 3, reach * 0.15, reach * 0.5, WithAlpha(hot, 0.55));
    RadialGlow(cr, cx - 2, cy - 3, 5, reach * 0.34, WithAlpha(Hex(0xFFFFF0), 0.9));
    for (int i = 0; i < 6; ++i) {
        double a = rng.Range(0, 2 * M_PI), d = reach * rng.Range(0.5, 0.78);
        Sparkle(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, rng.Range(4, 7), 0.9);
    }
}

// The film of a uni-fruit bubble flying apart: its rainbow rim broken into curling shards, each with a
// white glint, and a few droplets beyond them. Drawn centred on the bubble, swelling and fading.
void BubbleBurst(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 9;
    auto rainbow = [](double t) {
        return TColor{0.55 + 0.45 * std::cos(2 * M_PI * t), 0.55 + 0.45 * std::cos(2 * M_PI * (t - 1 / 3.0)),
                      0.55 + 0.45 * std::cos(2 * M_PI * (t - 2 / 3.0)), 1};
    };
    RadialGlow(cr, cx, cy, r * 0.4, r + 6, WithAlpha(Hex(0xE8F8FF), 0.12));
    TRng rng(29);
    const int shards = 7;
    for (int s = 0; s < shards; ++s) {
        double a0 = s * 2 * M_PI / shards + rng.Range(0, 0.2), span = rng.Range(0.5, 0.7);
        double rr = r * rng.Range(0.9, 1.0);
        // Each shard is a run of short strokes along the rim, tapering at both ends and curling outwards
        // at its trailing end as the film flies apart.
        const int steps = 12;
        for (int i = 0; i < steps; ++i) {
            double t0 = double(i) / steps, t1 = double(i + 1) / steps;
            double taper = std::sin(M_PI * (t0 + t1) / 2);
            double curl = 5 * (t0 - 0.5) * (t0 - 0.5) * (t0 > 0.5 ? 1 : -0.4);
            TColor c = rainbow(s / double(shards) + t0 * 0.3);
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, rr + curl, a0 + span * t0, a0 + span * t1 + 0.02);
            cairo_set_source_rgba(cr, c.R, c.G, c.B, 0.9);
            cairo_set_line_width(cr, 1.4 + 3.4 * taper);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, rr - 1.4, a0 + span * 0.2, a0 + span * 0.55);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 9; ++i) {
        double a = i * 2 * M_PI / 9 + rng.Range(-0.2, 0.2), d = r + rng.Range(3, 6.5),
               dr = rng.Range(1.2, 2.1);
        double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
        TColor c = rainbow(i / 9.0);
        RadialGlow(cr, x, y, 0, dr + 0.8, WithAlpha(Mix(c, Hex(0xFFFFFF), 0.5), 0.7));
        Outline(
            cr, [=](cairo_t* cc) { EllipsePath(cc, x, y, dr, dr); }, WithAlpha(Hex(0x1E4A7A), 0.55), 0.7);
        EllipsePath(cr, x - dr * 0.35, y - dr * 0.35, dr * 0.35, dr * 0.35);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_fill(cr);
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
    Sink.Sheet("BombFlash", [](cairo_t* cr, const TCell& c) { BombFlash(cr, c.W, c.H); });
    Sink.Sheet("BubbleBurst", [](cairo_t* cr, const TCell& c) { BubbleBurst(cr, c.W, c.H); });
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
