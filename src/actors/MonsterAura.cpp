/*
 * A glowing bubble and five sparks go through the phases off, growing, holding, fading and back to
 * off. Start reseeds the sparks and grows the bubble to its maximum ratio. It then holds, raises
 * OnAuraPeak once, and raises OnAuraPeakWithDelay after AuraPeakDelayTime ms of holding. FadeOut
 * dims it while it keeps growing, and it turns off once its alpha is down to the minimum. Every
 * active tick also turns the bubble, eases the sparks' brightness and cycles their frames before
 * drawing.
 */
#include "actors/MonsterAura.h"

#include <algorithm>

#include "engine/General.h"
#include "engine/VortanImageList.h"

namespace {
constexpr float GrowStep = 0.1f, FadeGrowStep = 0.075f;
constexpr int AlphaInc = 12, AlphaDec = 10;
constexpr float TurnStep = 0.45f;
constexpr float SparksRise = 0.03f, SparksFall = 0.04f;
// "1122334455": each spark frame shows for two ticks.
constexpr int SparkTicks = 10;
} // namespace

void TMonsterAura::SeedSpark(TSpark& s) {
    // Sparks land on a 10-pixel grid offset by SparksAdjX and SparksAdjY, at an angle that is a
    // multiple of 30.
    s.X = Left + SparksAdjX + 10 * Random(20);
    s.Y = Top + SparksAdjY + 10 * Random(20);
    s.Angle = 30 * (Random(12) + 1);
    s.Alpha = 120 + 10 * Random(11);
    s.ScaleX = 0.5f + 0.15f * float(Random(5));
    s.Position = 0;
}

void TMonsterAura::Start() {
    FPhase = apGrowing;
    FSize = MinBubbleSizeRatio;
    FAlpha = MinBubbleAlpha;
    FHeld = 0;
    // Both flags are re-armed, so a restarted aura raises its events again.
    FPeakRaised = FDelayRaised = false;
    for (TSpark& s : FSparks) SeedSpark(s);
}

void TMonsterAura::FadeOut() {
    // An aura that is off stays off.
    if (FPhase != apOff) FPhase = apFading;
}

void TMonsterAura::Reset() {
    FPhase = apOff;
    FSize = MinBubbleSizeRatio;
    FAlpha = MinBubbleAlpha;
    FAngle = 0;
    FHeld = 0;
    FPeakRaised = FDelayRaised = false;
    FSparksFactor = 0;
}

void TMonsterAura::UpdateAndDraw() {
    if (FPhase == apOff) return;
    switch (FPhase) {
    case apGrowing:
        // From 0.5 to 2.0 in steps of 0.1 takes 15 ticks, while alpha from 10 by 12 needs 20
        // ticks, so it keeps rising while holding.
        FSize = std::min(MaxBubbleSizeRatio, FSize + GrowStep);
        FAlpha = std::min(MaxBubbleAlpha, FAlpha + AlphaInc);
        // Float steps of 0.1 land a hair under the maximum: count it reached.
        if (FSize >= MaxBubbleSizeRatio - 0.001f) {
            FSize = MaxBubbleSizeRatio;
            FPhase = apHolding;
            if (!FPeakRaised) {
                FPeakRaised = true;
                if (OnAuraPeak) OnAuraPeak();
            }
        }
        break;
    case apHolding:
        FAlpha = std::min(MaxBubbleAlpha, FAlpha + AlphaInc);
        // Hold time is counted in FrameMilliseconds per tick.
        FHeld += FrameMilliseconds;
        if (!FDelayRaised && FHeld >= AuraPeakDelayTime) {
            FDelayRaised = true;
            if (OnAuraPeakWithDelay) OnAuraPeakWithDelay();
        }
        break;
    case apFading:
        // Alpha falls 10 a tick, so 240 reaches the minimum of 10 after 23 ticks.
        FSize += FadeGrowStep;
        FAlpha = std::max(MinBubbleAlpha, FAlpha - AlphaDec);
        break;
    case apOff:
        break;
    }
    FAngle += TurnStep;
    if (FAngle >= 360) FAngle -= 360;
    // The sparks brighten by 0.03 a tick up to 1 and dim by 0.04 a tick while fading.
    FSparksFactor = FPhase == apFading ? std::max(0.0f, FSparksFactor - SparksFall)
                                       : std::min(1.0f, FSparksFactor + SparksRise);
    for (TSpark& s : FSparks)
        if (++s.Position >= SparkTicks) SeedSpark(s);
    if (Visible && VrtImgList) Draw();
    // The last fading frame is still drawn before the phase turns off.
    if (FPhase == apFading && FAlpha <= MinBubbleAlpha) FPhase = apOff;
}

void TMonsterAura::Draw() {
    const float w = float(VrtImgList->PatternWidth("AuraBubble", BubbleSize));
    const float h = float(VrtImgList->PatternHeight("AuraBubble", BubbleSize));
    const float cx = float(Left) + BubbleSize / 2.0f, cy = float(Top) + BubbleSize / 2.0f;
    // The scale makes ratio 1 equal BubbleSize pixels. For example, a picture 240 wide at ratio 2
    // gives 2*120/240 = 1. The max guards against a zero width.
    const float scale = FSize * BubbleSize / std::max(1.0f, w);
    VrtImgList->DrawSmoothBlend("AuraBubble", cx - w / 2, cy - h / 2, FAngle, 0.5f, 0.5f, scale, scale, 255,
                                255, 255, uint8_t(std::clamp(FAlpha, 0, 255)), 0, 2);
    for (const TSpark& s : FSparks) {
        const int alpha = int(float(s.Alpha) * FSparksFactor);
        if (alpha <= 0) continue;
        // Position / 2 gives frames 0 to 4, each shown for two ticks.
        VrtImgList->DrawSmoothBlend("AuraSpark", float(s.X), float(s.Y), float(s.Angle), 0.5f, 0.5f, s.ScaleX,
                                    1, 255, 255, 255, uint8_t(std::min(alpha, 255)), s.Position / 2, 2);
    }
}
