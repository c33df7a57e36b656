// Effects over the board: the selection frame, tile shines, the cyan sparkles thrown by matched
// tiles, little stars, and the coloured flashes under fruits in a matching swap.

#include "core/Registry.h"
#include "core/Style.h"

#include <cmath>

namespace {

// The selection frame round a tile. The 56 x 56 pattern is drawn 4 px left of and 7 px above the
// tile, 5 px further out than the frame itself, so the frame's glow fades out inside the pattern.
void Selection(cairo_t* cr, int kind) {
    // The shift is made before the save below, so it is not undone here: the brackets, sparkle and
    // "no" sign drawn after the restore share the frame's origin.
    cairo_translate(cr, 5, 5);
    // the box body then sits at (-0.5..44.5, 3.5..48.5) from here
    TColor c = kind == 0 ? Hex(0xFFF27A) : Hex(0xFF4A3A);
    // Two nested rounded rectangles filled even-odd leave a hollow band. The outer one spans x
    // 0.5..44.5 and y 2.5..45.5, the inner one x 4..41 and y 6..42, so the band is 3.5 px wide on
    // every side.
    auto ring = [](cairo_t* cc) {
        // The rule is set on whichever context the path is built on, so every caller of ring gets
        // the hollow band whatever rule that context held.
        cairo_set_fill_rule(cc, CAIRO_FILL_RULE_EVEN_ODD);
        RoundedRectPath(cc, 0.5, 2.5, 44, 43, 8);
        RoundedRectPath(cc, 4, 6, 37, 36, 5);
    };
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // The glow goes down first so that the gradient fill and the outline lie on top of it.
    TightGlow(cr, ring, WithAlpha(c, 0.9), 3, 0.9);
    // Discards any path left on the context so the fill below covers only the ring.
    cairo_new_path(cr);
    ring(cr);
    // The vertical axis from y 2 to 46 spans the band's full height of 2.5..45.5. The top is the
    // lightened colour; the bottom is deeper orange for kind 0 and dark red for the others.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 2, 0, 46);
    TColor top = Lighter(c, 0.6), bottom = kind == 0 ? Hex(0xFFB21A) : Hex(0xC81A1A);
    cairo_pattern_add_color_stop_rgb(g, 0, top.R, top.G, top.B);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.R, bottom.G, bottom.B);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Outline(cr, ring, kind == 0 ? Hex(0x7A4A06) : Hex(0x5A0A0A), 1.1);
    // Restores the fill rule saved at the cairo_save above; the translation from the start stays
    // in force.
    cairo_restore(cr);
    if (kind == 0) {
        // bright corner brackets
        for (int i = 0; i < 4; ++i) {
            // Bit 0 of i picks the right side and i / 2 the bottom; sx and sy point inwards from
            // that corner. For example i = 3 gives the bottom-right corner (44.5, 45.5) with sx =
            // sy = -1.
            double x = i % 2 ? 44.5 : 0.5, y = i / 2 ? 45.5 : 2.5, sx = i % 2 ? -1 : 1, sy = i / 2 ? -1 : 1;
            // Each bracket runs 2 px inside the edge from 11 px down to 4 px, rounds the corner,
            // then runs along the other edge. For i = 0 it goes (2.5, 13.5) to (2.5, 6.5), curves
            // to (4.5, 4.5), then runs to (11.5, 4.5).
            cairo_move_to(cr, x + sx * 2, y + sy * 11);
            cairo_line_to(cr, x + sx * 2, y + sy * 4);
            cairo_curve_to(cr, x + sx * 2, y + sy * 2, x + sx * 2, y + sy * 2, x + sx * 4, y + sy * 2);
            cairo_line_to(cr, x + sx * 11, y + sy * 2);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
            cairo_set_line_width(cr, 1.6);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
        Sparkle(cr, 40, 6, 6, 0.9);
    } else {
        // a "no" sign in the corner
        auto sign = [](cairo_t* cc) { EllipsePath(cc, 36, 38, 7, 7); };
        TBodyStyle s;
        s.Base = Hex(0xF03A2A);
        s.OutlineWidth = 1.1;
        s.RimWidth = 0;
        s.ShadowAlpha = 0.4;
        s.ShadowBlur = 1;
        DrawBody(cr, sign, s);
        // The two strokes cross at (36, 38), the sign's centre, reaching 3 px each way, well
        // inside its radius of 7.
        cairo_move_to(cr, 33, 35);
        cairo_line_to(cr, 39, 41);
        cairo_move_to(cr, 39, 35);
        cairo_line_to(cr, 33, 41);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

// Frame 0 draws the gloss band; any other frame draws the glint.
void TileShine(cairo_t* cr, int frame) {
    if (frame == 0) { // a diagonal gloss band across the tile
        cairo_save(cr);
        RoundedRectPath(cr, 1, 1, 44, 44, 7);
        // The clip keeps the paint inside the 44 x 44 rounded tile; the restore below removes it.
        cairo_clip(cr);
        // The stops at 0.25 and 0.75 are fully transparent, so the band fills only the middle half
        // of this diagonal axis and is brightest at 0.5.
        cairo_pattern_t* g = cairo_pattern_create_linear(4, 0, 42, 46);
        cairo_pattern_add_color_stop_rgba(g, 0.25, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 0.9, 0.75);
        cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 0.55, 1, 1, 0.9, 0.75);
        cairo_pattern_add_color_stop_rgba(g, 0.75, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
    } else { // a soft glint with a twinkle
        // Past radius 22 the last stop, with alpha 0, applies, so painting the whole cell leaves
        // only the round glint.
        cairo_pattern_t* g = cairo_pattern_create_radial(23, 23, 0, 23, 23, 22);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.9, 0.8);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.7, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        Sparkle(cr, 23, 23, 18, 1);
    }
}

void CyanSpark(cairo_t* cr, int frame) {
    // The frame indexes this 5-entry table, so frames run 0..4. The spark grows to full size at
    // frame 2 and then shrinks.
    const double sizes[5] = {0.45, 0.8, 1.0, 0.7, 0.4};
    double s = sizes[frame], cx = 19, cy = 19;
    // At frame 2 (s = 1) the disc has radius 18 and the cyan star reaches 17.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 18 * s);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.85, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.35, 0.3, 0.95, 1, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.7, 1, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, 18 * s, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_new_path(cr);
    // Both stars add frame * 0.2 to the same argument, and the inner one adds a further π/4, so
    // the pair turns from frame to frame.
    StarPath(cr, cx, cy, 2.2 * s, 17 * s, 4, frame * 0.2);
    cairo_set_source_rgba(cr, 0.75, 1, 1, 0.95);
    cairo_fill(cr);
    StarPath(cr, cx, cy, 1.5 * s, 9 * s, 4, M_PI / 4 + frame * 0.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
}

void LittleStar(cairo_t* cr, int frame) {
    if (frame == 0) {
        Sparkle(cr, 8, 8, 6.5, 1);
        return;
    }
    // The same path builder feeds the glow and the body, so both share one outline.
    auto star = [](cairo_t* c) { StarPath(c, 8, 8.3, 2.7, 6.0, 5, 0); };
    TightGlow(cr, star, Hex(0xFFF6A0), 1, 0.8);
    TBodyStyle s;
    s.Base = Hex(0xFFE04A);
    s.OutlineColor = Hex(0xB86A0A);
    s.OutlineWidth = 0.8;
    s.RimWidth = 0;
    s.ShadowAlpha = 0;
    s.HighlightAlpha = 1;
    DrawBody(cr, star, s);
}

// The flash under a fruit in a matching swap: a streak of the fruit's colour along the swap.
void SwapFlash(cairo_t* cr, int fruit, double w, double h, bool horizontal) {
    TColor c = FruitColor(fruit);
    double cx = w / 2, cy = h / 2;
    // The radii end up as follows. Horizontal: rx = w/2 - 2 along the swap and ry = w * 0.16
    // across it. Vertical: rx = w * 0.34 across (set on the next line) and ry = h/2 - 2 along it.
    // A horizontal 46 x 46 cell gives 21 by 7.36.
    double rx = horizontal ? w / 2 - 2 : h * 0.36, ry = horizontal ? w * 0.16 : h / 2 - 2;
    if (!horizontal) rx = w * 0.34;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Under this scale the unit circle and the radius-1 gradient become the ellipse. The restore
    // below drops the scale so the speed lines keep an even 1.6 px width.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    TColor l = Lighter(c, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.95, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.3, l.R, l.G, l.B, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 0.7, c.R, c.G, c.B, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, c.R, c.G, c.B, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // speed lines along the swap
    for (int i = -2; i <= 2; ++i) {
        // Five lines sit 13% of the cross size apart. Their half-lengths are 0.42, 0.35 and 0.28
        // of the length along the swap, for |i| = 0, 1 and 2. For w = 46 the middle line spans
        // 38.64 px.
        double off = i * (horizontal ? h : w) * 0.13,
               len = (horizontal ? w : h) * (0.42 - std::abs(i) * 0.07);
        if (horizontal) {
            cairo_move_to(cr, cx - len, cy + off);
            cairo_line_to(cr, cx + len, cy + off);
        } else {
            cairo_move_to(cr, cx + off, cy - len);
            cairo_line_to(cr, cx + off, cy + len);
        }
        // The middle line has alpha 0.55 and the outer ones 0.43 and 0.31.
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55 - std::abs(i) * 0.12);
        cairo_set_line_width(cr, 1.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

} // namespace

ARTGEN_FAMILY(BoardEffects) {
    // The cell index picks the kind, so cell 0 is the yellow frame and the rest are red.
    Sink.Sheet("TileSelection", [](cairo_t* cr, const TCell& c) { Selection(cr, c.Index); });
    Sink.Sheet("TileShine", [](cairo_t* cr, const TCell& c) { TileShine(cr, c.Index); });
    Sink.Sheet("CyanParticle", [](cairo_t* cr, const TCell& c) { CyanSpark(cr, c.Index); });
    Sink.Sheet("LittleStars", [](cairo_t* cr, const TCell& c) { LittleStar(cr, c.Index); });
    // Adds 1 so that the first cell draws fruit 1.
    Sink.Sheet("FruitsFlashHorz",
               [](cairo_t* cr, const TCell& c) { SwapFlash(cr, c.Index + 1, c.W, c.H, true); });
    Sink.Sheet("FruitsFlashVert",
               [](cairo_t* cr, const TCell& c) { SwapFlash(cr, c.Index + 1, c.W, c.H, false); });
}
