// The boss of island 1: a round scarlet tropical bird with a banana beak (four little teeth under
// it), a crest, a white face patch, blue-green-gold wings and long red and blue tail feathers, on
// stick legs. Painted part by part in the monster's box (see motifs/MonsterKit.h and
// src/actors/BossRigs.h: the side pose faces left, its feet at y 136; the front pose is centred on
// x 132, its feet at y 140).

#include "actors/BossRigs.h"
#include "core/Registry.h"
#include "core/Style.h"
#include "motifs/MonsterKit.h"

#include <cmath>
#include <string>

using namespace monsterkit;

namespace {

// Paints the parts of one boss rig with cairo. The registration at the end hands PaintSide and
// PaintFront to the rig's side and front poses, and each of them picks a part painter by the image
// name it gets, drawing nothing for a name it does not know. A part painter builds a shape as a
// path callback, fills it with Part under a TPartStyle, adds inner detail through Within on that
// same callback and, for the beaks, traces it again with Outline. Calls run back to front, so
// later strokes cover earlier ones where they meet.
const TColor Red = Hex(0xEC4236);
const TColor RedDeep = Hex(0xC72E2E);
const TColor Gold = Hex(0xFFC83C);
const TColor Blue = Hex(0x2D7BE0);
const TColor Teal = Hex(0x1FB5B0);
const TColor Green = Hex(0x46C04E);
const TColor Yellow = Hex(0xFFDF4A);
const TColor BeakYellow = Hex(0xFFD23A);
const TColor BeakOrange = Hex(0xFF8A26);
const TColor BeakTip = Hex(0x5A2A3A);
const TColor Face = Hex(0xFFF4E2);
const TColor Leg = Hex(0xA89AB4);
const TColor Iris = Hex(0xFF9C1C);

// Scalloped rows of feather edges inside a part.
void FeatherRows(cairo_t* cr, double x0, double y0, double x1, double y1, double step, TColor color) {
    // The save and restore keep this colour, width and round cap from leaking into the caller's
    // later drawing.
    cairo_save(cr);
    SetColor(cr, color);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    int row = 0;
    // Rows sit step*0.8 apart and odd rows start half a step later, so the scallops stagger; for
    // step 12 from y 52 to 104 that gives rows at 52, 61.6, 71.2 and so on, six in all.
    for (double y = y0; y <= y1; y += step * 0.8, ++row) {
        for (double x = x0 + (row % 2) * step / 2; x <= x1; x += step) {
            // Each arc runs from 0.15π to 0.85π through the downward direction, a hanging scallop;
            // the new sub-path keeps cairo from joining one arc to the next, so all of them go out
            // in the single stroke below.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, step / 2, 0.15 * M_PI, 0.85 * M_PI);
        }
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// ---- Side (facing left) ------------------------------------------------------------------------

void SideBodyPath(cairo_t* cr) {
    // Eleven x,y pairs for SmoothClosed; the circle added after it is the head, at (60, 46) with
    // radius 30, as a second sub-path of the same shape.
    const double body[] = {62, 72,  74, 48,  100, 38,  134, 42, 158, 54, 168,
                           70, 160, 90, 142, 104, 116, 112, 88, 108, 68, 94};
    SmoothClosed(cr, body, 11);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 60, 46, 30, 0, 2 * M_PI);
}

void SideCrest(cairo_t* cr) {
    // The three crest feathers are drawn before the body, so the head covers their roots.
    Feather(cr, 70, 30, 98, 14, 6, RedDeep, Blue, 1.8, 0.1);
    Feather(cr, 66, 26, 88, 6, 6.5, Red, Yellow, 1.8, 0.12);
    Feather(cr, 60, 26, 72, 3, 6, Red, Gold, 1.8, 0.1);
}

void SideBeak(cairo_t* cr) {
    // The lower mandible first, the mouth's dark gap between the two.
    auto lower = [](cairo_t* c) {
        cairo_move_to(c, 40, 58);
        cairo_curve_to(c, 30, 62, 16, 66, 6, 70);
        cairo_curve_to(c, 14, 74, 30, 74, 42, 68);
        cairo_close_path(c);
    };
    // One style serves both mandibles, so they share line width and shadow.
    TPartStyle st;
    st.Line = 2.0;
    st.Shadow = 0.25;
    Part(cr, lower, BeakOrange, st);
    auto upper = [](cairo_t* c) {
        cairo_move_to(c, 44, 28);
        cairo_curve_to(c, 26, 26, 6, 38, 2, 62);
        cairo_curve_to(c, 1, 68, 4, 70, 6, 66);
        cairo_curve_to(c, 14, 58, 28, 56, 42, 58);
        cairo_curve_to(c, 48, 50, 50, 36, 44, 28);
        cairo_close_path(c);
    };
    // The teeth come after the lower mandible and before the upper one, so the upper beak lies
    // over their tops and only their points show in the gap.
    Teeth(cr, 36, 57.5, 14, 61.5, 4, 4.2);
    Part(cr, upper, BeakYellow, st);
    Within(cr, upper, [](cairo_t* c) {
        // An orange band and a dark hooked tip.
        cairo_pattern_t* g = cairo_pattern_create_linear(44, 0, 2, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.0, BeakOrange.R, BeakOrange.G, BeakOrange.B, 0.0);
        cairo_pattern_add_color_stop_rgba(g, 0.35, BeakOrange.R, BeakOrange.G, BeakOrange.B, 0.0);
        cairo_pattern_add_color_stop_rgba(g, 0.55, BeakOrange.R, BeakOrange.G, BeakOrange.B, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 0.78, BeakOrange.R, BeakOrange.G, BeakOrange.B, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 0.84, BeakTip.R, BeakTip.G, BeakTip.B, 1.0);
        cairo_pattern_add_color_stop_rgba(g, 1.0, BeakTip.R, BeakTip.G, BeakTip.B, 1.0);
        cairo_set_source(c, g);
        cairo_paint(c);
        // cairo_set_source holds its own reference, so the pattern can be released here.
        cairo_pattern_destroy(g);
        Highlight(c, 26, 36, 12, 4, -0.35, 0.75);
        // The nostril.
        cairo_arc(c, 38, 36, 1.6, 0, 2 * M_PI);
        SetColor(c, WithAlpha(Pal::Ink, 0.8));
        cairo_fill(c);
    });
    // Tracing the edge last puts a clean line over the gradient and highlight painted inside.
    Outline(cr, upper, Pal::Ink, 2.0);
}

void SideBody(cairo_t* cr) {
    SideCrest(cr);
    TPartStyle st;
    st.Line = 2.3;
    st.Sheen = 0.3;
    Part(cr, SideBodyPath, Red, st);
    // The chest glow, two feather-row sets and their colours are painted only through Within on
    // the body shape.
    Within(cr, SideBodyPath, [](cairo_t* c) {
        // The golden chest, softly edged, with its own feather rows.
        Blush(c, 86, 88, 34, 28, Gold, 1.0);
        Blush(c, 84, 86, 26, 22, Gold, 0.9);
        FeatherRows(c, 96, 52, 160, 104, 12, WithAlpha(RedDeep, 0.55));
        FeatherRows(c, 66, 78, 104, 108, 10, WithAlpha(BeakOrange, 0.5));
    });
    // The white face patch round the eye, with its little lines.
    auto patch = [](cairo_t* c) { EllipsePath(c, 56, 46, 17, 15); };
    TPartStyle ps;
    ps.Line = 1.4;
    ps.Shadow = 0;
    ps.Rim = 1.5;
    ps.Sheen = 0;
    Part(cr, patch, Face, ps);
    Within(cr, patch, [](cairo_t* c) {
        SetColor(c, WithAlpha(Hex(0xD0A090), 0.8));
        cairo_set_line_width(c, 1.0);
        // Three short slanted strokes under the eye, each moved 3 right and 1.5 down from the
        // last, from (44, 54)–(50, 56) to (50, 57)–(56, 59).
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(c, 44 + i * 3, 54 + i * 1.5);
            cairo_line_to(c, 50 + i * 3, 56 + i * 1.5);
        }
        cairo_stroke(c);
    });
    Eye(cr, 54, 44, 9, 10, Iris, -0.65, 0.15, 0.3, -0.35, 1.7);
    Brow(cr, 40, 32, 68, 28, 4.5, 2.5, RedDeep, 1.5);
    Blush(cr, 70, 58, 7, 4.5, Hex(0xFF5A7A), 0.5);
    // The beak goes last, so it lies over the face patch and the eye.
    SideBeak(cr);
}

// The folded wing lies along the body: red coverts at the shoulder over a gold band, green
// secondaries and long blue primaries reaching back over the tail's root.
void SideWing(cairo_t* cr) {
    TPartStyle st;
    st.Line = 1.9;
    st.Sheen = 0.25;
    // Every band starts at the shoulder point (90, 60) and differs only in its tip and width; the
    // factory returns a fresh path callback so Part and Within can be handed the same shape.
    auto band = [](double tx, double ty, double w) {
        return [=](cairo_t* c) { LeafPath(c, 90, 60, tx, ty, w, -0.04); };
    };
    // Bands go from the longest (blue, tip at 178, 98) to the shortest (yellow, tip at 122, 76),
    // so each shorter band lies over the root of the one before.
    Part(cr, band(178, 98, 17), Blue, st);
    Within(cr, band(178, 98, 17), [](cairo_t* c) {
        SetColor(c, WithAlpha(Hex(0x143A8A), 0.75));
        cairo_set_line_width(c, 1.3);
        for (int i = 0; i < 3; ++i) {
            // Three dark quill lines on the blue band, starting 9 further right each time: (140,
            // 86) to (176, 97), then (149, 89.5) to (174, 97.5), then (158, 93) to (172, 98).
            cairo_move_to(c, 140 + i * 9, 86 + i * 3.5);
            cairo_line_to(c, 176 - i * 2, 97 + i * 0.5);
        }
        cairo_stroke(c);
    });
    Part(cr, band(156, 94, 17), Teal, st);
    Part(cr, band(140, 86, 16), Green, st);
    Part(cr, band(122, 76, 14), Yellow, st);
    auto coverts = [](cairo_t* c) {
        const double p[] = {88, 58, 98, 52, 110, 56, 116, 66, 108, 74, 96, 72, 88, 66};
        SmoothClosed(c, p, 7);
    };
    // The red coverts come last, so they sit on top of all the band roots at the shoulder.
    Part(cr, coverts, Red, st);
    Within(cr, coverts, [](cairo_t* c) { FeatherRows(c, 90, 62, 116, 76, 7, WithAlpha(RedDeep, 0.6)); });
}

void SideTail(cairo_t* cr, bool upper) {
    // The flag picks the pair of feathers that rises (tips at y 40 and 54) or the pair that falls
    // (tips at y 104 and 96).
    if (upper) {
        Feather(cr, 150, 74, 228, 40, 9.5, Red, Blue, 2.0, -0.04);
        Feather(cr, 152, 72, 210, 54, 7, Yellow, Gold, 1.8, -0.02);
    } else {
        Feather(cr, 150, 82, 228, 104, 9.5, Blue, Teal, 2.0, 0.05);
        Feather(cr, 152, 80, 212, 96, 7, Green, Teal, 1.8, 0.03);
    }
}

void SideThigh(cairo_t* cr, double dx, TColor color) {
    auto path = [dx](cairo_t* c) {
        // Eight points, all moved along x by dx; the right thigh uses dx 25.
        const double p[] = {88 + dx,  96,  99 + dx, 90,  111 + dx, 95,  112 + dx, 107,
                            105 + dx, 118, 96 + dx, 121, 88 + dx,  114, 86 + dx,  104};
        SmoothClosed(c, p, 8);
    };
    TPartStyle st;
    st.Line = 2.0;
    Part(cr, path, color, st);
    Within(cr, path,
           [dx](cairo_t* c) { FeatherRows(c, 88 + dx, 104, 112 + dx, 120, 7, WithAlpha(RedDeep, 0.7)); });
}

void SideLeg(cairo_t* cr, double dx, TColor color) {
    TPartStyle st;
    st.Line = 1.7;
    st.Sheen = 0.25;
    st.Rim = 1.2;
    st.Shadow = 0.22;
    // Toes: three forward, one back, each with a dark claw.
    const double ax = 94 + dx, ay = 131;
    const double toes[4][2] = {{80, 135}, {86, 137.5}, {93.5, 137.5}, {103, 134.5}};
    for (int i = 0; i < 4; ++i) {
        const double tx = toes[i][0] + dx, ty = toes[i][1];
        auto toe = [=](cairo_t* c) { LimbPath(c, ax, ay, tx, ty, 2.6, 1.8); };
        Part(cr, toe, color, st);
        // The claw is pushed past the toe tip along the ankle-to-toe direction: for the first toe
        // ux is -14, uy is 4 and l about 14.56, so the claw centre is near (78.6, 135.3). No toe
        // sits on the ankle, so l is never zero.
        const double ux = tx - ax, uy = ty - ay, l = std::hypot(ux, uy);
        cairo_arc(cr, tx + ux / l * 1.5, ty + uy / l * 1.0, 1.4, 0, 2 * M_PI);
        SetColor(cr, Pal::Ink);
        cairo_fill(cr);
    }
    // The shin is drawn after the toes, so it covers their joined roots at the ankle.
    auto shin = [dx](cairo_t* c) { LimbPath(c, 96 + dx, 116, 94 + dx, 131, 3.6, 3.0); };
    Part(cr, shin, color, st);
    Within(cr, shin, [dx](cairo_t* c) {
        SetColor(c, WithAlpha(Darker(Leg, 0.4), 0.6));
        cairo_set_line_width(c, 0.9);
        // Scale lines every 3.5 from y 120 while below 131: at 120, 123.5, 127 and 130.5, four in
        // all.
        for (double y = 120; y < 131; y += 3.5) {
            cairo_move_to(c, 92 + dx, y);
            cairo_line_to(c, 98 + dx, y + 1);
        }
        cairo_stroke(c);
    });
}

void PaintSide(cairo_t* cr, const std::string& image) {
    if (image == "BirdBody_Side")
        SideBody(cr);
    else if (image == "BirdLeftWing_Side")
        SideWing(cr);
    else if (image == "BirdTail1_Side")
        SideTail(cr, true);
    else if (image == "BirdTail2_Side")
        SideTail(cr, false);
    else if (image == "BirdLeftThigh_Side")
        SideThigh(cr, 0, Hex(0xF26A2E));
    else if (image == "BirdRightThigh_Side")
        SideThigh(cr, 25, Hex(0xC84A2A));
    else if (image == "BirdLeftLeg_Side")
        SideLeg(cr, 0, Leg);
    else if (image == "BirdRightLeg_Side")
        SideLeg(cr, 26, Darker(Leg, 0.18));
}

// ---- Front -------------------------------------------------------------------------------------

void FrontBodyPath(cairo_t* cr) {
    // A body ellipse centred at (132, 88) plus a head circle at (132, 46) with radius 34, as two
    // sub-paths of one shape.
    EllipsePath(cr, 132, 88, 58, 40);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 132, 46, 34, 0, 2 * M_PI);
}

