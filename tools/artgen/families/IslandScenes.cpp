// The round backgrounds of the rainbow, flower and fantasy islands. Each is built back to front in
// layers that get nearer, darker, warmer and more detailed: sky, far range lost in haze, middle hills
// with small trees, near ground with grass and flowers, and big trees or growths at the screen's
// edges. The board covers 215..675 x 90..550 and the side panel the left 135 px, so the richest
// shapes stand in the gaps beside and above the board and at the bottom, and the middle is kept calm
// (low contrast, a pool of soft light). Everything is seeded: the pictures are the same every build.

#include "families/IslandScenes.h"

#include "core/Style.h"
#include "families/Scenery.h"
#include "motifs/Landscape.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace land;

namespace {

void SunGlow(cairo_t* cr, double x, double y, double r, TColor c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.96, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.12, c.R, c.G, c.B, alpha * 0.85);
    cairo_pattern_add_color_stop_rgba(g, 0.45, c.R, c.G, c.B, alpha * 0.3);
    cairo_pattern_add_color_stop_rgba(g, 1, c.R, c.G, c.B, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

// A cloud warmed by the low sun: painted, then washed with `tint` through its own shape.
void TintedCloud(cairo_t* cr, double x, double y, double w, double h, uint64_t seed, double alpha,
                 TColor tint, double amount) {
    cairo_save(cr);
    cairo_push_group(cr);
    scenery::Cloud(cr, x, y, w, h, seed, 1);
    cairo_pattern_t* cloud = cairo_pop_group(cr);
    cairo_push_group(cr);
    cairo_set_source(cr, cloud);
    cairo_paint(cr);
    SetColor(cr, WithAlpha(tint, amount));
    cairo_mask(cr, cloud);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_pattern_destroy(cloud);
    cairo_restore(cr);
}

} // namespace

void PaintRainbowIsland(cairo_t* cr) {
    const TColor horizon = Hex(0xE6F4FF);
    scenery::VerticalGradient(cr, 0, 380, {{0, Hex(0x3A9AE6)}, {0.55, Hex(0x84CCF5)}, {1, horizon}});
    SunGlow(cr, 95, 45, 330, Hex(0xFFF2C0), 0.8);
    SkyWisps(cr, 20, 230, 0.45, 201);
    SoftRainbow(cr, 445, 565, 475, 64, 430, 0.9);
    // A bank of cumulus low on the horizon and two small clouds high up.
    scenery::Cloud(cr, 90, 318, 230, 70, 211, 0.95);
    scenery::Cloud(cr, 760, 300, 260, 80, 212, 0.95);
    scenery::Cloud(cr, 560, 60, 150, 44, 213, 0.85);

    // The far range, blue and pale in the haze, then rolling hills nearer and greener.
    TRidge far = MakeRidge(352, 14, 380, 10, 221, {{130, 150, 42}, {560, 120, 22}, {700, 140, 48}});
    TTerrainStyle fs;
    fs.Top = Hex(0x9DB8E6);
    fs.Bottom = Hex(0xB4CCEE);
    fs.Lit = Hex(0xD8E6FA);
    fs.Shade = Hex(0x8AA0D0);
    fs.SlopeLight = 0.5;
    fs.RimAlpha = 0.2;
    fs.Mottle = 0.05;
    fs.Haze = horizon;
    fs.HazeAmount = 0.35;
    fs.Seed = 222;
    Terrain(cr, far, fs);
    HazeBand(cr, 362, 26, horizon, 0.55);

    TRidge hills = MakeRidge(384, 12, 300, 8, 231, {{40, 130, 26}, {330, 160, 14}, {760, 150, 30}});
    TTerrainStyle hs;
    hs.Top = Hex(0x9ACB8A);
    hs.Bottom = Hex(0x86C27A);
    hs.Lit = Hex(0xC8E8A8);
    hs.Shade = Hex(0x6AA078);
    hs.RimAlpha = 0.25;
    hs.Mottle = 0.07;
    hs.Haze = horizon;
    hs.HazeAmount = 0.32;
    hs.Seed = 232;
    Terrain(cr, hills, hs);
    FarTrees(cr, hills, 0, 800, 7, 16, Hex(0x3A8A3A), horizon, 0.42, 233);
    HazeBand(cr, 392, 18, horizon, 0.35);

    TRidge mid = MakeRidge(428, 16, 560, 8, 241, {{60, 170, 46}, {745, 170, 52}});
    TTerrainStyle ms;
    ms.Top = Hex(0x94D860);
    ms.Bottom = Hex(0x5CB23E);
    ms.Depth = 120;
    ms.Lit = Hex(0xC8F08A);
    ms.Shade = Hex(0x4A9A44);
    ms.SlopeLight = 0.55;
    ms.LightBand = 70;
    ms.Mottle = 0.11;
    ms.MottleScale = 30;
    ms.Streaks = 0.08;
    ms.Haze = horizon;
    ms.HazeAmount = 0.1;
    ms.Seed = 242;
    Terrain(cr, mid, ms);
    const std::vector<TColor> wild = {Hex(0xFF5A6A), Hex(0xFFD84A), Hex(0xFFFFFF), Hex(0xB07AF0),
                                      Hex(0xFF9AC8)};
    FlowerDrifts(cr, mid, 400, 470, 2600, wild, 1.3, 243);
    FarTrees(cr, mid, 200, 660, 12, 70, Hex(0x3A9A3A), horizon, 0.15, 245);
    TTreeStyle small;
    small.Outline = 0;
    small.HazeAmount = 0.18;
    small.Haze = horizon;
    small.Detail = 0.6;
    CanopyTree(cr, 232, mid.At(232) + 8, 64, 50, small, 246);
    CanopyTree(cr, 662, mid.At(662) + 6, 70, 54, small, 247);

    TRidge near = MakeRidge(505, 12, 700, 6, 251, {{-10, 250, 74}, {820, 240, 66}});
    TTerrainStyle ns;
    ns.Top = Hex(0x86D44C);
    ns.Bottom = Hex(0x3E9A2E);
    ns.Depth = 110;
    ns.Lit = Hex(0xBCEE78);
    ns.Shade = Hex(0x3A8A36);
    ns.SlopeLight = 0.6;
    ns.LightBand = 90;
    ns.RimAlpha = 0.4;
    ns.Mottle = 0.13;
    ns.MottleScale = 24;
    ns.Streaks = 0.14;
    ns.Seed = 252;
    Terrain(cr, near, ns);
    CalmCentre(cr, Hex(0xFFFFF0), 0.15);

    // The big trees framing the board, their crowns against the sky by the rainbow's feet.
    TTreeStyle big;
    big.Leaf = Hex(0x48AC36);
    big.LeafLight = Hex(0xB4E868);
    big.LeafDark = Hex(0x1E6424);
    big.Bark = Hex(0x86522C);
    CanopyTree(cr, 172, near.At(172) + 40, 330, 250, big, 261);
    TTreeStyle birch = big; // the other one a lighter, yellower green, taller and narrower
    birch.Leaf = Hex(0x78C03C);
    birch.LeafLight = Hex(0xDCF48A);
    birch.LeafDark = Hex(0x2E6A1E);
    birch.Bark = Hex(0x9A6A44);
    CanopyTree(cr, 738, near.At(738) + 44, 380, 228, birch, 262);

    TMeadowStyle meadow;
    meadow.Blades = 1500;
    meadow.Flowers = 110;
    meadow.NearSize = 1.25;
    meadow.CalmX0 = 215;
    meadow.CalmX1 = 675;
    meadow.CalmY = 552;
    Meadow(cr, 470, 612, meadow, 271);
    // Clumps of big flowers in the bottom corners, nearest of all.
    TMeadowStyle corner;
    corner.Blades = 0;
    corner.Flowers = 12;
    corner.NearSize = 2.2;
    corner.X0 = 120;
    corner.X1 = 230;
    Meadow(cr, 560, 612, corner, 272);
    corner.X0 = 660;
    corner.X1 = 790;
    Meadow(cr, 560, 612, corner, 273);
    Vignette(cr, 0.28);
}

void PaintFlowerIsland(cairo_t* cr) {
    const TColor air = Hex(0xFFE6D0);
    scenery::VerticalGradient(cr, 0, 380,
                              {{0, Hex(0xE890B8)}, {0.45, Hex(0xFFC0A4)}, {0.85, Hex(0xFFE8C4)}, {1, air}});
    SunGlow(cr, 150, 150, 420, Hex(0xFFE0A0), 0.85);
    SkyWisps(cr, 30, 260, 0.4, 401, Hex(0xFFF0F0));
    TintedCloud(cr, 600, 70, 180, 54, 402, 0.85, Hex(0xFFA8B0), 0.35);
    TintedCloud(cr, 330, 40, 110, 34, 403, 0.6, Hex(0xFFA8B0), 0.35);

    // Far lilac range, then hills of flower fields nearer and nearer.
    TRidge far = MakeRidge(350, 16, 420, 10, 411, {{560, 160, 30}, {170, 120, 18}});
    TTerrainStyle fs;
    fs.Top = Hex(0xC4A0D0);
    fs.Bottom = Hex(0xD8B8D8);
    fs.Lit = Hex(0xF0D8F0);
    fs.Shade = Hex(0xA888C0);
    fs.RimAlpha = 0.2;
    fs.Mottle = 0.05;
    fs.Haze = air;
    fs.HazeAmount = 0.35;
    fs.Seed = 412;
    Terrain(cr, far, fs);
    HazeBand(cr, 360, 24, air, 0.5);

    TRidge hills = MakeRidge(382, 10, 320, 8, 421, {{720, 150, 22}, {60, 120, 16}});
    TTerrainStyle hs;
    hs.Top = Hex(0xB8D88A);
    hs.Bottom = Hex(0xA8D080);
    hs.Lit = Hex(0xE0F0B0);
    hs.Shade = Hex(0x90B878);
    hs.RimAlpha = 0.25;
    hs.Mottle = 0.07;
    hs.Haze = air;
    hs.HazeAmount = 0.3;
    hs.Seed = 422;
    Terrain(cr, hills, hs);
    const std::vector<TColor> bloom = {Hex(0xFF8AB8), Hex(0xFFD050), Hex(0xC08AF0), Hex(0xFFFFFF),
                                       Hex(0xFF6A6A)};
    std::vector<TColor> hazed;
    for (TColor c : bloom) hazed.push_back(Mix(c, air, 0.35));
    FlowerDrifts(cr, hills, 380, 420, 2600, hazed, 0.9, 423);
    FarTrees(cr, hills, 0, 800, 8, 22, Hex(0x6A9A4A), air, 0.4, 424);
    HazeBand(cr, 392, 16, air, 0.3);

    TRidge mid = MakeRidge(430, 14, 600, 8, 431, {{40, 170, 44}, {770, 160, 40}});
    TTerrainStyle ms;
    ms.Top = Hex(0xA8DC6A);
    ms.Bottom = Hex(0x6CB848);
    ms.Depth = 120;
    ms.Lit = Hex(0xD8F49A);
    ms.Shade = Hex(0x5A9A4A);
    ms.SlopeLight = 0.5;
    ms.LightBand = 70;
    ms.Mottle = 0.1;
    ms.MottleScale = 30;
    ms.Streaks = 0.08;
    ms.Haze = air;
    ms.HazeAmount = 0.1;
    ms.Seed = 432;
    Terrain(cr, mid, ms);
    FlowerDrifts(cr, mid, 410, 500, 5200, bloom, 1.5, 433);
    TTreeStyle sakuraFar;
    sakuraFar.Blossom = true;
    sakuraFar.Leaf = Hex(0xF4A0C4);
    sakuraFar.LeafLight = Hex(0xFFDCEC);
    sakuraFar.LeafDark = Hex(0xC0608A);
    sakuraFar.Bark = Hex(0x6A4434);
    sakuraFar.Outline = 0;
    sakuraFar.Haze = air;
    sakuraFar.HazeAmount = 0.2;
    sakuraFar.Detail = 0.6;
    CanopyTree(cr, 250, mid.At(250) + 10, 70, 60, sakuraFar, 434);
    CanopyTree(cr, 648, mid.At(648) + 8, 80, 64, sakuraFar, 435);

    TRidge near = MakeRidge(505, 10, 700, 6, 441, {{-20, 260, 70}, {830, 250, 64}});
    TTerrainStyle ns;
    ns.Top = Hex(0x96D65A);
    ns.Bottom = Hex(0x4A9E34);
    ns.Depth = 110;
    ns.Lit = Hex(0xCCF08A);
    ns.Shade = Hex(0x468A3A);
    ns.SlopeLight = 0.6;
    ns.LightBand = 90;
    ns.RimAlpha = 0.4;
    ns.Mottle = 0.12;
    ns.MottleScale = 24;
    ns.Streaks = 0.14;
    ns.Seed = 442;
    Terrain(cr, near, ns);
    CalmCentre(cr, Hex(0xFFF4E4), 0.15);

    // Blossoming trees at the sides, their petals drifting down beside the board.
    TTreeStyle sakura = sakuraFar;
    sakura.Outline = 1.6;
    sakura.OutlineColor = Hex(0x7A2A4A);
    sakura.HazeAmount = 0;
    sakura.Detail = 1;
    CanopyTree(cr, 168, near.At(168) + 42, 340, 260, sakura, 451);
    TTreeStyle apple = sakura; // the other one an apple tree in paler, almost white bloom
    apple.Leaf = Hex(0xF6C4D8);
    apple.LeafLight = Hex(0xFFF6FA);
    apple.LeafDark = Hex(0xB87898);
    apple.Petal = Hex(0xFFE4EE);
    apple.Bark = Hex(0x7A5038);
    CanopyTree(cr, 735, near.At(735) + 46, 372, 236, apple, 452);
    TRng petals(453);
    for (int i = 0; i < 70; ++i) {
        bool left = i % 2 == 0;
        double x = left ? petals.Range(120, 250) : petals.Range(640, 790), y = petals.Range(120, 560);
        double r = petals.Range(2, 3.6);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, petals.Range(0, M_PI));
        cairo_scale(cr, r, r * 0.55);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColor(cr, WithAlpha(Mix(Hex(0xFFB8D8), Hex(0xFFF0F6), petals.Next()), petals.Range(0.6, 0.95)));
        cairo_fill(cr);
    }

