// The sliding windows of the menus (player list, name entry, options, info, in-game menu, confirm),
// their small parts (selection bar, high-score separator), the pause caption and the screen darkener.
// The scene transition's iris has its own family (Transition.cpp).
//
// Sizes chosen here, from the offsets at which the game places each window's buttons and texts:
//   NameListWindow 370x318   list at +(72,65), 6 rows of 28 px, buttons down to +(221+100, 261+40)
//   NameListSelection 270x36 drawn at (list left - 25, row top - 10), list 238 px wide; the names'
//                            letters stand at row top + 4 .. + 17, so the bar (27 px) is centred at +20.5
//   AddNameWindow 370x190    name input at +(79,83), buttons at +135
//   OptionsWindow 350x210    plus buttons at +300, OK and credits at +155 (40 high)
//   InfoWindow 336x310       width stated; its OK button at +(119,259)
//   InGameMenuWindow 250x414 buttons at +(71, 124 + 51 i) and +(71, 347), centred: 250 = 2*71 + 108
//   ConfirmWindow 330x160    buttons at +(55,102) and +(178,102), 40 high
//   HighScoreLine 238x20     drawn at +(49, 41 + 34 i); the line lies at its foot, between two rows
//   Paused 116x48            drawn at (387,258): centred over the board (x 215..675), a plaque

#include "core/Registry.h"
#include "core/Style.h"
#include "families/MenuKit.h"

#include <cmath>

using namespace menukit;

namespace {

// A dotted golden rule with a small leaf in the middle (separates a title from a window's body).
void Rule(cairo_t* cr, double x0, double x1, double y) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    double mid = (x0 + x1) / 2;
    for (int side = 0; side < 2; ++side) {
        double a = side ? mid + 14 : x0, b = side ? x1 : mid - 14;
        cairo_move_to(cr, a, y + 1);
        cairo_line_to(cr, b, y + 1);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_move_to(cr, a, y);
        cairo_line_to(cr, b, y);
        SetColor(cr, WithAlpha(Pal::Gold, 0.75));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    Leaf(cr, mid - 10, y, -0.25, 12, Pal::LeafLight);
    Leaf(cr, mid + 10, y, M_PI + 0.25, 12, Pal::Leaf);
    Flower(cr, mid, y, 5, Pal::Coral, 5, 0);
}

void Paint(cairo_t* cr, double x, double y, double size, double alpha) {
    // The pause sign: two bars in a leafy ring.
    auto ring = [=](cairo_t* k) { EllipsePath(k, x, y, size, size); };
    TBodyStyle st;
    st.Base = Hex(0x3FA53A);
    st.RimWidth = 3;
    st.HighlightAlpha = 0.6;
    DrawBody(cr, ring, st);
    for (int i = 0; i < 10; ++i) {
        double a = i * 2 * M_PI / 10 + 0.2;
        Leaf(cr, x + std::cos(a) * size * 0.9, y + std::sin(a) * size * 0.9, a + 0.5, size * 0.55,
             Mix(Pal::Leaf, Pal::LeafLight, (i % 3) * 0.3));
    }
    DrawBody(cr, ring, st);
    for (double dx : {-size * 0.28, size * 0.28}) {
        auto bar = [=](cairo_t* k) {
            RoundedRectPath(k, x + dx - size * 0.13, y - size * 0.42, size * 0.26, size * 0.84, 3);
        };
        TBodyStyle bs;
        bs.Base = Pal::Cream;
        bs.OutlineWidth = 1.5;
        bs.RimWidth = 1.5;
        bs.HighlightAlpha = 0.5;
        DrawBody(cr, bar, bs);
    }
    (void)alpha;
}

} // namespace

