/*
 * Draws the menu art with cairo: plank buttons and their captions, windows built from a frame,
 * felt and a title plaque, small ornaments, and the lettered game title. StateOf maps a cell's
 * pattern index to a TButtonState, and WoodButton passes that state to both Plank and
 * PlankCaption, so the plank and its text change together. Each outline is a lambda that builds a
 * path, so shadow, rim, outline and body helpers can trace the same shape again. Textured pieces
 * seed TRng from their own size or a given seed. Clips and transforms are kept between cairo_save
 * and cairo_restore.
 */
#include "families/MenuKit.h"

#include <algorithm>
#include <cmath>
#include <pango/pangocairo.h>
#include <vector>

namespace menukit {

namespace {

// The three plank colours: the top and bottom stops of the vertical gradient, and the colour of
// the grain lines.
struct TPlankColors {
    TColor Top, Bottom, Grain;
};

// Any kind not listed, including plWood, falls to the default case and gets the wood colours.
TPlankColors ColorsOf(TPlankKind kind) {
    switch (kind) {
    case plLeaf:
        return {Hex(0x9BDC5C), Hex(0x3A9632), Hex(0x1F6B25)};
    case plBerry:
        return {Hex(0xF58A6E), Hex(0xB8372E), Hex(0x7A1E18)};
    case plSky:
        return {Hex(0x8EDCF8), Hex(0x2B86CC), Hex(0x164F86)};
    case plWood:
    default:
        return {Hex(0xE8AA5E), Hex(0xA35A27), Hex(0x6B3716)};
    }
}

// Luma with weights 0.3/0.59/0.11, scaled a little differently per channel and lifted by 0.05,
// then mixed at 0.35 with a fixed grey. Alpha is kept. White (1,1,1) gives l = 1, so g = (0.97,
// 0.95, 0.91) before the mix.
TColor Grey(TColor c) {
    double l = 0.3 * c.R + 0.59 * c.G + 0.11 * c.B;
    TColor g{l * 0.92 + 0.05, l * 0.9 + 0.05, l * 0.86 + 0.05, c.A};
    return Mix(g, Hex(0x9C958C, c.A), 0.35);
}

// Applied to each of the plank's three colours, so every part of the plank moves the same way.
// Hover lightens and mixes in 14% gold, pressed darkens, and disabled greys. bsNormal and any
// other value pass through unchanged.
TColor ForState(TColor c, TButtonState st) {
    switch (st) {
    case bsHover:
        return Mix(Lighter(c, 0.26), Pal::Gold, 0.14);
    case bsPressed:
        return Darker(c, 0.16);
    case bsDisabled:
        return Grey(c);
    default:
        return c;
    }
}

// Closed leaf shape from the origin to (len, 0), made of two mirrored Béziers. At mid-length each
// side bulges about 0.77·wid, not the full wid. Callers translate and rotate first to place the
// leaf.
void LeafPath(cairo_t* cr, double len, double wid) {
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.25, -wid, len * 0.7, -wid * 1.05, len, 0);
    cairo_curve_to(cr, len * 0.7, wid * 1.05, len * 0.25, wid, 0, 0);
    cairo_close_path(cr);
}

// Both Plank (which draws the nails) and PlankCaption (which widens the inset to 16) call this, so
// the text keeps clear of the nail heads only while both use this same test.
bool HasNails(double w, double h) {
    return w >= 120 && h >= 30;
}

} // namespace

// The index is clamped, so out-of-range patterns map to the end states. With blThree, index 2 or 5
// gives disabled and -1 gives normal. The three-pattern layout has no pressed state.
TButtonState StateOf(TButtonLayout layout, int pattern) {
    if (layout == blFour) {
        static const TButtonState four[4] = {bsNormal, bsHover, bsPressed, bsDisabled};
        return four[std::clamp(pattern, 0, 3)];
    }
    static const TButtonState three[3] = {bsNormal, bsHover, bsDisabled};
    return three[std::clamp(pattern, 0, 2)];
}

// Base caption look: a vertical fill from white to a lighter bottom tone, an ink outline of the
// given width, and a shadow. Callers override fields for hover, disabled and titles.
TTextStyle CaptionStyle(double outline) {
    TTextStyle st;
    st.Fill = Pal::White;
    st.FillBottom = Hex(0xFFEFC2);
    st.OutlineColor = Pal::Ink;
    st.OutlineWidth = outline;
    st.Shadow = true;
    return st;
}

// Steps the size down by 0.5 from maxSize until the measured width plus the outline on both sides
// fits maxW and 80% of the height fits maxH. The size is in pixels and is written into the font
// string as size·0.75. If nothing fits, the loop ends at the first step at or below 7: 17 ends at
// 7, while 17.3 ends at 6.8. A maxSize of 7 or less is drawn unmeasured at that size.
double FitText(cairo_t* cr, const std::string& utf8, double cx, double cy, double maxW, double maxH,
               double maxSize, TTextStyle style, const std::string& face) {
    double size = maxSize;
    for (; size > 7; size -= 0.5) {
        // Pango sizes are points; the cairo image surfaces work at 96 dpi.
        style.Font = face + " " + std::to_string(size * 0.75);
        double w, h;
        MeasureText(cr, utf8, style, w, h);
        if (w + style.OutlineWidth * 2 <= maxW && h * 0.8 <= maxH) break;
    }
    // The font is rebuilt here because when no size fit, `size` has already moved one step past
    // the last measured value.
    style.Font = face + " " + std::to_string(size * 0.75);
    DrawText(cr, utf8, cx, cy, style);
    return size;
}

