#pragma once
// TLockerPieces: the pieces of an opened locker's doors flying apart and
// falling off the screen. Decoration: it reports nothing. A fixed pool taken
// round-robin.

#include <array>

#include "board/BoardTypes.h"

class TVortanImageList;

class TLockerPieces {
public:
    static constexpr int PoolSize = 120;
    static constexpr int PiecesPerLocker = 6;

    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int Left = 215, Top = 90;

    // Throws the pieces of every masked locker; the colour comes from data.
    void Start(const TBoardData& data, const TSimpleObjectArray& mask);
    void ClearAll();
    void UpdateAndDraw();
    int ActiveCount() const;

private:
    struct TPiece {
        bool Active = false;
        int Pattern = 0;
        double X = 0, Y = 0, Dx = 0, Dy = 0, Angle = 0, Spin = 0;
        int Alpha = 255;
    };
    std::array<TPiece, PoolSize> FPool{};
    int FNext = 0;
};
