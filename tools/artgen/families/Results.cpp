// The results of a won round: the window, its row captions, the medals with their shine, the
// new-best-time caption and the little fairy that flies across the window.
//
// Window layout (330 x 360): title plaque at the top; the medal sits on the felt around (165, 92);
// the four statistics rows start at y 168 and are 33 px apart, captions on the left
// ("StageResultCaps", 160 x 132, meant for (28, 154)), figures on the right from x 200; the band
// from y 296 down is left for the window's button.

#include "core/GameText.h"
#include "core/Registry.h"
#include "core/Style.h"
#include "families/MenuKit.h"
#include "motifs/CharacterKit.h"

#include <cmath>
#include <string>
#include <vector>

using namespace menukit;

namespace {

TColor MedalColor(int kind) {
    static const TColor c[3] = {Hex(0xD88A4A), Hex(0xD0D8E4), Hex(0xFFC828)};
    return c[kind % 3];
}

void Medal(cairo_t* cr, int kind, double w, double h) {
    double cx = w / 2, cy = h / 2 + 4.5, r = w * 0.34;
    // ribbon
    for (int s = -1; s <= 1; s += 2) {
        auto band = [=](cairo_t* c) {
            cairo_move_to(c, cx + s * 4, cy - r + 4);
            cairo_line_to(c, cx + s * 16, 2);
            cairo_line_to(c, cx + s * 4, 2);
            cairo_line_to(c, cx - s * 6, cy - r + 6);
            cairo_close_path(c);
        };
        TBodyStyle b;
        b.Base = s < 0 ? Hex(0x2A7AE0) : Hex(0xE83A4A);
        b.OutlineWidth = 1.3;
        b.RimWidth = 1;
        b.ShadowAlpha = 0.3;
        b.ShadowBlur = 1.5;
        b.HighlightAlpha = 0.4;
        DrawBody(cr, band, b);
    }
    TColor base = MedalColor(kind);
    auto disc = [=](cairo_t* c) { EllipsePath(c, cx, cy, r, r); };
    TightShadow(cr, disc, 1, 1.5, 2, 0.45); // ends inside the pattern
    TBodyStyle d;
    d.Base = base;
    d.OutlineWidth = 1.8;
    d.OutlineColor = Darker(base, 0.7);
    d.RimWidth = 2.5;
    d.ShadowAlpha = 0;
    DrawBody(cr, disc, d);
    auto inner = [=](cairo_t* c) { EllipsePath(c, cx, cy, r * 0.74, r * 0.74); };
    TBodyStyle i;
    i.Base = Lighter(base, 0.1);
    i.OutlineWidth = 1.2;
    i.OutlineColor = Darker(base, 0.55);
    i.RimWidth = 2;
    i.ShadowAlpha = 0;
    i.WithHighlight = false;
    i.LightX = 0.7;
    i.LightY = 0.75; // a sunken field: lit from the opposite side
    DrawBody(cr, inner, i);
    auto star = [=](cairo_t* c) { StarPath(c, cx, cy + 1, r * 0.24, r * 0.56, 5, 0); };
    TBodyStyle s;
    s.Base = Lighter(base, 0.25);
    s.OutlineWidth = 1.2;
    s.OutlineColor = Darker(base, 0.6);
    s.RimWidth = 0;
    s.ShadowAlpha = 0.35;
    s.ShadowBlur = 1.2;
    s.HighlightAlpha = 0.9;
    DrawBody(cr, star, s);
    Highlight(cr, cx - r * 0.4, cy - r * 0.45, r * 0.35, r * 0.18, -0.7, 0.9);
    if (kind == 2) Sparkle(cr, cx + r * 0.7, cy - r * 0.6, 8, 1);
}

void MedalShine(cairo_t* cr, int kind, double w, double h) {
    TColor c = Lighter(MedalColor(kind), 0.35);
    double cx = w / 2, cy = h / 2, R = w / 2 - 2; // rays fade out before the pattern's edge
    for (int i = 0; i < 14; ++i) {
        double a = i * M_PI / 7, s = 0.09;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + R * std::cos(a - s), cy + R * std::sin(a - s));
        cairo_line_to(cr, cx + R * std::cos(a + s), cy + R * std::sin(a + s));
        cairo_close_path(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, R);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 0.4, c.R, c.G, c.B, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, c.R, c.G, c.B, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The fairy Vevu flying with her wand, one wing beat over the six frames (0 wings raised, 5 lowered);
// the body rises as the wings push down, her legs and skirt trail the beat.
charkit::TPose FairyPose(int frame) {
    double t = frame / 5.0;
    charkit::TPose p = charkit::Pose(charkit::poFly);
    p.WingBeat = t;
    p.Twinkle = t;
    p.Bob = 3.5 - 7 * t;
    p.Lean = 8;
    p.HeadTilt = -4;
    p.Left = {48 - 18 * t, 30, charkit::hdOpen};
    p.Right = {120 - 14 * t, 24, charkit::hdHold};
    p.KneeL = 14 + 16 * t;
    p.KneeR = 40 - 14 * t;
    p.SkirtSwing = 0.6 - 1.2 * t;
    p.HairSwing = -0.4 + 0.8 * t;
    return p;
}

void Fairy(cairo_t* cr, const TCell& c) {
    std::vector<charkit::TPose> poses;
    for (int i = 0; i < 6; ++i) poses.push_back(FairyPose(i));
    charkit::TProps props;
    props.Right = charkit::prWand;
    charkit::TFace face = charkit::Expression(charkit::exJoy);
    charkit::TPlacement pl =
        charkit::PlaceFrames(charkit::Vevu(), poses, face, props, 1.5, 1.5, c.W - 3, c.H - 3);
    charkit::DrawFigure(cr, charkit::Vevu(), poses[c.Index], face, props, pl.X, pl.Y, pl.Height);
}

} // namespace

ARTGEN_FAMILY(Results) {
    Sink.Sheet("StageResultWindow", [](cairo_t* cr, const TCell& c) {
        // the title band is left empty: the game writes the window's title in its own font
        MenuWindow(cr, c.W, c.H, "", 20);
        // a sunlit spot where the medal lands
        cairo_pattern_t* g = cairo_pattern_create_radial(165, 92, 0, 165, 92, 60);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.7, 0.35);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.7, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        // faint ruled lines under the four statistics rows
        for (int i = 0; i < 4; ++i) {
            double y = 182 + i * 33;
            cairo_move_to(cr, 30, y);
            cairo_line_to(cr, 300, y);
            cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.18);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    });
    Sink.Sheet("StageResultCaps", [](cairo_t* cr, const TCell&) {
        static const char* keys[4] = {"PlayingTime", "BestTime", "LevelScore", "MoneyBonus"};
        static const char* fallback[4] = {"Время:", "Рекорд:", "Очки:", "Бонус:"};
        for (int i = 0; i < 4; ++i) {
            std::string row = GameText("Results.txt", keys[i], fallback[i]);
            TTextStyle ts = CaptionStyle(2.0);
            ts.Font = LetterFace + " 11";
            double w, h;
            MeasureText(cr, row, ts, w, h);
            DrawText(cr, row, 4 + w / 2, 16 + i * 33, ts);
        }
    });
    Sink.Sheet("ResultMedals", [](cairo_t* cr, const TCell& c) { Medal(cr, c.Index, c.W, c.H); });
    Sink.Sheet("MedalShine", [](cairo_t* cr, const TCell& c) { MedalShine(cr, c.Index, c.W, c.H); });
    Sink.Sheet("NewBestTimeText", [](cairo_t* cr, const TCell& c) {
        TTextStyle ts = CaptionStyle(2.4);
        ts.Fill = Hex(0xFFFFC0);
        ts.FillBottom = Hex(0xFFA81A);
        DrawTextInBox(cr, GameText("Results.txt", "NewBestTime", "Новый рекорд!"), c.W, c.H, 24, ts);
    });
    Sink.Sheet("VevuScoring", [](cairo_t* cr, const TCell& c) { Fairy(cr, c); });
}
