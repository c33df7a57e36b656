// The boss of island 4: a round golden-orange fish of the flower island, scaled on the back and
// cream underneath, with big googly eyes under frowning lids, pink lips round a grin of two buck
// teeth, drooping whiskers, turquoise fins and tail, a pink flower growing on its head, and two
// skinny legs in striped socks ending in turquoise flippers. Side view facing left, feet at y 128;
// front view centred on x 89 (see src/actors/BossRigs.h).

#include "actors/BossRigs.h"
#include "core/Registry.h"
#include "core/Style.h"
#include "motifs/MonsterKit.h"

#include <cmath>
#include <string>

using namespace monsterkit;

namespace {

// Paints the fish boss's separate rig images, one body part per image, in a side view and a front
// view. PaintSide and PaintFront each take an image name and send it to one painter; a name they
// do not list paints nothing. Both views share the colour constants, the Style helper and the
// FinFan, Flower, Leg and Scales builders. Parts on the viewer's right in the front view are the
// left ones drawn again through Mirror, which every caller wraps in cairo_save and cairo_restore.
// In each part, later calls paint over earlier ones, so the order of calls sets which piece lies
// on top.
const TColor Scale = Hex(0xFF9A26);
const TColor ScaleDeep = Hex(0xE0671A);
const TColor Belly = Hex(0xFFF0C8);
const TColor Fin = Hex(0x33C8E6);
const TColor FinDeep = Hex(0x1C8FC0);
const TColor Lips = Hex(0xFF6A9A);
const TColor Petal = Hex(0xFF4FA8);
const TColor PetalLight = Hex(0xFFB0DC);
const TColor LeafGreen = Hex(0x4CC04A);
const TColor LegSkin = Hex(0xFFD8B0);
const TColor Sock = Hex(0xFF5A5A);
const TColor Iris = Hex(0x3A8CFF);

// The caller picks the outline width, 2.2 by default. The sheen is 0.3 on every part of this fish,
// and every other TPartStyle field keeps its default.
TPartStyle Style(double line = 2.2) {
    TPartStyle st;
    st.Line = line;
    st.Sheen = 0.3;
    return st;
}

// Overlapping scale arcs in rows inside a part.
void Scales(cairo_t* cr, double x0, double y0, double x1, double y1, double step) {
    // The colour and width are set once, and every arc goes into one path that is stroked at the
    // end. Each cairo_new_sub_path keeps cairo from joining one arc to the next with a line. Rows
    // lie step * 0.75 apart, and odd rows shift by half a step so the scales interlock. With step
    // 10 and x0 50, row 0 has arcs at x 50, 60, 70 and row 1 at 55, 65, 75, with the rows 7.5 px
    // apart. In cairo's downward y, angles 0.1π to 0.9π sweep through straight down, so each arc
    // is a U open at the top.
    SetColor(cr, WithAlpha(ScaleDeep, 0.6));
    cairo_set_line_width(cr, 1.2);
    int row = 0;
    for (double y = y0; y <= y1; y += step * 0.75, ++row)
        for (double x = x0 + (row % 2) * step / 2; x <= x1; x += step) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, step / 2, 0.1 * M_PI, 0.9 * M_PI);
        }
    cairo_stroke(cr);
}

// A fin fanning from its root through the points of its edge, with rays.
void FinFan(cairo_t* cr, double rx, double ry, const double* edge, int n, TColor base) {
    // `edge` holds n (x, y) pairs, so n must be half its length. The outline runs in a straight
    // line from the root to the first edge point, then curves from each edge point to the next,
    // and closes back to the root.
    auto fin = [=](cairo_t* c) {
        cairo_move_to(c, rx, ry);
        for (int i = 0; i < n; ++i) {
            const double x = edge[2 * i], y = edge[2 * i + 1];
            if (i == 0) {
                cairo_line_to(c, x, y);
            } else {
                const double px = edge[2 * i - 2], py = edge[2 * i - 1];
                const double mx = (px + x) / 2, my = (py + y) / 2;
                // Each ray's tip bulges out between the rays.
                const double ox = mx - rx, oy = my - ry, l = std::max(1e-3, std::hypot(ox, oy));
                cairo_curve_to(c, mx + ox / l * 5, my + oy / l * 5, mx + ox / l * 5, my + oy / l * 5, x, y);
            }
        }
        cairo_close_path(c);
    };
    Part(cr, fin, base, Style(1.9));
    // Each ray runs from the root to 90% of the way to its edge point, so it stops short of the
    // outline. All the rays are stroked once, in the fin colour lightened and made a little
    // transparent.
    Within(cr, fin, [=](cairo_t* c) {
        SetColor(c, WithAlpha(Lighter(base, 0.6), 0.8));
        cairo_set_line_width(c, 1.4);
        for (int i = 0; i < n; ++i) {
            cairo_move_to(c, rx, ry);
            cairo_line_to(c, rx + (edge[2 * i] - rx) * 0.9, ry + (edge[2 * i + 1] - ry) * 0.9);
        }
        cairo_stroke(c);
    });
}

