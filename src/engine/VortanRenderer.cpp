/*
 * Builds the four vertices of one sprite quad. SetTextureRect writes the per-corner texture
 * coordinates, SetColors writes the per-corner colours, and Place writes the positions. Each call
 * touches only its own vertex fields, so they can be called in any order, and Reset puts the
 * texture and colour fields back to their defaults.
 */
#include "engine/VortanRenderer.h"

#include <cmath>
#include <numbers>
#include <utility>

void TVortanRenderer::Reset() {
    FlipHorizontal = FlipVertical = false;
    SetTextureRect(0, 0, 1, 1, false, false);
    SetColors(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF);
}

void TVortanRenderer::SetTextureRect(float left, float top, float right, float bottom, bool flipVertical,
                                     bool flipHorizontal) {
    FlipVertical = flipVertical;
    FlipHorizontal = flipHorizontal;
    // The swap happens before the corners are assigned, so a horizontal flip of 0..1 gives the
    // top-left corner u = 1 and the top-right corner u = 0.
    if (flipHorizontal) std::swap(left, right);
    if (flipVertical) std::swap(top, bottom);
    TexU[0] = left, TexV[0] = top;
    TexU[1] = right, TexV[1] = top;
    TexU[2] = right, TexV[2] = bottom;
    TexU[3] = left, TexV[3] = bottom;
    for (int i = 0; i < 4; ++i) {
        Vertices[i].u = TexU[i];
        Vertices[i].v = TexV[i];
    }
}

void TVortanRenderer::SetColors(uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4) {
    Colors[0] = c1, Colors[1] = c2, Colors[2] = c3, Colors[3] = c4;
    for (int i = 0; i < 4; ++i) Vertices[i].color = Colors[i];
}

void TVortanRenderer::Place(double X, double Y, double width, double height, double Angle, double PivotX,
                            double PivotY, double ScaleX, double ScaleY) {
    // Without this, a zero scale would collapse every corner onto the pivot.
    if (ScaleX == 0) ScaleX = 1;
    if (ScaleY == 0) ScaleY = 1;
    // Only the left and top edges move back half a pixel; the right and bottom edges stay at X +
    // width and Y + height.
    const double xs[4] = {X - 0.5, X + width, X + width, X - 0.5};
    const double ys[4] = {Y - 0.5, Y - 0.5, Y + height, Y + height};
    // For example, X = 10, width = 20 and PivotX = 0.5 put the pivot at px = 20.
    const double px = X + width * PivotX, py = Y + height * PivotY;
    const double a = Angle * std::numbers::pi / 180.0;
    // Exact values for the right angles the game uses most, so that a turned
    // sprite keeps whole-pixel edges.
    double c = std::cos(a), s = std::sin(a);
    // fmod keeps the sign, so -90 and 270 also qualify; rounding turns a cos of 90 degrees near
    // 6e-17 into exactly 0, with s = 1.
    if (std::fmod(Angle, 90.0) == 0) {
        c = std::round(c);
        s = std::round(s);
    }
    for (int i = 0; i < 4; ++i) {
        // Each corner is scaled relative to the pivot and then rotated. Because y grows downward,
        // a positive angle turns clockwise on screen.
        const double dx = ScaleX * (xs[i] - px), dy = ScaleY * (ys[i] - py);
        Vertices[i].x = float(px + c * dx - s * dy);
        Vertices[i].y = float(py + s * dx + c * dy);
        Vertices[i].z = 0;
        Vertices[i].rhw = 1;
    }
}
