#pragma once
// The round backgrounds of islands 2, 4 and 5 (rainbow hills, flower meadow, the fantasy isle),
// painted with the landscape tools of motifs/Landscape.h; Backgrounds.cpp registers them with the
// others as "GameBG2", "GameBG4" and "GameBG5" (800 x 600 JPEG).

#include <cairo.h>

void PaintRainbowIsland(cairo_t* cr);
void PaintFlowerIsland(cairo_t* cr);
void PaintFantasiaIsland(cairo_t* cr);
