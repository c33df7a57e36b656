// Pests as the board itself draws them: a worm chewing inside a fruit, a worm biting during a
// swap, and the spider web over a tile with its tearing frames.

#include "core/Registry.h"
#include "core/Style.h"

#include <cmath>

namespace {

const TColor WormGreen = Hex(0x8AD83A);

// A round worm segment.
void Segment(cairo_t* cr, double x, double y, double r, TColor c) {
    // The builder captures by value, so it keeps its position and radius for each time DrawBody
    // calls it.
    auto seg = [=](cairo_t* cc) { EllipsePath(cc, x, y, r, r * 0.92); };
    TBodyStyle s;
    s.Base = c;
    s.OutlineWidth = 1.3;
    s.RimWidth = 1.4;
    s.ShadowAlpha = 0.3;
    s.ShadowBlur = 1.2;
    s.HighlightAlpha = 0.6;
    DrawBody(cr, seg, s);
}

// The worm's head at (x, y), radius r, tilted by `angle`; `mouth` 0 closed .. 1 wide open;
// `dizzy` draws spiral eyes.
void WormHead(cairo_t* cr, double x, double y, double r, double angle, double mouth, bool dizzy) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The head is drawn about the origin in its own rotated frame; the restore at the end undoes
    // this.
    cairo_rotate(cr, angle);
    auto head = [=](cairo_t* c) { EllipsePath(c, 0, 0, r, r * 0.95); };
    TBodyStyle s;
    s.Base = WormGreen;
    s.OutlineWidth = 1.4;
    s.RimWidth = 1.5;
    s.ShadowAlpha = 0.35;
    s.ShadowBlur = 1.3;
    s.HighlightAlpha = 0.7;
    DrawBody(cr, head, s);
    // e = -1 is the left eye and e = 1 the right, at (±0.36r, -0.25r); for r = 11 that is (±3.96,
    // -2.75). The blush at the end of the loop gives one cheek per side.
    for (int e = -1; e <= 1; e += 2) {
        double ex = e * r * 0.36, ey = -r * 0.25;
        EllipsePath(cr, ex, ey, r * 0.3, r * 0.36);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        SetColor(cr, Pal::Ink);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        if (dizzy) {
            cairo_new_path(cr);
            // The spiral makes two turns (0..4π), its radius growing from 0 to 0.24r. t starts at
            // exactly 0, so only the first point is a move_to.
            for (double t = 0; t < 4 * M_PI; t += 0.3) {
                double rr = t / (4 * M_PI) * r * 0.24;
                double px = ex + rr * std::cos(t), py = ey + rr * std::sin(t);
                if (t == 0)
                    cairo_move_to(cr, px, py);
                else
                    cairo_line_to(cr, px, py);
            }
            cairo_set_line_width(cr, 0.9);
            cairo_stroke(cr);
        } else {
            // The pupil sits 0.06r down and right of the eye's centre, with a small white
            // catchlight up and left of it.
            EllipsePath(cr, ex + r * 0.06, ey + r * 0.06, r * 0.15, r * 0.19);
            SetColor(cr, Pal::Ink);
            cairo_fill(cr);
            EllipsePath(cr, ex, ey - r * 0.04, r * 0.05, r * 0.05);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_fill(cr);
        }
        EllipsePath(cr, e * r * 0.62, r * 0.22, r * 0.16, r * 0.1);
        cairo_set_source_rgba(cr, 1, 0.4, 0.4, 0.55);
        cairo_fill(cr);
    }
    // mouth
    double mh = 0.5 + mouth * r * 0.38;
    // The mouth's height is 0.5 + mouth * 0.38r, so mouth 0 leaves a 0.5 px slit and r = 11 with
    // mouth 1 gives 4.68.
    EllipsePath(cr, 0, r * 0.42, r * 0.3, mh);
    SetColor(cr, Hex(0x6A1A1A));
    cairo_fill_preserve(cr);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // a leaf cap
    cairo_move_to(cr, 0, -r * 0.9);
    // The leaf runs from the top of the head out to a tip at (r, -1.15r) and back along a lower
    // curve.
    cairo_curve_to(cr, r * 0.3, -r * 1.5, r * 0.9, -r * 1.4, r * 1.0, -r * 1.15);
    cairo_curve_to(cr, r * 0.7, -r * 0.9, r * 0.3, -r * 0.85, 0, -r * 0.9);
    SetColor(cr, Pal::Leaf);
    cairo_fill_preserve(cr);
    SetColor(cr, Pal::LeafDark);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Crumbs(cairo_t* cr, double x, double y, int frame) {
    // The seed depends only on the frame, so each frame scatters the same crumbs on every run.
    TRng rng(uint64_t(frame) + 70);
    for (int i = 0; i < 4; ++i) {
        // Angles from -2.6 to -0.4 rad point upwards, since y grows down. The distance is 4 +
        // (frame % 4) * 2.5; for example frame 1 gives 6.5 and frame 2 gives 9.
        double a = rng.Range(-2.6, -0.4), d = 4 + frame % 4 * 2.5;
        EllipsePath(cr, x + std::cos(a) * d, y + std::sin(a) * d, 1.3, 1.1);
        SetColor(cr, Hex(0xFFF0B0));
        cairo_fill_preserve(cr);
        SetColor(cr, WithAlpha(Pal::Ink, 0.6));
        cairo_set_line_width(cr, 0.5);
        cairo_stroke(cr);
    }
}

// Inside a fruit: the worm peeps out of its hole at the fruit's upper right and chews.
void WormEating(cairo_t* cr, int frame) {
    // One full cycle takes 8 frames, so frame 8 would repeat frame 0.
    double t = frame / 8.0 * 2 * M_PI;
    auto hole = [](cairo_t* c) { EllipsePath(c, 30, 25, 7, 4.5); };
    cairo_save(cr);
    hole(cr);
    SetColor(cr, Hex(0x2A1408));
    cairo_fill(cr);
    cairo_restore(cr);
    double bob = std::sin(t) * 1.5;
    Segment(cr, 31, 22 + bob * 0.3, 5, Hex(0xA8E050));
    // The head's sway and tilt follow sin(t), while the mouth, 0.5 + 0.5 sin(2t), opens and closes
    // twice per cycle.
    WormHead(cr, 32 + std::sin(t) * 1.2, 14 + bob, 7.5, std::sin(t) * 0.25, 0.5 + 0.5 * std::sin(t * 2),
             false);
    // Crumbs appear only on frames 1 and 5, both at distance 6.5.
    if (frame % 4 == 1) Crumbs(cr, 34, 22, frame);
}

// During a swap: the worm leans out of the fruit and bites; frame 3 is the worm knocked dizzy.
void WormBiting(cairo_t* cr, int frame, double w, double h) {
    // These 4-entry tables fix the frames at 0..3.
    const double lean[4] = {0.0, 0.35, 0.15, -0.2};
    const double mouth[4] = {1.0, 0.1, 0.5, 0.2};
    double cx = w * 0.55, base = h - 18;
    auto hole = [=](cairo_t* c) { EllipsePath(c, cx, base, 9, 5); };
    cairo_save(cr);
    hole(cr);
    SetColor(cr, Hex(0x2A1408));
    cairo_fill(cr);
    cairo_restore(cr);
    double a = lean[frame];
    for (int i = 0; i < 3; ++i) {
        // The three segments climb 7 px each from the hole and shift sideways by sin(lean) * 7 per
        // step. Their radii are 6.5, 6.2 and 5.9, in the colours light, WormGreen, light.
        double px = cx + std::sin(a) * i * 7, py = base - 3 - i * 7;
        Segment(cr, px, py, 6.5 - i * 0.3, i % 2 ? WormGreen : Hex(0xA8E050));
    }
    // The head sits 26 px out along the lean, 3 px lower on frame 1 as it bites down. For frame 1,
    // sin(0.35) ≈ 0.343 puts it at cx + 8.9.
    double hx = cx + std::sin(a) * 26, hy = base - 29 + (frame == 1 ? 3 : 0);
    WormHead(cr, hx, hy, 11, a * 0.8, mouth[frame], frame == 3);
    // Passing 2 as the frame fixes the crumb seed and a distance of 9.
    if (frame == 1) Crumbs(cr, hx, hy + 8, 2);
    // Three sparkles at angles 0, 2.1 and 4.2 rad circle the dizzy head on a flat 12 x 3 ellipse,
    // 10 px above it.
    if (frame == 3)
        for (int k = 0; k < 3; ++k)
            Sparkle(cr, hx + 12 * std::cos(k * 2.1), hy - 10 + 3 * std::sin(k * 2.1), 3.6, 0.9);
}

// The web over a tile; frames 1..5 tear it apart strand by strand and fade it out.
void Web(cairo_t* cr, int frame, double w, double h) {
    double cx = w / 2, cy = h / 2, R = w / 2 - 2.8; // strands and their round ends clear the border
    // Fade runs from 1 at frame 0 down to 0.25 at frame 5.
    double fade = 1.0 - frame * 0.15;
    // The fixed seed and the unchanging order of draws give each spoke the same angle and the same
    // break draw in every frame. Because the threshold frame * 0.18 only grows, a spoke broken in
    // one frame stays broken in all later frames.
    TRng rng(12);
    const int spokes = 8;
    double ang[spokes];
    bool broken[spokes];
    for (int i = 0; i < spokes; ++i) {
        ang[i] = i * 2 * M_PI / spokes + rng.Range(-0.15, 0.15);
        broken[i] = rng.Next() < frame * 0.18;
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Pass 0 lays a wide, dark, translucent underlay; pass 1 draws the thin white strand over it.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_set_line_width(cr, pass == 0 ? 2.2 : 1.0);
        if (pass == 0)
            cairo_set_source_rgba(cr, 0.2, 0.25, 0.35, 0.35 * fade);
        else
            cairo_set_source_rgba(cr, 1, 1, 1, 0.9 * fade);
        for (int i = 0; i < spokes; ++i) {
            // A broken spoke keeps a random 30–60% of R.
            double len = broken[i] ? R * rng.Range(0.3, 0.6) : R;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + len * std::cos(ang[i]), cy + len * std::sin(ang[i]));
        }
        cairo_stroke(cr);
        for (int ring = 1; ring <= 4; ++ring) {
            // The four rings sit at 1/4.6 to 4/4.6 of R, so the outermost reaches about 0.87R.
            double rr = R * ring / 4.6;
            for (int i = 0; i < spokes; ++i) {
                int j = (i + 1) % spokes;
                // Next to a broken spoke only the innermost ring's segment survives.
                if ((broken[i] || broken[j]) && ring > 1) continue;
                // Each segment has a key (i*7 + ring*3) % 6 from 0 to 5 and vanishes once the
                // frame exceeds it, so by frame 5 only key-5 segments remain. For example i = 0,
                // ring = 2 has key 0 and is gone from frame 1.
                if (frame > 0 && ((i * 7 + ring * 3) % 6) < frame) continue;
                // For the last segment, adding 2π to spoke 0's angle keeps the mid-angle between
                // spokes 7 and 0 rather than halfway round the web.
                double a0 = ang[i], a1 = ang[j] + (j == 0 ? 2 * M_PI : 0);
                // The control point lies at 0.86 of the ring radius on the mid-angle, so each
                // segment sags towards the centre.
                double mx = cx + rr * 0.86 * std::cos((a0 + a1) / 2),
                       my = cy + rr * 0.86 * std::sin((a0 + a1) / 2);
                cairo_move_to(cr, cx + rr * std::cos(a0), cy + rr * std::sin(a0));
                cairo_curve_to(cr, mx, my, mx, my, cx + rr * std::cos(a1), cy + rr * std::sin(a1));
            }
        }
        cairo_stroke(cr);
    }
    // dew drops catching the light
    for (int i = 0; i < 4; ++i) {
        // The drops sit on spokes 0, 2, 4 and 6 at 0.35, 0.5, 0.65 and 0.8 of R, whether or not
        // those spokes are broken, and fade with the web.
        double a = ang[i * 2], d = R * (0.35 + 0.15 * i);
        Highlight(cr, cx + d * std::cos(a), cy + d * std::sin(a), 1.6, 1.6, 0, 0.9 * fade);
    }
}

} // namespace

ARTGEN_FAMILY(BoardPests) {
    Sink.Sheet("WormEating", [](cairo_t* cr, const TCell& c) { WormEating(cr, c.Index); });
    Sink.Sheet("WormBiting", [](cairo_t* cr, const TCell& c) { WormBiting(cr, c.Index, c.W, c.H); });
    Sink.Sheet("Web", [](cairo_t* cr, const TCell& c) { Web(cr, c.Index, c.W, c.H); });
}
