// qm_artreview: composes 800x600 screens of the menus, windows, map and level selection from the
// painted pictures of a built game folder, at the places where the game draws them, so the pictures
// can be judged together as a player sees them.
//
//   qm_artreview --game DIR --out DIR
//
// Pictures that are missing (another family not painted yet) are skipped.

#include "core/ImageFiles.h"

#include <cairo.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <pango/pangocairo.h>
#include <string>
#include <vector>

namespace {

// GameDir is set from --game before any picture is loaded. Cache maps each picture name to its
// surface, and also to null when no file was found. Each name is therefore searched for, and
// reported as missing, at most once. All cached surfaces are freed at the end of main.
std::string GameDir;
std::map<std::string, cairo_surface_t*> Cache;

// Finds a picture by name in the game folder's image folders.
cairo_surface_t* Picture(const std::string& name) {
    auto it = Cache.find(name);
    if (it != Cache.end()) return it->second;
    cairo_surface_t* s = nullptr;
    // Candidates are tried folder by folder in this order, with .png before .jpg in each folder.
    // The first existing file is loaded, and the `!s` test skips every later candidate.
    for (const char* folder : {"Images", "Images/Menu", "Images/Splash", "Images/Logo", "Images/LateLoad",
                               "Images/QuennaIsland", "Images/Story", "Images/Trophy"})
        for (const char* ext : {".png", ".jpg"}) {
            std::string path = GameDir + "/" + folder + "/" + name + ext;
            if (!s && std::filesystem::exists(path)) s = LoadPicture(path);
        }
    if (!s) std::fprintf(stderr, "artreview: no picture %s\n", name.c_str());
    Cache[name] = s;
    return s;
}

// A picture is treated as a Cols × Rows grid of equal patterns, numbered row by row. Pattern -1
// means the whole picture. ClipW -1 keeps the full pattern width. Alpha multiplies the paint, and
// Scale applies about the pattern's centre.
struct TDraw {
    int Cols = 1, Rows = 1, Pattern = -1;
    double Alpha = 1, Scale = 1;
    double ClipW = -1; // draw only this many pixels of the width
};

// Draws pattern `d.Pattern` (or the whole picture) with its top-left at (x, y); a scale other than 1
// scales about the pattern's centre, the way the game draws dots and labels.
void Draw(cairo_t* cr, const std::string& name, double x, double y, TDraw d = {}) {
    cairo_surface_t* s = Picture(name);
    if (!s) return;
    double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    // For a 300 × 40 strip with P(3, 1, 2): pw = 100, sx = 200 and sy = 0. The source is set at
    // -200, so pattern 2 lands at the origin of the clip.
    double pw = w / d.Cols, ph = h / d.Rows, sx = 0, sy = 0;
    if (d.Pattern >= 0) {
        sx = (d.Pattern % d.Cols) * pw;
        sy = (d.Pattern / d.Cols) * ph;
    } else {
        pw = w;
        ph = h;
    }
    cairo_save(cr);
    // The translate, scale and translate-back make the scaling pivot on the pattern's centre. The
    // drawn top-left therefore moves in by (1 - Scale)·pw/2. A 44-px pattern at 0.7 is drawn 30.8
    // px wide, starting 6.6 px right of x.
    cairo_translate(cr, x + pw / 2, y + ph / 2);
    cairo_scale(cr, d.Scale, d.Scale);
    cairo_translate(cr, -pw / 2, -ph / 2);
    // The clip keeps the neighbouring patterns of the grid out of view. ClipW is measured in
    // unscaled pattern pixels from the left edge, so a narrower value crops from the right.
    cairo_rectangle(cr, 0, 0, d.ClipW >= 0 ? d.ClipW : pw, ph);
    cairo_clip(cr);
    cairo_set_source_surface(cr, s, -sx, -sy);
    cairo_paint_with_alpha(cr, d.Alpha);
    cairo_restore(cr);
}

// P builds a TDraw that picks one pattern of a grid and keeps the default alpha, scale and width.
TDraw P(int cols, int rows, int pattern) {
    TDraw d;
    d.Cols = cols;
    d.Rows = rows;
    d.Pattern = pattern;
    return d;
}

// The white screen font of the player names, at its top-left point.
void ScreenText(cairo_t* cr, const std::string& text, double x, double y, double size = 8) {
    // Each call builds a fresh Pango layout whose top-left is at (x, y), with the font size in
    // points taken from `size`. The font description and the layout are both freed before
    // returning.
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* fd =
        pango_font_description_from_string(("Liberation Sans Bold " + std::to_string(size)).c_str());
    pango_layout_set_font_description(layout, fd);
    pango_layout_set_text(layout, text.c_str(), -1);
    cairo_move_to(cr, x, y);
    cairo_set_source_rgb(cr, 1, 1, 1);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(fd);
    g_object_unref(layout);
}

// The BlackRect picture is drawn at twice its size from the screen's top-left corner, at the given
// alpha. Callers use 140/255, about 0.55.
void Darken(cairo_t* cr, double alpha) {
    TDraw d;
    d.Alpha = alpha;
    cairo_save(cr);
    cairo_scale(cr, 2, 2);
    Draw(cr, "BlackRect", 0, 0, d);
    cairo_restore(cr);
}

void Splash(cairo_t* cr, double fraction) {
    // The layers are painted back to front: sky, clouds, waves, water glints, foreground, figures,
    // sign, logo. Later pictures cover earlier ones.
    Draw(cr, "SplashBG", 0, 0);
    Draw(cr, "SplashCloud1", 20, 40);
    Draw(cr, "SplashCloud2", 560, 20);
    Draw(cr, "SplashCloud3", 380, 190);
    Draw(cr, "SplashWave", 0, 412);
    Draw(cr, "SplashWaterBlink", 130, 330);
    Draw(cr, "SplashWaterBlink", 420, 372);
    Draw(cr, "SplashWaterBlink", 300, 306);
    Draw(cr, "SplashFront", 0, 0);
    Draw(cr, "SplashQuenna", 50, 250);
    Draw(cr, "SplashQuennaHair", 145, 256, P(2, 1, 0));
    Draw(cr, "SplashFloristSign", 570, 150);
    Draw(cr, "SplashLogo", 180, 14);
    Draw(cr, "SplashFlorist", 610, 262);
    const double x = 256, y = 526;
    Draw(cr, "LoadingBarBG", x, y);
    cairo_surface_t* fill = Picture("LoadingBarFill");
    // If the fill picture is missing, fw is 0, so w is 0. The fill's own Draw call then returns
    // without painting.
    double fw = fill ? cairo_image_surface_get_width(fill) : 0;
    // For a 300-px fill, fraction 0.62 reveals 186 px. The edge picture is then placed at x + 186
    // + 15, following the fill's right end.
    double w = std::round(fraction * fw);
    TDraw clip;
    clip.ClipW = w;
    Draw(cr, "LoadingBarFill", x + 21, y + 38, clip);
    // The edge's four patterns are picked by percentage: up to 25 gives 0, up to 50 gives 1, up to
    // 75 gives 2, and above that gives 3. So 0.62 (62%) picks 2, and 1.0 picks 3.
    int p = int(std::round(fraction * 100));
    Draw(cr, "LoadingBarFillEdge", x + w + 15, y + 38, P(4, 1, p <= 25 ? 0 : p <= 50 ? 1 : p <= 75 ? 2 : 3));
    Draw(cr, "LoadingBarCover", x + 10, y + 31);
    Draw(cr, "LoadingBarGlass", x + 24, y + 37);
    // While loading is under way the loading text is shown. At exactly 1 it is replaced by the
    // click-anywhere prompt at its own offset.
    if (fraction < 1)
        Draw(cr, "LoadingText", x + 69, y - 2);
    else
        Draw(cr, "LoadingClickAnywhere", x + 117, y + 41);
}

void Backdrop(cairo_t* cr) {
    // The island backdrop pair is preferred. The level-selection pair is used when QuennaIslandBG
    // is missing.
    if (Picture("QuennaIslandBG")) {
        Draw(cr, "QuennaIslandBG", 0, 0);
        Draw(cr, "QuennaIslandBGTop", 0, 0);
    } else {
        Draw(cr, "LevelSelBG", 0, 0);
        Draw(cr, "LevelSelBGTop", 0, 0);
    }
    Draw(cr, "SmallQuenna", 455, 428, P(6, 1, 0));
}

// `hovered` selects which button shows pattern 1 of its strip. 0 is play, 1..5 are the five list
// buttons in order, 7 is the change-player link, and -1 highlights none.
void Menu(cairo_t* cr, int hovered) {
    Backdrop(cr);
    Draw(cr, "WelcomePanel", 0, 0);
    Draw(cr, "ChangePlayerLink", 4, 37, P(1, 3, hovered == 7 ? 1 : 0));
    const double mx = 529, my = 0;
    // All button positions are offsets from (mx, my). The buttons are drawn before MenuPanel and
    // MenuPanel_Top, so those panels are painted over them.
    Draw(cr, "PlayButton", mx + 77, my + 185, P(3, 1, hovered == 0 ? 1 : 0));
    const char* names[] = {"OptionsButton", "TrophiesButton", "HighScoresButton", "HelpButton", "ExitButton"};
    const double ys[] = {319, 368, 421, 471, 542};
    const double xs[] = {86, 87, 87, 87, 87};
    for (int i = 0; i < 5; ++i) Draw(cr, names[i], mx + xs[i], my + ys[i], P(1, 3, hovered == i + 1 ? 1 : 0));
    Draw(cr, "MenuPanel", mx + 46, my + 169);
    Draw(cr, "MenuPanel_Top", mx - 3, my);
    ScreenText(cr, "КАТЯ!", 87, 19);
}

void Options(cairo_t* cr) {
    // The menu screen goes underneath, is dimmed, and the options window is drawn on top. The
    // player list, confirm and high-score screens start the same way.
    Menu(cr, -1);
    Darken(cr, 140 / 255.0);
    const double x = 217, y = 183;
    Draw(cr, "OptionsWindow", x, y);
    for (int bar = 0; bar < 2; ++bar) {
        double bx = x + 159, by = y + 45 + 32 * bar;
        TDraw fill;
        fill.ClipW = bar == 0 ? 98 : 74;
        // The enabled row is the lower half of the fill picture.
        cairo_save(cr);
        // The clip is an 11-px-high band as wide as fill.ClipW: 98 px for the first bar, 74 px for
        // the second. VolumeFill is drawn 11 px higher, so only its lower row falls inside the
        // band. fill.ClipW only sizes this clip and is not passed to Draw.
        cairo_rectangle(cr, bx + 16, by + 8, fill.ClipW, 11);
        cairo_clip(cr);
        Draw(cr, "VolumeFill", bx + 16, by + 8 - 11);
        cairo_restore(cr);
        Draw(cr, "VolumeBar", bx, by);
        Draw(cr, "VolumeMinusButton", x + 146, by + 3, P(4, 1, 0));
        Draw(cr, "VolumePlusButton", x + 300, by + 3, P(4, 1, bar == 0 ? 1 : 0));
    }
    // The check boxes are 4-row strips, and each row is one state.
    Draw(cr, "CheckBoxSound", x + 85, y + 46, P(1, 4, 2));
    Draw(cr, "CheckBoxMusic", x + 65, y + 78, P(1, 4, 3));
    Draw(cr, "CheckBoxFullscreen", x + 29, y + 108, P(1, 4, 0));
    Draw(cr, "CheckBoxTutorial", x + 168, y + 108, P(1, 4, 2));
    Draw(cr, "CreditsButton", x + 67, y + 155, P(1, 3, 0));
    Draw(cr, "WindowOKButton", x + 196, y + 155, P(1, 4, 1));
}

void Players(cairo_t* cr) {
    Menu(cr, -1);
    Darken(cr, 140 / 255.0);
    const double x = 80, y = 90, lx = x + 72, ly = y + 65;
    Draw(cr, "NameListWindow", x, y);
    TDraw sel;
    sel.Alpha = 150 / 255.0;
    // Name rows are 28 px apart, with row i at ly + 4 + 28·i. The extra 28 in the selection's y
    // puts the half-transparent bar on the second row.
    Draw(cr, "NameListSelection", lx - 25, 28 + ly - 10, sel);
    const char* names[] = {"ИРИНА", "КАТЯ", "ДЕДУШКА", "MAX"};
    for (int i = 0; i < 4; ++i) ScreenText(cr, names[i], lx - 8, i * 28 + ly + 4);
    Draw(cr, "NameListNewButton", x + 52, y + 261, P(1, 4, 0));
    Draw(cr, "NameListDeleteButton", x + 133, y + 261, P(1, 4, 1));
    Draw(cr, "WindowOKButton", x + 221, y + 260, P(1, 4, 0));
}

void AddName(cairo_t* cr) {
    // The add-name window is shown over the complete player-list screen, dimming included.
    Players(cr);
    const double x = 105, y = 258;
    Draw(cr, "AddNameWindow", x, y);
    ScreenText(cr, "СОФИЯ|", x + 79 - 17 + 0, y + 83 - 9);
    Draw(cr, "WindowOKButton", x + 75, y + 135, P(1, 4, 0));
    Draw(cr, "WindowCancelButton", x + 209, y + 135, P(1, 4, 3));
}

void Confirm(cairo_t* cr) {
    Menu(cr, -1);
    Darken(cr, 140 / 255.0);
    const double x = 235, y = 226;
    Draw(cr, "ConfirmWindow", x, y);
    ScreenText(cr, "Выйти из игры?", x + 40, y + 22, 12);
    ScreenText(cr, "Сад подождёт вашего возвращения.", x + 25, y + 60, 9);
    Draw(cr, "WindowYesButton", x + 55, y + 102, P(1, 3, 1));
    Draw(cr, "WindowCancelButton", x + 178, y + 102, P(1, 4, 0));
}

void HighScores(cairo_t* cr) {
    Menu(cr, -1);
    Darken(cr, 140 / 255.0);
    const double x = 271, y = 130;
    Draw(cr, "InfoWindow", x, y);
    ScreenText(cr, "Лучшие садовники", x + 90, y + 21, 12);
    // The four separator lines sit at y + 75, 109, 143 and 177. The five text rows sit at y + 70
    // through y + 206, so each line falls between two rows.
    for (int i = 1; i <= 4; ++i) Draw(cr, "HighScoreLine", x + 49, y + 41 + 34 * i);
    const char* rows[] = {"1. КАТЯ - 48210", "2. ИРИНА - 30500", "3. ANONYMOUS - 0", "4. ANONYMOUS - 0",
                          "5. ANONYMOUS - 0"};
    for (int n = 1; n <= 5; ++n) ScreenText(cr, rows[n - 1], x + 65, y + 36 + 34 * n);
    Draw(cr, "WindowOKButton", x + 119, y + 259, P(1, 4, 0));
}

void InGame(cairo_t* cr) {
    // GameBG1 is preferred, with MapBG used when it is missing. The side and money panels are
    // painted before the dimming, so they are dimmed too.
    if (Picture("GameBG1"))
        Draw(cr, "GameBG1", 0, 0);
    else
        Draw(cr, "MapBG", 0, 0);
    Draw(cr, "LeftPanel", 0, 0);
    Draw(cr, "MoneyPanel", 643, 0);
    Darken(cr, 140 / 255.0);
    const double x = 320, y = 73;
    Draw(cr, "InGameMenuWindow", x, y);
    const char* names[] = {"InGameResumeButton", "InGameRestartButton", "InGameOptionsButton",
                           "InGameHelpButton"};
    for (int i = 0; i < 4; ++i)
        Draw(cr, names[i], x + 71, y + 124 + 51 * i, P(1, i == 1 ? 4 : 3, i == 0 ? 1 : 0));
    Draw(cr, "InGameToMapButton", x + 71, y + 347, P(1, 3, 0));
}

void Paused(cairo_t* cr) {
    // GameBG2 is preferred, with LevelSelBG used when it is missing. The paused label is not
    // dimmed.
    if (Picture("GameBG2"))
        Draw(cr, "GameBG2", 0, 0);
    else
        Draw(cr, "LevelSelBG", 0, 0);
    Draw(cr, "LeftPanel", 0, 0);
    Draw(cr, "MoneyPanel", 643, 0);
    Draw(cr, "Paused", 387, 258);
}

void Money(cairo_t* cr, double x, double y, int value) {
    // The counter centred on the panel.
    std::string digits = std::to_string(value);
    // Nothing is drawn if the digit picture is missing.
    cairo_surface_t* s = Picture("Money");
    if (!s) return;
    // Money is read as ten digit patterns in one row, so dw is a tenth of its width. The digits
    // are centred on a 157-px span from x, then moved 14 px right. With 20-px digits, 12450 is 100
    // px wide and starts at x + 78.5 - 50 + 14 = x + 42.5.
    double dw = cairo_image_surface_get_width(s) / 10.0;
    double w = dw * digits.size();
    double sx = x + 157 / 2.0 - w / 2 + 14;
    for (size_t i = 0; i < digits.size(); ++i)
        Draw(cr, "Money", sx + i * dw, y + 20, P(10, 1, digits[i] - '0'));
}

// X, Y place the island picture, LX, LY its name label, and AX, AY the arrow. Every Y is drawn 65
// px higher than stored.
struct TIsland {
    double X, Y, LX, LY, AX, AY;
};
const TIsland Islands[6] = {{152, 407, 300, 546, 266, 394}, {55, 262, 83, 402, 168, 255},
                            {321, 254, 345, 342, 413, 234}, {488, 416, 537, 538, 575, 387},
                            {558, 173, 606, 375, 682, 227}, {338, 391, 354, 459, 401, 343}};

void Map(cairo_t* cr, int selected, int locked) {
    Draw(cr, "MapBG", 0, 0);
    for (int n = 1; n <= 6; ++n) {
        const TIsland& is = Islands[n - 1];
        std::string name = "MapIsland" + std::to_string(n);
        // Islands numbered `locked` or higher are drawn dark, except island 6. With locked = 3,
        // islands 3, 4 and 5 are dark. With 7, none are. The island picture's alpha is used as a
        // mask for solid black.
        if (n >= locked && n != 6) {
            // A locked island is a black silhouette.
            cairo_surface_t* s = Picture(name);
            if (s) {
                cairo_save(cr);
                cairo_set_source_rgba(cr, 0, 0, 0, 1);
                cairo_mask_surface(cr, s, is.X, is.Y - 65);
                cairo_restore(cr);
            }
        } else {
            Draw(cr, name, is.X, is.Y - 65);
            if (n == selected) {
                // The selected island's yellow highlight (additive).
                cairo_surface_t* s = Picture(name);
                if (s) {
                    cairo_save(cr);
                    // The selected island gets yellow at 0.22, added through the same mask, so
                    // only the island's own pixels brighten.
                    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
                    cairo_set_source_rgba(cr, 1, 1, 0, 0.22);
                    cairo_mask_surface(cr, s, is.X, is.Y - 65);
                    cairo_restore(cr);
                }
            }
        }
        TDraw lab = P(1, 6, n - 1);
        // Name labels are picked from a 6-row strip. Locked labels get alpha 55/255, the selected
        // one full alpha, and the rest 200/255. Unselected labels are scaled to 0.83 about their
        // centre.
        lab.Alpha = n >= locked && n != 6 ? 55 / 255.0 : n == selected ? 1 : 200 / 255.0;
        lab.Scale = n == selected ? 1 : 0.83;
        Draw(cr, "IslandNames", is.LX - 7, is.LY - 65 - 4, lab);
    }
    // `selected` must be 1..6 because it indexes Islands directly.
    const TIsland& s = Islands[selected - 1];
    Draw(cr, "MapTitle", 170, 40);
    Draw(cr, "MapArrow", s.AX, s.AY - 65, P(18, 1, 3));
    Draw(cr, "CornerLeftPanel", 0, 519);
    Draw(cr, "CornerRightPanel", 675, 519);
    Draw(cr, "MoneyPanel", 643, 0);
    Money(cr, 643, 0, 12450);
    Draw(cr, "MapMenuButton", 8, 549, P(1, 3, 0));
    Draw(cr, "MapEnterButton", 692, 549, P(1, 3, 1));
}

// Path points of the fifteen level dots, each the centre of a dot.
const double Dots1[15][2] = {{134, 414}, {174, 470}, {232, 505}, {301, 523}, {366, 519},
                             {424, 496}, {466, 451}, {481, 386}, {486, 317}, {506, 262},
                             {553, 222}, {617, 212}, {675, 230}, {714, 271}, {732, 329}};

void LevelSel(cairo_t* cr) {
    Draw(cr, "LevelSelBG", 0, 0);
    Draw(cr, "LevelSelBGTop", 0, 0);
    const int completed = 7, selected = 5;
    // With completed = 7, dots 0..7 are unlocked and get the half-alpha glow pattern over them,
    // and dots 0..6 get a medal. The selected dot is drawn at full size, dot 3 at 0.8, and the
    // rest at 0.7.
    for (int i = 0; i < 15; ++i) {
        double X = Dots1[i][0] - 22, Y = Dots1[i][1] - 23;
        bool unlocked = i <= completed;
        TDraw d = P(3, 1, unlocked ? 1 : 0);
        d.Scale = i == selected ? 1.0 : i == 3 ? 0.8 : 0.7;
        // The dot (44 px) centred on its path point, the box's top-left + (22, 22).
        Draw(cr, "LevelDot", X, Y, d);
        if (unlocked) {
            TDraw glow = P(3, 1, 2);
            glow.Scale = d.Scale;
            glow.Alpha = 0.5;
            Draw(cr, "LevelDot", X, Y, glow);
        }
        if (i < completed) {
            // The medal (40 px) on the dot's lower rim, 0.38 of the dot's drawn size from its centre.
            TDraw m = P(3, 1, i % 3 == 0 ? 1 : i % 3 == 1 ? 2 : 0);
            m.Scale = i == selected ? 0.8 : 0.55;
            const double reach = 0.38 * 44 * d.Scale;
            Draw(cr, "LevelSelDotMedal", X + 22 + reach - 20, Y + 22 + reach - 20, m);
        }
    }
    Draw(cr, "IslandLogo", 0, 0, P(1, 6, 0));
    const double x = 456, y = 10;
    Draw(cr, "LevelSelInfoPanel", x, y);
    Draw(cr, "LevelSelLevelInfo", x + 165, y + 12, P(10, 1, 1));
    Draw(cr, "LevelSelLevelInfo", x + 190, y + 12, P(10, 1, 6));
    Draw(cr, "LevelSelPanelCaps", x + 151, y + 54, P(1, 4, 1));
    Draw(cr, "LevelSelTimeScore", x + 237 + 10, y + 52, P(10, 1, 1));
    Draw(cr, "LevelSelTimeScore", x + 263, y + 52, P(10, 1, 2));
    Draw(cr, "LevelSelTimeScore", x + 273, y + 52, P(10, 1, 7));
    // The medal is drawn first 3 px lower right at 0.35 alpha, then opaque at its place, which
    // gives it a drop shadow.
    TDraw shadow = P(3, 1, 2);
    shadow.Alpha = 0.35;
    Draw(cr, "ObjectiveLogo", x + 36, y + 54, P(7, 1, 1));
    Draw(cr, "LevelSelMedal", x + 219, y + 86, shadow);
    Draw(cr, "LevelSelMedal", x + 216, y + 83, P(3, 1, 2));
    Draw(cr, "LevelSelPanelCaps", x + 138, y + 115, P(1, 4, 2));
    Draw(cr, "CornerLeftPanel", 0, 519);
    Draw(cr, "CornerRightPanel", 675, 519);
    Draw(cr, "QuenShortcutPanel", 313, 556);
    Draw(cr, "QuenShortcutButton", 325, 561, P(1, 3, 0));
    Draw(cr, "LevelSelMapButton", 8, 549, P(1, 3, 0));
    Draw(cr, "LevelSelPlayButton", 692, 549, P(1, 3, 1));
}

// The iris as the game draws it: the field (size + 2) x 510 px wide and the plug 0.29 x 170 / 510 of
// that, about the screen centre, each scaled from its own picture size.
void Transition(cairo_t* cr, double size) {
    Menu(cr, -1);
    const double width = size + 2;
    auto centred = [&](const char* name, double screenWidth, double angle) {
        cairo_surface_t* s = Picture(name);
        if (!s) return;
        double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        cairo_save(cr);
        cairo_translate(cr, 400, 300);
        cairo_rotate(cr, angle);
        cairo_scale(cr, screenWidth / w, screenWidth / w);
        cairo_translate(cr, -w / 2, -h / 2);
        Draw(cr, name, 0, 0);
        cairo_restore(cr);
    };
    centred("TransDark", width * 510, 0);
    centred("TransSpin", width * 170 * 0.29, size * 0.3);
}

} // namespace

