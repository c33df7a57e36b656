// Level selection: the meadow background (late-loaded) and its foreground overlay, the level dots
// and their medals, the island logo, the level information panel with its digits and captions, and
// the garden shortcut panel.
//
// Sizes chosen here:
//   LevelDot 3x1 of 44x44         drawn centred at (X-17, Y-17) at 0.7..1.0; 0 locked, 1 open,
//                                 2 the glow drawn additively over an open dot
//   LevelSelDotMedal 3x1 of 40x40 bronze, silver, gold, drawn at 0.55..1.0 beside a dot
//   LevelSelMedal 3x1 of 56x56    the panel's medal at +(216,83)
//   IslandLogo 1x6 of 280x96      on the top-left panel at (0,0), one per island 1..6
//   LevelSelInfoPanel 330x150     at (456,10); it carries the "Уровень" label and the dash between
//                                 the island digit (+165) and the level digits (+190)
//   LevelSelLevelInfo 10x1 of 16x24, glyphs set at the left of their cells (a narrow 1 lets the
//                                 next digit move in to +200)
//   LevelSelPanelCaps 1x4 of 116x24 0 "not played", 1 "time" with the colon of the best time at
//                                 +107 (the digit image has no eleventh pattern for it), 2 action,
//                                 3 challenge; texts start 3 px into the cell, so the first
//                                 letter's outline keeps a clear border
//   LevelSelTimeScore 10x1 of 10x16 minutes at +237, seconds at +263
//   QuenShortcutPanel 174x44      at (313,556); its button (150x36) fits at +(12,5)

#include "core/Registry.h"
#include "core/Style.h"
#include "families/MenuKit.h"
#include "families/Scenery.h"

#include <cmath>

using namespace menukit;
using namespace scenery;

