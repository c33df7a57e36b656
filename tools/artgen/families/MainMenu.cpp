// The main menu's own pictures (menu folder): the welcome panel in the top-left corner, the menu
// panel that holds the menu buttons and the game's title plate above it.
//
// Sizes chosen here:
//   WelcomePanel 270x64   the player's name is written at +(87,19) in the white screen font, so a
//                         light name field starts at x 82; the change-player link sits at +(4,37).
//   MenuPanel 225x431     drawn at menu + (46,169) over the buttons (menu + 77..87, 185..586): two
//                         posts left and right of the buttons with ropes tied to each button's ends;
//                         the middle is open so the buttons show. Reaches the screen's bottom edge.
//   MenuPanel_Top 270x170 at menu + (-3, 0): the title board hanging from the top of the screen.

#include "core/Registry.h"
#include "core/Style.h"
#include "families/MenuKit.h"

#include <cmath>

using namespace menukit;

namespace {

// A bamboo-like post from (x, y0) to (x, y1) with joints.
void Post(cairo_t* cr, double x, double y0, double y1, double w, uint64_t seed) {
    auto body = [=](cairo_t* k) { RoundedRectPath(k, x - w / 2, y0, w, y1 - y0, w / 2); };
    TightShadow(cr, body, 2, 3, 2, 0.45);
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.62, 0.40, 0.18);
    cairo_pattern_add_color_stop_rgb(g, 0.35, 0.93, 0.74, 0.42);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.50, 0.30, 0.12);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    TRng rng(seed);
    for (double y = y0 + rng.Range(30, 50); y < y1 - 10; y += rng.Range(55, 75)) {
        cairo_rectangle(cr, x - w / 2, y - 1.5, w, 3);
        cairo_set_source_rgba(cr, 0.3, 0.15, 0.05, 0.6);
        cairo_fill(cr);
        cairo_rectangle(cr, x - w / 2, y + 1.5, w, 1.2);
        cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.4);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    Outline(cr, body, Pal::Ink, 1.8);
}

// A rope knot: a few turns of rope round a point.
void Knot(cairo_t* cr, double x, double y, double h) {
    for (int i = 0; i < 3; ++i) {
        double yy = y - h / 2 + (i + 0.5) * h / 3;
        Rope(cr, x - 3, yy - 2, x + 3, yy + 2, 3.2);
    }
}

// The name field of the welcome panel: a soft, light inset of pale wood pressed into the board,
// shaded under its upper lip, mid-light so the white letters of the name (outlined in ink) read
// on it and the empty field does not read as a hole.
void NameField(cairo_t* cr, double x, double y, double w, double h, double r) {
    auto shape = [=](cairo_t* c) { RoundedRectPath(c, x, y, w, h, r); };
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    const TColor top = Hex(0xA88058), bottom = Hex(0xD9BE92);
    cairo_pattern_add_color_stop_rgb(g, 0, top.R, top.G, top.B);
    cairo_pattern_add_color_stop_rgb(g, 0.45, bottom.R * 0.96, bottom.G * 0.96, bottom.B * 0.96);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.R, bottom.G, bottom.B);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    RimShade(cr, shape, WithAlpha(Hex(0x5A3418), 0.45), 3);
    Outline(cr, shape, Pal::Ink, 1.3);
    // Light catching the lower lip of the board.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x + r, y + h + 1);
    cairo_line_to(cr, x + w - r, y + h + 1);
    cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace

