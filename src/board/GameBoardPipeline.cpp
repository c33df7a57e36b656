// The fruit pass, the falls inside the grid, the refill and the delayed fruit
// check of TGameBoard (the effect pipeline).
#include "board/GameBoard.h"

#include <algorithm>

namespace {
constexpr int DelayedFruitCheckTime = 300;

// A falling tile crosses into the next cell when its offset passes this.
constexpr int CellCrossOffset = 45;
} // namespace

void TGameBoard::FruitPass() {
    if (!CanMatch) return;
    TSimpleObjectArray pass;
    for (int c = 1; c <= FFruitColorCount; ++c) {
        TSimpleObjectArray group = GroupMask(FBoardData, okFruit, c);
        for (int X = 1; X <= BoardColumns; ++X)
            for (int Y = 1; Y <= BoardRows; ++Y) {
                TTileRecord& t = FBoardData.At(X, Y);
                // Flowers and tools are collected by every pass as soon as they are free.
                bool collectable =
                    t.ObjectKind == okFruit &&
                    (t.FruitCode == fcFlower || (t.FruitCode >= fcMagicKey && t.FruitCode <= fcAerosol));
                if (!group.At(X, Y) && !collectable) continue;
                if (FTileState.At(X, Y) != tsFree) continue;
                if (t.Webbed) {
                    t.Webbed = 0;
                    Raise(OnWebEffectRequest, TPoint{X, Y});
                    continue;
                }
                pass.At(X, Y) = 1;
                FTileState.At(X, Y) = tsGrouped;
                Raise(OnRemoveLockerFrames, pass);
            }
    }
    if (!pass.Any()) return;
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y)
            if (pass.At(X, Y) && FBoardData.At(X, Y).WormState == wsEating)
                Raise(OnAFruitWormBanRequest, TPoint{X, Y});
    Raise(OnGroupedFruitsEffectRequest, FBoardData, pass, FCheckCombos, FSwappedTilePos);
    FCheckCombos = false;
    RestartNoMatchTimer();
}

void TGameBoard::TilesCollected(const TSimpleObjectArray& mask) {
    for (int i = 0; i < BoardTileCount; ++i) {
        if (!mask.Items[i] || FTileState.Items[i] == tsOutside) continue;
        TileLeaves(i);
        FBoardData.Tiles[i].ObjectKind = okTempBlank;
        FBoardData.Tiles[i].FallOffset = 0;
        FTileState.Items[i] = tsFalling;
    }
    MarkFalls();
}

// A collected fruit of a colour in play without a bomb falls to the ground
// (the main window hands it to the falling fruits); anything else that leaves
// the grid is simply gone.
void TGameBoard::TileLeaves(int index) {
    const TTileRecord& t = FBoardData.Tiles[index];
    if (t.ObjectKind != okLocker && t.ObjectKind != okFruit) return;
    bool toGround = t.ObjectKind == okFruit && !IsSpecialForFalling(t) && t.FruitCode >= 1 &&
                    t.FruitCode <= FFruitColorCount;
    ++(toGround ? FLedger.ToGround : FLedger.Removed);
}

bool TGameBoard::HoleBelow(int X, int Y) const {
    for (int y = Y + 1; y <= BoardRows; ++y) {
        uint8_t kind = FBoardData.At(X, y).ObjectKind;
        if (kind == okUnused) return false;
        if (kind == okTempBlank) return true;
    }
    return false;
}

bool TGameBoard::AnyFalling() const {
    for (uint8_t s : FTileState.Items)
        if (s == tsFalling) return true;
    return false;
}

void TGameBoard::MarkFalls() {
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            if (FBoardData.At(X, Y).ObjectKind != okTempBlank) continue;
            for (int y = Y; y >= 1; --y) {
                uint8_t state = FTileState.At(X, y);
                if (state == tsOutside) break;
                if (state == tsFree) {
                    FBoardData.At(X, y).FallOffset = 0;
                    FTileState.At(X, y) = tsFalling;
                }
            }
        }
}

// Bottom-up, so that a tile below has moved before the tile above follows it.
void TGameBoard::AdvanceFalls() {
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = BoardRows; Y >= 1; --Y) {
            if (FTileState.At(X, Y) != tsFalling) continue;
            uint8_t kind = FBoardData.At(X, Y).ObjectKind;
            if (kind == okLocker || kind == okFruit)
                AdvanceFallingTile(X, Y);
            else
                AdvanceHole(X, Y);
        }
}