namespace {

void LeftText(cairo_t* cr, const std::string& text, double x, double cy, double size, TTextStyle ts) {
    ts.Font = LetterFace + " " + std::to_string(size * 0.75);
    double w, h;
    MeasureText(cr, text, ts, w, h);
    DrawText(cr, text, x + w / 2, cy, ts);
}

void Medal(cairo_t* cr, double cx, double cy, double r, int kind, bool ribbon) {
    static const uint32_t metals[3] = {0xD08A4A, 0xD8DEE6, 0xFFC928};
    TColor metal = Hex(metals[kind]);
    if (ribbon) {
        for (int s = -1; s <= 1; s += 2) {
            auto band = [=](cairo_t* k) {
                cairo_move_to(k, cx + s * r * 0.15, cy - r * 0.2);
                cairo_line_to(k, cx + s * r * 0.75, cy - r * 1.25);
                cairo_line_to(k, cx + s * r * 0.25, cy - r * 1.3);
                cairo_line_to(k, cx - s * r * 0.2, cy - r * 0.4);
                cairo_close_path(k);
            };
            TBodyStyle bs;
            bs.Base = s < 0 ? Hex(0x3A6FD8) : Hex(0xE04A4A);
            bs.OutlineWidth = 1.2;
            bs.RimWidth = 0;
            bs.ShadowAlpha = 0.2;
            DrawBody(cr, band, bs);
        }
    }
    auto disc = [=](cairo_t* k) { EllipsePath(k, cx, cy, r, r); };
    TightShadow(cr, disc, 0.8, 1.2, 2, 0.4);
    TBodyStyle st;
    st.Base = metal;
    st.OutlineColor = Darker(metal, 0.65);
    st.OutlineWidth = std::max(1.2, r * 0.08);
    st.RimWidth = r * 0.15;
    st.ShadowAlpha = 0;
    DrawBody(cr, disc, st);
    cairo_new_path(cr);
    StarPath(cr, cx, cy + r * 0.03, r * 0.25, r * 0.58, 5, 0);
    SetColor(cr, Lighter(metal, 0.45));
    cairo_fill_preserve(cr);
    SetColor(cr, WithAlpha(Darker(metal, 0.6), 0.9));
    cairo_set_line_width(cr, std::max(0.8, r * 0.06));
    cairo_stroke(cr);
    Highlight(cr, cx - r * 0.35, cy - r * 0.4, r * 0.35, r * 0.2, -0.6, 0.8);
}

// The emblem of island n (1..6) in a round badge.
void Emblem(cairo_t* cr, double cx, double cy, double r, int n) {
    static const uint32_t rims[6] = {0x2BA8C8, 0xE06AB0, 0x2E8C34, 0xFF8A1C, 0x8E6AE0, 0x4CAF3A};
    auto disc = [=](cairo_t* k) { EllipsePath(k, cx, cy, r, r); };
    TBodyStyle st;
    st.Base = Hex(rims[n - 1]);
    st.OutlineWidth = 2;
    st.RimWidth = 3;
    DrawBody(cr, disc, st);
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * M_PI);
    cairo_clip(cr);
    VerticalGradient(cr, cx + r, cy - r, cy + r, Hex(0x9FDCF8), Hex(0xCFF0FF), Hex(0x9FE0D8));
    switch (n) {
    case 1:
        Palm(cr, cx - r * 0.1, cy + r, cx + r * 0.1, cy - r * 0.25, r * 1.1, 7);
        break;
    case 2: {
        static const uint32_t bands[5] = {0xFF5A5A, 0xFFB03A, 0xFFE04A, 0x6ED84A, 0x4AA8F0};
        for (int i = 0; i < 5; ++i) {
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy + r * 0.5, r * (0.75 - i * 0.1), M_PI, 2 * M_PI);
            SetColor(cr, Hex(bands[i]));
            cairo_set_line_width(cr, r * 0.1);
            cairo_stroke(cr);
        }
        break;
    }
    case 3:
        for (int i = 0; i < 5; ++i)
            Leaf(cr, cx, cy + r * 0.6, -M_PI / 2 + (i - 2) * 0.45, r * 0.95, Pal::Leaf);
        break;
    case 4:
        Flower(cr, cx, cy, r * 0.55, Hex(0xFF5C8A), 6, 0.2);
        break;
    case 5: {
        auto crystal = [=](cairo_t* k) {
            cairo_move_to(k, cx, cy - r * 0.65);
            cairo_line_to(k, cx + r * 0.3, cy - r * 0.1);
            cairo_line_to(k, cx, cy + r * 0.65);
            cairo_line_to(k, cx - r * 0.3, cy - r * 0.1);
            cairo_close_path(k);
        };
        DrawBody(cr, crystal, TBodyStyle{Hex(0xB08AF0)});
        Sparkle(cr, cx + r * 0.45, cy - r * 0.4, r * 0.3, 1);
        break;
    }
    default: {
        auto roof = [=](cairo_t* k) {
            cairo_move_to(k, cx - r * 0.55, cy);
            cairo_line_to(k, cx, cy - r * 0.5);
            cairo_line_to(k, cx + r * 0.55, cy);
            cairo_close_path(k);
        };
        auto wall = [=](cairo_t* k) {
            RoundedRectPath(k, cx - r * 0.4, cy - r * 0.05, r * 0.8, r * 0.55, 2);
        };
        DrawBody(cr, wall, TBodyStyle{Pal::Cream});
        DrawBody(cr, roof, TBodyStyle{Pal::Coral});
        break;
    }
    }
    cairo_restore(cr);
    cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * M_PI);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

} // namespace

