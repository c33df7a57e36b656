// The garden's trees. Each stands where the game places its picture: the foot of its trunk is on
// the lawn below the island's far shore, its crown reaches up into the sky or over the trees behind.
//
//   palms          a coconut palm leaning right (1) and a tall one leaning left (2)
//   zigzag trees   a trunk that zigzags up through flat round tiers of leaves ending in curls (1),
//                  a narrow one hung with little lanterns (2)
//   spotted roots  a bulbous cream trunk with pink (1) or lilac (2) spots and a round crown
//   standing roots mangroves on arching stilt roots: a bushy one (1), a slender one (2), one hung
//                  with lianas (3)
//   pines          a stone pine with a flat umbrella crown (1), a tall layered pine with cones (2)
//   apple trees    red apples in a broad crown (1), yellow apples in a narrow one (2)
//   sakura         pink blossom (1), white blossom (2)
//   big trees      a great oak with a rope swing (1), one with a hollow and an owl (2)
//   faced oak      a friendly oak with a kind face in its trunk

#include "families/GardenArt.h"
#include "families/GardenKit.h"
#include "families/Scenery.h"
#include "motifs/Landscape.h"

#include <cmath>

namespace garden {

namespace {

// Bark is BroadTrunk's default colour; DarkBark is passed explicitly by both big trees.
const TColor Bark = Hex(0x8A5A32), DarkBark = Hex(0x6A4024);

// Only the three leaf colours and the dab size are set; every other TLeafStyle field keeps its
// default. The sakura trees rely on this and set Blossom, Outline, Petal and PetalLight on the
// result afterwards.
TLeafStyle Leaves(TColor light, TColor base, TColor dark, double dab = 2.2) {
    TLeafStyle s;
    s.Light = light;
    s.Base = base;
    s.Dark = dark;
    s.Dab = dab;
    return s;
}

// A palm from its foot to its crown, with coconuts or without.
void PaintPalm(cairo_t* cr, double w, double h, double fx, double fy, double cx, double cy, double size,
               uint64_t seed) {
    // Clips to the picture, then lays the shadow 6 to the right of the foot before the palm so the
    // palm paints over it. The shadow scales with size: PalmTree1's size 56 gives 25.2 by about 5.
    ClipInside(cr, w, h);
    GroundShadow(cr, fx + 6, fy, size * 0.45, size * 0.09);
    scenery::Palm(cr, fx, fy, cx, cy, size, seed);
}

// A flat round tier of leaves (the zigzag trees) with a curl at its end.
void Tier(cairo_t* cr, double cx, double cy, double rx, double ry, const TLeafStyle& s, uint64_t seed,
          int curl) {
    // The clump is drawn first so the curl sits on top of it. curl is used as a sign: -1 curls to
    // the left, +1 to the right, and 0 returns with the clump alone.
    Clump(cr, cx, cy, rx, ry, s, seed);
    if (curl == 0) return;
    // The curl starts at 95% of rx out on the curl side, a fifth of ry above centre. For
    // ZigzagTree1's lowest tier (cx 111, rx 104, ry 20, curl -1) that is (12.2, 146).
    const double ex = cx + curl * rx * 0.95, ey = cy - ry * 0.2;
    // Every x offset is multiplied by curl, so one set of numbers draws both mirror images.
    cairo_move_to(cr, ex - curl * 4, ey);
    cairo_curve_to(cr, ex + curl * 6, ey - 2, ex + curl * 9, ey - 10, ex + curl * 4, ey - 12);
    cairo_curve_to(cr, ex + curl * 0, ey - 13, ex - curl * 1, ey - 8, ex + curl * 3, ey - 7);
    SetColor(cr, s.Outline);
    cairo_set_line_width(cr, 3.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The path is kept so the thin light line can run down the middle of the wider outline stroke.
    // This leaves a 0.9 edge of outline colour on each side.
    cairo_stroke_preserve(cr);
    SetColor(cr, s.Light);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}

// The steps run in order: a string from y-9 to y-4, a glow, the round body centred at y+1, and a
// dark cap across its top. The cap is filled last so it lies over the body.
void Lantern(cairo_t* cr, double x, double y, TColor c) {
    cairo_move_to(cr, x, y - 9);
    cairo_line_to(cr, x, y - 4);
    SetColor(cr, Hex(0x3A2A1A));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The glow uses a lightened, half-transparent copy of the lantern colour.
    RadialGlow(cr, x, y + 1, 2, 9, WithAlpha(Lighter(c, 0.5), 0.55));
    auto body = [=](cairo_t* k) { EllipsePath(k, x, y + 1, 4.2, 5); };
    TBodyStyle st;
    st.Base = c;
    st.OutlineWidth = 1;
    st.RimWidth = 1;
    st.ShadowAlpha = 0.2;
    st.HighlightAlpha = 0.9;
    DrawBody(cr, body, st);
    cairo_rectangle(cr, x - 2.5, y - 4.5, 5, 1.6);
    SetColor(cr, Hex(0x5A3A14));
    cairo_fill(cr);
}

// Stilt roots arching from the trunk to the ground round the foot.
void StiltRoots(cairo_t* cr, double fx, double fy, double rootTop, double spread, double thick,
                uint64_t seed) {
    // The generator is seeded from seed, so the same seed always gives the same roots. It is
    // captured by reference, so each random draw inside the path builder advances it.
    TRng rng(seed);
    auto roots = [&](cairo_t* c) {
        for (int i = 0; i < 5; ++i) {
            // t takes -1, -0.5, 0, 0.5 and 1. Outer roots land further out and 1.5 to 3 higher on
            // the ground. They leave the trunk up to 6 lower and further out than the middle one.
            const double t = (i - 2) / 2.0;
            const double gx = fx + t * spread + rng.Range(-3, 3),
                         gy = fy - std::fabs(t) * 3 + rng.Range(-1, 1);
            const double sx = fx + t * thick * 0.6, sy = rootTop + std::fabs(t) * 6;
            // The control point is pushed outward by 35% of spread times t, so each root arches
            // away from the trunk. It sits only a fifth of the way down, which gives the high knee
            // of a stilt root.
            const double mx = (sx + gx) / 2 + t * spread * 0.35, my = sy + (gy - sy) * 0.2;
            cairo_new_sub_path(c);
            // Each root is a closed strip, wa wide each side at the trunk and narrowing to wb at
            // the ground. That makes it 0.44 by 0.32 of thick in full.
            const double wa = thick * 0.22, wb = thick * 0.16;
            cairo_move_to(c, sx - wa, sy);
            cairo_curve_to(c, mx - wa, my - 2, gx - wb, gy - (gy - sy) * 0.4, gx - wb, gy);
            cairo_line_to(c, gx + wb, gy);
            cairo_curve_to(c, gx + wb, gy - (gy - sy) * 0.45, mx + wa, my + 2, sx + wa, sy);
            cairo_close_path(c);
        }
    };
    // All five roots are filled as one path by Wood over the span fx ± spread.
    Wood(cr, roots, Hex(0x7A5634), fx - spread, fx + spread, seed, 1.1);
}

// A mangrove: stilt roots, a trunk, a few limbs and clumps of dark glossy leaves.
void Mangrove(cairo_t* cr, double w, double h, double fx, double fy, double height, double spread,
              uint64_t seed, bool lianas) {
    ClipInside(cr, w, h);
    GroundShadow(cr, fx + 4, fy, spread * 1.2, 7);
    // The roots start 28% of the height above the foot and the crown is centred 80% up. For
    // StandingRoot1 (fy 208, height 196) that gives rootTop 153.12 and crownY 51.2.
    const double rootTop = fy - height * 0.28, crownY = fy - height * 0.8;
    // The roots spread 0.8 of spread and are 0.45 of spread thick.
    StiltRoots(cr, fx, fy, rootTop, spread * 0.8, spread * 0.45, seed);
    auto trunk = [&](cairo_t* c) {
        // A main stem runs from just under the root tops into the crown, and two limbs branch left
        // and right from 40 and 34 below crownY. The sign of the last argument follows each limb's
        // direction.
        LimbPath(c, fx, rootTop + 4, fx - 2, crownY + 12, spread * 0.26, spread * 0.14, 3);
        LimbPath(c, fx - 1, crownY + 40, fx - spread * 0.55, crownY + 6, spread * 0.12, spread * 0.05, -4);
        LimbPath(c, fx - 1, crownY + 34, fx + spread * 0.6, crownY + 2, spread * 0.12, spread * 0.05, 4);
    };
    // The trunk uses seed+1 and the clumps seed+2 to +5, so each part draws its own random
    // sequence instead of repeating the roots'.
    Wood(cr, trunk, Hex(0x7A5634), fx - spread * 0.3, fx + spread * 0.3, seed + 1);
    const TLeafStyle s = Leaves(Hex(0x8ED26A), Hex(0x2F8E4A), Hex(0x134A2A), 2.4);
    // The two lower clumps are drawn first, so the two upper, larger ones paint over them.
    const double cr0 = spread * 0.9;
    Clump(cr, fx - spread * 0.5, crownY + 10, cr0 * 0.68, cr0 * 0.52, s, seed + 2);
    Clump(cr, fx + spread * 0.55, crownY + 8, cr0 * 0.7, cr0 * 0.52, s, seed + 3);
    Clump(cr, fx - spread * 0.15, crownY - cr0 * 0.3, cr0 * 0.8, cr0 * 0.6, s, seed + 4);
    Clump(cr, fx + spread * 0.2, crownY - cr0 * 0.05, cr0 * 0.75, cr0 * 0.55, s, seed + 5);
    // Only StandingRoot3 asks for lianas.
    if (!lianas) return;
    // seed+9 keeps the lianas apart from the clump seeds, which go up to seed+5.
    TRng rng(seed + 9);
    for (int i = 0; i < 5; ++i) {
        // Five lianas hang at steps of a third of spread around the foot, each jittered ±3, from a
        // quarter of cr0 below the crown centre. Their lengths are 22 to 42.
        const double lx = fx + (i - 2) * spread * 0.33 + rng.Range(-3, 3), ly = crownY + cr0 * 0.25;
        const double len = rng.Range(22, 42);
        cairo_move_to(cr, lx, ly);
        cairo_curve_to(cr, lx + 4, ly + len * 0.4, lx - 4, ly + len * 0.7, lx + 1, ly + len);
        SetColor(cr, Hex(0x2E5A1E));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        // Leaves sit at t = 0.25, 0.5 and 0.75, three per liana. Each shifts sideways by
        // sin(t·6)·2 and is set 2.5 right of the vine.
        for (double t = 0.25; t < 1; t += 0.25) {
            const double px = lx + std::sin(t * 6) * 2, py = ly + len * t;
            EllipsePath(cr, px + 2.5, py, 2.6, 1.5);
            SetColor(cr, Hex(0x5DB84A));
            cairo_fill(cr);
        }
    }
}

// A bulbous cream trunk with spots, short roots at its foot and a round crown.
void SpottedTree(cairo_t* cr, double w, double h, double fx, double fy, double size, TColor spot,
                 TColor leafBase, uint64_t seed) {
    ClipInside(cr, w, h);
    GroundShadow(cr, fx + 5, fy, size * 0.55, size * 0.08);
    // tw is the trunk's width scale and top is where the crown sits. For SpottedRoot1 (fy 134,
    // size 118), tw = 40.12 and top = 60.84.
    const double tw = size * 0.34, top = fy - size * 0.62;
    // The body bulges out past ±0.95 tw low down and narrows to ±0.28 tw at the top. The loop adds
    // a root flare on each side (side = -1 then +1) reaching 1.3 tw out at the ground.
    auto trunk = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, fx - tw * 0.75, fy);
        cairo_curve_to(c, fx - tw * 0.95, fy - size * 0.2, fx - tw * 0.35, fy - size * 0.35, fx - tw * 0.28,
                       top);
        cairo_line_to(c, fx + tw * 0.28, top);
        cairo_curve_to(c, fx + tw * 0.35, fy - size * 0.35, fx + tw * 0.95, fy - size * 0.2, fx + tw * 0.75,
                       fy);
        cairo_close_path(c);
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_sub_path(c);
            cairo_move_to(c, fx + side * tw * 0.5, fy - size * 0.08);
            cairo_curve_to(c, fx + side * tw * 0.9, fy - size * 0.05, fx + side * tw * 1.15, fy - 2,
                           fx + side * tw * 1.3, fy + 1);
            cairo_line_to(c, fx + side * tw * 0.6, fy + 1);
            cairo_close_path(c);
        }
    };
    TBodyStyle st;
    st.Base = Hex(0xF4E6CC);
    st.OutlineColor = Hex(0x5A3A24);
    st.OutlineWidth = 1.5;
    st.RimWidth = 3;
    st.HighlightAlpha = 0.6;
    DrawBody(cr, trunk, st);
    // The trunk path is rebuilt and made the clip, so the bark lines and spots stay inside the
    // trunk. The state is restored before the crown, which must reach outside.
    cairo_save(cr);
    cairo_new_path(cr);
    trunk(cr);
    cairo_clip(cr);
    // Soft bark lines following the bulge, then the spots, big on the lit side, smaller round it.
    for (int i = -2; i <= 2; ++i) {
        // Five lines fan from the foot at i·0.3 tw and converge to i·0.12 tw at the top. All five
        // are stroked together after the loop.
        cairo_move_to(cr, fx + i * tw * 0.3, fy);
        cairo_curve_to(cr, fx + i * tw * 0.42, fy - size * 0.25, fx + i * tw * 0.2, fy - size * 0.45,
                       fx + i * tw * 0.12, top);
    }
    SetColor(cr, WithAlpha(Hex(0xB89A78), 0.45));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    // Sixteen spots fall anywhere within ±0.85 tw, between 6 below the top and 4 above the foot.
    // Their radius is 3.5% to 7% of size, drawn 1.2 times wider than tall.
    TRng rng(seed);
    for (int i = 0; i < 16; ++i) {
        const double sx = fx + rng.Range(-tw * 0.85, tw * 0.85), sy = rng.Range(top + 6, fy - 4);
        const double r = rng.Range(size * 0.035, size * 0.07);
        auto dot = [=](cairo_t* k) { EllipsePath(k, sx, sy, r * 1.2, r); };
        TBodyStyle ds;
        ds.Base = spot;
        ds.OutlineColor = Darker(spot, 0.55);
        ds.OutlineWidth = 0.9;
        ds.RimWidth = 1;
        // Spots have no shadow, so they read as markings on the bark rather than bumps.
        ds.ShadowAlpha = 0;
        ds.HighlightAlpha = 0.6;
        DrawBody(cr, dot, ds);
    }
    cairo_restore(cr);
    // The crown colours are derived from leafBase alone: lighter by 0.45 and darker by 0.5.
    const TLeafStyle s = Leaves(Lighter(leafBase, 0.45), leafBase, Darker(leafBase, 0.5), 2.3);
    // Two side clumps are drawn first, then a larger one 0.16 size higher and centred, which
    // covers their inner edges.
    Clump(cr, fx - size * 0.2, top + size * 0.02, size * 0.36, size * 0.26, s, seed + 1);
    Clump(cr, fx + size * 0.24, top + size * 0.04, size * 0.34, size * 0.25, s, seed + 2);
    Clump(cr, fx, top - size * 0.16, size * 0.42, size * 0.3, s, seed + 3);
}

