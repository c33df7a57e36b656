// The bonus stage: the ladybugs the player clicks (red ones, and golden ones that carry the letters
// of BONUS), their hit and fall, what they carry on a thread, the letter tiles with their glow, and
// the hanging stopwatch that counts the stage's minute.
//
// Ladybug sheets ("LadyBug", "SpecialLadyBug": 30 walking frames; "...Hit": 10 frames), 50 x 50:
//   seen from above, head up, as they crawl over the screen; the game never turns them, so the body
//   sways a little left and right over the 30 frames while the six legs step in two tripods (two
//   steps a cycle) and the antennae bob. The shell's rear ends at (25, 44), where a carried thing's
//   thread is tied. Hit frames: squashed with a burst of stars, the shell halves fly open, the bug
//   flips over and lies on its back kicking its legs; the last frame is what falls, turning.
// Carried things ("BonusAnimalBonus", 30 x 32): money bag, key, broom, spray can, each hanging from
//   a thread whose top two pixels (x 14..15, y 1..2 of the cell) are plain thread: the game stretches
//   them from the ladybug's rear down to the thing.
// Letter tiles ("BonusLetters", 30 x 30): row 0 the empty places (a pale engraved tile, shown
//   faint), row 1 the lit letters B O N U S on glossy tiles of five colours.
// "BonusStageClock" 120 x 148: a brass stopwatch hung by its ring from the top of the screen, the
//   dial centred on (60, 55) with radius 40, and below it a wooden plaque with a dark window for the
//   two digits at (26..92, 103..139). "BonusStageClockArrow" 42 x 80 turns about its middle, which
//   the game puts on the dial's centre. "BonusStageDigit" 33 x 36 digits fill that window.

#include "core/Registry.h"
#include "core/Style.h"
#include "motifs/ObjectArt.h"

#include <cmath>
#include <string>

namespace {

const TColor ShellRed = Hex(0xE8352C);
const TColor ShellGold = Hex(0xFFC21E);
const TColor BugDark = Hex(0x2B2233);
const TColor SpotDark = Hex(0x231A26);

constexpr double Tau = 2 * M_PI;

enum TEyes { eyOpen, eyShut, eyDizzy, eyCross };

struct TBugLook {
    TColor Shell;
    bool Golden = false;
};

// One leg from its root on the body: an upper part outwards, a lower part bent towards `lower`.
void Leg(cairo_t* cr, double x, double y, double upper, double lower, double len1, double len2, double w) {
    const double kx = x + len1 * std::cos(upper), ky = y + len1 * std::sin(upper);
    const double fx = kx + len2 * std::cos(lower), fy = ky + len2 * std::sin(lower);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, kx, ky);
        cairo_line_to(cr, fx, fy);
        SetColor(cr, pass == 0 ? Pal::Ink : BugDark);
        cairo_set_line_width(cr, pass == 0 ? w + 1.2 : w);
        cairo_stroke(cr);
    }
    // a little lighter knee and foot
    EllipsePath(cr, kx, ky, w * 0.45, w * 0.45);
    SetColor(cr, Hex(0x5A4A66));
    cairo_fill(cr);
}

// The six legs of a bug standing on the wall, stepping in two tripods: `phase` in radians.
void WalkingLegs(cairo_t* cr, double cx, double cy, double phase) {
    struct TLegRoot {
        double Dy, Base; // root height on the body; the leg's resting angle (right side, radians)
        int Tripod;
    };
    const TLegRoot roots[3] = {{-7, -0.55, 0}, {1, 0.05, 1}, {8, 0.6, 0}};
    for (int side = -1; side <= 1; side += 2)
        for (const TLegRoot& r : roots) {
            const int tripod = side < 0 ? r.Tripod : 1 - r.Tripod;
            const double swing = 0.42 * std::sin(phase + tripod * M_PI);
            // A leg that swings forward is lifted: a little shorter.
            const double lift = std::max(0.0, std::cos(phase + tripod * M_PI)) * 1.2;
            double upper = r.Base + swing, lower = upper + (r.Dy < 0 ? -0.55 : r.Dy > 4 ? 0.6 : 0.15);
            if (side < 0) {
                upper = M_PI - upper;
                lower = M_PI - lower;
            }
            Leg(cr, cx + side * 11, cy + r.Dy, upper, lower, 6.5 - lift * 0.5, 6.0 - lift, 1.9);
        }
}

