// The five round backgrounds, one per island (800 x 600 JPEG): tropical beach, rainbow hills,
// jungle, flower meadow and the fantasy isle; the beach and the jungle are painted here, the other
// three in IslandScenes.cpp. The board covers the middle (215..675 x 90..550), the side panel the
// left edge and the timer the right, so each scene frames the screen with its richest shapes at the
// edges and keeps the middle calm.

#include "core/Registry.h"
#include "core/Style.h"
#include "families/IslandScenes.h"
#include "families/Scenery.h"

#include <cmath>
#include <vector>

namespace {

// Paints the whole surface with a radial gradient: near-white at the centre, colour c from 15% of
// r, then fading to nothing at r. Past r the gradient carries on with its last stop, whose alpha
// is 0, so nothing outside the circle changes.
void SunGlow(cairo_t* cr, double x, double y, double r, TColor c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.95, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.15, c.R, c.G, c.B, alpha * 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, c.R, c.G, c.B, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

// All n wedges go into one path and are filled once, so where rays cross they are not painted
// twice and do not brighten. Each wedge spans ±w radians. For example, w = 0.05 at len 600 gives
// an outer edge about 60 px wide. The same seed always gives the same fan.
void Rays(cairo_t* cr, double x, double y, int n, double len, double alpha, uint64_t seed) {
    TRng rng(seed);
    cairo_save(cr);
    for (int i = 0; i < n; ++i) {
        // The angle is drawn before the width on every pass. Reordering these calls changes every
        // ray after the first.
        double a = rng.Range(0, 2 * M_PI), w = rng.Range(0.03, 0.08);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len * std::cos(a - w), y + len * std::sin(a - w));
        cairo_line_to(cr, x + len * std::cos(a + w), y + len * std::sin(a + w));
        cairo_close_path(cr);
    }
    // The fill fades with distance from the centre, so each wedge ends softly at len instead of at
    // a hard tip.
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, len);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.9, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.9, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// A ridge of rolling hills from the left edge to the right, filled down to the bottom with a
// vertical gradient (lighter on the crest) and a thin lit rim.
void Hills(cairo_t* cr, double base, double amp, double freq, TColor top, TColor bottom, uint64_t seed,
           bool rim = true) {
    TRng rng(seed);
    // Two random phases shift the two sine waves, so each seed gives its own skyline while the
    // frequencies stay fixed.
    double p1 = rng.Range(0, 6.28), p2 = rng.Range(0, 6.28);
    auto path = [&](cairo_t* c) {
        // The path starts at x = -10 and y = 610 and ends at x = 810. Its sides and bottom lie
        // outside the 800 x 600 picture, so only the ridge line shows.
        cairo_move_to(c, -10, 610);
        for (double x = -10; x <= 810; x += 5) {
            // The weights 0.6 and 0.4 add up to 1, so the crest stays within base ± amp. For
            // example, base 330 and amp 26 keep it between y 304 and 356.
            double y = base - amp * (0.6 * std::sin(x * freq + p1) + 0.4 * std::sin(x * freq * 2.3 + p2));
            cairo_line_to(c, x, y);
        }
        cairo_line_to(c, 810, 610);
        cairo_close_path(c);
    };
    cairo_save(cr);
    path(cr);
    // The gradient starts at base - amp, the highest the crest can reach, so the top colour sits
    // on the peaks and the bottom colour at the picture's bottom edge.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, base - amp, 0, 600);
    cairo_pattern_add_color_stop_rgba(g, 0, top.R, top.G, top.B, top.A);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.R, bottom.G, bottom.B, bottom.A);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    if (rim) {
        // The rim uses the same formula and phases as the fill, so it follows the crest exactly.
        // It is shifted 1.5 px down so the 2-px stroke sits just inside the filled shape.
        cairo_new_path(cr);
        for (double x = -10; x <= 810; x += 5) {
            double y = base - amp * (0.6 * std::sin(x * freq + p1) + 0.4 * std::sin(x * freq * 2.3 + p2));
            // The loop starts at exactly -10 and steps by 5, so this comparison is exact on the
            // first point and starts the open polyline there.
            if (x == -10)
                cairo_move_to(cr, x, y + 1.5);
            else
                cairo_line_to(cr, x, y + 1.5);
        }
        SetColor(cr, WithAlpha(Lighter(top, 0.5), 0.6));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void Cloud(cairo_t* cr, double x, double y, double s, double alpha, uint64_t seed) {
    TRng rng(seed);
    auto path = [&](cairo_t* c) {
        // A fresh generator with the same seed is built inside the path, so the path gives the
        // same shape however many times it is called.
        TRng r2(seed);
        for (int i = 0; i < 6; ++i) {
            // Six puffs are centred at offsets of -2.5 to +2.5 steps of 18*s, jittered by ±4*s.
            // Each puff shrinks by 3*s per step away from the middle; for example, the outer puffs
            // lose 7.5*s of radius. A flat rounded bar of 110*s by 20*s closes the base.
            double bx = x + (i - 2.5) * 18 * s + r2.Range(-4, 4) * s;
            double br = (16 + r2.Range(0, 12) - std::abs(i - 2.5) * 3) * s;
            EllipsePath(c, bx, y - br * 0.3, br, br * 0.85);
        }
        RoundedRectPath(c, x - 55 * s, y - 6 * s, 110 * s, 20 * s, 10 * s);
    };
    (void)rng;
    cairo_save(cr);
    // The cloud is filled inside a group and then painted with alpha, so the whole cloud fades as
    // one.
    cairo_push_group(cr);
    path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - 30 * s, 0, y + 14 * s);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.82, 0.88, 0.98, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void PalmTree(cairo_t* cr, double x, double y, double h, double lean, uint64_t seed) {
    TRng rng(seed);
    // (tx, ty) is the trunk top: lean*h to the side and h up from the foot (x, y). The fronds and
    // coconuts hang from this point.
    double tx = x + lean * h, ty = y - h;
    // trunk: segmented, curving
    for (int i = 0; i < 14; ++i) {
        // The trunk has 14 segments along x = x + lean*h*t². The lean grows towards the top, and
        // the last segment ends at (tx, ty).
        double t0 = i / 14.0, t1 = (i + 1) / 14.0;
        auto at = [&](double t, double& px, double& py) {
            px = x + lean * h * t * t;
            py = y - h * t;
        };
        double ax, ay, bx, by;
        at(t0, ax, ay);
        at(t1, bx, by);
        // The half-width is 9 px per 220 px of height at the foot and tapers to 55% at the top.
        // For example, h = 330 gives 13.5 px at the foot and about 7.4 px at the top.
        double w = 9 * (1 - t0 * 0.45) * h / 220;
        auto seg = [=](cairo_t* c) {
            cairo_move_to(c, ax - w, ay);
            cairo_line_to(c, ax + w, ay);
            // The top edge reaches 1 px past the next segment's base and is slightly narrower, so
            // segments overlap without gaps. Each one is painted over the one below it.
            cairo_line_to(c, bx + w * 0.92, by + 1);
            cairo_line_to(c, bx - w * 0.92, by + 1);
            cairo_close_path(c);
        };
        TBodyStyle s;
        // The trunk shade is picked from the darker half of the blend. Every call to rng here and
        // below moves the sequence, so adding or removing a draw changes all later fronds.
        s.Base = Mix(Hex(0x9A6A3A), Hex(0xC8945A), rng.Next() * 0.5);
        s.OutlineColor = Hex(0x4A2A10);
        s.OutlineWidth = 1.2;
        s.RimWidth = 2;
        s.ShadowAlpha = 0;
        s.WithHighlight = false;
        DrawBody(cr, seg, s);
    }
    // fronds
    for (int i = 0; i < 8; ++i) {
        // Eight fronds fan out around straight up (-π/2), 0.42 rad apart and symmetric about it
        // (about ±1.47 rad at the ends), each jittered by up to 0.1 rad.
        double a = -M_PI / 2 + (i - 3.5) * 0.42 + rng.Range(-0.1, 0.1);
        double len = h * rng.Range(0.42, 0.55);
        // The tip's vertical reach is squashed to 0.55 and then pushed down by 0.35*len, so every
        // frond droops. The control point is lifted by 0.1*len to arch the frond before it falls.
        double ex = tx + std::cos(a) * len, ey = ty + std::sin(a) * len * 0.55 + len * 0.35;
        double mx = tx + std::cos(a) * len * 0.5, my = ty + std::sin(a) * len * 0.45 - len * 0.1;
        auto frond = [=](cairo_t* c) {
            double nx = -std::sin(a), ny = std::cos(a);
            double w = len * 0.13;
            cairo_move_to(c, tx, ty);
            cairo_curve_to(c, mx + nx * w, my + ny * w - w, ex + nx * w * 0.3, ey, ex, ey);
            cairo_curve_to(c, ex - nx * w * 0.3, ey + w * 0.6, mx - nx * w, my - ny * w + w * 0.8, tx, ty);
            cairo_close_path(c);
        };
        TBodyStyle s;
        s.Base = Mix(Hex(0x3A9A2A), Hex(0x6ACC3A), rng.Next());
        s.OutlineColor = Hex(0x1A4A12);
        s.OutlineWidth = 1.3;
        s.RimWidth = 2.5;
        s.ShadowAlpha = 0.3;
        s.ShadowBlur = 3;
        s.HighlightAlpha = 0.35;
        DrawBody(cr, frond, s);
        // leaflet notches
        cairo_save(cr);
        // Clipping to the frond keeps the 12-px notch lines inside the leaf even where they would
        // poke past its edge.
        frond(cr);
        cairo_clip(cr);
        for (int k = 1; k < 9; ++k) {
            double t = k / 9.0;
            // Notch points run along the straight line from base to tip, raised by a sine arch to
            // follow the frond's curve. Strokes leave at ±1.4 rad from the frond's direction.
            double px = tx + (ex - tx) * t, py = ty + (ey - ty) * t - std::sin(t * M_PI) * len * 0.12;
            cairo_move_to(cr, px, py);
            cairo_line_to(cr, px + std::cos(a + 1.4) * 12, py + std::sin(a + 1.4) * 12);
            cairo_move_to(cr, px, py);
            cairo_line_to(cr, px + std::cos(a - 1.4) * 12, py + std::sin(a - 1.4) * 12);
        }
        SetColor(cr, WithAlpha(Hex(0x1A4A12), 0.5));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    for (int i = 0; i < 3; ++i) { // coconuts
        // Three coconuts sit at tx - 6, tx and tx + 6. The middle one is 3 px lower. They are
        // drawn after the fronds, so they sit on top.
        auto nut = [=](cairo_t* c) { EllipsePath(c, tx - 6 + i * 6, ty + 6 + (i % 2) * 3, 5.5, 5.5); };
        TBodyStyle s;
        s.Base = Hex(0x6A4A20);
        s.OutlineWidth = 1.1;
        s.RimWidth = 1;
        s.ShadowAlpha = 0.3;
        DrawBody(cr, nut, s);
    }
}

void BigLeaf(cairo_t* cr, double x, double y, double angle, double len, TColor c, uint64_t seed) {
    TRng rng(seed);
    cairo_save(cr);
    // The leaf is built in a rotated local frame: it starts at the origin and points along +x to
    // len, and the width w is taken across its middle.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    double w = len * rng.Range(0.3, 0.4);
    auto leaf = [=](cairo_t* cc) {
        cairo_move_to(cc, 0, 0);
        cairo_curve_to(cc, len * 0.2, -w, len * 0.8, -w * 0.9, len, 0);
        cairo_curve_to(cc, len * 0.8, w * 0.9, len * 0.2, w, 0, 0);
        cairo_close_path(cc);
    };
    TBodyStyle s;
    s.Base = c;
    s.OutlineColor = Darker(c, 0.6);
    s.OutlineWidth = 1.6;
    s.RimWidth = 4;
    s.ShadowAlpha = 0.4;
    s.ShadowBlur = 5;
    s.ShadowDx = 3;
    s.ShadowDy = 5;
    s.HighlightAlpha = 0.3;
    DrawBody(cr, leaf, s);
    // The midrib is a lighter stroke along the leaf's axis from x = 2 to 0.95*len.
    cairo_move_to(cr, 2, 0);
    cairo_curve_to(cr, len * 0.4, -2, len * 0.7, -1, len * 0.95, 0);
    SetColor(cr, WithAlpha(Lighter(c, 0.4), 0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Six pairs of veins leave the midrib at t = k/7 and slant forward by 0.08*len. They reach
    // 0.7*w*sin(tπ) to each side, so veins are longest mid-leaf. They are not clipped to the leaf.
    for (int k = 1; k < 7; ++k) {
        double t = k / 7.0;
        for (int sgn = -1; sgn <= 1; sgn += 2) {
            cairo_move_to(cr, len * t, 0);
            cairo_line_to(cr, len * (t + 0.08), sgn * w * 0.7 * std::sin(t * M_PI));
        }
    }
    SetColor(cr, WithAlpha(Darker(c, 0.4), 0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Vignette(cairo_t* cr, double alpha) {
    // The vignette is centred on (445, 320), the middle of the board area 215..675 x 90..550. It
    // is clear within 200 px, darkens to alpha at 560 px, and stays at alpha beyond that.
    cairo_pattern_t* g = cairo_pattern_create_radial(445, 320, 200, 445, 320, 560);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.04, 0.02, alpha);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

// Soft light pooled under the board so the tiles sit on a calm, slightly brighter ground.
void BoardHaze(cairo_t* cr, TColor c, double alpha) {
    cairo_save(cr);
    // Scaling by (300, 270) turns the unit circle and its gradient into an ellipse with radii 300
    // x 270 over the board. Only that ellipse is filled.
    cairo_translate(cr, 445, 320);
    cairo_scale(cr, 300, 270);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, c.R, c.G, c.B, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, c.R, c.G, c.B, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void Grass(cairo_t* cr, double y, int count, TColor c, uint64_t seed, double height) {
    TRng rng(seed);
    // The round cap is set on cr and not restored, so it stays in force for later strokes on this
    // context.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        // Blade bases are scattered across -10..810 and from y - 10 to y + 60. Heights are 0.6 to
        // 1.2 times height, and the tip leans sideways by up to 0.4*h.
        double x = rng.Range(-10, 810), yy = y + rng.Range(-10, 60), h = rng.Range(0.6, 1.2) * height;
        double lean = rng.Range(-0.4, 0.4);
        cairo_move_to(cr, x, yy);
        cairo_curve_to(cr, x, yy - h * 0.5, x + lean * h * 0.5, yy - h * 0.8, x + lean * h, yy - h);
        SetColor(cr, Mix(c, Lighter(c, 0.35), rng.Next()));
        cairo_set_line_width(cr, rng.Range(1.5, 3));
        cairo_stroke(cr);
    }
}

void Tropical(cairo_t* cr) {
    // Layers are painted from back to front: sky, sun, clouds, islands, sea, beach, haze, palms,
    // leaves and vignette. Each layer covers the ones before it.
    scenery::VerticalGradient(cr, 0, 380, {{0, Hex(0x2A9AE8)}, {0.6, Hex(0x7ED4F8)}, {1, Hex(0xD8F4FF)}});
    SunGlow(cr, 640, 70, 320, Hex(0xFFF0B0), 0.9);
    Rays(cr, 640, 70, 18, 600, 0.18, 5);
    Cloud(cr, 120, 70, 1.1, 0.95, 1);
    Cloud(cr, 430, 40, 0.8, 0.85, 2);
    Cloud(cr, 760, 150, 0.9, 0.8, 3);
    // far islands, then the sea with sparkles, then the beach
    Hills(cr, 330, 26, 0.012, Hex(0x6AA8B8), Hex(0x7AB8C8), 11, false);
    cairo_rectangle(cr, 0, 330, 800, 270);
    cairo_pattern_t* sea = cairo_pattern_create_linear(0, 330, 0, 520);
    cairo_pattern_add_color_stop_rgb(sea, 0, 0.16, 0.62, 0.82);
    cairo_pattern_add_color_stop_rgb(sea, 0.6, 0.12, 0.78, 0.8);
    cairo_pattern_add_color_stop_rgb(sea, 1, 0.45, 0.9, 0.82);
    cairo_set_source(cr, sea);
    cairo_fill(cr);
    cairo_pattern_destroy(sea);
    TRng rng(77);
    for (int i = 0; i < 140; ++i) {
        // Glints grow with depth: the factor 0.4 + (y - 330)/200 is about 0.43 at y 336 and 1.25
        // at y 500, so nearer water has longer streaks.
        double x = rng.Range(0, 800), y = rng.Range(336, 500), w = rng.Range(6, 26) * (0.4 + (y - 330) / 200);
        cairo_move_to(cr, x - w / 2, y);
        cairo_line_to(cr, x + w / 2, y);
        cairo_set_source_rgba(cr, 1, 1, 1, rng.Range(0.2, 0.6));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // sand with a foam edge
    auto beach = [](cairo_t* c) {
        cairo_move_to(c, -10, 610);
        cairo_line_to(c, -10, 470);
        cairo_curve_to(c, 200, 520, 420, 500, 560, 520);
        cairo_curve_to(c, 680, 535, 760, 500, 810, 480);
        cairo_line_to(c, 810, 610);
        cairo_close_path(c);
    };
    cairo_save(cr);
    beach(cr);
    cairo_pattern_t* sand = cairo_pattern_create_linear(0, 470, 0, 600);
    cairo_pattern_add_color_stop_rgb(sand, 0, 0.99, 0.9, 0.66);
    cairo_pattern_add_color_stop_rgb(sand, 1, 0.9, 0.72, 0.44);
    cairo_set_source(cr, sand);
    // The path is kept after the fill so the same edge can be stroked white at 5 px as foam. Half
    // of the stroke lies over the sand and half over the sea.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(sand);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_restore(cr);
    TRng srng(5);
    for (int i = 0; i < 300; ++i) {
        EllipsePath(cr, srng.Range(0, 800), srng.Range(500, 600), 1, 0.8);
        cairo_set_source_rgba(cr, 0.7, 0.5, 0.25, 0.35);
        cairo_fill(cr);
    }
    // The haze is laid after the ground but before the palms and leaves, so those foreground
    // plants keep their full colour.
    BoardHaze(cr, Hex(0xFFFFFF), 0.18);
    // The palms stand in the side bands left and right of the board. Their feet are at or below
    // the bottom edge, so the trunks rise out of the frame.
    PalmTree(cr, 60, 600, 330, 0.35, 21);
    PalmTree(cr, 170, 610, 240, 0.15, 22);
    PalmTree(cr, 770, 610, 360, -0.3, 23);
    PalmTree(cr, 690, 620, 220, -0.1, 24);
    BigLeaf(cr, -20, 560, -0.5, 170, Hex(0x3AA82A), 31);
    BigLeaf(cr, 820, 580, M_PI + 0.45, 160, Hex(0x4AB83A), 32);
    // The vignette comes last so it darkens every layer, the palms included.
    Vignette(cr, 0.35);
}

void Jungle(cairo_t* cr) {
    scenery::VerticalGradient(cr, 0, 600, {{0, Hex(0x8AD8A0)}, {0.45, Hex(0x3A9A5A)}, {1, Hex(0x14452A)}});
    // The sun sits 40 px above the top edge, so only its lower glow shows and the rays fan down
    // into the scene.
    SunGlow(cr, 440, -40, 380, Hex(0xF0FFB0), 0.75);
    Rays(cr, 440, -40, 14, 700, 0.22, 9);
    // layered canopy: far pale trunks, mid foliage, near dark leaves
    TRng rng(3);
    for (int i = 0; i < 9; ++i) {
        double x = rng.Range(0, 800), w = rng.Range(14, 30);
        // Each pale trunk is a full-height translucent band, so overlapping bands read as trunks
        // further back.
        cairo_rectangle(cr, x, 0, w, 600);
        cairo_set_source_rgba(cr, 0.3, 0.5, 0.35, 0.35);
        cairo_fill(cr);
    }
    Hills(cr, 360, 60, 0.02, Hex(0x4AA85A), Hex(0x2A6A3A), 61, false);
    Hills(cr, 470, 50, 0.016, Hex(0x3A8A3A), Hex(0x1A4A22), 62);
    BoardHaze(cr, Hex(0xE0FFD0), 0.22);
    for (int i = 0; i < 10; ++i) { // leaves sprouting from the edges
        // Leaves alternate sides and step 55 px down from y 60. Left leaves start at x = -30 and
        // point right (-0.5..0.3 rad). Right leaves start at x = 830 and point left (π - 0.3..π +
        // 0.5).
        bool left = i % 2 == 0;
        double y = 60 + i * 55 + rng.Range(-15, 15);
        double a = left ? rng.Range(-0.5, 0.3) : M_PI + rng.Range(-0.3, 0.5);
        BigLeaf(cr, left ? -30 : 830, y, a, rng.Range(150, 210),
                Mix(Hex(0x2A8A2A), Hex(0x6AC83A), rng.Next()), 70 + i);
    }
    for (int i = 0; i < 6; ++i) { // hanging vines
        // Vines hang from just above the top edge, about 150 px apart, with lengths from 50 to 110
        // px.
        double x = 30 + i * 150 + rng.Range(-30, 30), len = rng.Range(50, 110);
        cairo_move_to(cr, x, -5);
        cairo_curve_to(cr, x + 10, len * 0.4, x - 10, len * 0.7, x + 4, len);
        SetColor(cr, Hex(0x2A5A1A));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        for (double t = 0.2; t < 1; t += 0.2) {
            cairo_save(cr);
            // The leaf's anchor wiggles by ±5 px with sin(t*6) so it follows the vine's sway.
            cairo_translate(cr, x + std::sin(t * 6) * 5, len * t);
            cairo_rotate(cr, (int(t * 10) % 2) ? 0.6 : 2.5);
            auto leaf = [](cairo_t* c) {
                cairo_move_to(c, 0, 0);
                cairo_curve_to(c, 4, -5, 11, -5, 14, 0);
                cairo_curve_to(c, 11, 5, 4, 5, 0, 0);
                cairo_close_path(c);
            };
            TBodyStyle s;
            s.Base = Hex(0x5AB83A);
            s.OutlineColor = Hex(0x1A4A12);
            s.OutlineWidth = 1;
            s.RimWidth = 0;
            s.ShadowAlpha = 0.3;
            s.HighlightAlpha = 0.4;
            DrawBody(cr, leaf, s);
            cairo_restore(cr);
        }
    }
    // Grass is drawn over the hills' foot, with blade bases from y 550 to 620, and the vignette is
    // drawn after it.
    Grass(cr, 560, 220, Hex(0x2A7A2A), 66, 30);
    Vignette(cr, 0.45);
}

} // namespace

// This registers the five backgrounds as JPEG images GameBG1 to GameBG5. The image number is the
// scene's index in the array plus 1.
ARTGEN_FAMILY(Backgrounds) {
    using TScene = void (*)(cairo_t*);
    const TScene scenes[5] = {Tropical, PaintRainbowIsland, Jungle, PaintFlowerIsland, PaintFantasiaIsland};
    for (int i = 0; i < 5; ++i) {
        TScene scene = scenes[i];
        // The scene pointer is captured by value for each image. The painter ignores its cell and
        // draws in the picture's own 800 x 600 coordinates.
        Sink.Jpeg("GameBG" + std::to_string(i + 1), [scene](cairo_t* cr, const TCell&) { scene(cr); });
    }
}
