#pragma once
// The menu kit: the one family of frames, buttons, captions and plaques that every menu, window,
// map and level-selection picture is built from, so that all of them read as one set.
//
//   Buttons   WoodButton(cr, cell, caption, kind, states)  a rounded plank with a Russian caption;
//             the pattern index of the cell picks the state through the button's pattern layout
//             (4 patterns: normal, hover, pressed, disabled; 3 patterns: normal, hover, disabled).
//   Windows   MenuWindow(cr, w, h, title)  a wooden frame round a deep green felt, leaf sprigs in
//             the top corners and, when a title is given, a wooden title plaque; an empty title
//             leaves a lighter band where the game writes its own title.
//   Captions  FitText(...) sets a caption in the house face at the largest size (up to a limit)
//             that fits its box.
//   Details   LeafSprig, Flower, Coin, Vine: the small ornaments shared by the pictures.

#include "core/Registry.h"
#include "core/Style.h"

#include <string>

namespace menukit {

enum TButtonState { bsNormal, bsHover, bsPressed, bsDisabled };

// Pattern layouts of button images.
enum TButtonLayout { blFour, blThree };
TButtonState StateOf(TButtonLayout layout, int pattern);

// Colour kinds of the plank: wood for most buttons, leaf green for "go on" buttons, berry red for
// leaving and deleting. Shape, rim, caption face and states are the same for all of them.
enum TPlankKind { plWood, plLeaf, plBerry, plSky };

struct TCaption {
    std::string Text;
    double MaxSize = 17; // largest font size in pixels
    double Inset = 9;    // free space left and right of the caption (more on planks with nails)
    std::string Face = LetterFace;
};

// How far a plank's hover halo and shadow reach beyond it (the shadow one pixel more downwards).
inline constexpr int PlankReach = 2;

// One button pattern filling the cell: a plank inset by `margin` so the glow and shadow fit with
// a transparent pixel to spare (a margin of at least PlankReach + 2).
void WoodButton(cairo_t* cr, const TCell& cell, const TCaption& caption, TPlankKind kind,
                TButtonLayout layout, double margin = 4);
// The same plank for a given state, at an explicit rectangle (used by composite pictures).
void Plank(cairo_t* cr, double x, double y, double w, double h, TPlankKind kind, TButtonState state);
void PlankCaption(cairo_t* cr, double x, double y, double w, double h, const TCaption& caption,
                  TButtonState state);

// Text set centred on (cx, cy) at the largest size <= maxSize whose width fits maxW (and height maxH).
// Returns the size used.
double FitText(cairo_t* cr, const std::string& utf8, double cx, double cy, double maxW, double maxH,
               double maxSize, TTextStyle style, const std::string& face = LetterFace);
TTextStyle CaptionStyle(double outline = 2.2);

// A window: frame, felt and ornaments filling (0, 0) .. (w, h). With an empty title and a
// blankPlaqueWidth, the title plaque is painted empty at that width (its middle 23 px below the
// window's top) for a title the game writes on it.
void MenuWindow(cairo_t* cr, double w, double h, const std::string& title, double titleSize = 22,
                double blankPlaqueWidth = 0);
// The felt alone (the inside of windows and panels) in a rounded rectangle.
void Felt(cairo_t* cr, double x, double y, double w, double h, double r);
// A rounded wooden plaque (filled board with rim), used for titles and small panels.
void Plaque(cairo_t* cr, double x, double y, double w, double h, double r, TColor tint = Pal::Wood);
// A sunken dark slot (text fields, bar troughs).
void Slot(cairo_t* cr, double x, double y, double w, double h, double r);

// Ornaments.
void LeafSprig(cairo_t* cr, double x, double y, double angle, double size, int leaves, uint64_t seed);
void Leaf(cairo_t* cr, double x, double y, double angle, double len, TColor base);
void Flower(cairo_t* cr, double cx, double cy, double r, TColor petals, int petalsCount = 5, double turn = 0);
void Coin(cairo_t* cr, double cx, double cy, double r);
void Vine(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double width, uint64_t seed);
void Rope(cairo_t* cr, double x0, double y0, double x1, double y1, double width);

// The game title "Quillmere" with its Russian subtitle, centred on (cx, cy), scaled to width w.
void GameTitle(cairo_t* cr, double cx, double cy, double w, bool withSubtitle);

} // namespace menukit