// A trunk with a few limbs into the crown (broadleaf trees drawn by clumps).
void BroadTrunk(cairo_t* cr, double fx, double fy, double top, double width, uint64_t seed,
                TColor bark = Bark) {
    // A main limb runs from just below the foot to top, thinning to 60% width. A flared base
    // widens from ±0.45 width at 1.5 widths above the foot out to about ±width at the ground.
    auto trunk = [&](cairo_t* c) {
        LimbPath(c, fx, fy + 1, fx + 2, top, width, width * 0.6, 2);
        cairo_new_sub_path(c);
        cairo_move_to(c, fx - width * 1.0, fy + 1);
        cairo_curve_to(c, fx - width * 0.55, fy - width * 0.2, fx - width * 0.5, fy - width * 0.8,
                       fx - width * 0.45, fy - width * 1.5);
        cairo_line_to(c, fx + width * 0.45, fy - width * 1.5);
        cairo_curve_to(c, fx + width * 0.5, fy - width * 0.8, fx + width * 0.6, fy - width * 0.2,
                       fx + width * 1.05, fy + 1);
        cairo_close_path(c);
        // The side limbs leave the trunk 35% and 30% of the way down from top to foot. For
        // AppleTree1 (fy 160, top 92, width 13), the left one starts at y 115.8 and reaches 28.6
        // left of the foot, 5.2 above top.
        LimbPath(c, fx + 1, top + (fy - top) * 0.35, fx - width * 2.2, top - width * 0.4, width * 0.5,
                 width * 0.15, -4);
        LimbPath(c, fx + 1, top + (fy - top) * 0.3, fx + width * 2.4, top - width * 0.2, width * 0.5,
                 width * 0.15, 4);
    };
    // Wood covers fx ± width, the span of the trunk rather than the limbs.
    Wood(cr, trunk, bark, fx - width, fx + width, seed);
}

