// Worms inside fruits: the eating and regrowth timers of TGameBoard, the
// fruits worms may burrow into, and the fairy's restoring of an eaten fruit.
#include "board/GameBoard.h"

// Once a frame for every fruit: a worm inside eats it in WormEatingTime; an
// eaten fruit asks to be restored FruitRegenerateTime after, then again
// every WaitingFairyRestoreInterval until it is.
void TGameBoard::UpdateWormTimers() {
    bool eatenNow = false;
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            TTileRecord& t = FBoardData.At(X, Y);
            if (t.ObjectKind != okFruit) continue;
            if (t.WormState == wsEating) {
                t.TileTimer += FrameMilliseconds;
                if (t.TileTimer < WormEatingTime) continue;
                t.TileTimer = 0;
                t.WormState = wsEaten;
                eatenNow = true;
            } else if (t.WormState == wsEaten) {
                const bool requested = t.TileTimer >= FruitRegenerateTime;
                t.TileTimer += FrameMilliseconds;
                if (!requested && t.TileTimer < FruitRegenerateTime) continue;
                if (requested && t.TileTimer - FruitRegenerateTime < WaitingFairyRestoreInterval) continue;
                t.TileTimer = FruitRegenerateTime;
                Raise(OnFruitRestoreEffectRequest, TPoint{X, Y});
            }
        }
    // An eaten fruit no longer groups: the board may have run out of moves.
    if (eatenNow) NoMoreMovesTest();
}

bool TGameBoard::IsWormFood(TPoint TilePos) const {
    if (!InsideGrid(TilePos.X, TilePos.Y)) return false;
    return IsPlainFruitTile(FBoardData.At(TilePos)) && FTileState.At(TilePos.X, TilePos.Y) == tsFree;
}

bool TGameBoard::WormEntersFruit(TPoint TilePos) {
    if (!IsWormFood(TilePos)) return false;
    FBoardData.At(TilePos).WormState = wsEating;
    return true;
}

void TGameBoard::WormCounts(int& EatingWorms, int& EatenFruits) const {
    EatingWorms = EatenFruits = 0;
    for (const TTileRecord& t : FBoardData.Tiles) {
        if (t.ObjectKind != okFruit) continue;
        EatingWorms += t.WormState == wsEating ? 1 : 0;
        EatenFruits += t.WormState == wsEaten ? 1 : 0;
    }
}

// The worm leaves the fruit whole; the next worm starts eating it afresh.
void TGameBoard::DriveWormsOutOfRect(const TRect& Rect) {
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            TTileRecord& t = FBoardData.At(X, Y);
            if (t.ObjectKind != okFruit || t.WormState != wsEating) continue;
            const int cx = Left + (X - 1) * TileWidth + TileWidth / 2;
            const int cy = Top + (Y - 1) * TileHeight + TileHeight / 2;
            if (cx < Rect.Left || cx > Rect.Right || cy < Rect.Top || cy > Rect.Bottom) continue;
            t.WormState = wsNone;
            t.TileTimer = 0;
            Raise(OnAFruitWormBanRequest, TPoint{X, Y});
        }
}

bool TGameBoard::RestoreRequested(TPoint TilePos) const {
    if (!InsideGrid(TilePos.X, TilePos.Y)) return false;
    const TTileRecord& t = FBoardData.At(TilePos);
    return t.ObjectKind == okFruit && t.WormState == wsEaten && t.TileTimer >= FruitRegenerateTime;
}

void TGameBoard::RegrowFruit(TPoint TilePos) {
    if (!RestoreRequested(TilePos)) return;
    TTileRecord& t = FBoardData.At(TilePos);
    t.WormState = wsNone;
    t.TileTimer = 0;
    // The fruit may complete a group where it stands.
    FruitPass();
}