// Legs kicking in the air on a bug lying on its back.
void KickingLegs(cairo_t* cr, double cx, double cy, int frame) {
    const double t = frame * 1.9;
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; ++i) {
            const double wave = 0.45 * std::sin(t + i * 2.1 + (side > 0 ? 1.3 : 0));
            double upper = -1.05 + i * 0.5 + wave, lower = upper - 0.9 + 0.3 * std::sin(t * 1.3 + i);
            if (side < 0) {
                upper = M_PI - upper;
                lower = M_PI - lower;
            }
            Leg(cr, cx + side * 7, cy - 4 + i * 5, upper, lower, 6.5, 6.0, 1.9);
        }
}

void Eye(cairo_t* cr, double x, double y, double r, TEyes eyes, double lookX, double lookY, int side) {
    if (eyes == eyShut) {
        // squeezed shut: a chevron pointing inwards
        cairo_move_to(cr, x - r * 0.8 * side, y - r * 0.6);
        cairo_line_to(cr, x + r * 0.7 * side, y);
        cairo_line_to(cr, x - r * 0.8 * side, y + r * 0.6);
        SetColor(cr, Pal::White);
        cairo_set_line_width(cr, 1.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        return;
    }
    EllipsePath(cr, x, y, r, r * 1.08);
    SetColor(cr, Pal::White);
    cairo_fill_preserve(cr);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    if (eyes == eyOpen) {
        EllipsePath(cr, x + lookX * r * 0.35, y + lookY * r * 0.35, r * 0.55, r * 0.62);
        SetColor(cr, Hex(0x1A1020));
        cairo_fill(cr);
        EllipsePath(cr, x + lookX * r * 0.35 - r * 0.2, y + lookY * r * 0.35 - r * 0.25, r * 0.2, r * 0.2);
        SetColor(cr, Pal::White);
        cairo_fill(cr);
    } else if (eyes == eyDizzy) {
        cairo_new_path(cr);
        for (double a = 0; a < 3.5 * M_PI; a += 0.25) {
            const double rr = a / (3.5 * M_PI) * r * 0.8;
            const double px = x + rr * std::cos(a * side), py = y + rr * std::sin(a * side);
            if (a == 0)
                cairo_move_to(cr, px, py);
            else
                cairo_line_to(cr, px, py);
        }
        SetColor(cr, Hex(0x1A1020));
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    } else {
        for (int k = -1; k <= 1; k += 2) {
            cairo_move_to(cr, x - r * 0.55, y + k * r * 0.55);
            cairo_line_to(cr, x + r * 0.55, y - k * r * 0.55);
        }
        SetColor(cr, Hex(0x1A1020));
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
    }
}

// The head at (cx, cy): dark, round, with big eyes and two antennae with knobs.
void Head(cairo_t* cr, double cx, double cy, TEyes eyes, double antenna, double lookX, bool golden) {
    // antennae first, the head covers their roots
    for (int side = -1; side <= 1; side += 2) {
        const double tipX = cx + side * (7.5 + antenna * 0.8), tipY = cy - 10.5 + std::fabs(antenna) * 0.4;
        cairo_move_to(cr, cx + side * 2.5, cy - 5);
        cairo_curve_to(cr, cx + side * 3.5, cy - 9, tipX - side * 2, tipY - 1, tipX, tipY);
        SetColor(cr, Pal::Ink);
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        SetColor(cr, BugDark);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        auto knob = [=](cairo_t* c) { EllipsePath(c, tipX, tipY, 1.9, 1.9); };
        TBodyStyle k;
        k.Base = golden ? Pal::Gold : Hex(0x3A3048);
        k.OutlineWidth = 0.9;
        k.RimWidth = 0;
        k.ShadowAlpha = 0;
        k.HighlightAlpha = 0.8;
        DrawBody(cr, knob, k);
    }
    auto head = [=](cairo_t* c) { EllipsePath(c, cx, cy, 9.5, 7.5); };
    TBodyStyle h;
    h.Base = BugDark;
    h.OutlineWidth = 1.3;
    h.RimWidth = 1.2;
    h.ShadowAlpha = 0;
    h.HighlightAlpha = 0.5;
    DrawBody(cr, head, h);
    Eye(cr, cx - 4.2, cy - 1.8, 3.5, eyes, lookX, -0.6, -1);
    Eye(cr, cx + 4.2, cy - 1.8, 3.5, eyes, lookX, -0.6, 1);
    // cheeks
    for (int side = -1; side <= 1; side += 2) {
        EllipsePath(cr, cx + side * 6.6, cy + 3.2, 1.6, 1.0);
        SetColor(cr, Hex(0xFF7A8A, 0.7));
        cairo_fill(cr);
    }
}

// The spots of one shell half (side -1 left, 1 right), in the shell's own frame (centre 0, 0).
void Spots(cairo_t* cr, int side, const TBugLook& look) {
    const double spots[3][3] = {{7.0, -3.5, 3.1}, {10.5, 5.0, 3.3}, {4.8, 11.2, 2.9}};
    for (const auto& s : spots) {
        if (look.Golden) {
            StarPath(cr, side * s[0], s[1], s[2] * 0.45, s[2] * 1.05, 5, side * 0.2);
        } else {
            EllipsePath(cr, side * s[0], s[1], s[2], s[2] * 0.95);
        }
        SetColor(cr, look.Golden ? Hex(0x8A3A10) : SpotDark);
        cairo_fill(cr);
    }
}

// One half of the shell (side -1 left, 1 right) in the shell's frame, opened by `open` radians
// about its front corner.
void ShellHalf(cairo_t* cr, int side, double open, const TBugLook& look) {
    cairo_save(cr);
    cairo_translate(cr, side * 3, -14);
    cairo_rotate(cr, -side * open);
    cairo_translate(cr, -side * 3, 14);
    auto half = [=](cairo_t* c) {
        cairo_move_to(c, 0, -15.5);
        cairo_curve_to(c, side * 10, -16, side * 16.5, -8, side * 16.2, 1);
        cairo_curve_to(c, side * 16, 10, side * 9, 16.5, 0, 16);
        cairo_close_path(c);
    };
    TBodyStyle s;
    s.Base = look.Shell;
    s.OutlineWidth = 1.5;
    s.RimWidth = 1.6;
    s.ShadowAlpha = 0;
    s.LightX = side < 0 ? 0.35 : 0.1;
    s.LightY = 0.25;
    s.WithHighlight = false;
    DrawBody(cr, half, s);
    cairo_save(cr);
    half(cr);
    cairo_clip(cr);
    Spots(cr, side, look);
    cairo_restore(cr);
    cairo_restore(cr);
}

// The shell centred on (cx, cy): two halves meeting at the seam, one glossy highlight.
void Shell(cairo_t* cr, double cx, double cy, double open, const TBugLook& look, bool wings,
           double wingBeat) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (wings || open > 0.05) {
        // the thin wings under the shell, spread out from its front corners
        const double spread = open > 0.05 ? 0.5 + open : 0.75 + 0.45 * wingBeat;
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            cairo_translate(cr, side * 4, -9);
            cairo_rotate(cr, -side * spread);
            EllipsePath(cr, side * 4, 10, 5.4, 11.5);
            SetColor(cr, Hex(0xE8F4FF, 0.55));
            cairo_fill_preserve(cr);
            SetColor(cr, Hex(0x6A5A7A, 0.8));
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
            cairo_move_to(cr, side * 2, 0);
            cairo_line_to(cr, side * 6, 16);
            cairo_set_line_width(cr, 0.5);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    }
    // the shadow of the body on the wall
    auto whole = [](cairo_t* c) { EllipsePath(c, 0, 0.5, 16.3, 16.3); };
    if (open < 0.05) TightShadow(cr, whole, 0.8, 1.4, 2, 0.35);
    ShellHalf(cr, -1, open, look);
    ShellHalf(cr, 1, open, look);
    if (open < 0.05) {
        cairo_move_to(cr, 0, -15);
        cairo_line_to(cr, 0, 15.5);
        SetColor(cr, Pal::Ink);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        // a crisp gloss on the left half, the shell's one highlight
        cairo_save(cr);
        cairo_translate(cr, -7, -8.5);
        cairo_rotate(cr, -0.55);
        cairo_scale(cr, 5.2, 2.4);
        cairo_arc(cr, 0, 0, 1, 0, Tau);
        cairo_restore(cr);
        cairo_pattern_t* gloss = cairo_pattern_create_linear(-9, -11, -5, -6);
        cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.9);
        cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.25);
        cairo_set_source(cr, gloss);
        cairo_fill(cr);
        cairo_pattern_destroy(gloss);
        Highlight(cr, 6.5, -11, 2.2, 1.2, 0.45, 0.55);
    }
    // the pronotum: a dark collar with two light patches, between head and shell
    auto collar = [](cairo_t* c) {
        cairo_move_to(c, -11, -12.5);
        cairo_curve_to(c, -8, -16.8, 8, -16.8, 11, -12.5);
        cairo_curve_to(c, 6, -14.2, -6, -14.2, -11, -12.5);
        cairo_close_path(c);
    };
    TBodyStyle k;
    k.Base = BugDark;
    k.OutlineWidth = 1.1;
    k.RimWidth = 0;
    k.ShadowAlpha = 0;
    k.WithHighlight = false;
    DrawBody(cr, collar, k);
    for (int side = -1; side <= 1; side += 2) {
        EllipsePath(cr, side * 6.2, -14.0, 2.0, 0.9);
        SetColor(cr, Hex(0xF4EEE0));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The bug is painted in a 50 x 50 frame of its own and set a little smaller into its cell, so that
// its legs, antennae, stars and shadow keep the cell's clear border; its rear then ends at (25, 44).
void BugSpace(cairo_t* cr) {
    cairo_translate(cr, 25, 26);
    cairo_scale(cr, 0.86, 0.86);
    cairo_translate(cr, -25, -26);
}

// A walking ladybug, frame 0..29.
void WalkingBug(cairo_t* cr, int frame, const TBugLook& look) {
    BugSpace(cr);
    const double t = frame / 30.0 * Tau;
    const double step = t * 2;              // two steps a cycle
    const double sway = 0.13 * std::sin(t); // the body turns left and right
    const double cx = 25, cy = 30;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, sway);
    cairo_translate(cr, -cx, -cy);
    WalkingLegs(cr, cx, cy, step);
    Head(cr, cx, cy - 17.5, eyOpen, std::sin(step * 0.5 + 0.7) * 1.6, std::sin(t) * 0.8, look.Golden);
    // The golden carrier's wings buzz as it hurries.
    Shell(cr, cx, cy, 0, look, look.Golden, 0.5 + 0.5 * std::sin(frame * 2.3));
    if (look.Golden) {
        const double glint = 0.5 + 0.5 * std::sin(t * 3 + 1);
        Sparkle(cr, cx + 8, cy - 4, 3.2 * glint + 1.2, 0.9 * glint);
        Sparkle(cr, cx - 9, cy + 7, 2.6 * (1 - glint) + 1, 0.8 * (1 - glint));
    }
    cairo_restore(cr);
}

