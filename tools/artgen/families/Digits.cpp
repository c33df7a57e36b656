// Digit strips of the round: the score, the fruit gather counters, the island and level numbers,
// and the floating money amounts; with the blurred frames that roll past when a counter changes.

#include "core/Registry.h"
#include "core/Style.h"

#include <string>

namespace {

TTextStyle DigitStyle(double px, TColor top, TColor bottom, double outline) {
    TTextStyle ts;
    ts.Font = LetterFace + " " + std::to_string(px * 0.75);
    ts.Fill = top;
    ts.FillBottom = bottom;
    ts.OutlineWidth = outline;
    ts.Shadow = true;
    return ts;
}

// A digit centred in its w x h cell, squeezed if need be so that its outline and shadow keep the
// cell's 1-px border clear (the counters set the digits edge to edge).
void Digit(cairo_t* cr, const std::string& s, double w, double h, const TTextStyle& ts) {
    DrawTextSqueezed(cr, s, w / 2, h / 2, 1.5, 1.5, w - 1.5, h - 1.5, ts);
}

// A digit rolling past: the strip of neighbouring digits smeared vertically, three phases. The
// strip fades out towards the cell's top and bottom, as if seen through the counter's window.
void RollingDigit(cairo_t* cr, int phase, double w, double h, const TTextStyle& ts) {
    cairo_push_group(cr);
    for (int k = -1; k <= 1; ++k)
        for (int s = 0; s < 5; ++s) {
            cairo_save(cr);
            double y = h / 2 + k * h * 0.75 + phase * h * 0.25 + (s - 2) * 2.2;
            cairo_push_group(cr);
            DrawTextSqueezed(cr, std::to_string((phase * 3 + k + 10) % 10), w / 2, y, 1.5, -1e4, w - 1.5, 1e4,
                             ts);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.28);
            cairo_restore(cr);
        }
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1.5 / h, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 0.3, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0.7, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(fade, 1 - 1.5 / h, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 1);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source(cr, fade);
    cairo_paint(cr);
    cairo_pattern_destroy(fade);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void Sheet(TArtSink& sink, const std::string& name, double px, TColor top, TColor bottom, double outline) {
    TTextStyle ts = DigitStyle(px, top, bottom, outline);
    sink.Sheet(name, [ts](cairo_t* cr, const TCell& c) { Digit(cr, std::to_string(c.Index), c.W, c.H, ts); });
}

void BlurSheet(TArtSink& sink, const std::string& name, double px, TColor top, TColor bottom,
               double outline) {
    TTextStyle ts = DigitStyle(px, top, bottom, outline);
    sink.Sheet(name, [ts](cairo_t* cr, const TCell& c) { RollingDigit(cr, c.Index, c.W, c.H, ts); });
}

} // namespace

ARTGEN_FAMILY(Digits) {
    const TColor white = Hex(0xFFFFFF), cream = Hex(0xFFE9B0);
    const TColor lime = Hex(0xF4FFB0), green = Hex(0x8AE04A);
    Sheet(Sink, "Score", 19, white, Hex(0xFFD66A), 2.0);
    BlurSheet(Sink, "ScoreBlur", 19, white, Hex(0xFFD66A), 2.0);
    Sheet(Sink, "FruitGatherNumber", 19, lime, green, 2.0);
    BlurSheet(Sink, "FruitGatherNumberBlur", 19, lime, green, 2.0);
    Sheet(Sink, "LevelInfoDigit", 17, white, cream, 1.8);
    // Floating money: ten digits and a plus sign, golden. Rounds show it at 0.7 over the busy
    // board, so the digits fill their cell, the gold is deep and the Ink outline thick enough to
    // stay about 2 px wide there.
    TTextStyle money = DigitStyle(27, Hex(0xFFF27A), Hex(0xFF8C00), 3.0);
    Sink.Sheet("MoneyEffect", [money](cairo_t* cr, const TCell& c) {
        Digit(cr, c.Index < 10 ? std::to_string(c.Index) : std::string("+"), c.W, c.H, money);
    });
}
