#pragma once
// TFallingFruits: collected fruits tumbling from the board down to the ground
// line, where each one counts (OnGroundHit), bounces along one of six paths
// and rests. Fifty slots used as a ring: a new fruit takes the next slot whose
// fruit has landed, so a fruit still on its way down is never dropped while
// another slot is free.

#include <array>
#include <cstdint>
#include <functional>

#include "board/BoardTypes.h"

class TVortanImageList;

enum TFallingFruitsMode { ffNormal, ffBlast };

class TFallingFruits {
public:
    static constexpr int SlotCount = 50;
    static constexpr int PathCount = 6;
    static constexpr int PathLength = 30;

    TFallingFruits();

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int Left = 215, Top = 90;
    int GroundVertPos = 540;
    int AdjustX = -3, AdjustY = -3;
    int RollAngleStep = 15;
    double FallSizeAdd = 0.012;
    std::function<void(int FruitColorIdx, int HorzTilePos)> OnGroundHit;
    std::function<void(TPoint FruitPos, bool& Hitting, bool& Absorbing)> OnMonsterHitCheck;
    std::function<void(int X, int Y)> OnDustEffectRequest;

    // Starts a falling fruit from every masked tile whose code in data is a
    // fruit colour 1..FruitColorCount (specials, flowers and bombs never drop).
    void Add(const TBoardData& data, const TSimpleObjectArray& mask, TFallingFruitsMode mode);
    void ClearAll();
    void UpdateAndDraw();

    int FruitColorCount = MaxFruitColors;
    int ActiveCount() const;

    // The account of collected fruits since the last ClearAll: every fruit
    // started is falling, has landed (OnGroundHit) or was swallowed on the
    // way; the driver holds the board's count of collected fruits to Started.
    int64_t Started() const { return FStarted; }
    int64_t Landed() const { return FLanded; }
    int64_t Swallowed() const { return FSwallowed; }
    int InFlight() const;

    // The bounce path points (tests and tuning); the end marker is (-999, -999).
    static const std::array<std::array<TPoint, PathLength>, PathCount>& Paths();

private:
    struct TSlot {
        int Phase = 2; // 0 falling, 1 bouncing, 2 idle
        uint8_t FruitCode = 0;
        int Column = 0, Row = 0;
        double X = 0, Y = 0;
        double VertSpeed = 0, HorzSpeed = 0, Kick = 0;
        double Scale = 1;
        double Angle = 0;
        int RotationDir = 1;
        int Path = 1, Step = 0;
        double LandX = 0, LandY = 0;
        int Alpha = 255;
        bool Absorbed = false;
        bool StopMonsterQuestion = false;
    };

    void StartSlot(int X, int Y, uint8_t code, TFallingFruitsMode mode);
    void Fall(TSlot& s);
    void Bounce(TSlot& s);
    void Draw(const TSlot& s);
    static void PlayBounceSound();

    std::array<TSlot, SlotCount> FSlots{};
    int FLastSlot = SlotCount - 1;
    int64_t FStarted = 0, FLanded = 0, FSwallowed = 0;
};
