/*
 * Spawns sparkles that rise from a tile or a screen point, slow down, shrink and fade, all taken
 * from one fixed pool at a wrapping cursor. Start turns a grid cell into its centre pixel and
 * passes it to StartAt. StartOnFlowers does the same for every flower fruit and counts them in
 * FFlowerSparkles, which only ClearAll resets. UpdateAndDraw waits out each sparkle's delay, then
 * moves it and fades it out.
 */
#include "board/StarsEffect.h"

#include "engine/General.h"
#include "engine/VortanImageList.h"

namespace {
constexpr int StarSize = 16;
constexpr int FadeStep = 12;
constexpr double RiseSlowdown = 0.94;
constexpr double Shrink = 0.985;
// The sparkles of one tile do not all appear at once.
constexpr int MaxDelay = 6;
} // namespace

void TStarsEffect::Start(TPoint tile) {
    // Cells outside the grid are ignored.
    if (!InsideGrid(tile.X, tile.Y)) return;
    StartAt(Left + TileWidth * (tile.X - 1) + TileWidth / 2.0,
            Top + TileHeight * (tile.Y - 1) + TileHeight / 2.0);
}

void TStarsEffect::StartAt(double cx, double cy) {
    for (int k = 0; k < StarsPerTile; ++k) {
        TStar& s = FPool[FNext];
        FNext = (FNext + 1) % PoolSize;
        s.Active = true;
        s.Pattern = Random(2);
        // X is the star's top-left corner. It is centred on the tile, then moved either way by up
        // to half of (TileWidth - StarSize), so the star stays within the tile's width. Y varies
        // only over the middle half of the tile's height.
        s.X = cx - StarSize / 2.0 + Random(TileWidth - StarSize) - (TileWidth - StarSize) / 2.0;
        s.Y = cy - StarSize / 2.0 + Random(TileHeight / 2) - TileHeight / 4.0;
        s.Dx = (Random(21) - 10) / 20.0;
        // Dy is always negative, so every sparkle rises. It is multiplied by 0.94 each frame, so
        // the rise slows without ever turning into a fall.
        s.Dy = -(1.5 + Random(20) / 10.0);
        s.Scale = 0.7 + Random(6) / 10.0;
        s.Delay = Random(MaxDelay + 1);
        s.Alpha = 255;
    }
}

void TStarsEffect::StartOnFlowers(const TBoardData& data) {
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            const TTileRecord& t = data.At(X, Y);
            if (t.ObjectKind != okFruit || t.FruitCode != fcFlower) continue;
            Start({X, Y});
            // The count goes up once per flower tile, not once per sparkle.
            ++FFlowerSparkles;
        }
}

void TStarsEffect::ClearAll() {
    for (TStar& s : FPool) s.Active = false;
    FNext = 0;
    FFlowerSparkles = 0;
}

int TStarsEffect::ActiveCount() const {
    int n = 0;
    for (const TStar& s : FPool) n += s.Active ? 1 : 0;
    return n;
}

void TStarsEffect::UpdateAndDraw() {
    for (TStar& s : FPool) {
        if (!s.Active) continue;
        // While delayed, a sparkle neither moves nor is drawn, but it keeps its pool slot.
        if (s.Delay > 0) {
            --s.Delay;
            continue;
        }
        s.X += s.Dx;
        s.Y += s.Dy;
        s.Dy *= RiseSlowdown;
        s.Scale *= Shrink;
        // Alpha falls by 12 from 255 each frame after the delay. After 21 frames it is 3 and still
        // drawn; on the 22nd it drops below zero and the sparkle is retired.
        s.Alpha -= FadeStep;
        if (s.Alpha <= 0) {
            s.Active = false;
            continue;
        }
        if (Visible && VrtImgList)
            VrtImgList->DrawSmooth("LittleStars", float(s.X), float(s.Y), 0, 0.5f, 0.5f, float(s.Scale),
                                   float(s.Scale), 255, 255, 255, uint8_t(s.Alpha), s.Pattern);
    }
}
