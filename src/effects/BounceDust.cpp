/*
 * Kicks up a small puff of dust flecks at a point and plays each fleck through a fixed series of
 * stages. Start claims one to eight flecks from the pool at a wrapping cursor and randomises them
 * with Roll, a linear congruential generator on the effect's own FSeed. UpdateAndDraw draws each
 * fleck at its current stage, then moves it with drag. It retires the fleck once its tick passes
 * the last stage.
 */
#include "effects/BounceDust.h"

#include <algorithm>

#include "engine/VortanImageList.h"

namespace {
constexpr int MaxFlecks = 8;
constexpr float Drag = 0.86f;
constexpr int FleckSize = 24; // one pattern of "DustParticle" when none is loaded
} // namespace

int TBounceDust::Roll(int n) {
    // The low 8 bits are dropped before the modulo, because in this generator they repeat over
    // short periods. Roll returns 0..n-1, and 0 when n is zero or negative.
    FSeed = FSeed * 1664525u + 1013904223u;
    return n > 0 ? int((FSeed >> 8) % uint32_t(n)) : 0;
}

void TBounceDust::Start(int X, int Y, int Size) {
    // Size sets the number of flecks, clamped to 1..8: Size 0 still gives one fleck, and Size 20
    // gives eight.
    const int flecks = std::clamp(Size, 1, MaxFlecks);
    for (int i = 0; i < flecks; ++i) {
        TFleck& f = FPool[size_t(FNext)];
        FNext = (FNext + 1) % PoolSize;
        f = TFleck{};
        f.Active = true;
        // The start point is scattered within -4..+4 pixels across and -2..+2 pixels down.
        f.X = float(X + Roll(9) - 4);
        f.Y = float(Y + Roll(5) - 2);
        // Spread sideways, a little upwards: the dust is kicked off the ground.
        f.VX = float(Roll(31) - 15) / 10.0f;
        // VY ranges from -0.2 to -1.4, so every fleck rises; VX, from the line above, ranges from
        // -1.5 to +1.5.
        f.VY = -float(Roll(13) + 2) / 10.0f;
        f.Shape = Roll(Shapes);
        // Not every fleck starts at its smallest: the puff is uneven.
        f.Tick = Roll(2);
    }
}

void TBounceDust::ClearAll() {
    for (TFleck& f : FPool) f = TFleck{};
    FNext = 0;
}

int TBounceDust::ActiveCount() const {
    int n = 0;
    for (const TFleck& f : FPool) n += f.Active ? 1 : 0;
    return n;
}

void TBounceDust::UpdateAndDraw() {
    for (TFleck& f : FPool) {
        if (!f.Active) continue;
        // Each stage lasts TicksPerStage ticks. Pattern stage*Shapes+Shape picks shape Shape from
        // the block of Shapes patterns for that stage.
        const int stage = f.Tick / TicksPerStage;
        if (stage >= Stages) {
            f.Active = false;
            continue;
        }
        if (Visible && VrtImgList) {
            const int w = VrtImgList->PatternWidth("DustParticle", FleckSize);
            const int h = VrtImgList->PatternHeight("DustParticle", FleckSize);
            VrtImgList->Draw("DustParticle", f.X - float(w) / 2, f.Y - float(h) / 2,
                             stage * Shapes + f.Shape);
        }
        // The fleck is drawn before it moves, so its first frame shows it at the start point.
        f.X += f.VX;
        f.Y += f.VY;
        f.VX *= Drag;
        f.VY *= Drag;
        ++f.Tick;
    }
}
