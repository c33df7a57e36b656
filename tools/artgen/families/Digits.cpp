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

void Digit(cairo_t* cr, const std::string& s, double cx, double cy, const TTextStyle& ts) {
    DrawText(cr, s, cx, cy, ts);
}

// A digit rolling past: the strip of neighbouring digits smeared vertically, three phases.
void RollingDigit(cairo_t* cr, int phase, double w, double h, const TTextStyle& ts) {
    cairo_push_group(cr);
    for (int k = -1; k <= 1; ++k)
        for (int s = 0; s < 5; ++s) {
            cairo_save(cr);
            double y = h / 2 + k * h * 0.75 + phase * h * 0.25 + (s - 2) * 2.2;
            cairo_push_group(cr);
            Digit(cr, std::to_string((phase * 3 + k + 10) % 10), w / 2, y, ts);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.28);
            cairo_restore(cr);
        }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void Sheet(TArtSink& sink, const std::string& name, int w, int h, double px, TColor top, TColor bottom,
           double outline) {
    TTextStyle ts = DigitStyle(px, top, bottom, outline);
    sink.Sheet(name, "Images", 10, 1, w, h, [ts](cairo_t* cr, const TCell& c) {
        Digit(cr, std::to_string(c.Index), c.W / 2, c.H / 2, ts);
    });
}

void BlurSheet(TArtSink& sink, const std::string& name, int w, int h, double px, TColor top, TColor bottom,
               double outline) {
    TTextStyle ts = DigitStyle(px, top, bottom, outline);
    sink.Sheet(name, "Images", 3, 1, w, h,
               [ts](cairo_t* cr, const TCell& c) { RollingDigit(cr, c.Index, c.W, c.H, ts); });
}

} // namespace

ARTGEN_FAMILY(Digits) {
    const TColor white = Hex(0xFFFFFF), cream = Hex(0xFFE9B0);
    const TColor lime = Hex(0xF4FFB0), green = Hex(0x8AE04A);
    Sheet(Sink, "Score", 15, 20, 19, white, Hex(0xFFD66A), 2.0);
    BlurSheet(Sink, "ScoreBlur", 15, 25, 19, white, Hex(0xFFD66A), 2.0);
    Sheet(Sink, "FruitGatherNumber", 15, 20, 19, lime, green, 2.0);
    BlurSheet(Sink, "FruitGatherNumberBlur", 15, 25, 19, lime, green, 2.0);
    Sheet(Sink, "LevelInfoDigit", 14, 18, 17, white, cream, 1.8);
    // Floating money: ten digits and a plus sign, golden.
    TTextStyle money = DigitStyle(22, Hex(0xFFF6C0), Hex(0xFFB21A), 2.2);
    Sink.Sheet("MoneyEffect", "Images", 11, 1, 18, 24, [money](cairo_t* cr, const TCell& c) {
        Digit(cr, c.Index < 10 ? std::to_string(c.Index) : std::string("+"), c.W / 2, c.H / 2, money);
    });
}