void FrontBody(cairo_t* cr) {
    // The crest fans up behind the head.
    Feather(cr, 128, 24, 108, 8, 6, RedDeep, Blue, 1.8, 0.05);
    Feather(cr, 136, 24, 156, 8, 6, RedDeep, Blue, 1.8, -0.05);
    Feather(cr, 130, 22, 120, 3, 6, Red, Yellow, 1.8, 0.05);
    Feather(cr, 134, 22, 144, 3, 6, Red, Yellow, 1.8, -0.05);
    Feather(cr, 132, 22, 132, 1.5, 6, Red, Gold, 1.8, 0);
    TPartStyle st;
    st.Line = 2.3;
    st.Sheen = 0.3;
    st.LightX = 0.35;
    Part(cr, FrontBodyPath, Red, st);
    Within(cr, FrontBodyPath, [](cairo_t* c) {
        Blush(c, 132, 98, 42, 30, Gold, 1.0);
        Blush(c, 130, 96, 32, 24, Gold, 0.9);
        FeatherRows(c, 80, 60, 184, 124, 12, WithAlpha(RedDeep, 0.5));
        FeatherRows(c, 104, 84, 160, 124, 10, WithAlpha(BeakOrange, 0.55));
    });
    // s = -1 puts the left eye at x 117 and s = +1 the right one at x 147.
    for (int s : {-1, 1}) {
        const double ex = 132 + s * 15;
        auto patch = [ex](cairo_t* c) { EllipsePath(c, ex, 40, 14, 13); };
        TPartStyle ps;
        ps.Line = 1.4;
        ps.Shadow = 0;
        ps.Rim = 1.5;
        ps.Sheen = 0;
        Part(cr, patch, Face, ps);
        Eye(cr, ex, 40, 8.5, 9.5, Iris, -s * 0.1, 0.2, 0.3, s * -0.35, 1.7);
        // Each brow runs from 14 inward of its eye at y 27 to 9 outward at y 32, so both rise
        // toward the middle: the left brow goes from (131, 27) to (108, 32) and the right one from
        // (133, 27) to (156, 32).
        Brow(cr, ex - s * 14, 27, ex + s * 9, 32, 4.2, 2.2, RedDeep, 1.5);
        Blush(cr, ex + s * 14, 54, 6, 4, Hex(0xFF5A7A), 0.55);
    }
    // The beak hangs from between the eyes, a little open.
    auto mouth = [](cairo_t* c) { EllipsePath(c, 132, 72, 9, 7); };
    TPartStyle ms;
    ms.Line = 1.8;
    ms.Sheen = 0;
    ms.Shadow = 0;
    // The dark open mouth is painted before the upper beak, which covers its top half.
    Part(cr, mouth, Hex(0x7A1E2A), ms);
    Within(cr, mouth, [](cairo_t* c) {
        EllipsePath(c, 132, 78, 6, 4);
        SetColor(c, Hex(0xFF7A8A));
        cairo_fill(c);
    });
    auto upper = [](cairo_t* c) {
        cairo_move_to(c, 118, 50);
        cairo_curve_to(c, 112, 60, 120, 74, 132, 84);
        cairo_curve_to(c, 144, 74, 152, 60, 146, 50);
        cairo_curve_to(c, 140, 44, 124, 44, 118, 50);
        cairo_close_path(c);
    };
    Teeth(cr, 123, 64, 141, 64, 4, 4.0);
    TPartStyle bs;
    bs.Line = 2.0;
    bs.Shadow = 0.3;
    Part(cr, upper, BeakYellow, bs);
    Within(cr, upper, [](cairo_t* c) {
        // A vertical gradient from y 46 to 84: clear down to about y 59, orange from about y 67 to
        // 76, then the dark tip from about y 78.7.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 46, 0, 84);
        cairo_pattern_add_color_stop_rgba(g, 0.0, BeakOrange.R, BeakOrange.G, BeakOrange.B, 0.0);
        cairo_pattern_add_color_stop_rgba(g, 0.35, BeakOrange.R, BeakOrange.G, BeakOrange.B, 0.0);
        cairo_pattern_add_color_stop_rgba(g, 0.55, BeakOrange.R, BeakOrange.G, BeakOrange.B, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 0.8, BeakOrange.R, BeakOrange.G, BeakOrange.B, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 0.86, BeakTip.R, BeakTip.G, BeakTip.B, 1.0);
        cairo_pattern_add_color_stop_rgba(g, 1.0, BeakTip.R, BeakTip.G, BeakTip.B, 1.0);
        cairo_set_source(c, g);
        cairo_paint(c);
        cairo_pattern_destroy(g);
        Highlight(c, 126, 56, 4, 9, 0.1, 0.75);
        for (int s : {-1, 1}) {
            // Two nostrils, at x 127 and 137.
            cairo_arc(c, 132 + s * 5, 52, 1.4, 0, 2 * M_PI);
            SetColor(c, WithAlpha(Pal::Ink, 0.8));
            cairo_fill(c);
        }
    });
    Outline(cr, upper, Pal::Ink, 2.0);
}