// The flower on the head: two leaves, five petals and a golden heart with stamens.
void Flower(cairo_t* cr, double cx, double cy, double r, double rootX, double rootY) {
    // The two leaves come first, so the petals and the heart cover their roots. Both grow from the
    // root point out to either side of the flower, with opposite bends.
    Feather(cr, rootX, rootY, cx - r * 1.5, cy + r * 0.2, r * 0.42, LeafGreen, Hex(0x2E9A3A), 1.7, 0.1);
    Feather(cr, rootX, rootY, cx + r * 1.5, cy + r * 0.1, r * 0.42, LeafGreen, Hex(0x2E9A3A), 1.7, -0.1);
    for (int i = 0; i < 5; ++i) {
        // Five petals 72° apart. The first points straight up, since -π/2 is up when y grows
        // downward.
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        auto petal = [=](cairo_t* c) {
            cairo_save(c);
            // Each petal is a unit circle moved 0.62 r out from the centre, turned along its own
            // angle and stretched to 0.62 r along it and 0.5 r across. Restoring the matrix right
            // after the arc keeps the path already built but stops the transform from reaching the
            // Part and Within calls.
            cairo_translate(c, cx + std::cos(a) * r * 0.62, cy + std::sin(a) * r * 0.62);
            cairo_rotate(c, a);
            cairo_scale(c, r * 0.62, r * 0.5);
            cairo_arc(c, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(c);
        };
        TPartStyle st = Style(1.7);
        st.Shadow = 0.2;
        Part(cr, petal, Petal, st);
        Within(cr, petal, [=](cairo_t* c) {
            Blush(c, cx + std::cos(a) * r * 0.3, cy + std::sin(a) * r * 0.3, r * 0.45, r * 0.45, PetalLight,
                  0.8);
        });
    }
    auto heart = [=](cairo_t* c) { EllipsePath(c, cx, cy, r * 0.3, r * 0.3); };
    Part(cr, heart, Hex(0xFFD23A), Style(1.6));
    // Six stamen dots sit 60° apart, turned 0.3 rad, on a circle of 0.17 r around the centre. Each
    // dot is filled as soon as it is drawn.
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3 + 0.3;
        cairo_arc(cr, cx + std::cos(a) * r * 0.17, cy + std::sin(a) * r * 0.17, 1.1, 0, 2 * M_PI);
        SetColor(cr, Hex(0xB0601A));
        cairo_fill(cr);
    }
}