// Paint order matters: hover glow, shadow, the clipped gradient with grain and gloss or pressed
// shade, then rim, hover light, outline and nails on top. Every layer after the fill must come
// after it, or the fill would cover it.
void Plank(cairo_t* cr, double x, double y, double w, double h, TPlankKind kind, TButtonState st) {
    TPlankColors pc = ColorsOf(kind);
    TColor top = ForState(pc.Top, st), bottom = ForState(pc.Bottom, st), grain = ForState(pc.Grain, st);
    // The corner radius follows the height and is capped at 16: h = 30 gives 12.6, and h = 50
    // gives 16.
    double r = std::min(h * 0.42, 16.0);
    auto shape = [=](cairo_t* c) { RoundedRectPath(c, x, y, w, h, r); };
    // The shadow ends within PlankReach pixels of the plank (3 below it) and the hover glow fills
    // the padding to PlankReach + 1, so a button's pattern keeps a clear border with a margin of
    // PlankReach + 2.
    if (st == bsHover) {
        // Two glow passes: a wider pale one reaching PlankReach + 1, then a gold one at PlankReach
        // drawn over its inner part.
        TightGlow(cr, shape, WithAlpha(Hex(0xFFE27A), 0.9), PlankReach + 1, 1.0);
        TightGlow(cr, shape, WithAlpha(Pal::Gold, 0.9), PlankReach, 1.0);
    }
    // Pressed planks pass smaller shadow values than the other states, so a sunk plank's shadow is
    // lighter and closer.
    if (st == bsPressed)
        TightShadow(cr, shape, 0.4, 0.6, PlankReach, 0.45);
    else
        TightShadow(cr, shape, 0.7, 1.0, PlankReach, 0.5);

    // The clip keeps the gradient paint, the grain and the gloss inside the rounded shape. The
    // restore drops it before the rim and the outline, which draw over the edge.
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(g, 0, top.R, top.G, top.B, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.R, bottom.G, bottom.B, 1);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Grain (wood) or fine veins (leaf, berry, sky): thin wavy lines along the plank.
    TRng rng(uint64_t(w * 7 + h * 13) + uint64_t(kind));
    // The grain is seeded from size and kind only, so planks of the same size and kind get the
    // same grain. h = 30 gives 5 lines, each at a random point between 0.3 and 0.7 of its band of
    // h/lines.
    int lines = std::max(2, int(h / 6));
    for (int i = 0; i < lines; ++i) {
        double yy = y + (i + rng.Range(0.3, 0.7)) * h / lines;
        double amp = rng.Range(0.4, 1.4), ph = rng.Range(0, 6.28);
        cairo_move_to(cr, x, yy);
        // A polyline in 4 px steps that runs past the right edge, so the last segment reaches the
        // clip. The wave repeats about every 90 px (2π/0.07).
        for (double xx = x; xx <= x + w + 4; xx += 4)
            cairo_line_to(cr, xx, yy + amp * std::sin(ph + xx * 0.07));
        // Each line is stroked on its own, so each gets its own random alpha.
        SetColor(cr, WithAlpha(grain, rng.Range(0.12, 0.24)));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    // Gloss on the upper half.
    if (st != bsPressed) {
        cairo_pattern_t* gl = cairo_pattern_create_linear(0, y, 0, y + h * 0.55);
        // Disabled planks get a weaker gloss (0.22 instead of 0.5).
        double a = st == bsDisabled ? 0.22 : 0.5;
        cairo_pattern_add_color_stop_rgba(gl, 0, 1, 1, 1, a);
        cairo_pattern_add_color_stop_rgba(gl, 1, 1, 1, 1, 0.03);
        // The gloss is inset 3 px at each side and 2 px from the top and covers half the height.
        // Its gradient fades out by 0.55h.
        RoundedRectPath(cr, x + 3, y + 2, w - 6, h * 0.5, r * 0.8);
        cairo_set_source(cr, gl);
        cairo_fill(cr);
        cairo_pattern_destroy(gl);
    } else {
        // Pressed: the plank is sunk, its upper edge in shadow.
        cairo_pattern_t* sh = cairo_pattern_create_linear(0, y, 0, y + h * 0.45);
        cairo_pattern_add_color_stop_rgba(sh, 0, 0.1, 0.04, 0.02, 0.45);
        cairo_pattern_add_color_stop_rgba(sh, 1, 0.1, 0.04, 0.02, 0);
        // The rectangle covers the whole plank, but the clip from above trims the dark band to the
        // rounded shape.
        cairo_rectangle(cr, x, y, w, h);
        cairo_set_source(cr, sh);
        cairo_fill(cr);
        cairo_pattern_destroy(sh);
    }
    cairo_restore(cr);
    // Drawn after the restore, so the rim is not clipped. Its tone comes from the state-adjusted
    // bottom colour.
    RimShade(cr, shape, WithAlpha(Darker(bottom, 0.5), 0.55), 2.5);
    if (st == bsHover) { // lit from within: a warm light in the middle and along the rim
        cairo_save(cr);
        cairo_new_path(cr);
        shape(cr);
        cairo_clip(cr);
        // The translate and scale turn the unit-radius radial gradient into an ellipse centred at
        // 45% of the height with radii w/2 and 0.6h. For w = 160 and h = 36, the radii are 80 and
        // 21.6.
        cairo_translate(cr, x + w / 2, y + h * 0.45);
        cairo_scale(cr, w * 0.5, h * 0.6);
        cairo_pattern_t* lit = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(lit, 0, 1, 0.93, 0.62, 0.32);
        cairo_pattern_add_color_stop_rgba(lit, 1, 1, 0.93, 0.62, 0);
        cairo_set_source(cr, lit);
        cairo_paint(cr);
        cairo_pattern_destroy(lit);
        cairo_restore(cr);
        RimShade(cr, shape, WithAlpha(Hex(0xFFE27A), 0.85), 3);
    }
    // Drawn last among the shape layers so it covers the edges of the fill, glow and rim. Disabled
    // planks use a softer outline colour.
    Outline(cr, shape, st == bsDisabled ? Hex(0x4A443E) : Pal::Ink, 1.8);
    // Nail heads at both ends on wide planks.
    if (HasNails(w, h)) {
        // Nail centres sit r·0.55 + 2 in from each end, at half height. For w = 160 and h = 36 (r
        // = 15.12), that is 10.3 px from each end.
        for (double nx : {x + r * 0.55 + 2, x + w - r * 0.55 - 2}) {
            double ny = y + h / 2;
            auto nail = [=](cairo_t* c) { EllipsePath(c, nx, ny, 2.3, 2.3); };
            TBodyStyle ns;
            ns.Base = st == bsDisabled ? Hex(0xB0AAA2) : Hex(0xE6D3A4);
            ns.OutlineWidth = 0.8;
            ns.RimWidth = 0;
            ns.ShadowAlpha = 0.35;
            ns.ShadowBlur = 0.8;
            ns.ShadowDx = 0.4;
            ns.ShadowDy = 0.6;
            DrawBody(cr, nail, ns);
        }
    }
}

// An empty caption draws nothing. The outline is 2.2 on planks at least 34 tall and 1.7 otherwise.
// The text may use 70% of the plank height and the width left after the inset on both sides.
void PlankCaption(cairo_t* cr, double x, double y, double w, double h, const TCaption& caption,
                  TButtonState st) {
    if (caption.Text.empty()) return;
    TTextStyle ts = CaptionStyle(h >= 34 ? 2.2 : 1.7);
    if (st == bsHover) {
        ts.Fill = Pal::White;
        ts.FillBottom = Hex(0xFFF2A0);
    } else if (st == bsDisabled) {
        ts.Fill = Hex(0xE4DED6);
        ts.FillBottom = Hex(0xBDB5AA);
        ts.OutlineColor = Hex(0x4A443E);
        ts.Shadow = false;
    }
    // A pressed caption shifts by (1, 1.5) to follow the sunk plank.
    double dx = st == bsPressed ? 1 : 0, dy = st == bsPressed ? 1.5 : 0;
    // With nails the inset is at least 16, so the default 9 grows to 16. A larger inset is kept as
    // given.
    double inset = HasNails(w, h) ? std::max(caption.Inset, 16.0) : caption.Inset;
    FitText(cr, caption.Text, x + w / 2 + dx, y + h / 2 + dy, w - 2 * inset, h * 0.7, caption.MaxSize, ts,
            caption.Face);
}

void WoodButton(cairo_t* cr, const TCell& cell, const TCaption& caption, TPlankKind kind,
                TButtonLayout layout, double margin) {
    TButtonState st = StateOf(layout, cell.Index);
    // The extra pixel taken off the height leaves room for the shadow, which reaches one pixel
    // further down than the glow. For a 200×50 cell and margin 4, the plank is 192×41 at (4, 4).
    double x = margin, y = margin, w = cell.W - 2 * margin, h = cell.H - 2 * margin - 1;
    Plank(cr, x, y, w, h, kind, st);
    PlankCaption(cr, x, y, w, h, caption, st);
}

// Clipped to the rounded rectangle: a vertical green gradient, faint pressed leaves, and a soft
// radial light from the top. The rim shade is added after the clip is released.
void Felt(cairo_t* cr, double x, double y, double w, double h, double r) {
    auto shape = [=](cairo_t* c) { RoundedRectPath(c, x, y, w, h, r); };
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.20, 0.45, 0.31);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.09, 0.26, 0.18);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // A faint pattern of leaves pressed into the felt.
    TRng rng(uint64_t(w * 3 + h * 5));
    // The leaf count grows with area: 300×200 gives 33 + 3 = 36. Positions start 10 px before the
    // left and top edges so leaves can cross those edges, and the clip trims them.
    int n = int(w * h / 1800) + 3;
    for (int i = 0; i < n; ++i) {
        double lx = rng.Range(x - 10, x + w), ly = rng.Range(y - 10, y + h);
        double len = rng.Range(16, 30), ang = rng.Range(0, 6.28);
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        cairo_rotate(cr, ang);
        LeafPath(cr, len, len * 0.3);
        cairo_set_source_rgba(cr, 0.7, 1.0, 0.75, 0.045);
        cairo_fill(cr);
        cairo_move_to(cr, 2, 0);
        cairo_line_to(cr, len * 0.85, 0);
        cairo_set_source_rgba(cr, 0, 0.05, 0.02, 0.08);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Soft light from the top.
    cairo_pattern_t* l = cairo_pattern_create_radial(x + w * 0.4, y, 0, x + w * 0.4, y, std::max(w, h) * 0.8);
    cairo_pattern_add_color_stop_rgba(l, 0, 1, 1, 0.85, 0.12);
    cairo_pattern_add_color_stop_rgba(l, 1, 1, 1, 0.85, 0);
    cairo_set_source(cr, l);
    cairo_paint(cr);
    cairo_pattern_destroy(l);
    cairo_restore(cr);
    // Drawn after the restore, so it is not clipped, with a dark rim 5 wide.
    RimShade(cr, shape, Hex(0x06140C, 0.75), 5);
}