// A wing hanging from the shoulder at (94, 62) on the viewer's left; s = +1 mirrors it to the right.
void FrontWing(cairo_t* cr, int s) {
    cairo_save(cr);
    // Translating by 264 and flipping x maps x to 264 - x, a mirror about the centre line x 132,
    // so the shoulder at 94 lands at 170.
    if (s > 0) {
        cairo_translate(cr, 264, 0);
        cairo_scale(cr, -1, 1);
    }
    // Feathers go from the long blue primaries to the short yellow one, each covering the root of
    // the last, with the red shoulder on top.
    Feather(cr, 92, 66, 62, 130, 9, Blue, Hex(0x1A3E9A), 1.9, -0.05);
    Feather(cr, 94, 66, 72, 132, 9, Blue, Hex(0x24489E), 1.9, -0.03);
    Feather(cr, 96, 66, 82, 126, 10, Teal, Blue, 1.9, 0.0);
    Feather(cr, 94, 64, 70, 114, 11, Green, Teal, 1.9, -0.05);
    Feather(cr, 94, 62, 74, 98, 12, Yellow, Gold, 1.9, -0.06);
    auto shoulder = [](cairo_t* c) { EllipsePath(c, 88, 66, 11, 14); };
    TPartStyle st;
    st.Line = 1.9;
    st.Sheen = 0.28;
    Part(cr, shoulder, Red, st);
    Within(cr, shoulder, [](cairo_t* c) { FeatherRows(c, 78, 62, 100, 80, 7, WithAlpha(RedDeep, 0.6)); });
    // Undoes the mirror for whatever is drawn next.
    cairo_restore(cr);
}

