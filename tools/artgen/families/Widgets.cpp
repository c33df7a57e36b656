// Buttons, check boxes and the volume bar: every clickable widget of the menus, windows, map and
// level selection. All buttons are planks of the menu kit, so they read as one set; the colour says
// what a button does (wood: neutral, leaf green: go on, berry red: leave or delete, sky: the garden).
//
// Sizes chosen here (the game takes each button's hit box from its pattern size):
//   main menu buttons 140x44 (buttons stand 49..71 px apart at x = menu + 87), Play 160x104 (the
//   space from y 185 to the next button at 319), window buttons 100x40 (the confirm window's two
//   buttons are 123 px apart, the info window centres its OK at +119 in 336 px), credits 110x40,
//   name-list New/Delete 76x40 (81 px apart), in-game menu buttons 108x42 (51 px apart, centred in
//   the 250 px window at +71), corner buttons 100x44 (inside the 125x81 corner panels), the garden
//   shortcut 150x36 (inside its 174x44 panel), volume buttons 18x18, check boxes as stated.

#include "core/Registry.h"
#include "core/Style.h"
#include "families/MenuKit.h"

#include <cmath>

using namespace menukit;

namespace {

struct TButtonDef {
    const char* Name;
    const char* Caption;
    TPlankKind Kind;
    double MaxSize;
};

// A button sheet of four patterns has a pressed look; one of three goes from hover to disabled.
void AddButton(TArtSink& sink, const TButtonDef& d) {
    TCaption cap{d.Caption, d.MaxSize};
    TPlankKind kind = d.Kind;
    sink.Sheet(d.Name, [=](cairo_t* cr, const TCell& c) {
        WoodButton(cr, c, cap, kind, c.Cols * c.Rows == 4 ? blFour : blThree);
    });
}

// The round knob of the volume buttons with a minus or a plus cut in.
void Knob(cairo_t* cr, const TCell& c, bool plus) {
    TButtonState st = StateOf(blFour, c.Index);
    // the knob, its outline and its shadow stay a pixel inside the 18 x 18 pattern
    double cx = c.W / 2, cy = c.H / 2 - 0.7, r = c.W / 2 - 2.5;
    if (st == bsPressed) cy += 0.5;
    auto disc = [=](cairo_t* k) { EllipsePath(k, cx, cy, r, r); };
    TightShadow(cr, disc, 0.4, st == bsPressed ? 0.4 : 0.8, 1, 0.45);
    TBodyStyle bs;
    bs.Base = st == bsDisabled ? Hex(0x9A948C) : st == bsHover ? Hex(0xFFCF5A) : Hex(0xE8A04E);
    if (st == bsPressed) bs.Base = Hex(0xB8702E);
    bs.OutlineWidth = 1.3;
    bs.RimWidth = 1.5;
    bs.ShadowAlpha = 0;
    bs.HighlightAlpha = st == bsPressed ? 0.3 : 0.8;
    DrawBody(cr, disc, bs);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    double a = r * 0.5;
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, cx - a, cy);
        cairo_line_to(cr, cx + a, cy);
        if (plus) {
            cairo_move_to(cr, cx, cy - a);
            cairo_line_to(cr, cx, cy + a);
        }
        SetColor(cr, pass == 0 ? Pal::Ink : (st == bsDisabled ? Hex(0xDDD8D0) : Pal::White));
        cairo_set_line_width(cr, pass == 0 ? 4.2 : 2.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// A check box: label on the left, the box on the right end (the options window lines the boxes
// of sound, music and full screen up on one right edge).
void CheckBox(cairo_t* cr, const TCell& c, const char* label) {
    bool checked = c.Index >= 2, hover = c.Index % 2 == 1;
    // the box, the tick standing out of it, their glow and shadow keep a pixel clear of every side
    double bs = 18, bx = c.W - bs - 3.5, by = (c.H - bs) / 2 - 0.5;
    auto box = [=](cairo_t* k) { RoundedRectPath(k, bx, by, bs, bs, 4.5); };
    if (hover) TightGlow(cr, box, WithAlpha(Pal::Gold, 1), 1, 1.0);
    TightShadow(cr, box, 0.4, 0.6, 1, 0.45);
    TBodyStyle st;
    st.Base = hover ? Hex(0xF2B866) : Hex(0xD9924A);
    st.OutlineWidth = 1.4;
    st.RimWidth = 2;
    st.ShadowAlpha = 0;
    st.HighlightAlpha = 0.5;
    DrawBody(cr, box, st);
    Slot(cr, bx + 4, by + 4, bs - 8, bs - 8, 3);
    if (checked) {
        auto tick = [=](cairo_t* k) {
            cairo_move_to(k, bx + 3.5, by + 9);
            cairo_line_to(k, bx + 8, by + 14);
            cairo_line_to(k, bx + 16.5, by + 2.6);
        };
        cairo_save(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        TightShadow(
            cr,
            [&](cairo_t* k) {
                tick(k);
                cairo_set_line_width(k, 5);
                cairo_stroke_preserve(k);
            },
            0.5, 0.8, 1, 0.5);
        cairo_new_path(cr);
        tick(cr);
        SetColor(cr, Pal::Ink);
        cairo_set_line_width(cr, 5.2);
        cairo_stroke(cr);
        tick(cr);
        SetColor(cr, hover ? Hex(0xB8F06A) : Hex(0x7BD234));
        cairo_set_line_width(cr, 2.9);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    TTextStyle ts = CaptionStyle(1.6);
    ts.Shadow = true;
    if (hover) ts.FillBottom = Hex(0xFFF2A0);
    double textW = bx - 4;
    // Right-aligned next to the box: centre the fitted text at the middle of its free space,
    // then nudge it right by measuring.
    double size = 15;
    double w = 0, h = 0;
    for (; size > 8; size -= 0.5) {
        ts.Font = "PT Sans Bold " + std::to_string(size * 0.75);
        MeasureText(cr, label, ts, w, h);
        if (w + 3 <= textW) break;
    }
    DrawText(cr, label, bx - 4 - w / 2, c.H / 2 - 0.5, ts);
}

// The "change player" link: a caption with an underline, brighter when hovered, grey when disabled.
void Link(cairo_t* cr, const TCell& c, const char* text) {
    TButtonState st = StateOf(blThree, c.Index);
    TTextStyle ts = CaptionStyle(1.6);
    if (st == bsHover) {
        ts.Fill = Hex(0xFFF7B0);
        ts.FillBottom = Pal::Gold;
    } else if (st == bsDisabled) {
        ts.Fill = Hex(0xD8D2C8);
        ts.FillBottom = Hex(0xB0A89C);
        ts.Shadow = false;
    }
    double size = FitText(cr, text, c.W / 2, c.H / 2 - 1, c.W - 8, c.H - 5, 15, ts, "PT Sans Bold");
    double w, h;
    ts.Font = "PT Sans Bold " + std::to_string(size * 0.75);
    MeasureText(cr, text, ts, w, h);
    double y = c.H / 2 + size * 0.45 + 1.5;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, c.W / 2 - w / 2 + 1, y);
        cairo_line_to(cr, c.W / 2 + w / 2 - 1, y);
        SetColor(cr, pass == 0 ? Pal::Ink
                               : (st == bsHover      ? Pal::Gold
                                  : st == bsDisabled ? Hex(0xB0A89C)
                                                     : Pal::Cream));
        cairo_set_line_width(cr, pass == 0 ? 3.2 : 1.4);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The big Play button: a round-ended leaf plank with a flower on each end and a play triangle.
void PlayPlank(cairo_t* cr, const TCell& c) {
    TButtonState st = StateOf(blThree, c.Index);
    double x = 6, y = 16, w = c.W - 12, h = c.H - 30;
    Plank(cr, x, y, w, h, plLeaf, st);
    // Leaves sprouting from the plank's top corners, a flower on each.
    if (st != bsDisabled) {
        LeafSprig(cr, x + 14, y + 4, -M_PI * 0.72, 20, 3, 11);
        LeafSprig(cr, x + w - 14, y + 4, -M_PI * 0.28, 20, 3, 12);
        Flower(cr, x + 14, y + 3, 10, st == bsHover ? Hex(0xFF9AB8) : Pal::Coral, 5, 0.2);
        Flower(cr, x + w - 14, y + 3, 9, st == bsHover ? Hex(0xFFE070) : Hex(0xFFC2E0), 5, 0.5);
    } else {
        Flower(cr, x + 14, y + 3, 10, Hex(0xBDB6AE), 5, 0.2);
        Flower(cr, x + w - 14, y + 3, 9, Hex(0xC8C2BA), 5, 0.5);
    }
    TCaption cap{"Играть", 36, 22};
    PlankCaption(cr, x, y, w, h, cap, st);
}

} // namespace

ARTGEN_FAMILY(MenuWidgets) {
    static const TButtonDef buttons[] = {
        // Main menu.
        {"OptionsButton", "Настройки", plWood, 18},
        {"TrophiesButton", "Трофеи", plWood, 18},
        {"HighScoresButton", "Рекорды", plWood, 18},
        {"HelpButton", "Помощь", plWood, 18},
        {"ExitButton", "Выход", plBerry, 18},
        // Windows.
        {"NameListNewButton", "Новый", plLeaf, 16},
        {"NameListDeleteButton", "Удалить", plBerry, 16},
        {"WindowOKButton", "ОК", plLeaf, 19},
        {"WindowCancelButton", "Отмена", plWood, 17},
        {"WindowYesButton", "Да", plLeaf, 19},
        {"WindowNoButton", "Нет", plBerry, 19},
        {"WindowDoneButton", "Готово", plLeaf, 17},
        {"WindowBackButton", "Назад", plWood, 17},
        {"CreditsButton", "Авторы", plWood, 17},
        // In-game menu: one caption size for the column, the size its widest word fits at.
        {"InGameResumeButton", "Вернуться", plLeaf, 15},
        {"InGameRestartButton", "Заново", plWood, 15},
        {"InGameOptionsButton", "Настройки", plWood, 15},
        {"InGameHelpButton", "Помощь", plWood, 15},
        {"InGameToMapButton", "На карту", plBerry, 15},
        // Map and level selection.
        {"MapMenuButton", "Меню", plWood, 18},
        {"MapEnterButton", "Войти", plLeaf, 18},
        {"LevelSelMapButton", "Карта", plWood, 18},
        {"LevelSelPlayButton", "Играть", plLeaf, 18},
        {"QuenShortcutButton", "В сад Квенны", plSky, 16},
    };
    for (const TButtonDef& d : buttons) AddButton(Sink, d);

    Sink.Sheet("PlayButton", [](cairo_t* cr, const TCell& c) { PlayPlank(cr, c); });
    Sink.Sheet("ChangePlayerLink", [](cairo_t* cr, const TCell& c) { Link(cr, c, "Сменить игрока"); });
    Sink.Sheet("VolumeMinusButton", [](cairo_t* cr, const TCell& c) { Knob(cr, c, false); });
    Sink.Sheet("VolumePlusButton", [](cairo_t* cr, const TCell& c) { Knob(cr, c, true); });

    Sink.Sheet("CheckBoxMusic", [](cairo_t* cr, const TCell& c) { CheckBox(cr, c, "Музыка"); });
    Sink.Sheet("CheckBoxSound", [](cairo_t* cr, const TCell& c) { CheckBox(cr, c, "Звук"); });
    Sink.Sheet("CheckBoxFullscreen", [](cairo_t* cr, const TCell& c) { CheckBox(cr, c, "Полный экран"); });
    Sink.Sheet("CheckBoxTutorial", [](cairo_t* cr, const TCell& c) { CheckBox(cr, c, "Обучение"); });

    // The volume bar: a wooden trough whose window (16, 8) .. (135, 19) shows the fill drawn under it
    // (the fill's last pixel passes under the rim); trough and shadow end a pixel inside.
    Sink.Sheet("VolumeBar", [](cairo_t* cr, const TCell&) {
        const double wx = 16, wy = 8, ww = 119, wh = 11;
        auto outer = [](cairo_t* k) { RoundedRectPath(k, 2, 2, 136, 21, 10.5); };
        auto ring = [=](cairo_t* k) {
            RoundedRectPath(k, 2, 2, 136, 21, 10.5);
            RoundedRectPath(k, wx, wy, ww, wh, 5);
        };
        // The trough's shadow falls round it, never into its window: the fill seen through the
        // window keeps its full colour.
        cairo_save(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(cr, 0, 0, 142, 27);
        RoundedRectPath(cr, wx, wy, ww, wh, 5);
        cairo_clip(cr);
        TightShadow(cr, outer, 0.6, 1, 1, 0.45);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_new_path(cr);
        ring(cr);
        cairo_clip(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 2, 0, 23);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.93, 0.68, 0.38);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.55, 0.30, 0.12);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        Outline(cr, ring, Pal::Ink, 1.4);
        cairo_restore(cr);
        // Inner shadow along the top of the window, over the fill.
        cairo_save(cr);
        RoundedRectPath(cr, wx, wy, ww, wh, 5);
        cairo_clip(cr);
        cairo_pattern_t* s = cairo_pattern_create_linear(0, wy, 0, wy + 5);
        cairo_pattern_add_color_stop_rgba(s, 0, 0, 0, 0, 0.45);
        cairo_pattern_add_color_stop_rgba(s, 1, 0, 0, 0, 0);
        cairo_set_source(cr, s);
        cairo_paint(cr);
        cairo_pattern_destroy(s);
        cairo_restore(cr);
        // Gloss on the frame's top and a glass streak over the window.
        cairo_save(cr);
        cairo_move_to(cr, 12, 4.5);
        cairo_line_to(cr, 130, 4.5);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        cairo_set_line_width(cr, 1.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        cairo_move_to(cr, wx + 4, wy + 2.5);
        cairo_line_to(cr, wx + ww - 4, wy + 2.5);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_restore(cr);
        // A leaf lying on the rim's right end.
        Leaf(cr, 119, 5, 0.12, 9, Pal::Leaf);
    });
    // The volume fill: the disabled row (grey) above the enabled row (green to gold).
    // 120 px wide: its last pixel passes under the trough's rim (the game reads the fill's width
    // from this pattern).
    Sink.Sheet("VolumeFill", [](cairo_t* cr, const TCell& c) {
        for (int row = 0; row < 2; ++row) {
            double y = row * 11;
            cairo_save(cr);
            cairo_rectangle(cr, 0, y, c.W, 11);
            cairo_clip(cr);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, c.W, 0);
            if (row == 0) {
                cairo_pattern_add_color_stop_rgb(g, 0, 0.45, 0.43, 0.40);
                cairo_pattern_add_color_stop_rgb(g, 1, 0.62, 0.60, 0.56);
            } else {
                cairo_pattern_add_color_stop_rgb(g, 0, 0.20, 0.62, 0.20);
                cairo_pattern_add_color_stop_rgb(g, 0.6, 0.56, 0.85, 0.22);
                cairo_pattern_add_color_stop_rgb(g, 1, 1.0, 0.80, 0.16);
            }
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
            cairo_pattern_t* gl = cairo_pattern_create_linear(0, y, 0, y + 11);
            cairo_pattern_add_color_stop_rgba(gl, 0, 1, 1, 1, 0.55);
            cairo_pattern_add_color_stop_rgba(gl, 0.45, 1, 1, 1, 0.1);
            cairo_pattern_add_color_stop_rgba(gl, 1, 0, 0, 0, 0.25);
            cairo_set_source(cr, gl);
            cairo_paint(cr);
            cairo_pattern_destroy(gl);
            // Notches every tenth of the scale.
            for (int i = 1; i < 10; ++i) {
                double x = i * c.W / 10;
                cairo_move_to(cr, x, y + 3);
                cairo_line_to(cr, x, y + 8);
            }
            cairo_set_source_rgba(cr, 0, 0.1, 0, row == 0 ? 0.15 : 0.22);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    });
}
