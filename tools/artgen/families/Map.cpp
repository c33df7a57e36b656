// The world map: the sea (late-loaded background), the six islands, their name labels, the bouncing
// arrow, the title, the two corner panels and the money panel with its digits.
//
// Sizes chosen here:
//   MapIsland1..6   each covers the island's two hit rectangles from its drawing position (the map
//                   table's image position, 65 px higher): 1 200x170, 2 200x150, 3 170x120,
//                   4 180x140, 5 195x230, 6 140x80
//   IslandNames     1x6 of 150x56: the label is drawn at the label position + (-7,-4); the text's
//                   centre then falls on the middle of the label hit rectangle (about +68, +28)
//   MapArrow        18x1 of 50x60, drawn at the arrow position: a bouncing arrow pointing down
//   MapTitle        460x64, at (170,40): centred on the screen
//   CornerLeftPanel, CornerRightPanel  125x81 at (0,519) and (675,519); their buttons (100x44)
//                   fit at + (8,30) and + (17,30)
//   MoneyPanel      157x60 at (643,0), the coin on the left and a slot for the centred counter
//   Money 10x1 of 15x20 (the counter's defaults), MoneyBlur 3x1 of 15x25 (rolling digits)
//   InGameMenuButton 3x1 of 60x30, the round panel's menu button
//   MovingClouds    1x2 of 240x100, a long and a small cloud drifting over the painted places

#include "core/Registry.h"
#include "core/Style.h"
#include "families/MenuKit.h"
#include "families/Scenery.h"

#include <cmath>
#include <vector>

using namespace menukit;
using namespace scenery;