void FrontTail(cairo_t* cr) {
    // Five tail feathers fan down from y 96; the straight middle one is drawn last, over the
    // others.
    Feather(cr, 126, 96, 104, 138, 8, Red, Blue, 1.9, 0.05);
    Feather(cr, 138, 96, 160, 138, 8, Red, Blue, 1.9, -0.05);
    Feather(cr, 128, 96, 118, 142, 8, Blue, Teal, 1.9, 0.02);
    Feather(cr, 136, 96, 146, 142, 8, Blue, Teal, 1.9, -0.02);
    Feather(cr, 132, 96, 132, 141, 8, Yellow, Gold, 1.9, 0);
}

void FrontThigh(cairo_t* cr, int s) {
    // The hip sits 16 either side of the centre line: x 116 on the left, 148 on the right.
    const double hx = 132 + s * 16;
    auto path = [hx](cairo_t* c) {
        const double p[] = {hx - 12, 108, hx - 4, 101, hx + 6, 102, hx + 13, 110,
                            hx + 10, 122, hx + 2, 129, hx - 7, 127, hx - 13, 118};
        SmoothClosed(c, p, 8);
    };
    TPartStyle st;
    st.Line = 2.0;
    Part(cr, path, Hex(0xDE3C34), st);
    Within(cr, path,
           [hx](cairo_t* c) { FeatherRows(c, hx - 12, 114, hx + 12, 128, 7, WithAlpha(RedDeep, 0.7)); });
}

