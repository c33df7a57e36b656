// The boss of island 3: a big rust-orange jungle ape (it must stand out on the green jungle) with a
// cream face, chest and knuckles, a heavy frowning brow, a grin with two little fangs, a curly tail
// and turquoise feathered wings tipped with gold. Side view: on its knuckles, facing left, feet at
// y 172; front view: centred on x 91, standing, feet at y 166 (see src/actors/BossRigs.h).

#include "actors/BossRigs.h"
#include "core/Registry.h"
#include "core/Style.h"
#include "motifs/MonsterKit.h"

#include <cmath>
#include <string>

using namespace monsterkit;

namespace {

// Paints the ape boss's rig images for a side view on its knuckles and a standing front view.
// PaintSide and PaintFront take an image name and call one painter; a name they do not list paints
// nothing. The Fuzz, FeatherWing and Fist helpers and the colour constants serve both views. Front
// parts on the viewer's right are the left ones drawn through Mirror inside cairo_save and
// cairo_restore. Within each painter, later calls cover earlier ones, so parts such as feet and
// ears are painted before the limb or head that overlaps them.
const TColor Fur = Hex(0xD8692E);
const TColor FurDeep = Hex(0xA5461E);
const TColor FurFar = Hex(0xB85424);
const TColor Face = Hex(0xFFDCB0);
const TColor Brow = Hex(0x8A3A18);
const TColor Wing = Hex(0x23C2C0);
const TColor WingDeep = Hex(0x168E9E);
const TColor WingTip = Hex(0xFFD23A);
const TColor Iris = Hex(0x7AD43A);

// The caller picks the outline width, 2.3 by default, and every part gets a sheen of 0.28.
TPartStyle Style(double line = 2.3) {
    TPartStyle st;
    st.Line = line;
    st.Sheen = 0.28;
    return st;
}

// Tufts of fur: short curved strokes of a darker shade.
void Fuzz(cairo_t* cr, double cx, double cy, double rx, double ry, int count, uint64_t seed) {
    // Every call uses the same darker, half-transparent fur colour and stroke width. Each caller
    // passes its own seed, so no two patches of tufts come out alike.
    FurStrokes(cr, cx, cy, rx, ry, count, 7, WithAlpha(FurDeep, 0.55), 1.3, seed);
}

// A feathered wing from `root`, its five feathers ending at the tips (x, y pairs).
void FeatherWing(cairo_t* cr, double rx, double ry, const double* tips, TColor base, TColor covert) {
    // The feathers are painted first, so the covert painted next hides their roots. Their bend
    // alternates between -0.05 and +0.05, starting with -0.05.
    for (int i = 0; i < 5; ++i)
        Feather(cr, rx, ry, tips[2 * i], tips[2 * i + 1], 10.5, base, WingTip, 2.0, i % 2 ? 0.05 : -0.05);
    auto cov = [=](cairo_t* c) {
        // The covert leaf reaches a third of the way from the root toward the middle feather tip
        // (tips[4], tips[5]). For the front wing, with root (72, 64) and middle tip (18, 8), it
        // ends at (54, 45.3).
        const double mx = (tips[4] + rx * 2) / 3, my = (tips[5] + ry * 2) / 3;
        LeafPath(c, rx, ry, mx, my, 14, 0);
    };
    TPartStyle st = Style(1.9);
    st.Rim = 2;
    Part(cr, cov, covert, st);
    Within(cr, cov, [=](cairo_t* c) {
        SetColor(c, WithAlpha(Darker(covert, 0.5), 0.5));
        cairo_set_line_width(c, 1.1);
        // Three small arcs sit at 15%, 30% and 45% of the way from the root to the middle tip.
        // They are collected into one path and stroked once.
        for (int k = 1; k <= 3; ++k) {
            const double t = k / 4.0;
            const double x = rx + (tips[4] - rx) * t * 0.6, y = ry + (tips[5] - ry) * t * 0.6;
            cairo_arc(c, x, y, 6, 0.2, 2.6);
            cairo_new_sub_path(c);
        }
        cairo_stroke(c);
    });
}

// A fist seen from the side or the front: cream knuckles under the fur.
void Fist(cairo_t* cr, double cx, double cy, double rx, double ry, TColor fur) {
    // The fur is painted first, then the cream knuckle patch over its lower half, then the knuckle
    // creases.
    auto fist = [=](cairo_t* c) { EllipsePath(c, cx, cy, rx, ry); };
    Part(cr, fist, fur, Style(2.1));
    Within(cr, fist, [=](cairo_t* c) {
        EllipsePath(c, cx, cy + ry * 0.45, rx * 0.95, ry * 0.6);
        SetColor(c, Face);
        cairo_fill(c);
        SetColor(c, WithAlpha(Hex(0xB07A50), 0.9));
        cairo_set_line_width(c, 1.2);
        for (int i = 1; i < 4; ++i) {
            // The creases divide the fist into quarters. With cx 46 and rx 18, they fall at x 37,
            // 46 and 55.
            const double x = cx - rx + 2 * rx * i / 4;
            cairo_move_to(c, x, cy + ry * 0.1);
            cairo_line_to(c, x, cy + ry * 0.9);
        }
        cairo_stroke(c);
    });
    // The ink outline is drawn again after the cream details so they do not cover its edge.
    Outline(cr, fist, Pal::Ink, 2.1);
}

// ---- Side (facing left, on its knuckles) --------------------------------------------------------

void SideBodyPath(cairo_t* cr) {
    // Eleven torso points, then the head circle and the muzzle ellipse as extra sub-paths. The
    // three shapes form one path, so Part fills and outlines them as a single body.
    const double torso[] = {50,  70,  70,  46,  104, 40, 136, 52, 156, 80, 158,
                            112, 146, 138, 118, 150, 86, 146, 62, 130, 48, 104};
    SmoothClosed(cr, torso, 11);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 38, 72, 28, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    EllipsePath(cr, 20, 88, 19, 14);
}

void SideBody(cairo_t* cr) {
    Part(cr, SideBodyPath, Fur, Style());
    Within(cr, SideBodyPath, [](cairo_t* c) {
        Fuzz(c, 110, 80, 36, 30, 26, 51);
        // The cream belly patch is filled before the face and muzzle, at a lower opacity.
        EllipsePath(c, 80, 122, 26, 24);
        SetColor(c, WithAlpha(Face, 0.9));
        cairo_fill(c);
        // The cream face and muzzle.
        EllipsePath(c, 28, 80, 20, 18);
        SetColor(c, Face);
        cairo_fill(c);
        EllipsePath(c, 18, 90, 18, 12.5);
        cairo_fill(c);
    });
    // The brow, eye and ear are painted after the body and its face, so they sit on top of them.
    auto brow = [](cairo_t* c) { EllipsePath(c, 34, 63, 22, 7); };
    TPartStyle bs = Style(1.8);
    bs.Shadow = 0.3;
    Part(cr, brow, Brow, bs);
    Eye(cr, 30, 71, 6.5, 6.5, Iris, -0.5, 0.2, 0.35, -0.45, 1.6);
    // The ear.
    auto ear = [](cairo_t* c) { EllipsePath(c, 60, 70, 7, 9); };
    Part(cr, ear, Face, Style(1.8));
    // Nostrils, the grin and a fang.
    SetColor(cr, Hex(0x5A2A18));
    cairo_arc(cr, 6, 84, 2.0, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_move_to(cr, 3, 95);
    cairo_curve_to(cr, 12, 100, 26, 100, 36, 94);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Two separate Teeth calls each place one fang, to either side of the grin's middle.
    Teeth(cr, 10, 97.5, 16, 98.5, 1, 5, true);
    Teeth(cr, 24, 98.5, 30, 97.5, 1, 5, true);
    Blush(cr, 42, 88, 6, 4, Hex(0xFF6A6A), 0.5);
}

void SideArm(cairo_t* cr) {
    // The arm runs from the shoulder (68, 74) down to the knuckles near y 146, wide at the top and
    // narrower at the bottom.
    auto arm = [](cairo_t* c) { LimbPath(c, 68, 74, 50, 146, 15, 10); };
    Part(cr, arm, Fur, Style());
    Within(cr, arm, [](cairo_t* c) { Fuzz(c, 60, 110, 8, 30, 10, 53); });
}

void SideLeg(cairo_t* cr) {
    // Painted at the far leg's place (hip 140, 130); the near leg is the same picture drawn 10 px
    // further forward.
    auto foot = [](cairo_t* c) { EllipsePath(c, 128, 167, 17, 6.5); };
    // The cream foot is painted before the leg, so the leg covers its heel.
    Part(cr, foot, Face, Style(2.0));
    auto leg = [](cairo_t* c) { LimbPath(c, 140, 130, 136, 162, 14, 10); };
    Part(cr, leg, Fur, Style());
    Within(cr, leg, [](cairo_t* c) { Fuzz(c, 138, 146, 8, 12, 6, 55); });
}

void SideTail(cairo_t* cr) {
    const TColor colors[1] = {Fur};
    // Eight points curl the tail up and back. The darker tuft is centred near the last point, at
    // the curl's end.
    const double tail[] = {154, 120, 168, 112, 176, 98, 178, 82, 172, 70, 162, 68, 158, 76, 164, 82};
    Tube(cr, tail, 8, 5.5, 3.5, colors, 1, 2.0);
    auto tuft = [](cairo_t* c) { EllipsePath(c, 165, 81, 6, 5); };
    Part(cr, tuft, FurDeep, Style(1.8));
}

void PaintSide(cairo_t* cr, const std::string& image) {
    // The near wing's tips reach further out than the far wing's. The far wing is also drawn in
    // the deeper wing and fur colours so it reads as behind.
    const double nearTips[10] = {138, 6, 158, 6, 174, 16, 184, 34, 182, 56};
    const double farTips[10] = {134, 4, 152, 3, 168, 10, 178, 26, 180, 44};
    if (image == "KongBody_Side")
        SideBody(cr);
    else if (image == "KongLeftArm_Side")
        SideArm(cr);
    else if (image == "KongLeftHand_Side")
        Fist(cr, 46, 161, 18, 11, Fur);
    else if (image == "KongRightHand_Side")
        Fist(cr, 92, 162, 15, 10, FurFar);
    else if (image == "KongLeg_Side")
        SideLeg(cr);
    else if (image == "KongTail_Side")
        SideTail(cr);
    else if (image == "KongLeftWing_Side")
        FeatherWing(cr, 102, 64, nearTips, Wing, Fur);
    else if (image == "KongRightWing_Side")
        FeatherWing(cr, 108, 62, farTips, WingDeep, FurFar);
}

// ---- Front (standing) ---------------------------------------------------------------------------

// Parts on the viewer's right are the left ones mirrored about the middle (x 91).
void Mirror(cairo_t* cr, int s) {
    // With s > 0, x becomes 182 - x, a flip about x 91. The arm's shoulder at x 46 lands at 136.
    if (s > 0) {
        cairo_translate(cr, 182, 0);
        cairo_scale(cr, -1, 1);
    }
}

void FrontBody(cairo_t* cr) {
    auto body = [](cairo_t* c) {
        const double p[] = {50, 64, 91, 50, 132, 64, 144, 100, 136, 136, 91, 154, 46, 136, 38, 100};
        SmoothClosed(c, p, 8);
    };
    // The fur body is painted first, then the tufts, the cream chest, the muscle lines and the
    // belly button inside it.
    Part(cr, body, Fur, Style());
    Within(cr, body, [](cairo_t* c) {
        Fuzz(c, 60, 90, 14, 26, 10, 61);
        Fuzz(c, 122, 90, 14, 26, 10, 62);
        EllipsePath(c, 91, 112, 30, 32);
        SetColor(c, Face);
        cairo_fill(c);
        // Chest muscles and a belly button.
        SetColor(c, WithAlpha(Hex(0xC08A5A), 0.8));
        cairo_set_line_width(c, 1.4);
        cairo_move_to(c, 70, 100);
        cairo_curve_to(c, 80, 106, 88, 104, 91, 98);
        cairo_move_to(c, 112, 100);
        cairo_curve_to(c, 102, 106, 94, 104, 91, 98);
        cairo_stroke(c);
        cairo_arc(c, 91, 128, 2, 0, 2 * M_PI);
        cairo_fill(c);
    });
    // The outline is drawn again so that the cream chest does not cover the body's edge.
    Outline(cr, body, Pal::Ink, 2.3);
}

void FrontHead(cairo_t* cr) {
    for (int s : {-1, 1}) {
        // The ears are painted before the head, so the head covers their inner halves.
        auto ear = [s](cairo_t* c) { EllipsePath(c, 91 + s * 35, 54, 8, 10); };
        Part(cr, ear, Face, Style(1.8));
    }
    auto head = [](cairo_t* c) { EllipsePath(c, 91, 52, 34, 34); };
    Part(cr, head, Fur, Style());
    Within(cr, head, [](cairo_t* c) {
        Fuzz(c, 91, 28, 22, 8, 10, 63);
        // The cream face: two round cheeks under the brow and the muzzle.
        SetColor(c, Face);
        EllipsePath(c, 80, 56, 15, 15);
        cairo_fill(c);
        EllipsePath(c, 102, 56, 15, 15);
        cairo_fill(c);
        EllipsePath(c, 91, 72, 22, 15);
        cairo_fill(c);
    });
    // Two arches meet in a dip at x 91, and a lower edge closes the shape, which gives a single
    // heavy brow over both eyes.
    auto brow = [](cairo_t* c) {
        cairo_move_to(c, 62, 44);
        cairo_curve_to(c, 70, 34, 84, 36, 91, 44);
        cairo_curve_to(c, 98, 36, 112, 34, 120, 44);
        cairo_curve_to(c, 112, 50, 98, 50, 91, 48);
        cairo_curve_to(c, 84, 50, 70, 50, 62, 44);
        cairo_close_path(c);
    };
    TPartStyle bs = Style(1.8);
    bs.Shadow = 0.35;
    Part(cr, brow, Brow, bs);
    // The side-dependent eye values are multiplied by s, so the two eyes mirror each other.
    for (int s : {-1, 1}) Eye(cr, 91 + s * 12, 55, 6.5, 6.5, Iris, -s * 0.2, 0.1, 0.34, s * -0.45, 1.6);
    SetColor(cr, Hex(0x5A2A18));
    for (int s : {-1, 1}) {
        cairo_arc(cr, 91 + s * 5, 66, 2.2, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 74, 76);
    cairo_curve_to(cr, 82, 84, 100, 84, 108, 76);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, 2.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // One fang sits on each side of the grin. Their outer ends are higher and their inner ends
    // lower.
    Teeth(cr, 79, 79, 85, 81, 1, 5.5, true);
    Teeth(cr, 97, 81, 103, 79, 1, 5.5, true);
    for (int s : {-1, 1}) Blush(cr, 91 + s * 22, 68, 6, 4, Hex(0xFF6A6A), 0.5);
}

void FrontArm(cairo_t* cr, int s) {
    cairo_save(cr);
    Mirror(cr, s);
    auto arm = [](cairo_t* c) { LimbPath(c, 46, 70, 30, 136, 14, 10); };
    Part(cr, arm, Fur, Style());
    Within(cr, arm, [](cairo_t* c) { Fuzz(c, 38, 100, 8, 26, 9, 65); });
    cairo_restore(cr);
}

void FrontHand(cairo_t* cr, int s) {
    cairo_save(cr);
    Mirror(cr, s);
    Fist(cr, 30, 150, 15, 13, Fur);
    cairo_restore(cr);
}

// The foot is painted before the leg, so the leg covers its top.
void FrontLeg(cairo_t* cr, int s) {
    cairo_save(cr);
    Mirror(cr, s);
    auto foot = [](cairo_t* c) { EllipsePath(c, 62, 161, 17, 7); };
    Part(cr, foot, Face, Style(2.0));
    auto leg = [](cairo_t* c) { LimbPath(c, 72, 136, 66, 156, 14, 11); };
    Part(cr, leg, Fur, Style());
    cairo_restore(cr);
}

void FrontWing(cairo_t* cr, int s) {
    cairo_save(cr);
    Mirror(cr, s);
    // Five feather tips fan from the lower left, around (4, 42), to the top near (56, 6). The
    // middle pair (18, 8) also sets where the covert ends.
    const double tips[10] = {4, 42, 7, 22, 18, 8, 36, 3, 56, 6};
    FeatherWing(cr, 72, 64, tips, Wing, Fur);
    cairo_restore(cr);
}

// The front tail curls out to the right and is painted once, without Mirror.
void FrontTail(cairo_t* cr) {
    const TColor colors[1] = {Fur};
    const double tail[] = {112, 140, 136, 136, 152, 122, 160, 104, 158, 90, 148, 84, 142, 92, 148, 98};
    Tube(cr, tail, 8, 5.5, 3.5, colors, 1, 2.0);
    auto tuft = [](cairo_t* c) { EllipsePath(c, 148, 97, 6, 5); };
    Part(cr, tuft, FurDeep, Style(1.8));
}

void PaintFront(cairo_t* cr, const std::string& image) {
    if (image == "KongBody_Front")
        FrontBody(cr);
    else if (image == "KongHead_Front")
        FrontHead(cr);
    else if (image == "KongLeftArm_Front")
        FrontArm(cr, -1);
    else if (image == "KongRightArm_Front")
        FrontArm(cr, 1);
    else if (image == "KongLeftHand_Front")
        FrontHand(cr, -1);
    else if (image == "KongRightHand_Front")
        FrontHand(cr, 1);
    else if (image == "KongLeftLeg_Front")
        FrontLeg(cr, -1);
    else if (image == "KongRightLeg_Front")
        FrontLeg(cr, 1);
    else if (image == "KongLeftWing_Front")
        FrontWing(cr, -1);
    else if (image == "KongRightWing_Front")
        FrontWing(cr, 1);
    else if (image == "KongTail_Front")
        FrontTail(cr);
}

} // namespace

ARTGEN_FAMILY(BossKong) {
    // The ape uses the third BossRigs entry: its side rig goes to PaintSide and its front rig to
    // PaintFront.
    RegisterRig(Sink, BossRigs[2].Side, PaintSide);
    RegisterRig(Sink, BossRigs[2].Front, PaintFront);
}