// Stars circling the struck bug's head.
void HitStars(cairo_t* cr, double cx, double cy, double r, double turn, int count, double alpha) {
    for (int k = 0; k < count; ++k) {
        const double a = turn + k * Tau / count;
        const double x = cx + r * std::cos(a), y = cy + r * 0.45 * std::sin(a);
        cairo_new_path(cr);
        StarPath(cr, x, y, 1.3, 3.3, 5, a);
        SetColor(cr, Hex(0xFFE34A, alpha));
        cairo_fill_preserve(cr);
        SetColor(cr, WithAlpha(Pal::Ink, alpha));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

// The bug on its back: the dark underside with its segments, legs kicking, dizzy head.
void BellyUp(cairo_t* cr, double cx, double cy, int frame, double squash, const TBugLook& look) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, squash);
    cairo_translate(cr, -cx, -cy);
    KickingLegs(cr, cx, cy + 2, frame);
    auto rim = [=](cairo_t* c) { EllipsePath(c, cx, cy + 1, 15.5, 15); };
    TBodyStyle r;
    r.Base = look.Shell;
    r.OutlineWidth = 1.5;
    r.RimWidth = 1.2;
    r.ShadowAlpha = 0;
    r.WithHighlight = false;
    DrawBody(cr, rim, r);
    auto belly = [=](cairo_t* c) { EllipsePath(c, cx, cy + 2, 10.5, 12); };
    TBodyStyle b;
    b.Base = Hex(0x3A2E40);
    b.OutlineWidth = 1.1;
    b.RimWidth = 1.5;
    b.ShadowAlpha = 0;
    b.HighlightAlpha = 0.45;
    DrawBody(cr, belly, b);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx - 8 + i * 0.8, cy + 4 + i * 3.5);
        cairo_curve_to(cr, cx - 3, cy + 6 + i * 3.5, cx + 3, cy + 6 + i * 3.5, cx + 8 - i * 0.8,
                       cy + 4 + i * 3.5);
        SetColor(cr, Hex(0x6A5A74));
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    Head(cr, cx, cy - 15 * squash, frame % 2 ? eyCross : eyDizzy, std::sin(frame * 1.7) * 2, 0, look.Golden);
}

