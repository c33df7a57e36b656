// The garden's bushes, flowers, stones, mushrooms, the pond, the bridge path and the rainbow. Each is
// painted where it stands on the island (see GardenArt.h): the bridge path runs from the castle gate
// (screen x 316..352 at y 378) down to the bottom edge over the sandy path of the bare island, and
// the pond lies just left of it.
//
//   berry bushes    raspberries (1), blueberries (2) among leaves and a few white flowers
//   yellow bushes   a round golden bush (1), a spreading one (2)
//   bonsai          a little pine in a blue tray (1), a red maple in a round pot (2)
//   stones          mossy boulders with flowers (1), stones beside the castle gate (2)
//   mushrooms       fly agarics (1), smiling ceps (2)
//   pink furballs   fluffy pink pom-poms on stalks, two of them with kind faces
//   balloon cactus  round cactus balls with a pink flower
//   red flowers     a bed of poppies; sunflowers: a row of tall sunflowers
//   pond            an oval pond in a ring of stones with lily pads, a lotus and reeds
//   rainbow         a soft rainbow over the garden, its feet fading into the lawn

#include "families/GardenArt.h"
#include "families/GardenKit.h"
#include "families/MenuKit.h"

#include "core/Registry.h"

#include <algorithm>
#include <cmath>

