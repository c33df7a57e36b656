/*
 * Paints the game's object art with cairo: a fruit bubble, a blaster orb, a hammer, a bomb with a
 * lit fuse, a magic key, a broom, an aerosol can, six kinds of flower head and a spider icon. Most
 * pieces are closed paths given as lambdas to DrawBody, each with a TBodyStyle built by the local
 * Part helper, and are painted back to front so later parts overlap earlier ones. Each drawing
 * saves the cairo state, moves into a local frame (often one where the object is 40 units across)
 * and restores it before returning. The bubble and the orb call DrawFruit to paint the fruit
 * inside them.
 */
#include "motifs/ObjectArt.h"

#include "motifs/FruitArt.h"

#include <cmath>

namespace {

// Builds the shared body look. Outline, rim and shadow sizes are multiplied by k, so k converts
// the unit sizes into the current frame. Callers that have already scaled cairo pass k = 1,
// because the scale also widens strokes. The flower head passes units per pixel instead, so widths
// keep their pixel size after its scale.
TBodyStyle Part(TColor base, double k, double outline = 1.3) {
    TBodyStyle s;
    s.Base = base;
    s.OutlineWidth = outline * k;
    s.RimWidth = 1.6 * k;
    s.ShadowAlpha = 0.35;
    s.ShadowBlur = 1.3 * k;
    s.ShadowDx = 0.5 * k;
    s.ShadowDy = 1.0 * k;
    s.HighlightAlpha = 0.85;
    return s;
}

// Three cosines a third of a period apart give a hue wheel with period 1 in t, each channel in
// 0.1..1.0. For example, t = 0 gives r = 1.0 and g = b = 0.325 (red).
void Rainbow(double t, double& r, double& g, double& b) {
    r = 0.55 + 0.45 * std::cos(2 * M_PI * t);
    g = 0.55 + 0.45 * std::cos(2 * M_PI * (t - 1 / 3.0));
    b = 0.55 + 0.45 * std::cos(2 * M_PI * (t - 2 / 3.0));
}

} // namespace

