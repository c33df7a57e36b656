// Combo pop-ups: the shine behind them and the captions (4x .. 7x, double match, fruit rain).

#include "core/GameText.h"
#include "core/Registry.h"
#include "core/Style.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

void Shine(cairo_t* cr, double w, double h) {
    double cx = w / 2, cy = h / 2, R = w / 2 - 2; // the rays fade out before the pattern's edge
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6, s = 0.13;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + R * std::cos(a - s), cy + R * std::sin(a - s));
        cairo_line_to(cr, cx + R * std::cos(a + s), cy + R * std::sin(a + s));
        cairo_close_path(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, R);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.8, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 0.8, 0.3, 0.4);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.7, 0.2, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_pattern_t* core = cairo_pattern_create_radial(cx, cy, 0, cx, cy, R * 0.5);
    cairo_pattern_add_color_stop_rgba(core, 0, 1, 1, 0.9, 0.85);
    cairo_pattern_add_color_stop_rgba(core, 1, 1, 0.9, 0.5, 0);
    cairo_set_source(cr, core);
    cairo_paint(cr);
    cairo_pattern_destroy(core);
}

TTextStyle Caption(double px, TColor top, TColor bottom, const std::string& face = LetterFace) {
    TTextStyle ts;
    ts.Font = face + " " + std::to_string(px);
    ts.Fill = top;
    ts.FillBottom = bottom;
    ts.OutlineWidth = 3.2;
    ts.Shadow = true;
    return ts;
}

// Sets the caption at the largest size up to `px` whose letters span at most `maxW` px of the cell.
void Fit(cairo_t* cr, const std::string& text, double w, double h, double px, TColor top, TColor bottom,
         double maxW, const std::string& face = LetterFace) {
    for (double size = px; size > 6; size -= 1) {
        TTextStyle ts = Caption(size, top, bottom, face);
        double tw, th;
        MeasureText(cr, text, ts, tw, th);
        if (tw + 10 <= std::min(w, maxW) && th <= h + 4) {
            DrawText(cr, text, w / 2, h / 2, ts);
            return;
        }
    }
}

} // namespace

ARTGEN_FAMILY(Combos) {
    Sink.Sheet("ComboShine", [](cairo_t* cr, const TCell& c) { Shine(cr, c.W, c.H); });
    Sink.Sheet("ComboText", [](cairo_t* cr, const TCell& c) {
        static const char* keys[5] = {"Match4", "Match5", "Match6", "Match7", "DoubleMatch"};
        static const char* texts[5] = {"4x", "5x", "6x", "7x", "Дубль!"};
        static const TColor tops[5] = {Hex(0xFFFFA0), Hex(0xC8FFA0), Hex(0xA0F0FF), Hex(0xFFC0F0),
                                       Hex(0xFFE0A0)};
        static const TColor bottoms[5] = {Hex(0xFFB020), Hex(0x4CC83A), Hex(0x2A9AF0), Hex(0xE040B0),
                                          Hex(0xFF6A2A)};
        // A side pop-up's caption is shown at 0.72, swelling to 0.9 as it lands, 12 px off its
        // fruit towards the board: the double match's caption, the widest, is set narrow and at
        // most 134 px wide, so beside the board's right edge it stays clear of the timer tube.
        if (c.Index < 4)
            Fit(cr, GameText("Combos.txt", keys[c.Index], texts[c.Index]), c.W, c.H, 34, tops[c.Index],
                bottoms[c.Index], c.W);
        else
            Fit(cr, GameText("Combos.txt", keys[c.Index], texts[c.Index]), c.W, c.H, 30, tops[c.Index],
                bottoms[c.Index], 134, "PT Sans Narrow Bold");
    });
    Sink.Sheet("ComboTextFruitRain", [](cairo_t* cr, const TCell& c) {
        Fit(cr, GameText("Combos.txt", "FruitRain", "Фруктовый дождь!"), c.W, c.H, 30, Hex(0xFFFFB0),
            Hex(0xFF7A2A), c.W);
    });
}
