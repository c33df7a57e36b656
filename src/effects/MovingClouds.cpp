/*
 * Holds up to MaxClouds clouds and, each frame, moves each one by its speed, wrapping it to
 * LeftEdge once it passes RightEdge; clouds move even while hidden.
 */
#include "effects/MovingClouds.h"

#include <algorithm>

#include "engine/VortanImageList.h"

void TMovingClouds::Add(int Pattern, float X, float Y, float Speed, int Alpha) {
    if (FCount >= MaxClouds) return;
    FClouds[FCount++] = {Pattern, X, Y, Speed, std::clamp(Alpha, 0, 255)};
}

void TMovingClouds::UpdateAndDraw() {
    for (int i = 0; i < FCount; ++i) {
        TCloud& c = FClouds[i];
        c.X += c.Speed;
        // The wrap drops any overshoot, and a cloud with zero or negative speed never wraps.
        if (c.X > float(RightEdge)) c.X = float(LeftEdge);
        if (Visible && VrtImgList)
            VrtImgList->DrawSmooth("MovingClouds", c.X, c.Y, 0, 0, 0, 1, 1, 255, 255, 255, uint8_t(c.Alpha),
                                   c.Pattern);
    }
}
