#pragma once
// The locker box of the board, shared by the locker images and previews. All functions take the
// top-left corner (ox, oy) of the 46 x 46 tile the box stands on; the box body covers the tile
// (0.5..45.5 across, 1.5..46.5 down) and its shadow falls a few pixels right and below.
// Locker colours are 1 ruby, 2 emerald, 3 royal blue.

#include <cairo.h>

// A closed box: lid rim, two front doors, brass corner guards and a clasp with a keyhole.
void DrawClosedLocker(cairo_t* cr, int colour, double ox, double oy);
// Only the front of the closed box (no shadow): what cracks and breaks when a locker opens.
void DrawLockerFront(cairo_t* cr, int colour, double ox, double oy);
// The opened box a fruit sits in: the coloured rim around a deep, straw-lined inside.
// glow 0..1 lights the inside up (the moment of opening).
void DrawOpenedBox(cairo_t* cr, int colour, double ox, double oy, double glow);
