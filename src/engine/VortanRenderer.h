#pragma once
// TVortanRenderer: the one quad an image list is drawing. It turns a sprite
// draw (position, drawn size, pivot, scale, angle, texture rectangle, flips and
// four corner colours) into the four pre-transformed vertices the screen
// draws. Keeping the last quad here also lets tests read back the exact
// geometry of a draw.

#include <cstdint>

#include "engine/VortanScreen.h"

class TVortanRenderer {
public:
    // The quad in drawing order: top-left, top-right, bottom-right, bottom-left.
    TVertex Vertices[4];
    // Texture coordinates per corner (same order), after the flips.
    float TexU[4] = {0, 1, 1, 0};
    float TexV[4] = {0, 0, 1, 1};
    // Corner colours, clockwise from the top-left.
    uint32_t Colors[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    bool FlipHorizontal = false, FlipVertical = false;

    // Flips off, texture coordinates 0..1, white corners.
    void Reset();

    // Texture rectangle of the picture part to draw; the flips exchange
    // left with right and top with bottom.
    void SetTextureRect(float left, float top, float right, float bottom, bool flipVertical,
                        bool flipHorizontal);
    void SetColors(uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4);

    // Places the quad: the top and left edges sit half a pixel before (X, Y) so
    // texels line up with pixels; the corners are scaled about the pivot
    // (X + width * PivotX, Y + height * PivotY) and then turned clockwise by
    // Angle degrees about it. A scale of 0 counts as 1.
    void Place(double X, double Y, double width, double height, double Angle, double PivotX, double PivotY,
               double ScaleX, double ScaleY);
};