// A broad crown of several clumps round (cx, cy), rx by ry.
void Crown(cairo_t* cr, double cx, double cy, double rx, double ry, const TLeafStyle& s, uint64_t seed,
           int clumps = 6) {
    // The caller's clumps sit on the upper half of an ellipse. Angles run from π to 2π, which in
    // y-down coordinates is above the centre, and each is jittered ±0.15. Every centre is pushed
    // down by 0.15 ry.
    TRng rng(seed);
    struct TC {
        double X, Y, Rx, Ry;
    };
    std::vector<TC> cs;
    for (int i = 0; i < clumps; ++i) {
        const double a = M_PI + (i + 0.5) * M_PI / clumps + rng.Range(-0.15, 0.15);
        cs.push_back({cx + std::cos(a) * rx * 0.55, cy + std::sin(a) * ry * 0.45 + ry * 0.15,
                      rx * rng.Range(0.42, 0.5), ry * rng.Range(0.42, 0.52)});
    }
    // Three fixed clumps, two low and one central, fill the crown's middle and bottom. The crown
    // therefore has clumps + 3 in all: 9 by default, 10 with 7.
    cs.push_back({cx - rx * 0.25, cy + ry * 0.35, rx * 0.45, ry * 0.4});
    cs.push_back({cx + rx * 0.3, cy + ry * 0.32, rx * 0.45, ry * 0.4});
    cs.push_back({cx, cy - ry * 0.05, rx * 0.5, ry * 0.5});
    // Sorting by Y draws the higher clumps first, so lower ones overlap them. The stable sort
    // keeps clumps with equal Y in their insertion order.
    std::stable_sort(cs.begin(), cs.end(), [](const TC& a, const TC& b) { return a.Y < b.Y; });
    int i = 0;
    // Each clump's seed is seed·17 plus its drawing position. This is separate from rng, which
    // only places the clumps.
    for (const TC& c : cs) Clump(cr, c.X, c.Y, c.Rx, c.Ry, s, seed * 17 + uint64_t(i++));
}