// A tile crosses only into a hole. Over a tile that is itself falling it
// follows, never further down than that tile, so the two never overlap and the
// upper one cannot reach the cell below before it is empty. Over a tile that
// is busy (opening, swapping, flashing, struck) it waits where it is; the
// column moves on once that tile is free or gone. With no hole left below it
// has landed.
void TGameBoard::AdvanceFallingTile(int X, int Y) {
    TTileRecord& t = FBoardData.At(X, Y);
    const bool holeBelow = Y < BoardRows && FBoardData.At(X, Y + 1).ObjectKind == okTempBlank;
    if (!holeBelow) {
        const bool tileBelowFalls = Y < BoardRows && FTileState.At(X, Y + 1) == tsFalling;
        if (tileBelowFalls) {
            int limit = FBoardData.At(X, Y + 1).FallOffset;
            if (t.FallOffset < limit) t.FallOffset = std::min(t.FallOffset + DroppingStep, limit);
        } else if (!HoleBelow(X, Y)) {
            t.FallOffset = 0;
            FTileState.At(X, Y) = tsFree;
        }
        return;
    }
    t.FallOffset += DroppingStep;
    if (t.FallOffset <= CellCrossOffset) return;
    t.FallOffset = 0;
    FBoardData.At(X, Y + 1) = t;
    if (!HoleBelow(X, Y + 1)) {
        FTileState.At(X, Y + 1) = tsFree;
        StartLandingBounce(X);
    } else {
        FTileState.At(X, Y + 1) = tsFalling;
    }
    t.ObjectKind = okTempBlank;
    if (Y == 1 || FBoardData.At(X, Y - 1).ObjectKind == okUnused) SpawnAtTop(X, Y);
}

// A hole counts the frames a tile would take to cross it; at the top of its
// column a new tile then drops in.
void TGameBoard::AdvanceHole(int X, int Y) {
    TTileRecord& t = FBoardData.At(X, Y);
    t.FallOffset += DroppingStep;
    if (t.FallOffset <= CellCrossOffset) return;
    t.FallOffset = 0;
    if (t.ObjectKind == okTempBlank && (Y == 1 || FBoardData.At(X, Y - 1).ObjectKind == okUnused))
        SpawnAtTop(X, Y);
}

void TGameBoard::SpawnAtTop(int X, int Y) {
    SpawnTile(X, Y);
    FTileState.At(X, Y) = HoleBelow(X, Y) ? tsFalling : tsFree;
}

void TGameBoard::SpawnTile(int X, int Y) {
    TTileRecord& t = FBoardData.At(X, Y);
    ++FLedger.Entered;
    t.ObjectKind = okLocker;
    t.LockerColor = uint8_t(Random(LockerColors) + 1);
    t.FruitCode = uint8_t(Random(FFruitColorCount) + 1);
    t.Webbed = 0;
    t.FruitBomb = 0;
    t.WormState = wsNone;
    t.TileTimer = 0;
    t.FallOffset = 0;
    if (FTutorialSpawning) {
        // The tutorial's board stays predictable: no specials, and the colour
        // follows the tile below so that no group forms by chance.
        bool below = Y < BoardRows && FBoardData.At(X, Y + 1).ObjectKind != okUnused;
        uint8_t belowColour = below ? FBoardData.At(X, Y + 1).LockerColor : 1;
        t.LockerColor = belowColour == 1 ? 2 : belowColour == 2 ? 3 : 1;
        return;
    }
    RollSpecialSpawn(X, Y);
}

// Last in the board's frame: once the grid has settled, the fruit pass runs
// 300 ms (ten frames) later, so that the player sees the landed tiles first.
void TGameBoard::UpdateDelayedFruitCheck() {
    if (!FDelayedFruitCheck) return;
    if (FDelayedFruitCheckTime >= DelayedFruitCheckTime) {
        FDelayedFruitCheck = false;
        FDelayedFruitCheckTime = 0;
        FruitPass();
        return;
    }
    FDelayedFruitCheckTime += FrameMilliseconds;
}

// In the board's frame after the timers: mark and advance the falls. When the grid was moving
// at the start of the frame and has come to rest by its end, the locker pass
// runs at once and the fruit pass is scheduled.
void TGameBoard::StepFalls() {
    FWasFalling = AnyFalling();
    MarkFalls();
    AdvanceFalls();
    if (FWasFalling && !AnyFalling()) {
        LockerPass();
        FDelayedFruitCheck = true;
        FDelayedFruitCheckTime = 0;
    }
}
