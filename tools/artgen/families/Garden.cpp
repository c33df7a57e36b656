// The heroine's island garden as it starts, bare, before the player buys anything for it; the main
// menu stands on it, and so does the garden scene.
//
//   QuennaIslandBG      800x600 JPEG (late load): sky, the sea round the island, and the island: a
//                       sunny lawn with a sandy path winding up to the round clearing in the middle
//                       where the castle will stand (the garden objects are placed at fixed spots on
//                       this lawn, the castle at about (239..430, 180..380)).
//   QuennaIslandBGTop   800x600 overlay drawn at (0, 0) over the garden's clouds: the island alone, so
//                       the clouds pass behind it (the background holds the same island, so its 1-px
//                       clear border shows no seam).
//   QuennaIslandBGTop_Darker  800x240 drawn at (0, 78) instead, when a stored picture of the player's
//                       garden stands in for the background: the island's far part (down to y 318),
//                       a shade darker, as the lawn lies in the clouds' shadow.
//   SmallQuenna         6 patterns of 110x150: the heroine standing in her garden, feet at (55, 144):
//                       0 at rest, 1 blinking, 2 and 3 waving (hand up, hand over), 4 looking round to
//                       the right, 5 laughing with a little hop.

#include "core/Registry.h"
#include "core/Style.h"
#include "families/MenuKit.h"
#include "families/Scenery.h"
#include "motifs/CharacterKit.h"

#include <cmath>
#include <vector>

using namespace menukit;
using namespace scenery;

