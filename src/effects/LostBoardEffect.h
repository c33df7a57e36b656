#pragma once
// TLostBoardEffect: the board breaking up when the round's time is up. The
// grid trembles, then, from the bottom row upwards, tiles start to drop in
// threes (the lowest row with tiles still resting, and the rows two and four
// above it); each falls to the ground line and is gone, now and then after a
// last little bounce. When seven tiles in ten are on their way down,
// OnTimeForDialogWindow asks the main window for the play-again question.

#include <array>
#include <functional>

#include "board/BoardTypes.h"
#include "effects/BoardTileDrawer.h"

class TVortanImageList;

class TLostBoardEffect {
public:
    enum TDropState : uint8_t { dsResting, dsDropping, dsBouncing, dsGone };
    static constexpr int BounceSteps = 12;
    static constexpr int MaxPicks = 100;
    static constexpr int ShakeRange = 2;

    struct TTile {
        bool Present = false;
        TDropState State = dsResting;
        double X = 0, Y = 0;
        int BounceStep = 0;
        int BounceDir = 1; // which way a bounce drifts
    };

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int Left = 215, Top = 90; // the board's top-left tile
    int UniFruitColorIndex = 1;
    int FlowerIdx = 1;
    int ShakingTime = 1000;
    int DroppingTriggerInterval = 90;
    int GroundPosY = 550;
    int OneBounceEveryProb = 10;
    TBoardTileDrawer TileDrawer;
    std::function<void()> OnTimeForDialogWindow;

    // The rise and fall of the last bounce, pixels per step (upwards first).
    static int BounceDeltaY(int AStep);

    void Start(const TBoardData& AGrid);
    // Gone at once, nothing raised.
    void Stop();
    void UpdateAndDraw();

    bool Active() const { return FPhase != 0; }
    int Phase() const { return FPhase; } // 0 idle, 1 shaking, 2 breaking up
    int TileCount() const { return FTileCount; }
    int DroppedCount() const { return FDroppedCount; }
    bool DialogRaised() const { return FDialogRaised; }
    const TTile& Tile(int X, int Y) const { return FTiles[TileIndex(X, Y)]; }

private:
    void TriggerDrops();
    bool DropOneIn(int ARow);
    void StartDrop(TTile& t);
    void MoveTiles();
    void Draw(bool AShake);

    TBoardData FGrid;
    std::array<TTile, BoardTileCount> FTiles{};
    int FTileCount = 0;
    int FDroppedCount = 0;
    int FPhase = 0;
    int FTimer = 0;
    bool FDialogRaised = false;
};
