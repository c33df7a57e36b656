// The boss of island 2: a chubby upright chameleon in violet (it must stand out on the green
// meadow) with a pale belly, a crest of
// rainbow spines down its back, a rainbow frill round its head in front, a curled rainbow tail,
// slit-pupilled yellow eyes under frowning lids and a wide grin of little teeth. Painted part by
// part in the monster's box (see motifs/MonsterKit.h and src/actors/BossRigs.h: the side pose faces
// left, its feet at y 123; the front pose is centred on x 73, its feet at y 124).

#include "actors/BossRigs.h"
#include "core/Registry.h"
#include "core/Style.h"
#include "motifs/MonsterKit.h"

#include <cmath>
#include <string>

using namespace monsterkit;

namespace {

// Paints the lizard boss's rig images with cairo for the side and front rigs of BossRigs[1], which
// the family block registers with PaintSide and PaintFront. Each painter draws one named part in
// fixed box coordinates with the shared palette and Style. Spine, Toes and Spots are the repeated
// motifs the parts are built from. Parts painted later lie over earlier ones, so crests go down
// before the heads and bodies they stand behind, and toes before the limbs that end on them. Front
// parts on the viewer's right reuse the left ones under Mirror, inside a cairo_save and
// cairo_restore pair.
const TColor Skin = Hex(0x9266EC);
const TColor SkinDeep = Hex(0x5E36B8);
const TColor SkinFar = Hex(0x7650D2);
const TColor Belly = Hex(0xFFF0A8);
const TColor Iris = Hex(0xFFD23A);
const TColor Rainbow[6] = {Hex(0xFF4A4A), Hex(0xFF9A2E), Hex(0xFFE23A),
                           Hex(0x5AD84A), Hex(0x3A8CFF), Hex(0xA45AF0)};

// Only the outline width varies between calls (2.1 by default); sheen is fixed at 0.3.
TPartStyle Style(double line = 2.1) {
    TPartStyle st;
    st.Line = line;
    st.Sheen = 0.3;
    return st;
}

// Scale spots: small darker rounds scattered inside a part.
void Spots(cairo_t* cr, double cx, double cy, double rx, double ry, int count, uint64_t seed) {
    // Each caller passes its own seed, so the parts get different layouts.
    TRng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Taking the square root of the radial draw spreads spots evenly over the ellipse's area
        // instead of bunching them at the centre, given that Next is uniform on [0, 1).
        const double a = rng.Range(0, 2 * M_PI), r = std::sqrt(rng.Next());
        const double x = cx + std::cos(a) * rx * r, y = cy + std::sin(a) * ry * r;
        // Each spot is filled on its own, with a radius between 1.2 and 2.4, in SkinDeep at alpha
        // 0.55.
        cairo_arc(cr, x, y, rng.Range(1.2, 2.4), 0, 2 * M_PI);
        SetColor(cr, WithAlpha(SkinDeep, 0.55));
        cairo_fill(cr);
    }
}

// A spine of the crest: a little rounded triangle standing on (x, y), leaning by `lean`.
void Spine(cairo_t* cr, double x, double y, double h, double w, double lean, TColor c) {
    auto path = [=](cairo_t* k) {
        // The tip lies h from the base, turned `lean` from straight up (positive leans right); the
        // base corners lie w either side along the perpendicular. With lean 0 the tip is (x, y −
        // h) and the corners (x ± w, y).
        const double tx = x + std::sin(lean) * h, ty = y - std::cos(lean) * h;
        const double nx = std::cos(lean) * w, ny = std::sin(lean) * w;
        cairo_move_to(k, x - nx, y - ny);
        // Control points 60% of the way up, at 0.6 w out, round the sides; near the tip they pinch
        // in to 0.15 w.
        cairo_curve_to(k, x - nx * 0.6 + (tx - x) * 0.6, y - ny * 0.6 + (ty - y) * 0.6, tx - nx * 0.15,
                       ty - ny * 0.15, tx, ty);
        cairo_curve_to(k, tx + nx * 0.15, ty + ny * 0.15, x + nx * 0.6 + (tx - x) * 0.6,
                       y + ny * 0.6 + (ty - y) * 0.6, x + nx, y + ny);
        cairo_close_path(k);
    };
    TPartStyle st = Style(1.6);
    st.Shadow = 0.2;
    st.Rim = 1.2;
    Part(cr, path, c, st);
}

