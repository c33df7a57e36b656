// The objective window shown before a round: its dark backdrop, the emblem, the title and the
// description of each objective (0 target fruits .. 6 spider hunt), Russian text set in.
//
// The window rests at (192, 131) and centres its pictures on x + 254, over the board's centre:
// the 100 x 100 emblem at (+204, +26), the 306 x 40 title at (+101, +121) and the 304 x 100
// description at (+102, +160), its lines set from the top so the gap under the title is the same
// for two, three or four lines. The backdrop (308 x 200) is drawn at (x + 100, y) at full alpha,
// scaled twice about its top centre, so it spans 616 x 400 centred on the same axis: a soft glow
// behind the emblem and a dark, generously rounded plate with a thin warm rim and a soft halo under
// the title and the description, so the white letters stay readable over the busy board.

#include "core/GameText.h"
#include "core/Registry.h"
#include "core/Style.h"
#include "motifs/ObjectiveArt.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Keys of the objective texts in Objectives.txt, in objective order; the arrays below are the
// wording used when the text file lacks a key.
const char* const Keys[7] = {"TargetFruits", "CollectFruits", "BeatMonster", "FindFlowers",
                             "ClearTiles",   "BonusStage",    "SpiderHunt"};

const char* const Titles[7] = {
    "Фруктовая цель", "Сбор урожая",      "Победи чудище",   "Найди цветы",
    "Очисти клетки",  "Бонусный уровень", "Охота на пауков",
};

const char* const Descriptions[7] = {
    "Собирай фрукты, пока не наполнится трубка наверху. Успей до конца времени!",
    "Собери все фрукты, что указаны на панели наверху. Каждый счётчик покажет, сколько ещё осталось.",
    "Роняй фрукты на чудище под доской, пока у него не кончатся силы. Не дай ему выпить твоё время!",
    "В ящиках прячутся цветы. Открывай ящики и пересади все цветы в свою клумбу.",
    "Собери фрукты на всех клетках в золотых рамках, и рамки исчезнут.",
    "Лови божьих коровок щелчком мыши, собирай буквы и копи монетки, пока идут часы.",
    "Пауки плетут паутину над доской. Сбивай их, собирая фрукты рядом, и разорви всю паутину.",
};

std::string TitleOf(int objective) {
    return GameText("Objectives.txt", std::string(Keys[objective]) + "Title", Titles[objective]);
}

// Backdrop coordinates are half the screen's, measured from the window's top at the axis: the
// title lies at y 60..80, the description at y 80..130, both within x 154 +- 77.
void Backdrop(cairo_t* cr, double w, double h) {
    const TColor dark = Hex(0x1A0D12);
    // A soft dark glow behind the emblem, fading to nothing well inside the picture.
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.3);
    cairo_scale(cr, w * 0.3, h * 0.28);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, dark.R, dark.G, dark.B, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 0.55, dark.R, dark.G, dark.B, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, dark.R, dark.G, dark.B, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // The plate: a generously rounded dark panel, warm at the top, with a thin warm rim and a soft
    // dark halo feathering it into the board, so it reads as a made thing and not a box of shadow.
    const int pad = 10;
    const double px = w / 2 - 90, py = 53, pw = 180, ph = 84, r = 22;
    auto plate = [&](cairo_t* c) { RoundedRectPath(c, px, py, pw, ph, r); };
    cairo_surface_t* halo = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(w), int(h));
    cairo_t* hc = cairo_create(halo);
    RoundedRectPath(hc, px - 3, py - 2, pw + 6, ph + 6, r + 3);
    SetColor(hc, WithAlpha(dark, 0.7));
    cairo_fill(hc);
    cairo_destroy(hc);
    BlurSurface(halo, 7);
    cairo_save(cr);
    cairo_rectangle(cr, pad, pad, w - 2 * pad, h - 2 * pad);
    cairo_clip(cr);
    cairo_set_source_surface(cr, halo, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(halo);
    plate(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, py, 0, py + ph);
    const TColor top = Hex(0x34201A), bottom = Hex(0x160A0E);
    cairo_pattern_add_color_stop_rgba(fill, 0, top.R, top.G, top.B, 0.96);
    cairo_pattern_add_color_stop_rgba(fill, 0.35, dark.R, dark.G, dark.B, 0.96);
    cairo_pattern_add_color_stop_rgba(fill, 1, bottom.R, bottom.G, bottom.B, 0.96);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    // The rim: warm gold, brighter along the top where the light falls, and a faint inner line.
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, py, 0, py + ph);
    cairo_pattern_add_color_stop_rgba(rim, 0, 1.0, 0.82, 0.5, 0.85);
    cairo_pattern_add_color_stop_rgba(rim, 1, 0.72, 0.45, 0.25, 0.55);
    cairo_set_source(cr, rim);
    RoundedRectPath(cr, px + 0.6, py + 0.6, pw - 1.2, ph - 1.2, r - 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    RoundedRectPath(cr, px + 2.2, py + 2.2, pw - 4.4, ph - 4.4, r - 2.2);
    SetColor(cr, WithAlpha(Hex(0xFFE0B0), 0.12));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// Sets `text` top-aligned in the cell at `size` px, or smaller when it would not fit.
void SetDescription(cairo_t* cr, const std::string& text, const TCell& c, double size) {
    TTextStyle ts;
    ts.Fill = Hex(0xFFFFFF);
    ts.FillBottom = Hex(0xFFF0C8);
    ts.OutlineWidth = 2.2;
    ts.WrapWidth = c.W - 16;
    // The outline eats into the face's narrow word space: a comma would all but touch the next word.
    ts.WordSpacing = 2.5;
    // Room for the outline above and the outline and soft shadow below.
    const double room = c.H - 2 * ts.OutlineWidth - 5;
    double w = 0, h = 0;
    for (; size > 9; size -= 0.5) {
        ts.Font = LetterFace + " " + std::to_string(size * 0.75);
        MeasureText(cr, text, ts, w, h);
        if (h <= room) break;
    }
    DrawText(cr, text, c.W / 2, ts.OutlineWidth + 1 + h / 2, ts);
}

} // namespace

ARTGEN_FAMILY(ObjectiveInfo) {
    Sink.Sheet("ObjInfoShadow", [](cairo_t* cr, const TCell& c) { Backdrop(cr, c.W, c.H); });
    Sink.Sheet("ObjInfoLogo", [](cairo_t* cr, const TCell& c) {
        RadialGlow(cr, 50, 50, 36, 48.5, Hex(0xFFF0A0, 0.6));
        DrawObjectiveEmblem(cr, c.Index, 50, 49, 88);
    });
    Sink.Sheet("ObjInfoTitle", [](cairo_t* cr, const TCell& c) {
        TTextStyle ts;
        ts.Fill = Hex(0xFFFFD0);
        ts.FillBottom = Hex(0xFFB82A);
        ts.OutlineWidth = 3;
        // All seven titles at one size: the largest at which every one of them fits its cell.
        static const double size = [&] {
            double s = 31;
            for (int i = 0; i < 7; ++i) s = std::min(s, TextSizeInBox(TitleOf(i), c.W, c.H, 31, ts));
            return s;
        }();
        ts.Font = LetterFace + " " + std::to_string(size * 0.75);
        DrawText(cr, TitleOf(c.Index), c.W / 2, c.H / 2, ts);
    });
    Sink.Sheet("ObjInfoDesc", [](cairo_t* cr, const TCell& c) {
        SetDescription(cr,
                       GameText("Objectives.txt", std::string(Keys[c.Index]) + "Desc", Descriptions[c.Index]),
                       c, 13 / 0.75);
    });
}
