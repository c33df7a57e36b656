// The heroine's castle, bought in parts, each painted where the game lays it so the parts join:
//
//   base     a cream stone keep (screen x 278..390 from y 286) behind a crenellated curtain wall
//            (246..422, y 330..378) with round bastions at its ends and a gate in the middle (x 334)
//   riffle   the warm light of the keep's windows, the rose window and the arrow slits, which the game
//            lets breathe (drawn at the base's place + (25, 44))
//   roof     a coral scalloped pyramid over the keep, eaves at y 296, a golden finial at its apex
//   towers   two slim round towers behind the keep (centres x 302 and 370, cones up to y 226), and
//            two corner turrets on corbels at the keep's front corners (x 286 and 386, cones up to 252)
//   flags    a pennant on a pole, six frames of waving; the game sets one on every tower's cone
//   emblem   a golden crest with a sunflower on a green ribbon, hung under the roof's eaves over the
//            rose window; its shine is a four-pointed twinkle

#include "families/GardenArt.h"
#include "families/GardenKit.h"
#include "families/MenuKit.h"

#include "core/Registry.h"

#include <cmath>

namespace garden {

namespace {

// Shared colours: cream for walls and towers, a darker stone for sills, and the coral used by both
// the roof and the tower cones so the parts match.
const TColor Stone = Hex(0xF2E6CE), StoneShade = Hex(0xC8B494), RoofPink = Hex(0xF2707A);

// Every stone part starts from this style. Callers pass another base (the coral, the blue rose
// window, the darker gate stone) and change single fields afterwards, as the cones do with their
// outline colour.
TBodyStyle StoneStyle(TColor base = Stone) {
    TBodyStyle st;
    st.Base = base;
    st.OutlineColor = Hex(0x5A4232);
    st.OutlineWidth = 1.5;
    st.RimWidth = 3;
    st.ShadowAlpha = 0.3;
    st.HighlightAlpha = 0.35;
    st.LightX = 0.25;
    return st;
}

// Rows of stone blocks inside the current clip, between x0..x1 and y0..y1.
void Blocks(cairo_t* cr, double x0, double y0, double x1, double y1, double bw, double bh) {
    // Traces every course and joint into one path and strokes it once, so the caller's clip gives
    // the pattern its outline. Odd rows start their joints half a block in, so joints stagger. For
    // the keep (y 30..80, bh 7), rows sit at 30, 37, …, 79, eight in all, and row 1's joints start
    // at x 46.
    int row = 0;
    for (double y = y0; y < y1; y += bh, ++row) {
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
        for (double x = x0 + (row % 2 ? bw / 2 : 0); x < x1; x += bw) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, std::min(y + bh, y1));
        }
    }
    SetColor(cr, WithAlpha(Hex(0x8A7054), 0.35));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

// A crenellated top edge from x0 to x1 at y: merlons `mw` wide and `mh` high.
void Crenellations(cairo_t* k, double x0, double x1, double y, double mw, double mh) {
    // Rises at x0 to the merlon tops and ends by dropping at x1 to y, so the caller adds only the
    // bottom corners. Merlons are mw wide and gaps 0.7·mw. For the keep (39..151, mw 10) the
    // pattern repeats every 17 px: 39..49, 56..66, …, 141..151. There the last merlon ends exactly
    // at x1 and the break stops the loop.
    cairo_line_to(k, x0, y - mh);
    // The 0.1 slack stops a sliver of a merlon being added when rounding leaves x just under x1.
    for (double x = x0; x < x1 - 0.1;) {
        const double merlonEnd = std::min(x1, x + mw);
        cairo_line_to(k, merlonEnd, y - mh);
        if (merlonEnd >= x1) break;
        cairo_line_to(k, merlonEnd, y);
        // The min clamps keep the outline from running past x1 when a gap would.
        const double gapEnd = std::min(x1, merlonEnd + mw * 0.7);
        cairo_line_to(k, gapEnd, y);
        cairo_line_to(k, gapEnd, y - mh);
        x = gapEnd;
    }
    cairo_line_to(k, x1, y);
}

// A window with a round head whose top touches `top`. Window(61, 46, 10, 15) spans x 56..66, with
// the arch top at y 46, the sides from y 51 down to 61, and the sill down to 63.2.
void Window(cairo_t* cr, double cx, double top, double w, double h) {
    auto win = [=](cairo_t* k) {
        cairo_move_to(k, cx - w / 2, top + h);
        cairo_line_to(k, cx - w / 2, top + w / 2);
        // In cairo's y-down space the arc from π to 2π passes over the top, giving the round head.
        cairo_arc(k, cx, top + w / 2, w / 2, M_PI, 2 * M_PI);
        cairo_line_to(k, cx + w / 2, top + h);
        cairo_close_path(k);
    };
    cairo_new_path(cr);
    win(cr);
    // The glass runs from dark at the top to lighter blue at the sill.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, top + h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.2, 0.28, 0.5);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.35, 0.5, 0.75);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetColor(cr, Hex(0x5A4232));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // Mullion and transom in pale stone, the transom at 55% of the height.
    cairo_move_to(cr, cx, top + 1);
    cairo_line_to(cr, cx, top + h);
    cairo_move_to(cr, cx - w / 2, top + h * 0.55);
    cairo_line_to(cr, cx + w / 2, top + h * 0.55);
    SetColor(cr, WithAlpha(Hex(0xF2E6CE), 0.9));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The sill.
    cairo_rectangle(cr, cx - w / 2 - 2, top + h, w + 4, 2.2);
    SetColor(cr, StoneShade);
    cairo_fill(cr);
}

// A round tower body with a conical roof: apex at (cx, apex), the cone's foot at y = coneBase.
void RoundTower(cairo_t* cr, double cx, double apex, double coneBase, double bodyBottom, double r,
                bool corbel) {
    // The drum starts 2 px under the cone's foot, where the cone's overhang covers it, and runs
    // down to bodyBottom. With a corbel, its last 14 px curve in to a point at bodyBottom.
    auto body = [=](cairo_t* k) {
        cairo_move_to(k, cx - r, coneBase - 2);
        cairo_line_to(k, cx + r, coneBase - 2);
        if (corbel) {
            cairo_line_to(k, cx + r, bodyBottom - 14);
            cairo_curve_to(k, cx + r * 0.7, bodyBottom - 6, cx + r * 0.2, bodyBottom, cx, bodyBottom);
            cairo_curve_to(k, cx - r * 0.2, bodyBottom, cx - r * 0.7, bodyBottom - 6, cx - r,
                           bodyBottom - 14);
        } else {
            cairo_line_to(k, cx + r, bodyBottom);
            cairo_line_to(k, cx - r, bodyBottom);
        }
        cairo_close_path(k);
    };
    DrawBody(cr, body, StoneStyle());
    // The drum is clipped to itself so the round shading, the courses and the corbel rings stay
    // inside it. The restore drops the clip before the window and cone are drawn.
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    // Round shading of the drum and its courses.
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - r, 0, cx + r, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(g, 0.4, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.35, 0.22, 0.1, 0.35);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    Blocks(cr, cx - r, coneBase, cx + r, bodyBottom, r * 0.9, 6);
    // Three rings 3 px apart across the top of the corbel's curve.
    if (corbel)
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, cx - r, bodyBottom - 14 + i * 3);
            cairo_line_to(cr, cx + r, bodyBottom - 14 + i * 3);
        }
    SetColor(cr, WithAlpha(Hex(0x8A7054), 0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
    // A narrow window.
    Window(cr, cx, coneBase + 6, 6, 11);
    // The cone, overhanging the drum a little.
    auto cone = [=](cairo_t* k) {
        // The cone is drawn after the drum so its foot covers the drum's top edge. The foot
        // reaches r+4 on each side and bulges 3 px below coneBase.
        cairo_move_to(k, cx, apex);
        cairo_curve_to(k, cx + r * 0.35, apex + (coneBase - apex) * 0.5, cx + r * 0.9, coneBase - 4,
                       cx + r + 4, coneBase);
        cairo_curve_to(k, cx + r * 0.5, coneBase + 3, cx - r * 0.5, coneBase + 3, cx - r - 4, coneBase);
        cairo_curve_to(k, cx - r * 0.9, coneBase - 4, cx - r * 0.35, apex + (coneBase - apex) * 0.5, cx,
                       apex);
        cairo_close_path(k);
    };
    TBodyStyle cs = StoneStyle(RoofPink);
    cs.OutlineColor = Hex(0x6A2430);
    DrawBody(cr, cone, cs);
    cairo_save(cr);
    cairo_new_path(cr);
    cone(cr);
    cairo_clip(cr);
    // Scale rows lie every 4.5 px, and each row's half-width grows with distance from the apex, hw
    // = (r+4)·t. For CastleTower1 (apex 24, foot 47, r 13) the row at y 30 has t≈0.26 and hw≈4.4,
    // so arcs start at x 26.6 and 31.6, two scales. Lower rows get more scales, and the clip trims
    // the overhang.
    for (double y = apex + 6; y < coneBase; y += 4.5) {
        const double t = (y - apex) / (coneBase - apex), hw = (r + 4) * t;
        for (double x = cx - hw; x < cx + hw; x += 5) {
            cairo_new_sub_path(cr);
            // The arc from 0 to π is the lower half, a U hanging down. new_sub_path keeps the
            // scales unconnected.
            cairo_arc(cr, x + 2.5, y, 2.5, 0, M_PI);
        }
    }
    SetColor(cr, WithAlpha(Hex(0x8A2A38), 0.45));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Pennant(cairo_t* cr, double w, double h, int frame) {
    ClipInside(cr, w, h);
    const double px = 15;
    // The pole and its golden ball.
    cairo_move_to(cr, px, 8);
    cairo_line_to(cr, px, h - 2);
    SetColor(cr, Hex(0x4A2A14));
    cairo_set_line_width(cr, 2.8);
    // The pole is stroked twice, dark and wide, then light and narrow on top, so it gets a dark
    // edge.
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(0xC89A5A));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    auto ball = [=](cairo_t* k) { EllipsePath(k, px, 6, 2.8, 2.8); };
    TBodyStyle bs;
    bs.Base = Pal::Gold;
    bs.OutlineWidth = 0.9;
    bs.RimWidth = 0.8;
    bs.ShadowAlpha = 0;
    bs.HighlightAlpha = 0.9;
    DrawBody(cr, ball, bs);
    // The pennant flutters to the right: a travelling wave along its length.
    const double phase = frame * 2 * M_PI / 6;
    auto cloth = [=](cairo_t* k) {
        const int n = 12;
        const double len = w - px - 2;
        for (int i = 0; i <= n; ++i) {
            const double t = double(i) / n, x = px + 1 + len * t;
            // The wave's amplitude and a 2.5 px droop both grow with t. At the pole (t = 0) the
            // edge stays at y 10, and only the free end swings, by up to 3 px.
            const double y = 10 + 3 * std::sin(phase - t * 4.2) * t + 2.5 * t;
            if (i == 0)
                cairo_move_to(k, x, y);
            else
                cairo_line_to(k, x, y);
        }
        for (int i = n; i >= 0; --i) {
            const double t = double(i) / n, x = px + 1 + len * t;
            // The bottom edge is the top edge moved down by 12·(1−0.85t): 12 px at the pole and
            // 1.8 at the tip, so the cloth tapers.
            const double y = 10 + 3 * std::sin(phase - t * 4.2) * t + 2.5 * t + 12 * (1 - t * 0.85);
            cairo_line_to(k, x, y);
        }
        cairo_close_path(k);
    };
    TBodyStyle fs;
    fs.Base = Hex(0xFF6F9A);
    fs.OutlineColor = Hex(0x6A1A34);
    fs.OutlineWidth = 1;
    fs.RimWidth = 1;
    fs.ShadowAlpha = 0.2;
    fs.ShadowBlur = 1;
    fs.HighlightAlpha = 0.5;
    DrawBody(cr, cloth, fs);
    cairo_save(cr);
    cairo_new_path(cr);
    cloth(cr);
    cairo_clip(cr);
    // n and len repeat the lambda's values so the stripe samples the same x positions as the
    // cloth's edges.
    const int n = 12;
    const double len = w - px - 2;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n, x = px + 1 + len * t;
        // The offset 6·(1−0.85t) is half the cloth's height at each point, so the cream stripe
        // runs along the middle.
        const double y = 10 + 3 * std::sin(phase - t * 4.2) * t + 2.5 * t + 6 * (1 - t * 0.85);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    SetColor(cr, WithAlpha(Hex(0xFFF4E0), 0.95));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // Light and shade of the folds.
    for (int i = 0; i < 3; ++i) {
        // Three 4 px bands sit at t = 1/6, 1/2 and 5/6. The cosine of the wave's argument is the
        // slope of the edge there. Where it is positive a band is lightened, and where negative
        // darkened, each by up to 0.25 alpha.
        const double t = (i + 0.5) / 3, x = px + 1 + len * t;
        const double s = std::cos(phase - t * 4.2);
        cairo_rectangle(cr, x - 2, 0, 4, h);
        SetColor(cr, s > 0 ? WithAlpha(Hex(0xFFFFFF), 0.25 * s) : WithAlpha(Hex(0x5A1030), -0.25 * s));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

} // namespace

// ----- The base
// ---------------------------------------------------------------------------------------------

void CastleBase(cairo_t* cr, double w, double h) {
    // Drawn back to front: keep, windows, curtain wall over the keep's foot, bastions over the
    // wall's ends, gate over the wall, then grass and flowers in front.
    ClipInside(cr, w, h);
    GroundShadow(cr, 97, 118, 98, 8, 0.45);
    // The keep.
    auto keep = [](cairo_t* k) {
        cairo_move_to(k, 39, 80);
        // The keep's merlons reach y 23 with gaps at 30, and its walls run down to 80.
        Crenellations(k, 39, 151, 30, 10, 7);
        cairo_line_to(k, 151, 80);
        cairo_close_path(k);
    };
    DrawBody(cr, keep, StoneStyle());
    cairo_save(cr);
    cairo_new_path(cr);
    keep(cr);
    cairo_clip(cr);
    Blocks(cr, 39, 30, 151, 80, 14, 7);
    cairo_pattern_t* g = cairo_pattern_create_linear(39, 0, 151, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.15);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.35, 0.22, 0.1, 0.25);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // Windows at x 61 and 129. The riffle sheet's lights at 36 and 104 are these minus its 25 px
    // offset.
    Window(cr, 61, 46, 10, 15);
    Window(cr, 129, 46, 10, 15);
    // The rose window, under where the emblem will hang.
    auto rose = [](cairo_t* k) { EllipsePath(k, 95, 48, 9, 9); };
    TBodyStyle rs = StoneStyle(Hex(0x4A6AA8));
    rs.RimWidth = 1.5;
    rs.HighlightAlpha = 0.6;
    DrawBody(cr, rose, rs);
    // Four diameters at 45° steps make eight spokes. The rose sits at x 95, which is 70 in the
    // riffle sheet.
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 4;
        cairo_move_to(cr, 95 - std::cos(a) * 9, 48 - std::sin(a) * 9);
        cairo_line_to(cr, 95 + std::cos(a) * 9, 48 + std::sin(a) * 9);
    }
    SetColor(cr, WithAlpha(Stone, 0.85));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The curtain wall and its two bastions.
    auto wall = [](cairo_t* k) {
        cairo_move_to(k, 18, 119);
        Crenellations(k, 18, 172, 76, 9, 6);
        cairo_line_to(k, 172, 119);
        cairo_close_path(k);
    };
    DrawBody(cr, wall, StoneStyle());
    cairo_save(cr);
    cairo_new_path(cr);
    wall(cr);
    cairo_clip(cr);
    Blocks(cr, 18, 76, 172, 119, 13, 7);
    cairo_restore(cr);
    for (int side = 0; side < 2; ++side) {
        // Bastions at x 20 and 170 are 30 wide. Their merlon tops at y 59 stand above the wall's
        // at 70.
        const double cx = side ? 170 : 20;
        auto bastion = [=](cairo_t* k) {
            cairo_move_to(k, cx - 15, 119);
            Crenellations(k, cx - 15, cx + 15, 64, 6, 5);
            cairo_line_to(k, cx + 15, 119);
            cairo_close_path(k);
        };
        DrawBody(cr, bastion, StoneStyle());
        cairo_save(cr);
        cairo_new_path(cr);
        bastion(cr);
        cairo_clip(cr);
        cairo_pattern_t* b = cairo_pattern_create_linear(cx - 15, 0, cx + 15, 0);
        cairo_pattern_add_color_stop_rgba(b, 0, 1, 1, 1, 0.25);
        cairo_pattern_add_color_stop_rgba(b, 0.4, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(b, 1, 0.35, 0.22, 0.1, 0.35);
        cairo_set_source(cr, b);
        cairo_paint(cr);
        cairo_pattern_destroy(b);
        Blocks(cr, cx - 15, 64, cx + 15, 119, 12, 7);
        cairo_restore(cr);
        // An arrow slit.
        cairo_rectangle(cr, cx - 1.5, 84, 3, 11);
        SetColor(cr, Hex(0x2A2434));
        cairo_fill(cr);
    }
    // The gate: an arch of voussoirs round a wooden door.
    auto arch = [](cairo_t* k) {
        // The arch is 34 wide (78..112) with its round top at y 83. The door inside is 24 wide
        // with its top at y 89, leaving a 5 px stone ring around it.
        cairo_move_to(k, 78, 119);
        cairo_line_to(k, 78, 100);
        cairo_arc(k, 95, 100, 17, M_PI, 2 * M_PI);
        cairo_line_to(k, 112, 119);
        cairo_close_path(k);
    };
    DrawBody(cr, arch, StoneStyle(Hex(0xE2D0B0)));
    auto door = [](cairo_t* k) {
        cairo_move_to(k, 83, 119);
        cairo_line_to(k, 83, 101);
        cairo_arc(k, 95, 101, 12, M_PI, 2 * M_PI);
        cairo_line_to(k, 107, 119);
        cairo_close_path(k);
    };
    TBodyStyle ds;
    ds.Base = Hex(0xA0622E);
    ds.OutlineColor = Hex(0x3A1E12);
    ds.OutlineWidth = 1.3;
    ds.RimWidth = 2;
    ds.ShadowAlpha = 0;
    ds.HighlightAlpha = 0.3;
    DrawBody(cr, door, ds);
    cairo_save(cr);
    cairo_new_path(cr);
    door(cr);
    cairo_clip(cr);
    // Planks start at y 88, above the door's top, and the clip trims them to the door.
    for (double x = 87; x < 107; x += 4) {
        cairo_move_to(cr, x, 88);
        cairo_line_to(cr, x, 119);
    }
    SetColor(cr, WithAlpha(Hex(0x4A2410), 0.5));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_rectangle(cr, 83, 104, 24, 2);
    cairo_rectangle(cr, 83, 113, 24, 2);
    SetColor(cr, Hex(0x4A4A52));
    cairo_fill(cr);
    cairo_restore(cr);
    EllipsePath(cr, 101, 110, 1.4, 1.4);
    SetColor(cr, Pal::Gold);
    cairo_fill(cr);
    // Grass and flowers at the foot of the wall.
    TRng rng(4101);
    // A fixed seed gives the same grass and flowers on each run. The flowers draw from the same
    // generator, so changing the blade count or its draws also moves them.
    for (int i = 0; i < 60; ++i) {
        const double x = rng.Range(4, 186);
        // Skips the gate's span so no blades stand in front of the door.
        if (x > 76 && x < 114) continue;
        cairo_move_to(cr, x, 120);
        cairo_line_to(cr, x + rng.Range(-2, 2), 120 - rng.Range(3, 7));
        SetColor(cr, WithAlpha(rng.Next() < 0.5 ? Hex(0x3E8A2A) : Hex(0x7AC84A), 0.9));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 6; ++i) {
        // The first three flowers fall left of the gate and the last three right, alternating pink
        // and white.
        const double x = i < 3 ? rng.Range(8, 70) : rng.Range(120, 182);
        menukit::Flower(cr, x, 116, 2.4, i % 2 ? Hex(0xFF9CC8) : Hex(0xFFFFFF), 5, rng.Next());
    }
}

void CastleRoof(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    // The roof in local coordinates: apex at (70, 12), eaves at y 56 from x 6 to 134.
    const double apexX = 70, apexY = 12, eave = 56, left = 6, right = 134;
    auto roof = [=](cairo_t* k) {
        cairo_move_to(k, apexX, apexY);
        // The control points bow both sides inward, so the slopes are concave and flare out at the
        // eaves.
        cairo_curve_to(k, apexX + 10, apexY + 22, right - 24, eave - 10, right, eave);
        cairo_line_to(k, left, eave);
        cairo_curve_to(k, left + 24, eave - 10, apexX - 10, apexY + 22, apexX, apexY);
        cairo_close_path(k);
    };
    TBodyStyle rs = StoneStyle(RoofPink);
    rs.OutlineColor = Hex(0x6A2430);
    rs.OutlineWidth = 1.6;
    DrawBody(cr, roof, rs);
    cairo_save(cr);
    cairo_new_path(cr);
    roof(cr);
    cairo_clip(cr);
    // Scale rows lie every 5 px from y 18, and alternate rows shift 3 px (half a scale) so scales
    // interleave. x covers the full width, and the clip keeps only what lies on the roof.
    for (double y = apexY + 6; y < eave; y += 5) {
        for (double x = left; x < right; x += 6) {
            cairo_new_sub_path(cr);
            // For y = 18, (18−12)/5 truncates to 1, an odd row, so its scales start at x 12 rather
            // than 9.
            cairo_arc(cr, x + 3 + (int((y - apexY) / 5) % 2) * 3, y, 3, 0, M_PI);
        }
    }
    SetColor(cr, WithAlpha(Hex(0x8A2A38), 0.45));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(left, 0, right, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.18);
    cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.3, 0.05, 0.1, 0.28);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // The golden trim along the eaves and a dormer window.
    auto trim = [=](cairo_t* k) { RoundedRectPath(k, left - 1, eave - 3, right - left + 2, 6, 3); };
    // The trim is 6 px high, centred on the eave line, and 1 px wider than the roof on each side.
    // It is drawn after the restore, so it may overlap the roof's outline.
    TBodyStyle ts;
    ts.Base = Pal::Gold;
    ts.OutlineColor = Hex(0x6A3A10);
    ts.OutlineWidth = 1.1;
    ts.RimWidth = 1;
    ts.ShadowAlpha = 0.3;
    ts.HighlightAlpha = 0.7;
    DrawBody(cr, trim, ts);
    // The finial.
    cairo_move_to(cr, apexX, apexY + 2);
    // A rod from just under the apex up to y 4. The knob at y 6 reuses the gold trim style.
    cairo_line_to(cr, apexX, 4);
    SetColor(cr, Hex(0x6A3A10));
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    auto knob = [=](cairo_t* k) { EllipsePath(k, apexX, 6, 3.2, 3.2); };
    DrawBody(cr, knob, ts);
}