// Painted in this order: shadow, tinted glass, fruit, iridescent rim, outline, highlight and a
// small glint at the lower right. The fruit is drawn without its own shadow because the bubble
// already casts one.
void DrawUniBubble(cairo_t* cr, int fruit, double cx, double cy, double r) {
    auto ball = [=](cairo_t* c) { EllipsePath(c, cx, cy, r, r); };
    SoftShadow(cr, ball, 0.6, 1.1, 1.4, 0.3);
    // inside: a faint sky tint and the fruit
    cairo_save(cr);
    // The gradient's centre is pulled up and left towards the light. Alpha rises from 0.25 in the
    // middle to 0.65 at the edge, so the rim reads as film and the fruit stays visible.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.9, 1, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(g, 0.75, 0.6, 0.85, 1, 0.3);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.5, 0.7, 1, 0.65);
    ball(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    TFruitPose p;
    p.Shadow = false;
    DrawFruit(cr, fruit, cx, cy + r * 0.05, r * 1.3, p);
    // iridescent film towards the rim
    cairo_save(cr);
    ball(cr);
    cairo_clip(cr);
    // There are 48 arcs, each spanning 1.3 steps so neighbours overlap with no gaps. Rainbow gets
    // i/48·2, so the hues cycle twice round the rim: i = 24 gives t = 1, the same red as i = 0. A
    // radius of r − 1.6 with a width of 3.2 puts the band between r − 3.2 and r, and the clip cuts
    // off anything outside.
    for (int i = 0; i < 48; ++i) {
        double a0 = i * 2 * M_PI / 48, a1 = (i + 1.3) * 2 * M_PI / 48;
        double rr, gg, bb;
        Rainbow(i / 48.0 * 2, rr, gg, bb);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r - 1.6, a0, a1);
        cairo_set_source_rgba(cr, rr, gg, bb, 0.55);
        cairo_set_line_width(cr, 3.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Stroked after the film so the edge line lies on top of the coloured band.
    Outline(cr, ball, WithAlpha(Hex(0x1E4A7A), 0.9), 1.3);
    Highlight(cr, cx - r * 0.42, cy - r * 0.45, r * 0.32, r * 0.18, -0.75, 0.95);
    EllipsePath(cr, cx + r * 0.5, cy + r * 0.52, r * 0.1, r * 0.1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_fill(cr);
}

// Painted back to front: halo, shadow, glass, cage bands, fruit, outline, studs, highlight and
// sparkle. The fruit colour tints the halo and the glass.
void DrawBlasterOrb(cairo_t* cr, int fruit, double cx, double cy, double r) {
    TColor c = FruitColor(fruit);
    auto ball = [=](cairo_t* cc) { EllipsePath(cc, cx, cy, r, r); };
    // a tinted halo that fades out a few pixels round the cage
    RadialGlow(cr, cx, cy, r * 0.9, r + 4, WithAlpha(Lighter(c, 0.3), 0.7));
    SoftShadow(cr, ball, 0.6, 1.1, 1.4, 0.4);
    // tinted glass with a bright core
    cairo_save(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    // The core is lightened and the rim darkened from the same fruit colour, so the centre looks
    // lit and the edge deep.
    TColor core = Lighter(c, 0.75), mid = c, rim = Darker(c, 0.5);
    cairo_pattern_add_color_stop_rgba(g, 0, core.R, core.G, core.B, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.6, mid.R, mid.G, mid.B, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, rim.R, rim.G, rim.B, 1);
    ball(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // golden cage: an equator band and a meridian band, behind the fruit
    cairo_save(cr);
    ball(cr);
    cairo_clip(cr);
    // Each band is built as a squashed ellipse. The path is made under the scale, and the state is
    // restored before stroking, so the line width is not squashed with it. Band 0 takes angles
    // 0..π, the lower half in cairo's y-down frame. Band 1 takes −π/2..π/2, the right half.
    for (int band = 0; band < 2; ++band) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        if (band == 0)
            cairo_scale(cr, 1, 0.32);
        else
            cairo_scale(cr, 0.32, 1);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, r, band == 0 ? 0 : -M_PI / 2, band == 0 ? M_PI : M_PI / 2);
        cairo_restore(cr);
        SetColor(cr, Hex(0x5A300C));
        cairo_set_line_width(cr, 3.6);
        // The dark 3.6 px stroke under the 2.0 px gold stroke leaves a 0.8 px dark edge on each
        // side of the gold.
        cairo_stroke_preserve(cr);
        SetColor(cr, Hex(0xF7C23A));
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Drawn after the cage so the bands read as behind the fruit. Unlike the bubble, the fruit
    // keeps its own shadow here.
    TFruitPose p;
    p.Shadow = true;
    DrawFruit(cr, fruit, cx, cy + r * 0.02, r * 1.2, p);
    Outline(cr, ball, Pal::Ink, 1.5);
    // four studs where the bands meet the rim
    for (int i = 0; i < 3; ++i) {
        // i = 0 puts a stud at the left rim point, i = 1 at the right and i = 2 at the bottom.
        double sx = i == 0 ? cx - r : (i == 1 ? cx + r : cx), sy = i == 2 ? cy + r : cy;
        auto stud = [=](cairo_t* cc) { EllipsePath(cc, sx, sy, 2.4, 2.4); };
        TBodyStyle s = Part(Hex(0xF7C23A), 1, 0.9);
        s.RimWidth = 0;
        DrawBody(cr, stud, s);
    }
    Highlight(cr, cx - r * 0.4, cy - r * 0.5, r * 0.34, r * 0.16, -0.6, 0.95);
    Sparkle(cr, cx + r * 0.65, cy - r * 0.65, r * 0.45, 0.9);
}

void DrawHammer(cairo_t* cr, double px, double py, double angle, double len) {
    // Sizes are written for a 34 px hammer: len = 68 gives k = 2 and doubles every width and
    // length. The frame is rotated so the handle runs along +x from the pivot (px, py).
    double k = len / 34.0;
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_rotate(cr, angle);
    // the handle runs along +x from the grip end to the head
    auto handle = [=](cairo_t* c) { RoundedRectPath(c, -2 * k, -2.6 * k, len + 2 * k, 5.2 * k, 2.6 * k); };
    TBodyStyle hs = Part(Hex(0xC98A4A), k);
    hs.LightY = 0.1;
    DrawBody(cr, handle, hs);
    // leather grip wraps
    for (int i = 0; i < 4; ++i) {
        // The four slanted wraps start at x = 1, 4.2, 7.4 and 10.6 (times k), each slanting 1.6k
        // across the handle's full height.
        double x = (1 + i * 3.2) * k;
        cairo_move_to(cr, x, -2.6 * k);
        cairo_line_to(cr, x + 1.6 * k, 2.6 * k);
        SetColor(cr, WithAlpha(Hex(0x5A2A0A), 0.8));
        cairo_set_line_width(cr, 1.3 * k);
        cairo_stroke(cr);
    }
    // the head: a chunky red mallet with steel faces
    double hx = len;
    // The head is centred on the handle's far end, 13k wide and 22k tall (from −11k to +11k), so
    // it covers the end of the handle.
    auto head = [=](cairo_t* c) { RoundedRectPath(c, hx - 6.5 * k, -11 * k, 13 * k, 22 * k, 3.5 * k); };
    DrawBody(cr, head, Part(Hex(0xE8442E), k, 1.5));
    for (int s = -1; s <= 1; s += 2) {
        auto face = [=](cairo_t* c) {
            // s = −1 puts a 3.5k strip at the top edge (y from −11k). s = +1 starts it at 11k −
            // 3.5k so it ends flush with the bottom. The faces are 15k wide, 1k wider than the
            // head on each side.
            RoundedRectPath(c, hx - 7.5 * k, s * 11 * k - (s > 0 ? 3.5 : 0) * k, 15 * k, 3.5 * k, 1.2 * k);
        };
        TBodyStyle fs = Part(Hex(0xC8D2DC), k, 1.1);
        fs.RimWidth = 0;
        DrawBody(cr, face, fs);
    }
    // a golden band round the middle of the head
    cairo_rectangle(cr, hx - 6.5 * k, -2 * k, 13 * k, 4 * k);
    SetColor(cr, Hex(0xF7C23A));
    cairo_fill_preserve(cr);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, 0.9 * k);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// spark is a frame counter. It picks the fuse wiggle by parity, the flame size from a six-entry
// table and the ember seed. The same frame number always gives the same picture.
void DrawBomb(cairo_t* cr, double cx, double cy, double r, int spark) {
    auto ball = [=](cairo_t* c) { EllipsePath(c, cx, cy, r, r); };
    TBodyStyle s = Part(Hex(0x3A3A52), 1, 1.3);
    s.LightX = 0.3;
    s.LightY = 0.25;
    s.HighlightAlpha = 0.9;
    DrawBody(cr, ball, s);
    // the cap and the fuse
    auto cap = [=](cairo_t* c) { RoundedRectPath(c, cx + r * 0.25, cy - r * 1.12, r * 0.6, r * 0.45, 1.2); };
    // The cap is rotated 0.6 rad about the ball's centre, so it sits on the upper-right slope
    // where the fuse starts.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, 0.6);
    cairo_translate(cr, -cx, -cy);
    TBodyStyle cs = Part(Hex(0xA8A8B8), 1, 1.0);
    cs.RimWidth = 0;
    DrawBody(cr, cap, cs);
    cairo_restore(cr);
    double fx = cx + r * 0.75, fy = cy - r * 0.85;
    // Shifts one control point of the fuse by ±0.8 px on alternate frames, so the fuse twitches.
    double wig = (spark % 2) ? 0.8 : -0.8;
    double ex = fx + r * 0.55, ey = fy - r * 0.55;
    cairo_move_to(cr, fx, fy);
    cairo_curve_to(cr, fx + r * 0.1, fy - r * 0.4, ex - r * 0.3 + wig, ey + r * 0.1, ex, ey);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(0xD8B070));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // spark: flickers in size and throws little embers
    const double sizes[6] = {1.0, 1.35, 0.85, 1.25, 0.95, 1.45};
    // For example, spark = 7 picks sizes[1] = 1.35, giving sz = 0.675r. The glow then reaches
    // 1.5·sz, where its alpha falls to 0.
    double sz = sizes[spark % 6] * r * 0.5;
    cairo_pattern_t* g = cairo_pattern_create_radial(ex, ey, 0, ex, ey, sz * 1.5);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.8, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.4, 1, 0.7, 0.1, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.3, 0, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, ex, ey, sz * 1.5, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Sparkle(cr, ex, ey, sz * 1.2, 1);
    // The seed depends only on spark, so embers repeat per frame. Angles from −2.6 to 0.4 rad
    // throw them mostly upward and sideways, at 0.6 to 1.4 times 1.4·sz from the fuse end.
    TRng rng(uint64_t(spark) + 9);
    for (int i = 0; i < 3; ++i) {
        double a = rng.Range(-2.6, 0.4), d = rng.Range(0.6, 1.4) * sz * 1.4;
        EllipsePath(cr, ex + std::cos(a) * d, ey + std::sin(a) * d, 0.8, 0.8);
        cairo_set_source_rgba(cr, 1, 0.85, 0.3, 0.9);
        cairo_fill(cr);
    }
}

void DrawMagicKey(cairo_t* cr, double cx, double cy, double size, double angle) {
    // The key is drawn in a 40-unit frame scaled by size/40, so Part gets k = 1. The rotation
    // offsets the given angle by −0.75 rad.
    double k = size / 40.0;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle - 0.75);
    cairo_scale(cr, k, k);
    auto key = [](cairo_t* c) {
        // bow: a clover of three rings around a hole
        EllipsePath(c, -12, 0, 8.5, 8.5);
        // The bow ring, shaft and two bits form one path and are drawn with one body style.
        RoundedRectPath(c, -5, -2.6, 26, 5.2, 2);
        RoundedRectPath(c, 12, 2, 4, 7, 1);
        RoundedRectPath(c, 17, 2, 4, 5, 1);
    };
    TBodyStyle s = Part(Hex(0xFFC83A), 1, 1.5);
    s.OutlineColor = Hex(0x6A3A06);
    DrawBody(cr, key, s);
    EllipsePath(cr, -12, 0, 4, 4);
    auto gem = [](cairo_t* c) { EllipsePath(c, -12, 0, 4, 4); };
    TBodyStyle g = Part(Hex(0xE0409A), 1, 1.0);
    g.RimWidth = 0;
    DrawBody(cr, gem, g);
    cairo_restore(cr);
    // Drawn after the restore, so the sparkle's offset and size are plain pixels derived from
    // size.
    Sparkle(cr, cx - size * 0.28, cy - size * 0.22, size * 0.22, 0.9);
}

void DrawBroom(cairo_t* cr, double cx, double cy, double size, double angle) {
    double k = size / 40.0;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle + 0.7);
    cairo_scale(cr, k, k);
    // In the 40-unit frame, the stick runs from y = −21 to 5 and the bristles from y = 3 down to
    // about 22. The band is drawn last over y = 2..6.5 to hide the joint.
    auto stick = [](cairo_t* c) { RoundedRectPath(c, -2, -21, 4, 26, 2); };
    DrawBody(cr, stick, Part(Hex(0xB8743A), 1));
    auto bristles = [](cairo_t* c) {
        cairo_move_to(c, -5, 3);
        cairo_line_to(c, 5, 3);
        cairo_curve_to(c, 9, 10, 12, 15, 12, 20);
        cairo_curve_to(c, 4, 22, -4, 22, -12, 20);
        cairo_curve_to(c, -12, 15, -9, 10, -5, 3);
        cairo_close_path(c);
    };
    DrawBody(cr, bristles, Part(Hex(0xF2C84A), 1, 1.4));
    // Strand tops are spaced 1.1 units apart and bottoms 2.5 apart, so the strands fan out. For
    // example, i = 4 runs from (4.4, 7) to (10, 20).
    for (int i = -4; i <= 4; ++i) {
        cairo_move_to(cr, i * 1.1, 7);
        cairo_line_to(cr, i * 2.5, 20);
        SetColor(cr, WithAlpha(Hex(0xA06A10), 0.7));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    auto band = [](cairo_t* c) { RoundedRectPath(c, -6, 2, 12, 4.5, 1.5); };
    TBodyStyle b = Part(Hex(0xD83A2A), 1, 1.1);
    b.RimWidth = 0;
    DrawBody(cr, band, b);
    cairo_restore(cr);
}

void DrawAerosol(cairo_t* cr, double cx, double cy, double size, double angle) {
    double k = size / 40.0;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle + 0.2);
    cairo_scale(cr, k, k);
    // The can body spans y = −10..18. The shoulder dome, nozzle and nozzle tip are stacked above
    // it in that order, each drawn over the one before.
    auto can = [](cairo_t* c) { RoundedRectPath(c, -9, -10, 18, 28, 4); };
    TBodyStyle s = Part(Hex(0x3FB8E8), 1, 1.5);
    s.LightX = 0.25;
    DrawBody(cr, can, s);
    // label: a green leaf on a cream band
    cairo_rectangle(cr, -9, -1, 18, 10);
    SetColor(cr, Hex(0xFFF3D6));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, 4);
    cairo_move_to(cr, -4, 2);
    cairo_curve_to(cr, -3, -3, 2, -4, 5, -3);
    cairo_curve_to(cr, 4, 1, 0, 3, -4, 2);
    SetColor(cr, Pal::Leaf);
    cairo_fill(cr);
    cairo_restore(cr);
    // The band's rectangle is stroked again after the leaf, so the leaf never covers the frame
    // line.
    cairo_rectangle(cr, -9, -1, 18, 10);
    SetColor(cr, WithAlpha(Pal::Ink, 0.6));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    auto shoulder = [](cairo_t* c) {
        cairo_move_to(c, -9, -8);
        cairo_curve_to(c, -9, -14, 9, -14, 9, -8);
        cairo_close_path(c);
    };
    DrawBody(cr, shoulder, Part(Hex(0xC8D2DC), 1));
    auto nozzle = [](cairo_t* c) { RoundedRectPath(c, -3.5, -18, 7, 6, 1.5); };
    DrawBody(cr, nozzle, Part(Hex(0xE8442E), 1, 1.1));
    auto tip = [](cairo_t* c) { RoundedRectPath(c, 2.5, -17, 4, 2.5, 1); };
    TBodyStyle t = Part(Hex(0x303040), 1, 0.6);
    t.RimWidth = 0;
    DrawBody(cr, tip, t);
    cairo_restore(cr);
}