// A skinny leg in a striped sock ending in a flipper, from the hip down to the ground (y 128).
void Leg(cairo_t* cr, double hx, double hy, double kx, double ky, double ax, double ay, double toe,
         bool far) {
    // The far leg is painted darker in skin, sock and flipper, so it reads as behind.
    const TColor skin = far ? Darker(LegSkin, 0.12) : LegSkin;
    // The flipper is painted first so the shin, painted next, covers where it joins. Its toe curls
    // toward `toe` at y 124, and its sole lies near y 130.
    auto flipper = [=](cairo_t* c) {
        cairo_move_to(c, ax + 3, ay - 2);
        cairo_curve_to(c, ax - 6, ay - 4, toe + 4, 120, toe, 124);
        cairo_curve_to(c, toe + 2, 130, ax + 6, 130, ax + 7, 126);
        cairo_close_path(c);
    };
    Part(cr, flipper, far ? FinDeep : Fin, Style(1.9));
    Within(cr, flipper, [=](cairo_t* c) {
        SetColor(c, WithAlpha(Lighter(Fin, 0.6), 0.7));
        cairo_set_line_width(c, 1.2);
        // Two light rays run from the ankle to points on y 127, at x toe + 9 and toe + 14.
        for (int i = 1; i < 3; ++i) {
            cairo_move_to(c, ax, ay);
            cairo_line_to(c, toe + 4 + i * 5, 127);
        }
        cairo_stroke(c);
    });
    // When the hip equals the knee, no thigh is drawn. The side view passes equal points because
    // its thighs are separate images.
    if (hx != kx || hy != ky) {
        auto thigh = [=](cairo_t* c) { LimbPath(c, hx, hy, kx, ky, 4.2, 3.4); };
        Part(cr, thigh, skin, Style(1.8));
    }
    auto shin = [=](cairo_t* c) { LimbPath(c, kx, ky, ax, ay, 3.6, 3.4); };
    Part(cr, shin, skin, Style(1.8));
    Within(cr, shin, [=](cairo_t* c) {
        // The sock: red and white rings up from the ankle.
        for (int i = 0; i < 3; ++i) {
            // There are three bands, starting at 45%, 65% and 85% of the way from knee to ankle.
            // Each is 12 px wide and 10% of the knee-to-ankle drop tall. For the front leg (knee y
            // 112, ankle y 122), the bands are 1 px tall at y 116.5, 118.5 and 120.5. The
            // rectangles stay axis-aligned and do not tilt with the shin.
            const double t0 = 0.45 + i * 0.2;
            const double x = kx + (ax - kx) * t0, y = ky + (ay - ky) * t0;
            cairo_rectangle(c, x - 6, y, 12, (ay - ky) * 0.1);
        }
        SetColor(c, far ? Darker(Sock, 0.15) : Sock);
        cairo_fill(c);
    });
}

// ---- Side (facing left) ------------------------------------------------------------------------

void SideBodyPath(cairo_t* cr) {
    // Twelve (x, y) points around the body, starting at the mouth on the left, x 4. The body spans
    // x 4 to 116 and y 10 to 100.
    const double p[] = {4,   54, 12,  32, 34, 14, 62, 10,  92, 18, 112, 40,
                        116, 62, 104, 84, 80, 98, 50, 100, 22, 90, 6,   74};
    SmoothClosed(cr, p, 12);
}

void SideBody(cairo_t* cr) {
    Part(cr, SideBodyPath, Scale, Style(2.3));
    Within(cr, SideBodyPath, [](cairo_t* c) {
        Scales(c, 50, 22, 116, 70, 10);
        Blush(c, 40, 92, 40, 20, Belly, 1.0);
        // The gill.
        cairo_move_to(c, 54, 40);
        cairo_curve_to(c, 46, 54, 46, 70, 54, 82);
        SetColor(c, WithAlpha(ScaleDeep, 0.9));
        cairo_set_line_width(c, 2.0);
        cairo_stroke(c);
    });
    // The lips and the grin with two buck teeth.
    auto lips = [](cairo_t* c) {
        // Both lips are sub-paths of one path, so a single Part fills and outlines them together.
        EllipsePath(c, 8, 58, 9, 6.5);
        cairo_new_sub_path(c);
        EllipsePath(c, 9, 70, 8, 5.5);
    };
    Part(cr, lips, Lips, Style(1.9));
    // The grin line runs between the two lips, from x 2 to 28. It is stroked after the lips so it
    // lies on top of them, and the teeth then go over it.
    cairo_move_to(cr, 2, 64);
    cairo_curve_to(cr, 10, 66, 22, 66, 28, 62);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, 2.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Teeth(cr, 11, 64.5, 19, 65, 2, 4.2);
    Eye(cr, 34, 38, 12.5, 13.5, Iris, -0.55, 0.1, 0.33, -0.35, 1.8);
    Brow(cr, 20, 22, 46, 20, 3.8, 2.2, ScaleDeep, 1.5);
    Blush(cr, 34, 60, 7, 4.5, Hex(0xFF5A7A), 0.5);
}