// Hit frames 0..9: struck, shell bursting open, flipping over, lying on its back.
void HitBug(cairo_t* cr, int frame, const TBugLook& look) {
    BugSpace(cr);
    const double cx = 25, cy = 30;
    if (frame <= 4) {
        // squashed and springing back, the shell halves flying open
        const double squash[5] = {0.78, 0.86, 0.96, 1.0, 1.0};
        const double open[5] = {0.0, 0.12, 0.3, 0.42, 0.36};
        cairo_save(cr);
        cairo_translate(cr, cx, cy + 4);
        cairo_scale(cr, 1.0 + (1.0 - squash[frame]) * 0.4, squash[frame]);
        cairo_translate(cr, -cx, -cy - 4);
        WalkingLegs(cr, cx, cy, frame * 1.6);
        Head(cr, cx, cy - 16, frame == 0 ? eyShut : eyDizzy, 2.2 * std::sin(frame * 2.0), 0, look.Golden);
        Shell(cr, cx, cy, open[frame], look, false, 0);
        cairo_restore(cr);
        HitStars(cr, cx, cy - 20, 12 - frame * 0.5, frame * 0.7, frame == 0 ? 6 : 4, frame == 0 ? 1.0 : 0.9);
        if (frame <= 1)
            for (int k = 0; k < 6; ++k) {
                const double a = k * Tau / 6 + 0.3;
                cairo_move_to(cr, cx + 18 * std::cos(a), cy + 18 * std::sin(a));
                cairo_line_to(cr, cx + 22.5 * std::cos(a), cy + 22.5 * std::sin(a));
            }
        SetColor(cr, Hex(0xFFF3B0, 0.9));
        cairo_set_line_width(cr, 1.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        return;
    }
    if (frame <= 6) {
        // turning over: the shell seen edge-on, then the underside
        const double squash = frame == 5 ? 0.45 : 0.2;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1, squash);
        cairo_translate(cr, -cx, -cy);
        Shell(cr, cx, cy, 0, look, false, 0);
        cairo_restore(cr);
        if (frame == 6) BellyUp(cr, cx, cy, frame, 0.35, look);
        HitStars(cr, cx, cy - 12, 13, frame * 0.8, 3, 0.8);
        return;
    }
    BellyUp(cr, cx, cy, frame, frame == 7 ? 0.8 : 1.0, look);
    HitStars(cr, cx, cy - 19, 11, frame * 0.9, 3, 0.85);
}