// Taking the square root of a uniform value spreads the fruit evenly over the area instead of
// bunching it at the centre. d ranges from about 0.32 to 1. Positions are scaled to 0.85 rx and
// 0.8 ry and shifted down 0.1 ry.
void Apples(cairo_t* cr, double cx, double cy, double rx, double ry, TColor c, int count, uint64_t seed) {
    TRng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double a = rng.Range(0, 2 * M_PI), d = std::sqrt(rng.Range(0.1, 1.0));
        // Radius is 3.6 to 4.6, and the colour is mixed toward a lightened copy by rng.Next()
        // times 0.4.
        HangingFruit(cr, cx + std::cos(a) * rx * d * 0.85, cy + std::sin(a) * ry * d * 0.8 + ry * 0.1,
                     rng.Range(3.6, 4.6), Mix(c, Lighter(c, 0.3), rng.Next() * 0.4));
    }
}

// A layered conifer: tiers of dark needles, widest at the bottom.
void LayeredPine(cairo_t* cr, double fx, double fy, double top, double width, uint64_t seed, bool cones) {
    // The trunk stops 20 below top, so the topmost tier hides its tip.
    auto trunk = [&](cairo_t* c) { LimbPath(c, fx, fy + 1, fx, top + 20, width * 0.1, width * 0.05, 0); };
    Wood(cr, trunk, Hex(0x8A4A2A), fx - 6, fx + 6, seed);
    // With five tiers, t is 0, 0.25, 0.5, 0.75 and 1.
    const int tiers = 5;
    TRng rng(seed);
    for (int i = 0; i < tiers; ++i) {
        const double t = double(i) / (tiers - 1);
        // Tiers are spaced from top+14 to fy-30, and their half width grows from 0.18 to 0.5 of
        // width. For PineTree2 (top 6, fy 144, width 120), the first tier has ty 20 and half 21.6,
        // the last ty 114 and half 60.
        const double ty = top + 14 + (fy - 30 - top - 14) * t, half = width * (0.18 + 0.32 * t);
        auto tier = [=](cairo_t* k) {
            // Each tier's apex rises 22 to 26 above ty. A curved shoulder runs down to the right
            // tip, then a zigzag hem runs back to the left tip and up to the apex again.
            cairo_move_to(k, fx, ty - 22 - 4 * t);
            cairo_curve_to(k, fx + half * 0.4, ty - 12, fx + half * 0.8, ty, fx + half, ty + 10);
            for (int j = 6; j >= -6; --j) {
                const double u = j / 6.0;
                // For odd j, including negative odd j where j % 2 is -1 and still true, the point
                // drops 4, giving a jagged hem. The ends are lifted up to 2.
                cairo_line_to(k, fx + half * u, ty + 10 + (j % 2 ? 4 : 0) - std::fabs(u) * 2);
            }
            cairo_curve_to(k, fx - half * 0.8, ty, fx - half * 0.4, ty - 12, fx, ty - 22 - 4 * t);
            cairo_close_path(k);
        };
        TBodyStyle st;
        // Each tier takes its own shade between the two greens.
        st.Base = Mix(Hex(0x2E7A3A), Hex(0x3E9A4A), rng.Next() * 0.5);
        st.OutlineColor = Hex(0x143A1E);
        st.OutlineWidth = 1.4;
        st.RimWidth = 3;
        st.ShadowAlpha = 0.35;
        st.ShadowBlur = 2;
        st.HighlightAlpha = 0.3;
        st.LightX = 0.25;
        DrawBody(cr, tier, st);
        // Needle strokes catching the light on the left.
        cairo_save(cr);
        // The path is cleared and the tier rebuilt as a clip, so the needle strokes stay inside
        // it.
        cairo_new_path(cr);
        tier(cr);
        cairo_clip(cr);
        // The needle count grows with the tier: half 21.6 gives 30 strokes and half 60 gives 84.
        // All are stroked at once.
        for (int n = 0; n < int(half * 1.4); ++n) {
            const double nx = fx + rng.Range(-half, half * 0.6), ny = ty + rng.Range(-14, 9);
            cairo_move_to(cr, nx, ny);
            cairo_line_to(cr, nx + rng.Range(-3, 3), ny + rng.Range(3, 6));
        }
        SetColor(cr, WithAlpha(Hex(0x9ADC7A), 0.5));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
        // Cones hang from tiers 1 to 4 only, one each side, 8 below ty. They draw from the same
        // rng as the colours and needles, so turning cones on or off changes every later tier's
        // random shade and needles.
        if (cones && i >= 1)
            for (int c = 0; c < 2; ++c) {
                const double cx = fx + (c ? 1 : -1) * half * rng.Range(0.3, 0.6), cy = ty + 8;
                auto cone = [=](cairo_t* k) { EllipsePath(k, cx, cy, 3.2, 5); };
                TBodyStyle cs;
                cs.Base = Hex(0xA0643A);
                cs.OutlineWidth = 1;
                cs.OutlineColor = Hex(0x3A1E12);
                cs.RimWidth = 1;
                cs.ShadowAlpha = 0.25;
                cs.ShadowBlur = 1;
                cs.HighlightAlpha = 0.5;
                DrawBody(cr, cone, cs);
                // Three slanted scale lines cross each cone and are stroked together.
                for (int k = -1; k <= 1; ++k) {
                    cairo_move_to(cr, cx - 3, cy + k * 2.2);
                    cairo_line_to(cr, cx + 3, cy + k * 2.2 + 1);
                }
                SetColor(cr, WithAlpha(Hex(0x3A1E12), 0.6));
                cairo_set_line_width(cr, 0.7);
                cairo_stroke(cr);
            }
    }
}

} // namespace

