/*
 * Animates the pool of comic words. Start takes the next slot round-robin and overwrites whatever
 * word it held. UpdateAndDraw ages each active word by one tick, lifts it, and draws it with a pop
 * in size and a closing fade until its tick passes LifeFrames.
 */
#include "effects/SpriteTextEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/GlobalGameText.h"

namespace {
// The word swells to this over its first frames, then settles to 1.
constexpr int PopFrames = 5;
constexpr float PopScale = 1.35f;
constexpr int FadeFrames = 10;
constexpr float RiseStep = 0.9f;
} // namespace

void TSpriteTextEffect::Start(int X, int Y) {
    TWord& w = FPool[size_t(FNext)];
    FNext = (FNext + 1) % PoolSize;
    w = TWord{true, float(X), float(Y), 0};
}

void TSpriteTextEffect::ClearAll() {
    for (TWord& w : FPool) w = TWord{};
}

int TSpriteTextEffect::ActiveCount() const {
    return int(std::count_if(FPool.begin(), FPool.end(), [](const TWord& w) { return w.Active; }));
}

void TSpriteTextEffect::UpdateAndDraw() {
    for (TWord& w : FPool) {
        if (!w.Active) continue;
        ++w.Tick;
        if (w.Tick > LifeFrames) {
            w.Active = false;
            continue;
        }
        w.Y -= RiseStep;
        // The word still ages and rises while hidden or without text, so it reappears where it
        // would have been.
        if (!Visible || !GlobGameText || Text.empty()) continue;
        float pop = 1.0f;
        // Ticks 1..5 grow from 0.59 (0.4 + 0.95/5) to PopScale, ticks 6..10 shrink back (tick 6:
        // 1.28, tick 10: 1.0), and later ticks stay at 1.
        if (w.Tick <= PopFrames)
            pop = 0.4f + (PopScale - 0.4f) * float(w.Tick) / PopFrames;
        else if (w.Tick <= PopFrames * 2)
            pop = PopScale - (PopScale - 1.0f) * float(w.Tick - PopFrames) / PopFrames;
        const int left = LifeFrames - w.Tick;
        // Only the last FadeFrames ticks fade: at tick 21, left is 5 and alpha is 127; at tick 26
        // it is 0.
        const int alpha = left >= FadeFrames ? 255 : 255 * left / FadeFrames;
        const float scale = Scale * pop;
        // Centred on its point: the text's point is the middle of its first letter.
        const float width = float(GlobGameText->TextWidth(Text, 0, scale));
        const float half = float(GlobGameText->OrigLetterWidth) * scale / 2.0f;
        GlobGameText->DrawText(w.X - width / 2 + half, w.Y, Text, scale, 0,
                               uint8_t(std::clamp(alpha, 0, 255)), 0, ColorKind);
    }
}
