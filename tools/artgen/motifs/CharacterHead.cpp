// The head of the character kit: hair in three styles with volume and a sheen band, ears, a round
// face with big eyes (iris gradient, pupil, two catch lights, lash line), brows, mouth and blush, and
// the flower or leaf crown worn in the hair. Everything is drawn in a frame centred on the head.

#include "motifs/CharacterParts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace charkit::parts {

namespace {

// Builds the character's head in two layers that callers paint on either side of the body:
// HeadBack paints the ponytail, bob and hair dome behind, and HeadFront paints ears, face, fringe
// shadow, blush, eyes, brows, nose, mouth, side locks, fringe, sheen and the crown or flower in
// front. Every path builder takes the head radius r and places each point at a multiple of r, in a
// frame centred on the head where negative y is up, so one set of shapes serves any head size.
// TScale.Detail switches finer strokes on, and HairRise lifts the dome, fringe and sheen together.
// TieInHead gives the one root point that Ponytail, HeadFront's flower and PonytailTie share.
TColor HairShade(const TLook& look) {
    return Darker(look.HairColor, 0.45);
}

// Four cubics run clockwise from the crown at (0, -r) back to it. The face is widest, at ±r, at y
// = -0.08 r and reaches only 0.93 r at the chin, which is the 0.93 that Skeleton uses to place the
// head above the chin.
void FacePath(cairo_t* k, double r) {
    cairo_new_sub_path(k);
    cairo_move_to(k, 0, -r);
    cairo_curve_to(k, 0.58 * r, -r, 1.0 * r, -0.62 * r, 1.0 * r, -0.08 * r);
    cairo_curve_to(k, 1.0 * r, 0.44 * r, 0.58 * r, 0.9 * r, 0, 0.93 * r);
    cairo_curve_to(k, -0.58 * r, 0.9 * r, -1.0 * r, 0.44 * r, -1.0 * r, -0.08 * r);
    cairo_curve_to(k, -1.0 * r, -0.62 * r, -0.58 * r, -r, 0, -r);
    cairo_close_path(k);
}

// Both rise terms are r·rise·0.5. With a bob (rise 0.1) and r = 20 the call gets centre y -2.6 and
// half-height 21.8, so the bottom stays at 19.2 as it would with no rise and only the top climbs,
// by rise·r.
void DomePath(cairo_t* k, const TLook& look, double r) {
    double rise = HairRise(look);
    EllipsePath(k, 0, -0.08 * r - rise * r * 0.5, 1.1 * r, 1.04 * r + rise * r * 0.5);
}

// The fringe: over the crown from temple to temple, its lower edge a row of pointed locks.
void FringePath(cairo_t* k, const TLook& look, double r) {
    const double sw = look.FringeSweep, rise = HairRise(look);
    // The crown's control height climbs by the full rise·r, the same amount the dome's top edge
    // climbs, so the fringe keeps covering the dome's front.
    const double top = -1.06 * r - rise * r;
    cairo_new_sub_path(k);
    cairo_move_to(k, -1.08 * r, 0.02 * r);
    // The two crown curves meet at x = sweep·0.15·r, so the sweep moves the parting sideways, to
    // the right for a positive sweep.
    cairo_curve_to(k, -1.18 * r, -0.62 * r, -0.72 * r, top, sw * 0.15 * r, top);
    cairo_curve_to(k, 0.72 * r, top, 1.18 * r, -0.62 * r, 1.08 * r, 0.02 * r);
    // Locks from right to left: tip, notch, tip ... each tip leans with the sweep.
    static const TPt edge[] = {{0.9, -0.46},  {0.66, -0.12}, {0.45, -0.52}, {0.2, -0.18},  {-0.03, -0.56},
                               {-0.27, -0.2}, {-0.48, -0.5}, {-0.7, -0.12}, {-0.9, -0.44}, {-1.08, 0.02}};
    // prev starts where the crown curve ended, at the right temple, in units of r.
    TPt prev{1.08, 0.02};
    bool toTip = false; // the first segment climbs to a notch
    // Even entries are notches, higher up at y near -0.5, and odd entries are tips, lower down.
    // Only tips take the sweep lean, so every tip leans the same way. The last entry is a tip at
    // the left temple, so it is shifted too before close_path joins it to the start.
    for (const TPt& p0 : edge) {
        TPt p = p0;
        bool tip = toTip;
        if (tip) p.X += sw * 0.12;
        if (tip) {
            // Into a tip: the first control stays near prev in x but drops 65% of the way, and the
            // second sits 0.06 above the tip. The lock falls steeply and then hooks into its
            // point.
            cairo_curve_to(k, (prev.X + (p.X - prev.X) * 0.1) * r, (prev.Y + (p.Y - prev.Y) * 0.65) * r,
                           (p.X - (p.X - prev.X) * 0.3) * r, (p.Y - 0.06) * r, p.X * r, p.Y * r);
        } else {
            // Into a notch: the first control lifts 0.04 above prev, and the second sits 55% of
            // the way back up toward prev, so the edge rises smoothly into the hair.
            cairo_curve_to(k, (prev.X + (p.X - prev.X) * 0.3) * r, (prev.Y - 0.04) * r,
                           (p.X - (p.X - prev.X) * 0.1) * r, (p.Y + (prev.Y - p.Y) * 0.55) * r, p.X * r,
                           p.Y * r);
        }
        prev = p;
        // Flipping after each point is what makes the entries alternate between notch and tip.
        toTip = !toTip;
    }
    cairo_close_path(k);
}

// A lock hanging in front of the cheek on side s (-1 left, +1 right).
void SideLockPath(cairo_t* k, const TLook& look, double r, int s) {
    // Length is where the lock ends, below the head centre in units of r: 0.92 for a bob, 0.5 for
    // a bun and 0.8 otherwise.
    double len = look.Hair == hsBob ? 0.92 : look.Hair == hsBun ? 0.5 : 0.8;
    // A bob's curl pulls the tip inward, from s·0.94 r to s·0.8 r.
    double curl = look.Hair == hsBob ? 0.14 : 0.0;
    cairo_new_sub_path(k);
    // The path runs down the outer edge from the temple to the tip, then back up the inner edge to
    // s·0.78 r. close_path seals the top.
    cairo_move_to(k, s * 1.1 * r, -0.45 * r);
    cairo_curve_to(k, s * 1.16 * r, 0.05 * r, s * 1.1 * r, (len - 0.2) * r, s * (0.94 - curl) * r, len * r);
    cairo_curve_to(k, s * (0.9 - curl * 0.5) * r, (len - 0.25) * r, s * 0.8 * r, 0.15 * r, s * 0.78 * r,
                   -0.3 * r);
    cairo_close_path(k);
}

// The bob behind the face hangs from the temples at -0.3 r and flares to ±1.3 r at 0.82 r down,
// with its middle at 0.84 r. HeadBack paints it before the dome, so the dome covers its top.
void BobPath(cairo_t* k, double r) {
    cairo_new_sub_path(k);
    cairo_move_to(k, -1.12 * r, -0.3 * r);
    cairo_curve_to(k, -1.14 * r, 0.3 * r, -1.16 * r, 0.62 * r, -1.3 * r, 0.82 * r);
    cairo_curve_to(k, -1.0 * r, 0.9 * r, -0.5 * r, 0.86 * r, 0, 0.84 * r);
    cairo_curve_to(k, 0.5 * r, 0.86 * r, 1.0 * r, 0.9 * r, 1.3 * r, 0.82 * r);
    cairo_curve_to(k, 1.16 * r, 0.62 * r, 1.14 * r, 0.3 * r, 1.12 * r, -0.3 * r);
    cairo_close_path(k);
}

void EarPath(cairo_t* k, const TLook& look, double r, int s) {
    // The pointed ear reaches its tip at s·1.4 r, 0.46 r above the centre. The round ear is a
    // small ellipse at s·0.98 r. HeadFront paints ears before the face, so only the part outside
    // ±r shows.
    if (look.Ears == erPointed) {
        cairo_new_sub_path(k);
        cairo_move_to(k, s * 0.9 * r, -0.12 * r);
        cairo_curve_to(k, s * 1.15 * r, -0.2 * r, s * 1.3 * r, -0.34 * r, s * 1.4 * r, -0.46 * r);
        cairo_curve_to(k, s * 1.34 * r, -0.08 * r, s * 1.18 * r, 0.24 * r, s * 0.92 * r, 0.3 * r);
        cairo_close_path(k);
    } else {
        EllipsePath(k, s * 0.98 * r, 0.1 * r, 0.17 * r, 0.23 * r);
    }
}

// A five-petal blossom (hibiscus-like) with a sheen on each petal and a stamen.
void Blossom(cairo_t* cr, double cx, double cy, double rad, TColor col, double turn, const TScale& s) {
    // Each petal is built in a frame moved to the centre and turned by turn + i·72°, so one
    // outline serves all five. Cairo keeps a built path in device space, so the restore inside the
    // lambda drops the transform but keeps the petal's placement.
    for (int i = 0; i < 5; ++i) {
        double a = turn + i * 2 * M_PI / 5;
        auto petal = [=](cairo_t* k) {
            cairo_save(k);
            cairo_translate(k, cx, cy);
            cairo_rotate(k, a);
            cairo_move_to(k, 0, 0);
            cairo_curve_to(k, rad * 0.55, -rad * 0.55, rad * 1.15, -rad * 0.35, rad, 0.05 * rad);
            cairo_curve_to(k, rad * 1.1, rad * 0.45, rad * 0.5, rad * 0.55, 0, 0);
            cairo_close_path(k);
            cairo_restore(k);
        };
        Paint(cr, petal, col, s, 0.0, 0.15);
    }
    // The stamen, 0.3·rad across, comes after all five petals so it sits on top. fill_preserve
    // keeps its path so the ink outline can be stroked at 0.7 of the outline width.
    EllipsePath(cr, cx, cy, rad * 0.3, rad * 0.3);
    SetColor(cr, Hex(0xFFE27A));
    cairo_fill_preserve(cr);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, s.Line * 0.7);
    cairo_stroke(cr);
}

