#pragma once
// TGroupedFruitsEffect: the flash of a collected group. The grouped tiles
// tremble in place for eight frames, then each one is handed back to the main
// window (OnGroupingEffectComplete, one tile at a time, column-major), which
// turns it into a hole and sends the fruit tumbling. Tools and flowers caught
// in the pass are reported first (OnNewToolAcquired, OnNewFlowerAcquired).

#include <array>
#include <functional>

#include "board/BoardTypes.h"

class TVortanImageList;

class TGroupedFruitsEffect {
public:
    static constexpr int FlashFrames = 8;

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int Left = 215, Top = 90;
    // The flower the board chose last, drawn for a collected flower (1..6).
    int FlowerIdx = 1;
    std::function<void(const TBoardData& BoardDataTmp, const TSimpleObjectArray& GroupedFruits)>
        OnGroupingEffectComplete;
    std::function<void(TPoint TilePos)> OnNewFlowerAcquired;
    std::function<void(TPoint TilePos, int AToolIdx)> OnNewToolAcquired;

    void Start(const TBoardData& data, const TSimpleObjectArray& mask);
    void ClearAll();
    void UpdateAndDraw();

    bool Active(int X, int Y) const { return InsideGrid(X, Y) && FActive[TileIndex(X, Y)]; }
    int ActiveCount() const;

private:
    void DrawTile(int X, int Y, int counter);
    void DeactivateCollectables(const TBoardData& copy);

    TBoardData FBoardData;
    std::array<uint8_t, BoardTileCount> FActive{};
    std::array<int, BoardTileCount> FCounter{};
};