    TMeadowStyle meadow;
    meadow.Blades = 1500;
    meadow.Flowers = 200;
    meadow.NearSize = 1.3;
    meadow.CalmX0 = 215;
    meadow.CalmX1 = 675;
    meadow.CalmY = 552;
    Meadow(cr, 470, 612, meadow, 461);
    TMeadowStyle corner;
    corner.Blades = 0;
    corner.Flowers = 16;
    corner.NearSize = 2.3;
    corner.X0 = 110;
    corner.X1 = 240;
    Meadow(cr, 556, 612, corner, 462);
    corner.X0 = 650;
    corner.X1 = 800;
    Meadow(cr, 556, 612, corner, 463);
    Vignette(cr, 0.25);
}

namespace {

// The night sky: deep blue above, violet, a pink glow on the horizon; faint nebulae, stars thinning
// towards the glow, a few bright twinkling ones.
void NightSky(cairo_t* cr) {
    scenery::VerticalGradient(cr, 0, 540,
                              {{0, Hex(0x171446)},
                               {0.35, Hex(0x35287A)},
                               {0.62, Hex(0x74389A)},
                               {0.84, Hex(0xD06AAA)},
                               {1, Hex(0xFFB4A4)}});
    TNoise a(501), b(502);
    PaintPixels(cr, 0, 0, 800, 360, [&](int x, int y) {
        double fade = std::sin(std::min(1.0, y / 360.0) * M_PI) * 0.9 + 0.1;
        double n1 = a.Fbm(x / 260.0, y / 110.0, 5), n2 = b.Fbm(x / 200.0 + 3, y / 90.0, 5);
        double teal = std::clamp((n1 - 0.52) / 0.2, 0.0, 1.0), rose = std::clamp((n2 - 0.55) / 0.2, 0.0, 1.0);
        TColor c = Mix(Hex(0x4AD8E0), Hex(0xF070C8), rose / std::max(1e-3, teal + rose));
        return WithAlpha(c, (teal * 0.16 + rose * 0.14) * fade);
    });
    TRng rng(503);
    TNoise band(504);
    for (int i = 0; i < 650; ++i) {
        double x = rng.Range(0, 800), y = rng.Range(0, 380);
        // More stars in a band across the sky, fewer down in the glow and near the moon.
        double milky = band.Fbm((x + y * 0.8) / 160, (y - x * 0.35) / 70, 3);
        if (rng.Next() > 0.3 + milky * 0.9 - y / 600) continue;
        if (std::hypot(x - 640, y - 105) < 75) continue;
        double r = 0.35 + std::pow(rng.Next(), 4) * 1.4;
        TColor c = Mix(Hex(0xFFFFFF), rng.Next() < 0.5 ? Hex(0xBFD8FF) : Hex(0xFFE4C0), rng.Next());
        EllipsePath(cr, x, y, r, r);
        SetColor(cr, WithAlpha(c, rng.Range(0.45, 1)));
        cairo_fill(cr);
    }
    const double bright[][3] = {{70, 40, 9},   {250, 95, 7}, {470, 30, 8},
                                {540, 180, 6}, {770, 40, 7}, {180, 230, 6}};
    for (const auto& b : bright) Sparkle(cr, b[0], b[1], b[2], 0.9);
}

// A big moon lit from the upper left: a pale disc with grey-violet seas, a few soft craters, the
// shaded limb away from the light and a wide halo.
void Moon(cairo_t* cr, double x, double y, double r) {
    cairo_pattern_t* halo = cairo_pattern_create_radial(x, y, r * 0.9, x, y, r * 4.2);
    cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.94, 0.98, 0.55);
    cairo_pattern_add_color_stop_rgba(halo, 0.25, 0.95, 0.8, 0.95, 0.2);
    cairo_pattern_add_color_stop_rgba(halo, 1, 0.9, 0.7, 0.95, 0);
    cairo_set_source(cr, halo);
    cairo_paint(cr);
    cairo_pattern_destroy(halo);
    TNoise seas(511);
    int x0 = int(x - r - 2), y0 = int(y - r - 2), size = int(2 * r + 4);
    PaintPixels(cr, x0, y0, size, size, [&](int px, int py) {
        double dx = (px + 0.5 - x) / r, dy = (py + 0.5 - y) / r, d = std::hypot(dx, dy);
        double cover = std::clamp((1 - d) * r + 0.5, 0.0, 1.0);
        if (cover <= 0) return TColor{0, 0, 0, 0};
        double z = std::sqrt(std::max(0.0, 1 - d * d));
        double light = std::clamp(-0.45 * dx - 0.55 * dy + 0.7 * z, 0.0, 1.0);
        double sea = std::clamp((seas.Fbm(dx * 1.6 + 4, dy * 1.6 + 2, 5) - 0.5) / 0.12, 0.0, 1.0);
        TColor c = Mix(Hex(0xFFF8F0), Hex(0xB8A8C8), sea * 0.55);
        c = Mix(Darker(Hex(0xC8B0D8), 0.25), c, 0.35 + 0.65 * light);
        return WithAlpha(c, cover);
    });
    TRng rng(512);
    for (int i = 0; i < 9; ++i) {
        double a = rng.Range(0, 2 * M_PI), d = std::sqrt(rng.Next()) * r * 0.78;
        double cx = x + std::cos(a) * d, cy = y + std::sin(a) * d, cr0 = r * rng.Range(0.05, 0.13);
        double squash = std::sqrt(std::max(0.2, 1 - (d / r) * (d / r)));
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        cairo_scale(cr, squash, 1);
        cairo_arc(cr, 0, 0, cr0, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(cx - cr0, cy - cr0, cx + cr0, cy + cr0);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.45, 0.38, 0.55, 0.35);
        cairo_pattern_add_color_stop_rgba(g, 0.6, 0.6, 0.52, 0.68, 0.12);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.4);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

// Far spires on a hill: towers with pointed roofs, a wall between, a few warm windows.
void Castle(cairo_t* cr, double x, double y, double s, TColor c) {
    struct TTower {
        double Dx, W, H;
    };
    const TTower towers[] = {{-26, 8, 30}, {-12, 10, 44}, {3, 13, 62}, {18, 9, 38}, {30, 7, 26}};
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 30 * s, y - 18 * s, 62 * s, 20 * s);
    for (const TTower& t : towers) {
        double l = x + (t.Dx - t.W / 2) * s, w = t.W * s, top = y - t.H * s;
        cairo_rectangle(cr, l, top, w, t.H * s + 2);
        cairo_move_to(cr, l - w * 0.15, top);
        cairo_line_to(cr, l + w / 2, top - w * 1.6);
        cairo_line_to(cr, l + w * 1.15, top);
        cairo_close_path(cr);
    }
    SetColor(cr, c);
    cairo_fill(cr);
    // Rim light from the moon's side.
    for (const TTower& t : towers) {
        double l = x + (t.Dx - t.W / 2) * s, top = y - t.H * s;
        cairo_rectangle(cr, l, top, std::max(0.8, t.W * s * 0.18), t.H * s);
    }
    SetColor(cr, WithAlpha(Lighter(c, 0.35), 0.5));
    cairo_fill(cr);
    const double windows[][2] = {{3, 40}, {3, 28}, {-12, 30}, {18, 24}, {-26, 18}, {9, 10}};
    for (const auto& w : windows) {
        double wx = x + w[0] * s, wy = y - w[1] * s;
        cairo_pattern_t* g = cairo_pattern_create_radial(wx, wy, 0, wx, wy, 5 * s);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.85, 0.5, 0.5);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.5, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, wx, wy, 5 * s, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_rectangle(cr, wx - 0.9 * s, wy - 1.6 * s, 1.8 * s, 3 * s);
        SetColor(cr, Hex(0xFFE08A));
        cairo_fill(cr);
    }
}