// Same build as the plank: shadow, then a clipped gradient with grain and upper gloss, then rim
// and outline. Seeded from its size, so equal plaques get equal grain.
void Plaque(cairo_t* cr, double x, double y, double w, double h, double r, TColor tint) {
    auto shape = [=](cairo_t* c) { RoundedRectPath(c, x, y, w, h, r); };
    TightShadow(cr, shape, 1.2, 2, 2, 0.5);
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    // Both wood tones are mixed 40% toward the tint, and the top is also lightened. The default
    // tint Pal::Wood keeps the plain wood look.
    TColor top = Lighter(Mix(Pal::WoodLight, tint, 0.4), 0.08), bottom = Mix(Pal::Wood, tint, 0.4);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(g, 0, top.R, top.G, top.B);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.R, bottom.G, bottom.B);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    TRng rng(uint64_t(w * 11 + h * 3));
    // At least 3 grain lines, one per 5 px of height, with a longer wave than the plank grain
    // (0.05 instead of 0.07).
    int lines = std::max(3, int(h / 5));
    for (int i = 0; i < lines; ++i) {
        double yy = y + (i + rng.Range(0.2, 0.8)) * h / lines;
        double amp = rng.Range(0.5, 1.6), ph = rng.Range(0, 6.28);
        cairo_move_to(cr, x, yy);
        for (double xx = x; xx <= x + w + 4; xx += 4)
            cairo_line_to(cr, xx, yy + amp * std::sin(ph + xx * 0.05));
        SetColor(cr, WithAlpha(Pal::WoodDark, rng.Range(0.12, 0.3)));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    cairo_pattern_t* gl = cairo_pattern_create_linear(0, y, 0, y + h * 0.5);
    cairo_pattern_add_color_stop_rgba(gl, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(gl, 1, 1, 1, 1, 0);
    cairo_set_source(cr, gl);
    cairo_rectangle(cr, x, y, w, h * 0.5);
    cairo_fill(cr);
    cairo_pattern_destroy(gl);
    cairo_restore(cr);
    RimShade(cr, shape, WithAlpha(Pal::WoodDark, 0.6), 3.5);
    Outline(cr, shape, Pal::Ink, 1.8);
}

// Has no clip: cairo_fill uses the path directly. The gradient runs from dark at the top to
// lighter at the bottom, so the slot reads as sunk, with a strong rim.
void Slot(cairo_t* cr, double x, double y, double w, double h, double r) {
    auto shape = [=](cairo_t* c) { RoundedRectPath(c, x, y, w, h, r); };
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.05, 0.10, 0.07);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.13, 0.22, 0.16);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    RimShade(cr, shape, Hex(0x000000, 0.7), 3);
    Outline(cr, shape, Pal::Ink, 1.4);
    // Light catching the lower lip.
    cairo_save(cr);
    cairo_new_path(cr);
    // The lip light is one pixel below the bottom edge and stops r in from each end, so it stays
    // off the rounded corners.
    cairo_move_to(cr, x + r, y + h + 1);
    cairo_line_to(cr, x + w - r, y + h + 1);
    cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The leaf is drawn along +x from (x, y) after the rotation. Leaves longer than 20 get a thicker
