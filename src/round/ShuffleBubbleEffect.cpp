/*
 * Runs a fixed pool of bubbles in a round vessel. Each UpdateAndDraw call first may revive one
 * idle slot, once every SpawnInterval frames while there is liquid. It then moves, wobbles,
 * retires and draws every active slot. Clear empties all slots and restarts the spawn timer, and
 * ActiveCount counts the live ones. When the pool is full, the spawn frame passes without a new
 * bubble.
 */
#include "round/ShuffleBubbleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/General.h"
#include "engine/VortanImageList.h"

namespace {
constexpr int BubbleSize = 12;       // one pattern of "TubeBubble"
constexpr double BottomMargin = 6.0; // bubbles are born this far above the glass's bottom
} // namespace

void TShuffleBubbleEffect::Clear() {
    for (TBubble& b : FBubbles) b = TBubble{};
    FSpawnTimer = 0;
}

int TShuffleBubbleEffect::ActiveCount() const {
    return int(std::count_if(FBubbles.begin(), FBubbles.end(), [](const TBubble& b) { return b.Active; }));
}

void TShuffleBubbleEffect::UpdateAndDraw(double ACenterX, double ACenterY, double ARadius, double ASurfaceY) {
    const double bottom = ACenterY + ARadius - BottomMargin;
    // There is liquid only when the surface lies more than 4 px above the birth line; otherwise no
    // bubble is born, and the surface test below bursts the existing ones.
    const bool liquid = ASurfaceY < bottom - 4;
    // The timer counts only frames with liquid, and a SpawnInterval below 1 counts as 1. The timer
    // resets even when every slot is busy.
    if (liquid && ++FSpawnTimer >= std::max(1, SpawnInterval)) {
        FSpawnTimer = 0;
        for (TBubble& b : FBubbles) {
            if (b.Active) continue;
            // Born across the lower part of the vessel where it is wide enough.
            const double dy = bottom - ACenterY;
            // Half the width of the glass at the birth height. With radius 34, dy is 34 - 6 = 28,
            // so sqrt(1156 - 784) ≈ 19.3, less 2 gives about 17.3; the spread never drops below 8.
            const double half = std::sqrt(std::max(0.0, ARadius * ARadius - dy * dy)) - 2;
            const double spread = std::max(8.0, half);
            b.Active = true;
            b.X = ACenterX - spread + Random(int(2 * spread) + 1);
            b.Y = bottom;
            b.Speed = 0.5 + Random(6) / 10.0;
            b.Scale = 0.45f + float(Random(5)) / 10.0f;
            b.Pattern = Random(2);
            b.Tick = Random(20);
            break;
        }
    }
    for (TBubble& b : FBubbles) {
        if (!b.Active) continue;
        ++b.Tick;
        b.Y -= b.Speed;
        const double wobble = 0.4 * std::sin(b.Tick * 0.3);
        b.X += wobble;
        const double dx = b.X - ACenterX, dy = b.Y - ACenterY;
        // The glass is shrunk by half the bubble's drawn size, so a bubble at scale 0.45 bursts
        // 2.7 px inside the rim.
        const double r = ARadius - BubbleSize * b.Scale / 2;
        if (b.Y <= ASurfaceY + 2 || dx * dx + dy * dy > r * r) {
            b.Active = false;
            continue;
        }
        // Bubbles keep moving while hidden, so showing the effect again resumes where they are.
        if (!Visible || !VrtImgList) continue;
        const double size = BubbleSize * b.Scale;
        VrtImgList->DrawSmooth("TubeBubble", float(b.X - size / 2), float(b.Y - size / 2), 0, 0, 0, b.Scale,
                               b.Scale, 255, 255, 255, uint8_t(std::clamp(BubbleAlpha, 0, 255)), b.Pattern);
    }
}
