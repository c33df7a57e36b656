#include "board/BlasterEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/General.h"
#include "engine/VortanImageList.h"

namespace {
// The blaster picture's top-left lies this far from its tile's top-left,
// which centres it on the tile.
constexpr int BlurShiftX = -20, BlurShiftY = -21;
constexpr int BlurWidth = 86, BlurHeight = 88, WaveSize = 90;
// Degrees a frame: the spin winds up while the blaster grows.
constexpr double MinSpinStep = 4, SpinStep = 12;
constexpr int WaveFrames = 7;
constexpr int RingAlpha = 120;
// As the blaster grows out the rings spread with it up to this scale, and
// fade there rather than be stretched thin.
constexpr double MaxRingSpread = 1.8;

// Light tints of the six fruit colours, for the rings.
struct TTint {
    uint8_t R, G, B;
};
constexpr TTint RingTints[MaxFruitColors] = {{255, 240, 130}, {255, 120, 130}, {150, 230, 90},
                                             {190, 130, 255}, {255, 180, 90},  {110, 150, 255}};

uint8_t Lighten(uint8_t c, int k) {
    return uint8_t(c + (255 - c) * k / 4);
}
} // namespace

void TBlasterEffect::Start(TPoint tile, int color) {
    if (!InsideGrid(tile.X, tile.Y)) return;
    TSlot& s = FSlots[FNext];
    FNext = (FNext + 1) % SlotCount;
    s = TSlot{};
    s.Active = true;
    s.Color = std::clamp(color, 1, MaxFruitColors);
    s.X = float(Left + TileWidth * (tile.X - 1) + BlurShiftX);
    s.Y = float(Top + TileHeight * (tile.Y - 1) + BlurShiftY);
}

void TBlasterEffect::ClearAll() {
    for (TSlot& s : FSlots) s = TSlot{};
    FNext = 0;
}

int TBlasterEffect::ActiveCount() const {
    int n = 0;
    for (const TSlot& s : FSlots) n += s.Active ? 1 : 0;
    return n;
}

void TBlasterEffect::UpdateAndDraw() {
    for (TSlot& s : FSlots) {
        if (!s.Active) continue;
        Advance(s);
        if (s.Active && Visible && VrtImgList) Draw(s);
    }
}

void TBlasterEffect::Advance(TSlot& s) {
    ++s.Tick;
    switch (s.Phase) {
    case phGrowing:
        s.Scale = std::min(1.0, s.Scale + GrowStep);
        s.Angle += MinSpinStep + (SpinStep - MinSpinStep) * (s.Scale - StartScale) / (1 - StartScale);
        if (s.Scale >= 1) s.Phase = phSpinning;
        break;
    case phSpinning:
        s.Angle += SpinStep;
        s.SpinTime += FrameMilliseconds;
        if (s.SpinTime >= SpinningTime) s.Phase = phFading;
        break;
    case phFading:
        s.Angle += SpinStep;
        s.Scale += GrowStep;
        s.Alpha = std::max(0, s.Alpha - FadeStep);
        if (s.Scale > EndScale) s.Active = false;
        break;
    }
    if (s.Angle >= 360) s.Angle -= 360;
}

void TBlasterEffect::Draw(const TSlot& s) {
    DrawRings(s);
    if (s.Alpha <= 0) return;
    VrtImgList->DrawSmooth("FruitBlasterBlur", s.X, s.Y, float(s.Angle), 0.5f, 0.5f, float(s.Scale),
                           float(s.Scale), 255, 255, 255, uint8_t(s.Alpha), s.Color - 1);
}

// Twenty rings round the blaster, each a little larger than the one before,
// turning one way or the other at their own pace and wobbling round the
// centre; they come up with the blaster and, as it grows out, spread and
// fade out just as it ends.
void TBlasterEffect::DrawRings(const TSlot& s) {
    double strength = 1;
    if (s.Phase == phGrowing) strength = (s.Scale - StartScale) / (1 - StartScale);
    if (s.Phase == phFading) strength = std::max(0.0, (EndScale - s.Scale) / (EndScale - 1));
    const int alpha = int(RingAlpha * strength);
    if (alpha <= 0) return;
    const float blurW = float(VrtImgList->PatternWidth("FruitBlasterBlur", BlurWidth));
    const float blurH = float(VrtImgList->PatternHeight("FruitBlasterBlur", BlurHeight));
    const float waveW = float(VrtImgList->PatternWidth("FruitBlasterWave", WaveSize));
    const float waveH = float(VrtImgList->PatternHeight("FruitBlasterWave", WaveSize));
    const double cx = s.X + blurW / 2.0, cy = s.Y + blurH / 2.0;
    const TTint own = RingTints[s.Color - 1];
    for (int i = 0; i < RingCount; ++i) {
        const double size = std::min(s.Scale, MaxRingSpread) * (0.5 + 0.045 * i);
        const double turn = (i % 2 == 0 ? 1 : -1) * s.Angle * (0.5 + 0.04 * i) + i * 360.0 / RingCount;
        const double wobble = s.Angle * std::numbers::pi / 180 + i * 2 * std::numbers::pi / RingCount;
        const double off = (i % 3) * 2.5 * s.Scale;
        const float x = float(cx + off * std::cos(wobble) - waveW / 2.0);
        const float y = float(cy + off * std::sin(wobble) - waveH / 2.0);
        // Every other ring is the blaster's own colour; the rest run through the others.
        const TTint tint = i % 2 == 0 ? own : RingTints[(s.Color - 1 + i / 2) % MaxFruitColors];
        const int k = i % 3;
        VrtImgList->DrawSmoothBlend("FruitBlasterWave", x, y, float(turn), 0.5f, 0.5f, float(size),
                                    float(size), Lighten(tint.R, k), Lighten(tint.G, k), Lighten(tint.B, k),
                                    uint8_t(alpha), (s.Tick / 2 + i) % WaveFrames, 2);
    }
}