// outline. The midrib runs from 5% to 90% of the length with a slight upward bow. The restore
// undoes the translate and the rotate.
void Leaf(cairo_t* cr, double x, double y, double angle, double len, TColor base) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    auto leaf = [=](cairo_t* c) { LeafPath(c, len, len * 0.33); };
    TBodyStyle st;
    st.Base = base;
    st.OutlineColor = Darker(Pal::LeafDark, 0.35);
    st.OutlineWidth = len > 20 ? 1.3 : 1.0;
    st.RimWidth = 0;
    st.ShadowAlpha = 0.35;
    st.ShadowBlur = 1.5;
    st.ShadowDx = 0.8;
    st.ShadowDy = 1.2;
    st.HighlightAlpha = 0.45;
    st.LightX = 0.4;
    st.LightY = 0.2;
    DrawBody(cr, leaf, st);
    // Clears any path left by DrawBody, so the midrib starts alone.
    cairo_new_path(cr);
    cairo_move_to(cr, len * 0.05, 0);
    cairo_curve_to(cr, len * 0.4, -len * 0.03, len * 0.7, -len * 0.02, len * 0.9, 0);
    SetColor(cr, WithAlpha(Pal::LeafDark, 0.7));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void LeafSprig(cairo_t* cr, double x, double y, double angle, double size, int leaves, uint64_t seed) {
    TRng rng(seed);
    for (int i = 0; i < leaves; ++i) {
        // The leaves fan over 1.8 rad centred on `angle`. Four leaves get spreads of -0.9, -0.3,
        // 0.3 and 0.9. A single leaf gets spread 0, which avoids dividing by zero. Zero leaves
        // draws nothing.
        double spread = leaves > 1 ? (double(i) / (leaves - 1) - 0.5) * 1.8 : 0;
        double a = angle + spread + rng.Range(-0.15, 0.15);
        // The outer leaves are shorter: a spread of 0.9 cuts the length by 22.5% on top of the
        // random 0.75–1.0.
        double len = size * rng.Range(0.75, 1.0) * (1.0 - std::fabs(spread) * 0.25);
        // Odd leaves lean light and even leaves lean dark, so neighbouring leaves differ.
        TColor base = Mix(Pal::Leaf, i % 2 ? Pal::LeafLight : Pal::LeafDark, rng.Range(0.15, 0.45));
        Leaf(cr, x, y, a, len, base);
    }
}