// ----- Palms ------------------------------------------------------------------------------------------

void PalmTree1(cairo_t* cr, double w, double h) {
    // The foot is at (62, 168) and the crown at (80, 44); the crown to the right of the foot makes
    // the palm lean right.
    PaintPalm(cr, w, h, 62, 168, 80, 44, 56, 1101);
}

void PalmTree2(cairo_t* cr, double w, double h) {
    // The crown x of 70 lies left of the foot at 98, so this palm leans left.
    PaintPalm(cr, w, h, 98, 192, 70, 44, 62, 1102);
}

// ----- Zigzag trees -------------------------------------------------------------------------------------

void ZigzagTree1(cairo_t* cr, double w, double h) {
    // The trunk bends at the five points below. Each tier sits near a bend, widest at the bottom
    // (rx 104) and narrowest at the top (40).
    ClipInside(cr, w, h);
    const double fx = 123, fy = 192;
    GroundShadow(cr, fx + 6, fy, 46, 7);
    // Five points give four trunk segments that alternate left and right.
    const double pts[][2] = {{fx, fy}, {fx - 16, 150}, {fx + 18, 112}, {fx - 12, 74}, {fx + 6, 40}};
    auto trunk = [&](cairo_t* c) {
        // Segment widths taper by 3.2 per step, from 16 to 13 at the foot down to 6.4 to 3.4 at
        // the top. Each segment starts 3 below the previous end, or 1 at the foot, so the joints
        // overlap.
        for (int i = 0; i < 4; ++i)
            LimbPath(c, pts[i][0], pts[i][1] + (i == 0 ? 1 : 3), pts[i + 1][0], pts[i + 1][1] - 2,
                     16 - i * 3.2, 13 - i * 3.2, 0);
    };
    Wood(cr, trunk, Hex(0x9A6A44), fx - 30, fx + 30, 1201);
    const TLeafStyle teal = Leaves(Hex(0xB6F0A0), Hex(0x3DB07A), Hex(0x136048), 2.3);
    const TLeafStyle lime = Leaves(Hex(0xE4FA9A), Hex(0x8CCB3A), Hex(0x3E7A1A), 2.3);
    // Tiers alternate teal and lime and curl to alternate sides, with seeds 1211 to 1214.
    Tier(cr, fx - 12, 150, 104, 20, teal, 1211, -1);
    Tier(cr, fx + 16, 110, 82, 18, lime, 1212, 1);
    Tier(cr, fx - 10, 72, 60, 16, teal, 1213, -1);
    Tier(cr, fx + 6, 36, 40, 17, lime, 1214, 1);
}