// ----- Carried things --------------------------------------------------------------------------

// The thread from the top of the cell down to the thing's knot at (15, knotY).
void Thread(cairo_t* cr, double knotY) {
    cairo_move_to(cr, 15, 1);
    cairo_line_to(cr, 15, knotY);
    SetColor(cr, Hex(0xF4E6C8));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    EllipsePath(cr, 15, knotY, 1.6, 1.3);
    SetColor(cr, Hex(0xC9B48A));
    cairo_fill(cr);
}

void MoneyBag(cairo_t* cr) {
    // the frill above the tie
    auto frill = [](cairo_t* c) {
        cairo_move_to(c, 15, 11.5);
        cairo_curve_to(c, 11, 10, 8, 7.5, 8.5, 5.5);
        cairo_curve_to(c, 10.5, 6.5, 12, 5.5, 13, 7.2);
        cairo_curve_to(c, 14, 5.2, 16, 5.2, 17, 7.2);
        cairo_curve_to(c, 18, 5.5, 19.5, 6.5, 21.5, 5.5);
        cairo_curve_to(c, 22, 7.5, 19, 10, 15, 11.5);
        cairo_close_path(c);
    };
    TBodyStyle f;
    f.Base = Hex(0xD4A868);
    f.OutlineWidth = 1.2;
    f.RimWidth = 1;
    f.ShadowAlpha = 0;
    f.WithHighlight = false;
    DrawBody(cr, frill, f);
    auto bag = [](cairo_t* c) {
        cairo_move_to(c, 12, 11);
        cairo_curve_to(c, 4, 13.5, 2.5, 22, 4.5, 26);
        cairo_curve_to(c, 7, 30.5, 23, 30.5, 25.5, 26);
        cairo_curve_to(c, 27.5, 22, 26, 13.5, 18, 11);
        cairo_close_path(c);
    };
    TBodyStyle s;
    s.Base = Hex(0xCFA060);
    s.OutlineWidth = 1.4;
    s.RimWidth = 1.8;
    s.ShadowAlpha = 0;
    s.HighlightAlpha = 0.55;
    DrawBody(cr, bag, s);
    // burlap weave
    cairo_save(cr);
    bag(cr);
    cairo_clip(cr);
    for (int i = 0; i < 7; ++i) {
        cairo_move_to(cr, 3 + i * 4, 10);
        cairo_line_to(cr, 1 + i * 4.3, 31);
    }
    SetColor(cr, Hex(0x8A5A2A, 0.18));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    // the tie
    cairo_move_to(cr, 10.5, 11.2);
    cairo_curve_to(cr, 13, 12.4, 17, 12.4, 19.5, 11.2);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, 2.8);
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(0xC8302A));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // a big gold coin stamped on the sack
    auto coin = [](cairo_t* c) { EllipsePath(c, 15, 21.2, 5.8, 5.8); };
    TBodyStyle g;
    g.Base = Pal::Gold;
    g.OutlineWidth = 1.2;
    g.RimWidth = 1.3;
    g.ShadowAlpha = 0;
    g.HighlightAlpha = 0.85;
    DrawBody(cr, coin, g);
    StarPath(cr, 15, 21.5, 1.4, 3.4, 5, 0);
    SetColor(cr, Hex(0xD08A10));
    cairo_fill(cr);
}