// The petals are evenly spaced starting at `turn`. Each is an ellipse centred 0.55r out and turned
// along its radius. The gold heart is drawn last, over the petal bases. With petalsCount 0, only
// the heart is drawn.
void Flower(cairo_t* cr, double cx, double cy, double r, TColor petals, int petalsCount, double turn) {
    for (int i = 0; i < petalsCount; ++i) {
        double a = turn + i * 2 * M_PI / petalsCount;
        double px = cx + std::cos(a) * r * 0.55, py = cy + std::sin(a) * r * 0.55;
        // save/restore inside the path builder limits the transform to building the path. cairo
        // keeps the path already built, so the petal stays rotated.
        auto petal = [=](cairo_t* c) {
            cairo_save(c);
            cairo_translate(c, px, py);
            cairo_rotate(c, a);
            EllipsePath(c, 0, 0, r * 0.52, r * 0.36);
            cairo_restore(c);
        };
        TBodyStyle st;
        st.Base = petals;
        st.OutlineWidth = std::max(0.8, r * 0.08);
        st.OutlineColor = Darker(petals, 0.6);
        st.RimWidth = 0;
        st.ShadowAlpha = 0.25;
        st.ShadowBlur = 1;
        st.HighlightAlpha = 0.5;
        DrawBody(cr, petal, st);
    }
    auto heart = [=](cairo_t* c) { EllipsePath(c, cx, cy, r * 0.3, r * 0.3); };
    TBodyStyle hs;
    hs.Base = Pal::Gold;
    hs.OutlineWidth = std::max(0.7, r * 0.07);
    hs.OutlineColor = Pal::GoldDark;
    hs.RimWidth = 0;
    hs.ShadowAlpha = 0.2;
    hs.ShadowBlur = 1;
    DrawBody(cr, heart, hs);
}

// Body with rim and shadow, then an inner ring at 0.72r, five dots 0.28r out, a light centre dot
// and a highlight at the upper left.
void Coin(cairo_t* cr, double cx, double cy, double r) {
    auto disc = [=](cairo_t* c) { EllipsePath(c, cx, cy, r, r); };
    TBodyStyle st;
    st.Base = Pal::Gold;
    st.OutlineColor = Darker(Pal::GoldDark, 0.45);
    st.OutlineWidth = std::max(1.0, r * 0.1);
    st.RimWidth = r * 0.18;
    st.ShadowAlpha = 0.4;
    st.ShadowBlur = std::max(1.0, r * 0.12);
    DrawBody(cr, disc, st);
    // Inner ring and a embossed flower.
    cairo_save(cr);
    // Clears the current path so the ring arc does not join leftover path from DrawBody.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * M_PI);
    SetColor(cr, WithAlpha(Pal::GoldDark, 0.8));
    cairo_set_line_width(cr, std::max(0.8, r * 0.07));
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        // The first dot sits straight up (-π/2), and the others follow every 72°. All five are
        // added to one path and filled in one call.
        double a = -M_PI / 2 + i * 2 * M_PI / 5;
        EllipsePath(cr, cx + std::cos(a) * r * 0.28, cy + std::sin(a) * r * 0.28, r * 0.2, r * 0.2);
    }
    SetColor(cr, WithAlpha(Pal::GoldDark, 0.75));
    cairo_fill(cr);
    EllipsePath(cr, cx, cy, r * 0.14, r * 0.14);
    SetColor(cr, Hex(0xFFF2A8));
    cairo_fill(cr);
    cairo_restore(cr);
    Highlight(cr, cx - r * 0.35, cy - r * 0.4, r * 0.35, r * 0.2, -0.6, 0.85);
}