void ZigzagTree2(cairo_t* cr, double w, double h) {
    // A smaller zigzag without curls, since every tier passes curl 0, and with five lanterns hung
    // after the leaves so they show in front.
    ClipInside(cr, w, h);
    const double fx = 62, fy = 174;
    GroundShadow(cr, fx + 5, fy, 30, 6);
    const double pts[][2] = {{fx, fy}, {fx + 10, 134}, {fx - 10, 96}, {fx + 6, 56}, {fx - 2, 28}};
    auto trunk = [&](cairo_t* c) {
        for (int i = 0; i < 4; ++i)
            LimbPath(c, pts[i][0], pts[i][1] + 3, pts[i + 1][0], pts[i + 1][1] - 2, 12 - i * 2.4,
                     10 - i * 2.4, 0);
    };
    Wood(cr, trunk, Hex(0x9A6A44), fx - 20, fx + 20, 1221);
    const TLeafStyle teal = Leaves(Hex(0xB6F0A0), Hex(0x3DB07A), Hex(0x136048), 2.1);
    const TLeafStyle lime = Leaves(Hex(0xE4FA9A), Hex(0x8CCB3A), Hex(0x3E7A1A), 2.1);
    Tier(cr, fx + 8, 132, 50, 15, lime, 1231, 0);
    Tier(cr, fx - 8, 94, 42, 14, teal, 1232, 0);
    Tier(cr, fx + 4, 56, 34, 14, lime, 1233, 0);
    Tier(cr, fx - 2, 26, 22, 13, teal, 1234, 0);
    // Only four colours are defined, so the first colour is reused for the fifth lantern.
    const TColor lamps[] = {Hex(0xFFB43A), Hex(0xFF6F8A), Hex(0x7ADCFF), Hex(0xFFE45A)};
    Lantern(cr, fx - 30, 152, lamps[0]);
    Lantern(cr, fx + 40, 152, lamps[1]);
    Lantern(cr, fx + 28, 112, lamps[2]);
    Lantern(cr, fx - 34, 72, lamps[3]);
    Lantern(cr, fx + 26, 74, lamps[0]);
}

// ----- Spotted roots --------------------------------------------------------------------------------------

void SpottedRoot1(cairo_t* cr, double w, double h) {
    // The foot is at (72, 134) with size 118: pink spots under a purple crown.
    SpottedTree(cr, w, h, 72, 134, 118, Hex(0xFF7FB0), Hex(0x9A6ACF), 1301);
}

void SpottedRoot2(cairo_t* cr, double w, double h) {
    // This one is larger (size 138) with lilac spots and a teal crown.
    SpottedTree(cr, w, h, 84, 160, 138, Hex(0xB07AE8), Hex(0x3AA88A), 1302);
}

// ----- Standing roots --------------------------------------------------------------------------------------

void StandingRoot1(cairo_t* cr, double w, double h) {
    // The foot is at (56, 208), the tree 196 tall with spread 44, and no lianas.
    Mangrove(cr, w, h, 56, 208, 196, 44, 1401, false);
}

void StandingRoot2(cairo_t* cr, double w, double h) {
    // Spread 34 and height 250 give the tall, slender mangrove.
    Mangrove(cr, w, h, 44, 266, 250, 34, 1402, false);
}

void StandingRoot3(cairo_t* cr, double w, double h) {
    // This is the only mangrove that passes true for lianas.
    Mangrove(cr, w, h, 50, 194, 180, 40, 1403, true);
}

// ----- Pines
// ------------------------------------------------------------------------------------------------

void PineTree1(cairo_t* cr, double w, double h) {
    // The umbrella comes from three clumps much wider than tall (rx 32 to 46 against ry 15 to 18),
    // held up by a bare trunk and three limbs.
    ClipInside(cr, w, h);
    const double fx = 78, fy = 140;
    GroundShadow(cr, fx + 6, fy, 34, 6);
    auto trunk = [&](cairo_t* c) {
        LimbPath(c, fx, fy + 1, fx - 6, 62, 11, 7, 6);
        LimbPath(c, fx - 5, 70, fx - 40, 42, 6, 3, -3);
        LimbPath(c, fx - 4, 66, fx + 34, 38, 6, 3, 3);
        LimbPath(c, fx - 6, 64, fx - 2, 34, 5, 3, 0);
    };
    Wood(cr, trunk, Hex(0xA0583A), fx - 8, fx + 8, 1501);
    const TLeafStyle s = Leaves(Hex(0x9AD27A), Hex(0x3A8A3E), Hex(0x14441E), 2.0);
    Clump(cr, fx - 42, 40, 32, 15, s, 1511);
    Clump(cr, fx + 36, 36, 34, 15, s, 1512);
    Clump(cr, fx - 4, 26, 46, 18, s, 1513);
}

void PineTree2(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    const double fx = 72, fy = 144;
    GroundShadow(cr, fx + 5, fy, 40, 7);
    // The pine reaches from y 6 down to the foot at 144, and cones are on.
    LayeredPine(cr, fx, fy, 6, 120, 1502, true);
}

// ----- Apple trees
// --------------------------------------------------------------------------------------------