void CarriedThing(cairo_t* cr, int index) {
    switch (index) {
    case 0:
        Thread(cr, 6);
        MoneyBag(cr);
        break;
    case 1:
        Thread(cr, 6);
        DrawMagicKey(cr, 15, 16.8, 21, M_PI / 2);
        break;
    case 2:
        Thread(cr, 5);
        DrawBroom(cr, 17, 17.5, 21, M_PI / 2);
        break;
    default:
        Thread(cr, 6);
        DrawAerosol(cr, 15, 17.3, 21, 0);
        break;
    }
}

// ----- Letters ----------------------------------------------------------------------------------

const TColor TileColors[5] = {Hex(0xF0443A), Hex(0xFF9A1E), Hex(0x3DB840), Hex(0x2F8CE8), Hex(0xA24AD8)};

void LetterTile(cairo_t* cr, int index, bool lit, double w, double h) {
    const std::string letter(1, "BONUS"[index]);
    auto tile = [=](cairo_t* c) { RoundedRectPath(c, 2.5, 2, w - 6.5, h - 6.5, 6); };
    if (lit) {
        TightShadow(cr, tile, 0.8, 1.2, 1, 0.45);
        TBodyStyle s;
        s.Base = TileColors[index];
        s.OutlineWidth = 1.5;
        s.RimWidth = 2.0;
        s.ShadowAlpha = 0;
        s.HighlightAlpha = 0.0;
        DrawBody(cr, tile, s);
        // a cream face inset, like the side panel's plaques
        auto face = [=](cairo_t* c) { RoundedRectPath(c, 5, 4.5, w - 11.5, h - 11.5, 4); };
        FillVolume(cr, face, Hex(0xFFF6DE), 0.3, 0.2);
        RimShade(cr, face, Hex(0x8A5A2A, 0.5), 1.4);
        TTextStyle ts;
        ts.Font = LetterFace + " 15";
        ts.Fill = Lighter(TileColors[index], 0.35);
        ts.FillBottom = Darker(TileColors[index], 0.15);
        ts.OutlineWidth = 2.2;
        ts.Shadow = false;
        DrawTextSqueezed(cr, letter, w / 2 - 1, h / 2 - 1, 6, 5, w - 7.5, h - 8, ts);
        Highlight(cr, 9, 7.5, 4.5, 2.2, -0.4, 0.75);
        return;
    }
    // the empty place: a dark wooden slot with the letter carved into it, so that shown faint it
    // still marks its place over the pale sand
    TBodyStyle s;
    s.Base = Hex(0x6A4024);
    s.OutlineWidth = 1.4;
    s.RimWidth = 2.5;
    s.ShadowAlpha = 0;
    s.WithHighlight = false;
    DrawBody(cr, tile, s);
    TTextStyle ts;
    ts.Font = LetterFace + " 15";
    ts.Fill = Hex(0xE8C890);
    ts.FillBottom = Hex(0xC89A60);
    ts.OutlineColor = Hex(0x2A1408);
    ts.OutlineWidth = 1.4;
    ts.Shadow = false;
    DrawTextSqueezed(cr, letter, w / 2 - 1, h / 2 - 1, 6, 5, w - 7.5, h - 8, ts);
}