// Stroked twice along the same line: ink at width + 2, then the rope colour at width. This leaves
// a 1 px ink edge on each side, and the round caps carry that edge round the ends.
void Rope(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, width + 2);
    cairo_stroke(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColor(cr, Hex(0xC9A46A));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    // Twist marks.
    double len = std::hypot(x1 - x0, y1 - y0);
    // Lines of 1 px or less get no twist marks, which keeps the unit vector from dividing by a
    // near-zero length.
    if (len > 1) {
        double ux = (x1 - x0) / len, uy = (y1 - y0) / len, nx = -uy, ny = ux;
        // The ticks start half a width in and repeat every 0.9 width. Each spans ±0.45 width
        // across and ±0.3 width along, so it slants. Width 6 over 60 px gives 11 ticks, stroked
        // together in one call.
        for (double t = width * 0.5; t < len; t += width * 0.9) {
            double px = x0 + ux * t, py = y0 + uy * t;
            cairo_move_to(cr, px - nx * width * 0.45 - ux * width * 0.3,
                          py - ny * width * 0.45 - uy * width * 0.3);
            cairo_line_to(cr, px + nx * width * 0.45 + ux * width * 0.3,
                          py + ny * width * 0.45 + uy * width * 0.3);
        }
        SetColor(cr, WithAlpha(Hex(0x6B4A22), 0.8));
        cairo_set_line_width(cr, std::max(0.8, width * 0.22));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The stem is a cubic with both control points at the midpoint pushed down by `sag`. It gets a
// dark stroke 1.6 wider, then the leaf-colour stroke. The leaves are drawn afterwards, on top.
void Vine(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double width, uint64_t seed) {
    double mx = (x0 + x1) / 2, my = (y0 + y1) / 2 + sag;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, mx, my, mx, my, x1, y1);
    SetColor(cr, Darker(Pal::LeafDark, 0.4));
    cairo_set_line_width(cr, width + 1.6);
    cairo_stroke(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, mx, my, mx, my, x1, y1);
    SetColor(cr, Mix(Pal::Leaf, Pal::LeafDark, 0.4));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
    TRng rng(seed);
    // One leaf per 16 px of chord at the interior points only. 100 px gives n = 6, so leaves sit
    // at t = 1/6 … 5/6. A chord under 32 px gives no leaves.
    int n = int(std::hypot(x1 - x0, y1 - y0) / 16);
    for (int i = 1; i < n; ++i) {
        double t = double(i) / n, u = 1 - t;
        // Point on the quadratic-like curve (both controls at the middle).
        double px = u * u * u * x0 + 3 * u * u * t * mx + 3 * u * t * t * mx + t * t * t * x1;
        double py = u * u * u * y0 + 3 * u * u * t * my + 3 * u * t * t * my + t * t * t * y1;
        // Leaves alternate sides of the chord direction, turned out by 0.9–1.5 rad.
        double a = (i % 2 ? -1 : 1) * rng.Range(0.9, 1.5) + std::atan2(y1 - y0, x1 - x0);
        Leaf(cr, px, py, a, rng.Range(9, 13), Mix(Pal::Leaf, Pal::LeafLight, rng.Range(0, 0.5)));
    }
}

void MenuWindow(cairo_t* cr, double w, double h, const std::string& title, double titleSize,
                double blankPlaqueWidth) {
    // m is the outer margin, border is the frame width, and r is the frame's corner radius.
    const double m = 5, border = 13, r = 22; // m: the frame, its shadow and a clear pixel
    const bool plaque = !title.empty() || blankPlaqueWidth > 0;
    // With a plaque the frame moves down 10 px, so the plaque at py = 2 overhangs the top edge.
    // For h = 300, fy = 15 and fh = 280.
    double fx = m, fy = m + (plaque ? 10 : 0), fw = w - 2 * m, fh = h - fy - m;
    WoodFrame(cr, fx, fy, fw, fh, r, border);
    // The felt sits inside the frame with radius r - border + 2 = 11 and is outlined with the same
    // rectangle.
    Felt(cr, fx + border, fy + border, fw - 2 * border, fh - 2 * border, r - border + 2);
    Outline(
        cr,
        [=](cairo_t* c) {
            RoundedRectPath(c, fx + border, fy + border, fw - 2 * border, fh - 2 * border, r - border + 2);
        },
        Pal::Ink, 1.4);
    // Leaf sprigs over the two top corners and a flower on the left one.
    LeafSprig(cr, fx + 8, fy + 11, 0.5, 25, 4, uint64_t(w) * 3 + 1);
    LeafSprig(cr, fx + fw - 8, fy + 11, M_PI - 0.5, 25, 4, uint64_t(h) * 5 + 2);
    Flower(cr, fx + 12, fy + 12, 9, Pal::Coral, 5, 0.3);
    Flower(cr, fx + fw - 13, fy + 13, 7, Hex(0xFFB3D9), 5, 0.1);
    if (title.empty() && blankPlaqueWidth > 0) {
        // The width is capped at w - 70, so the plaque keeps at least 35 px at each side. With
        // titleSize 22, ph = 42, so the plaque's middle is 2 + 21 = 23 px below the top.
        const double pw = std::min(w - 70, blankPlaqueWidth), ph = titleSize + 20;
        const double px = (w - pw) / 2, py = 2;
        Plaque(cr, px, py, pw, ph, ph * 0.45);
        LeafSprig(cr, px + 4, py + ph * 0.55, M_PI * 0.95, 15, 3, 77);
        // The left sprig points almost straight left (0.95π) and the right one nearly right (0.05
        // rad). The fixed seeds 77 and 78 give every plaque the same sprigs.
        LeafSprig(cr, px + pw - 4, py + ph * 0.55, 0.1 - 0.05, 15, 3, 78);
    }
    if (!title.empty()) {
        TTextStyle ts = CaptionStyle(2.6);
        // The title is measured at full titleSize to size the plaque: its width plus 64. FitText
        // may still shrink it to fit pw - 28.
        ts.Font = LetterFace + " " + std::to_string(titleSize * 0.75);
        double tw, th;
        MeasureText(cr, title, ts, tw, th);
        double pw = std::min(w - 70, tw + 64), ph = titleSize + 20;
        double px = (w - pw) / 2, py = 2;
        Plaque(cr, px, py, pw, ph, ph * 0.45);
        LeafSprig(cr, px + 4, py + ph * 0.55, M_PI * 0.95, 15, 3, 77);
        LeafSprig(cr, px + pw - 4, py + ph * 0.55, 0.1 - 0.05, 15, 3, 78);
        FitText(cr, title, w / 2, py + ph / 2, pw - 28, ph, titleSize, ts, LetterFace);
    }
}

namespace {

// One glyph of the title, with its own gradient and a thick cream sticker rim.
void TitleGlyph(cairo_t* cr, PangoLayout* layout, double x, double y, double angle, double size, TColor top,
                TColor bottom) {
    // The logical extents give the glyph centre. The path lambda rotates about that centre and
    // starts the layout at its top-left, so the angle tilts the glyph in place.
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    double cx = x + logical.width / 2.0, cy = y + logical.height / 2.0;
    auto path = [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, cx, cy);
        cairo_rotate(c, angle);
        cairo_move_to(c, -logical.width / 2.0, -logical.height / 2.0);
        pango_cairo_layout_path(c, layout);
        cairo_restore(c);
    };
    // Three centred strokes from wide to narrow: ink at 0.26·size, cream at 0.15 and ink at 0.06.
    // Each narrower stroke covers the inner part of the one before. At size 60, outside the glyph
    // this leaves ink from 4.5 to 7.8 px, cream from 1.8 to 4.5 px and ink up to 1.8 px. The fill
    // then covers the inside.
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    path(cr);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, size * 0.26);
    cairo_stroke(cr);
    cairo_new_path(cr);
    path(cr);
    SetColor(cr, Hex(0xFFF6DE));
    cairo_set_line_width(cr, size * 0.15);
    cairo_stroke(cr);
    cairo_new_path(cr);
    path(cr);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, size * 0.06);
    cairo_stroke(cr);
    cairo_new_path(cr);
    path(cr);
    // The gradient spans the glyph's ink box in unrotated coordinates, so the small tilt barely
    // shifts it.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y + ink.y, 0, y + ink.y + ink.height);
    cairo_pattern_add_color_stop_rgb(g, 0, top.R, top.G, top.B);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.R, bottom.G, bottom.B);
    cairo_set_source(cr, g);
    // fill_preserve keeps the glyph path, so the clip that follows limits the gloss to the glyph.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    // Gloss on the upper part of the glyph.
    cairo_clip(cr);
    cairo_pattern_t* gl = cairo_pattern_create_linear(0, y + ink.y, 0, y + ink.y + ink.height * 0.5);
    cairo_pattern_add_color_stop_rgba(gl, 0, 1, 1, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(gl, 1, 1, 1, 1, 0);
    cairo_set_source(cr, gl);
    cairo_paint(cr);
    cairo_pattern_destroy(gl);
    // Drops the clip and the round line join set above.
    cairo_restore(cr);
}

} // namespace

