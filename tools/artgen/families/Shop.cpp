// The garden shop's window and its parts (all in Images/QuennaIsland, loaded with the island). The
// game lays them at offsets from the window's top-left (194, 32):
//
//   ShopWindow 412x548     the wooden window with its title; the list's darker panel from (26, 104)
//                          to (388, 428) with the thumb's groove at x 356..376, y 156..384; the money's
//                          caption and slot at (148..334, 444..474), the game writing the sum from
//                          x 242; the done button at (157, 490)
//   QuennaIslandTab1..4    3x1 of 92x60 at (14|95|191|282, 46): normal, hover, active; the active tab is
//                          the panel's colour down to its foot and opens into the panel
//   BuyTabCover 370x18     at (22, 101): the panel's top edge, laid over the inactive tabs' feet
//   BuySlotIconMask        1x4 of 88x88 at each row's place (56, 122 + 98 r): 0 the icon's window lit,
//                          1 its window dim (a locked item), 2 the frame with the price plate under the
//                          icon (the game writes the price at (43, 72)), 3 the glass over the icon
//   BuySlotIcons           10x3 of 66x50: the icon of item kind k at frame k - 1, drawn at (12, 12)
//   BuyItemButton          1x4 of 120x34 at (190, 76 + 98 r); BuyButtonMask its seat behind it
//   BuyWindowUp, BuyWindowDown 4x1 of 32x30 at (349, 126) and (349, 377)
//   BuyWindowTracker       2x1 of 24x30 (normal, hover), moving in the groove from (354, 159)
//   BuyWindowAsterisk      2x1 of 22x22: the star on a tab with something the money buys

#include "core/GameText.h"
#include "core/Registry.h"
#include "core/Style.h"
#include "families/GardenArt.h"
#include "families/MenuKit.h"

#include <cmath>

using namespace menukit;

namespace {

const TColor PanelTop = Hex(0x1E5238), PanelBottom = Hex(0x123A28);

std::string ShopWord(const std::string& key, const std::string& fallback) {
    return GameText("Garden.txt", key, fallback);
}

void PanelFill(cairo_t* cr, double y0, double y1) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(g, 0, PanelTop.R, PanelTop.G, PanelTop.B);
    cairo_pattern_add_color_stop_rgb(g, 1, PanelBottom.R, PanelBottom.G, PanelBottom.B);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
}