// The leaf lies along angle ang from (x, y) to length len, symmetric about its axis, with controls
// 0.3·len to either side.
void LeafShape(cairo_t* cr, double x, double y, double ang, double len, const TScale& s) {
    auto leaf = [=](cairo_t* k) {
        cairo_save(k);
        cairo_translate(k, x, y);
        cairo_rotate(k, ang);
        cairo_move_to(k, 0, 0);
        cairo_curve_to(k, len * 0.3, -len * 0.32, len * 0.75, -len * 0.3, len, 0);
        cairo_curve_to(k, len * 0.75, len * 0.3, len * 0.3, len * 0.32, 0, 0);
        cairo_close_path(k);
        cairo_restore(k);
    };
    Paint(cr, leaf, Hex(0x55B83E), s, 0.0, 0.15);
    // The vein repeats the translate and rotate because the leaf lambda restored its own
    // transform. It runs from 0.1 to 0.85 of the length and is drawn only at detail 1 and up.
    if (s.Detail >= 1) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, ang);
        cairo_move_to(cr, len * 0.1, 0);
        cairo_line_to(cr, len * 0.85, 0);
        SetColor(cr, WithAlpha(Pal::LeafDark, 0.6));
        cairo_set_line_width(cr, s.Line * 0.5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

// The hair's sheen: a light band across the crown, with thin darker strands at full detail.
void HairSheen(cairo_t* cr, const TLook& look, double r, const TScale& s, const TPathFn& clip) {
    cairo_save(cr);
    // new_path clears any leftover path so it does not join the clip. The clip path, the fringe in
    // HeadFront, limits the band and strands to the hair in front.
    cairo_new_path(cr);
    clip(cr);
    cairo_clip(cr);
    double rise = HairRise(look);
    cairo_new_path(cr);
    // The arc, of radius 0.8 r, sits a little left of centre and is raised by half the rise. It
    // spans from 1.08π to 1.62π, which in y-down cairo angles runs from the left side over the
    // top.
    cairo_arc(cr, -0.05 * r, -0.2 * r - rise * r * 0.5, 0.8 * r, M_PI * 1.08, M_PI * 1.62);
    SetColor(cr, WithAlpha(Lighter(look.HairColor, 0.55), 0.55));
    cairo_set_line_width(cr, 0.16 * r);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    if (s.Detail >= 2) {
        // Seven strands spaced 0.16 r apart fan out as they fall. For r = 20 and i = 3, x0 is 9.6,
        // so the strand runs from 3.84 at the crown to 14.88 + sweep·2 at -0.2 r.
        for (int i = -3; i <= 3; ++i) {
            double x0 = i * 0.16 * r;
            cairo_move_to(cr, x0 * 0.4, -1.0 * r - rise * r);
            cairo_curve_to(cr, x0 * 1.2, -0.75 * r, x0 * 1.5, -0.45 * r,
                           x0 * 1.55 + look.FringeSweep * 0.1 * r, -0.2 * r);
            SetColor(cr, WithAlpha(HairShade(look), 0.3));
            cairo_set_line_width(cr, s.Line * 0.45);
            cairo_stroke(cr);
        }
    }
    // The restore also lifts the fringe clip before anything else is painted.
    cairo_restore(cr);
}

// Draws one eye centred at (ex, ey) with half-sizes rx and ry. side is -1 or +1 and mirrors the
// lash line and flick toward the outer corner. The closed, happy and detail-0 branches each
// restore before returning, to balance the save below.
void Eye(cairo_t* cr, const TLook& look, const TFace& face, TEyes shape, double ex, double ey, double rx,
         double ry, int side, const TScale& s) {
    const TColor lash = Hex(0x2A140C);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (shape == eyClosed) {
        cairo_move_to(cr, ex - rx * 1.05, ey + ry * 0.05);
        cairo_curve_to(cr, ex - rx * 0.5, ey + ry * 0.55, ex + rx * 0.5, ey + ry * 0.55, ex + rx * 1.05,
                       ey + ry * 0.05);
        cairo_line_to(cr, ex + rx * 1.3 * (side > 0 ? 1 : 1), ey - ry * 0.12);
        SetColor(cr, lash);
        cairo_set_line_width(cr, std::max(s.Line * 1.1, rx * 0.32));
        cairo_stroke(cr);
        cairo_restore(cr);
        return;
    }
    if (shape == eyHappy) {
        // The controls lie above the ends, so the happy eye is an upturned arch.
        cairo_move_to(cr, ex - rx * 1.0, ey + ry * 0.3);
        cairo_curve_to(cr, ex - rx * 0.6, ey - ry * 0.55, ex + rx * 0.6, ey - ry * 0.55, ex + rx * 1.0,
                       ey + ry * 0.3);
        SetColor(cr, lash);
        cairo_set_line_width(cr, std::max(s.Line * 1.1, rx * 0.34));
        cairo_stroke(cr);
        cairo_restore(cr);
        return;
    }
    // Gaze moves the iris by up to 0.28 rx across and 0.18 ry down. exThinking's LookX of 0.7
    // shifts it 0.196 rx to the right.
    const double lx = face.LookX * rx * 0.28, ly = face.LookY * ry * 0.18;
    if (s.Detail == 0) {
        // Detail 0 draws only a dark disc, shifted by half the gaze, and one white catch light.
        // There is no white of the eye or lash.
        EllipsePath(cr, ex + lx * 0.5, ey + ly * 0.5, rx * 0.82, ry * 0.9);
        SetColor(cr, Darker(look.Eyes, 0.7));
        cairo_fill(cr);
        EllipsePath(cr, ex - rx * 0.25, ey - ry * 0.3, rx * 0.34, ry * 0.3);
        SetColor(cr, Pal::White);
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    // White of the eye with the lid's shadow at the top.
    auto white = [=](cairo_t* k) { EllipsePath(k, ex, ey, rx, ry); };
    // new_path drops any leftover subpath. The vertical gradient goes from grey-blue at the top
    // edge to white at 45%, which shades the eye as if under the lid.
    cairo_new_path(cr);
    white(cr);
    cairo_pattern_t* w = cairo_pattern_create_linear(0, ey - ry, 0, ey + ry);
    cairo_pattern_add_color_stop_rgb(w, 0, 0.78, 0.8, 0.88);
    cairo_pattern_add_color_stop_rgb(w, 0.45, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(w, 1, 1, 1, 1);
    cairo_set_source(cr, w);
    cairo_fill(cr);
    cairo_pattern_destroy(w);
    // Iris, pupil and glint are clipped to the white. This matters when gaze pushes them out: with
    // exSad's LookY of 0.5, ly is 0.09 ry and the iris bottom reaches ey + 1.01 ry, just past the
    // white.
    cairo_save(cr);
    white(cr);
    cairo_clip(cr);
    // Iris: dark at the top, light at the bottom; pupil; a glint of the iris colour below it.
    double ix = ex + lx, iy = ey + ly + ry * 0.06, irx = rx * 0.82, iry = ry * 0.86;
    EllipsePath(cr, ix, iy, irx, iry);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, iy - iry, 0, iy + iry);
    TColor top = Darker(look.Eyes, 0.6), bottom = Lighter(look.Eyes, 0.3);
    cairo_pattern_add_color_stop_rgb(g, 0, top.R, top.G, top.B);
    cairo_pattern_add_color_stop_rgb(g, 0.55, look.Eyes.R, look.Eyes.G, look.Eyes.B);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.R, bottom.G, bottom.B);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The pupil is about half the iris in each direction and sits a touch below its centre. The
    // glint is a flat band 0.62 of the iris height below the centre.
    EllipsePath(cr, ix, iy + iry * 0.05, irx * 0.46, iry * 0.5);
    SetColor(cr, Darker(look.Eyes, 0.85));
    cairo_fill(cr);
    EllipsePath(cr, ix, iy + iry * 0.62, irx * 0.5, iry * 0.22);
    SetColor(cr, WithAlpha(Lighter(look.Eyes, 0.55), 0.6));
    cairo_fill(cr);
    // This ends the clip, so the catch lights below are drawn unclipped.
    cairo_restore(cr);
    // Catch lights: a big one up to the left, a small one down to the right.
    EllipsePath(cr, ex - rx * 0.3 + lx * 0.3, ey - ry * 0.34, rx * 0.32, ry * 0.26);
    SetColor(cr, Pal::White);
    cairo_fill(cr);
    EllipsePath(cr, ex + rx * 0.32 + lx * 0.3, ey + ry * 0.36, rx * 0.13, ry * 0.1);
    cairo_fill(cr);
    // Half-closed: an eyelid of skin over the top half.
    if (shape == eyHalf) {
        cairo_save(cr);
        white(cr);
        cairo_clip(cr);
        // The skin rectangle runs from 1.2 ry above the centre to 0.05 ry above it. Clipped to the
        // white, it covers the top half. The lid line is built here but stroked below, together
        // with the lash.
        cairo_rectangle(cr, ex - rx * 1.2, ey - ry * 1.2, rx * 2.4, ry * 1.15);
        SetColor(cr, Darker(look.Skin, 0.08));
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_move_to(cr, ex - rx * 1.05, ey - ry * 0.02);
        cairo_curve_to(cr, ex - rx * 0.4, ey - ry * 0.1, ex + rx * 0.4, ey - ry * 0.1, ex + rx * 1.1,
                       ey - ry * 0.08);
    } else {
        // The lash line over the top of the eye with a flick at the outer corner.
        cairo_move_to(cr, ex - side * rx * 1.02, ey - ry * 0.15);
        cairo_curve_to(cr, ex - side * rx * 0.8, ey - ry * 1.08, ex + side * rx * 0.75, ey - ry * 1.12,
                       ex + side * rx * 1.1, ey - ry * 0.35);
    }
    // One stroke draws whichever line was built: the lid edge or the lash arch.
    SetColor(cr, lash);
    cairo_set_line_width(cr, std::max(s.Line * 1.05, rx * 0.3));
    cairo_stroke(cr);
    double fx = shape == eyHalf ? ex + side * rx * 1.1 : ex + side * rx * 1.1;
    double fy = shape == eyHalf ? ey - ry * 0.08 : ey - ry * 0.35;
    // The flick starts 0.2 rx inside the outer end and runs 0.3 rx beyond it, rising 0.27 ry. It
    // is thinner than the lash.
    cairo_move_to(cr, fx - side * rx * 0.2, fy - ry * 0.05);
    cairo_line_to(cr, fx + side * rx * 0.3, fy - ry * 0.32);
    cairo_set_line_width(cr, std::max(s.Line * 0.8, rx * 0.2));
    cairo_stroke(cr);
    // A faint lower lid.
    if (s.Detail >= 2) {
        cairo_move_to(cr, ex - rx * 0.55, ey + ry * 1.02);
        cairo_curve_to(cr, ex - rx * 0.2, ey + ry * 1.12, ex + rx * 0.2, ey + ry * 1.12, ex + rx * 0.55,
                       ey + ry * 1.02);
        SetColor(cr, WithAlpha(Darker(look.Skin, 0.45), 0.5));
        cairo_set_line_width(cr, s.Line * 0.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void Brow(cairo_t* cr, const TLook& look, TBrows brows, double bx, double by, double w, int side,
          const TScale& s) {
    // brCalm keeps these values: both ends level at by and an arch of 0.25 w. brWorried lifts the
    // inner end 0.35 w and drops the outer 0.12 w, so the brow slopes down outward. brCross does
    // the reverse.
    double inner = 0, outer = 0, arch = 0.25 * w; // heights of the ends (up is negative)
    switch (brows) {
    case brCalm:
        break;
    case brRaised:
        inner = outer = -0.3 * w, arch = 0.35 * w;
        break;
    case brWorried:
        inner = -0.35 * w, outer = 0.12 * w, arch = 0.1 * w;
        break;
    case brCross:
        inner = 0.3 * w, outer = -0.15 * w, arch = 0.05 * w;
        break;
    }
    // Because of side, xi is always the end toward the nose: for the left brow, side -1 puts it at
    // bx + 0.5 w.
    double xi = bx - side * w * 0.5, xo = bx + side * w * 0.55;
    cairo_move_to(cr, xi, by + inner);
    // Both controls are pulled up by arch from their own end, so a larger arch bows the middle
    // higher.
    cairo_curve_to(cr, xi + side * w * 0.3, by + inner - arch, xo - side * w * 0.3, by + outer - arch, xo,
                   by + outer);
    SetColor(cr, Darker(look.HairColor, 0.5));
    cairo_set_line_width(cr, std::max(s.Line * 0.9, w * 0.2));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void Mouth(cairo_t* cr, TMouth m, double mx, double my, double r, const TScale& s) {
    const TColor line = Hex(0x6A2418), inside = Hex(0x8A2A22), tongue = Hex(0xF07A7A);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double lw = std::max(s.Line * 0.9, 0.045 * r);
    // Builds the lips shape (top edge bent by topBend, bottom by h) and fills it with the dark
    // inside. The tongue ellipse is clipped to the lips, and the outline is stroked last so it
    // lies over the tongue. Each use of the shape starts from new_path so no stray path joins it.
    auto open = [&](double w, double h, double topBend) {
        auto shape = [=](cairo_t* k) {
            cairo_move_to(k, mx - w, my);
            cairo_curve_to(k, mx - w * 0.4, my + topBend, mx + w * 0.4, my + topBend, mx + w, my);
            cairo_curve_to(k, mx + w * 0.9, my + h, mx - w * 0.9, my + h, mx - w, my);
            cairo_close_path(k);
        };
        cairo_new_path(cr);
        shape(cr);
        SetColor(cr, inside);
        cairo_fill(cr);
        cairo_save(cr);
        shape(cr);
        cairo_clip(cr);
        EllipsePath(cr, mx, my + h * 0.85, w * 0.6, h * 0.42);
        SetColor(cr, tongue);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_new_path(cr);
        shape(cr);
        SetColor(cr, line);
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
    };
    switch (m) {
    case mtSmile:
        // The controls sit below the ends, so the line bows down into a smile. mtSad places them
        // above the ends instead.
        cairo_move_to(cr, mx - 0.15 * r, my - 0.02 * r);
        cairo_curve_to(cr, mx - 0.07 * r, my + 0.08 * r, mx + 0.07 * r, my + 0.08 * r, mx + 0.15 * r,
                       my - 0.02 * r);
        SetColor(cr, line);
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
        break;
    case mtGrin:
        // Only the grin uses the open mouth: 0.36 r wide, 0.24 r deep.
        open(0.18 * r, 0.24 * r, 0.02 * r);
        break;
    case mtOpen: {
        // mtOpen is a small upright oval, 0.15 r by 0.2 r, dropped 0.05 r.
        EllipsePath(cr, mx, my + 0.05 * r, 0.075 * r, 0.1 * r);
        SetColor(cr, inside);
        cairo_fill_preserve(cr);
        SetColor(cr, line);
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
        break;
    }
    case mtFlat:
        cairo_move_to(cr, mx - 0.09 * r, my + 0.02 * r);
        cairo_line_to(cr, mx + 0.09 * r, my + 0.02 * r);
        SetColor(cr, line);
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
        break;
    case mtSad:
        cairo_move_to(cr, mx - 0.12 * r, my + 0.06 * r);
        cairo_curve_to(cr, mx - 0.05 * r, my - 0.02 * r, mx + 0.05 * r, my - 0.02 * r, mx + 0.12 * r,
                       my + 0.06 * r);
        SetColor(cr, line);
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
        break;
    case mtSmirk:
        // The smirk is lopsided: the left end is low and the right end rises to -0.04 r.
        cairo_move_to(cr, mx - 0.12 * r, my + 0.03 * r);
        cairo_curve_to(cr, mx - 0.02 * r, my + 0.07 * r, mx + 0.08 * r, my + 0.04 * r, mx + 0.15 * r,
                       my - 0.04 * r);
        SetColor(cr, line);
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
        break;
    }
    cairo_restore(cr);
}

} // namespace

// The rise is a fraction of r: 0.1 for a bob and 0.06 for every other style. Skeleton adds it to
// the figure's top.
double HairRise(const TLook& look) {
    return look.Hair == hsBob ? 0.1 : 0.06;
}

// The ponytail root sits up and to the right in the head frame. HeadR 16 gives (13.44, -11.2).
void TieInHead(const TLook& look, double& x, double& y) {
    double r = look.Build.HeadR;
    x = 0.84 * r;
    y = -0.7 * r;
}

// A lock of hair along a cubic centre line from p0 to p3: full near the root, swelling, then tapering
// to a point; its sheen runs along the lit side and strands along the length.
void Lock(cairo_t* cr, const TLook& look, TPt p0, TPt p1, TPt p2, TPt p3, double width, const TScale& s,
          TColor base) {
    // The centre line is sampled at 31 points (n = 30 steps). Position comes from the cubic
    // Bernstein form, and the normal comes from its derivative turned by 90°.
    const int n = 30;
    std::vector<TPt> left, right, mid;
    for (int i = 0; i <= n; ++i) {
        double t = double(i) / n, u = 1 - t;
        double x = u * u * u * p0.X + 3 * u * u * t * p1.X + 3 * u * t * t * p2.X + t * t * t * p3.X;
        double y = u * u * u * p0.Y + 3 * u * u * t * p1.Y + 3 * u * t * t * p2.Y + t * t * t * p3.Y;
        double dx = 3 * u * u * (p1.X - p0.X) + 6 * u * t * (p2.X - p1.X) + 3 * t * t * (p3.X - p2.X);
        double dy = 3 * u * u * (p1.Y - p0.Y) + 6 * u * t * (p2.Y - p1.Y) + 3 * t * t * (p3.Y - p2.Y);
        double len = std::hypot(dx, dy);
        // Where the derivative vanishes, as at an end whose control point coincides with it, len
        // is set to 1. The normal becomes zero, so both edges meet at the centre instead of
        // dividing by zero.
        if (len < 1e-6) len = 1;
        double nx = -dy / len, ny = dx / len;
        // w is the offset to each side. It starts at 0.62·width at the root, peaks near 0.72·width
        // about a quarter of the way along (at t 0.25 it is 0.909·0.794), and reaches 0 at the tip
        // because of the (1 - t) factor.
        double w =
            width * (0.62 + 0.38 * std::sin(std::min(1.0, t * 2.2) * M_PI * 0.5)) * std::pow(1 - t, 0.8);
        left.push_back({x + nx * w, y + ny * w});
        right.push_back({x - nx * w, y - ny * w});
        mid.push_back({x, y});
    }
    // The outline runs along the left edge from root to tip and back along the right edge. The
    // lambda holds its own copies of the vectors.
    auto shape = [=](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, left[0].X, left[0].Y);
        for (size_t i = 1; i < left.size(); ++i) cairo_line_to(k, left[i].X, left[i].Y);
        for (size_t i = right.size(); i-- > 0;) cairo_line_to(k, right[i].X, right[i].Y);
        cairo_close_path(k);
    };
    Paint(cr, shape, base, s, 0.0, 0.25);
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    // The sheen runs halfway between the centre line and the right edge, from point 2 to point 24.
    // It stops short of both ends, and the clip trims its round caps.
    cairo_move_to(cr, mid[2].X, mid[2].Y);
    for (int i = 3; i < n - 5; ++i)
        cairo_line_to(cr, mid[i].X * 0.5 + right[i].X * 0.5, mid[i].Y * 0.5 + right[i].Y * 0.5);
    SetColor(cr, WithAlpha(Lighter(base, 0.5), 0.5));
    cairo_set_line_width(cr, width * 0.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    if (s.Detail >= 1) {
        // Three strands start at point 3 and run to point 28. They sit 45% toward the left edge
        // and 15% and 70% toward the right. Their colour comes from the look's hair, not from
        // base.
        for (double f : {0.45, -0.15, -0.7}) {
            cairo_move_to(cr, mid[3].X, mid[3].Y);
            for (int i = 4; i < n - 1; ++i) {
                const TPt& side = f > 0 ? left[i] : right[i];
                double a = std::fabs(f);
                cairo_line_to(cr, mid[i].X * (1 - a) + side.X * a, mid[i].Y * (1 - a) + side.Y * a);
            }
            SetColor(cr, WithAlpha(Darker(look.HairColor, 0.45), 0.4));
            cairo_set_line_width(cr, s.Line * 0.5);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

void Ponytail(cairo_t* cr, const TLook& look, double swing, const TScale& s) {
    // Coordinates are relative to the tie point. Callers translate there first (HeadBack to
    // TieInHead, DrawPonytail to tx, ty). swing moves the lower controls and the tip right: swing
    // 0.2 with r 16 puts the main tip at 11.52 + 3.68 = 15.2.
    const double r = look.Build.HeadR, w = swing;
    // A small inner lock curling the other way, then the main tail in an S out and down.
    Lock(cr, look, {0.55 * r, 0.5 * r}, {1.0 * r + w * 0.3 * r, 0.95 * r}, {0.85 * r + w * 0.6 * r, 1.55 * r},
         {0.45 * r + w * 0.95 * r, 1.95 * r}, 0.2 * r, s, Darker(look.HairColor, 0.1));
    // The inner lock is painted first and darker, so the main tail overlaps it.
    Lock(cr, look, {0, 0}, {0.95 * r + w * 0.2 * r, -0.1 * r}, {1.3 * r + w * 0.6 * r, 1.2 * r},
         {0.72 * r + w * 1.15 * r, 2.15 * r}, 0.42 * r, s, look.HairColor);
    // The tie over the root: the flower when one is worn, else a scrunchie.
    if (look.Flower.A > 0) {
        HairFlower(cr, look, 0, 0, s);
    } else {
        auto band = [=](cairo_t* k) { EllipsePath(k, 0.04 * r, 0.02 * r, 0.2 * r, 0.16 * r); };
        Paint(cr, band, look.Sash, s, 0.4, 0.2);
    }
}

void HairFlower(cairo_t* cr, const TLook& look, double x, double y, const TScale& s) {
    const double r = look.Build.HeadR;
    // The blossom sits up and to the left of the given point. Its two leaves are painted first, so
    // the blossom covers their roots.
    double fx = x - 0.16 * r, fy = y - 0.14 * r;
    LeafShape(cr, fx + 0.08 * r, fy + 0.1 * r, 0.6, 0.5 * r, s);
    LeafShape(cr, fx - 0.05 * r, fy + 0.05 * r, 2.5, 0.42 * r, s);
    Blossom(cr, fx, fy, 0.3 * r, look.Flower, 0.3, s);
}

void HeadBack(cairo_t* cr, const TLook& look, const TPose& pose, const TScale& s, bool withPonytail) {
    const double r = look.Build.HeadR;
    // Order sets depth: ponytail, then bob, then dome, then bun. Passing withPonytail false leaves
    // the tail out, so a caller can paint it elsewhere with PonytailTie and DrawPonytail.
    if (look.Hair == hsPonytail && withPonytail) {
        double tx, ty;
        TieInHead(look, tx, ty);
        cairo_save(cr);
        cairo_translate(cr, tx, ty);
        Ponytail(cr, look, pose.HairSwing, s);
        cairo_restore(cr);
    }
    if (look.Hair == hsBob) {
        auto bob = [=](cairo_t* k) { BobPath(k, r); };
        Paint(cr, bob, Darker(look.HairColor, 0.12), s, 0.0, 0.25);
    }
    auto dome = [&](cairo_t* k) { DomePath(k, look, r); };
    Paint(cr, dome, look.HairColor, s, 0.0, 0.25);
    if (look.Hair == hsBun) {
        auto bun = [=](cairo_t* k) { EllipsePath(k, 0.05 * r, -1.12 * r, 0.46 * r, 0.4 * r); };
        Paint(cr, bun, look.HairColor, s, 0.35, 0.2);
        cairo_save(cr);
        cairo_new_path(cr);
        bun(cr);
        cairo_clip(cr);
        // Three upper arcs, 0.12 r apart, are clipped to the bun so their ends stay inside it.
        for (int i = -1; i <= 1; ++i) {
            cairo_arc(cr, 0.05 * r + i * 0.12 * r, -0.98 * r, 0.3 * r, M_PI * 1.15, M_PI * 1.85);
            SetColor(cr, WithAlpha(HairShade(look), 0.4));
            cairo_set_line_width(cr, s.Line * 0.6);
            cairo_stroke(cr);
            cairo_new_path(cr);
        }
        cairo_restore(cr);
    }
}

void HeadFront(cairo_t* cr, const TLook& look, const TPose& pose, const TFace& face, const TScale& s) {
    const double r = look.Build.HeadR;
    // turn is clamped to ±1, and t slides the features (up to 0.16 r) while the outline stays put.
    // poPoint's 0.4 with r 18 gives t = 1.152, moving the nose 1.44 and the mouth 1.32.
    const double turn = std::clamp(pose.HeadTurn, -1.0, 1.0), t = turn * 0.16 * r;
    // Ears come before the face so it covers their inner halves.
    for (int side = -1; side <= 1; side += 2) {
        auto ear = [=](cairo_t* k) { EarPath(k, look, r, side); };
        Paint(cr, ear, look.Skin, s, 0.0, 0.2);
    }
    auto faceShape = [=](cairo_t* k) { FacePath(k, r); };
    Paint(cr, faceShape, look.Skin, s, 0.22, 0.3);
    // The fringe's soft shadow on the forehead.
    auto fringe = [&](cairo_t* k) { FringePath(k, look, r); };
    // The shadow is the fringe outline shifted 0.04 r right and 0.1 r down, filled inside the face
    // shape. The save and restore around FringePath drop the shift only after the path is built.
    SoftInside(
        cr, faceShape,
        [&](cairo_t* k) {
            cairo_save(k);
            cairo_translate(k, 0.04 * r, 0.1 * r);
            FringePath(k, look, r);
            cairo_restore(k);
            cairo_fill(k);
        },
        WithAlpha(Darker(look.Skin, 0.5), 0.35), 0.06 * r, s);
    // Blush.
    if (face.Blush > 0) {
        for (int side = -1; side <= 1; side += 2) {
            double bx = side * 0.58 * r + t, by = 0.42 * r;
            cairo_save(cr);
            cairo_translate(cr, bx, by);
            // The vertical scale of 0.6 turns the 0.24 r disc into a flat oval. Centre alpha is
            // 0.55·Blush, so exJoy's 1.2 gives 0.66, fading to 0 at the rim.
            cairo_scale(cr, 1, 0.6);
            cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 0.24 * r);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.42, 0.45, 0.55 * face.Blush);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.42, 0.45, 0);
            cairo_set_source(cr, g);
            cairo_arc(cr, 0, 0, 0.24 * r, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            cairo_restore(cr);
        }
    }
    // Eyes and brows: the eye on the side the face turns to narrows a little.
    for (int side = -1; side <= 1; side += 2) {
        // Only the eye on the side the head turns toward changes: it narrows by up to 22% and
        // moves inward by up to 12%. With turn 0.4 the right eye gets squeeze 0.912 and the left
        // is unchanged.
        double squeeze = 1 - 0.22 * std::max(0.0, side * turn);
        double ex = side * 0.37 * r * (1 - 0.12 * std::max(0.0, side * turn)) + t, ey = 0.13 * r;
        TEyes shape = face.Eyes;
        // A wink makes the named side a happy arch and leaves the other eye open.
        if (shape == eyWinkLeft) shape = side < 0 ? eyHappy : eyOpen;
        if (shape == eyWinkRight) shape = side > 0 ? eyHappy : eyOpen;
        Eye(cr, look, face, shape, ex, ey, 0.165 * r * squeeze, 0.225 * r, side, s);
        // The brow reuses the eye's x and its squeeze, so it follows the narrowing.
        Brow(cr, look, face.Brows, ex, -0.2 * r, 0.3 * r * squeeze, side, s);
    }
    // Nose: a small soft shade.
    if (s.Detail >= 1) {
        EllipsePath(cr, t * 1.25 + 0.01 * r, 0.4 * r, 0.04 * r, 0.028 * r);
        SetColor(cr, WithAlpha(Darker(look.Skin, 0.45), 0.55));
        cairo_fill(cr);
    }
    Mouth(cr, face.Mouth, t * 1.15, 0.6 * r, r, s);
    // Hair in front: side locks, then the fringe with its sheen.
    for (int side = -1; side <= 1; side += 2) {
        auto lock = [=](cairo_t* k) { SideLockPath(k, look, r, side); };
        Paint(cr, lock, look.HairColor, s, 0.0, 0.22);
    }
    Paint(cr, fringe, look.HairColor, s, 0.0, 0.28);
    HairSheen(cr, look, r, s, fringe);
    // What is worn in the hair.
    if (look.LeafCrown) {
        // Seven leaves run from 1.12π to 1.882π in 0.127π steps over the top of the head. Each is
        // laid along the arc's tangent and tilted alternately by ±0.5 rad.
        for (int i = 0; i < 7; ++i) {
            double a = M_PI * (1.12 + i * 0.127);
            double x = std::cos(a) * 1.02 * r, y = std::sin(a) * 0.98 * r - 0.1 * r;
            LeafShape(cr, x, y, a + M_PI * 0.5 + (i % 2 ? 0.5 : -0.5), 0.42 * r, s);
        }
    }
    if (look.Flower.A > 0) {
        // By default the flower goes upper left. With a ponytail it moves to the tie point, where
        // Ponytail also puts its tie. With a bun it moves upper right.
        double fx = -0.5 * r, fy = -0.86 * r;
        if (look.Hair == hsPonytail) TieInHead(look, fx, fy);
        if (look.Hair == hsBun) fx = 0.5 * r, fy = -0.92 * r;
        HairFlower(cr, look, fx, fy, s);
    }
}

} // namespace charkit::parts