void SideTail(cairo_t* cr) {
    const double edge[] = {140, 24, 148, 40, 136, 56, 148, 72, 140, 90};
    FinFan(cr, 110, 56, edge, 5, Fin);
}

void SideWing(cairo_t* cr) {
    const double edge[] = {88, 50, 100, 60, 102, 72, 92, 82};
    FinFan(cr, 70, 60, edge, 4, Fin);
}

void SideWhisker(cairo_t* cr, bool near) {
    // Tube takes an array of colours. Here it holds one colour, and the far whisker gets a darker
    // shade.
    const TColor colors[1] = {near ? Hex(0xC8501A) : Hex(0xA8401A)};
    if (near) {
        const double w[] = {14, 70, 9, 78, 4, 88, 2, 97, 6, 101, 10, 98, 9, 94};
        Tube(cr, w, 7, 1.7, 1.0, colors, 1, 1.4);
    } else {
        const double w[] = {10, 64, 4, 71, 0, 80, 0, 88, 4, 91, 6, 88};
        Tube(cr, w, 6, 1.6, 1.0, colors, 1, 1.4);
    }
}

void PaintSide(cairo_t* cr, const std::string& image) {
    // The flower is centred at y -8, above the top of the image. Its leaves grow from (58, 14) on
    // the top of the body.
    if (image == "FishBody_Side")
        SideBody(cr);
    else if (image == "FishHair_Side")
        Flower(cr, 56, -8, 16, 58, 14);
    else if (image == "FishTail_Side")
        SideTail(cr);
    else if (image == "FishLeftWing_Side")
        SideWing(cr);
    else if (image == "FishLeftWhisker_Side")
        SideWhisker(cr, true);
    else if (image == "FishRightWhisker_Side")
        SideWhisker(cr, false);
    else if (image == "FishLeftThigh_Side") {
        // The thighs are their own images in this view, so the legs below are passed hip = knee
        // and Leg draws no thigh for them.
        auto thigh = [](cairo_t* c) { LimbPath(c, 50, 94, 46, 110, 4.5, 3.6); };
        Part(cr, thigh, LegSkin, Style(1.8));
    } else if (image == "FishRightThigh_Side") {
        auto thigh = [](cairo_t* c) { LimbPath(c, 70, 92, 66, 108, 4.5, 3.6); };
        Part(cr, thigh, Darker(LegSkin, 0.12), Style(1.8));
    } else if (image == "FishLeftLeg_Side")
        Leg(cr, 46, 110, 46, 110, 42, 122, 18, false);
    else if (image == "FishRightLeg_Side")
        Leg(cr, 66, 108, 66, 108, 62, 122, 40, true);
}

// ---- Front -------------------------------------------------------------------------------------

// Parts on the viewer's right are the left ones mirrored about the middle (x 89).
void Mirror(cairo_t* cr, int s) {
    // With s > 0, x becomes 178 - x, which flips a part about x 89. The leg's hip at x 72 lands at
    // 106. With s ≤ 0, the part is drawn as given.
    if (s > 0) {
        cairo_translate(cr, 178, 0);
        cairo_scale(cr, -1, 1);
    }
}

void FrontBody(cairo_t* cr) {
    // The body ellipse spans x 31 to 147 and y 10 to 110.
    auto body = [](cairo_t* c) { EllipsePath(c, 89, 60, 58, 50); };
    Part(cr, body, Scale, Style(2.3));
    Within(cr, body, [](cairo_t* c) {
        Scales(c, 36, 16, 142, 52, 11);
        Blush(c, 89, 104, 50, 30, Belly, 1.0);
        // The gill curves of both sides go into one path, which is stroked once after the loop.
        for (int s : {-1, 1}) {
            cairo_move_to(c, 89 + s * 44, 46);
            cairo_curve_to(c, 89 + s * 38, 60, 89 + s * 38, 76, 89 + s * 44, 88);
        }
        SetColor(c, WithAlpha(ScaleDeep, 0.9));
        cairo_set_line_width(c, 2.0);
        cairo_stroke(c);
    });
    // The big pink lips round a dark grin with two buck teeth.
    auto lips = [](cairo_t* c) { EllipsePath(c, 89, 78, 24, 12); };
    Part(cr, lips, Lips, Style(2.0));
    auto mouth = [](cairo_t* c) {
        cairo_move_to(c, 72, 76);
        cairo_curve_to(c, 80, 86, 98, 86, 106, 76);
        cairo_curve_to(c, 98, 79, 80, 79, 72, 76);
        cairo_close_path(c);
    };
    // Clearing the path first makes sure nothing left over is filled along with the mouth.
    cairo_new_path(cr);
    mouth(cr);
    SetColor(cr, Hex(0x6A1A3A));
    // fill_preserve keeps the mouth path so the ink outline can be stroked on the same shape.
    cairo_fill_preserve(cr);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    Teeth(cr, 82, 78, 96, 78, 2, 4.5);
    for (int s : {-1, 1}) Blush(cr, 89 + s * 34, 66, 7, 4.5, Hex(0xFF5A7A), 0.5);
}

