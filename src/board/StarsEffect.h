#pragma once
// TStarsEffect: "LittleStars" sparkles that rise from a tile and fade. It
// marks a tile for the player's eye (a flower when lockers open, a fruit the
// multi-bubble wave reaches) and reports nothing back. A fixed pool taken
// round-robin; a new sparkle replaces the oldest when the pool is full.

#include <array>
#include <cstdint>

#include "board/BoardTypes.h"

class TVortanImageList;

class TStarsEffect {
public:
    static constexpr int PoolSize = 160;
    static constexpr int StarsPerTile = 8;

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int Left = 215, Top = 90; // the board's top-left pixel

    // Sparkles over one tile.
    void Start(TPoint tile);
    // Sparkles round a point of the screen the size of a tile (a fruit
    // landing on a boss).
    void StartAt(double X, double Y);
    // Sparkles over every flower fruit of the grid (an opening request shows
    // the player the flowers still waiting to be collected).
    void StartOnFlowers(const TBoardData& data);
    void ClearAll();
    void UpdateAndDraw();
    int ActiveCount() const;

    // Flower fruits given sparkles since the last ClearAll; the board counts
    // the ones its opening requests call for, and the driver compares the two.
    int64_t FlowerSparkles() const { return FFlowerSparkles; }

private:
    struct TStar {
        bool Active = false;
        int Pattern = 0;
        double X = 0, Y = 0, Dx = 0, Dy = 0, Scale = 1;
        int Delay = 0;
        int Alpha = 255;
    };
    std::array<TStar, PoolSize> FPool{};
    int FNext = 0;
    int64_t FFlowerSparkles = 0;
};
