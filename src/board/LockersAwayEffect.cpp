/*
 * Runs the end-of-round sweep in two phases. Start records every locker and fruit tile at its
 * board position and begins phase 1, where tiles are drawn jittered in place. After FirstShakeTime
 * each tile gets a random edge point and phase 2 moves it there at FlySpeed. When all have arrived
 * the effect goes idle and calls OnFinished once.
 */
#include "board/LockersAwayEffect.h"

#include <cmath>

#include "board/TileImages.h"
#include "engine/AudioRoutines.h"
#include "engine/General.h"
#include "engine/VortanImageList.h"

namespace {
constexpr int EdgeShiftX = -113, EdgeShiftY = -83;
constexpr int LeftSidePoints = 10, BottomPoints = 9;
} // namespace

// The points run from (13, 8) down the left side, along the bottom and up the
// right side of a frame around the screen, so every tile leaves the screen.
TPoint TLockersAwayEffect::EdgePoint(int index) {
    TPoint p;
    if (index < LeftSidePoints) {
        // Index 0 is (13, 8), each next one 83 lower down to (13, 755); 10..18 run from x 113 to
        // 913 at y 766; 19..28 climb from (1013, 755) to (1013, 8).
        p = {13, 8 + index * 83};
    } else if (index < LeftSidePoints + BottomPoints) {
        p = {13 + (index - LeftSidePoints + 1) * 100, 766};
    } else {
        p = {1013, 755 - (index - LeftSidePoints - BottomPoints) * 83};
    }
    return {p.X + EdgeShiftX, p.Y + EdgeShiftY};
}

void TLockersAwayEffect::Start(const TBoardData& grid) {
    FBoardData = grid;
    for (int i = 0; i < BoardTileCount; ++i) {
        TTile& t = FTiles[i];
        uint8_t kind = grid.Tiles[i].ObjectKind;
        t = TTile{};
        t.Present = kind == okLocker || kind == okFruit;
        // The position comes from the index as column i / BoardRows and row i % BoardRows.
        t.X = Left + TileWidth * (i / BoardRows);
        t.Y = Top + TileHeight * (i % BoardRows);
    }
    FPhase = 1;
    FTimer = 0;
}

void TLockersAwayEffect::ClearAll() {
    FPhase = 0;
    FTimer = 0;
    for (TTile& t : FTiles) t = TTile{};
}

void TLockersAwayEffect::UpdateAndDraw() {
    if (FPhase == 0) return;
    if (FPhase == 1) {
        FTimer += FrameMilliseconds;
        if (FTimer >= FirstShakeTime) {
            FPhase = 2;
            // Targets are drawn for every tile, present or not, and several tiles may get the same
            // edge point.
            for (TTile& t : FTiles) t.Target = EdgePoint(Random(EdgePointCount));
            PlaySound("WhipAway");
            if (OnAboutSpreading) OnAboutSpreading();
        }
    }
    bool allArrived = true;
    for (int i = 0; i < BoardTileCount; ++i) {
        TTile& t = FTiles[i];
        if (!t.Present) continue;
        float x = float(t.X), y = float(t.Y);
        if (FPhase == 1) {
            // The jitter changes only the drawn position, so tiles shake without drifting.
            x += float(Random(3));
            y += float(Random(2));
        } else if (!t.Arrived) {
            double dx, dy;
            StepTowards(t.X, t.Y, t.Target.X, t.Target.Y, FlySpeed, dx, dy);
            // Once both distances are within one step the tile snaps to its target, so it cannot
            // overshoot.
            if (std::fabs(t.Target.X - t.X) <= FlySpeed && std::fabs(t.Target.Y - t.Y) <= FlySpeed) {
                t.X = t.Target.X;
                t.Y = t.Target.Y;
                t.Arrived = true;
            } else {
                t.X += dx;
                t.Y += dy;
            }
            x = float(t.X);
            y = float(t.Y);
        }
        if (!t.Arrived) allArrived = false;
        if (Visible && VrtImgList)
            DrawWholeTile(*VrtImgList, FBoardData.Tiles[i], x, y, UniFruitColorIndex, FlowerIdx);
    }
    if (FPhase == 2 && allArrived) {
        FPhase = 0;
        if (OnFinished) OnFinished();
    }
}