void GameTitle(cairo_t* cr, double cx, double cy, double w, bool withSubtitle) {
    // tops and bottoms hold one entry per byte of this word, nine each. Any other word needs
    // arrays of matching length.
    const std::string word = "Quillmere";
    // Letter colours run through the fruit colours so the title reads as the game's own.
    static const uint32_t tops[9] = {0xFFE45C, 0xFF8C7A, 0xB8F06A, 0xD39CFF, 0xFFB860,
                                     0x8FB6FF, 0xFFE45C, 0xFF8C7A, 0xB8F06A};
    static const uint32_t bottoms[9] = {0xF29A12, 0xD81E3A, 0x3EA52A, 0x7A30C8, 0xE8620E,
                                        0x2A4CC0, 0xF29A12, 0xD81E3A, 0x3EA52A};
    // The font size is a fifth of the target width, in pixels, and goes into the font string as
    // points (·0.75).
    double size = w / 5.0;
    cairo_save(cr);
    PangoFontDescription* fd =
        pango_font_description_from_string((LatinTitleFace + " " + std::to_string(size * 0.75)).c_str());
    // Measure the whole word for centring.
    std::vector<PangoLayout*> glyphs;
    std::vector<double> widths;
    double total = 0;
    // One Pango layout per byte, each measured by its logical width. These layouts are owned here
    // and released after drawing.
    for (char ch : word) {
        PangoLayout* l = pango_cairo_create_layout(cr);
        pango_layout_set_font_description(l, fd);
        pango_layout_set_text(l, std::string(1, ch).c_str(), -1);
        PangoRectangle ink, logical;
        pango_layout_get_pixel_extents(l, &ink, &logical);
        glyphs.push_back(l);
        widths.push_back(logical.width);
        total += logical.width;
    }
    // Shrinks the word only when it plus 0.3·size is wider than w. For w = 500 (size 100) and
    // total 620, scale = 500/650 ≈ 0.77. It never enlarges.
    double scale = std::min(1.0, w / (total + size * 0.3));
    double lineH;
    {
        PangoRectangle ink, logical;
        pango_layout_get_pixel_extents(glyphs[0], &ink, &logical);
        lineH = logical.height;
    }
    // titleY is the top of the layouts. With a subtitle, the word sits higher (0.62 instead of 0.5
    // of the scaled line height) to leave room for the ribbon.
    double titleY = withSubtitle ? cy - lineH * scale * 0.62 : cy - lineH * scale * 0.5;
    cairo_translate(cr, cx, titleY);
    cairo_scale(cr, scale, scale);
    // Soft shadow under the whole word.
    double x = -total / 2;
    // Lays out every glyph without bob or tilt and strokes it 0.3·size wide, keeping the path, so
    // the shadow covers the thick sticker rims drawn later.
    auto wordPath = [&](cairo_t* c) {
        double xx = -total / 2;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            cairo_move_to(c, xx, 0);
            pango_cairo_layout_path(c, glyphs[i]);
            xx += widths[i];
        }
        cairo_set_line_width(c, size * 0.3);
        cairo_stroke_preserve(c);
    };
    SoftShadow(cr, wordPath, 3, 5, 5, 0.5);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        // Bob and tilt come from sines of the index, so each letter keeps the same offset on every
        // render: up to ±6% of size and ±0.06 rad.
        double bob = std::sin(i * 1.3) * size * 0.06;
        double ang = std::sin(i * 2.1 + 0.5) * 0.06;
        TitleGlyph(cr, glyphs[i], x, bob, ang, size, Hex(tops[i]), Hex(bottoms[i]));
        x += widths[i];
    }
    for (PangoLayout* l : glyphs) g_object_unref(l);
    pango_font_description_free(fd);
    cairo_restore(cr);
    // Sparkles over the title.
    Sparkle(cr, cx - w * 0.36, titleY + lineH * scale * 0.15, size * scale * 0.28, 0.9);
    Sparkle(cr, cx + w * 0.41, titleY + lineH * scale * 0.7, size * scale * 0.2, 0.8);
    if (withSubtitle) {
        // A green ribbon with the Russian subtitle.
        double rw = w * 0.78, rh = std::max(18.0, size * scale * 0.42);
        double ry = titleY + lineH * scale * 0.88;
        // The top edge dips by 0.35·rh in the middle and the bottom edge dips the same way. Each
        // end has a notch cut 0.25·rh inward at half height.
        auto ribbon = [=](cairo_t* c) {
            double x0 = cx - rw / 2, x1 = cx + rw / 2;
            cairo_move_to(c, x0, ry);
            cairo_curve_to(c, cx - rw * 0.2, ry + rh * 0.35, cx + rw * 0.2, ry + rh * 0.35, x1, ry);
            cairo_line_to(c, x1 - rh * 0.25, ry + rh * 0.5);
            cairo_line_to(c, x1, ry + rh);
            cairo_curve_to(c, cx + rw * 0.2, ry + rh * 1.35, cx - rw * 0.2, ry + rh * 1.35, x0, ry + rh);
            cairo_line_to(c, x0 + rh * 0.25, ry + rh * 0.5);
            cairo_close_path(c);
        };
        TBodyStyle rs;
        rs.Base = Hex(0x3FA53A);
        rs.LightY = 0.2;
        rs.RimWidth = 2;
        rs.HighlightAlpha = 0.5;
        DrawBody(cr, ribbon, rs);
        TTextStyle ts = CaptionStyle(std::max(1.5, rh * 0.09));
        // The subtitle fits 80% of the ribbon width at up to 0.72·rh. It is centred at 0.62·rh
        // rather than half height, because the ribbon bows downward.
        FitText(cr, "Цветочные острова", cx, ry + rh * 0.62, rw * 0.8, rh, rh * 0.72, ts, LetterFace);
    }
}

} // namespace menukit
