#pragma once
// Scenery for the painted places (splash, map, level selection): skies, clouds, sea, palms, bushes
// and hills, all in the house look (soft shapes, warm outline where an object is near, light from
// the upper left).

#include "core/Style.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace scenery {

// A vertical gradient over (0, y0) .. (w, y1) through three colours.
void VerticalGradient(cairo_t* cr, double w, double y0, double y1, TColor top, TColor mid, TColor bottom,
                      double midAt = 0.5);
// Paints the whole clip with a vertical gradient from y0 to y1 through the given (offset, colour) stops.
void VerticalGradient(cairo_t* cr, double y0, double y1, const std::vector<std::pair<double, TColor>>& stops);
// Soft sun glow with faint rays.
void Sun(cairo_t* cr, double cx, double cy, double r, double rays);
// A fluffy cloud centred on (cx, cy), about w x h.
void Cloud(cairo_t* cr, double cx, double cy, double w, double h, uint64_t seed, double alpha = 1.0);
// Glints and light streaks on water between y0 and y1.
void WaterGlints(cairo_t* cr, double x0, double x1, double y0, double y1, int count, uint64_t seed,
                 double alpha = 0.5);
// A palm whose trunk goes from the foot (x0, y0) to the crown (x1, y1).
void Palm(cairo_t* cr, double x0, double y0, double x1, double y1, double size, uint64_t seed);
// A round leafy bush with optional flowers.
void Bush(cairo_t* cr, double cx, double cy, double r, uint64_t seed, TColor leaf, TColor flowers,
          int flowerCount);
// A silhouette of rounded hills along a baseline: n bumps between x0 and x1, peaks up to height h.
void Hills(cairo_t* cr, double x0, double x1, double base, double h, int n, uint64_t seed, TColor top,
           TColor bottom, double outline = 0);
// A soft vignette darkening the edges of a w x h picture.
void Vignette(cairo_t* cr, double w, double h, double strength);
// A small bird silhouette (a wide V).
void Bird(cairo_t* cr, double x, double y, double size);
// A fern of grass blades rising from (x, y).
void Grass(cairo_t* cr, double x, double y, double h, int blades, uint64_t seed, TColor color);

} // namespace scenery
