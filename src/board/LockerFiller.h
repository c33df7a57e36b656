#pragma once
// TLockerFiller: the round's intro. The level's tiles drop in one after
// another as closed lockers, in a serpentine from the bottom-right corner up
// to the top, and OnFinish tells the main window to show the real board.

#include <array>
#include <functional>

#include "board/BoardTypes.h"

class TVortanImageList;

class TLockerFiller {
public:
    static constexpr int DropStep = 20;

    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int Left = 215, Top = 90;
    int GapInterval = 30;
    std::function<void()> OnFinish;

    // Starts the intro over the level's own grid.
    void Start(const TBoardData& levelGrid);
    void Stop() { FActive = false; }
    bool Active() const { return FActive; }
    void UpdateAndDraw();

    // The tile the cursor is on (tests).
    TPoint Cursor() const { return FCursor; }

private:
    void StartDrop(int X, int Y);
    bool AdvanceCursor();

    TBoardData FBoardData;
    std::array<double, BoardTileCount> FDropY{};
    std::array<uint8_t, BoardTileCount> FLanded{};
    std::array<uint8_t, BoardTileCount> FStarted{};
    TPoint FCursor{0, 0};
    bool FLeftwards = true;
    bool FCursorDone = false;
    int FGapTimer = 0;
    bool FActive = false;
};
