#pragma once
// The seven objective emblems (round panel, objective window): 0 target fruits (a basket filling
// up), 1 collect fruits (fruits with a tick), 2 beat the monster, 3 find flowers (a flower under a
// magnifying glass), 4 clear tiles (a framed locker), 5 bonus stage (a ladybug and a coin),
// 6 spider hunt (a spider in a crosshair). Each is a round medallion with the emblem on it.

#include <cairo.h>

void DrawObjectiveEmblem(cairo_t* cr, int objective, double cx, double cy, double size);