// A gecko hand or foot at (x, y): three (or four) round-tipped toes fanning in direction `dir`.
void Toes(cairo_t* cr, double x, double y, double dir, double len, int count, TColor c) {
    TPartStyle st = Style(1.6);
    st.Shadow = 0.2;
    st.Rim = 1.0;
    for (int i = 0; i < count; ++i) {
        // The toes fan 0.5 rad apart, centred on dir; with count 3 the offsets are −0.5, 0 and
        // 0.5.
        const double a = dir + (i - (count - 1) / 2.0) * 0.5;
        const double tx = x + std::cos(a) * len, ty = y + std::sin(a) * len;
        // Each toe is a short limb from (x, y), then a pad 15% lighter is painted over its tip.
        auto toe = [=](cairo_t* k) { LimbPath(k, x, y, tx, ty, 2.6, 2.0); };
        Part(cr, toe, c, st);
        auto pad = [=](cairo_t* k) { EllipsePath(k, tx, ty, 2.9, 2.9); };
        Part(cr, pad, Lighter(c, 0.15), st);
    }
}

// ---- Side (facing left) ------------------------------------------------------------------------

void SideHead(cairo_t* cr) {
    // Four spines stepping 8.5 right and 2.2 down, shrinking from 13 to 10 high, in Rainbow[0..3];
    // drawn first so the head covers their bases.
    for (int i = 0; i < 4; ++i) Spine(cr, 40 + i * 8.5, 34 + i * 2.2, 13 - i, 4.5, 0.45, Rainbow[i]);
    auto head = [](cairo_t* c) {
        // Nine outline points clockwise from the snout at (−2, 58), over the crown and back under
        // the jaw.
        const double p[] = {-2, 58, 4, 42, 22, 32, 44, 32, 62, 42, 68, 58, 58, 74, 36, 80, 10, 76};
        SmoothClosed(c, p, 9);
    };
    Part(cr, head, Skin, Style(2.2));
    Within(cr, head, [](cairo_t* c) {
        Spots(c, 46, 46, 14, 8, 7, 31);
        // The pale jaw under the grin.
        Blush(c, 26, 80, 30, 9, Belly, 1.0);
    });
    // The grin with its teeth.
    cairo_move_to(cr, 2, 64);
    // The grin bows from the snout back to (44, 66) and is stroked before the teeth, so the teeth
    // go over it.
    cairo_curve_to(cr, 14, 72, 30, 72, 44, 66);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Teeth(cr, 8, 67.5, 36, 69.5, 5, 3.6);
    // A nostril dot near the snout.
    cairo_arc(cr, 5, 51, 1.6, 0, 2 * M_PI);
    SetColor(cr, Pal::Ink);
    cairo_fill(cr);
    // The chameleon's eye turret with its slit eye.
    auto turret = [](cairo_t* c) { EllipsePath(c, 30, 46, 14, 13); };
    // The turret is painted over the head; the eye sits 2 px forward of its centre.
    Part(cr, turret, Skin, Style(2.0));
    Eye(cr, 28, 46, 9, 9.5, Iris, -0.6, 0.1, 0.36, -0.4, 1.7, true);
    Blush(cr, 50, 62, 7, 4.5, Hex(0xFF6A8A), 0.55);
}

