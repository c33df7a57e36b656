#pragma once
// The six fruits of the board, painted at any size, shared by every family that shows a fruit
// (board tiles, loose and big fruits, gather slots, combo pictures, bubbles).
// Fruit codes: 1 banana, 2 strawberry, 3 apple, 4 grape, 5 orange, 6 plum.

#include <cairo.h>

struct TFruitPose {
    double Angle = 0;                // radians, clockwise
    double SquashX = 1, SquashY = 1; // squash and stretch about the fruit's bottom
    bool Eaten = false;              // bitten down to the core
    bool Shadow = true;              // soft drop shadow under the fruit
    double Brightness = 0;           // 0..1 lightens the whole fruit (flashes)
};

// Paints fruit `fruit` (1..6) centred on (cx, cy), fitting a square of `size` pixels.
void DrawFruit(cairo_t* cr, int fruit, double cx, double cy, double size, const TFruitPose& pose = {});

// The fruit's silhouette path in the same placement (for glows and flashes).
void FruitSilhouette(cairo_t* cr, int fruit, double cx, double cy, double size, const TFruitPose& pose = {});
