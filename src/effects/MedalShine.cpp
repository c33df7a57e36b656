/*
 * Draws the medal shine each frame, rotated by a tick counter while its size and alpha pulse on a
 * sine of the same counter; for mdNone nothing is drawn, but the tick still advances.
 */
#include "effects/MedalShine.h"

#include <cmath>

#include "engine/VortanImageList.h"

void TMedalShine::UpdateAndDraw() {
    // 4500 ticks at 0.8 degrees make exactly ten turns.
    FTick = (FTick + 1) % 4500; // a whole number of turns, so the angle never jumps
    if (!Visible || !VrtImgList || MedalKind == mdNone) return;
    const int w = VrtImgList->PatternWidth("MedalShine", ShineSize);
    const int h = VrtImgList->PatternHeight("MedalShine", ShineSize);
    const double breath = std::sin(FTick * 0.06);
    const float scale = Scale * float(1.15 + 0.08 * breath);
    // Alpha swings between 140 and 240.
    const uint8_t alpha = uint8_t(std::lround(190 + 50 * breath));
    VrtImgList->DrawSmooth("MedalShine", float(CenterX - w / 2.0), float(CenterY - h / 2.0), float(Angle()),
                           0.5f, 0.5f, scale, scale, 255, 255, 255, alpha, int(MedalKind));
}