void FrontEyes(cairo_t* cr) {
    for (int s : {-1, 1}) {
        // The side-dependent values are multiplied by s, so the two eyes mirror each other.
        Eye(cr, 89 + s * 19, 36, 14, 15.5, Iris, -s * 0.15, 0.15, 0.33, s * -0.35, 1.8);
        // Each brow runs from its outer end (34 px out, y 18) to its inner end (8 px out, y 22).
        // The inner end sits lower, which gives the frown.
        Brow(cr, 89 + s * 34, 18, 89 + s * 8, 22, 3.6, 2.2, ScaleDeep, 1.5);
    }
}

void FrontLeg(cairo_t* cr, int s) {
    cairo_save(cr);
    Mirror(cr, s);
    // These are the viewer's-left leg coordinates. The mirrored leg uses the same numbers, flipped
    // by Mirror.
    Leg(cr, 72, 100, 68, 112, 66, 122, 46, false);
    cairo_restore(cr);
}

void FrontWing(cairo_t* cr, int s) {
    cairo_save(cr);
    Mirror(cr, s);
    const double edge[] = {16, 44, 8, 58, 8, 72, 16, 84};
    FinFan(cr, 36, 62, edge, 4, Fin);
    cairo_restore(cr);
}

void FrontWhisker(cairo_t* cr, int s) {
    cairo_save(cr);
    Mirror(cr, s);
    const TColor colors[1] = {Hex(0xC8501A)};
    const double w[] = {67, 84, 58, 90, 50, 98, 46, 108, 48, 116, 54, 117, 56, 112};
    Tube(cr, w, 7, 1.8, 1.0, colors, 1, 1.4);
    cairo_restore(cr);
}

void FrontTail(cairo_t* cr) {
    const double edge[] = {160, 40, 170, 56, 160, 70, 170, 84, 158, 96};
    // The front tail fans out to the right behind the body in the deeper fin colour. It is painted
    // only once and never mirrored.
    FinFan(cr, 128, 70, edge, 5, FinDeep);
}

void PaintFront(cairo_t* cr, const std::string& image) {
    if (image == "FishBody_Front")
        FrontBody(cr);
    else if (image == "FishEyes_Front")
        FrontEyes(cr);
    else if (image == "FishHair_Front")
        Flower(cr, 89, -4, 17, 89, 16);
    else if (image == "FishTail_Front")
        FrontTail(cr);
    else if (image == "FishLeftLeg_Front")
        FrontLeg(cr, -1);
    else if (image == "FishRightLeg_Front")
        FrontLeg(cr, 1);
    else if (image == "FishLeftWing_Front")
        FrontWing(cr, -1);
    else if (image == "FishRightWing_Front")
        FrontWing(cr, 1);
    else if (image == "FishLeftWhisker_Front")
        FrontWhisker(cr, -1);
    else if (image == "FishRightWhisker_Front")
        FrontWhisker(cr, 1);
}

} // namespace

ARTGEN_FAMILY(BossFish) {
    // The fish uses the fourth BossRigs entry: its side rig goes to PaintSide and its front rig to
    // PaintFront.
    RegisterRig(Sink, BossRigs[3].Side, PaintSide);
    RegisterRig(Sink, BossRigs[3].Front, PaintFront);
}