void LetterShine(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, 1, h / w);
    RadialGlow(cr, 0, 0, 4, w / 2 - 1.5, Hex(0xFFE680, 0.95));
    // soft rays
    for (int k = 0; k < 10; ++k) {
        const double a = k * Tau / 10 + 0.15;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, (w / 2 - 3) * std::cos(a - 0.07), (w / 2 - 3) * std::sin(a - 0.07));
        cairo_line_to(cr, (w / 2 - 3) * std::cos(a + 0.07), (w / 2 - 3) * std::sin(a + 0.07));
        cairo_close_path(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 2, 0, 0, w / 2 - 3);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.85, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.4, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// ----- The stopwatch ----------------------------------------------------------------------------

constexpr double DialX = 60, DialY = 55, DialR = 40;

void Stopwatch(cairo_t* cr) {
    // the ring it hangs by and the crown
    cairo_new_path(cr);
    cairo_arc(cr, DialX, 5.2, 2.7, 0, Tau);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(0xE8B040));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    auto crown = [](cairo_t* c) { RoundedRectPath(c, DialX - 4.5, 7.8, 9, 6, 2); };
    TBodyStyle cb;
    cb.Base = Hex(0xE8A833);
    cb.OutlineWidth = 1.2;
    cb.RimWidth = 1;
    cb.ShadowAlpha = 0;
    cb.HighlightAlpha = 0.8;
    DrawBody(cr, crown, cb);
    // the wooden plaque under the watch, with the digits' window
    auto plaque = [](cairo_t* c) { RoundedRectPath(c, 16, 94, 88, 48, 11); };
    TightShadow(cr, plaque, 1, 1.6, 2, 0.45);
    TBodyStyle p;
    p.Base = Pal::Wood;
    p.OutlineWidth = 1.8;
    p.RimWidth = 2.5;
    p.ShadowAlpha = 0;
    p.HighlightAlpha = 0.35;
    DrawBody(cr, plaque, p);
    cairo_save(cr);
    plaque(cr);
    cairo_clip(cr);
    TRng rng(41);
    for (int i = 0; i < 9; ++i) {
        const double y = 97 + i * 5.3 + rng.Range(-1, 1);
        cairo_move_to(cr, 16, y);
        cairo_curve_to(cr, 45, y + rng.Range(-2, 2), 75, y + rng.Range(-2, 2), 104, y);
    }
    SetColor(cr, Hex(0x6B3716, 0.28));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
    auto window = [](cairo_t* c) { RoundedRectPath(c, 24.5, 102, 69, 38, 7); };
    cairo_save(cr);
    window(cr);
    cairo_pattern_t* glass = cairo_pattern_create_linear(0, 102, 0, 140);
    cairo_pattern_add_color_stop_rgb(glass, 0, 0.20, 0.27, 0.33);
    cairo_pattern_add_color_stop_rgb(glass, 1, 0.10, 0.14, 0.19);
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
    cairo_restore(cr);
    RimShade(cr, window, Hex(0x000000, 0.7), 3);
    Outline(cr, window, Pal::Ink, 1.6);
    cairo_move_to(cr, 28, 105.5);
    cairo_line_to(cr, 90, 105.5);
    SetColor(cr, Hex(0xFFFFFF, 0.12));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (double nx : {21.0, 99.0}) {
        EllipsePath(cr, nx, 119, 1.7, 1.7);
        SetColor(cr, Hex(0xF2CF7A));
        cairo_fill_preserve(cr);
        SetColor(cr, Pal::Ink);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    // the brass case and its bezel
    auto caseRing = [](cairo_t* c) { EllipsePath(c, DialX, DialY, DialR + 3.8, DialR + 3.8); };
    TightShadow(cr, caseRing, 1.2, 2, 2, 0.5);
    TBodyStyle cs;
    cs.Base = Hex(0xF0B83A);
    cs.OutlineWidth = 2.0;
    cs.RimWidth = 2.5;
    cs.ShadowAlpha = 0;
    cs.HighlightAlpha = 0.9;
    DrawBody(cr, caseRing, cs);
    // the dial
    auto dial = [](cairo_t* c) { EllipsePath(c, DialX, DialY, DialR, DialR); };
    FillVolume(cr, dial, Hex(0xFFF6E2), 0.35, 0.3);
    RimShade(cr, dial, Hex(0x8A6A3A, 0.55), 3.5);
    Outline(cr, dial, Hex(0x7A4A1A), 1.3);
    // the minute's sectors, a warm band that the hand sweeps
    for (int k = 0; k < 60; ++k) {
        const double a = k * Tau / 60 - M_PI / 2;
        const bool major = k % 5 == 0;
        const double r0 = major ? DialR - 8.5 : DialR - 5.5, r1 = DialR - 2.5;
        cairo_move_to(cr, DialX + r0 * std::cos(a), DialY + r0 * std::sin(a));
        cairo_line_to(cr, DialX + r1 * std::cos(a), DialY + r1 * std::sin(a));
        SetColor(cr, major ? Pal::Ink : Hex(0x8A6A4A));
        cairo_set_line_width(cr, major ? 2.0 : 0.9);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // a red mark at the top, where the minute starts and ends
    cairo_new_path(cr);
    StarPath(cr, DialX, DialY - DialR + 11, 1.6, 3.8, 5, 0);
    SetColor(cr, Hex(0xE8352C));
    cairo_fill(cr);
    // the glass's gleam
    Highlight(cr, DialX - 16, DialY - 18, 13, 6, -0.7, 0.55);
}

void Arrow(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    auto hand = [=](cairo_t* c) {
        cairo_move_to(c, cx, cy - 33);
        cairo_curve_to(c, cx + 3.5, cy - 20, cx + 3.2, cy - 6, cx + 2.6, cy + 12);
        cairo_line_to(c, cx - 2.6, cy + 12);
        cairo_curve_to(c, cx - 3.2, cy - 6, cx - 3.5, cy - 20, cx, cy - 33);
        cairo_close_path(c);
    };
    TightShadow(cr, hand, 1.2, 1.6, 2, 0.4);
    TBodyStyle s;
    s.Base = Hex(0xD8302A);
    s.OutlineWidth = 1.3;
    s.RimWidth = 0.8;
    s.ShadowAlpha = 0;
    s.HighlightAlpha = 0.5;
    DrawBody(cr, hand, s);
    // the tail's counterweight ring and the hub
    auto hub = [=](cairo_t* c) { EllipsePath(c, cx, cy, 5, 5); };
    TBodyStyle hb;
    hb.Base = Hex(0xE8A833);
    hb.OutlineWidth = 1.3;
    hb.RimWidth = 1;
    hb.ShadowAlpha = 0;
    hb.HighlightAlpha = 0.9;
    DrawBody(cr, hub, hb);
    EllipsePath(cr, cx, cy, 1.6, 1.6);
    SetColor(cr, Pal::Ink);
    cairo_fill(cr);
}

} // namespace

