#pragma once
// TLockersAwayEffect: the end of a won round. The whole board trembles, then
// every tile is whipped away to a point beyond the screen's edge; when the
// last one is gone OnFinished opens the results.

#include <array>
#include <functional>

#include "board/BoardTypes.h"

class TVortanImageList;

class TLockersAwayEffect {
public:
    static constexpr int EdgePointCount = 29;
    static constexpr double FlySpeed = 22;

    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int Left = 215, Top = 90;
    int FirstShakeTime = 1000;
    int UniFruitColorIndex = 1;
    int FlowerIdx = 1;
    std::function<void()> OnAboutSpreading;
    std::function<void()> OnFinished;

    void Start(const TBoardData& grid);
    void ClearAll();
    void UpdateAndDraw();
    bool Active() const { return FPhase != 0; }
    int Phase() const { return FPhase; }

    static TPoint EdgePoint(int index); // 0..28, already moved by (-113, -83)

private:
    struct TTile {
        bool Present = false;
        double X = 0, Y = 0;
        TPoint Target;
        bool Arrived = false;
    };
    TBoardData FBoardData;
    std::array<TTile, BoardTileCount> FTiles{};
    int FPhase = 0; // 0 idle, 1 shaking, 2 spreading
    int FTimer = 0;
};
