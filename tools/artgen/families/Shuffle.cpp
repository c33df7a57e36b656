// The shuffle button of the side panel: a glass orb in a golden ring that fills with a magic
// potion as fruits are collected; full, it glows under its cover with the shuffle arrows.
//
// Placement inside the 89 x 87 button: the orb is centred on (44.5, 44) with radius 34; the
// 68 x 62 liquid is meant to be drawn at (10, 13) of the button so that it fills the orb, clipped
// from the bottom; the 28 x 10 waves ride its surface.

#include "core/Registry.h"
#include "core/Style.h"

#include <cmath>

namespace {

const double OrbX = 44.5, OrbY = 44, OrbR = 34;

void ShuffleArrows(cairo_t* cr, double cx, double cy, double r, double alpha) {
    for (int k = 0; k < 2; ++k) {
        double a0 = k * M_PI + 0.35, a1 = a0 + M_PI - 0.7;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, a0, a1);
        double ex = cx + r * std::cos(a1), ey = cy + r * std::sin(a1);
        double tx = -std::sin(a1), ty = std::cos(a1); // tangent
        double nx = std::cos(a1), ny = std::sin(a1);
        for (int pass = 0; pass < 2; ++pass) {
            cairo_save(cr);
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, r, a0, a1 - 0.15);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, pass == 0 ? 8 : 4.5);
            cairo_set_source_rgba(cr, pass == 0 ? 0.25 : 1, pass == 0 ? 0.08 : 1, pass == 0 ? 0.3 : 1, alpha);
            cairo_stroke(cr);
            cairo_move_to(cr, ex + tx * 7, ey + ty * 7);
            cairo_line_to(cr, ex + nx * 7 - tx * 2, ey + ny * 7 - ty * 2);
            cairo_line_to(cr, ex - nx * 7 - tx * 2, ey - ny * 7 - ty * 2);
            cairo_close_path(cr);
            if (pass == 0) {
                cairo_set_line_width(cr, 3.5);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_stroke_preserve(cr);
            }
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
}

void Potion(cairo_t* cr, double cx, double cy, double rx, double ry, double glow) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(-0.2, -0.3, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.7 + glow * 0.2, 1);
    cairo_pattern_add_color_stop_rgb(g, 0.45, 0.85, 0.3, 0.9);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.42, 0.1, 0.62);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    TRng rng(88);
    for (int i = 0; i < 16; ++i) {
        double a = rng.Range(0, 6.28), d = std::sqrt(rng.Next()) * 0.8;
        double bx = cx + rx * d * std::cos(a), by = cy + ry * d * std::sin(a), br = rng.Range(1, 3);
        EllipsePath(cr, bx, by, br, br);
        cairo_set_source_rgba(cr, 1, 0.9, 1, 0.55);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

void Orb(cairo_t* cr, int state) {
    double dy = state == 2 ? 1.5 : 0;
    // The ring nearly fills the 89 x 87 pattern: its shadow and its hover glow are tight ones,
    // ending a pixel inside the pattern's sides.
    auto base = [](cairo_t* c) {
        cairo_move_to(c, 12, 66);
        cairo_curve_to(c, 12, 86, 77, 86, 77, 66);
        cairo_close_path(c);
    };
    TightShadow(cr, base, 0.5, 1, 1, 0.45);
    TBodyStyle bs;
    bs.Base = Pal::Wood;
    bs.OutlineWidth = 1.6;
    bs.RimWidth = 2;
    bs.ShadowAlpha = 0;
    DrawBody(cr, base, bs);
    auto ring = [=](cairo_t* c) { EllipsePath(c, OrbX, OrbY + dy * 0.6, OrbR + 5.5, OrbR + 4.5); };
    if (state == 1) TightGlow(cr, ring, Hex(0xFFF0A0), 2, 1.0);
    TightShadow(cr, ring, 0.5, state == 2 ? 0.4 : 1, 1, state == 2 ? 0.2 : 0.5);
    TBodyStyle rs;
    rs.Base = state == 2 ? Hex(0xB8821A) : (state == 1 ? Hex(0xFFD24A) : Hex(0xF2B533));
    rs.OutlineWidth = 1.8;
    rs.RimWidth = 2;
    rs.ShadowAlpha = 0;
    rs.HighlightAlpha = state == 2 ? 0.4 : 0.9;
    DrawBody(cr, ring, rs);
    for (int k = 0; k < 10; ++k) {
        double a = k * M_PI / 5;
        EllipsePath(cr, OrbX + (OrbR + 3) * std::cos(a), OrbY + dy + (OrbR + 2.8) * std::sin(a), 1.4, 1.4);
        SetColor(cr, Hex(0xFFF2B0));
        cairo_fill(cr);
    }
    // the empty glass
    auto glass = [=](cairo_t* c) { EllipsePath(c, OrbX, OrbY + dy, OrbR, OrbR - 1); };
    cairo_save(cr);
    glass(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(OrbX - 10, OrbY - 12 + dy, 2, OrbX, OrbY + dy, OrbR);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.32, 0.26, 0.44);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.1, 0.06, 0.18);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    ShuffleArrows(cr, OrbX, OrbY + dy, 17, 0.28);
    RimShade(cr, glass, Hex(0x000000, 0.6), 4);
    Outline(cr, glass, Pal::Ink, 1.5);
}

