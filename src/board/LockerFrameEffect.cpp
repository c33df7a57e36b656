/*
 * Animates cleared locker frames falling off the board: Start takes the next pool slot
 * round-robin, overwriting a frame still falling when all 40 are busy, and each UpdateAndDraw
 * moves, spins and draws every active frame.
 */
#include "board/LockerFrameEffect.h"

#include "engine/VortanImageList.h"

namespace {
constexpr int FrameGravity = 3;
constexpr int FallAngleStep = 20;
constexpr int ScreenBottom = 640;
} // namespace

void TLockerFrameEffect::Start(TPoint tile) {
    if (!InsideGrid(tile.X, tile.Y)) return;
    TFalling& f = FPool[FNext];
    FNext = (FNext + 1) % PoolSize;
    f.Active = true;
    f.X = Left + TileWidth * (tile.X - 1) + FrameAdjustX;
    f.Y = Top + TileHeight * (tile.Y - 1) + FrameAdjustY;
    // With Dy -12 and gravity 3 added before each move, the frame rises 9, 6 and 3 pixels, stops,
    // then falls until it passes y 640.
    f.Dy = -12;
    f.Angle = 0;
}

void TLockerFrameEffect::ClearAll() {
    for (TFalling& f : FPool) f.Active = false;
    FNext = 0;
}

int TLockerFrameEffect::ActiveCount() const {
    int n = 0;
    for (const TFalling& f : FPool) n += f.Active ? 1 : 0;
    return n;
}

void TLockerFrameEffect::UpdateAndDraw() {
    for (TFalling& f : FPool) {
        if (!f.Active) continue;
        f.Dy += FrameGravity;
        f.Y += f.Dy;
        f.Angle += FallAngleStep;
        if (f.Y > ScreenBottom) {
            f.Active = false;
            continue;
        }
        if (Visible && VrtImgList)
            VrtImgList->DrawSmooth("LockerFrame", float(f.X), float(f.Y), float(f.Angle), 0.5f, 0.5f, 1, 1,
                                   255, 255, 255, 255, 0);
    }
}