void FrontLeg(cairo_t* cr, int s) {
    const double hx = 132 + s * 16;
    TPartStyle st;
    st.Line = 1.7;
    st.Sheen = 0.25;
    st.Rim = 1.2;
    st.Shadow = 0.22;
    const double ax = hx, ay = 134;
    const double toes[3][2] = {{-11, 139}, {-1, 141}, {9, 139.5}};
    for (const auto& t : toes) {
        // The toe offsets are multiplied by s, so the spread flips between legs: the left leg's
        // toes land at x 127, 117 and 107, the right leg's at 137, 147 and 157.
        const double tx = hx + s * t[0], ty = t[1];
        auto toe = [=](cairo_t* c) { LimbPath(c, ax, ay, tx, ty, 2.6, 1.8); };
        Part(cr, toe, Leg, st);
        // The claw is pushed a tenth of the toe's sideways reach further out and 1 down; the left
        // leg's toe at x 107 gets its claw at (106.1, 140.5).
        cairo_arc(cr, tx + (tx - ax) * 0.1, ty + 1, 1.4, 0, 2 * M_PI);
        SetColor(cr, Pal::Ink);
        cairo_fill(cr);
    }
    auto shin = [hx](cairo_t* c) { LimbPath(c, hx, 122, hx, 134, 3.6, 3.0); };
    Part(cr, shin, Leg, st);
}

void PaintFront(cairo_t* cr, const std::string& image) {
    if (image == "BirdBody_Front")
        FrontBody(cr);
    else if (image == "BirdTail_Front")
        FrontTail(cr);
    else if (image == "BirdLeftWing_Front")
        FrontWing(cr, -1);
    else if (image == "BirdRightWing_Front")
        FrontWing(cr, 1);
    else if (image == "BirdLeftThigh_Front")
        FrontThigh(cr, -1);
    else if (image == "BirdRightThigh_Front")
        FrontThigh(cr, 1);
    else if (image == "BirdLeftLeg_Front")
        FrontLeg(cr, -1);
    else if (image == "BirdRightLeg_Front")
        FrontLeg(cr, 1);
}

} // namespace

ARTGEN_FAMILY(BossBird) {
    // Both painters attach to the first entry of BossRigs, one for its side pose and one for its
    // front pose.
    RegisterRig(Sink, BossRigs[0].Side, PaintSide);
    RegisterRig(Sink, BossRigs[0].Front, PaintFront);
}
