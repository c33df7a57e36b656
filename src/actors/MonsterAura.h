#pragma once
// TMonsterAura: the glow round an absorbing boss. Started, a turning bubble
// swells from MinBubbleSizeRatio to MaxBubbleSizeRatio while it brightens;
// reaching its full size it raises OnAuraPeak once (the moment the round
// timer is drained) and holds, with five sparks flickering round it.
// Faded out, it grows a little more while it dims away.

#include <array>
#include <cstdint>
#include <functional>

class TVortanImageList;

class TMonsterAura {
public:
    static constexpr int SparkCount = 5;
    // The bubble's size at ratio 1, in pixels; the picture may be painted
    // larger and is scaled down to it.
    static constexpr int BubbleSize = 120;

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int Left = 0, Top = 0;
    int AuraPeakDelayTime = 2000; // ms
    float MaxBubbleSizeRatio = 2.0f, MinBubbleSizeRatio = 0.5f;
    int MaxBubbleAlpha = 240, MinBubbleAlpha = 10;
    int SparksAdjX = -50, SparksAdjY = -35;
    std::function<void()> OnAuraPeak;
    std::function<void()> OnAuraPeakWithDelay;

    void Start();
    void FadeOut();
    void Reset();
    void UpdateAndDraw();

    enum TPhase { apOff, apGrowing, apHolding, apFading };
    TPhase Phase() const { return FPhase; }
    bool Active() const { return FPhase != apOff; }
    float SizeRatio() const { return FSize; }
    int Alpha() const { return FAlpha; }
    float SparksFactor() const { return FSparksFactor; }

private:
    struct TSpark {
        int X = 0, Y = 0;
        int Angle = 30;
        int Alpha = 120;
        float ScaleX = 1;
        int Position = 0; // 0..9 through the frames 1122334455
    };
    void SeedSpark(TSpark& s);
    void Draw();

    TPhase FPhase = apOff;
    float FSize = 0.5f;
    int FAlpha = 10;
    float FAngle = 0;
    int64_t FHeld = 0;
    bool FPeakRaised = false, FDelayRaised = false;
    float FSparksFactor = 0;
    std::array<TSpark, SparkCount> FSparks{};
};