// A floating island, its turf top centred on (x, y) and `w` wide. The underside is a cluster of
// hanging boulders of uneven depth, each broken into facets lit from the upper left and warmed from
// below by the glow of the horizon, with moss on their shoulders and roots hanging between them; a
// lit lip of stone under the turf, glowing grass on top, a small tree and a thin fall of light from
// the lip. `haze` mixes it into the sky with distance.
void FloatingIsle(cairo_t* cr, double x, double y, double w, TColor air, double haze, uint64_t seed) {
    TRng rng(seed);
    auto H = [&](TColor c) { return Mix(c, air, haze); };
    const bool near = haze < 0.3;
    // The boulders, back to front: centre offset, half width and depth, in widths of the isle. The
    // deepest hangs off-centre so no single point sits under the middle.
    struct TBoulder {
        double Cx, Half, Depth;
    };
    const double lean = rng.Range(-0.08, 0.08);
    std::vector<TBoulder> boulders = {
        {-0.02 + lean, 0.5, 0.16},
        {0.1 + lean, 0.2, rng.Range(0.62, 0.78)},
        {-0.3, 0.17, rng.Range(0.3, 0.4)},
        {0.33, 0.16, rng.Range(0.36, 0.46)},
        {-0.1 + lean, 0.19, rng.Range(0.44, 0.54)},
        {0.22, 0.13, rng.Range(0.24, 0.32)},
        {-0.42, 0.09, rng.Range(0.16, 0.22)},
        {0.44, 0.08, rng.Range(0.14, 0.2)},
    };
    std::vector<std::vector<std::pair<double, double>>> shapes;
    const double top = y + w * 0.03;
    for (const TBoulder& b : boulders) {
        std::vector<std::pair<double, double>> pts;
        const int n = 6;
        double bx = x + w * b.Cx, hw = w * b.Half, d = w * b.Depth;
        for (int k = 0; k <= n; ++k) {
            double a = M_PI - M_PI * k / n, j = (k == 0 || k == n) ? 0 : 0.2;
            double rx = hw * (1 + rng.Range(-j, j)), ry = d * (1 + rng.Range(-j, j));
            // Blunt the bottom so each boulder ends in a broken face, not a spike.
            double sy = std::sin(a);
            pts.push_back({bx + std::cos(a) * rx, top + std::pow(sy, 0.7) * ry});
        }
        pts.push_back({bx + hw, top - w * 0.02});
        pts.push_back({bx - hw, top - w * 0.02});
        shapes.push_back(pts);
    }
    auto shapePath = [](cairo_t* c, const std::vector<std::pair<double, double>>& pts) {
        cairo_move_to(c, pts[0].first, pts[0].second);
        for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(c, pts[i].first, pts[i].second);
        cairo_close_path(c);
    };
    auto rock = [&](cairo_t* c) {
        for (const auto& pts : shapes) shapePath(c, pts);
    };
    TNoise grain(seed + 3);
    for (size_t bi = 0; bi < shapes.size(); ++bi) {
        const auto& pts = shapes[bi];
        const TBoulder& b = boulders[bi];
        auto one = [&](cairo_t* c) { shapePath(c, pts); };
        cairo_save(cr);
        one(cr);
        SetColor(cr, H(Hex(0x3A2C66)));
        cairo_fill_preserve(cr);
        cairo_clip(cr);
        // Facets fanning from a point high on the boulder's lit side to each step of its edge.
        const double fx = x + w * (b.Cx - b.Half * 0.3), fy = top + w * b.Depth * 0.3;
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            double ax = pts[i].first, ay = pts[i].second, bx = pts[i + 1].first, by = pts[i + 1].second;
            double len = std::hypot(bx - ax, by - ay);
            if (len < 1e-3) continue;
            double nx = -(by - ay) / len, ny = (bx - ax) / len;
            double lit = std::clamp(-0.7 * nx - 0.7 * ny + 0.25, 0.0, 1.0);
            double under = std::clamp(ny, 0.0, 1.0);
            TColor c = Mix(Hex(0x2C2258), Hex(0xB8A4DC), std::pow(lit, 0.8));
            c = Mix(c, Hex(0xC868A0), under * 0.4 * (1 - lit));
            c = Mix(c, Hex(0x1E1640), 0.25 * rng.Next());
            cairo_move_to(cr, fx, fy);
            cairo_line_to(cr, ax, ay);
            cairo_line_to(cr, bx, by);
            cairo_close_path(cr);
            SetColor(cr, H(c));
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
        // Round the facets into stone: light on the upper left, shade toward the lower right.
        double hw = w * b.Half, d = w * b.Depth, bx0 = x + w * b.Cx;
        cairo_pattern_t* sh = cairo_pattern_create_linear(bx0 - hw, top, bx0 + hw, top + d);
        cairo_pattern_add_color_stop_rgba(sh, 0, 1, 0.95, 1, 0.12);
        cairo_pattern_add_color_stop_rgba(sh, 0.5, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(sh, 1, 0.05, 0.02, 0.12, 0.35);
        cairo_set_source(cr, sh);
        cairo_paint_with_alpha(cr, 1 - haze * 0.6);
        cairo_pattern_destroy(sh);
        // Grain of the stone.
        double x0, y0, x1, y1;
        PathExtents(cr, one, x0, y0, x1, y1);
        PaintPixels(cr, int(x0) - 1, int(y0) - 1, int(x1 - x0) + 3, int(y1 - y0) + 3, [&](int px, int py) {
            double n = grain.Fbm(px / 5.0, py / 3.5, 3) - 0.5;
            return n > 0 ? WithAlpha(H(Hex(0xE8D8F8)), n * 0.28) : WithAlpha(H(Hex(0x120A28)), -n * 0.4);
        });
        // Moss on the boulder's shoulders, where it meets the slab above.
        if (bi > 0) {
            TNoise moss(seed + 11 + bi);
            const double my = top + w * 0.16;
            PaintPixels(cr, int(x0) - 1, int(y0) - 1, int(x1 - x0) + 3, int(w * 0.2), [&](int px, int py) {
                double fade = 1 - std::clamp((py - my) / (w * 0.06), 0.0, 1.0);
                double m = moss.Fbm(px / 3.0, py / 2.0, 3) - 0.55 + fade * 0.12;
                if (m <= 0) return WithAlpha(Hex(0), 0);
                return WithAlpha(H(Mix(Hex(0x16503E), Hex(0x3A9A74), std::min(1.0, m * 4))),
                                 std::min(0.7, m * 5) * fade);
            });
        }
        // A crack or two.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 2; ++i) {
            double px = bx0 + hw * rng.Range(-0.5, 0.5), py = top + d * rng.Range(0.2, 0.45);
            cairo_move_to(cr, px, py);
            cairo_line_to(cr, px + hw * rng.Range(-0.2, 0.2), py + d * rng.Range(0.12, 0.22));
            cairo_line_to(cr, px + hw * rng.Range(-0.3, 0.3), py + d * rng.Range(0.25, 0.38));
        }
        SetColor(cr, WithAlpha(H(Hex(0x140C2A)), 0.5));
        cairo_set_line_width(cr, std::max(0.8, w * 0.008));
        cairo_stroke(cr);
        cairo_restore(cr);
        if (near) Outline(cr, one, WithAlpha(Hex(0x140A28), 0.8), 1.2);
    }
    // The dark soil under the turf, across the whole cluster.
    cairo_save(cr);
    rock(cr);
    cairo_clip(cr);
    cairo_pattern_t* soil = cairo_pattern_create_linear(0, y, 0, y + w * 0.12);
    TColor sc = H(Hex(0x2A1A30));
    cairo_pattern_add_color_stop_rgba(soil, 0, sc.R, sc.G, sc.B, 0.85);
    cairo_pattern_add_color_stop_rgba(soil, 1, sc.R, sc.G, sc.B, 0);
    cairo_set_source(cr, soil);
    cairo_paint(cr);
    cairo_pattern_destroy(soil);
    cairo_restore(cr);
    // Roots hanging from between the boulders, thick at the rock and thinning out.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (size_t bi = 1; bi < boulders.size(); ++bi) {
        const TBoulder& b = boulders[bi];
        if (rng.Next() < 0.3) continue;
        double side = rng.Next() < 0.5 ? -1 : 1;
        double rx = x + w * (b.Cx + side * b.Half * 0.8), ry = top + w * b.Depth * 0.45;
        double len = w * rng.Range(0.14, 0.32);
        for (int k = 0; k < 2; ++k) {
            double lw = std::max(0.7, w * (k ? 0.006 : 0.011));
            cairo_move_to(cr, rx, ry);
            cairo_curve_to(cr, rx + side * w * 0.02, ry + len * 0.35, rx + rng.Range(-5, 5), ry + len * 0.7,
                           rx + rng.Range(-6, 6), ry + len * (k ? 0.7 : 1));
            SetColor(cr, WithAlpha(H(Hex(k ? 0x7A5A40 : 0x3A2A20)), 0.85));
            cairo_set_line_width(cr, lw);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    // The lit lip of stone just under the turf, catching light on the left.
    cairo_save(cr);
    cairo_pattern_t* lipLight = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
    TColor ll = H(Hex(0xE8DCFF));
    cairo_pattern_add_color_stop_rgba(lipLight, 0, ll.R, ll.G, ll.B, 0.55);
    cairo_pattern_add_color_stop_rgba(lipLight, 0.6, ll.R, ll.G, ll.B, 0.12);
    cairo_pattern_add_color_stop_rgba(lipLight, 1, ll.R, ll.G, ll.B, 0);
    cairo_set_source(cr, lipLight);
    cairo_save(cr);
    cairo_translate(cr, x, y + w * 0.063 + 1.5);
    cairo_scale(cr, w / 2, w * 0.09);
    cairo_arc(cr, 0, 0, 1, M_PI * 0.5, M_PI * 0.97);
    cairo_restore(cr);
    cairo_set_line_width(cr, std::max(1.0, w * 0.01));
    cairo_stroke(cr);
    cairo_pattern_destroy(lipLight);
    cairo_restore(cr);
    // The turf: a mossy lip band at the front, the lit top over it, grass hanging from the lip.
    const double t = w * 0.09, lip = t * 0.7;
    auto turf = [&](cairo_t* c) { EllipsePath(c, x, y, w / 2 + 3, t); };
    auto band = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_save(c);
        cairo_translate(c, x, y);
        cairo_scale(c, w / 2 + 3, t);
        cairo_arc(c, 0, 0, 1, 0, M_PI);
        cairo_restore(c);
        cairo_save(c);
        cairo_translate(c, x, y + lip);
        cairo_scale(c, w / 2 + 1, t);
        cairo_arc_negative(c, 0, 0, 1, M_PI, 0);
        cairo_restore(c);
        cairo_close_path(c);
    };
    if (near) ::Glow(cr, turf, WithAlpha(Hex(0x8AFFE0), 0.45), 7, 0.45);
    cairo_new_path(cr);
    band(cr);
    cairo_pattern_t* bg = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
    TColor b0 = H(Hex(0x2A8A6A)), b1 = H(Hex(0x103A3A));
    cairo_pattern_add_color_stop_rgb(bg, 0, b0.R, b0.G, b0.B);
    cairo_pattern_add_color_stop_rgb(bg, 1, b1.R, b1.G, b1.B);
    cairo_set_source(cr, bg);
    cairo_fill(cr);
    cairo_pattern_destroy(bg);
    cairo_save(cr);
    turf(cr);
    cairo_clip(cr);
    TNoise moss(seed + 5);
    PaintPixels(cr, int(x - w / 2 - 4), int(y - t - 1), int(w + 9), int(2 * t + 3), [&](int px, int py) {
        double v = (py + 0.5 - (y - t)) / (2 * t), u = (px + 0.5 - (x - w / 2)) / w;
        TColor c = Mix(Hex(0x9AF8C8), Hex(0x2AA07C), std::clamp(v * 0.8 + u * 0.35, 0.0, 1.0));
        double n = moss.Fbm(px / 5.0, py / 2.5, 3) - 0.5;
        c = n > 0 ? Lighter(c, n * 0.5) : Darker(c, -n * 0.45);
        return H(c);
    });
    cairo_restore(cr);
    if (near) Outline(cr, turf, WithAlpha(Hex(0x0A3A2A), 0.55), 1.0);
    cairo_save(cr);
    for (int i = 0; i < int(w / 5); ++i) { // grass and moss hanging over the lip
        double a = rng.Range(0.08, 0.92) * M_PI;
        double gx = x - std::cos(a) * (w / 2 + 1), gy = y + std::sin(a) * t + lip * 0.8;
        double len = rng.Range(2, 7) * (w / 150 + 0.4);
        cairo_move_to(cr, gx - 1.3, gy - 2);
        cairo_curve_to(cr, gx - 1, gy + len * 0.5, gx + rng.Range(-1.5, 1.5), gy + len * 0.8, gx, gy + len);
        cairo_curve_to(cr, gx + 1, gy + len * 0.5, gx + 1.3, gy, gx + 1.3, gy - 2);
        cairo_close_path(cr);
        SetColor(cr, H(Mix(Hex(0x145A4A), Hex(0x3AB890), rng.Next() * (a < M_PI / 2 ? 0.5 : 1))));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // A thin fall of light from the lip, fading as it falls.
    double fx = x + w * rng.Range(0.18, 0.32), fy = y + t * 0.6 + lip, fall = w * rng.Range(0.7, 1.0);
    cairo_pattern_t* fg = cairo_pattern_create_linear(0, fy, 0, fy + fall);
    cairo_pattern_add_color_stop_rgba(fg, 0, 0.8, 1, 1, 0.75 * (1 - haze));
    cairo_pattern_add_color_stop_rgba(fg, 1, 0.7, 0.95, 1, 0);
    cairo_set_source(cr, fg);
    cairo_move_to(cr, fx - w * 0.025, fy);
    cairo_curve_to(cr, fx - w * 0.03, fy + fall * 0.3, fx - w * 0.045, fy + fall * 0.7, fx - w * 0.06,
                   fy + fall);
    cairo_line_to(cr, fx + w * 0.06, fy + fall);
    cairo_curve_to(cr, fx + w * 0.045, fy + fall * 0.7, fx + w * 0.03, fy + fall * 0.3, fx + w * 0.025, fy);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(fg);
    // A small tree of the isle, its crown glowing teal.
    TTreeStyle tree;
    tree.Leaf = Hex(0x3ABFA8);
    tree.LeafLight = Hex(0xA8FFE8);
    tree.LeafDark = Hex(0x1A5A6A);
    tree.Bark = Hex(0x5A3A50);
    tree.OutlineColor = Hex(0x0A2A30);
    tree.Outline = near ? 1.2 : 0;
    tree.Haze = air;
    tree.HazeAmount = haze;
    tree.Detail = near ? 0.8 : 0.4;
    double tx = x - w * rng.Range(0.12, 0.22);
    CanopyTree(cr, tx, y + t * 0.2, w * 0.55, w * 0.42, tree, seed + 9);
}

// A glowing mushroom standing at (x, y), `h` tall, its cap coloured `c`.
void Mushroom(cairo_t* cr, double x, double y, double h, TColor c, double lean, uint64_t seed) {
    TRng rng(seed);
    const double R = h * rng.Range(0.42, 0.55), capY = y - h, topX = x + lean * h;
    const double w0 = h * 0.11, w1 = h * 0.075;
    // Light on the ground and round the cap.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, R * 1.6, R * 0.35);
    cairo_pattern_t* pool = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(pool, 0, c.R, c.G, c.B, 0.45);
    cairo_pattern_add_color_stop_rgba(pool, 1, c.R, c.G, c.B, 0);
    cairo_set_source(cr, pool);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(pool);
    cairo_restore(cr);
    cairo_pattern_t* halo =
        cairo_pattern_create_radial(topX, capY - R * 0.3, R * 0.5, topX, capY - R * 0.3, R * 2.2);
    cairo_pattern_add_color_stop_rgba(halo, 0, c.R, c.G, c.B, 0.35);
    cairo_pattern_add_color_stop_rgba(halo, 1, c.R, c.G, c.B, 0);
    cairo_set_source(cr, halo);
    cairo_arc(cr, topX, capY - R * 0.3, R * 2.2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    // The stem: tapering, a little curved, pale and lit from the left, with a ring.
    auto stem = [&](cairo_t* k) {
        cairo_move_to(k, x - w0, y);
        cairo_curve_to(k, x - w0 * 0.8, y - h * 0.4, topX - w1 * 1.1, capY + h * 0.3, topX - w1, capY);
        cairo_line_to(k, topX + w1, capY);
        cairo_curve_to(k, topX + w1 * 1.1, capY + h * 0.3, x + w0 * 0.8, y - h * 0.4, x + w0, y);
        cairo_close_path(k);
    };
    TBodyStyle st;
    st.Base = Hex(0xCDB8E8);
    st.OutlineColor = Hex(0x2A1A4A);
    st.OutlineWidth = std::max(1.0, h * 0.018);
    st.RimWidth = 2;
    st.ShadowAlpha = 0;
    st.HighlightAlpha = 0.4;
    DrawBody(cr, stem, st);
    double ringY = capY + h * 0.22, ringX = x + (topX - x) * 0.75;
    auto ring = [&](cairo_t* k) { EllipsePath(k, ringX, ringY, w1 * 1.9, h * 0.035); };
    TBodyStyle rs = st;
    rs.Base = Hex(0xBCA8DC);
    rs.HighlightAlpha = 0;
    DrawBody(cr, ring, rs);
    // Gills under the cap, then the domed cap over them.
    cairo_save(cr);
    EllipsePath(cr, topX, capY + R * 0.06, R * 0.92, R * 0.16);
    SetColor(cr, Darker(c, 0.55));
    cairo_fill(cr);
    cairo_restore(cr);
    auto cap = [&](cairo_t* k) {
        cairo_move_to(k, topX - R, capY + R * 0.05);
        cairo_curve_to(k, topX - R * 1.02, capY - R * 0.75, topX - R * 0.45, capY - R * 1.05, topX,
                       capY - R * 1.05);
        cairo_curve_to(k, topX + R * 0.45, capY - R * 1.05, topX + R * 1.02, capY - R * 0.75, topX + R,
                       capY + R * 0.05);
        cairo_curve_to(k, topX + R * 0.6, capY - R * 0.08, topX - R * 0.6, capY - R * 0.08, topX - R,
                       capY + R * 0.05);
        cairo_close_path(k);
    };
    TBodyStyle cs;
    cs.Base = c;
    cs.OutlineColor = Darker(c, 0.7);
    cs.OutlineWidth = std::max(1.0, h * 0.02);
    cs.RimWidth = std::max(2.0, R * 0.12);
    cs.ShadowAlpha = 0;
    cs.HighlightAlpha = 0.55;
    DrawBody(cr, cap, cs);
    // Spots, foreshortened towards the cap's edge.
    cairo_save(cr);
    cap(cr);
    cairo_clip(cr);
    int spots = 5 + rng.Int(4);
    for (int i = 0; i < spots; ++i) {
        double u = rng.Range(-0.85, 0.85), v = rng.Range(0.2, 0.9);
        double sx = topX + u * R, sy = capY - R * v * std::sqrt(std::max(0.0, 1 - u * u)) * 0.95;
        double sr = R * rng.Range(0.07, 0.14);
        EllipsePath(cr, sx, sy, sr * std::sqrt(std::max(0.15, 1 - u * u)), sr * 0.75);
        SetColor(cr, WithAlpha(Hex(0xFFF6FF), 0.85));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A cluster of glowing crystal shards rising from (x, y), the tallest `h` px.
void Crystals(cairo_t* cr, double x, double y, double h, TColor c, uint64_t seed) {
    TRng rng(seed);
    cairo_pattern_t* halo = cairo_pattern_create_radial(x, y - h * 0.4, 0, x, y - h * 0.4, h * 1.1);
    cairo_pattern_add_color_stop_rgba(halo, 0, c.R, c.G, c.B, 0.35);
    cairo_pattern_add_color_stop_rgba(halo, 1, c.R, c.G, c.B, 0);
    cairo_set_source(cr, halo);
    cairo_arc(cr, x, y - h * 0.4, h * 1.1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    const double angles[] = {-0.55, 0.45, -0.2, 0.18, 0};
    const double sizes[] = {0.55, 0.6, 0.8, 0.75, 1.0};
    for (int i = 0; i < 5; ++i) {
        double a = angles[i] + rng.Range(-0.08, 0.08), len = h * sizes[i], wid = len * 0.2;
        cairo_save(cr);
        cairo_translate(cr, x + angles[i] * h * 0.3, y);
        cairo_rotate(cr, a);
        auto shard = [&](cairo_t* k) {
            cairo_move_to(k, -wid, 0);
            cairo_line_to(k, -wid, -len * 0.75);
            cairo_line_to(k, 0, -len);
            cairo_line_to(k, wid, -len * 0.75);
            cairo_line_to(k, wid, 0);
            cairo_close_path(k);
        };
        shard(cr);
        SetColor(cr, WithAlpha(Darker(c, 0.3), 0.9));
        cairo_fill(cr);
        // The lit left face and the shaded right one meet along a ridge.
        cairo_move_to(cr, -wid, 0);
        cairo_line_to(cr, -wid, -len * 0.75);
        cairo_line_to(cr, 0, -len);
        cairo_line_to(cr, wid * 0.1, 0);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, -len, 0, 0);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 0.4, Lighter(c, 0.4).R, Lighter(c, 0.4).G, Lighter(c, 0.4).B,
                                          0.9);
        cairo_pattern_add_color_stop_rgba(g, 1, c.R, c.G, c.B, 0.7);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        Outline(cr, shard, WithAlpha(Hex(0x1A1040), 0.85), std::max(1.0, h * 0.02));
        cairo_restore(cr);
    }
}

void Fireflies(cairo_t* cr, double x0, double x1, double y0, double y1, int n, uint64_t seed) {
    TRng rng(seed);
    for (int i = 0; i < n; ++i) {
        double x = rng.Range(x0, x1), y = rng.Range(y0, y1), r = rng.Range(2.5, 6);
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.8, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 0.25, 0.85, 1, 0.6, 0.6);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.6, 1, 0.6, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

} // namespace

void PaintFantasiaIsland(cairo_t* cr) {
    const TColor glow = Hex(0xE88AB8);
    NightSky(cr);
    Moon(cr, 640, 105, 46);
    // Far isles high in the sky, small and lost in the violet.
    FloatingIsle(cr, 430, 128, 70, Hex(0x5A3A98), 0.55, 521);
    FloatingIsle(cr, 300, 250, 50, Hex(0x7A4AA8), 0.55, 522);

    // The far range with the spires under the moon, mist, and the nearer hills.
    TRidge far = MakeRidge(420, 14, 380, 12, 531, {{690, 130, 40}, {150, 140, 30}});
    TTerrainStyle fs;
    fs.Top = Hex(0x7A4EA8);
    fs.Bottom = Hex(0x9A5AAA);
    fs.Lit = Hex(0xB88AD0);
    fs.Shade = Hex(0x5A3A90);
    fs.RimAlpha = 0.3;
    fs.Mottle = 0.06;
    fs.Haze = glow;
    fs.HazeAmount = 0.35;
    fs.Seed = 532;
    Terrain(cr, far, fs);
    Castle(cr, 712, far.At(712) + 4, 0.9, Mix(Hex(0x3A2670), glow, 0.22));
    HazeBand(cr, 440, 30, glow, 0.45);

    TRidge mid = MakeRidge(470, 14, 520, 10, 541, {{40, 170, 40}, {760, 150, 36}});
    TTerrainStyle ms;
    ms.Top = Hex(0x5A3A92);
    ms.Bottom = Hex(0x3A2A6E);
    ms.Depth = 100;
    ms.Lit = Hex(0x9A6ACA);
    ms.Shade = Hex(0x2A1E58);
    ms.RimAlpha = 0.45;
    ms.Mottle = 0.09;
    ms.MottleScale = 30;
    ms.Haze = glow;
    ms.HazeAmount = 0.12;
    ms.Seed = 542;
    Terrain(cr, mid, ms);
    FarTrees(cr, mid, 0, 800, 11, 50, Hex(0x2A7A80), glow, 0.25, 543);

    // Two near isles in the gaps beside the board.
    FloatingIsle(cr, 168, 215, 150, Hex(0x3A2A7A), 0.0, 551);
    FloatingIsle(cr, 722, 200, 116, Hex(0x3A2A7A), 0.05, 552);

    TRidge near = MakeRidge(530, 10, 640, 6, 561, {{-20, 260, 60}, {830, 250, 56}});
    TTerrainStyle ns;
    ns.Top = Hex(0x4A3482);
    ns.Bottom = Hex(0x1A1440);
    ns.Depth = 90;
    ns.Lit = Hex(0x8A62C0);
    ns.Shade = Hex(0x201848);
    ns.SlopeLight = 0.55;
    ns.LightBand = 60;
    ns.RimAlpha = 0.55;
    ns.Mottle = 0.12;
    ns.MottleScale = 22;
    ns.Streaks = 0.12;
    ns.Seed = 562;
    Terrain(cr, near, ns);
    CalmCentre(cr, Hex(0xFFD8F0), 0.1);
    TMeadowStyle grass;
    grass.Grass = Hex(0x2A4A7A);
    grass.GrassLight = Hex(0x5AD0C8);
    grass.Blades = 1100;
    grass.Flowers = 0;
    Meadow(cr, 500, 612, grass, 563);

    // Glowing mushrooms and crystals framing the bottom corners, big to small.
    const TColor pink = Hex(0xF05AC8), cyan = Hex(0x3AD8F0);
    Crystals(cr, 238, 592, 58, Hex(0x8A7AF8), 571);
    Mushroom(cr, 150, 600, 96, cyan, -0.08, 572);
    Mushroom(cr, 205, 596, 58, pink, 0.1, 573);
    Mushroom(cr, 245, 604, 34, cyan, 0.06, 574);
    Crystals(cr, 640, 596, 50, Hex(0x5AE8F0), 575);
    Mushroom(cr, 745, 604, 104, pink, 0.07, 576);
    Mushroom(cr, 690, 598, 60, cyan, -0.1, 577);
    Mushroom(cr, 790, 596, 46, cyan, 0.05, 578);
    Fireflies(cr, 140, 230, 300, 560, 10, 581);
    Fireflies(cr, 670, 790, 320, 560, 10, 582);
    Vignette(cr, 0.4);
}