void CastleTower1(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    // Two plain towers 68 px apart, with cones from y 24 to 47 and drums down to 99.
    RoundTower(cr, 31, 24, 47, 99, 13, false);
    RoundTower(cr, 99, 24, 47, 99, 13, false);
}

void CastleTower2(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    // Two corbelled turrets 100 px apart, taller-coned (29..53) and one px wider in radius than
    // the plain towers.
    RoundTower(cr, 31, 29, 53, 100, 14, true);
    RoundTower(cr, 131, 29, 53, 100, 14, true);
}

void CastleFlag(cairo_t* cr, double w, double h, int frame) {
    Pennant(cr, w, h, frame);
}

void CastleFlagStill(cairo_t* cr, double w, double h) {
    // The still picture, used for the shop icon, always shows frame 1.
    Pennant(cr, w, h, 1);
}

void CastleLogo(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    // The crest is centred at x 36, half of the 72 px picture.
    const double cx = 36;
    // A green ribbon behind the crest.
    auto ribbon = [=](cairo_t* k) {
        // The ribbon is drawn first so the shield covers its middle. Its ends are notched, at x 8
        // and 64.
        cairo_move_to(k, 4, 24);
        cairo_curve_to(k, 14, 20, 24, 30, cx, 28);
        cairo_curve_to(k, 48, 30, 58, 20, 68, 24);
        cairo_line_to(k, 64, 30);
        cairo_line_to(k, 68, 36);
        cairo_curve_to(k, 58, 32, 48, 40, cx, 38);
        cairo_curve_to(k, 24, 40, 14, 32, 4, 36);
        cairo_line_to(k, 8, 30);
        cairo_close_path(k);
    };
    TBodyStyle rs;
    rs.Base = Hex(0x3AA84A);
    rs.OutlineColor = Hex(0x14401E);
    rs.OutlineWidth = 1.1;
    rs.RimWidth = 1.2;
    rs.ShadowAlpha = 0.3;
    rs.HighlightAlpha = 0.4;
    DrawBody(cr, ribbon, rs);
    // The crest: a golden shield.
    auto shield = [=](cairo_t* k) {
        // The shield is 32 wide at its top edge (y 4) and narrows to a point at (36, 41).
        cairo_move_to(k, cx - 16, 4);
        cairo_line_to(k, cx + 16, 4);
        cairo_curve_to(k, cx + 17, 22, cx + 10, 34, cx, 41);
        cairo_curve_to(k, cx - 10, 34, cx - 17, 22, cx - 16, 4);
        cairo_close_path(k);
    };
    TBodyStyle ss;
    ss.Base = Pal::Gold;
    ss.OutlineColor = Hex(0x6A3A10);
    ss.OutlineWidth = 1.4;
    ss.RimWidth = 2.5;
    ss.HighlightAlpha = 0.9;
    DrawBody(cr, shield, ss);
    // The blue field is inset 4 px from the shield: top edge at y 8, point at y 35.
    auto field = [=](cairo_t* k) {
        cairo_move_to(k, cx - 12, 8);
        cairo_line_to(k, cx + 12, 8);
        cairo_curve_to(k, cx + 13, 21, cx + 7, 30, cx, 35);
        cairo_curve_to(k, cx - 7, 30, cx - 13, 21, cx - 12, 8);
        cairo_close_path(k);
    };
    TBodyStyle fs;
    fs.Base = Hex(0x3A6AC8);
    fs.OutlineColor = Hex(0x1A2A5A);
    fs.OutlineWidth = 0.9;
    fs.RimWidth = 1.5;
    fs.ShadowAlpha = 0;
    fs.HighlightAlpha = 0.4;
    DrawBody(cr, field, fs);
    // A sunflower on the field.
    for (int i = 0; i < 10; ++i) {
        // Ten petals every 36° on a 5.5 px circle around (36, 19). The brown disc is filled
        // afterwards, so it covers their inner ends.
        const double a = i * M_PI / 5;
        EllipsePath(cr, cx + std::cos(a) * 5.5, 19 + std::sin(a) * 5.5, 2.6, 2.6);
        SetColor(cr, Hex(0xFFD23A));
        cairo_fill(cr);
    }
    EllipsePath(cr, cx, 19, 3.6, 3.6);
    SetColor(cr, Hex(0x7A4214));
    cairo_fill(cr);
}

} // namespace garden