namespace garden {

namespace {

// Builds a leaf style from three shades. Outline, OutlineWidth and the petal colours keep
// TLeafStyle's defaults, Blossom stays off, and the dab is set to 2.0, a little finer than the
// default 2.2.
TLeafStyle BushLeaves(TColor light, TColor base, TColor dark) {
    TLeafStyle s;
    s.Light = light;
    s.Base = base;
    s.Dark = dark;
    s.Dab = 2.0;
    return s;
}

// A bush: three clumps on the lawn.
void BushBody(cairo_t* cr, double cx, double fy, double rx, double ry, const TLeafStyle& s, uint64_t seed) {
    // The shadow sits 4 to the right of the bush and 2 above the foot line fy. It is as wide as
    // the bush but only 0.22 of its height, so it reads as a flat patch on the lawn.
    GroundShadow(cr, cx + 4, fy - 2, rx * 1.05, ry * 0.22);
    // The two lower clumps sit at ±0.45 rx, and the tall middle clump is painted last, 0.7 ry
    // above the foot, so it covers their inner halves. For BerryBush1 (cx 67, fy 76, rx 58, ry
    // 60), the left clump is centred near (40.9, 49) with radii 31.9 by 27, and the top one is at
    // (67, 34) with radii about 36 by 33. Seeds seed, seed+1 and seed+2 give each clump its own
    // shape, and that shape repeats on every run.
    Clump(cr, cx - rx * 0.45, fy - ry * 0.45, rx * 0.55, ry * 0.45, s, seed);
    Clump(cr, cx + rx * 0.45, fy - ry * 0.42, rx * 0.55, ry * 0.45, s, seed + 1);
    Clump(cr, cx, fy - ry * 0.7, rx * 0.62, ry * 0.55, s, seed + 2);
}

// Scatters `count` shaded berries over the ellipse rx by ry round (cx, cy). With seedsDots set,
// each berry also gets three tiny dark seeds. Every random value comes from one generator seeded
// with `seed`, so the same arguments always give the same berries.
void Berries(cairo_t* cr, double cx, double cy, double rx, double ry, TColor c, int count, uint64_t seed,
             bool seedsDots) {
    TRng rng(seed);
    for (int i = 0; i < count; ++i) {
        // The square root on the radial draw spreads the berries evenly over the ellipse's area
        // instead of crowding them at the centre. The lower bound 0.05 keeps d at or above about
        // 0.22, so no berry lands on the centre itself.
        const double a = rng.Range(0, 2 * M_PI), d = std::sqrt(rng.Range(0.05, 1.0));
        const double x = cx + std::cos(a) * rx * d, y = cy + std::sin(a) * ry * d;
        const double r = rng.Range(2.6, 3.4);
        auto berry = [=](cairo_t* k) { EllipsePath(k, x, y, r, r); };
        TBodyStyle st;
        // Each berry's colour lies between c and a lighter c, moved by half of the generator's
        // next draw, so neighbouring berries don't share one flat colour.
        st.Base = Mix(c, Lighter(c, 0.25), rng.Next() * 0.5);
        st.OutlineColor = Darker(c, 0.7);
        st.OutlineWidth = 0.9;
        st.RimWidth = 1;
        st.ShadowAlpha = 0.3;
        st.ShadowBlur = 1;
        st.ShadowDx = 0.5;
        st.ShadowDy = 0.8;
        st.HighlightAlpha = 0.9;
        DrawBody(cr, berry, st);
        // The three seed dots sit 1.1 apart across the berry. The middle one is 1 below the centre
        // and the outer two are 0.2 below, so together they make a small downward curve.
        if (seedsDots)
            for (int k = 0; k < 3; ++k) {
                EllipsePath(cr, x + (k - 1) * 1.1, y + (k == 1 ? 1 : 0.2), 0.45, 0.45);
                SetColor(cr, WithAlpha(Darker(c, 0.5), 0.7));
                cairo_fill(cr);
            }
    }
}

// Places `count` menukit::Flower marks over the ellipse, with the same even-area spread as
// Berries. Each size is r scaled by a draw of 0.85 to 1.15, and each flower gets the generator's
// next draw as its last argument.
void SmallFlowers(cairo_t* cr, double cx, double cy, double rx, double ry, TColor c, int count, uint64_t seed,
                  double r = 2.6) {
    TRng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double a = rng.Range(0, 2 * M_PI), d = std::sqrt(rng.Range(0.05, 1.0));
        menukit::Flower(cr, cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d, r * rng.Range(0.85, 1.15),
                        c, 5, rng.Next());
    }
}

// A rounded stone with moss on its shoulder.
void Boulder(cairo_t* cr, double cx, double cy, double rx, double ry, TColor c, bool moss, uint64_t seed) {
    // This generator feeds only the speckles below. The outline has its own per-vertex generators,
    // so calling `stone` again rebuilds exactly the same polygon.
    TRng rng(seed);
    auto stone = [&](cairo_t* k) {
        const int n = 9;
        // Points start at angle π, the stone's left end. The loop runs to i == n, so the tenth
        // point repeats the first: its angle π + 2π points the same way, and i % n gives it the
        // same seed and so the same d. This closes the ring without a seam.
        for (int i = 0; i <= n; ++i) {
            const double a = M_PI + i * 2 * M_PI / n;
            // A fresh generator per vertex, seeded from seed * 7 plus the vertex index, is what
            // keeps the outline repeatable. DrawBody and the clip below each rebuild the path, and
            // a shared generator would give each of them a different shape.
            TRng r2(seed * 7 + uint64_t(i % n));
            const double d = r2.Range(0.9, 1.06);
            const double x = cx + std::cos(a) * rx * d,
                         y = cy + std::sin(a) * ry * d * (std::sin(a) > 0 ? 0.75 : 1);
            if (i == 0)
                cairo_move_to(k, x, y);
            else
                cairo_line_to(k, x, y);
        }
        cairo_close_path(k);
    };
    // The shadow lies 0.7 ry below the centre and 3 to the right, under the flattened bottom.
    GroundShadow(cr, cx + 3, cy + ry * 0.7, rx * 1.1, ry * 0.3, 0.4);
    TBodyStyle st;
    st.Base = c;
    st.OutlineColor = Darker(c, 0.7);
    st.OutlineWidth = 1.4;
    st.RimWidth = 3;
    st.ShadowAlpha = 0.2;
    st.HighlightAlpha = 0.5;
    DrawBody(cr, stone, st);
    // Clipping to the stone keeps the speckles and the moss inside its outline. The restore at the
    // end lifts the clip again.
    cairo_save(cr);
    cairo_new_path(cr);
    stone(cr);
    cairo_clip(cr);
    // Speckles of the stone's grain.
    for (int i = 0; i < int(rx * ry / 12); ++i) {
        EllipsePath(cr, cx + rng.Range(-rx, rx), cy + rng.Range(-ry, ry), rng.Range(0.5, 1.2),
                    rng.Range(0.4, 0.9));
        SetColor(cr, WithAlpha(rng.Next() < 0.5 ? Darker(c, 0.35) : Lighter(c, 0.3), 0.35));
        cairo_fill(cr);
    }
    if (moss) {
        TLeafStyle m;
        m.Light = Hex(0xC8EC7A);
        m.Base = Hex(0x6AAE3A);
        m.Dark = Hex(0x2E6A22);
        m.Outline = Hex(0x2E4A18);
        m.OutlineWidth = 0.9;
        m.Dab = 1.4;
        // The moss is a flat clump, 0.28 ry high, on the upper shoulder, 0.2 rx left of centre and
        // 0.85 ry up. Its own shadow is off because it lies on the stone, and the stone's clip
        // trims it.
        Clump(cr, cx - rx * 0.2, cy - ry * 0.85, rx * 0.55, ry * 0.28, m, seed + 3, false);
    }
    cairo_restore(cr);
}

// A mushroom: stalk and cap, a red cap with white dots or a brown one.
void Mushroom(cairo_t* cr, double x, double fy, double size, bool agaric, bool face, uint64_t seed) {
    // The shadow is 0.6 size wide and very flat, shifted 2 to the right of the foot.
    GroundShadow(cr, x + 2, fy, size * 0.6, size * 0.13, 0.35);
    // The stalk is 0.4 size wide at its foot and 0.3 at its top, which is 0.7 size above the foot,
    // and it bulges slightly outward low down.
    auto stalk = [=](cairo_t* k) {
        cairo_move_to(k, x - size * 0.2, fy);
        cairo_curve_to(k, x - size * 0.26, fy - size * 0.3, x - size * 0.16, fy - size * 0.55,
                       x - size * 0.15, fy - size * 0.7);
        cairo_line_to(k, x + size * 0.15, fy - size * 0.7);
        cairo_curve_to(k, x + size * 0.16, fy - size * 0.55, x + size * 0.26, fy - size * 0.3, x + size * 0.2,
                       fy);
        cairo_close_path(k);
    };
    TBodyStyle ss;
    ss.Base = agaric ? Hex(0xFFF6E6) : Hex(0xF2DDB8);
    ss.OutlineWidth = 1.2;
    ss.RimWidth = 2;
    ss.HighlightAlpha = 0.5;
    DrawBody(cr, stalk, ss);
    // The face sits on the stalk, 0.42 size above the foot. For size 44 with the foot at 68, that
    // is y ≈ 49.5 with an eye distance of about 7.9.
    if (face) CuteFace(cr, x, fy - size * 0.42, size * 0.18, true);
    // The cap is 1.1 size wide. Its underside runs from the edges at 0.62 size and sags toward
    // 0.54, so the cap overlaps the stalk's top at 0.7 and hides the joint.
    auto cap = [=](cairo_t* k) {
        cairo_move_to(k, x - size * 0.55, fy - size * 0.62);
        cairo_curve_to(k, x - size * 0.56, fy - size * 1.08, x + size * 0.56, fy - size * 1.08,
                       x + size * 0.55, fy - size * 0.62);
        cairo_curve_to(k, x + size * 0.3, fy - size * 0.54, x - size * 0.3, fy - size * 0.54, x - size * 0.55,
                       fy - size * 0.62);
        cairo_close_path(k);
    };
    TBodyStyle cs;
    cs.Base = agaric ? Hex(0xE8322A) : Hex(0x9A5A2A);
    cs.OutlineWidth = 1.4;
    cs.RimWidth = 3;
    cs.HighlightAlpha = 0.8;
    DrawBody(cr, cap, cs);
    // Brown caps stop here, so the dot generator is created and drawn from only for fly agarics.
    if (!agaric) return;
    TRng rng(seed);
    // The five dot centres are fractions of size measured from the foot. All lie between 0.66 and
    // 0.9 size up, inside the cap. Each dot is 0.055 size high and 0.07 size wide, times a draw of
    // 0.8 to 1.2.
    const double dots[][2] = {{-0.32, -0.78}, {0.05, -0.9}, {0.34, -0.76}, {-0.1, -0.68}, {0.2, -0.66}};
    for (const auto& d : dots) {
        EllipsePath(cr, x + d[0] * size, fy + d[1] * size, size * 0.07 * rng.Range(0.8, 1.2), size * 0.055);
        SetColor(cr, Hex(0xFFFBF0));
        cairo_fill(cr);
    }
}

// Draws four red petals at quarter turns from `turn`, then a dark centre, then a ring of six dark
// dots.
void Poppy(cairo_t* cr, double x, double y, double r, double turn) {
    for (int i = 0; i < 4; ++i) {
        const double a = turn + i * M_PI / 2;
        auto petal = [=](cairo_t* k) {
            // The save, scale and restore happen while the path is built. Cairo keeps path points
            // in device space, so the petal stays an ellipse (0.62 r by 0.55 r, turned by a) while
            // DrawBody strokes its outline at the unscaled line width.
            cairo_save(k);
            // Petal centres are pushed out 0.45 r sideways but only 0.35 r up and down, so the
            // flower looks slightly flattened, as if seen at a slant.
            cairo_translate(k, x + std::cos(a) * r * 0.45, y + std::sin(a) * r * 0.35);
            cairo_rotate(k, a);
            cairo_scale(k, r * 0.62, r * 0.55);
            cairo_arc(k, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(k);
        };
        TBodyStyle ps;
        ps.Base = Hex(0xF0302A);
        ps.OutlineColor = Hex(0x7A1010);
        ps.OutlineWidth = 0.9;
        ps.RimWidth = 1.5;
        ps.ShadowAlpha = 0.15;
        ps.ShadowBlur = 1;
        ps.HighlightAlpha = 0.5;
        DrawBody(cr, petal, ps);
    }
    EllipsePath(cr, x, y, r * 0.26, r * 0.22);
    SetColor(cr, Hex(0x2A1A1A));
    cairo_fill(cr);
    // The dots reuse the dark source set for the centre, because cairo_fill leaves the source in
    // place. They lie on an ellipse 0.33 r by 0.27 r at 60° steps, just outside the centre's 0.26
    // r by 0.22 r.
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        EllipsePath(cr, x + std::cos(a) * r * 0.33, y + std::sin(a) * r * 0.27, 0.7, 0.7);
        cairo_fill(cr);
    }
}

// The first control point sits near the foot's x halfway up, and the second sits straight below
// the top. So the stem rises, bends over, and ends vertically under (x1, y1).
void Stem(cairo_t* cr, double x0, double y0, double x1, double y1, double width, TColor c) {
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.2, y0 + (y1 - y0) * 0.5, x1, y1 - (y1 - y0) * 0.3, x1, y1);
    SetColor(cr, Darker(c, 0.5));
    cairo_set_line_width(cr, width + 1.2);
    cairo_stroke_preserve(cr);
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void SunflowerHead(cairo_t* cr, double x, double y, double r, double tilt) {
    cairo_save(cr);
    // Translating to the head's centre and turning by tilt lets the petals, disc and seeds use
    // coordinates round (0, 0). The final restore undoes both.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    const int petals = 16;
    for (int i = 0; i < petals; ++i) {
        // Each of the 16 petals is an ellipse 0.45 r by 0.17 r, centred 0.72 r out along its
        // angle, so it reaches from 0.27 r to 1.17 r. The disc of radius 0.45 r, drawn next,
        // covers the inner ends. Odd and even petals alternate between two yellows.
        const double a = i * 2 * M_PI / petals;
        auto petal = [=](cairo_t* k) {
            cairo_save(k);
            cairo_rotate(k, a);
            cairo_translate(k, r * 0.72, 0);
            cairo_scale(k, r * 0.45, r * 0.17);
            cairo_arc(k, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(k);
        };
        TBodyStyle ps;
        ps.Base = i % 2 ? Hex(0xFFC928) : Hex(0xFFD84A);
        ps.OutlineColor = Hex(0x8A5A10);
        ps.OutlineWidth = 0.9;
        ps.RimWidth = 1;
        ps.ShadowAlpha = 0.1;
        ps.HighlightAlpha = 0.4;
        DrawBody(cr, petal, ps);
    }
    auto disc = [=](cairo_t* k) { EllipsePath(k, 0, 0, r * 0.45, r * 0.45); };
    TBodyStyle ds;
    ds.Base = Hex(0x6A3A14);
    ds.OutlineWidth = 1.1;
    ds.RimWidth = 2;
    ds.HighlightAlpha = 0.35;
    DrawBody(cr, disc, ds);
    // Thirty seeds lie on a Vogel spiral: each turns by the golden angle (about 2.4 rad), and the
    // radius grows with sqrt(i / 30), which packs them evenly. Seed 0 sits in the middle and seed
    // 29 at about 0.374 r, inside the 0.45 r disc.
    for (int i = 0; i < 30; ++i) {
        const double a = i * 2.39996, d = std::sqrt(i / 30.0) * r * 0.38;
        EllipsePath(cr, std::cos(a) * d, std::sin(a) * d, 0.8, 0.8);
        SetColor(cr, WithAlpha(Hex(0xC8883A), 0.7));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Forwards its arguments unchanged to menukit::Leaf.
void BigLeaf(cairo_t* cr, double x, double y, double angle, double len, TColor c) {
    menukit::Leaf(cr, x, y, angle, len, c);
}

} // namespace

// ----- Bushes --------------------------------------------------------------------------------------------

void BerryBush1(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    const TLeafStyle s = BushLeaves(Hex(0xA8E070), Hex(0x3E9E3A), Hex(0x1A5020));
    BushBody(cr, 67, 76, 58, 60, s, 2101);
    // The berries and flowers share the bush's centre x, 67, but sit on a flat band at y 40 over
    // the upper clumps. They are drawn after the leaves so they stay on top. Seeds 2101 to 2103
    // keep each layer's pattern fixed.
    Berries(cr, 67, 40, 48, 24, Hex(0xE23A5A), 22, 2102, true);
    SmallFlowers(cr, 67, 38, 46, 22, Hex(0xFFFFFF), 5, 2103);
}

void BerryBush2(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    const TLeafStyle s = BushLeaves(Hex(0x9CDC7A), Hex(0x3A9048), Hex(0x184A26));
    BushBody(cr, 64, 76, 56, 60, s, 2111);
    // Blueberries pass seedsDots false, so they get no seed dots.
    Berries(cr, 64, 40, 46, 24, Hex(0x3A4AB8), 24, 2112, false);
    SmallFlowers(cr, 64, 38, 44, 22, Hex(0xFFE6F0), 4, 2113);
}

void YellowBush1(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    const TLeafStyle s = BushLeaves(Hex(0xFFF6A0), Hex(0xF2C232), Hex(0xA0701A));
    // Two side clumps at x 60 and 112 sit under a wider top clump at (86, 40). The top clump is
    // drawn last so it overlaps both.
    GroundShadow(cr, 89, 84, 70, 10);
    Clump(cr, 60, 56, 40, 30, s, 2201);
    Clump(cr, 112, 56, 42, 30, s, 2202);
    Clump(cr, 86, 40, 50, 34, s, 2203);
    SmallFlowers(cr, 86, 44, 56, 26, Hex(0xFFFFFF), 6, 2204, 2.2);
}

void YellowBush2(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    const TLeafStyle s = BushLeaves(Hex(0xFFF2A0), Hex(0xF0B42A), Hex(0x9A6418));
    GroundShadow(cr, 89, 82, 80, 9);
    // Each later clump overlaps the ones before it. The bush is built from its two low outer
    // clumps (y 64 to 66), through two middle ones, up to the top clump at y 36.
    Clump(cr, 34, 66, 30, 18, s, 2211);
    Clump(cr, 142, 64, 28, 18, s, 2212);
    Clump(cr, 62, 50, 38, 26, s, 2213);
    Clump(cr, 114, 48, 38, 26, s, 2214);
    Clump(cr, 88, 36, 40, 28, s, 2215);
    SmallFlowers(cr, 88, 46, 70, 24, Hex(0xFF9CC8), 6, 2216, 2.2);
}

// ----- Bonsai --------------------------------------------------------------------------------------------

void Bonsai1(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    GroundShadow(cr, 78, 90, 60, 6);
    // The tray: a low blue glazed dish on four feet.
    auto tray = [](cairo_t* k) {
        // The dish is wider at its top (24..128 at y 72) than at its bottom (32..120 at y 88).
        cairo_move_to(k, 24, 72);
        cairo_line_to(k, 128, 72);
        cairo_line_to(k, 120, 88);
        cairo_line_to(k, 32, 88);
        cairo_close_path(k);
    };
    TBodyStyle ts;
    ts.Base = Hex(0x3A7AC8);
    ts.OutlineWidth = 1.4;
    ts.RimWidth = 2;
    ts.HighlightAlpha = 0.6;
    DrawBody(cr, tray, ts);
    // A lighter band 4 high along the top edge reads as the dish's lip. The dark, flat ellipse at
    // (76, 71) is the soil, drawn before the trunk so the trunk stands on it.
    cairo_rectangle(cr, 24, 70, 104, 4);
    SetColor(cr, Hex(0x6AA8E8));
    cairo_fill(cr);
    EllipsePath(cr, 76, 71, 50, 3);
    SetColor(cr, Hex(0x5A3A20));
    cairo_fill(cr);
    // Each limb starts at or near the end of an earlier one (for example 60, 52 against 60, 54),
    // so the union that Wood paints is one connected tree. The first limb is 9 wide at the soil,
    // and the outer ones taper to 2.
    auto trunk = [](cairo_t* c) {
        LimbPath(c, 70, 72, 60, 52, 9, 7, -6);
        LimbPath(c, 60, 54, 84, 34, 7, 5, 6);
        LimbPath(c, 82, 36, 64, 20, 5, 3, -3);
        LimbPath(c, 64, 54, 32, 44, 5, 2, 3);
        LimbPath(c, 80, 38, 110, 36, 4, 2, -2);
    };
    Wood(cr, trunk, Hex(0x8A5A3A), 50, 90, 2301);
    TLeafStyle s;
    s.Light = Hex(0x9ADC7A);
    s.Base = Hex(0x3A8A44);
    s.Dark = Hex(0x184A22);
    s.Dab = 1.8;
    // The three foliage pads sit just above the ends of the three outer limbs, at (32, 44), (110,
    // 36) and (64, 20). They are drawn after the wood so they cover the branch tips.
    Clump(cr, 30, 40, 22, 9, s, 2302);
    Clump(cr, 112, 32, 24, 9, s, 2303);
    Clump(cr, 64, 16, 26, 10, s, 2304);
}

void Bonsai2(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    GroundShadow(cr, 62, 84, 40, 6);
    auto pot = [](cairo_t* k) {
        cairo_move_to(k, 36, 60);
        cairo_line_to(k, 88, 60);
        cairo_curve_to(k, 88, 74, 80, 84, 62, 84);
        cairo_curve_to(k, 44, 84, 36, 74, 36, 60);
        cairo_close_path(k);
    };
    TBodyStyle ps;
    ps.Base = Hex(0xD4703A);
    ps.OutlineWidth = 1.4;
    ps.RimWidth = 2;
    ps.HighlightAlpha = 0.6;
    DrawBody(cr, pot, ps);
    auto rim = [](cairo_t* k) { RoundedRectPath(k, 32, 56, 60, 7, 3); };
    // The rim reuses the pot's style with only the colour changed. It is wider than the pot's
    // mouth (32..92 against 36..88) and is drawn after the pot so it covers the pot's top edge.
    ps.Base = Hex(0xE48A4E);
    DrawBody(cr, rim, ps);
    auto trunk = [](cairo_t* c) {
        LimbPath(c, 62, 58, 56, 36, 8, 6, 5);
        LimbPath(c, 56, 38, 36, 26, 5, 2, -3);
        LimbPath(c, 57, 38, 84, 24, 5, 2, 3);
    };
    Wood(cr, trunk, Hex(0x7A4A32), 50, 70, 2311);
    TLeafStyle s;
    s.Light = Hex(0xFFB08A);
    s.Base = Hex(0xE0462E);
    s.Dark = Hex(0x8A1E14);
    s.Outline = Hex(0x5A1A10);
    s.Dab = 1.8;
    // The red foliage sits over the ends of the three limbs, at (36, 26), (84, 24) and the fork
    // near (56, 36). The top pad at (60, 16) is drawn last.
    Clump(cr, 36, 24, 22, 13, s, 2312);
    Clump(cr, 86, 22, 22, 13, s, 2313);
    Clump(cr, 60, 16, 26, 14, s, 2314);
}

// ----- Stones ----------------------------------------------------------------------------------------------

void Stone1(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    // The boulders are drawn in order of rising centre y (46, 54, 62, 66), so the lower, nearer
    // ones overlap the ones behind them. Only the two big ones get moss.
    Boulder(cr, 58, 46, 40, 27, Hex(0xB8B2A6), true, 2401);
    Boulder(cr, 118, 54, 30, 20, Hex(0xC8C0B0), true, 2402);
    Boulder(cr, 160, 62, 18, 12, Hex(0xB0A898), false, 2403);
    Boulder(cr, 92, 66, 14, 9, Hex(0xC0B8A8), false, 2404);
    // The flowers go in last, at both ends of the group, so the stones can't cover them.
    SmallFlowers(cr, 30, 70, 18, 5, Hex(0xFFE04A), 4, 2405, 2.4);
    SmallFlowers(cr, 140, 72, 16, 4, Hex(0xC6B0FF), 3, 2406, 2.4);
}

void Stone2(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    // A big boulder by the castle's right corner and two stones beside the gate's path.
    Boulder(cr, 124, 40, 22, 18, Hex(0xB8B2A6), true, 2411);
    Boulder(cr, 104, 56, 12, 8, Hex(0xC4BCAC), false, 2412);
    Boulder(cr, 58, 38, 9, 6, Hex(0xC8C0B2), false, 2413);
    SmallFlowers(cr, 136, 62, 12, 4, Hex(0xFFFFFF), 3, 2414, 2.2);
}

// ----- Mushrooms
// --------------------------------------------------------------------------------------------

void Mushroom1(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    // The third, smallest mushroom is drawn last, at (62, 72), so it stands in front, between and
    // below the other two.
    Mushroom(cr, 38, 66, 40, true, false, 2501);
    Mushroom(cr, 80, 70, 30, true, false, 2502);
    Mushroom(cr, 62, 72, 18, true, false, 2503);
}

void Mushroom2(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    // Both mushrooms are brown with faces, so neither uses its seed for dots.
    Mushroom(cr, 38, 68, 44, false, true, 2511);
    Mushroom(cr, 76, 70, 28, false, true, 2512);
}

// ----- Pink furballs
// ------------------------------------------------------------------------------------------

void PinkFurballs(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    GroundShadow(cr, 94, 108, 80, 9);
    struct TBall {
        double X, Y, R;
        bool Face;
    };
    const TBall balls[] = {{40, 62, 22, false},
                           {148, 66, 20, false},
                           {70, 44, 26, true},
                           {120, 46, 24, true},
                           {96, 78, 22, false}};
    // One generator serves all five balls in array order, so adding, removing or reordering a ball
    // changes the strands of every ball after it.
    TRng rng(2601);
    // There are two passes: all stalks and leaves first, then all balls, so no stalk is painted
    // over a neighbouring ball. Each stalk starts 0.6 R below its ball's centre, hidden under the
    // ball, and ends on the ground line at y 110.
    for (const TBall& b : balls) {
        // The stalk and two leaves.
        cairo_move_to(cr, b.X, b.Y + b.R * 0.6);
        cairo_curve_to(cr, b.X + 2, b.Y + b.R + 10, b.X - 2, 100, b.X + 1, 110);
        SetColor(cr, Hex(0x2E6A22));
        cairo_set_line_width(cr, 3.2);
        cairo_stroke_preserve(cr);
        SetColor(cr, Hex(0x6AB44A));
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        // Two leaves sit near the stalk's foot, at angles -2.4 and -0.7, one on each side.
        BigLeaf(cr, b.X, 104, -2.4, 12, Hex(0x5AA83A));
        BigLeaf(cr, b.X, 102, -0.7, 12, Hex(0x6AB84A));
    }
    for (const TBall& b : balls) {
        // A fuzzy pom-pom: a soft ball under many fine strands.
        auto ball = [=](cairo_t* k) { EllipsePath(k, b.X, b.Y, b.R, b.R * 0.95); };
        TBodyStyle st;
        st.Base = Hex(0xFF8CC0);
        st.OutlineColor = Hex(0x8A2A5A);
        st.OutlineWidth = 1.3;
        st.RimWidth = 3;
        st.HighlightAlpha = 0.5;
        DrawBody(cr, ball, st);
        // The strand count grows with the ball: R 26 gives 182 strands and R 20 gives 140. Each
        // strand starts between 0.75 R and 1.02 R from the centre and points outward, by 2 to 4 in
        // x and in y.
        for (int i = 0; i < int(b.R * 7); ++i) {
            const double a = rng.Range(0, 2 * M_PI), d = b.R * rng.Range(0.75, 1.02);
            const double x = b.X + std::cos(a) * d, y = b.Y + std::sin(a) * d * 0.95;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + std::cos(a) * rng.Range(2, 4), y + std::sin(a) * rng.Range(2, 4));
            // lit is the strand's direction dotted with (-0.6, -0.8), the direction toward the
            // upper left. At a = π (left side) it is 0.6 and at a = -π/2 (top) it is 0.8, so those
            // strands are pale. At a = 0 (right side) it is -0.6, so the strand is dark.
            const double lit = -std::cos(a) * 0.6 - std::sin(a) * 0.8;
            SetColor(cr, WithAlpha(lit > 0 ? Hex(0xFFD6EA) : Hex(0xC84A88), 0.75));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        // The face is drawn last, over the strands, 1 above the centre, with an eye distance of
        // 0.55 R.
        if (b.Face) CuteFace(cr, b.X, b.Y - 1, b.R * 0.55, true);
    }
}

// ----- Balloon cactus
// -------------------------------------------------------------------------------------------

void BalloonCactus(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    GroundShadow(cr, 58, 152, 44, 7);
    struct TBall {
        double X, Y, R;
    };
    // The balls are drawn in array order. The big base ball comes first, the two side balls cover
    // its lower flanks, and the middle ball and the top one at (62, 40) stack upward. The top
    // ball's upper edge is near y 22.7, where the flower goes.
    const TBall balls[] = {{56, 122, 34}, {28, 132, 18}, {88, 134, 16}, {54, 76, 26}, {62, 40, 18}};
    TRng rng(2701);
    for (const TBall& b : balls) {
        auto ball = [=](cairo_t* k) { EllipsePath(k, b.X, b.Y, b.R, b.R * 0.96); };
        TBodyStyle st;
        st.Base = Hex(0x5ABA5A);
        st.OutlineColor = Hex(0x1E4A22);
        st.OutlineWidth = 1.4;
        st.RimWidth = 3;
        st.HighlightAlpha = 0.55;
        DrawBody(cr, ball, st);
        // The ribs are clipped to the ball. Each of the five curves (i = -2..2) runs from the
        // ball's top to its bottom and bows out to 0.55 R, so the ribs follow the ball's
        // roundness.
        cairo_save(cr);
        cairo_new_path(cr);
        ball(cr);
        cairo_clip(cr);
        // Ribs and spines.
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, b.X + i * b.R * 0.38, b.Y - b.R);
            cairo_curve_to(cr, b.X + i * b.R * 0.55, b.Y - b.R * 0.3, b.X + i * b.R * 0.55, b.Y + b.R * 0.3,
                           b.X + i * b.R * 0.38, b.Y + b.R);
        }
        SetColor(cr, WithAlpha(Hex(0x2E6A2E), 0.5));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_restore(cr);
        // Spines are drawn after the restore, so they are not clipped. There are int(0.8 R) of
        // them, 27 on the base ball. Each is a small V of two strokes, rising 1.6 and spreading
        // 2.4 to each side from a point 0.3 R to 0.95 R from the centre.
        for (int i = 0; i < int(b.R * 0.8); ++i) {
            const double a = rng.Range(0, 2 * M_PI), d = b.R * rng.Range(0.3, 0.95);
            const double x = b.X + std::cos(a) * d, y = b.Y + std::sin(a) * d;
            for (int k = -1; k <= 1; k += 2) {
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + k * 2.4, y - 1.6);
            }
            SetColor(cr, WithAlpha(Hex(0xFFF8DC), 0.9));
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
    }
    // A pink flower on the top ball.
    for (int i = 0; i < 7; ++i) {
        // The seven petals start straight up (-π/2) and step round by 2π/7. Their centres lie on
        // an ellipse 6 by 4 round (62, 22), on top of the top ball. The yellow heart is drawn
        // after all the petals.
        const double a = i * 2 * M_PI / 7 - M_PI / 2;
        auto petal = [=](cairo_t* k) {
            cairo_save(k);
            cairo_translate(k, 62 + std::cos(a) * 6, 22 + std::sin(a) * 4);
            cairo_rotate(k, a);
            cairo_scale(k, 7, 3.4);
            cairo_arc(k, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(k);
        };
        TBodyStyle ps;
        ps.Base = Hex(0xFF6FA8);
        ps.OutlineColor = Hex(0x8A1E4A);
        ps.OutlineWidth = 0.9;
        ps.RimWidth = 1;
        ps.ShadowAlpha = 0.1;
        ps.HighlightAlpha = 0.6;
        DrawBody(cr, petal, ps);
    }
    EllipsePath(cr, 62, 22, 3.2, 2.6);
    SetColor(cr, Hex(0xFFE04A));
    cairo_fill(cr);
}

// ----- Flower beds
// ---------------------------------------------------------------------------------------------

void RedFlowers(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    GroundShadow(cr, w / 2, h - 8, w * 0.48, 7, 0.3);
    // One generator is used in a fixed order: poppy places first, then leaves, then each poppy's
    // stem jitter and turn. Changing any count shifts every later draw.
    TRng rng(2801);
    struct TP {
        double X, Y, R;
    };
    // Each poppy's place and size are drawn first and then sorted by y. The higher, farther
    // poppies are painted first and the lower ones overlap them.
    std::vector<TP> poppies;
    for (int i = 0; i < 22; ++i)
        poppies.push_back({rng.Range(14, w - 14), rng.Range(16, h - 22), rng.Range(6.5, 9)});
    std::sort(poppies.begin(), poppies.end(), [](const TP& a, const TP& b) { return a.Y < b.Y; });
    // Forty leaves fill a band 4 to 16 above the bottom edge, pointing roughly up (-π/2 ± 0.9).
    // They go in before any poppy, so stems and flowers stand in front of them.
    for (int i = 0; i < 40; ++i) {
        const double x = rng.Range(8, w - 8), y = h - rng.Range(4, 16);
        BigLeaf(cr, x, y, -M_PI / 2 + rng.Range(-0.9, 0.9), rng.Range(8, 13),
                Mix(Hex(0x4CAF3A), Hex(0x2E7A2A), rng.Next()));
    }
    for (const TP& p : poppies) {
        // Each stem rises from 6 above the bottom, with its foot up to 3 to either side, to 0.4 R
        // below the head's centre, where the petals hide its end.
        Stem(cr, p.X + rng.Range(-3, 3), h - 6, p.X, p.Y + p.R * 0.4, 1.6, Hex(0x5AA83A));
        Poppy(cr, p.X, p.Y, p.R, rng.Range(0, 1.5));
    }
}

void SunFlowers(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    GroundShadow(cr, w / 2, h - 6, w * 0.48, 6, 0.3);
    struct TS {
        double X, Y, R, Tilt;
    };
    // Seven heads spread across x 22..280, alternately higher and lower, each with its own tilt.
    const TS heads[] = {{22, 26, 15, -0.2},   {64, 16, 17, 0.1},   {108, 34, 14, -0.1}, {150, 20, 16, 0.15},
                        {196, 30, 15, -0.15}, {240, 18, 17, 0.05}, {280, 36, 13, 0.2}};
    TRng rng(2901);
    // All stems and leaves go in first and all heads afterwards, so no leaf or stem lies over a
    // head. A stem ends 0.6 R under its head's centre, beneath the disc and petals. The two leaves
    // sit 30 to 48 below the head, one on each side.
    for (const TS& s : heads) {
        Stem(cr, s.X + rng.Range(-4, 4), h - 4, s.X, s.Y + s.R * 0.6, 3, Hex(0x5AA83A));
        BigLeaf(cr, s.X + 2, s.Y + 38 + rng.Range(0, 10), -0.6, 15, Hex(0x4CAF3A));
        BigLeaf(cr, s.X - 1, s.Y + 30 + rng.Range(0, 10), -2.5, 14, Hex(0x3E9A36));
    }
    for (const TS& s : heads) SunflowerHead(cr, s.X, s.Y, s.R, s.Tilt);
}

// ----- The pond
// ----------------------------------------------------------------------------------------------

void Pond(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    // The water ellipse covers x 8..100 and y 22..82. The riffle sheet below depends on these
    // numbers.
    const double cx = 54, cy = 52, rx = 46, ry = 30;
    // Reeds behind the water.
    TRng rng(3001);
    // Nine reeds stand at x 14..78, 8 apart with ±2 jitter. Each starts at cy − 0.4 ry = 40,
    // inside the water, so the water painted afterwards hides its foot. The tops end between 4 and
    // 16.
    for (int i = 0; i < 9; ++i) {
        const double x = 14 + i * 8 + rng.Range(-2, 2), top = rng.Range(4, 16);
        cairo_move_to(cr, x, cy - ry * 0.4);
        cairo_curve_to(cr, x + 1, cy - 20, x - 2, top + 10, x + rng.Range(-4, 4), top);
        SetColor(cr, Hex(0x2E6A22));
        cairo_set_line_width(cr, 2.6);
        cairo_stroke_preserve(cr);
        SetColor(cr, Hex(0x7AC04A));
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        // Reeds 1, 4 and 7 carry a brown cattail head from 2 to 13 below their top.
        if (i % 3 == 1) {
            auto cat = [=](cairo_t* k) { RoundedRectPath(k, x - 2.2, top + 2, 4.4, 11, 2.2); };
            TBodyStyle cs;
            cs.Base = Hex(0x7A4A26);
            cs.OutlineWidth = 0.9;
            cs.RimWidth = 1;
            cs.ShadowAlpha = 0.1;
            cs.HighlightAlpha = 0.4;
            DrawBody(cr, cat, cs);
        }
    }
    // The water in a ring of stones.
    auto water = [=](cairo_t* k) { EllipsePath(k, cx, cy, rx, ry); };
    // The shadow is the water's own shape, 3 lower, so it shows as a dark lip under the near bank.
    SoftShadow(cr, water, 0, 3, 3, 0.3);
    cairo_save(cr);
    cairo_new_path(cr);
    water(cr);
    cairo_clip(cr);
    // The water darkens toward the top (the far bank) and lightens toward the bottom. The clip
    // confines both the gradient and the dark band, 7 high, along the top edge to the ellipse.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.16, 0.42, 0.55);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0.24, 0.62, 0.74);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.5, 0.82, 0.88);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // The sky mirrored and the shade under the far bank.
    cairo_rectangle(cr, cx - rx, cy - ry, rx * 2, 7);
    SetColor(cr, WithAlpha(Hex(0x0E3040), 0.35));
    cairo_fill(cr);
    cairo_restore(cr);
    // Sixteen stones ring the water at radii rx + 2 by ry + 2, starting 0.1 rad past the right
    // end. Each stone has its own generator (3010 + i) for size and shade, so changing one stone
    // leaves the others unchanged.
    for (int i = 0; i < 16; ++i) {
        const double a = i * 2 * M_PI / 16 + 0.1;
        TRng r2(3010 + uint64_t(i));
        const double sx = cx + std::cos(a) * (rx + 2), sy = cy + std::sin(a) * (ry + 2);
        const double srx = r2.Range(5, 7), sry = r2.Range(3.2, 4.6);
        auto stone = [=](cairo_t* k) { EllipsePath(k, sx, sy, srx, sry); };
        TBodyStyle ss;
        ss.Base = Mix(Hex(0xC8C0B0), Hex(0xA8A090), r2.Next());
        ss.OutlineColor = Hex(0x4A4034);
        ss.OutlineWidth = 1;
        ss.RimWidth = 1.5;
        ss.ShadowAlpha = 0.25;
        ss.ShadowBlur = 1;
        ss.HighlightAlpha = 0.5;
        DrawBody(cr, stone, ss);
    }
    // Lily pads and a lotus.
    const double pads[][3] = {{30, 58, 7}, {70, 64, 6}, {80, 46, 5}};
    for (const auto& p : pads) {
        cairo_move_to(cr, p[0], p[1]);
        // The move_to at the centre, the arc from 0.35 to 2π − 0.05 and the close together cut a
        // wedge out between −0.05 and 0.35 rad. That wedge is the lily pad's notch.
        cairo_arc(cr, p[0], p[1], p[2], 0.35, 2 * M_PI - 0.05);
        cairo_close_path(cr);
        SetColor(cr, Hex(0x3E9A3A));
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0x1E4A1E));
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 6; ++i) {
        // Six lotus petals fan upward from (30, 53), at angles from about −π/2 − 1.25 to −π/2 +
        // 1.25. The flower sits on the first pad at (30, 58).
        const double a = -M_PI / 2 + (i - 2.5) * 0.5;
        auto petal = [=](cairo_t* k) {
            cairo_save(k);
            cairo_translate(k, 30 + std::cos(a) * 3, 53 + std::sin(a) * 3);
            cairo_rotate(k, a);
            cairo_scale(k, 4.5, 2.2);
            cairo_arc(k, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(k);
        };
        TBodyStyle ps;
        ps.Base = Hex(0xFFB8D8);
        ps.OutlineColor = Hex(0x8A3A5A);
        ps.OutlineWidth = 0.8;
        ps.RimWidth = 1;
        ps.ShadowAlpha = 0.1;
        ps.HighlightAlpha = 0.7;
        DrawBody(cr, petal, ps);
    }
}

// ----- The rainbow
// ----------------------------------------------------------------------------------------------

// Seven clear bands with soft edges, a faint second bow outside, a few sparkles on the arc; the
// feet fade into the lawn. The game breathes its alpha from end to end.
void Rainbow(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    // The centre lies 30 below the cell, so only the upper part of the arc shows. The band is 42
    // wide, running from outer − 42 to outer = 0.47 w.
    const double cx = w / 2, cy = h + 30, outer = w * 0.47, width = 42;
    const TColor bands[] = {Hex(0xFF4A4A), Hex(0xFF9A2A), Hex(0xFFE03A), Hex(0x5ACC4A),
                            Hex(0x3AA8F0), Hex(0x5A5AE0), Hex(0xA04AD8)};
    // Everything up to pop_group is painted into one group, so the bow, its gloss and its sparkles
    // fade together under the mask at the end.
    cairo_push_group(cr);
    // The radial gradient runs from the inner radius to the outer one, so its offsets map across
    // the band. Offsets 0 and 1 are transparent, and the seven colours sit at 0.08, 0.22 … 0.92,
    // with violet innermost (i = 0 takes bands[6]) and red outermost. This gives soft inner and
    // outer edges.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, outer - width, cx, cy, outer);
    cairo_pattern_add_color_stop_rgba(g, 0, bands[6].R, bands[6].G, bands[6].B, 0);
    for (int i = 0; i < 7; ++i) {
        const double t = 0.08 + 0.84 * i / 6.0;
        const TColor c = bands[6 - i];
        cairo_pattern_add_color_stop_rgba(g, t, c.R, c.G, c.B, 0.85);
    }
    cairo_pattern_add_color_stop_rgba(g, 1, bands[0].R, bands[0].G, bands[0].B, 0);
    // The arc from π to 2π runs over the top, because y grows downward. arc_negative then returns
    // along the inner radius, enclosing the upper half ring.
    cairo_arc(cr, cx, cy, outer, M_PI, 2 * M_PI);
    cairo_arc_negative(cr, cx, cy, outer - width, 2 * M_PI, M_PI);
    cairo_close_path(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The bow's glossy light along its top.
    cairo_arc(cr, cx, cy, outer - width * 0.3, M_PI * 1.08, M_PI * 1.92);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    TRng rng(3301);
    for (int i = 0; i < 9; ++i) {
        // Sparkles land at angles between 1.1π and 1.9π, and between 0.2 and 0.8 of the band's
        // width inside the outer edge, clear of its soft rims.
        const double a = M_PI * (1.1 + 0.8 * rng.Next()), r = outer - width * rng.Range(0.2, 0.8);
        Sparkle(cr, cx + std::cos(a) * r, cy + std::sin(a) * r, rng.Range(3, 6), 0.9);
    }
    // pop_group_to_source makes the group the source, and cairo_mask paints it through the
    // vertical mask. The mask is fully opaque over the top 60 % of the cell and fades to nothing
    // at 97 %, which fades the feet into the lawn.
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* mask = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(mask, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(mask, 0.6, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(mask, 0.97, 0, 0, 0, 0);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
}

// ----- The bridge path
// -------------------------------------------------------------------------------------------

void BridgePath(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    // The path: from the gate (local x 20..56 at the top) widening to the bottom edge (4..104).
    auto path = [](cairo_t* k) {
        // The top edge runs from 18 to 58 at y 22, and the bottom edge from 2 to 106 at y 252.
        cairo_move_to(k, 18, 22);
        cairo_line_to(k, 58, 22);
        cairo_curve_to(k, 62, 100, 98, 170, 106, 252);
        cairo_line_to(k, 2, 252);
        cairo_curve_to(k, 8, 170, 20, 100, 18, 22);
        cairo_close_path(k);
    };
    SoftShadow(cr, path, 0, 2, 3, 0.3);
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    SetColor(cr, Hex(0x9A9282));
    cairo_paint(cr);
    // Cobbles, bigger towards the front.
    TRng rng(3101);
    // The scale k grows with y from 0.45. At y 20, k is 0.51 and a row is 5.6 high; near y 250, k
    // is 1.2 and a row is 13.2 high. Rows and cobbles span the full 110 width, and the clip trims
    // them to the path.
    for (double y = 20; y < 256;) {
        const double k = 0.45 + (y / 250) * 0.75, rh = 5.5 * k;
        for (double x = 0; x < 110;) {
            const double rw = rng.Range(7, 10) * k;
            // Each cobble is inset by 1 on every side of its slot, leaving a gap 2 wide where the
            // grey base shows as grout.
            auto cobble = [=](cairo_t* c) { RoundedRectPath(c, x + 1, y + 1, rw - 2, rh * 2 - 2, rh * 0.7); };
            TBodyStyle st;
            st.Base = Mix(Hex(0xE2D8C0), Hex(0xC8BCA4), rng.Next());
            st.OutlineColor = Hex(0x5A5044);
            st.OutlineWidth = 0.8;
            st.RimWidth = 1.2;
            st.ShadowAlpha = 0.2;
            st.ShadowBlur = 1;
            st.HighlightAlpha = 0.45;
            DrawBody(cr, cobble, st);
            x += rw;
        }
        y += rh * 2;
    }
    cairo_restore(cr);
    // Edging of low box hedge on both sides.
    TLeafStyle hedge;
    hedge.Light = Hex(0xA8E070);
    hedge.Base = Hex(0x4A9E3A);
    hedge.Dark = Hex(0x1E5A22);
    hedge.Dab = 1.5;
    hedge.OutlineWidth = 1;
    // A little wooden bridge over a brook that crosses the path.
    const double by = 150;
    // The brook is a wavy band about 15 high round y 150 that crosses the whole cell. Its fill is
    // painted over the cobbles.
    auto brook = [=](cairo_t* k) {
        cairo_move_to(k, 0, by - 5);
        cairo_curve_to(k, 40, by - 9, 70, by - 2, 110, by - 7);
        cairo_line_to(k, 110, by + 9);
        cairo_curve_to(k, 70, by + 13, 40, by + 6, 0, by + 10);
        cairo_close_path(k);
    };
    cairo_save(cr);
    cairo_new_path(cr);
    brook(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, by - 8, 0, by + 12);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.2, 0.5, 0.66);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.5, 0.84, 0.9);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // Six short white dashes, 8 long and 17 apart, alternate between y 151 and 154 as glints on
    // the water. A single stroke draws all of them.
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, 6 + i * 17, by + 1 + (i % 2) * 3);
        cairo_line_to(cr, 14 + i * 17, by + 1 + (i % 2) * 3);
    }
    SetColor(cr, WithAlpha(Hex(0xFFFFFF), 0.7));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The bridge: an arched deck of planks with rails.
    const double x0 = 12, x1 = 98;
    // The deck is an arched strip between x 12 and 98. Its lower arch lies inside the upper one,
    // and its feet end between by + 16 and by + 22.
    auto deck = [=](cairo_t* k) {
        cairo_move_to(k, x0, by + 16);
        cairo_curve_to(k, x0 + 16, by - 14, x1 - 16, by - 14, x1, by + 16);
        cairo_line_to(k, x1 - 4, by + 22);
        cairo_curve_to(k, x1 - 20, by - 4, x0 + 20, by - 4, x0 + 4, by + 22);
        cairo_close_path(k);
    };
    TBodyStyle ds;
    ds.Base = Hex(0xC8874A);
    ds.OutlineWidth = 1.4;
    ds.RimWidth = 2;
    ds.HighlightAlpha = 0.35;
    DrawBody(cr, deck, ds);
    cairo_save(cr);
    cairo_new_path(cr);
    deck(cr);
    cairo_clip(cr);
    // Eleven plank joints sit at twelfths of the deck's width. They are clipped to the deck, so
    // only their parts on the planks show.
    for (int i = 1; i < 12; ++i) {
        const double x = x0 + (x1 - x0) * i / 12;
        cairo_move_to(cr, x, by - 14);
        cairo_line_to(cr, x, by + 24);
    }
    SetColor(cr, WithAlpha(Hex(0x6A3A18), 0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
    for (int side = 0; side < 2; ++side) {
        const double ry = side ? by - 4 : by - 12;
        cairo_move_to(cr, x0 + 2, ry + 20);
        cairo_curve_to(cr, x0 + 18, ry - 12, x1 - 18, ry - 12, x1 - 2, ry + 20);
        SetColor(cr, Hex(0x4A2A14));
        cairo_set_line_width(cr, 3.6);
        cairo_stroke_preserve(cr);
        SetColor(cr, Hex(0xD89A5A));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (int p = 0; p < 5; ++p) {
            // The posts follow the rail with a sine bump instead of the Bézier itself. At t = 0
            // and t = 1 they meet the rail's ends at ry + 20. At t = 0.5 they start at ry − 2.08,
            // about 2 below the rail's top at ry − 4. Each post hangs 9 down.
            const double t = p / 4.0, px = x0 + 2 + (x1 - x0 - 4) * t;
            const double py = ry + 20 - 24 * std::sin(t * M_PI) * 0.92;
            cairo_move_to(cr, px, py);
            cairo_line_to(cr, px, py + 9);
        }
        SetColor(cr, Hex(0x4A2A14));
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    }
    // Two hedge clumps cover the path's bottom corners, near its foot at (2, 252) and (106, 252).
    Clump(cr, 6, 236, 10, 16, hedge, 3102);
    Clump(cr, 104, 234, 10, 16, hedge, 3103);
}

} // namespace garden

ARTGEN_FAMILY(GardenPondRiffle) {
    // The pond's ripples, laid at the pond's place + (16, 22) over its water (centred at (38, 30)):
    // rings spreading from where a fish rose, and glints of the sky; the game lets them breathe.
    Sink.Sheet("QuenPondRiffle", [](cairo_t* cr, const TCell& c) {
        // The clip ellipse is the pond's water moved by the sheet's offset: (54, 52) − (16, 22) =
        // (38, 30). Its radii, 44 by 28, are 2 less than the water's 46 by 30, so the ripples stay
        // off the ring of stones.
        garden::ClipInside(cr, c.W, c.H);
        EllipsePath(cr, 38, 30, 44, 28);
        cairo_clip(cr);
        // Three rings spread round (52, 36) with radii 6, 13 and 20, squashed to 0.45 vertically
        // (2.7, 5.85 and 9). Their alpha falls 0.55, 0.41, 0.27 outward. Restoring before the
        // stroke keeps the 1.3 line width unscaled.
        for (int i = 0; i < 3; ++i) {
            const double r = 6 + i * 7;
            cairo_save(cr);
            cairo_translate(cr, 52, 36);
            cairo_scale(cr, 1, 0.45);
            cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
            cairo_restore(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.55 - i * 0.14);
            cairo_set_line_width(cr, 1.3);
            cairo_stroke(cr);
        }
        TRng rng(3201);
        // Nine glints are short horizontal strokes, 4 to 10 long. Fixed seed 3201 puts them in the
        // same places on every build.
        for (int i = 0; i < 9; ++i) {
            const double x = rng.Range(6, 72), y = rng.Range(10, 50), len = rng.Range(4, 10);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + len, y);
            cairo_set_source_rgba(cr, 1, 1, 1, rng.Range(0.35, 0.7));
            cairo_set_line_width(cr, 1.1);
            cairo_stroke(cr);
        }
    });
}