void AppleTree1(cairo_t* cr, double w, double h) {
    // The crown is centred 96 above the foot. The apples use slightly smaller radii (86 by 52)
    // than the crown (92 by 58) so they stay over the leaves.
    ClipInside(cr, w, h);
    const double fx = 100, fy = 160;
    GroundShadow(cr, fx + 8, fy, 56, 8);
    BroadTrunk(cr, fx, fy, 92, 13, 1601);
    const TLeafStyle s = Leaves(Hex(0xB2E66A), Hex(0x4CAF3A), Hex(0x1F5A22), 2.3);
    Crown(cr, fx, 64, 92, 58, s, 1602);
    Apples(cr, fx, 64, 86, 52, Hex(0xE8362E), 16, 1603);
}

void AppleTree2(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    const double fx = 54, fy = 160;
    GroundShadow(cr, fx + 6, fy, 34, 6);
    BroadTrunk(cr, fx, fy, 94, 10, 1611);
    const TLeafStyle s = Leaves(Hex(0xC2EA72), Hex(0x5AB440), Hex(0x245E24), 2.1);
    // rx 50 against ry 56 with five outer clumps gives the narrow, upright crown.
    Crown(cr, fx, 62, 50, 56, s, 1612, 5);
    Apples(cr, fx, 62, 46, 50, Hex(0xF6CC2E), 10, 1613);
}

// ----- Sakura
// -----------------------------------------------------------------------------------------------

void SakuraTree1(cairo_t* cr, double w, double h) {
    // The same broad trunk as the apple trees with darker bark. The leaf style is switched to
    // blossom, which Leaves itself leaves unset.
    ClipInside(cr, w, h);
    const double fx = 94, fy = 166;
    GroundShadow(cr, fx + 8, fy, 54, 8);
    BroadTrunk(cr, fx, fy, 96, 11, 1701, Hex(0x6A3A2A));
    TLeafStyle s = Leaves(Hex(0xFFE4F0), Hex(0xF49AC0), Hex(0xB0507A), 2.2);
    s.Blossom = true;
    s.Outline = Hex(0x6A2A3E);
    Crown(cr, fx, 66, 90, 58, s, 1702);
    // A few petals falling.
    TRng rng(1703);
    // Eight petals fall between x 20 and 176 and y 120 to 160, below the crown. The fixed seed
    // keeps them in the same place on every render.
    for (int i = 0; i < 8; ++i) {
        const double px = rng.Range(20, 176), py = rng.Range(120, 160);
        EllipsePath(cr, px, py, 1.8, 1.1);
        SetColor(cr, WithAlpha(Hex(0xFFC8DE), 0.9));
        cairo_fill(cr);
    }
}

void SakuraTree2(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    const double fx = 96, fy = 166;
    GroundShadow(cr, fx + 8, fy, 56, 8);
    BroadTrunk(cr, fx, fy, 98, 12, 1711, Hex(0x5A3428));
    // This tree also overrides the petal colours for white blossom and uses seven outer clumps.
    TLeafStyle s = Leaves(Hex(0xFFFFFF), Hex(0xF6D6E4), Hex(0xB88AA0), 2.2);
    s.Blossom = true;
    s.Petal = Hex(0xFFE6F0);
    s.PetalLight = Hex(0xFFFFFF);
    s.Outline = Hex(0x6A3A4A);
    Crown(cr, fx, 66, 92, 60, s, 1712, 7);
    TRng rng(1713);
    for (int i = 0; i < 8; ++i) {
        const double px = rng.Range(20, 176), py = rng.Range(122, 162);
        EllipsePath(cr, px, py, 1.8, 1.1);
        SetColor(cr, WithAlpha(Hex(0xFFF0F6), 0.95));
        cairo_fill(cr);
    }
}

// ----- Big trees
// --------------------------------------------------------------------------------------------

void BigTree1(cairo_t* cr, double w, double h) {
    // A wide, dark trunk 20 broad, with the swing drawn before the crown so the leaves cover the
    // tops of the ropes.
    ClipInside(cr, w, h);
    const double fx = 104, fy = 226;
    GroundShadow(cr, fx + 10, fy, 80, 11);
    BroadTrunk(cr, fx, fy, 120, 20, 1801, DarkBark);
    // A rope swing from the left limb.
    const double sx0 = 44, sx1 = 70, sy = 112, seat = 196;
    // The ropes hang at x 44 and 70 from y 112 to the seat at 196. Each is stroked dark at 2.4,
    // then light at 1.1 over the same path.
    for (double x : {sx0, sx1}) {
        cairo_move_to(cr, x, sy);
        cairo_line_to(cr, x + 1, seat);
        SetColor(cr, Hex(0x3A2414));
        cairo_set_line_width(cr, 2.4);
        cairo_stroke_preserve(cr);
        SetColor(cr, Hex(0xE0C08A));
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
    }
    // The board spans from 5 left of the first rope to 7 right of the second: x 39 to 77.
    auto board = [&](cairo_t* k) { RoundedRectPath(k, sx0 - 5, seat - 1, sx1 - sx0 + 12, 6, 2); };
    TBodyStyle bs;
    bs.Base = Hex(0xC8843E);
    bs.OutlineWidth = 1.2;
    bs.RimWidth = 1;
    bs.HighlightAlpha = 0.4;
    DrawBody(cr, board, bs);
    const TLeafStyle s = Leaves(Hex(0xA6DE5E), Hex(0x3E9E36), Hex(0x18501E), 2.6);
    Crown(cr, fx, 78, 100, 72, s, 1802, 7);
}

