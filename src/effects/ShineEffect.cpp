/*
 * Start takes the next pool slot and gives the shine a random starting turn. UpdateAndDraw ages
 * each shine one tick a frame: it grows from 0.2 to 0.6 at full alpha over the first OpenFrames
 * ticks, then to 0.75 while alpha falls, and retires after ShineFrames ticks. The rays turn
 * TurnStep degrees a tick.
 */
#include "effects/ShineEffect.h"

#include <algorithm>

#include "engine/General.h"
#include "engine/VortanImageList.h"

namespace {
constexpr int OpenFrames = 4;
constexpr double StartScale = 0.2, OpenScale = 0.6, EndScale = 0.75;
constexpr float TurnStep = 3;
constexpr int ShineSize = 150; // one pattern of "ComboShine"
} // namespace

void TShineEffect::Start(int X, int Y) {
    TShine& s = FPool[FNext];
    FNext = (FNext + 1) % PoolSize;
    s = TShine{};
    s.Active = true;
    s.X = float(X);
    s.Y = float(Y);
    // The random start angle keeps shines that overlap from lining up their rays.
    s.Turn = float(Random(360));
}

void TShineEffect::ClearAll() {
    for (TShine& s : FPool) s = TShine{};
    FNext = 0;
}

int TShineEffect::ActiveCount() const {
    int n = 0;
    for (const TShine& s : FPool) n += s.Active ? 1 : 0;
    return n;
}

void TShineEffect::UpdateAndDraw() {
    for (TShine& s : FPool) {
        if (!s.Active) continue;
        // Ticks 1..14 are drawn, and the shine retires at 15.
        if (++s.Tick > ShineFrames) {
            s.Active = false;
            continue;
        }
        if (!Visible || !VrtImgList) continue;
        double scale, alpha;
        if (s.Tick <= OpenFrames) {
            // At tick 2 the scale is 0.2 + 0.4*2/4 = 0.4.
            scale = StartScale + (OpenScale - StartScale) * s.Tick / OpenFrames;
            alpha = 255;
        } else {
            // At tick 9, k = 5/10 = 0.5, the scale is 0.675 and alpha is 255*0.25, about 63.
            const double k = double(s.Tick - OpenFrames) / (ShineFrames - OpenFrames);
            scale = OpenScale + (EndScale - OpenScale) * k;
            // Quicker towards the end, so no dim trace of the rays lingers.
            alpha = 255 * (1 - k) * (1 - k);
        }
        const int w = VrtImgList->PatternWidth("ComboShine", ShineSize);
        const int h = VrtImgList->PatternHeight("ComboShine", ShineSize);
        VrtImgList->DrawSmoothBlend("ComboShine", s.X - w / 2.0f, s.Y - h / 2.0f, s.Turn + TurnStep * s.Tick,
                                    0.5f, 0.5f, float(scale), float(scale), 255, 255, 255,
                                    uint8_t(std::clamp(alpha, 0.0, 255.0)), 0, 2);
    }
}