// Flowers 1..6 map to entries 0..5. Adding 6 makes flower 0 wrap to entry 5: (0 − 1 + 6) % 6 = 5.
TColor FlowerColor(int flower) {
    static const TColor colors[6] = {Hex(0xFFFFFF), Hex(0xF03848), Hex(0x4A7CF0),
                                     Hex(0xFFCC1A), Hex(0x9A4AE0), Hex(0xFF7AB8)};
    return colors[(flower - 1 + 6) % 6];
}

namespace {

// A teardrop with its base at the origin and its tip at (0, −len), bulging to about wid on each
// side.
void Petal(cairo_t* cr, double len, double wid) {
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, wid, -len * 0.25, wid * 1.1, -len * 0.8, 0, -len);
    cairo_curve_to(cr, -wid * 1.1, -len * 0.8, -wid, -len * 0.25, 0, 0);
    cairo_close_path(cr);
}

// Each petal is turned by turn + i·2π/n and then moved out by inner, so the bases sit on a circle
// of that radius. The light is set at the top centre of the petal's own frame, so every petal is
// lit along its length whatever its angle.
void PetalRing(cairo_t* cr, int n, double len, double wid, double inner, double turn, TColor c, double k) {
    for (int i = 0; i < n; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, turn + i * 2 * M_PI / n);
        cairo_translate(cr, 0, -inner);
        auto p = [=](cairo_t* cc) { Petal(cc, len, wid); };
        TBodyStyle s = Part(c, k, 1.1);
        s.LightX = 0.5;
        s.LightY = 0.1;
        s.ShadowAlpha = 0.25;
        s.HighlightAlpha = 0.5;
        DrawBody(cr, p, s);
        cairo_restore(cr);
    }
}

