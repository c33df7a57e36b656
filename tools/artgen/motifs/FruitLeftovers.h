#pragma once
// What a worm leaves of each fruit: a banana peel with its strips flopped open, the hull of a
// strawberry with a bitten cross-section, an apple core with scalloped bite marks and pips, a
// grape stalk with two berries left, an orange's peel cup with two segments and a plum stone in
// shreds of flesh. Each keeps its fruit's colour and a part of its shape so the board still says
// which fruit it was.

#include <cairo.h>

// Paints leftover `fruit` (1..6) in the fruit's 100-unit box centred on the origin (the box
// FruitArt uses; the fruit rests on y = 46). `k` is units per pixel, for pixel-sized lines.
void PaintFruitLeftover(cairo_t* cr, int fruit, double k);