void BigTree2(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    const double fx = 106, fy = 227;
    GroundShadow(cr, fx + 10, fy, 80, 11);
    BroadTrunk(cr, fx, fy, 118, 21, 1811, DarkBark);
    // The hollow and its owl.
    const double hx = fx + 1, hy = 164;
    // The hollow is a dark 10 by 13 ellipse at y 164 on the trunk. The owl's body sits 2 lower
    // inside it, and the crown is drawn last.
    EllipsePath(cr, hx, hy, 10, 13);
    SetColor(cr, Hex(0x2A160C));
    cairo_fill(cr);
    auto owl = [=](cairo_t* k) { EllipsePath(k, hx, hy + 2, 7.5, 9); };
    TBodyStyle os;
    os.Base = Hex(0xB8864E);
    os.OutlineWidth = 1;
    os.RimWidth = 1.5;
    os.ShadowAlpha = 0;
    os.HighlightAlpha = 0.4;
    DrawBody(cr, owl, os);
    for (int side = -1; side <= 1; side += 2) {
        // Per side, the steps are a pale eye, a dark pupil and a small triangular ear tuft above
        // it.
        EllipsePath(cr, hx + side * 3.2, hy, 3, 3);
        SetColor(cr, Hex(0xFFF4D6));
        cairo_fill(cr);
        EllipsePath(cr, hx + side * 3.2, hy + 0.3, 1.5, 1.6);
        SetColor(cr, Hex(0x2A160C));
        cairo_fill(cr);
        cairo_move_to(cr, hx + side * 2, hy - 7);
        cairo_line_to(cr, hx + side * 6.5, hy - 10.5);
        cairo_line_to(cr, hx + side * 5.5, hy - 5.5);
        SetColor(cr, Hex(0x8A5A2E));
        cairo_fill(cr);
    }
    // The beak is a small orange triangle below the eyes.
    cairo_move_to(cr, hx - 1.2, hy + 3);
    cairo_line_to(cr, hx + 1.2, hy + 3);
    cairo_line_to(cr, hx, hy + 5.5);
    SetColor(cr, Hex(0xF0A030));
    cairo_fill(cr);
    const TLeafStyle s = Leaves(Hex(0xB8E06A), Hex(0x52A23A), Hex(0x22561E), 2.6);
    Crown(cr, fx, 76, 100, 70, s, 1812, 7);
}

// ----- The faced oak
// ------------------------------------------------------------------------------------------

void FacedOakTree(cairo_t* cr, double w, double h) {
    // The foot is at (110, 278), the lowest of all the trees, with the tallest trunk, hand-drawn
    // here instead of using BroadTrunk.
    ClipInside(cr, w, h);
    const double fx = 110, fy = 278;
    GroundShadow(cr, fx + 10, fy, 86, 12);
    // A stout trunk wide enough for a face, with roots spreading at its foot.
    auto trunk = [&](cairo_t* c) {
        // The trunk tapers from about ±52 at the ground to ±16 150 above it, wide enough for the
        // face. The two limbs from its top rise 44 and 50 to each side.
        cairo_new_sub_path(c);
        cairo_move_to(c, fx - 52, fy + 1);
        cairo_curve_to(c, fx - 34, fy - 8, fx - 30, fy - 30, fx - 28, fy - 60);
        cairo_curve_to(c, fx - 27, fy - 100, fx - 22, fy - 126, fx - 16, fy - 150);
        cairo_line_to(c, fx + 18, fy - 150);
        cairo_curve_to(c, fx + 24, fy - 126, fx + 29, fy - 100, fx + 30, fy - 60);
        cairo_curve_to(c, fx + 32, fy - 30, fx + 36, fy - 8, fx + 56, fy + 1);
        cairo_close_path(c);
        LimbPath(c, fx - 8, fy - 140, fx - 62, fy - 184, 14, 4, -6);
        LimbPath(c, fx + 8, fy - 140, fx + 64, fy - 190, 14, 4, 6);
    };
    Wood(cr, trunk, Hex(0x8A5A36), fx - 30, fx + 30, 1901, 1.6);
    // The face is centred 90 above the foot, on the widest smooth part of the trunk.
    CuteFace(cr, fx + 1, fy - 90, 26, true);
    // Brows of bark over the eyes.
    for (int side = -1; side <= 1; side += 2) {
        // The brows arch from 19 to 5 out from the face centre, 14 above it.
        cairo_move_to(cr, fx + 1 + side * 19, fy - 104);
        cairo_curve_to(cr, fx + 1 + side * 14, fy - 108, fx + 1 + side * 8, fy - 108, fx + 1 + side * 5,
                       fy - 105);
        SetColor(cr, Hex(0x4A2A16));
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    const TLeafStyle s = Leaves(Hex(0xC4E872), Hex(0x5AA83A), Hex(0x245A20), 2.8);
    // Seven outer clumps centred 186 above the foot, the largest crown here.
    Crown(cr, fx, 92, 106, 86, s, 1902, 7);
    // Acorns in the crown.
    TRng rng(1903);
    // Seven acorns are scattered within ±80 of the trunk and from 20 above to 60 below the crown
    // centre.
    for (int i = 0; i < 7; ++i) {
        const double ax = fx + rng.Range(-80, 80), ay = 92 + rng.Range(-20, 60);
        HangingFruit(cr, ax, ay, 3.4, Hex(0xB8783A));
        // The arc from π to 2π is the upper half circle in y-down coordinates, so the cap sits on
        // top of each acorn, 2 above its centre.
        cairo_arc(cr, ax, ay - 2, 3.6, M_PI, 2 * M_PI);
        SetColor(cr, Hex(0x6A4226));
        cairo_fill(cr);
    }
}

} // namespace garden