ARTGEN_FAMILY(BonusStage) {
    const TBugLook red{ShellRed, false}, golden{ShellGold, true};
    Sink.Sheet("LadyBug", [red](cairo_t* cr, const TCell& c) { WalkingBug(cr, c.Index, red); });
    Sink.Sheet("SpecialLadyBug", [golden](cairo_t* cr, const TCell& c) { WalkingBug(cr, c.Index, golden); });
    Sink.Sheet("LadyBugHit", [red](cairo_t* cr, const TCell& c) { HitBug(cr, c.Index, red); });
    Sink.Sheet("SpecialLadyBugHit", [golden](cairo_t* cr, const TCell& c) { HitBug(cr, c.Index, golden); });
    Sink.Sheet("BonusAnimalBonus", [](cairo_t* cr, const TCell& c) { CarriedThing(cr, c.Index); });
    Sink.Sheet("BonusLetters",
               [](cairo_t* cr, const TCell& c) { LetterTile(cr, c.Col, c.Row == 1, c.W, c.H); });
    Sink.Sheet("BonusLetterShine", [](cairo_t* cr, const TCell& c) { LetterShine(cr, c.W, c.H); });
    Sink.Sheet("BonusStageClock", [](cairo_t* cr, const TCell&) { Stopwatch(cr); });
    Sink.Sheet("BonusStageClockArrow", [](cairo_t* cr, const TCell& c) { Arrow(cr, c.W, c.H); });
    TTextStyle digit;
    digit.Font = LetterFace + " 24";
    digit.Fill = Hex(0xFFFFFF);
    digit.FillBottom = Hex(0xFFD66A);
    digit.OutlineWidth = 2.4;
    digit.Shadow = true;
    Sink.Sheet("BonusStageDigit", [digit](cairo_t* cr, const TCell& c) {
        DrawTextSqueezed(cr, std::to_string(c.Index), c.W / 2, c.H / 2, 1.5, 1.5, c.W - 1.5, c.H - 1.5,
                         digit);
    });
}