void SeedCentre(cairo_t* cr, double r, TColor c, double k, bool dotted) {
    auto disc = [=](cairo_t* cc) { EllipsePath(cc, 0, 0, r, r); };
    DrawBody(cr, disc, Part(c, k, 1.1));
    if (dotted) {
        for (int i = 0; i < 40; ++i) {
            // Golden-angle steps (2.39996 rad) with radius ∝ √((i + 0.5)/40) spread the dots
            // evenly over the disc. i = 0 lands at 0.095r and i = 39 at about 0.84r.
            double a = i * 2.39996, d = r * 0.85 * std::sqrt((i + 0.5) / 40.0);
            EllipsePath(cr, d * std::cos(a), d * std::sin(a), r * 0.07, r * 0.07);
            SetColor(cr, WithAlpha(Hex(0x2A1404), 0.6));
            cairo_fill(cr);
        }
        Highlight(cr, -r * 0.3, -r * 0.35, r * 0.35, r * 0.22, -0.5, 0.5);
    }
}

} // namespace

void DrawFlowerHead(cairo_t* cr, int flower, double cx, double cy, double r) {
    // For example, r = 20 scales by 0.5 and makes k = 2, so an outline of 1.3·k = 2.6 units is 1.3
    // px on screen. Widths written as w·k/1.5 always come out at w/1.5 px.
    double k = 40.0 / r; // units per pixel: the flower is drawn with radius 40 units
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, r / 40.0, r / 40.0);
    // Any flower number other than 1, 2, 3, 4 or 6 falls to the violet default.
    switch (flower) {
    case 1: // daisy: two rings of white petals round a golden dome
        PetalRing(cr, 12, 30, 7, 6, 0.13, Hex(0xEDEDF5), k);
        PetalRing(cr, 12, 28, 6.5, 6, 0.39, Hex(0xFFFFFF), k);
        SeedCentre(cr, 12, Hex(0xFFC21A), k, true);
        break;
    case 2: { // tulip: a red cup of three petals
        auto back = [](cairo_t* c) {
            cairo_move_to(c, -26, -18);
            cairo_curve_to(c, -20, -40, -6, -36, 0, -26);
            cairo_curve_to(c, 6, -36, 20, -40, 26, -18);
            cairo_curve_to(c, 28, 10, 18, 32, 0, 34);
            cairo_curve_to(c, -18, 32, -28, 10, -26, -18);
            cairo_close_path(c);
        };
        // The wide two-lobed back cup is drawn first, and the single pointed front petal overlaps
        // its middle.
        DrawBody(cr, back, Part(Hex(0xC8202E), k, 1.5));
        auto front = [](cairo_t* c) {
            cairo_move_to(c, 0, -38);
            cairo_curve_to(c, 16, -24, 22, 10, 0, 34);
            cairo_curve_to(c, -22, 10, -16, -24, 0, -38);
            cairo_close_path(c);
        };
        DrawBody(cr, front, Part(Hex(0xF23A48), k, 1.4));
        cairo_move_to(cr, 0, -30);
        cairo_curve_to(cr, 6, -10, 5, 12, 0, 28);
        SetColor(cr, WithAlpha(Hex(0xFFB0A0), 0.6));
        cairo_set_line_width(cr, 2 * k / 1.5);
        cairo_stroke(cr);
        break;
    }
    case 3: { // bellflower: an open blue bell facing up and out, five pointed lobes flared
              // round a deep throat with a pale pistil, a rounded belly and green sepals below
        const TColor blue = FlowerColor(3);
        // The whole bell is shifted down 4 units and tilted 0.12 rad. Its parts are layered far
        // wall, throat, pistil, near wall and sepals, so the near wall covers the lower half of
        // the throat.
        cairo_save(cr);
        cairo_translate(cr, 0, 4);
        cairo_rotate(cr, 0.12);
        // the inside of the far wall: three paler lobes standing up behind the mouth
        auto back = [](cairo_t* c) {
            cairo_move_to(c, -33, -14);
            cairo_curve_to(c, -38, -24, -32, -30, -24, -33); // far-left lobe tip
            cairo_curve_to(c, -20, -27, -15, -24, -11, -25);
            cairo_curve_to(c, -8, -31, -4, -36, 0, -39); // far lobe tip
            cairo_curve_to(c, 4, -36, 8, -31, 11, -25);
            cairo_curve_to(c, 15, -24, 20, -27, 24, -33); // far-right lobe tip
            cairo_curve_to(c, 32, -30, 38, -24, 33, -14);
            cairo_curve_to(c, 20, -18, -20, -18, -33, -14);
            cairo_close_path(c);
        };
        TBodyStyle bs = Part(Lighter(blue, 0.35), k, 1.3);
        bs.ShadowAlpha = 0;
        bs.WithHighlight = false;
        bs.LightX = 0.5;
        bs.LightY = 0.2;
        DrawBody(cr, back, bs);
        cairo_save(cr);
        back(cr);
        cairo_clip(cr);
        for (int i = -1; i <= 1; ++i) { // a vein up each far lobe
            cairo_move_to(cr, i * 6, -14);
            cairo_line_to(cr, i * 22, -30 - (i == 0 ? 6 : 0));
        }
        SetColor(cr, WithAlpha(Hex(0x3A4AB0), 0.4));
        cairo_set_line_width(cr, 1.1 * k / 1.5);
        cairo_stroke(cr);
        cairo_restore(cr);
        // the throat going down into the bell
        auto throat = [](cairo_t* c) { EllipsePath(c, 0, -13, 24, 7); };
        cairo_save(cr);
        throat(cr);
        // The throat is dark at the centre and paler blue at its edge, so it reads as depth going
        // into the bell.
        cairo_pattern_t* g = cairo_pattern_create_radial(0, -11, 1, 0, -12, 24);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.16, 0.12, 0.40);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.42, 0.48, 0.90);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
        // the pistil rising out of the throat
        cairo_move_to(cr, 0, -11);
        cairo_curve_to(cr, 0, -17, 1, -22, 1, -26);
        SetColor(cr, Pal::Ink);
        cairo_set_line_width(cr, 3.4 * k / 1.5);
        cairo_stroke_preserve(cr);
        SetColor(cr, Hex(0xF6F2DC));
        cairo_set_line_width(cr, 1.8 * k / 1.5);
        cairo_stroke(cr);
        for (int i = -1; i <= 1; ++i) {
            // Three anther dots at x = −1.8, 1 and 3.8. The outer two sit 1.2 units lower than the
            // middle one.
            auto lobe = [=](cairo_t* c) { EllipsePath(c, 1 + i * 2.8, -27.5 + std::abs(i) * 1.2, 2.3, 2.3); };
            TBodyStyle ls = Part(Hex(0xFFF2A0), k, 0.9);
            ls.RimWidth = 0;
            ls.ShadowAlpha = 0;
            DrawBody(cr, lobe, ls);
        }
        // the bell's near side: the rounded belly down to the sepals, two near lobes flared out
        auto bell = [](cairo_t* c) {
            cairo_move_to(c, -33, -14);
            cairo_curve_to(c, -38, -18, -42, -16, -44, -12); // left lobe tip, turned out
            cairo_curve_to(c, -36, -6, -30, 6, -24, 16);
            cairo_curve_to(c, -16, 28, -8, 31, 0, 31);
            cairo_curve_to(c, 8, 31, 16, 28, 24, 16);
            cairo_curve_to(c, 30, 6, 36, -6, 44, -12); // right lobe tip
            cairo_curve_to(c, 42, -16, 38, -18, 33, -14);
            cairo_curve_to(c, 28, -10, 22, -8, 16, -8);
            cairo_curve_to(c, 12, -4, 6, 0, 0, 3); // near lobe tip, hanging over the rim
            cairo_curve_to(c, -6, 0, -12, -4, -16, -8);
            cairo_curve_to(c, -22, -8, -28, -10, -33, -14);
            cairo_close_path(c);
        };
        TBodyStyle body = Part(blue, k, 1.5);
        body.LightX = 0.3;
        body.LightY = 0.25;
        body.WithHighlight = false;
        DrawBody(cr, bell, body);
        cairo_save(cr);
        bell(cr);
        cairo_clip(cr);
        const double tips[3][2] = {{-40, -12}, {0, 2}, {40, -12}};
        // Each vein starts near the base centre (5% of the tip's x, at y = 30) and curves out to
        // one near-lobe tip. All three are stroked together, clipped to the bell.
        for (const auto& t : tips) { // veins from the base out to each near lobe
            cairo_move_to(cr, t[0] * 0.05, 30);
            cairo_curve_to(cr, t[0] * 0.5, 22, t[0] * 0.8, 6, t[0], t[1]);
        }
        SetColor(cr, WithAlpha(Hex(0x1A2A8A), 0.4));
        cairo_set_line_width(cr, 1.2 * k / 1.5);
        cairo_stroke(cr);
        Highlight(cr, -16, 8, 6, 10, 0.5, 0.7);
        cairo_restore(cr);
        // green sepals cupping the base
        for (int i = -1; i <= 1; ++i) {
            // Sepals at x = −7, 0 and 7 are turned by −0.7, 0 and +0.7 rad. They are drawn after
            // the bell so they overlap its base.
            auto sepal = [=](cairo_t* c) {
                cairo_save(c);
                cairo_translate(c, i * 7, 28);
                cairo_rotate(c, i * 0.7);
                cairo_move_to(c, -4, 0);
                cairo_curve_to(c, -4, 5, -1, 9, 0, 11);
                cairo_curve_to(c, 1, 9, 4, 5, 4, 0);
                cairo_close_path(c);
                cairo_restore(c);
            };
            TBodyStyle ss = Part(Hex(0x4CAF3A), k, 1.1);
            ss.RimWidth = 0;
            ss.ShadowAlpha = 0;
            DrawBody(cr, sepal, ss);
        }
        cairo_restore(cr);
        break;
    }
    case 4: // sunflower: golden petals round a big seed disc
        PetalRing(cr, 16, 22, 6, 16, 0.1, Hex(0xF2A81A), k);
        PetalRing(cr, 16, 22, 6, 14, 0.3, Hex(0xFFD21E), k);
        SeedCentre(cr, 17, Hex(0x7A4216), k, true);
        break;
    case 6: { // rose: spiralling pink petals
        PetalRing(cr, 5, 26, 15, 10, 0.3, Hex(0xF05A98), k);
        PetalRing(cr, 5, 20, 12, 6, 0.9, Hex(0xFF7AB8), k);
        auto bud = [](cairo_t* c) { EllipsePath(c, 0, 0, 13, 12); };
        DrawBody(cr, bud, Part(Hex(0xFF8CC4), k, 1.3));
        cairo_new_path(cr);
        // Two turns (t up to 4π) with the radius growing from 1 to about 11.7 and y squashed by
        // 0.9, which keeps the spiral inside the 13×12 bud. The first point is exactly t = 0, so
        // move_to runs once.
        for (double t = 0; t < 4 * M_PI; t += 0.1) {
            double rr = 1 + t * 0.85, x = rr * std::cos(t), y = rr * std::sin(t) * 0.9;
            if (t == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        SetColor(cr, WithAlpha(Hex(0x8A1A4A), 0.8));
        cairo_set_line_width(cr, 1.4 * k / 1.5);
        cairo_stroke(cr);
        break;
    }
    default: { // 5, violet: five round petals, dark rays, a yellow eye
        for (int i = 0; i < 5; ++i) {
            cairo_save(cr);
            // The π/5 offset turns the five-petal ring by half a petal. Petals i = 0 and 1 get the
            // lighter purple.
            cairo_rotate(cr, i * 2 * M_PI / 5 + M_PI / 5);
            auto p = [](cairo_t* c) { EllipsePath(c, 0, -18, 15, 18); };
            TBodyStyle s = Part(i < 2 ? Hex(0xB87AF0) : FlowerColor(5), k, 1.3);
            s.ShadowAlpha = 0.25;
            s.HighlightAlpha = 0.45;
            DrawBody(cr, p, s);
            // Three dark rays per petal run from near the centre to the petal's middle.
            for (int j = -1; j <= 1; ++j) {
                cairo_move_to(cr, 0, -4);
                cairo_line_to(cr, j * 5, -20);
                SetColor(cr, WithAlpha(Hex(0x2A0A4A), 0.7));
                cairo_set_line_width(cr, 1.3 * k / 1.5);
                cairo_stroke(cr);
            }
            cairo_restore(cr);
        }
        auto eye = [](cairo_t* c) { EllipsePath(c, 0, 0, 7, 7); };
        DrawBody(cr, eye, Part(Hex(0xFFD23A), k, 1.1));
        break;
    }
    }
    cairo_restore(cr);
}