namespace {

// The island's far edge (its shore against the sea) at x: highest behind the middle, running down to
// the beaches at both sides, so the sea shows round the island.
double ShoreAt(double x) {
    double d = (x - 380) / (x < 380 ? 380.0 : 420.0);
    return 122 + (x < 380 ? 132 : 104) * d * d + 3 * std::sin(x * 0.031);
}

void ShorePath(cairo_t* cr, double lift) {
    cairo_move_to(cr, -4, ShoreAt(-4) - lift);
    for (double x = 0; x <= 804; x += 6) cairo_line_to(cr, x, ShoreAt(x) - lift);
    cairo_line_to(cr, 804, 604);
    cairo_line_to(cr, -4, 604);
    cairo_close_path(cr);
}

// The plot where the castle will be built: tilled earth marked out by four stakes and a string.
const double PlotX0 = 262, PlotX1 = 406, PlotTop = 318, PlotBottom = 372, PlotFlare = 12;

void PlotPath(cairo_t* cr) {
    cairo_move_to(cr, PlotX0 + 8, PlotTop);
    cairo_line_to(cr, PlotX1 - 8, PlotTop);
    cairo_curve_to(cr, PlotX1, PlotTop, PlotX1 + PlotFlare - 6, PlotBottom - 8, PlotX1 + PlotFlare,
                   PlotBottom - 4);
    cairo_curve_to(cr, PlotX1 + PlotFlare, PlotBottom + 2, PlotX1 + PlotFlare - 6, PlotBottom + 2,
                   PlotX1 + PlotFlare - 12, PlotBottom + 2);
    cairo_line_to(cr, PlotX0 - PlotFlare + 12, PlotBottom + 2);
    cairo_curve_to(cr, PlotX0 - PlotFlare + 6, PlotBottom + 2, PlotX0 - PlotFlare, PlotBottom + 2,
                   PlotX0 - PlotFlare, PlotBottom - 4);
    cairo_curve_to(cr, PlotX0 - PlotFlare + 6, PlotBottom - 8, PlotX0, PlotTop, PlotX0 + 8, PlotTop);
    cairo_close_path(cr);
}

// The sandy path from the bottom edge up to the plot, as a closed outline.
void WalkPath(cairo_t* cr) {
    cairo_move_to(cr, 304, 604);
    cairo_curve_to(cr, 312, 530, 314, 450, 318, PlotBottom - 2);
    cairo_line_to(cr, 350, PlotBottom - 2);
    cairo_curve_to(cr, 356, 450, 384, 530, 396, 604);
    cairo_close_path(cr);
}

TBodyStyle Wood(TColor c, double outline = 1.4) {
    TBodyStyle st;
    st.Base = c;
    st.OutlineWidth = outline;
    st.RimWidth = 1.5;
    st.ShadowAlpha = 0.3;
    st.ShadowBlur = 1.5;
    st.HighlightAlpha = 0.35;
    return st;
}

void Stake(cairo_t* cr, double x, double y, double h) {
    auto stake = [=](cairo_t* k) {
        cairo_move_to(k, x - 2.4, y);
        cairo_line_to(k, x - 2.4, y - h + 3);
        cairo_line_to(k, x, y - h);
        cairo_line_to(k, x + 2.4, y - h + 3);
        cairo_line_to(k, x + 2.4, y);
        cairo_close_path(k);
    };
    DrawBody(cr, stake, Wood(Hex(0xC08048), 1.2));
}

void Sprout(cairo_t* cr, double x, double y, double s);

void Plot(cairo_t* cr) {
    SoftShadow(cr, PlotPath, 0, 2, 4, 0.35);
    cairo_save(cr);
    cairo_new_path(cr);
    PlotPath(cr);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, PlotTop, 0, PlotBottom);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.36, 0.2);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.47, 0.29, 0.15);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Raised rows running away from the viewer, each lit on its left and shaded on its right.
    const double cx = (PlotX0 + PlotX1) / 2, vy = PlotTop - 260; // the rows meet far behind the plot
    for (int i = 0; i < 9; ++i) {
        double t = (i + 0.5) / 9, xb = PlotX0 - PlotFlare + (PlotX1 - PlotX0 + 2 * PlotFlare) * t;
        double xt = cx + (xb - cx) * (PlotTop - vy) / (PlotBottom - vy);
        auto row = [=](cairo_t* k, double dx) {
            cairo_move_to(k, xt + dx * 0.7, PlotTop);
            cairo_line_to(k, xb + dx, PlotBottom + 2);
        };
        row(cr, 5);
        cairo_set_source_rgba(cr, 0.25, 0.13, 0.05, 0.4);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        row(cr, -1);
        cairo_set_source_rgba(cr, 0.7, 0.5, 0.3, 0.3);
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
        // Seedlings along the row, bigger towards the front.
        for (int j = 0; j < 4; ++j) {
            double u = (j + 0.6) / 4.2, sx = xt + (xb - xt) * u + 1,
                   sy = PlotTop + (PlotBottom + 2 - PlotTop) * u;
            Sprout(cr, sx, sy, 0.55 + 0.35 * u);
        }
    }
    cairo_restore(cr);
    Outline(cr, PlotPath, WithAlpha(Hex(0x4A2A12), 0.7), 1.6);
    // Stakes at the corners with a string between them.
    const double sx[4] = {PlotX0 + 4, PlotX1 - 4, PlotX1 + PlotFlare - 8, PlotX0 - PlotFlare + 8};
    const double sy[4] = {PlotTop + 2, PlotTop + 2, PlotBottom - 1, PlotBottom - 1};
    const double sh[4] = {15, 15, 21, 21};
    cairo_move_to(cr, sx[3], sy[3] - sh[3] + 5);
    for (int i = 0; i < 4; ++i) cairo_line_to(cr, sx[i], sy[i] - sh[i] + 5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) Stake(cr, sx[i], sy[i], sh[i]);
}

void Sprout(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - 6 * s);
    SetColor(cr, Pal::LeafDark);
    cairo_set_line_width(cr, 1.2 * s);
    cairo_stroke(cr);
    Leaf(cr, x, y - 6 * s, -M_PI / 2 - 0.8, 6 * s, Pal::LeafLight);
    Leaf(cr, x, y - 6 * s, -M_PI / 2 + 0.8, 6 * s, Pal::Leaf);
}

