#pragma once
// TBlasterEffect: the multi-bubble the player clicked spins up on its tile
// while its star wave runs across the board. The blaster ("FruitBlasterBlur"
// of its colour) grows from half size to full, spins for SpinningTime ms,
// then fades by 15 alpha a frame while it keeps growing, and ends when its
// scale passes 4. Twenty rings ("FruitBlasterWave", tinted) turn round it
// and, as it grows out, spread over the board and fade with it. It reports
// nothing back; the board takes no clicks while a blaster is showing.
//
// A few slots taken round-robin; a new blaster replaces the oldest.

#include <array>
#include <cstdint>

#include "board/BoardTypes.h"

class TVortanImageList;

class TBlasterEffect {
public:
    static constexpr int SlotCount = 4;
    static constexpr int RingCount = 20;
    static constexpr double StartScale = 0.5;
    static constexpr double GrowStep = 0.07;
    static constexpr double EndScale = 4;
    static constexpr int FadeStep = 15;

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int Left = 215, Top = 90; // the board's top-left pixel
    int SpinningTime = 1050;

    // A blaster of fruit colour color (1..6) at the tile.
    void Start(TPoint tile, int color);
    void ClearAll();
    void UpdateAndDraw();
    bool Active() const { return ActiveCount() > 0; }
    int ActiveCount() const;

private:
    enum TPhase : uint8_t { phGrowing, phSpinning, phFading };

    struct TSlot {
        bool Active = false;
        TPhase Phase = phGrowing;
        int Color = 1;
        float X = 0, Y = 0; // the blaster picture's top-left
        double Scale = StartScale;
        double Angle = 0;
        int SpinTime = 0;
        int Alpha = 255;
        int Tick = 0;
    };

    void Advance(TSlot& s);
    void Draw(const TSlot& s);
    void DrawRings(const TSlot& s);

    std::array<TSlot, SlotCount> FSlots{};
    int FNext = 0;
};
