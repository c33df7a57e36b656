#pragma once
// Special objects of the board and the player's tools, painted at any size; shared by the board
// images, the flying and hanging tool pictures and the previews.

#include "core/Style.h"

#include <cairo.h>

// Soap bubble with the fruit `fruit` floating inside, centred on (cx, cy), radius r.
void DrawUniBubble(cairo_t* cr, int fruit, double cx, double cy, double r);
// Multi-bubble: a glass orb in a golden cage, tinted by `fruit`, with that fruit inside.
void DrawBlasterOrb(cairo_t* cr, int fruit, double cx, double cy, double r);
// The hammer: handle end at (px, py), head towards `angle` (radians, clockwise from +x), `len`
// pixels from handle end to head centre.
void DrawHammer(cairo_t* cr, double px, double py, double angle, double len);
// Round bomb with a fuse; `spark` 0..5 animates the fuse spark.
void DrawBomb(cairo_t* cr, double cx, double cy, double r, int spark);
// Tools, centred on (cx, cy) within a square of `size`.
void DrawMagicKey(cairo_t* cr, double cx, double cy, double size, double angle);
void DrawBroom(cairo_t* cr, double cx, double cy, double size, double angle);
void DrawAerosol(cairo_t* cr, double cx, double cy, double size, double angle);
// A flower 1..6 (daisy, tulip, bellflower, sunflower, violet, rose) seen from the front:
// head centred on (cx, cy) with the given head radius.
void DrawFlowerHead(cairo_t* cr, int flower, double cx, double cy, double r);
// The flower colour used for glows and slots.
TColor FlowerColor(int flower);
// A round little spider seen from above (the spider slot of the fruit gather panel).
void DrawSpiderIcon(cairo_t* cr, double cx, double cy, double size);