int main(int argc, char** argv) {
    std::string out;
    // Arguments are read in flag-value pairs. An unknown flag is skipped along with its value, and
    // a lone trailing argument is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--game")
            GameDir = argv[i + 1];
        else if (a == "--out")
            out = argv[i + 1];
    }
    // Exit status 2 when either folder is not given.
    if (GameDir.empty() || out.empty()) {
        std::fprintf(stderr, "usage: qm_artreview --game DIR --out DIR\n");
        return 2;
    }
    std::filesystem::create_directories(out);
    // Each entry becomes out/NAME.png, painted by its function. Screens are rendered in this
    // order, all sharing the one picture cache.
    const std::vector<std::pair<std::string, std::function<void(cairo_t*)>>> screens = {
        {"logo-1", [](cairo_t* cr) { Draw(cr, "CompanyLogo1", 0, 0); }},
        {"logo-2", [](cairo_t* cr) { Draw(cr, "CompanyLogo2", 0, 0); }},
        {"splash-loading", [](cairo_t* cr) { Splash(cr, 0.62); }},
        {"splash-loaded", [](cairo_t* cr) { Splash(cr, 1.0); }},
        {"menu", [](cairo_t* cr) { Menu(cr, 0); }},
        {"options", Options},
        {"players", Players},
        {"add-name", AddName},
        {"confirm", Confirm},
        {"high-scores", HighScores},
        {"in-game-menu", InGame},
        {"paused", Paused},
        {"map", [](cairo_t* cr) { Map(cr, 1, 3); }},
        {"map-garden", [](cairo_t* cr) { Map(cr, 6, 7); }},
        {"level-selection", LevelSel},
        {"transition-closed", [](cairo_t* cr) { Transition(cr, 0); }},
        {"transition-opening", [](cairo_t* cr) { Transition(cr, 6); }},
    };
    for (const auto& [name, paint] : screens) {
        // Each 800 × 600 screen starts fully black, so any area left uncovered by a missing
        // picture shows black.
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        paint(cr);
        cairo_destroy(cr);
        std::string path = out + "/" + name + ".png";
        cairo_surface_write_to_png(s, path.c_str());
        cairo_surface_destroy(s);
    }
    // The cached surfaces are freed only after every screen has been written, because screens
    // reuse them. Null entries for missing pictures are skipped.
    for (auto& [name, s] : Cache)
        if (s) cairo_surface_destroy(s);
    return 0;
}
