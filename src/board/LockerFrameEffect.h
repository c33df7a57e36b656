#pragma once

#include <array>

#include "board/BoardTypes.h"

class TVortanImageList;

// TLockerFrameEffect: a cleared frame drops off the board, spinning.
// Decoration; a fixed pool taken round-robin.
class TLockerFrameEffect {
public:
    static constexpr int PoolSize = 40;

    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int Left = 215, Top = 90;
    int FrameAdjustX = -7, FrameAdjustY = -12;

    void Start(TPoint tile);
    void ClearAll();
    void UpdateAndDraw();
    int ActiveCount() const;

private:
    struct TFalling {
        bool Active = false;
        double X = 0, Y = 0, Dy = 0, Angle = 0;
    };
    std::array<TFalling, PoolSize> FPool{};
    int FNext = 0;
};
