/*
 * Particles fly from a source point to a target point and are kept in a fixed ring pool. Start
 * sets an emit time from AbsorbInterval. While that time lasts, each UpdateAndDraw call emits one
 * particle and takes FrameMilliseconds off the time. It then moves, turns, fades and grows every
 * active particle and draws it. Reset frees all slots and stops emission.
 */
#include "actors/AbsorbedEnergy.h"

#include <algorithm>
#include <cmath>

#include "engine/General.h"
#include "engine/VortanImageList.h"

namespace {
constexpr double Speed = 6;
constexpr double TurnStep = 7;
constexpr double ScaleFactor = 0.029;
constexpr double DeadAlpha = 5;
constexpr int FramesPerColour = 5;
} // namespace

// Shorter flights fade faster. A distance of 433 gives 1 per step, and 100 gives 4.33. Distances
// under 1 count as 1.
double TAbsorbedEnergy::AlphaStep(double Distance) {
    return 433.0 / std::max(1.0, Distance);
}

void TAbsorbedEnergy::Start() {
    // A negative interval becomes 0, so nothing is emitted.
    FEmitTime = std::max(0, AbsorbInterval);
}

void TAbsorbedEnergy::Reset() {
    for (TParticle& p : FPool) p.Active = false;
    FNext = 0;
    FEmitTime = 0;
}

int TAbsorbedEnergy::ActiveCount() const {
    int n = 0;
    for (const TParticle& p : FPool) n += p.Active ? 1 : 0;
    return n;
}

void TAbsorbedEnergy::Emit() {
    TParticle& p = FPool[FNext];
    // The index wraps, so a new particle overwrites the slot issued longest ago, even if it is
    // still active.
    FNext = (FNext + 1) % PoolSize;
    p = TParticle{};
    p.Active = true;
    p.X = SourceX;
    p.Y = SourceY;
    StepTowards(SourceX, SourceY, TargetX, TargetY, Speed, p.Dx, p.Dy);
    const double longer = std::max(std::fabs(TargetX - SourceX), std::fabs(TargetY - SourceY));
    // The step count comes from the longer axis. For dx 100 and dy 40 it is ceil(100/6), which is
    // 17.
    p.StepsLeft = int(std::ceil(longer / Speed));
    const double step = AlphaStep(std::hypot(TargetX - SourceX, TargetY - SourceY));
    p.Angle = 30 * Random(12);
    p.Alpha = 60 + 7 * Random(7);
    p.AlphaDec = step;
    p.Scale = 0.4;
    // The growth is tied to the fade step, so a particle that fades faster also grows faster.
    p.ScaleInc = ScaleFactor * step;
    // Each EnergyColor owns a block of five frames, and one of them is picked.
    p.Frame = int(EnergyColor) * FramesPerColour + Random(FramesPerColour);
}

void TAbsorbedEnergy::UpdateAndDraw() {
    if (FEmitTime > 0) {
        Emit();
        FEmitTime -= FrameMilliseconds;
    }
    const float w = VrtImgList ? float(VrtImgList->PatternWidth("AbsorbedEnergy", 30)) : 30;
    const float h = VrtImgList ? float(VrtImgList->PatternHeight("AbsorbedEnergy", 30)) : 30;
    for (TParticle& p : FPool) {
        if (!p.Active) continue;
        // Particles that have used up their steps or faded out are freed before they move.
        if (p.StepsLeft <= 0 || p.Alpha < DeadAlpha) {
            p.Active = false;
            continue;
        }
        p.X += p.Dx;
        p.Y += p.Dy;
        --p.StepsLeft;
        p.Angle += TurnStep;
        if (p.Angle >= 360) p.Angle -= 360;
        p.Alpha -= p.AlphaDec;
        p.Scale += p.ScaleInc;
        // This second check keeps a particle from being drawn after its last fade.
        if (p.Alpha < DeadAlpha) {
            p.Active = false;
            continue;
        }
        // Particles still move while hidden, so they keep flying out of sight.
        if (Visible && VrtImgList)
            VrtImgList->DrawSmoothBlend("AbsorbedEnergy", float(p.X) - w / 2, float(p.Y) - h / 2,
                                        float(p.Angle), 0.5f, 0.5f, float(p.Scale), float(p.Scale), 255, 255,
                                        255, uint8_t(std::clamp(p.Alpha, 0.0, 255.0)), p.Frame, 2);
    }
}
