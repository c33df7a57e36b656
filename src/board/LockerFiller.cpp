/*
 * Plays the intro that drops the level's used tiles in as closed lockers. Start copies the grid,
 * puts a cursor on the last used tile in reading order and drops it; each UpdateAndDraw may move
 * the cursor one serpentine step and drop the tile there, then moves every started tile down and
 * draws it. When every used tile has landed the filler goes inactive and calls OnFinish once.
 */
#include "board/LockerFiller.h"

#include "engine/AudioRoutines.h"
#include "engine/General.h"
#include "engine/VortanImageList.h"

void TLockerFiller::Start(const TBoardData& levelGrid) {
    FBoardData = levelGrid;
    FDropY.fill(-1);
    FLanded.fill(0);
    FStarted.fill(0);
    FGapTimer = 0;
    FLeftwards = true;
    FCursorDone = false;
    FActive = true;
    // The cursor starts on the last used tile in reading order.
    FCursor = {0, 0};
    // The outer loop stops once a tile is found, because break leaves only the inner loop.
    for (int Y = BoardRows; Y >= 1 && FCursor.X == 0; --Y)
        for (int X = BoardColumns; X >= 1; --X)
            if (FBoardData.At(X, Y).ObjectKind != okUnused) {
                FCursor = {X, Y};
                break;
            }
    if (FCursor.X == 0) {
        // Nothing to fill.
        FActive = false;
        if (OnFinish) OnFinish();
        return;
    }
    StartDrop(FCursor.X, FCursor.Y);
}

void TLockerFiller::StartDrop(int X, int Y) {
    int i = TileIndex(X, Y);
    FStarted[i] = 1;
    // A drop begins one tile height above Top, so the locker slides in from above its row.
    FDropY[i] = Top - TileHeight;
}

// One step of the serpentine: leftwards to column 1, up a row, rightwards to
// column 10, up a row, and so on until the end of row 1.
bool TLockerFiller::AdvanceCursor() {
    if (FLeftwards) {
        if (FCursor.X > 1) {
            --FCursor.X;
            return true;
        }
    } else if (FCursor.X < BoardColumns) {
        ++FCursor.X;
        return true;
    }
    if (FCursor.Y <= 1) return false;
    --FCursor.Y;
    FLeftwards = !FLeftwards;
    return true;
}

void TLockerFiller::UpdateAndDraw() {
    if (!FActive) return;
    FGapTimer += FrameMilliseconds;
    // A new drop starts only on frames where the timer wraps to 0; with 10 ms frames and
    // GapInterval 30 that is every third frame.
    if (FGapTimer >= GapInterval) FGapTimer = 0;
    if (FGapTimer == 0 && !FCursorDone) {
        if (AdvanceCursor()) {
            if (FBoardData.At(FCursor.X, FCursor.Y).ObjectKind != okUnused) StartDrop(FCursor.X, FCursor.Y);
        } else {
            FCursorDone = true;
        }
    }
    bool allLanded = true;
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            int i = TileIndex(X, Y);
            const TTileRecord& t = FBoardData.Tiles[i];
            if (t.ObjectKind == okUnused) continue;
            // A used tile the cursor has not reached yet keeps the intro running.
            if (!FStarted[i]) {
                allLanded = false;
                continue;
            }
            double rowY = Top + TileHeight * (Y - 1);
            if (!FLanded[i]) {
                FDropY[i] += DropStep;
                if (FDropY[i] >= rowY) {
                    FDropY[i] = rowY;
                    FLanded[i] = 1;
                    // Only tiles whose column and row are both odd or both even play a bounce, so
                    // about half the landings make a sound.
                    if (X % 2 == 1 && Y % 2 == 1) PlaySound("FruitBounce1");
                    if (X % 2 == 0 && Y % 2 == 0) PlaySound("FruitBounce2");
                }
            }
            if (!FLanded[i]) allLanded = false;
            if (Visible && VrtImgList && t.LockerColor >= 1 && t.LockerColor <= LockerColors)
                VrtImgList->Draw("Lockers", float(Left + TileWidth * (X - 1) - 6), float(FDropY[i] - 2),
                                 t.LockerColor - 1);
        }
    if (allLanded) {
        FActive = false;
        if (OnFinish) OnFinish();
    }
}