// Drawn in a 40-unit frame. The legs are stroked first so the abdomen and head cover their roots.
// Round caps and joins give the legs rounded ends and knees.
void DrawSpiderIcon(cairo_t* cr, double cx, double cy, double size) {
    double k = size / 40.0;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, k, k);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 4; ++i) {
            // Each leg goes from the body through a knee to a foot. For side = 1 and i = 0, a =
            // −0.75, so the knee lands at (15.4, −10) and the foot at (19, −14). The middle two
            // legs reach 2 units farther out.
            double a = (-0.75 + i * 0.5) * side;
            double kx = side * (11 + 6 * std::cos(a)), ky = -6 + i * 5;
            double fx = side * (19 + 2 * (i == 1 || i == 2)), fy = -14 + i * 10;
            cairo_move_to(cr, side * 5, -2 + i * 2.5);
            cairo_line_to(cr, kx, ky - 4);
            cairo_line_to(cr, fx, fy);
            SetColor(cr, Pal::Ink);
            cairo_set_line_width(cr, 4.2);
            // A 4.2-unit ink stroke under a 2.2-unit coloured one leaves a 1-unit outline on each
            // side of the leg.
            cairo_stroke_preserve(cr);
            SetColor(cr, Hex(0x5A4A78));
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
        }
    auto abdomen = [](cairo_t* c) { EllipsePath(c, 0, 6, 11, 12); };
    DrawBody(cr, abdomen, Part(Hex(0x6A4A9A), 1, 1.6));
    // a cheerful orange mark on the back
    StarPath(cr, 0, 8, 2.5, 5.5, 5, 0);
    SetColor(cr, Hex(0xFF9A2A));
    cairo_fill(cr);
    auto head = [](cairo_t* c) { EllipsePath(c, 0, -9, 8, 7); };
    DrawBody(cr, head, Part(Hex(0x7A5AAA), 1, 1.5));
    for (int s = -1; s <= 1; s += 2) {
        EllipsePath(cr, s * 3.2, -10, 2.8, 3.2);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        SetColor(cr, Pal::Ink);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        // The pupil is offset 0.6 units right and down within the white, so both eyes look the
        // same way.
        EllipsePath(cr, s * 3.2 + 0.6, -9.4, 1.4, 1.7);
        SetColor(cr, Pal::Ink);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}