ARTGEN_FAMILY(MainMenu) {
    Sink.Sheet("WelcomePanel", [](cairo_t* cr, const TCell& c) {
        // A board hanging from the top edge of the screen, its top edge above the picture.
        // It touches only the screen's edges (left and top): its shadow and ornaments end a pixel
        // inside the right and bottom sides.
        Plaque(cr, -20, -20, c.W + 14, 76, 18);
        NameField(cr, 82, 12, 170, 25, 9);
        TTextStyle ts = CaptionStyle(1.8);
        double w, h;
        ts.Font = LetterFace + " " + std::to_string(14 * 0.75);
        MeasureText(cr, "Привет,", ts, w, h);
        DrawText(cr, "Привет,", 78 - w / 2, 24, ts);
        LeafSprig(cr, c.W - 17, 8, M_PI * 0.6, 17, 4, 5);
        Flower(cr, c.W - 17, 10, 7, Pal::Coral, 5, 0.4);
    });

    Sink.Sheet("MenuPanel", [](cairo_t* cr, const TCell& c) {
        // It reaches the screen's right and bottom edges; the top and the left keep a clear pixel.
        const double left = 14, right = 211;
        // The crossbar on top, between the posts.
        Post(cr, left, 4, c.H + 20, 18, 3);
        Post(cr, right, 4, c.H + 20, 18, 4);
        cairo_save(cr);
        cairo_translate(cr, c.W / 2, 10);
        cairo_rotate(cr, M_PI / 2);
        Post(cr, 0, -c.W / 2 + 8, c.W / 2 - 8, 14, 5);
        cairo_restore(cr);
        // Ropes from the posts to both ends of each button (button rectangles in panel space).
        struct Row {
            double X0, X1, Y;
        };
        const Row rows[] = {{37, 185, 69},    {44, 178, 171.5}, {44, 178, 220.5},
                            {44, 178, 273.5}, {44, 178, 323.5}, {44, 178, 394.5}};
        for (const Row& r : rows) {
            Rope(cr, left + 6, r.Y - 1, r.X0 + 7, r.Y, 3.4);
            Rope(cr, right - 6, r.Y - 1, r.X1 - 7, r.Y, 3.4);
            Knot(cr, left, r.Y, 12);
            Knot(cr, right, r.Y, 12);
        }
        // Vines climbing the posts.
        Vine(cr, left + 1.5, c.H, left + 4, 140, 10, 2.5, 21);
        Vine(cr, right, c.H, right - 4, 240, -10, 2.5, 22);
        Vine(cr, left + 2, 13, c.W / 2, 15, 6, 2.2, 23);
        Flower(cr, left + 3, 138, 8, Pal::Coral, 5, 0.2);
        Flower(cr, right - 3, 236, 7, Hex(0xFFB3D9), 5, 0.6);
        Flower(cr, c.W / 2, 13, 7, Pal::Gold, 6, 0.1);
        Flower(cr, left + 1, 12, 8.5, Hex(0xFF8FB8), 5, 0.3);
        Flower(cr, right - 1, 12, 8.5, Pal::Coral, 5, 0.9);
        // Grass at the foot of the posts, leaning away from the left edge.
        for (double px : {left, right})
            for (int i = 0; i < 7; ++i)
                Leaf(cr, px + (i - 2) * 2, c.H + 2, -M_PI / 2 + (i - 2) * 0.25, 13, Pal::Leaf);
    });

    Sink.Sheet("MenuPanel_Top", [](cairo_t* cr, const TCell& c) {
        // Two ropes from the top edge hold an arched board carrying the title.
        Rope(cr, 46, 0, 52, 34, 4);
        Rope(cr, c.W - 46, 0, c.W - 52, 34, 4);
        auto board = [=](cairo_t* k) {
            cairo_move_to(k, 14, 48);
            cairo_curve_to(k, 70, 22, c.W - 70, 22, c.W - 14, 48);
            cairo_line_to(k, c.W - 10, 130);
            cairo_curve_to(k, c.W - 70, 150, 70, 150, 10, 130);
            cairo_close_path(k);
        };
        SoftShadow(cr, board, 2, 4, 4, 0.5);
        cairo_save(cr);
        cairo_new_path(cr);
        board(cr);
        cairo_clip(cr);
        Plaque(cr, 0, 14, c.W, 150, 0);
        cairo_restore(cr);
        RimShade(cr, board, WithAlpha(Pal::WoodDark, 0.7), 5);
        Outline(cr, board, Pal::Ink, 2);
        Knot(cr, 52, 40, 10);
        Knot(cr, c.W - 52, 40, 10);
        GameTitle(cr, c.W / 2, 88, 236, true);
        // the sprigs hang from the board's lower corners, inside the picture's sides
        LeafSprig(cr, 24, 130, M_PI * 0.6, 22, 4, 31);
        LeafSprig(cr, c.W - 24, 130, M_PI * 0.4, 22, 4, 32);
        Flower(cr, 22, 128, 10, Pal::Coral, 5, 0.3);
        Flower(cr, c.W - 22, 128, 9, Hex(0xFFB3D9), 5, 0.8);
    });
}