namespace {

// A smooth closed blob around (cx, cy) with radii (rx, ry), its outline wobbling by `wobble`.
void BlobPath(cairo_t* cr, double cx, double cy, double rx, double ry, double wobble, uint64_t seed) {
    TRng rng(seed);
    const int n = 11;
    std::vector<double> px(n), py(n);
    for (int i = 0; i < n; ++i) {
        double a = i * 2 * M_PI / n;
        double k = 1 + rng.Range(-wobble, wobble);
        px[i] = cx + std::cos(a) * rx * k;
        py[i] = cy + std::sin(a) * ry * k;
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, px[0], py[0]);
    for (int i = 0; i < n; ++i) {
        int i0 = (i + n - 1) % n, i1 = i, i2 = (i + 1) % n, i3 = (i + 2) % n;
        double c1x = px[i1] + (px[i2] - px[i0]) / 6, c1y = py[i1] + (py[i2] - py[i0]) / 6;
        double c2x = px[i2] - (px[i3] - px[i1]) / 6, c2y = py[i2] - (py[i3] - py[i1]) / 6;
        cairo_curve_to(cr, c1x, c1y, c2x, c2y, px[i2], py[i2]);
    }
    cairo_close_path(cr);
}

struct TIslandLook {
    TColor Grass;
    uint64_t Seed;
};

// The island's ground: shallows, beach and the grass top; returns nothing, features come after.
void Ground(cairo_t* cr, double w, double h, double groundH, const TIslandLook& look) {
    double cx = w / 2, cy = h - groundH / 2 - 6, rx = w / 2 - 10, ry = groundH / 2 - 4;
    auto shore = [=](cairo_t* k) { BlobPath(k, cx, cy, rx, ry, 0.08, look.Seed); };
    auto bank = [=](cairo_t* k) { BlobPath(k, cx, cy + 3, rx, ry - 1, 0.08, look.Seed); };
    // the shallows round the beach fade out 4 px off it, inside the picture
    TightGlow(cr, bank, Hex(0x9FF5E8, 0.55), 4, 0.8);
    // The beach's wet front bank, below its dry top: the island stands out of the water.
    TBodyStyle wet;
    wet.Base = Darker(Pal::Sand, 0.3);
    wet.OutlineWidth = 1.8;
    wet.RimWidth = 0;
    wet.HighlightAlpha = 0;
    wet.ShadowAlpha = 0;
    DrawBody(cr, bank, wet);
    TBodyStyle sand;
    sand.Base = Pal::Sand;
    sand.OutlineWidth = 1.8;
    sand.RimWidth = 2;
    sand.HighlightAlpha = 0.3;
    DrawBody(cr, shore, sand);
    // Ripples and grains in the sand.
    {
        TRng grain(look.Seed + 21);
        cairo_save(cr);
        shore(cr);
        cairo_clip(cr);
        for (int i = 0; i < 26; ++i) {
            const double a = grain.Range(0, 2 * M_PI), d = grain.Range(0.82, 0.97);
            cairo_arc(cr, cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d, grain.Range(0.6, 1.2), 0,
                      2 * M_PI);
            SetColor(cr, WithAlpha(Darker(Pal::Sand, 0.35), 0.55));
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    auto grass = [=](cairo_t* k) {
        BlobPath(k, cx, cy - ry * 0.12, rx * 0.84, ry * 0.74, 0.1, look.Seed + 7);
    };
    TBodyStyle gs;
    gs.Base = look.Grass;
    gs.OutlineColor = Darker(Pal::LeafDark, 0.3);
    gs.OutlineWidth = 1.5;
    gs.RimWidth = 3;
    gs.ShadowAlpha = 0.25;
    gs.HighlightAlpha = 0.35;
    DrawBody(cr, grass, gs);
    // Sunlit and shaded patches in the grass.
    {
        TRng patch(look.Seed + 5);
        cairo_save(cr);
        grass(cr);
        cairo_clip(cr);
        for (int i = 0; i < 7; ++i) {
            const double a = patch.Range(0, 2 * M_PI), d = patch.Range(0.1, 0.7);
            const double px = cx + std::cos(a) * rx * 0.8 * d,
                         py = cy - ry * 0.12 + std::sin(a) * ry * 0.7 * d;
            const bool lit = i % 2 == 0;
            RadialGlow(cr, px, py, 0, patch.Range(8, 16),
                       lit ? WithAlpha(Lighter(look.Grass, 0.5), 0.35)
                           : WithAlpha(Darker(look.Grass, 0.4), 0.25));
        }
        cairo_restore(cr);
    }
    // Tufts on the grass.
    TRng rng(look.Seed + 3);
    for (int i = 0; i < 10; ++i) {
        double a = rng.Range(0, 2 * M_PI), d = rng.Range(0.2, 0.75);
        Grass(cr, cx + std::cos(a) * rx * 0.8 * d, cy - ry * 0.12 + std::sin(a) * ry * 0.7 * d, 7, 3,
              rng.NextU64(), Darker(look.Grass, 0.1));
    }
}

void Hill(cairo_t* cr, double cx, double base, double w, double h, TColor c) {
    auto hill = [=](cairo_t* k) {
        cairo_move_to(k, cx - w / 2, base);
        cairo_curve_to(k, cx - w / 3, base - h, cx + w / 3, base - h, cx + w / 2, base);
        cairo_close_path(k);
    };
    TBodyStyle st;
    st.Base = c;
    st.OutlineColor = Darker(Pal::LeafDark, 0.3);
    st.OutlineWidth = 1.4;
    st.RimWidth = 2;
    st.ShadowAlpha = 0.2;
    st.HighlightAlpha = 0.4;
    DrawBody(cr, hill, st);
}

void Crystal(cairo_t* cr, double x, double base, double w, double h, TColor c) {
    auto spire = [=](cairo_t* k) {
        cairo_move_to(k, x - w / 2, base);
        cairo_line_to(k, x - w / 2, base - h * 0.75);
        cairo_line_to(k, x, base - h);
        cairo_line_to(k, x + w / 2, base - h * 0.75);
        cairo_line_to(k, x + w / 2, base);
        cairo_close_path(k);
    };
    TBodyStyle st;
    st.Base = c;
    st.OutlineColor = Darker(c, 0.7);
    st.OutlineWidth = 1.4;
    st.RimWidth = 2;
    st.HighlightAlpha = 0.8;
    DrawBody(cr, spire, st);
    cairo_move_to(cr, x, base - h);
    cairo_line_to(cr, x, base);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void Island(cairo_t* cr, const TCell& c, int n) {
    double w = c.W, h = c.H;
    TRng rng(100 + n);
    switch (n) {
    case 1: { // Tropical: a lagoon beach with palms and a hut.
        Ground(cr, w, h, 120, {Hex(0x5CC63E), 11});
        // the outer palms lean in a little, so their fronds stay inside the picture
        Palm(cr, 56, 118, 54, 68, 46, 1);
        Palm(cr, 150, 120, 148, 74, 42, 2);
        Palm(cr, 86, 104, 90, 46, 54, 3);
        auto hut = [](cairo_t* k) {
            cairo_move_to(k, 104, 126);
            cairo_line_to(k, 104, 108);
            cairo_line_to(k, 136, 108);
            cairo_line_to(k, 136, 126);
            cairo_close_path(k);
        };
        DrawBody(cr, hut, TBodyStyle{Hex(0xC98A4A)});
        auto roof = [](cairo_t* k) {
            cairo_move_to(k, 96, 110);
            cairo_line_to(k, 120, 90);
            cairo_line_to(k, 144, 110);
            cairo_close_path(k);
        };
        DrawBody(cr, roof, TBodyStyle{Hex(0xE8C060)});
        Bush(cr, 70, 135, 16, 4, Pal::Leaf, Pal::Coral, 3);
        break;
    }
    case 2: { // Rainbow: a rainbow over soft hills, a pond that mirrors it, round trees and flowers.
        Ground(cr, w, h, 100, {Hex(0x8ADB5A), 12});
        static const uint32_t bands[6] = {0xFF5A5A, 0xFF9F3A, 0xFFE04A, 0x6ED84A, 0x4AA8F0, 0x9A6AE8};
        const double rcx = 100, rcy = 100;
        for (int i = 0; i < 6; ++i) {
            cairo_new_path(cr);
            cairo_arc(cr, rcx, rcy, 70 - i * 5.5, M_PI, 2 * M_PI);
            SetColor(cr, WithAlpha(Hex(bands[i]), 0.92));
            cairo_set_line_width(cr, 5.6);
            cairo_stroke(cr);
        }
        // A soft shine along the bow, and its outline.
        cairo_new_path(cr);
        cairo_arc(cr, rcx, rcy, 66, M_PI * 1.1, M_PI * 1.45);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_arc(cr, rcx, rcy, 73, M_PI, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, rcx, rcy, 39.5, M_PI, 2 * M_PI);
        SetColor(cr, WithAlpha(Pal::Ink, 0.5));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // Hills behind, the rainbow's feet in two clouds.
        Hill(cr, 74, 104, 70, 30, Hex(0x9BE05A));
        Hill(cr, 128, 106, 76, 34, Hex(0x7ED04E));
        Cloud(cr, 32, 98, 38, 18, 5);
        Cloud(cr, 168, 98, 38, 18, 9);
        // The pond in front, the bow's colours in its water.
        auto pond = [](cairo_t* k) { EllipsePath(k, 78, 122, 22, 8); };
        TBodyStyle water;
        water.Base = Hex(0x5CC6E8);
        water.OutlineColor = Darker(Hex(0x3A8AB0), 0.3);
        water.OutlineWidth = 1.3;
        water.RimWidth = 2;
        water.ShadowAlpha = 0;
        water.HighlightAlpha = 0.6;
        DrawBody(cr, pond, water);
        cairo_save(cr);
        pond(cr);
        cairo_clip(cr);
        for (int i = 0; i < 6; ++i) {
            cairo_new_path(cr);
            cairo_arc(cr, 78, 112, 16 - i * 1.6, 0.15 * M_PI, 0.85 * M_PI);
            SetColor(cr, WithAlpha(Hex(bands[i]), 0.4));
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
        // Two round trees on the right, with a few fruits.
        for (int t = 0; t < 2; ++t) {
            const double tx = 136 + t * 22, ty = 116 + t * 6, tr = 11 - t * 2;
            auto trunk = [=](cairo_t* k) { RoundedRectPath(k, tx - 2, ty - 2, 4, 11, 1.5); };
            DrawBody(cr, trunk, TBodyStyle{Hex(0xA0683A)});
            auto crown = [=](cairo_t* k) { EllipsePath(k, tx, ty - tr * 0.6, tr, tr * 0.9); };
            TBodyStyle leaf;
            leaf.Base = t ? Hex(0x4DB848) : Hex(0x5CC63E);
            leaf.OutlineColor = Darker(Pal::LeafDark, 0.3);
            leaf.OutlineWidth = 1.4;
            DrawBody(cr, crown, leaf);
            for (int f = 0; f < 3; ++f) {
                cairo_arc(cr, tx - tr * 0.45 + f * tr * 0.45, ty - tr * 0.6 + (f % 2 ? -3 : 2), 1.6, 0,
                          2 * M_PI);
                SetColor(cr, Hex(bands[(t * 3 + f) % 6]));
                cairo_fill(cr);
            }
        }
        // Flowers in the bow's colours along the shore.
        for (int i = 0; i < 9; ++i) {
            const double fx = 36 + i * 15 + rng.Range(-3, 3), fy = 132 + (i % 3) * 2.5 + rng.Range(-1, 1);
            if (fx > 56 && fx < 100 && fy < 131) continue;
            Flower(cr, fx, fy, rng.Range(3.2, 4.4), Hex(bands[i % 6]), 5, rng.Range(0, 1));
        }
        break;
    }
    case 3: { // Jungle: a rocky peak with a waterfall into a pool, over a dense canopy of palms and trees.
        Ground(cr, w, h, 90, {Hex(0x2E8C34), 13});
        auto peak = [](cairo_t* k) {
            cairo_move_to(k, 46, 80);
            cairo_curve_to(k, 60, 50, 70, 20, 80, 12);
            cairo_line_to(k, 90, 20);
            cairo_curve_to(k, 100, 36, 112, 60, 124, 80);
            cairo_close_path(k);
        };
        TBodyStyle rock;
        rock.Base = Hex(0x9A9286);
        rock.RimWidth = 3;
        DrawBody(cr, peak, rock);
        cairo_save(cr);
        peak(cr);
        cairo_clip(cr);
        // The shaded side away from the light, and ledges across the rock.
        cairo_move_to(cr, 82, 12);
        cairo_curve_to(cr, 86, 40, 92, 60, 100, 82);
        cairo_line_to(cr, 130, 82);
        cairo_line_to(cr, 100, 10);
        cairo_close_path(cr);
        SetColor(cr, WithAlpha(Darker(Hex(0x9A9286), 0.45), 0.6));
        cairo_fill(cr);
        for (int i = 0; i < 4; ++i) {
            const double ly = 34 + i * 12;
            cairo_move_to(cr, 58 + i * 2, ly + 4);
            cairo_curve_to(cr, 70, ly, 96, ly + 5, 112 - i * 2, ly + 1);
            SetColor(cr, WithAlpha(Darker(Hex(0x9A9286), 0.55), 0.5));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
        // Moss on the peak and the waterfall down its face into a pool.
        for (int i = 0; i < 5; ++i)
            Leaf(cr, 62 + i * 12, 46 + (i % 2) * 10, -M_PI / 2 + (i - 2) * 0.5, 12, Pal::Leaf);
        auto pool = [](cairo_t* k) { EllipsePath(k, 86, 88, 14, 5); };
        TBodyStyle water;
        water.Base = Hex(0x4AB8D8);
        water.OutlineWidth = 1.2;
        water.RimWidth = 1.5;
        water.ShadowAlpha = 0;
        water.HighlightAlpha = 0.5;
        DrawBody(cr, pool, water);
        cairo_move_to(cr, 84, 22);
        cairo_curve_to(cr, 86, 48, 82, 62, 86, 86);
        cairo_set_source_rgba(cr, 0.85, 0.97, 1, 0.95);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_move_to(cr, 83, 30);
        cairo_curve_to(cr, 84, 50, 81, 62, 84, 84);
        cairo_set_source_rgba(cr, 0.5, 0.8, 0.95, 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        for (double sx : {78.0, 86.0, 94.0}) Sparkle(cr, sx, 86 + (sx == 86 ? -3 : 0), 2.2, 0.9);
        Palm(cr, 42, 98, 40, 56, 36, 31);
        Palm(cr, 130, 100, 132, 58, 34, 32);
        // The canopy: two tones of leaves, lit from the upper left, and a few red blossoms.
        for (int i = 0; i < 8; ++i) {
            const double bx = 30 + i * 16 + rng.Range(-3, 3), by = 96 + (i % 2) * 7;
            Bush(cr, bx, by, rng.Range(13, 17), rng.NextU64(), Mix(Hex(0x3FAE45), Hex(0x1F7A2A), rng.Next()),
                 Hex(0xFF6F5E), i % 3 == 0 ? 1 : 0);
            Highlight(cr, bx - 5, by - 6, 5, 2.5, -0.5, 0.35);
        }
        break;
    }
    case 4: { // Flower meadow.
        Ground(cr, w, h, 110, {Hex(0x9BE05A), 14});
        static const uint32_t petals[] = {0xFF5C8A, 0xFFD23A, 0xFF8A1C, 0xB86BFF, 0xFFFFFF, 0x5CC6E8};
        for (int i = 0; i < 16; ++i) {
            double x = rng.Range(34, 146), y = rng.Range(56, 112);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + 10);
            SetColor(cr, Pal::LeafDark);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            Flower(cr, x, y, rng.Range(6, 10), Hex(petals[i % 6]), 5, rng.Range(0, 1));
        }
        Flower(cr, 90, 58, 17, Hex(0xFF5C8A), 6, 0.2);
        break;
    }
    case 5: { // Fantasia: a wizard's tower among crystal spires, a glowing pool and toadstools.
        Ground(cr, w, h, 120, {Hex(0x9A86E8), 15});
        // A soft shimmer over the enchanted ground.
        for (int i = 0; i < 5; ++i)
            RadialGlow(cr, rng.Range(40, 160), rng.Range(140, 185), 0, rng.Range(10, 18),
                       WithAlpha(Hex(0xFFF0FF), 0.35));
        auto pool = [](cairo_t* k) { EllipsePath(k, 146, 190, 18, 7); };
        TBodyStyle water;
        water.Base = Hex(0x7FE8F0);
        water.OutlineColor = Darker(Hex(0x4A9AB0), 0.3);
        water.OutlineWidth = 1.3;
        water.RimWidth = 2;
        water.ShadowAlpha = 0;
        water.HighlightAlpha = 0.7;
        Glow(cr, pool, Hex(0xBFFFFF), 6, 0.6);
        DrawBody(cr, pool, water);
        Crystal(cr, 60, 160, 22, 70, Hex(0x7FE0F0));
        Crystal(cr, 140, 166, 20, 60, Hex(0xE07FD8));
        // The tower: a round stone body, lit from the left, with courses, a door and warm windows.
        auto tower = [](cairo_t* k) { RoundedRectPath(k, 84, 60, 28, 110, 4); };
        TBodyStyle stone;
        stone.Base = Hex(0xF2E6FF);
        stone.LightX = 0.2;
        DrawBody(cr, tower, stone);
        cairo_save(cr);
        tower(cr);
        cairo_clip(cr);
        cairo_pattern_t* round = cairo_pattern_create_linear(84, 0, 112, 0);
        cairo_pattern_add_color_stop_rgba(round, 0, 1, 1, 1, 0.35);
        cairo_pattern_add_color_stop_rgba(round, 0.45, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(round, 1, 0.35, 0.2, 0.55, 0.35);
        cairo_set_source(cr, round);
        cairo_paint(cr);
        cairo_pattern_destroy(round);
        for (int i = 0; i < 9; ++i) {
            const double cy = 70 + i * 11;
            cairo_move_to(cr, 84, cy);
            cairo_curve_to(cr, 92, cy + 2, 104, cy + 2, 112, cy);
            SetColor(cr, WithAlpha(Hex(0x9A86C8), 0.55));
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
        for (int i = 0; i < 3; ++i) {
            RadialGlow(cr, 98, 87 + i * 24, 0, 10, WithAlpha(Hex(0xFFE07A), 0.45));
            RoundedRectPath(cr, 93, 80 + i * 24, 10, 14, 5);
            SetColor(cr, Hex(0xFFE07A));
            cairo_fill_preserve(cr);
            SetColor(cr, Pal::Ink);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        auto door = [](cairo_t* k) {
            cairo_move_to(k, 92, 170);
            cairo_line_to(k, 92, 158);
            cairo_curve_to(k, 92, 151, 104, 151, 104, 158);
            cairo_line_to(k, 104, 170);
            cairo_close_path(k);
        };
        DrawBody(cr, door, TBodyStyle{Hex(0x9A5A3A)});
        auto cone = [](cairo_t* k) {
            cairo_move_to(k, 78, 64);
            cairo_line_to(k, 98, 14);
            cairo_line_to(k, 118, 64);
            cairo_close_path(k);
        };
        TBodyStyle roof;
        roof.Base = Hex(0x9A5AE8);
        roof.LightX = 0.25;
        DrawBody(cr, cone, roof);
        // A pennant on the roof's point.
        cairo_move_to(cr, 98, 15);
        cairo_line_to(cr, 98, 4);
        SetColor(cr, Pal::Ink);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        auto flag = [](cairo_t* k) {
            cairo_move_to(k, 98.5, 4);
            cairo_line_to(k, 109, 7);
            cairo_line_to(k, 98.5, 10);
            cairo_close_path(k);
        };
        TBodyStyle pennant;
        pennant.Base = Hex(0xFFD23A);
        pennant.OutlineWidth = 1;
        pennant.RimWidth = 0;
        pennant.ShadowAlpha = 0;
        DrawBody(cr, flag, pennant);
        Crystal(cr, 40, 176, 14, 40, Hex(0xB0F0A0));
        Crystal(cr, 158, 180, 14, 38, Hex(0xFFE07A));
        // Toadstools by the tower's foot.
        for (int i = 0; i < 3; ++i) {
            const double mx = 64 + i * 11, my = 186 + (i % 2) * 4, mr = 5 - i * 0.8;
            auto stem = [=](cairo_t* k) { RoundedRectPath(k, mx - 1.6, my - mr * 0.6, 3.2, mr * 1.3, 1.2); };
            DrawBody(cr, stem, TBodyStyle{Pal::Cream});
            auto cap = [=](cairo_t* k) {
                cairo_move_to(k, mx - mr, my - mr * 0.4);
                cairo_curve_to(k, mx - mr, my - mr * 1.5, mx + mr, my - mr * 1.5, mx + mr, my - mr * 0.4);
                cairo_close_path(k);
            };
            TBodyStyle cs;
            cs.Base = i == 1 ? Hex(0x5CC6E8) : Hex(0xFF5C8A);
            cs.OutlineWidth = 1.1;
            cs.RimWidth = 0;
            DrawBody(cr, cap, cs);
            cairo_arc(cr, mx - mr * 0.35, my - mr * 0.85, 0.9, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
            cairo_fill(cr);
        }
        for (int i = 0; i < 6; ++i) Sparkle(cr, rng.Range(20, 175), rng.Range(10, 120), rng.Range(4, 8), 0.9);
        break;
    }
    default: { // The heroine's garden: a cottage among flowers.
        Ground(cr, w, h, 66, {Hex(0x7ED04E), 16});
        auto wall = [](cairo_t* k) { RoundedRectPath(k, 56, 28, 30, 24, 3); };
        DrawBody(cr, wall, TBodyStyle{Pal::Cream});
        auto roof = [](cairo_t* k) {
            cairo_move_to(k, 50, 32);
            cairo_line_to(k, 71, 12);
            cairo_line_to(k, 92, 32);
            cairo_close_path(k);
        };
        DrawBody(cr, roof, TBodyStyle{Pal::Coral});
        RoundedRectPath(cr, 66, 38, 9, 14, 3);
        SetColor(cr, Hex(0x8A5A2A));
        cairo_fill(cr);
        Flower(cr, 36, 48, 6, Hex(0xFF5C8A), 5, 0.1);
        Flower(cr, 104, 46, 6, Pal::Gold, 5, 0.4);
        Flower(cr, 112, 56, 5, Hex(0xB86BFF), 5, 0.7);
        Bush(cr, 30, 58, 10, 3, Pal::Leaf, Pal::Coral, 1);
        break;
    }
    }
}

void Digit(cairo_t* cr, const TCell& c, int digit, double size, TColor top, TColor bottom, bool leftAligned) {
    TTextStyle ts = CaptionStyle(size > 16 ? 2.0 : 1.6);
    ts.Fill = top;
    ts.FillBottom = bottom;
    ts.Font = LetterFace + " " + std::to_string(size * 0.75);
    std::string s(1, char('0' + digit));
    double w, h;
    MeasureText(cr, s, ts, w, h);
    double cx = leftAligned ? w / 2 + 2 : c.W / 2;
    DrawTextSqueezed(cr, s, cx, c.H / 2, 1.5, 1.5, c.W - 1.5, c.H - 1.5, ts);
}

} // namespace

ARTGEN_FAMILY(Map) {
    Sink.Jpeg("MapBG", [](cairo_t* cr, const TCell&) {
        // Deep sea with lighter water towards the middle, where the islands lie.
        cairo_pattern_t* g = cairo_pattern_create_radial(420, 330, 60, 420, 330, 560);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.36, 0.80, 0.86);
        cairo_pattern_add_color_stop_rgb(g, 0.55, 0.18, 0.58, 0.80);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.10, 0.36, 0.62);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        // Shallow lagoons under the islands (their centres on the map).
        const double lag[6][4] = {{252, 430, 120, 90}, {155, 270, 120, 85},  {406, 250, 105, 70},
                                  {578, 420, 110, 80}, {655, 225, 110, 130}, {408, 368, 85, 50}};
        for (auto& l : lag) {
            cairo_pattern_t* s = cairo_pattern_create_radial(l[0], l[1], 0, l[0], l[1], l[2]);
            cairo_pattern_add_color_stop_rgba(s, 0, 0.6, 0.95, 0.9, 0.55);
            cairo_pattern_add_color_stop_rgba(s, 1, 0.6, 0.95, 0.9, 0);
            cairo_save(cr);
            cairo_translate(cr, 0, l[1]);
            cairo_scale(cr, 1, l[3] / l[2]);
            cairo_translate(cr, 0, -l[1]);
            cairo_set_source(cr, s);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_pattern_destroy(s);
        }
        // Little wave crests over the whole sea.
        TRng rng(21);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 260; ++i) {
            double x = rng.Range(0, 800), y = rng.Range(0, 600), s = rng.Range(4, 9);
            cairo_move_to(cr, x - s, y);
            cairo_curve_to(cr, x - s * 0.5, y - s * 0.5, x + s * 0.5, y - s * 0.5, x + s, y);
            cairo_set_source_rgba(cr, 1, 1, 1, rng.Range(0.15, 0.4));
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        }
        // A compass rose in the top-left corner.
        const double cx = 80, cy = 90;
        cairo_arc(cr, cx, cy, 46, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 0.97, 0.85, 0.25);
        cairo_fill(cr);
        cairo_arc(cr, cx, cy, 46, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.23, 0.12, 0.07, 0.5);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4 - M_PI / 2, r = i % 2 ? 26 : 42;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + std::cos(a - 0.2) * 9, cy + std::sin(a - 0.2) * 9);
            cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
            cairo_line_to(cr, cx + std::cos(a + 0.2) * 9, cy + std::sin(a + 0.2) * 9);
            cairo_close_path(cr);
            if (i == 0)
                cairo_set_source_rgba(cr, 0.9, 0.3, 0.25, 0.9);
            else
                cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.8);
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, 0.23, 0.12, 0.07, 0.7);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        // A little sailing boat and a few birds.
        auto hull = [](cairo_t* k) {
            cairo_move_to(k, 700, 470);
            cairo_line_to(k, 750, 470);
            cairo_line_to(k, 740, 482);
            cairo_line_to(k, 708, 482);
            cairo_close_path(k);
        };
        DrawBody(cr, hull, TBodyStyle{Hex(0xA8602B)});
        auto sail = [](cairo_t* k) {
            cairo_move_to(k, 724, 466);
            cairo_line_to(k, 724, 424);
            cairo_line_to(k, 748, 464);
            cairo_close_path(k);
        };
        DrawBody(cr, sail, TBodyStyle{Pal::Cream});
        Bird(cr, 300, 70, 6);
        Bird(cr, 318, 62, 5);
        Bird(cr, 720, 330, 6);
        Vignette(cr, 800, 600, 0.45);
    });

    for (int n = 1; n <= 6; ++n)
        Sink.Sheet("MapIsland" + std::to_string(n), [n](cairo_t* cr, const TCell& c) { Island(cr, c, n); });

    Sink.Sheet("IslandNames", [](cairo_t* cr, const TCell& c) {
        static const char* names[6] = {"Тропики", "Радуга", "Джунгли", "Цветы", "Фантазия", "Сад Квенны"};
        TTextStyle ts = CaptionStyle(2.4);
        ts.Font = LetterFace + " " + std::to_string(18 * 0.75);
        double w, h;
        MeasureText(cr, names[c.Index], ts, w, h);
        double pw = std::min(c.W - 10, w + 30), ph = 30;
        Plaque(cr, (c.W - pw) / 2, 28 - ph / 2, pw, ph, 13);
        FitText(cr, names[c.Index], c.W / 2, 28, pw - 16, ph, 18, ts);
    });

    Sink.Sheet("MapArrow", [](cairo_t* cr, const TCell& c) {
        double t = c.Index / 18.0 * 2 * M_PI;
        double bob = (1 - std::cos(t)) * 6; // 0 .. 12
        double squash = 1 + 0.06 * std::cos(t);
        cairo_save(cr);
        cairo_translate(cr, c.W / 2, 4 + bob);
        cairo_scale(cr, 1 / squash, squash);
        auto arrow = [](cairo_t* k) {
            cairo_move_to(k, -9, 0);
            cairo_line_to(k, 9, 0);
            cairo_line_to(k, 9, 18);
            cairo_line_to(k, 19, 18);
            cairo_line_to(k, 0, 40);
            cairo_line_to(k, -19, 18);
            cairo_line_to(k, -9, 18);
            cairo_close_path(k);
        };
        TBodyStyle st;
        st.Base = Pal::Gold;
        st.OutlineWidth = 2;
        st.RimWidth = 2.5;
        st.HighlightAlpha = 0.9;
        DrawBody(cr, arrow, st);
        cairo_restore(cr);
    });

    Sink.Sheet("MapTitle", [](cairo_t* cr, const TCell& c) {
        // A ribbon banner with folded ends.
        for (int s = -1; s <= 1; s += 2) {
            double ex = c.W / 2 + s * (c.W / 2 - 52);
            auto end = [=](cairo_t* k) {
                cairo_move_to(k, ex, 20);
                cairo_line_to(k, ex + s * 48, 20);
                cairo_line_to(k, ex + s * 36, 37);
                cairo_line_to(k, ex + s * 48, 54);
                cairo_line_to(k, ex, 54);
                cairo_close_path(k);
            };
            DrawBody(cr, end, TBodyStyle{Hex(0x2F8A2E)});
        }
        auto band = [=](cairo_t* k) {
            cairo_move_to(k, 40, 12);
            cairo_curve_to(k, 160, 4, c.W - 160, 4, c.W - 40, 12);
            cairo_line_to(k, c.W - 40, 46);
            cairo_curve_to(k, c.W - 160, 38, 160, 38, 40, 46);
            cairo_close_path(k);
        };
        TBodyStyle bs;
        bs.Base = Hex(0x49B23E);
        bs.LightY = 0.2;
        bs.RimWidth = 3;
        bs.HighlightAlpha = 0.5;
        DrawBody(cr, band, bs);
        TTextStyle ts = CaptionStyle(2.6);
        FitText(cr, "Карта островов", c.W / 2, 27, c.W - 120, 34, 27, ts);
        Flower(cr, 52, 14, 9, Pal::Coral, 5, 0.2);
        Flower(cr, c.W - 52, 14, 9, Hex(0xFFB3D9), 5, 0.6);
    });

    for (int side = 0; side < 2; ++side)
        Sink.Sheet(side == 0 ? "CornerLeftPanel" : "CornerRightPanel", [side](cairo_t* cr, const TCell& c) {
            // A wooden board leaning into its corner; its outer edges run off the screen,
            // its inner edges, shadow and sprig end a pixel inside the picture.
            double x = side == 0 ? -20 : 7, w = c.W + 13;
            Plaque(cr, x, 16, w, 90, 22);
            Slot(cr, side == 0 ? 5 : 14, 27, 106, 50, 16);
            double lx = side == 0 ? c.W - 24 : 24;
            LeafSprig(cr, lx, 24, side == 0 ? -1.3 : -M_PI + 1.3, 18, 4, 60 + side);
            Flower(cr, lx, 23, 8, side == 0 ? Pal::Coral : Hex(0xFFB3D9), 5, 0.3);
        });

    Sink.Sheet("MoneyPanel", [](cairo_t* cr, const TCell& c) {
        // flush with the screen's top and right edges; a clear pixel on the left and below
        Plaque(cr, 3, -20, c.W + 10, 74, 20);
        Slot(cr, 36, 14, 116, 32, 12);
        Coin(cr, 22, 28, 15);
        Leaf(cr, 7, 47, 0.5, 10, Pal::Leaf);
        Leaf(cr, 10, 45, 1.1, 8, Pal::LeafLight);
    });
    Sink.Sheet("Money", [](cairo_t* cr, const TCell& c) {
        Digit(cr, c, c.Index, 18, Hex(0xFFF4B0), Pal::Gold, false);
    });
    Sink.Sheet("MoneyBlur", [](cairo_t* cr, const TCell& c) {
        // A digit rolling past, smeared along its motion: bright gold streaks that fade at both
        // ends, three phases of the roll.
        TTextStyle ts;
        ts.Fill = Hex(0xFFF4B0);
        ts.FillBottom = Pal::Gold;
        ts.OutlineWidth = 0;
        ts.Shadow = false;
        ts.Font = LetterFace + " " + std::to_string(17 * 0.75);
        cairo_push_group(cr);
        for (int k = -1; k <= 1; ++k) {
            std::string d(1, char('0' + (c.Index * 3 + k + 4) % 10));
            DrawText(cr, d, c.W / 2, c.H / 2 + k * 17 + c.Index * 5 - 5, ts);
        }
        cairo_pattern_t* p = cairo_pop_group(cr);
        for (int s = -5; s <= 5; ++s) {
            cairo_save(cr);
            cairo_translate(cr, 0, s * 1.2);
            cairo_set_source(cr, p);
            cairo_paint_with_alpha(cr, 0.16);
            cairo_restore(cr);
        }
        cairo_pattern_destroy(p);
        // Fade the streak out towards the top and bottom edges, gone a pixel and a half before them.
        cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, c.H);
        cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(fade, 1.5 / c.H, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(fade, 0.3, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(fade, 0.7, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(fade, 1 - 1.5 / c.H, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 1);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        cairo_set_source(cr, fade);
        cairo_paint(cr);
        cairo_pattern_destroy(fade);
    });
    // The drifting clouds of the map, the level selection and the garden: two kinds.
    Sink.Sheet("MovingClouds", [](cairo_t* cr, const TCell& c) {
        if (c.Index == 0)
            Cloud(cr, c.W / 2, c.H / 2 + 8, c.W - 24, c.H - 24, 91, 0.95);
        else
            Cloud(cr, c.W / 2, c.H / 2 + 10, c.W * 0.7, c.H * 0.6, 92, 0.9);
    });
    Sink.Sheet("InGameMenuButton", [](cairo_t* cr, const TCell& c) {
        WoodButton(cr, c, TCaption{"Меню", 14, 6}, plWood, blThree, 4);
    });
}