void SideBody(cairo_t* cr) {
    // t runs 0 to 1 in five steps: x moves evenly from 66 to 108 while y drops by 28 t², so the
    // crest falls faster toward the tail. Height shrinks from 12 to 8 and lean grows from 0.9 to
    // 1.3 rad; at i = 3, t = 0.6 gives a spine at (91.2, 58.1), 9.6 high.
    for (int i = 0; i < 6; ++i) {
        const double t = i / 5.0;
        Spine(cr, 66 + t * 42, 48 + t * t * 28, 12 - i * 0.8, 4.5, 0.9 + t * 0.4, Rainbow[i]);
    }
    auto body = [](cairo_t* c) {
        // Eight outline points from the chest at (42, 60) over the back and round the belly.
        const double p[] = {42, 60, 62, 48, 90, 56, 110, 76, 110, 96, 92, 108, 64, 104, 46, 88};
        SmoothClosed(c, p, 8);
    };
    Part(cr, body, Skin, Style());
    Within(cr, body, [](cairo_t* c) {
        Spots(c, 88, 70, 14, 10, 8, 33);
        // The pale belly down the front, ribbed.
        auto belly = [](cairo_t* k) {
            const double p[] = {44, 66, 56, 60, 66, 74, 72, 96, 66, 108, 48, 96};
            SmoothClosed(k, p, 6);
        };
        // Starting a new path keeps the belly fill from taking in any path already current.
        cairo_new_path(c);
        belly(c);
        SetColor(c, Belly);
        cairo_fill(c);
        SetColor(c, WithAlpha(Hex(0xC9A55A), 0.7));
        cairo_set_line_width(c, 1.1);
        // Six ribs at y 70, 76 … 100, gathered into one path and stroked once.
        for (double y = 70; y < 106; y += 6) {
            cairo_move_to(c, 44, y);
            cairo_curve_to(c, 52, y + 2, 62, y + 3, 74, y + 1);
        }
        cairo_stroke(c);
    });
    // The outline is drawn again after the belly and spots so the ink edge lies over them.
    Outline(cr, body, Pal::Ink, 2.1);
}

void SideBottom(cairo_t* cr) {
    // Ten points run back from (104, 96) and curl up and round into a spiral ending at (136, 80),
    // in the six rainbow bands; the hips are painted after so they cover the tail root.
    const double tail[] = {104, 96, 122, 102, 140, 100, 150, 88, 150, 74,
                           142, 64, 131, 64,  125, 72,  128, 80, 136, 80};
    Tube(cr, tail, 10, 9.5, 3.2, Rainbow, 6, 2.1);
    auto hips = [](cairo_t* c) { EllipsePath(c, 100, 88, 16, 15); };
    Part(cr, hips, Skin, Style());
    Within(cr, hips, [](cairo_t* c) { Spots(c, 104, 84, 9, 7, 4, 35); });
}

// The near leg has only a shin from (96, 106), continuing SideThigh's knee; the far leg has no
// thigh image, so it carries thigh and shin as two sub-paths of one part. Toes come first and
// point almost straight left (0.95π).
void SideLeg(cairo_t* cr, bool near) {
    const TColor c = near ? Skin : SkinFar;
    if (near) {
        Toes(cr, 93, 119, M_PI * 0.95, 11, 3, c);
        auto shin = [](cairo_t* k) { LimbPath(k, 96, 106, 93, 119, 5.5, 4.2); };
        Part(cr, shin, c, Style(1.9));
    } else {
        Toes(cr, 99, 119, M_PI * 0.95, 11, 3, c);
        auto leg = [](cairo_t* k) {
            LimbPath(k, 100, 92, 105, 106, 8, 6);
            cairo_new_sub_path(k);
            LimbPath(k, 105, 106, 99, 119, 6, 4.2);
        };
        Part(cr, leg, c, Style(1.9));
    }
}

// From the hip at (104, 90) to the knee at (96, 107); only the near leg has one.
void SideThigh(cairo_t* cr) {
    auto thigh = [](cairo_t* k) { LimbPath(k, 104, 90, 96, 107, 10, 6.5); };
    Part(cr, thigh, Skin, Style());
    Within(cr, thigh, [](cairo_t* c) { Spots(c, 102, 94, 5, 6, 3, 37); });
}

// From the shoulder at (66, 62) to the elbow at (58, 82), where the near lower arm begins.
void SideUpArm(cairo_t* cr) {
    auto arm = [](cairo_t* k) { LimbPath(k, 66, 62, 58, 82, 7, 5.2); };
    Part(cr, arm, Skin, Style(1.9));
}