void Cover(cairo_t* cr, int frame) {
    auto glass = [](cairo_t* c) { EllipsePath(c, OrbX, OrbY, OrbR, OrbR - 1); };
    Glow(cr, glass, Hex(0xFF9AF0, 0.8), 4, frame ? 1.0 : 0.7);
    cairo_save(cr);
    glass(cr);
    cairo_clip(cr);
    Potion(cr, OrbX, OrbY, OrbR, OrbR - 1, frame);
    cairo_restore(cr);
    ShuffleArrows(cr, OrbX, OrbY, 17, 1);
    Outline(cr, glass, Pal::Ink, 1.5);
    Highlight(cr, OrbX - 13, OrbY - 16, 11, 6, -0.6, 0.95);
    Sparkle(cr, OrbX + (frame ? 18 : -20), OrbY + (frame ? -18 : 16), frame ? 9 : 6, 0.95);
    if (frame) Sparkle(cr, OrbX - 22, OrbY + 8, 5, 0.8);
}

// A wave riding the liquid's surface. Three of them overlap along the surface, so each fades out
// towards both ends (no hard vertical edge where one ends or meets the glass) and its light band
// fades down into the liquid; the pattern's 1-px border stays clear.
void Wave(cairo_t* cr, int frame, double w, double h) {
    double ph = frame * 2 * M_PI / 6;
    auto crest = [=](double x) {
        return h * 0.55 - 3.2 * std::sin(x / w * 2 * M_PI + ph) * std::sin(x / w * M_PI);
    };
    cairo_push_group(cr);
    cairo_move_to(cr, 0, h);
    for (double x = 0; x <= w; x += 1) cairo_line_to(cr, x, crest(x));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    cairo_pattern_t* band = cairo_pattern_create_linear(0, h * 0.25, 0, h - 1);
    cairo_pattern_add_color_stop_rgba(band, 0, 0.98, 0.6, 0.98, 0.9);
    cairo_pattern_add_color_stop_rgba(band, 0.45, 0.98, 0.6, 0.98, 0.6);
    cairo_pattern_add_color_stop_rgba(band, 1, 0.98, 0.6, 0.98, 0);
    cairo_set_source(cr, band);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    cairo_move_to(cr, 0, crest(0));
    for (double x = 0; x <= w; x += 1) cairo_line_to(cr, x, crest(x));
    cairo_set_source_rgba(cr, 1, 0.92, 1, 0.95);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // the soft ends
    cairo_pattern_t* ends = cairo_pattern_create_linear(1, 0, w - 1, 0);
    const double fade = 9 / (w - 2);
    cairo_pattern_add_color_stop_rgba(ends, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(ends, fade, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(ends, 1 - fade, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(ends, 1, 0, 0, 0, 1);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source(cr, ends);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_rectangle(cr, 1, 1, w - 2, h - 2);
    cairo_fill(cr);
}

} // namespace

ARTGEN_FAMILY(Shuffle) {
    Sink.Sheet("ShuffleButton", [](cairo_t* cr, const TCell& c) { Orb(cr, c.Index); });
    Sink.Sheet("ShuffleButtonLiquid",
               [](cairo_t* cr, const TCell& c) { Potion(cr, c.W / 2, c.H / 2, c.W / 2, c.H / 2, 0); });
    Sink.Sheet("ShuffleWave", [](cairo_t* cr, const TCell& c) { Wave(cr, c.Index, c.W, c.H); });
    Sink.Sheet("ShuffleEdgeCover", [](cairo_t* cr, const TCell& c) { Cover(cr, c.Index); });
}