ARTGEN_FAMILY(LevelSelection) {
    Sink.Jpeg("LevelSelBG", [](cairo_t* cr, const TCell&) {
        // Sky and far hills at the top, a wide sunny meadow where the level path lies.
        VerticalGradient(cr, 800, 0, 170, Hex(0x64BEF0), Hex(0xA8E2F8), Hex(0xE8F6E0), 0.6);
        Sun(cr, 120, 40, 26, 0.1);
        Cloud(cr, 300, 60, 150, 50, 31, 0.9);
        Cloud(cr, 620, 110, 120, 40, 32, 0.8);
        Hills(cr, -20, 820, 170, 60, 6, 33, Hex(0x8FCB8A), Hex(0x9ED49A));
        Hills(cr, -20, 820, 190, 50, 5, 34, Hex(0x6FBF5A), Hex(0x7CC865));
        // The meadow: lighter in the middle, deeper green at the edges.
        cairo_save(cr);
        cairo_rectangle(cr, 0, 180, 800, 420);
        cairo_pattern_t* m = cairo_pattern_create_radial(400, 380, 40, 400, 380, 520);
        cairo_pattern_add_color_stop_rgb(m, 0, 0.62, 0.86, 0.38);
        cairo_pattern_add_color_stop_rgb(m, 0.6, 0.45, 0.76, 0.28);
        cairo_pattern_add_color_stop_rgb(m, 1, 0.25, 0.55, 0.2);
        cairo_set_source(cr, m);
        cairo_fill(cr);
        cairo_pattern_destroy(m);
        cairo_restore(cr);
        // A line of distant trees whose feet hide behind the nearest hills.
        {
            TRng tr(52);
            for (int i = 0; i < 18; ++i) {
                double x = 10 + i * 46 + tr.Range(-12, 12), y = 206 + tr.Range(-4, 4), r = tr.Range(11, 17);
                TColor c = Mix(Hex(0x3E8A3C), Hex(0x5FA852), tr.Next());
                for (int k = 0; k < 3; ++k) {
                    cairo_arc(cr, x + (k - 1) * r * 0.55, y - r * (k == 1 ? 1.35 : 0.9),
                              r * (k == 1 ? 0.85 : 0.7), 0, 2 * M_PI);
                    SetColor(cr, c);
                    cairo_fill(cr);
                }
                cairo_arc(cr, x - r * 0.35, y - r * 1.7, r * 0.35, 0, 2 * M_PI);
                cairo_set_source_rgba(cr, 1, 1, 0.8, 0.15);
                cairo_fill(cr);
            }
        }
        Hills(cr, -20, 820, 210, 26, 8, 35, Hex(0x74C25A), Hex(0x8ED466));
        // Texture: soft light patches, blades and tiny flowers.
        TRng rng(36);
        for (int i = 0; i < 40; ++i) {
            double x = rng.Range(0, 800), y = rng.Range(220, 600), r = rng.Range(30, 80);
            cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
            cairo_pattern_add_color_stop_rgba(p, 0, 0.85, 1, 0.55, 0.12);
            cairo_pattern_add_color_stop_rgba(p, 1, 0.85, 1, 0.55, 0);
            cairo_set_source(cr, p);
            cairo_paint(cr);
            cairo_pattern_destroy(p);
        }
        for (int i = 0; i < 900; ++i) {
            double x = rng.Range(0, 800), y = rng.Range(215, 600), s = 2 + (y - 200) / 80;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + rng.Range(-1.5, 1.5), y - s);
            cairo_set_source_rgba(cr, 0.15, 0.4, 0.1, rng.Range(0.15, 0.35));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        static const uint32_t dots[] = {0xFFFFFF, 0xFFE04A, 0xFF8FB8, 0xB8A0FF};
        for (int i = 0; i < 120; ++i) {
            double x = rng.Range(0, 800), y = rng.Range(220, 600);
            cairo_arc(cr, x, y, rng.Range(1.2, 2.4), 0, 2 * M_PI);
            SetColor(cr, WithAlpha(Hex(dots[i % 4]), 0.85));
            cairo_fill(cr);
        }
        // Distant trees on the hills, stones, mushrooms and flower patches kept small and soft so
        // the level path reads over them.
        for (int i = 0; i < 14; ++i) {
            double x = rng.Range(40, 760), y = rng.Range(250, 580), r = rng.Range(18, 34);
            static const uint32_t patch[] = {0xFFFFFF, 0xFFE04A, 0xFF8FB8, 0xB8A0FF, 0xFF6F5E};
            TColor pc = Hex(patch[i % 5]);
            for (int k = 0; k < 14; ++k) {
                double a = rng.Range(0, 2 * M_PI), d = rng.Range(0, r);
                double fx = x + std::cos(a) * d, fy = y + std::sin(a) * d * 0.45;
                for (int p = 0; p < 5; ++p) {
                    double pa = p * 2 * M_PI / 5;
                    cairo_arc(cr, fx + std::cos(pa) * 1.8, fy + std::sin(pa) * 1.2, 1.5, 0, 2 * M_PI);
                }
                SetColor(cr, WithAlpha(pc, 0.9));
                cairo_fill(cr);
                cairo_arc(cr, fx, fy, 0.9, 0, 2 * M_PI);
                SetColor(cr, Pal::Gold);
                cairo_fill(cr);
            }
        }
        for (int i = 0; i < 7; ++i) {
            double x = rng.Range(60, 740), y = rng.Range(260, 590);
            auto stone = [=](cairo_t* k) { EllipsePath(k, x, y, 7 + i % 3 * 2, 4.5 + i % 2); };
            TBodyStyle st;
            st.Base = Hex(0xB8B0A0);
            st.OutlineWidth = 1.1;
            st.RimWidth = 0;
            st.ShadowAlpha = 0.3;
            st.HighlightAlpha = 0.5;
            DrawBody(cr, stone, st);
        }
        for (int i = 0; i < 4; ++i) {
            double x = rng.Range(80, 720), y = rng.Range(300, 580);
            auto stem = [=](cairo_t* k) { RoundedRectPath(k, x - 2, y - 7, 4, 8, 2); };
            auto cap = [=](cairo_t* k) {
                cairo_move_to(k, x - 7, y - 6);
                cairo_curve_to(k, x - 6, y - 14, x + 6, y - 14, x + 7, y - 6);
                cairo_close_path(k);
            };
            TBodyStyle ms;
            ms.Base = Pal::Cream;
            ms.OutlineWidth = 1;
            ms.RimWidth = 0;
            ms.ShadowAlpha = 0.25;
            DrawBody(cr, stem, ms);
            ms.Base = Hex(0xE04A3A);
            DrawBody(cr, cap, ms);
            cairo_arc(cr, x - 2, y - 10, 1.2, 0, 2 * M_PI);
            cairo_arc(cr, x + 3, y - 9, 1, 0, 2 * M_PI);
            SetColor(cr, Pal::White);
            cairo_fill(cr);
        }
        // Soft shade of clouds drifting over the meadow.
        for (int i = 0; i < 3; ++i) {
            double x = 150 + i * 260, y = 330 + (i % 2) * 150;
            cairo_pattern_t* sh = cairo_pattern_create_radial(x, y, 0, x, y, 140);
            cairo_pattern_add_color_stop_rgba(sh, 0, 0.05, 0.2, 0.05, 0.12);
            cairo_pattern_add_color_stop_rgba(sh, 1, 0.05, 0.2, 0.05, 0);
            cairo_save(cr);
            cairo_translate(cr, 0, y);
            cairo_scale(cr, 1, 0.45);
            cairo_translate(cr, 0, -y);
            cairo_set_source(cr, sh);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_pattern_destroy(sh);
        }
        // Trees and bushes along the sides, away from the middle.
        Palm(cr, 30, 330, 46, 170, 130, 37);
        Palm(cr, 780, 360, 760, 190, 130, 38);
        Bush(cr, 20, 590, 70, 39, Pal::Leaf, Pal::Coral, 5);
        Bush(cr, 790, 590, 70, 40, Hex(0x3F9F3A), Pal::Gold, 5);
        Bush(cr, 400, 615, 60, 41, Pal::Leaf, Hex(0xFF8FB8), 4);
        Vignette(cr, 800, 600, 0.35);
    });
    Sink.Sheet("LevelSelBGTop", [](cairo_t* cr, const TCell& c) {
        // Foreground vines framing the meadow at the screen's sides: each climbs from below the
        // bottom edge up the side and curls over at its top; every leaf grows from the stem on a
        // short stalk. A garland hangs along the top. A 1-px clear border.
        cairo_rectangle(cr, 1, 1, c.W - 2, c.H - 2);
        cairo_clip(cr);
        for (int side = 0; side < 2; ++side) {
            const double edge = side ? 800 : 0, in = side ? -1 : 1;
            auto stemX = [=](double y) { return edge + in * (9 + 5 * std::sin(y * 0.028 + side * 1.7)); };
            auto stem = [&](cairo_t* k) {
                cairo_move_to(k, stemX(612), 612);
                for (double y = 600; y >= 190; y -= 6) cairo_line_to(k, stemX(y), y);
                // The tip curls in over the meadow.
                double x = stemX(190);
                cairo_curve_to(k, x, 170, x + in * 22, 160, x + in * 26, 176);
                cairo_curve_to(k, x + in * 28, 186, x + in * 18, 190, x + in * 16, 182);
            };
            cairo_save(cr);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_new_path(cr);
            stem(cr);
            SetColor(cr, Darker(Pal::LeafDark, 0.4));
            cairo_set_line_width(cr, 5.2);
            cairo_stroke(cr);
            cairo_new_path(cr);
            stem(cr);
            SetColor(cr, Mix(Pal::Leaf, Pal::LeafDark, 0.45));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_restore(cr);
            TRng rng(50 + side);
            for (int i = 0; i < 11; ++i) {
                double y = 214 + i * 36 + rng.Range(-6, 6), x = stemX(y);
                // Alternate leaves: inwards over the meadow, and outwards past the edge.
                bool inward = i % 3 != 2;
                double a =
                    (side ? M_PI : 0) + (inward ? rng.Range(-0.55, -0.15) : rng.Range(-2.4, -2.0)) * in;
                double sx = x + std::cos(a) * 5, sy = y + std::sin(a) * 5;
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, sx, sy);
                SetColor(cr, Darker(Pal::LeafDark, 0.3));
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                Leaf(cr, sx, sy, a, rng.Range(26, 36), Mix(Pal::Leaf, Pal::LeafDark, rng.Range(0, 0.5)));
                if (i % 4 == 1)
                    Flower(cr, x + in * 3, y + 14, 6, i % 8 == 1 ? Pal::Coral : Hex(0xFFB3D9), 5, 0.3);
            }
        }
        Vine(cr, 300, -4, 500, -4, 30, 2.5, 51);
        Flower(cr, 400, 22, 8, Pal::Coral, 5, 0.2);
    });
    Sink.Sheet("LevelDot", [](cairo_t* cr, const TCell& c) {
        double cx = c.W / 2, cy = c.H / 2;
        if (c.Index == 2) {
            cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 12, cx, cy, 20.5);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.8, 0);
            cairo_pattern_add_color_stop_rgba(g, 0.4, 1, 0.95, 0.6, 1);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.4, 0);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
            return;
        }
        bool open = c.Index == 1;
        auto disc = [=](cairo_t* k) { EllipsePath(k, cx, cy, 17, 17); };
        TightShadow(cr, disc, 0.8, 1.2, 2, 0.35);
        TBodyStyle st;
        st.ShadowAlpha = 0;
        st.Base = open ? Hex(0xFF7A2A) : Hex(0x9C968E);
        st.OutlineWidth = 1.8;
        st.RimWidth = 3;
        DrawBody(cr, disc, st);
        if (open) {
            Flower(cr, cx, cy, 12, Hex(0xFFF0A0), 5, 0.3);
        } else {
            // A little padlock.
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy - 3, 4.5, M_PI, 2 * M_PI);
            SetColor(cr, Hex(0x4A443E));
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
            auto body = [=](cairo_t* k) { RoundedRectPath(k, cx - 6.5, cy - 3, 13, 10, 2); };
            TBodyStyle ls;
            ls.Base = Hex(0xC8C2B8);
            ls.OutlineWidth = 1.2;
            ls.RimWidth = 0;
            ls.ShadowAlpha = 0.2;
            DrawBody(cr, body, ls);
        }
    });
    Sink.Sheet("LevelPathStone", [](cairo_t* cr, const TCell& c) {
        // A flat stepping stone of the path between two level dots, lit from the upper left, with a
        // soft shadow and a clear pixel round it.
        const double cx = c.W / 2.0 - 0.5, cy = c.H / 2.0 - 0.5;
        auto stone = [=](cairo_t* k) { EllipsePath(k, cx, cy, c.W / 2.0 - 2.5, c.H / 2.0 - 2.5); };
        TightShadow(cr, stone, 0.6, 1.0, 1.5, 0.3);
        TBodyStyle st;
        st.Base = Hex(0xE8DCC0);
        st.OutlineColor = Hex(0x8A7454);
        st.OutlineWidth = 1.1;
        st.RimWidth = 1.5;
        st.ShadowAlpha = 0;
        st.HighlightAlpha = 0.55;
        DrawBody(cr, stone, st);
    });
    Sink.Sheet("LevelSelDotMedal",
               [](cairo_t* cr, const TCell& c) { Medal(cr, c.W / 2, c.H / 2 + 1.5, 14, c.Index, true); });
    Sink.Sheet("LevelSelMedal",
               [](cairo_t* cr, const TCell& c) { Medal(cr, c.W / 2, c.H / 2 + 3, 20, c.Index, true); });

    Sink.Sheet("IslandLogo", [](cairo_t* cr, const TCell& c) {
        static const char* names[6] = {"Тропический остров", "Радужный остров", "Остров джунглей",
                                       "Цветочный остров",   "Остров фантазий", "Сад Квенны"};
        Plaque(cr, -20, -20, c.W + 2, 94, 26);
        Emblem(cr, 44, 40, 30, c.Index + 1);
        TTextStyle ts = CaptionStyle(2.4);
        FitText(cr, names[c.Index], 170, 40, 176, 40, 24, ts);
        LeafSprig(cr, c.W - 22, 62, M_PI * 0.3, 18, 3, 70 + c.Index);
    });

    Sink.Sheet("LevelSelInfoPanel", [](cairo_t* cr, const TCell& c) {
        MenuWindow(cr, c.W, c.H, "");
        TTextStyle ts = CaptionStyle(2);
        ts.Font = LetterFace + " " + std::to_string(19 * 0.75);
        double w, h;
        MeasureText(cr, "Уровень", ts, w, h);
        DrawText(cr, "Уровень", 158 - w / 2, 24, ts);
        // The dash between the island and the level number.
        RoundedRectPath(cr, 181.5, 23, 7, 3.5, 1.5);
        SetColor(cr, Pal::Cream);
        cairo_fill_preserve(cr);
        SetColor(cr, Pal::Ink);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // A round frame behind the objective logo at +(36,54).
        Slot(cr, 30, 48, 72, 72, 36);
    });
    Sink.Sheet("LevelSelLevelInfo", [](cairo_t* cr, const TCell& c) {
        TTextStyle ts = CaptionStyle(1.8);
        ts.FillBottom = Pal::Gold;
        ts.Font = LetterFace + " " + std::to_string(22 * 0.75);
        double w, h;
        MeasureText(cr, std::string(1, char('0' + c.Index)), ts, w, h);
        DrawTextSqueezed(cr, std::string(1, char('0' + c.Index)), 1.5 + w / 2, c.H / 2, 1.5, 1.5, c.W - 1.5,
                         c.H - 1.5, ts);
    });
    Sink.Sheet("LevelSelPanelCaps", [](cairo_t* cr, const TCell& c) {
        static const char* caps[4] = {"Не пройден", "Время", "На скорость!", "Испытание!"};
        TTextStyle ts = CaptionStyle(1.6);
        if (c.Index >= 2) ts.FillBottom = c.Index == 2 ? Hex(0xFFB060) : Hex(0xFF8A8A);
        // The outline (1.6) and the soft shadow (1 right, 2 down, blur 2) stay inside the cell.
        const double left = 3, right = c.Index == 1 ? 104 : c.W - 7;
        double size = c.Index >= 2 ? 14 : 15;
        for (double w = 0, h = 0; size > 9; size -= 0.5) {
            ts.Font = LetterFace + " " + std::to_string(size * 0.75);
            MeasureText(cr, caps[c.Index], ts, w, h);
            if (left + w <= right) break;
        }
        LeftText(cr, caps[c.Index], left, c.H / 2 - 1.5, size, ts);
        if (c.Index == 1) {
            // The colon of the best time (minutes end at +258, seconds start at +263 on the panel).
            for (double y : {6.5, 13.0}) {
                cairo_arc(cr, 109, y, 1.8, 0, 2 * M_PI);
                SetColor(cr, Pal::Cream);
                cairo_fill_preserve(cr);
                SetColor(cr, Pal::Ink);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
        }
    });
    Sink.Sheet("LevelSelTimeScore", [](cairo_t* cr, const TCell& c) {
        TTextStyle ts = CaptionStyle(1.4);
        ts.FillBottom = Hex(0xFFE9A0);
        ts.Shadow = false;
        ts.Font = LetterFace + " " + std::to_string(14 * 0.75);
        DrawTextSqueezed(cr, std::string(1, char('0' + c.Index)), c.W / 2, c.H / 2, 1.5, 1.5, c.W - 1.5,
                         c.H - 1.5, ts);
    });
    Sink.Sheet("QuenShortcutPanel", [](cairo_t* cr, const TCell& c) {
        // its bottom edge is the screen's; a clear pixel round the other sides
        Plaque(cr, 3, 3, c.W - 8, 60, 18);
        Slot(cr, 10, 5, 152, 37, 16);
        LeafSprig(cr, 8, 9, 0.55, 12, 3, 80);
        LeafSprig(cr, c.W - 10, 9, M_PI - 0.55, 12, 3, 81);
    });
}