// The near lower arm starts at SideUpArm's elbow (58, 82) and reaches the hand at (42, 94); the
// far one, with no upper arm, sits 6–8 px further left and 2 px up in the far skin.
void SideLowArm(cairo_t* cr, bool near) {
    const TColor c = near ? Skin : SkinFar;
    const double ex = near ? 58 : 52, ey = near ? 82 : 80;
    const double hx = near ? 42 : 34, hy = near ? 94 : 92;
    Toes(cr, hx, hy, M_PI * 0.85, 8, 3, c);
    auto arm = [=](cairo_t* k) { LimbPath(k, ex, ey, hx, hy, 5.2, 4.0); };
    Part(cr, arm, c, Style(1.9));
}

// Only the near side has a thigh and an upper arm; names matched by no branch draw nothing.
void PaintSide(cairo_t* cr, const std::string& image) {
    if (image == "LizardHead_Side")
        SideHead(cr);
    else if (image == "LizardBody_Side")
        SideBody(cr);
    else if (image == "LizardBottom_Side")
        SideBottom(cr);
    else if (image == "LizardLeftLeg_Side")
        SideLeg(cr, true);
    else if (image == "LizardRightLeg_Side")
        SideLeg(cr, false);
    else if (image == "LizardLeftThigh_Side")
        SideThigh(cr);
    else if (image == "LizardLeftUpArm_Side")
        SideUpArm(cr);
    else if (image == "LizardLeftLowArm_Side")
        SideLowArm(cr, true);
    else if (image == "LizardRightLowArm_Side")
        SideLowArm(cr, false);
}

// ---- Front -------------------------------------------------------------------------------------

// Parts on the viewer's right are the left ones mirrored about the middle (x 73).
void Mirror(cairo_t* cr, int s) {
    // Translating by 146 then flipping maps x to 146 − x, so x 73 stays put and x 46 lands at 100;
    // s of 0 or less leaves the drawing unchanged.
    if (s > 0) {
        cairo_translate(cr, 146, 0);
        cairo_scale(cr, -1, 1);
    }
}

void FrontHead(cairo_t* cr) {
    // The frill: a fan of rainbow spines round the top of the head.
    for (int i = 0; i < 11; ++i) {
        // Eleven spines round the upper half of an ellipse 38 by 26 at (73, 46), from −π + 0.1 to
        // −0.1 in even steps.
        const double a = -M_PI + 0.1 + i * (M_PI - 0.2) / 10;
        const double x = 73 + std::cos(a) * 38, y = 46 + std::sin(a) * 26;
        // Leaning by a + π/2 points each spine outward, straight up at the top; heights fall from
        // 24 in the middle to 19 at the ends. (i + 6) % 6 is the same as i % 6, so the colours
        // start over after six.
        Spine(cr, x, y, 24 - std::fabs(i - 5.0) * 1.0, 8.5, a + M_PI / 2, Rainbow[(i + 6) % 6]);
    }
    auto head = [](cairo_t* c) { EllipsePath(c, 73, 42, 42, 28); };
    Part(cr, head, Skin, Style(2.2));
    Within(cr, head, [](cairo_t* c) {
        // Spots across the crown and the pale jaw at the bottom of the head, inside its shape.
        Spots(c, 73, 24, 30, 8, 9, 41);
        Blush(c, 73, 70, 36, 12, Belly, 1.0);
    });
    for (int s : {-1, 1}) {
        // The turrets sit at x 55 and 91, with a blush 16 further out at 39 and 107.
        const double ex = 73 + s * 18;
        auto turret = [ex](cairo_t* c) { EllipsePath(c, ex, 34, 14, 13); };
        Part(cr, turret, Skin, Style(2.0));
        Eye(cr, ex, 34, 9.5, 10, Iris, -s * 0.15, 0.15, 0.38, s * -0.4, 1.7, true);
        Blush(cr, ex + s * 16, 52, 6.5, 4, Hex(0xFF6A8A), 0.55);
    }
    // The wide grin.
    cairo_move_to(cr, 44, 54);
    // A wide grin from 44 to 102, dipping near y 64 in the middle, stroked before the teeth.
    cairo_curve_to(cr, 56, 64, 90, 64, 102, 54);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, 2.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Teeth(cr, 52, 58.5, 94, 58.5, 7, 3.6);
    for (int s : {-1, 1}) {
        // Two nostril dots at x 68 and 78.
        cairo_arc(cr, 73 + s * 5, 47, 1.5, 0, 2 * M_PI);
        SetColor(cr, Pal::Ink);
        cairo_fill(cr);
    }
}

