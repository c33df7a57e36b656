// The boss of island 5: a golden fantasy lion with a flaming mane of turquoise tufts (it must
// stand out on the violet night of the fantasy island), a cream muzzle round a grin with two fangs,
// big violet eyes under frowning brows, and a glowing star at the tip of its tail. Side view: on
// all fours, facing left, paws at y 158; front view: sitting, centred on x 86, paws at y 170 (see
// src/actors/BossRigs.h).

#include "actors/BossRigs.h"
#include "core/Registry.h"
#include "core/Style.h"
#include "motifs/MonsterKit.h"

#include <cmath>
#include <string>

using namespace monsterkit;

namespace {

// Paints the lion boss's rig images with cairo: PaintSide and PaintFront each map an image name to
// one painter, and the family block registers them for the side and front rigs of BossRigs[4].
// Every painter draws in fixed box coordinates with the shared palette and Style, so parts drawn
// separately still match. Within a painter, later Part calls cover earlier ones, so the order of
// calls decides what lies in front. Front parts on the viewer's right are the left ones drawn
// under Mirror, which each caller wraps in cairo_save and cairo_restore.
const TColor Coat = Hex(0xFFBE3C);
const TColor CoatDeep = Hex(0xD88A1E);
const TColor CoatFar = Hex(0xE0A030);
const TColor Muzzle = Hex(0xFFF2D2);
const TColor Mane[3] = {Hex(0x1FB8D8), Hex(0x46E0E8), Hex(0x9AF6FF)};
const TColor Star = Hex(0x7AF0FF);
const TColor Iris = Hex(0xA45AF0);

// Only the outline width varies between calls (2.2 by default); sheen is fixed at 0.3 and every
// other field keeps TPartStyle's default.
TPartStyle Style(double line = 2.2) {
    TPartStyle st;
    st.Line = line;
    st.Sheen = 0.3;
    return st;
}

// A mane of flame-like tufts round (cx, cy): outer tufts first, lighter inner ones over them.
void ManeRing(cairo_t* cr, double cx, double cy, double rx, double ry, int count, double from, double to) {
    // Three layers, each drawn in Mane[layer] and shrunk by k = 1, 0.84 and 0.68, so each later
    // layer sits smaller and over the one before.
    for (int layer = 0; layer < 3; ++layer) {
        const double k = 1.0 - layer * 0.16;
        for (int i = 0; i < count; ++i) {
            // Odd layers shift by half a step so their tufts fall between those of the other
            // layers; the last tuft of an even layer stops one step short of `to`. For the side
            // mane the span is 1.9π over 13 tufts, a step of about 0.46 rad.
            const double a = from + (to - from) * (i + 0.5 * (layer % 2)) / count;
            // A tuft runs from a base at 45% of the radii out to a tip at the full radii, turned
            // 0.12 rad further round, which slants every flame the same way.
            const double bx = cx + std::cos(a) * rx * 0.45 * k, by = cy + std::sin(a) * ry * 0.45 * k;
            const double tx = cx + std::cos(a + 0.12) * rx * k, ty = cy + std::sin(a + 0.12) * ry * k;
            auto tuft = [=](cairo_t* c) { LeafPath(c, bx, by, tx, ty, rx * 0.2, 0.12); };
            TPartStyle st = Style(1.8);
            // The outermost layer casts a stronger shadow (0.25) than the two inner ones (0.15).
            st.Shadow = layer == 0 ? 0.25 : 0.15;
            st.Rim = 1.5;
            Part(cr, tuft, Mane[layer], st);
        }
    }
}

// The face looking left (side) or at the viewer (front): muzzle, nose, grin with fangs, eyes and brows.
void SideFace(cairo_t* cr) {
    // Both ellipses go into one path, so the two lobes fill and outline as a single part;
    // cairo_new_sub_path keeps the second from being joined to the first by a line.
    auto muzzle = [](cairo_t* c) {
        EllipsePath(c, 22, 90, 16, 12);
        cairo_new_sub_path(c);
        EllipsePath(c, 30, 98, 13, 8);
    };
    Part(cr, muzzle, Muzzle, Style(1.9));
    auto nose = [](cairo_t* c) {
        cairo_move_to(c, 4, 80);
        cairo_curve_to(c, 10, 76, 16, 78, 16, 84);
        cairo_curve_to(c, 12, 88, 6, 88, 4, 80);
        cairo_close_path(c);
    };
    Part(cr, nose, Hex(0xFF6A9A), Style(1.6));
    // The grin bows down from (8, 96) to (38, 94) and is stroked before the fangs, so the fangs
    // are painted over the line.
    cairo_move_to(cr, 8, 96);
    cairo_curve_to(cr, 16, 102, 30, 102, 38, 94);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, 2.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Teeth(cr, 14, 99.5, 20, 100.5, 1, 5.5);
    Teeth(cr, 26, 100.5, 32, 99.5, 1, 5.5);
    // The eye and brow sit up and back from the muzzle, above the head's centre at (40, 80).
    Eye(cr, 36, 72, 9, 10, Iris, -0.55, 0.1, 0.34, -0.4, 1.7);
    Brow(cr, 22, 60, 50, 58, 4.2, 2.4, CoatDeep, 1.5);
    Blush(cr, 46, 90, 6, 4, Hex(0xFF6A8A), 0.5);
}

// A paw on the ground: a cream-toed oval.
void Paw(cairo_t* cr, double cx, double cy, double rx, double ry, TColor coat) {
    // The paw oval is filled first; the toe lines are then drawn through Within on the same shape.
    auto paw = [=](cairo_t* c) { EllipsePath(c, cx, cy, rx, ry); };
    Part(cr, paw, coat, Style(2.0));
    Within(cr, paw, [=](cairo_t* c) {
        SetColor(c, WithAlpha(CoatDeep, 0.9));
        cairo_set_line_width(c, 1.3);
        for (int i = 1; i < 3; ++i) {
            // Two lines at a third and two thirds of the width, from just below the centre to near
            // the bottom; for cx 56 and rx 12 they fall at x 52 and 60.
            const double x = cx - rx + 2 * rx * i / 3;
            cairo_move_to(c, x, cy + ry * 0.1);
            cairo_line_to(c, x, cy + ry * 0.95);
        }
        cairo_stroke(c);
    });
}

// A glowing star at the tail's tip.
void TailStar(cairo_t* cr, double cx, double cy, double r) {
    // The glow goes down first so the star sits on it; the star casts no shadow and gets twice the
    // usual sheen (0.6 against 0.3).
    RadialGlow(cr, cx, cy, r * 0.4, r * 1.35, WithAlpha(Star, 0.45));
    auto star = [=](cairo_t* c) { StarPath(c, cx, cy, r * 0.5, r, 5, -M_PI / 2); };
    TPartStyle st = Style(1.7);
    st.Shadow = 0;
    st.Sheen = 0.6;
    Part(cr, star, Star, st);
    Sparkle(cr, cx - r * 0.15, cy - r * 0.2, r * 0.6, 0.9);
}

// ---- Side (on all fours, facing left) ----------------------------------------------------------

void SideBody(cairo_t* cr) {
    // Nine (x, y) points run along the back, down the rump at (168, 94) and back along the belly
    // to the chest at (62, 100).
    auto torso = [](cairo_t* c) {
        const double p[] = {70,  76,  110, 68,  150, 74, 168, 94, 164,
                            120, 140, 132, 100, 132, 72, 124, 62, 100};
        SmoothClosed(c, p, 9);
    };
    Part(cr, torso, Coat, Style());
    // The darker fur strokes and the cream underside are drawn through Within on the torso shape,
    // after its fill.
    Within(cr, torso, [](cairo_t* c) {
        FurStrokes(c, 120, 96, 36, 20, 20, 6, WithAlpha(CoatDeep, 0.5), 1.2, 71);
        Blush(c, 100, 130, 36, 10, Muzzle, 0.8);
    });
    // The mane lies over the shoulders and frames the head.
    ManeRing(cr, 52, 78, 50, 46, 13, -M_PI * 1.1, M_PI * 0.8);
    // The head is painted after the mane so it covers the tuft bases, and the face after the head.
    auto head = [](cairo_t* c) { EllipsePath(c, 40, 80, 28, 27); };
    Part(cr, head, Coat, Style());
    SideFace(cr);
}

// The shoulder-to-elbow limb ends at (66, 132), where the near lower foreleg picks up.
void SideUpArm(cairo_t* cr) {
    auto arm = [](cairo_t* c) { LimbPath(c, 70, 104, 66, 132, 11, 8.5); };
    Part(cr, arm, Coat, Style());
}

// The near foreleg continues from SideUpArm's elbow; the far one has no upper part, so its single
// limb starts up at (62, 112) in the paler far coat. The paw is drawn first so the limb's end lies
// over it.
void SideLowArm(cairo_t* cr, bool near) {
    const TColor coat = near ? Coat : CoatFar;
    if (near) {
        Paw(cr, 56, 153, 12, 6.5, coat);
        auto arm = [](cairo_t* c) { LimbPath(c, 66, 132, 60, 150, 8.5, 7.5); };
        Part(cr, arm, coat, Style());
    } else {
        Paw(cr, 48, 153, 12, 6.5, coat);
        auto arm = [](cairo_t* c) { LimbPath(c, 62, 112, 52, 150, 10, 7.5); };
        Part(cr, arm, coat, Style());
    }
}

// The thigh tapers from width 16 at the hip (hx, hy) to 9 at the knee (kx, ky); the fur patch sits
// 8 below the hip.
void SideThigh(cairo_t* cr, double hx, double hy, double kx, double ky, TColor coat) {
    auto thigh = [=](cairo_t* c) { LimbPath(c, hx, hy, kx, ky, 16, 9); };
    Part(cr, thigh, coat, Style());
    Within(cr, thigh,
           [=](cairo_t* c) { FurStrokes(c, hx, hy + 8, 8, 8, 6, 5, WithAlpha(CoatDeep, 0.5), 1.1, 73); });
}

// Callers pass the knee their thigh ended at, as PaintSide does with (136, 134) and (148, 132);
// the limb ends at (px + 4, 150), so it meets the paw at y 153 a little behind its centre.
void SideLeg(cairo_t* cr, double kx, double ky, double px, TColor coat) {
    Paw(cr, px, 153, 12, 6.5, coat);
    auto leg = [=](cairo_t* c) { LimbPath(c, kx, ky, px + 4, 150, 8.5, 7.5); };
    Part(cr, leg, coat, Style());
}

// Five points from the root at (164, 92), beside the torso's rump, curving up to (172, 50); the
// tail star is centred just above that end at (171, 44).
void SideTail(cairo_t* cr) {
    const TColor colors[1] = {Coat};
    const double tail[] = {164, 92, 174, 84, 178, 72, 176, 60, 172, 50};
    Tube(cr, tail, 5, 3.8, 3.0, colors, 1, 2.0);
}

void PaintSide(cairo_t* cr, const std::string& image) {
    // "Left" names are the near limbs in Coat, "Right" the far ones in CoatFar; a name matched by
    // none of the branches draws nothing.
    if (image == "LionBody_Side")
        SideBody(cr);
    else if (image == "LionLeftUpArm_Side")
        SideUpArm(cr);
    else if (image == "LionLeftLowArm_Side")
        SideLowArm(cr, true);
    else if (image == "LionRightLowArm_Side")
        SideLowArm(cr, false);
    else if (image == "LionLeftThigh_Side")
        SideThigh(cr, 130, 108, 136, 134, Coat);
    else if (image == "LionRightThigh_Side")
        SideThigh(cr, 142, 106, 148, 132, CoatFar);
    else if (image == "LionLeftLeg_Side")
        SideLeg(cr, 136, 134, 126, Coat);
    else if (image == "LionRightLeg_Side")
        SideLeg(cr, 148, 132, 138, CoatFar);
    else if (image == "LionTail_Side")
        SideTail(cr);
    else if (image == "LionTailTip_Side")
        TailStar(cr, 171, 44, 11);
}

// ---- Front (sitting) ---------------------------------------------------------------------------

// Parts on the viewer's right are the left ones mirrored about the middle (x 86).
void Mirror(cairo_t* cr, int s) {
    // Translating by 172 then flipping maps x to 172 − x, so x 86 stays put and a part at x 50
    // lands at 122; any s of 0 or less leaves the drawing as it is.
    if (s > 0) {
        cairo_translate(cr, 172, 0);
        cairo_scale(cr, -1, 1);
    }
}

void FrontBody(cairo_t* cr) {
    // The first ring fans 16 tufts over the top of the head, from −1.12π through straight up to
    // 0.12π; the second, slightly smaller, puts 6 tufts under the chin between 0.12π and 0.88π.
    ManeRing(cr, 86, 66, 56, 52, 16, -M_PI * 1.12, M_PI * 0.12);
    ManeRing(cr, 86, 70, 50, 46, 6, M_PI * 0.12, M_PI * 0.88);
    auto chest = [](cairo_t* c) { EllipsePath(c, 86, 124, 37, 42); };
    Part(cr, chest, Coat, Style());
    Within(cr, chest, [](cairo_t* c) { Blush(c, 86, 124, 22, 30, Muzzle, 0.9); });
    // The ears at x 62 and 110 are painted before the head so the head covers their bases.
    for (int s : {-1, 1}) {
        auto ear = [s](cairo_t* c) { EllipsePath(c, 86 + s * 24, 38, 9, 10); };
        Part(cr, ear, Coat, Style(1.8));
        Within(cr, ear, [s](cairo_t* c) { Blush(c, 86 + s * 24, 40, 5, 6, Hex(0xFF8AAA), 0.9); });
    }
    auto head = [](cairo_t* c) { EllipsePath(c, 86, 68, 33, 32); };
    Part(cr, head, Coat, Style());
    // Two lobes either side of the middle, at x 77 and 95, filled as one part.
    auto muzzle = [](cairo_t* c) {
        EllipsePath(c, 77, 84, 12, 10);
        cairo_new_sub_path(c);
        EllipsePath(c, 95, 84, 12, 10);
    };
    Part(cr, muzzle, Muzzle, Style(1.8));
    auto nose = [](cairo_t* c) {
        cairo_move_to(c, 78, 74);
        cairo_curve_to(c, 82, 71, 90, 71, 94, 74);
        cairo_curve_to(c, 92, 80, 88, 82, 86, 82);
        cairo_curve_to(c, 84, 82, 80, 80, 78, 74);
        cairo_close_path(c);
    };
    Part(cr, nose, Hex(0xFF6A9A), Style(1.6));
    cairo_move_to(cr, 70, 88);
    cairo_curve_to(cr, 78, 96, 94, 96, 102, 88);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, 2.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Teeth(cr, 76, 91.5, 82, 93, 1, 5.5);
    Teeth(cr, 90, 93, 96, 91.5, 1, 5.5);
    // Signs flip per side so the face is symmetric: eyes at x 72 and 100, brows running from the
    // outer ends (58 or 114, 47) down to the inner ends (80 or 92, 51), which makes them frown.
    for (int s : {-1, 1}) {
        Eye(cr, 86 + s * 14, 60, 9, 10, Iris, -s * 0.1, 0.1, 0.34, s * -0.4, 1.7);
        Brow(cr, 86 + s * 28, 47, 86 + s * 6, 51, 4.0, 2.2, CoatDeep, 1.5);
        Blush(cr, 86 + s * 25, 78, 6, 4, Hex(0xFF6A8A), 0.5);
    }
}

// The save and restore keep Mirror's flip from reaching later drawing on the same context; the
// right thigh lands centred at x 122.
void FrontThigh(cairo_t* cr, int s) {
    cairo_save(cr);
    Mirror(cr, s);
    auto thigh = [](cairo_t* c) { EllipsePath(c, 50, 140, 24, 22); };
    Part(cr, thigh, Coat, Style());
    Within(cr, thigh,
           [](cairo_t* c) { FurStrokes(c, 50, 136, 14, 12, 8, 5, WithAlpha(CoatDeep, 0.5), 1.1, 75); });
    cairo_restore(cr);
}

// Only a paw: at x 36 on the left, 136 mirrored.
void FrontLeg(cairo_t* cr, int s) {
    cairo_save(cr);
    Mirror(cr, s);
    Paw(cr, 36, 162, 16, 8, Coat);
    cairo_restore(cr);
}

// The paw is drawn first and the arm, ending at y 160 inside the paw centred at 164, over it.
void FrontLowArm(cairo_t* cr, int s) {
    cairo_save(cr);
    Mirror(cr, s);
    Paw(cr, 65, 164, 13, 7.5, Coat);
    auto arm = [](cairo_t* c) { LimbPath(c, 70, 112, 66, 160, 10.5, 9); };
    Part(cr, arm, Coat, Style());
    cairo_restore(cr);
}

// Five points from (120, 150) curling up beside the body to (160, 96); the front tail star sits
// just above at (160, 90).
void FrontTail(cairo_t* cr) {
    const TColor colors[1] = {Coat};
    const double tail[] = {120, 150, 140, 146, 154, 132, 160, 114, 160, 96};
    Tube(cr, tail, 5, 4.2, 3.2, colors, 1, 2.0);
}

// The body is drawn unmirrored; left parts pass s = −1 and right parts s = 1 to the shared
// painters. Unknown names draw nothing.
void PaintFront(cairo_t* cr, const std::string& image) {
    if (image == "LionBody_Front")
        FrontBody(cr);
    else if (image == "LionLeftThigh_Front")
        FrontThigh(cr, -1);
    else if (image == "LionRightThigh_Front")
        FrontThigh(cr, 1);
    else if (image == "LionLeftLeg_Front")
        FrontLeg(cr, -1);
    else if (image == "LionRightLeg_Front")
        FrontLeg(cr, 1);
    else if (image == "LionLeftLowArm_Front")
        FrontLowArm(cr, -1);
    else if (image == "LionRightLowArm_Front")
        FrontLowArm(cr, 1);
    else if (image == "LionTail_Front")
        FrontTail(cr);
    else if (image == "LionTailTip_Front")
        TailStar(cr, 160, 90, 12);
}

} // namespace

// Both poses of this boss use entry 4 of BossRigs.
ARTGEN_FAMILY(BossLion) {
    RegisterRig(Sink, BossRigs[4].Side, PaintSide);
    RegisterRig(Sink, BossRigs[4].Front, PaintFront);
}