ARTGEN_FAMILY(MenuWindows) {
    Sink.Sheet("NameListWindow", [](cairo_t* cr, const TCell& c) {
        MenuWindow(cr, c.W, c.H, "Выбор игрока");
        Slot(cr, 36, 48, 298, 192, 10);
        // Faint lines between the six rows (rows start at 65, 28 px apart; a name's letters are
        // centred 10.5 px below its row's top, the lines halfway between two names).
        cairo_save(cr);
        for (int i = 1; i < 6; ++i) {
            double y = 65 + 28 * i - 3.5;
            cairo_move_to(cr, 48, y);
            cairo_line_to(cr, 322, y);
        }
        cairo_set_source_rgba(cr, 0.75, 1, 0.8, 0.12);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
    });
    Sink.Sheet("NameListSelection", [](cairo_t* cr, const TCell& c) {
        // The bar fills the lower 27 px, where the highlighted name's letters are.
        const double top = 7, bottom = c.H - 2, mid = (top + bottom) / 2;
        auto bar = [=](cairo_t* k) { RoundedRectPath(k, 2, top, c.W - 4, bottom - top, 12); };
        cairo_save(cr);
        cairo_new_path(cr);
        bar(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
        cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.88, 0.45);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.86, 0.55, 0.12);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
        RimShade(cr, bar, WithAlpha(Pal::GoldDark, 0.8), 3);
        Outline(cr, bar, WithAlpha(Pal::Cream, 0.9), 1.6);
        Highlight(cr, c.W * 0.35, top + 6, c.W * 0.3, 4, 0, 0.55);
        // Two small leaves at the ends, clear of the name (which begins 17 px in).
        Leaf(cr, 15, mid, M_PI - 0.15, 9.5, Pal::LeafLight);
        Leaf(cr, c.W - 15, mid, 0.15, 9.5, Pal::LeafLight);
    });
    Sink.Sheet("AddNameWindow", [](cairo_t* cr, const TCell& c) {
        MenuWindow(cr, c.W, c.H, "Новый игрок");
        TTextStyle ts = CaptionStyle(1.6);
        FitText(cr, "Введите имя:", c.W / 2, 54, 200, 16, 15, ts, LetterFace);
        Slot(cr, 52, 66, 266, 34, 9);
    });
    Sink.Sheet("OptionsWindow", [](cairo_t* cr, const TCell& c) {
        MenuWindow(cr, c.W, c.H, "Настройки", 19);
        // A rule between the switches and the two buttons.
        Rule(cr, 40, c.W - 40, 143);
    });
    // Its title (high scores, credits ...) is the game's text at +21 from the top, centred: an
    // empty plaque stands there for it.
    Sink.Sheet("InfoWindow", [](cairo_t* cr, const TCell& c) {
        MenuWindow(cr, c.W, c.H, "", 22, 210);
        Rule(cr, 40, c.W - 40, 50);
        Rule(cr, 40, c.W - 40, 248);
    });
    Sink.Sheet("ConfirmWindow", [](cairo_t* cr, const TCell& c) {
        MenuWindow(cr, c.W, c.H, "");
        Rule(cr, 36, c.W - 36, 47);
    });
    Sink.Sheet("InGameMenuWindow", [](cairo_t* cr, const TCell& c) {
        MenuWindow(cr, c.W, c.H, "Меню");
        Paint(cr, c.W / 2, 82, 24, 1);
        Rule(cr, 34, c.W - 34, 333);
    });
    Sink.Sheet("HighScoreLine", [](cairo_t* cr, const TCell& c) {
        cairo_save(cr);
        // a golden rule over its dark groove, both fading out two pixels before the ends
        auto fading = [&](double r, double g, double b, double a) {
            cairo_pattern_t* p = cairo_pattern_create_linear(2, 0, c.W - 2, 0);
            cairo_pattern_add_color_stop_rgba(p, 0, r, g, b, 0);
            cairo_pattern_add_color_stop_rgba(p, 0.2, r, g, b, a);
            cairo_pattern_add_color_stop_rgba(p, 0.8, r, g, b, a);
            cairo_pattern_add_color_stop_rgba(p, 1, r, g, b, 0);
            return p;
        };
        cairo_pattern_t* groove = fading(0, 0, 0, 0.35);
        cairo_rectangle(cr, 2, 17, c.W - 4, 1);
        cairo_set_source(cr, groove);
        cairo_fill(cr);
        cairo_pattern_destroy(groove);
        cairo_pattern_t* g = fading(1, 0.8, 0.3, 0.8);
        cairo_rectangle(cr, 2, 16, c.W - 4, 1.2);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
        for (int i = 0; i < 3; ++i) Sparkle(cr, c.W * (0.3 + 0.2 * i), 16, 2.6, 0.6);
    });
    // The pause caption on a small wooden plaque, so it does not float alone over the landscape:
    // the plaque fills the cell but for its shadow (down and right) and the clear border.
    Sink.Sheet("Paused", [](cairo_t* cr, const TCell& c) {
        const double x = 2.5, y = 2, w = c.W - 8, h = c.H - 8;
        Plaque(cr, x, y, w, h, 11);
        // a carved groove just inside the rim
        RoundedRectPath(cr, x + 4.5, y + 4.5, w - 9, h - 9, 7);
        cairo_set_source_rgba(cr, 0.24, 0.11, 0.04, 0.35);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        RoundedRectPath(cr, x + 5.2, y + 5.4, w - 9, h - 9, 7);
        SetColor(cr, WithAlpha(Pal::WoodLight, 0.35));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        TTextStyle ts = CaptionStyle(2.6);
        ts.FillBottom = Pal::Gold;
        FitText(cr, "Пауза", x + w / 2, y + h / 2, w - 20, h - 8, 30, ts, LetterFace);
    });
    // The darkener's field: drawn scaled 2 x 2 over the whole screen with a changing alpha.
    Sink.Sheet("BlackRect", [](cairo_t* cr, const TCell&) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
    });
}