void FrontBody(cairo_t* cr) {
    auto body = [](cairo_t* c) {
        // Eight points, symmetric about x 73, from the shoulders round the belly at (73, 110).
        const double p[] = {44, 54, 73, 44, 102, 54, 108, 80, 100, 102, 73, 110, 46, 102, 38, 80};
        SmoothClosed(c, p, 8);
    };
    Part(cr, body, Skin, Style());
    // Belly ellipse, then seven ribs at y 68 … 104, then flank spots.
    Within(cr, body, [](cairo_t* c) {
        auto belly = [](cairo_t* k) { EllipsePath(k, 73, 84, 20, 24); };
        cairo_new_path(c);
        belly(c);
        SetColor(c, Belly);
        cairo_fill(c);
        SetColor(c, WithAlpha(Hex(0xC9A55A), 0.7));
        cairo_set_line_width(c, 1.1);
        for (double y = 68; y < 106; y += 6) {
            cairo_move_to(c, 54, y);
            cairo_curve_to(c, 64, y + 2.5, 82, y + 2.5, 92, y);
        }
        cairo_stroke(c);
        // Each flank has its own seed, so the two sides are not mirror images.
        Spots(c, 48, 76, 6, 14, 4, 43);
        Spots(c, 98, 76, 6, 14, 4, 44);
    });
    Outline(cr, body, Pal::Ink, 2.1);
}

// Toes first at (46, 119), aimed down and outward; the leg's thigh and shin are two sub-paths of
// one part laid over them.
void FrontLeg(cairo_t* cr, int s) {
    cairo_save(cr);
    Mirror(cr, s);
    Toes(cr, 46, 119, M_PI * 0.62, 10, 3, Skin);
    auto leg = [](cairo_t* k) {
        LimbPath(k, 58, 92, 50, 106, 9, 6.5);
        cairo_new_sub_path(k);
        LimbPath(k, 50, 106, 46, 119, 6.5, 4.5);
    };
    Part(cr, leg, Skin, Style());
    cairo_restore(cr);
}

// The upper arm ends at (30, 84), where FrontLowArm starts.
void FrontUpArm(cairo_t* cr, int s) {
    cairo_save(cr);
    Mirror(cr, s);
    auto arm = [](cairo_t* k) { LimbPath(k, 44, 66, 30, 84, 7, 5.2); };
    Part(cr, arm, Skin, Style(1.9));
    cairo_restore(cr);
}

// Toes are drawn first; the forearm ends at (33, 101), just short of their root at (33, 102), so
// it covers it.
void FrontLowArm(cairo_t* cr, int s) {
    cairo_save(cr);
    Mirror(cr, s);
    Toes(cr, 33, 102, M_PI * 0.55, 8, 3, Skin);
    auto arm = [](cairo_t* k) { LimbPath(k, 30, 84, 33, 101, 5.2, 4.0); };
    Part(cr, arm, Skin, Style(1.9));
    cairo_restore(cr);
}

// Left parts pass s = −1 and right parts s = 1; head and body are drawn unmirrored and unknown
// names draw nothing.
void PaintFront(cairo_t* cr, const std::string& image) {
    if (image == "LizardHead_Front")
        FrontHead(cr);
    else if (image == "LizardBody_Front")
        FrontBody(cr);
    else if (image == "LizardLeftLeg_Front")
        FrontLeg(cr, -1);
    else if (image == "LizardRightLeg_Front")
        FrontLeg(cr, 1);
    else if (image == "LizardLeftUpArm_Front")
        FrontUpArm(cr, -1);
    else if (image == "LizardRightUpArm_Front")
        FrontUpArm(cr, 1);
    else if (image == "LizardLeftLowArm_Front")
        FrontLowArm(cr, -1);
    else if (image == "LizardRightLowArm_Front")
        FrontLowArm(cr, 1);
}

} // namespace

// Both poses of this boss use entry 1 of BossRigs.
ARTGEN_FAMILY(BossLizard) {
    RegisterRig(Sink, BossRigs[1].Side, PaintSide);
    RegisterRig(Sink, BossRigs[1].Front, PaintFront);
}