ARTGEN_FAMILY(GardenCastleParts) {
    // The cell index is used as the frame, so cells 0..5 hold one full wave period.
    Sink.Sheet("QuenCastleFlag",
               [](cairo_t* cr, const TCell& c) { garden::CastleFlag(cr, c.W, c.H, c.Index); });
    // The windows' warm light, at the base's place + (25, 44): the keep's windows round (36, 9) and
    // (104, 9), the rose window at (70, 5).
    Sink.Sheet("QuenCastleRiffle", [](cairo_t* cr, const TCell& c) {
        garden::ClipInside(cr, c.W, c.H);
        struct TGlow {
            double X, Y, R;
        };
        // Centres are in the riffle sheet's own coordinates. Each glow's inner radius is a quarter
        // of its outer one.
        const TGlow glows[] = {{36, 11, 12}, {104, 11, 12}, {70, 6, 5}};
        for (const TGlow& g : glows) RadialGlow(cr, g.X, g.Y, g.R * 0.25, g.R, WithAlpha(Hex(0xFFD27A), 0.7));
        // The window panes themselves lit.
        for (double x : {36.0, 104.0}) {
            cairo_move_to(cr, x - 5, 17);
            cairo_line_to(cr, x - 5, 8);
            cairo_arc(cr, x, 8, 5, M_PI, 2 * M_PI);
            cairo_line_to(cr, x + 5, 17);
            cairo_close_path(cr);
            SetColor(cr, WithAlpha(Hex(0xFFE4A0), 0.75));
            cairo_fill(cr);
        }
        EllipsePath(cr, 70, 5, 7, 3);
        SetColor(cr, WithAlpha(Hex(0xFFE4A0), 0.6));
        cairo_fill(cr);
    });
    Sink.Sheet("QuenCastleLogoShine", [](cairo_t* cr, const TCell& c) {
        garden::ClipInside(cr, c.W, c.H);
        // Glow and sparkle are centred on the cell, with the sparkle 1 px inside the glow's
        // radius.
        RadialGlow(cr, c.W / 2, c.H / 2, 2, c.W / 2 - 3, WithAlpha(Hex(0xFFF0B0), 0.55));
        Sparkle(cr, c.W / 2, c.H / 2, c.W / 2 - 4, 1.0);
    });
}