// A soft rise of the lawn: lit towards the upper left, shaded towards the lower right.
void Mound(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* l = cairo_pattern_create_radial(-0.35, -0.4, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(l, 0, 0.95, 1, 0.65, 0.28);
    cairo_pattern_add_color_stop_rgba(l, 0.6, 0.95, 1, 0.65, 0.08);
    cairo_pattern_add_color_stop_rgba(l, 1, 0.1, 0.3, 0.05, 0.0);
    cairo_set_source(cr, l);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(l);
    cairo_pattern_t* d = cairo_pattern_create_radial(0.55, 0.6, 0, 0.3, 0.35, 1.0);
    cairo_pattern_add_color_stop_rgba(d, 0, 0.08, 0.28, 0.05, 0.22);
    cairo_pattern_add_color_stop_rgba(d, 1, 0.08, 0.28, 0.05, 0);
    cairo_set_source(cr, d);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(d);
    cairo_restore(cr);
}

// A patch of meadow flowers with their leaves.
void Meadow(cairo_t* cr, double cx, double cy, double w, uint64_t seed, TColor a, TColor b) {
    TRng rng(seed);
    double k = 0.5 + (cy - 120) / 480;
    for (int i = 0; i < 10; ++i) {
        double x = cx + rng.Range(-w, w) * 0.5, y = cy + rng.Range(-w, w) * 0.16;
        Leaf(cr, x, y + 2 * k, -M_PI / 2 + rng.Range(-0.9, 0.9), 7 * k,
             Mix(Pal::Leaf, Pal::LeafDark, rng.Next()));
    }
    for (int i = 0; i < 9; ++i) {
        double x = cx + rng.Range(-w, w) * 0.45, y = cy + rng.Range(-w, w) * 0.14 - 3 * k;
        Flower(cr, x, y, rng.Range(3, 4.5) * k, i % 3 ? a : b, 5, rng.Next());
    }
}

// The island: beaches and foam along the shore, the lawn rolling in soft rises, the plot with the
// path up to it, grass, clover and a few wild flowers, and sprouts by the plot.
void Island(cairo_t* cr) {
    // Beach and foam.
    cairo_new_path(cr);
    ShorePath(cr, 10);
    SetColor(cr, Hex(0xF2DA9E));
    cairo_fill(cr);
    cairo_new_path(cr);
    for (double x = -4; x <= 804; x += 6) cairo_line_to(cr, x, ShoreAt(x) - 10 + std::sin(x * 0.09) * 1.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    // The lawn.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -4, ShoreAt(-4));
    for (double x = 0; x <= 804; x += 6)
        cairo_line_to(cr, x, ShoreAt(x) - 1 + 2.5 * std::sin(x * 0.21) + 1.5 * std::sin(x * 0.57));
    cairo_line_to(cr, 804, 604);
    cairo_line_to(cr, -4, 604);
    cairo_close_path(cr);
    cairo_clip_preserve(cr);
    cairo_pattern_t* m = cairo_pattern_create_radial(320, 300, 30, 340, 360, 560);
    cairo_pattern_add_color_stop_rgb(m, 0, 0.66, 0.86, 0.35);
    cairo_pattern_add_color_stop_rgb(m, 0.45, 0.46, 0.75, 0.26);
    cairo_pattern_add_color_stop_rgb(m, 1, 0.24, 0.52, 0.18);
    cairo_set_source(cr, m);
    cairo_fill(cr);
    cairo_pattern_destroy(m);
    // A darker band just inside the shore: the ground turns down to the beach.
    cairo_new_path(cr);
    for (double x = -4; x <= 804; x += 6) cairo_line_to(cr, x, ShoreAt(x) + 3);
    cairo_set_source_rgba(cr, 0.12, 0.35, 0.08, 0.35);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    Mound(cr, 120, 270, 190, 80);
    Mound(cr, 560, 230, 220, 70);
    Mound(cr, 150, 500, 230, 90);
    Mound(cr, 520, 470, 200, 80);
    TRng rng(83);
    for (int i = 0; i < 2800; ++i) {
        double x = rng.Range(-4, 804), y = rng.Range(ShoreAt(x) + 4, 604), k = (y - 120) / 480;
        double len = 1.5 + k * 6;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.Range(-1.5, 1.5) * (0.5 + k), y - len);
        if (i % 3 == 0)
            cairo_set_source_rgba(cr, 0.85, 1, 0.55, rng.Range(0.15, 0.35));
        else
            cairo_set_source_rgba(cr, 0.1, 0.35, 0.08, rng.Range(0.12, 0.3));
        cairo_set_line_width(cr, 0.6 + k * 0.8);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 24; ++i) {
        double cx = rng.Range(20, 780), cy = rng.Range(ShoreAt(cx) + 20, 590), k = (cy - 120) / 480;
        for (int j = 0; j < 7; ++j) {
            double x = cx + rng.Range(-16, 16) * (0.5 + k), y = cy + rng.Range(-5, 5) * (0.5 + k);
            for (int l = 0; l < 3; ++l) {
                double a = l * 2.1 + j;
                cairo_arc(cr, x + std::cos(a) * 1.6 * (0.6 + k), y + std::sin(a) * 1.0 * (0.6 + k),
                          1.5 * (0.6 + k), 0, 2 * M_PI);
                cairo_new_sub_path(cr);
            }
        }
        cairo_set_source_rgba(cr, 0.2, 0.5, 0.12, 0.5);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The path, then the plot at its head.
    SoftShadow(cr, WalkPath, 0, 2, 3, 0.3);
    cairo_save(cr);
    cairo_new_path(cr);
    WalkPath(cr);
    cairo_clip(cr);
    cairo_pattern_t* sg = cairo_pattern_create_linear(0, 360, 0, 600);
    cairo_pattern_add_color_stop_rgb(sg, 0, 0.95, 0.85, 0.6);
    cairo_pattern_add_color_stop_rgb(sg, 1, 0.86, 0.7, 0.44);
    cairo_set_source(cr, sg);
    cairo_paint(cr);
    cairo_pattern_destroy(sg);
    TRng peb(84);
    for (int i = 0; i < 120; ++i) {
        double x = peb.Range(300, 400), y = peb.Range(360, 604), k = (y - 120) / 480;
        EllipsePath(cr, x, y, peb.Range(0.8, 2.2) * (0.6 + k), peb.Range(0.5, 1.4) * (0.6 + k));
        cairo_set_source_rgba(cr, 0.55, 0.4, 0.22, peb.Range(0.2, 0.45));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    Outline(cr, WalkPath, WithAlpha(Hex(0x8A6A2E), 0.6), 2.0);
    static const double stones[][3] = {
        {348, 582, 12}, {344, 532, 10}, {340, 486, 9}, {336, 444, 8}, {334, 406, 7}};
    for (const auto& st : stones) {
        auto stone = [=](cairo_t* k) { EllipsePath(k, st[0], st[1], st[2] * 1.4, st[2] * 0.6); };
        TBodyStyle bs = Wood(Hex(0xC9C2B2));
        DrawBody(cr, stone, bs);
    }
    Plot(cr);
    Meadow(cr, 92, 300, 60, 97, Hex(0xFFE04A), Pal::White);
    Meadow(cr, 486, 262, 56, 98, Hex(0xFF9CC8), Pal::White);
    Meadow(cr, 470, 540, 70, 99, Hex(0xC6B0FF), Hex(0xFFE04A));
    Meadow(cr, 190, 250, 44, 100, Pal::White, Hex(0xFF9CC8));
    Bush(cr, 20, 598, 60, 101, Pal::Leaf, Hex(0xFF7FB0), 5);
    Bush(cr, 40, ShoreAt(40) + 18, 22, 102, Hex(0x4CA83A), Pal::White, 3);
    Bush(cr, 700, ShoreAt(700) + 14, 20, 103, Hex(0x4CA83A), Hex(0xFFE04A), 3);
    for (int i = 0; i < 5; ++i)
        Sprout(cr, 196 + i * 11 + (i % 2) * 3, 392 + (i % 2) * 5, 1.0 + (i % 3) * 0.15);
    Grass(cr, 266, 600, 22, 6, 85, Pal::Leaf);
    Grass(cr, 384, 600, 24, 6, 86, Pal::Leaf);
    Grass(cr, 296, 380, 12, 5, 87, Hex(0x5DB84A));
    Grass(cr, 372, 380, 12, 5, 88, Hex(0x5DB84A));
    Grass(cr, 50, ShoreAt(50) + 16, 16, 5, 89, Hex(0x5DB84A));
    Grass(cr, 760, ShoreAt(760) + 14, 16, 5, 90, Hex(0x5DB84A));
    // A few wild flowers: the garden is still to be planted.
    static const uint32_t wild[] = {0xFFFFFF, 0xFFE04A, 0xFF9CC8, 0xC6B0FF};
    TRng fl(91);
    for (int i = 0; i < 50; ++i) {
        double x = fl.Range(10, 790), y = fl.Range(ShoreAt(x) + 16, 590);
        if (x > PlotX0 - PlotFlare - 10 && x < PlotX1 + PlotFlare + 10 && y > PlotTop - 10 &&
            y < PlotBottom + 10)
            continue;
        if (std::fabs(x - 348) < 56 && y > PlotBottom) continue;
        double k = (y - 120) / 480;
        Flower(cr, x, y, 2 + k * 3.5, Hex(wild[i % 4]), 5, fl.Range(0, 1));
    }
}

void Sky(cairo_t* cr) {
    VerticalGradient(cr, 800, 0, 100, Hex(0x58B4EE), Hex(0xA6DDF7), Hex(0xE4F5F4), 0.62);
    Sun(cr, 60, 34, 30, 0.1);
    Cloud(cr, 300, 58, 170, 52, 92, 0.95);
    Cloud(cr, 520, 28, 120, 38, 93, 0.85);
    // The sea round the island, with far islands on the horizon.
    Hills(cr, 520, 700, 100, 14, 3, 94, Hex(0x8CC0CF), Hex(0x9ECBD6));
    Hills(cr, 20, 150, 100, 10, 2, 96, Hex(0x94C6D2), Hex(0xA4CFD8));
    VerticalGradient(cr, 800, 98, 280, Hex(0x3C9AD2), Hex(0x33B0D2), Hex(0x58D2CC), 0.55);
    WaterGlints(cr, 0, 800, 104, 270, 60, 95, 0.45);
}

charkit::TPose SmallPose(int frame) {
    charkit::TPose p = charkit::Pose(charkit::poStand);
    p.Left = {14, 10, charkit::hdRelaxed};
    p.Right = {14, 10, charkit::hdRelaxed};
    switch (frame) {
    case 2:
        p.Left = {122, 40, charkit::hdOpen};
        p.HeadTilt = -5;
        p.HairSwing = 0.2;
        break;
    case 3:
        p.Left = {108, 60, charkit::hdOpen};
        p.HeadTilt = -3;
        p.HairSwing = -0.1;
        break;
    case 4:
        p.HeadTurn = 0.6;
        p.HeadTilt = 4;
        p.HairSwing = -0.3;
        p.Right = {22, -40, charkit::hdRelaxed};
        break;
    case 5:
        p.Bob = -3;
        p.Left = {40, 30, charkit::hdOpen};
        p.Right = {40, 30, charkit::hdOpen};
        p.HairSwing = 0.35;
        p.SkirtSwing = 0.3;
        break;
    default:
        break;
    }
    return p;
}

charkit::TFace SmallFace(int frame) {
    charkit::TFace f = charkit::Expression(charkit::exSmile);
    if (frame == 1) f.Eyes = charkit::eyClosed;
    if (frame == 2 || frame == 3) f.Mouth = charkit::mtGrin;
    if (frame == 4) f.LookX = 0.8;
    if (frame == 5) f = charkit::Expression(charkit::exJoy);
    return f;
}

} // namespace

ARTGEN_FAMILY(Garden) {
    Sink.Jpeg("QuennaIslandBG", [](cairo_t* cr, const TCell&) {
        Sky(cr);
        Island(cr);
        Vignette(cr, 800, 600, 0.3);
    });
    Sink.Sheet("QuennaIslandBGTop", [](cairo_t* cr, const TCell& c) {
        cairo_rectangle(cr, 1, 1, c.W - 2, c.H - 2);
        cairo_clip(cr);
        Island(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        Vignette(cr, 800, 600, 0.3);
    });
    Sink.Sheet("QuennaIslandBGTop_Darker", [](cairo_t* cr, const TCell& c) {
        cairo_rectangle(cr, 1, 1, c.W - 2, c.H - 2);
        cairo_clip(cr);
        cairo_translate(cr, 0, -78);
        cairo_push_group(cr);
        Island(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        Vignette(cr, 800, 600, 0.3);
        cairo_set_source_rgba(cr, 0.1, 0.2, 0.05, 0.12);
        cairo_paint(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    });
    Sink.Sheet("SmallQuenna", [](cairo_t* cr, const TCell& c) {
        charkit::TProps props;
        std::vector<charkit::TPose> poses;
        for (int i = 0; i < 6; ++i) poses.push_back(SmallPose(i));
        charkit::TPlacement pl =
            charkit::PlaceFrames(charkit::Quenna(), poses, SmallFace(0), props, 2, 2, c.W - 4, c.H - 4);
        charkit::DrawFigure(cr, charkit::Quenna(), poses[c.Index], SmallFace(c.Index), props, pl.X, pl.Y,
                            pl.Height);
    });
}