// The list panel in window coordinates (its top edge is the tab cover's).
void ListPanel(cairo_t* cr) {
    auto panel = [](cairo_t* c) { RoundedRectPath(c, 26, 104, 362, 324, 12); };
    cairo_new_path(cr);
    panel(cr);
    PanelFill(cr, 104, 428);
    cairo_fill(cr);
    RimShade(cr, panel, Hex(0x000000, 0.55), 4);
    Outline(cr, panel, WithAlpha(Pal::Gold, 0.7), 1.2);
    // The rows' faint separators and the thumb's groove.
    for (double y : {218.0, 316.0}) {
        cairo_move_to(cr, 44, y + 1);
        cairo_line_to(cr, 340, y + 1);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        cairo_move_to(cr, 44, y);
        cairo_line_to(cr, 340, y);
        SetColor(cr, WithAlpha(Pal::Gold, 0.35));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    Slot(cr, 357, 156, 18, 228, 9);
}

void Tab(cairo_t* cr, const TCell& c, const std::string& caption) {
    garden::ClipInside(cr, c.W, c.H);
    const bool active = c.Index == 2, hover = c.Index == 1;
    const double x0 = 4, x1 = c.W - 4, top = 6, foot = c.H - 1;
    auto tab = [=](cairo_t* k) {
        cairo_move_to(k, x0, foot);
        cairo_line_to(k, x0 + 4, top + 12);
        cairo_arc(k, x0 + 16, top + 12, 12, M_PI, 1.5 * M_PI);
        cairo_arc(k, x1 - 16, top + 12, 12, 1.5 * M_PI, 2 * M_PI);
        cairo_line_to(k, x1, foot);
        cairo_close_path(k);
    };
    if (active) {
        // The panel's own colour: it runs on into the panel below.
        cairo_new_path(cr);
        tab(cr);
        SetColor(cr, PanelTop);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_new_path(cr);
        tab(cr);
        cairo_clip(cr);
        RadialGlow(cr, c.W / 2, top + 10, 4, c.W * 0.5, WithAlpha(Hex(0xFFF0B0), 0.18));
        cairo_restore(cr);
        // The rim on its top and sides only.
        cairo_move_to(cr, x0 + 0.6, foot);
        cairo_line_to(cr, x0 + 4.6, top + 12);
        cairo_arc(cr, x0 + 16, top + 12, 11.4, M_PI, 1.5 * M_PI);
        cairo_arc(cr, x1 - 16, top + 12, 11.4, 1.5 * M_PI, 2 * M_PI);
        cairo_line_to(cr, x1 - 0.6, foot);
        SetColor(cr, WithAlpha(Pal::Gold, 0.85));
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    } else {
        TightShadow(cr, tab, 1, 1, 2, 0.35);
        cairo_save(cr);
        cairo_new_path(cr);
        tab(cr);
        cairo_clip(cr);
        const TColor wood = hover ? Lighter(Pal::WoodLight, 0.12) : Pal::Wood;
        cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, foot);
        cairo_pattern_add_color_stop_rgb(g, 0, Lighter(wood, 0.15).R, Lighter(wood, 0.15).G,
                                         Lighter(wood, 0.15).B);
        cairo_pattern_add_color_stop_rgb(g, 1, Darker(wood, 0.25).R, Darker(wood, 0.25).G,
                                         Darker(wood, 0.25).B);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        for (int i = 0; i < 6; ++i) {
            const double y = top + 6 + i * 8;
            cairo_move_to(cr, x0, y);
            for (double x = x0; x <= x1; x += 4) cairo_line_to(cr, x, y + std::sin(x * 0.09 + i) * 1.2);
            SetColor(cr, WithAlpha(Pal::WoodDark, 0.22));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        if (hover) RadialGlow(cr, c.W / 2, top + 18, 4, c.W * 0.55, WithAlpha(Hex(0xFFE8A0), 0.35));
        cairo_restore(cr);
        Outline(cr, tab, Pal::Ink, 1.4);
    }
    TTextStyle ts = CaptionStyle(2.0);
    if (!active) {
        ts.Fill = hover ? Hex(0xFFFFF0) : Hex(0xF4E6C8);
        ts.FillBottom = hover ? Hex(0xFFE08A) : Hex(0xD8BC8A);
    }
    FitText(cr, caption, c.W / 2, top + 20, c.W - 20, 24, 16, ts);
}

void Arrow(cairo_t* cr, const TCell& c, bool up) {
    garden::ClipInside(cr, c.W, c.H);
    const TButtonState state = StateOf(blFour, c.Index);
    const double shift = state == bsPressed ? 1 : 0;
    const double cx = c.W / 2, cy = c.H / 2 - 1 + shift, r = 11;
    auto knob = [=](cairo_t* k) { EllipsePath(k, cx, cy, r, r); };
    TightShadow(cr, knob, 1, 1.5, 2, 0.4);
    TBodyStyle st;
    st.Base = state == bsDisabled ? Hex(0x8A8070)
              : state == bsHover  ? Lighter(Pal::WoodLight, 0.15)
                                  : Pal::WoodLight;
    st.OutlineColor = Pal::Ink;
    st.OutlineWidth = 1.3;
    st.RimWidth = 2;
    st.ShadowAlpha = 0;
    st.HighlightAlpha = state == bsDisabled ? 0.2 : 0.7;
    DrawBody(cr, knob, st);
    const double d = up ? -1 : 1;
    cairo_move_to(cr, cx - 6, cy - d * 2.5);
    cairo_line_to(cr, cx, cy + d * 4);
    cairo_line_to(cr, cx + 6, cy - d * 2.5);
    cairo_close_path(cr);
    SetColor(cr, state == bsDisabled ? Hex(0x5A5248) : Hex(0xFFF4D6));
    cairo_fill_preserve(cr);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

} // namespace

ARTGEN_FAMILY(Shop) {
    Sink.Sheet("ShopWindow", [](cairo_t* cr, const TCell& c) {
        MenuWindow(cr, c.W, c.H, ShopWord("ShopTitle", "Лавка сада"), 24);
        ListPanel(cr);
        // The money: its caption and a slot the game writes the sum into from x 242.
        Plaque(cr, 124, 440, 216, 38, 16);
        TTextStyle ts = CaptionStyle(2.0);
        FitText(cr, ShopWord("Money", "Деньги:"), 180, 459, 96, 24, 15, ts);
        Slot(cr, 228, 447, 104, 24, 10);
        Coin(cr, 138, 459, 8);
    });
    for (int t = 1; t <= 4; ++t) {
        static const char* const fallback[4] = {"Деревья", "Растения", "Замок", "Чудеса"};
        Sink.Sheet("QuennaIslandTab" + std::to_string(t), [t](cairo_t* cr, const TCell& c) {
            Tab(cr, c, ShopWord("Tab" + std::to_string(t), fallback[t - 1]));
        });
    }
    Sink.Sheet("BuyTabCover", [](cairo_t* cr, const TCell& c) {
        // The panel's top edge, in window coordinates from (22, 101).
        cairo_translate(cr, -22, -101);
        cairo_rectangle(cr, 23, 102, c.W - 2, c.H - 2);
        cairo_clip(cr);
        ListPanel(cr);
    });
    Sink.Sheet("BuySlotIconMask", [](cairo_t* cr, const TCell& c) {
        garden::ClipInside(cr, c.W, c.H);
        const double x0 = 10, y0 = 10, x1 = 80, y1 = 64;
        auto window = [=](cairo_t* k) { RoundedRectPath(k, x0, y0, x1 - x0, y1 - y0, 9); };
        switch (c.Index) {
        case 0:
        case 1: {
            cairo_new_path(cr);
            window(cr);
            cairo_pattern_t* g = cairo_pattern_create_radial(44, 30, 4, 44, 38, 48);
            if (c.Index == 0) {
                cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.98, 0.88);
                cairo_pattern_add_color_stop_rgb(g, 1, 0.7, 0.88, 0.96);
            } else {
                cairo_pattern_add_color_stop_rgb(g, 0, 0.5, 0.55, 0.52);
                cairo_pattern_add_color_stop_rgb(g, 1, 0.3, 0.34, 0.33);
            }
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            break;
        }
        case 2: {
            // The wooden frame round the window, and the price plate under it.
            auto frame = [=](cairo_t* k) {
                RoundedRectPath(k, x0 - 6, y0 - 6, x1 - x0 + 12, y1 - y0 + 12, 13);
                cairo_new_sub_path(k);
                cairo_move_to(k, x0 + 9, y0);
                cairo_arc_negative(k, x0 + 9, y0 + 9, 9, 1.5 * M_PI, M_PI);
                cairo_line_to(k, x0, y1 - 9);
                cairo_arc_negative(k, x0 + 9, y1 - 9, 9, M_PI, 0.5 * M_PI);
                cairo_line_to(k, x1 - 9, y1);
                cairo_arc_negative(k, x1 - 9, y1 - 9, 9, 0.5 * M_PI, 0);
                cairo_line_to(k, x1, y0 + 9);
                cairo_arc_negative(k, x1 - 9, y0 + 9, 9, 0, 1.5 * M_PI);
                cairo_close_path(k);
            };
            TBodyStyle st;
            st.Base = Pal::WoodLight;
            st.OutlineColor = Pal::Ink;
            st.OutlineWidth = 1.3;
            st.RimWidth = 2;
            st.ShadowAlpha = 0.35;
            st.ShadowBlur = 1.5;
            st.HighlightAlpha = 0.4;
            DrawBody(
                cr,
                [&](cairo_t* k) {
                    cairo_set_fill_rule(k, CAIRO_FILL_RULE_EVEN_ODD);
                    frame(k);
                },
                st);
            Plaque(cr, 8, 62, 72, 21, 10, Pal::WoodDark);
            break;
        }
        default:
            cairo_save(cr);
            cairo_new_path(cr);
            window(cr);
            cairo_clip(cr);
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x0 + 40, y0);
            cairo_line_to(cr, x0, y0 + 30);
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
            cairo_fill(cr);
            cairo_restore(cr);
            break;
        }
    });
    Sink.Sheet("BuySlotIcons", [](cairo_t* cr, const TCell& c) {
        const int type = c.Index + 1;
        const garden::TGardenPicture* p = garden::IconPicture(type);
        if (!p) return;
        // The item's own picture made small, centred in the cell; of the long bridge path only its
        // bridge, of the towers one turret, of the flags one pennant.
        struct TCrop {
            int Type;
            double X, Y, W, H;
        };
        static const TCrop crops[] = {{20, 0, 118, 110, 64}, {21, 12, 22, 40, 80}, {23, 6, 1, 24, 36}};
        double x0 = 0, y0 = 0, w = p->W, h = p->H;
        for (const TCrop& k : crops)
            if (k.Type == type) x0 = k.X, y0 = k.Y, w = k.W, h = k.H;
        const double s = std::min((c.W - 6) / w, (c.H - 6) / h);
        cairo_rectangle(cr, 1, 1, c.W - 2, c.H - 2);
        cairo_clip(cr);
        cairo_translate(cr, (c.W - w * s) / 2, (c.H - h * s) / 2);
        cairo_scale(cr, s, s);
        cairo_translate(cr, -x0, -y0);
        cairo_rectangle(cr, x0, y0, w, h);
        cairo_clip(cr);
        p->Paint(cr, p->W, p->H);
    });
    Sink.Sheet("BuyItemButton", [](cairo_t* cr, const TCell& c) {
        WoodButton(cr, c, TCaption{ShopWord("Buy", "Купить"), 17, 10}, plLeaf, blFour, 4);
    });
    Sink.Sheet("BuyButtonMask", [](cairo_t* cr, const TCell& c) {
        auto seat = [=](cairo_t* k) { RoundedRectPath(k, 3, 4, c.W - 6, c.H - 6, 12); };
        cairo_new_path(cr);
        seat(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
        cairo_fill(cr);
        RimShade(cr, seat, Hex(0x000000, 0.5), 3);
    });
    Sink.Sheet("BuyWindowUp", [](cairo_t* cr, const TCell& c) { Arrow(cr, c, true); });
    Sink.Sheet("BuyWindowDown", [](cairo_t* cr, const TCell& c) { Arrow(cr, c, false); });
    Sink.Sheet("BuyWindowTracker", [](cairo_t* cr, const TCell& c) {
        garden::ClipInside(cr, c.W, c.H);
        auto knob = [=](cairo_t* k) { RoundedRectPath(k, 4, 3, c.W - 8, c.H - 6, 7); };
        TightShadow(cr, knob, 1, 1, 2, 0.4);
        TBodyStyle st;
        st.Base = c.Index ? Lighter(Pal::Gold, 0.2) : Pal::Gold;
        st.OutlineColor = Pal::Ink;
        st.OutlineWidth = 1.2;
        st.RimWidth = 2;
        st.ShadowAlpha = 0;
        st.HighlightAlpha = 0.8;
        DrawBody(cr, knob, st);
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, 9, c.H / 2 + i * 4);
            cairo_line_to(cr, c.W - 9, c.H / 2 + i * 4);
        }
        SetColor(cr, WithAlpha(Hex(0x6A3A10), 0.6));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    });
    Sink.Sheet("BuyWindowAsterisk", [](cairo_t* cr, const TCell& c) {
        RadialGlow(cr, c.W / 2, c.H / 2, 1, c.W / 2 - 1.5, WithAlpha(Hex(0xFFE87A), c.Index ? 0.6 : 0.4));
        auto star = [=](cairo_t* k) { StarPath(k, c.W / 2, c.H / 2, 3.2, 8, 5, c.Index ? 0.3 : 0); };
        TBodyStyle st;
        st.Base = Pal::Gold;
        st.OutlineColor = Hex(0x6A3A10);
        st.OutlineWidth = 1;
        st.RimWidth = 1;
        st.ShadowAlpha = 0;
        st.HighlightAlpha = 0.9;
        DrawBody(cr, star, st);
    });
}
