#pragma once
// TUniBubbleEffect: a uni-fruit bubble bursting when the player clicks it.
// Its rainbow film flies apart ("BubbleBurst" swelling and fading) and a
// spray of droplets ("TubeBubble") flies out from its rim. Decoration: it
// reports nothing back.
//
// Fixed pools: bursts and droplets, each taken round-robin (a new one
// replaces the oldest).

#include <array>

#include "board/BoardTypes.h"

class TVortanImageList;

class TUniBubbleEffect {
public:
    static constexpr int BurstCount = 8;
    static constexpr int DropletCount = 96;
    static constexpr int DropletsPerBurst = 10;

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int Left = 215, Top = 90; // the board's top-left pixel

    // The bubble on the tile bursts.
    void Start(TPoint tile);
    void ClearAll();
    void UpdateAndDraw();
    bool Active() const;
    int ActiveBursts() const;
    int ActiveDroplets() const;

private:
    struct TBurst {
        bool Active = false;
        float X = 0, Y = 0; // centre
        int Tick = 0;
        float Turn = 0;
    };
    struct TDroplet {
        bool Active = false;
        double X = 0, Y = 0, Dx = 0, Dy = 0; // centre and speed
        double Scale = 1;
        int Pattern = 0;
        int Age = 0, Life = 1;
    };

    std::array<TBurst, BurstCount> FBursts{};
    int FNextBurst = 0;
    std::array<TDroplet, DropletCount> FDroplets{};
    int FNextDroplet = 0;
};
