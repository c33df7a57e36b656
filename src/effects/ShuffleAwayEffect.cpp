#include "effects/ShuffleAwayEffect.h"

#include <cmath>

#include "engine/AudioRoutines.h"
#include "engine/General.h"

namespace {
// Ten points down each side and nine along the bottom, a tile's size beyond
// the screen so a tile heading there has left the picture when it arrives.
constexpr int SidePoints = 10, BottomPoints = 9;
constexpr int Outside = 60;
} // namespace

TPoint TShuffleAwayEffect::EdgePoint(int AIndex) {
    const int i = ((AIndex % EdgePointCount) + EdgePointCount) % EdgePointCount;
    if (i < SidePoints) return {-Outside, -Outside + i * 75};
    if (i < SidePoints + BottomPoints) return {(i - SidePoints) * 92 + 28, 600 + Outside / 2};
    return {800 + Outside / 2, 620 - (i - SidePoints - BottomPoints + 1) * 75};
}

bool TShuffleAwayEffect::Carried(const TTileRecord& t) {
    return t.ObjectKind == okLocker || t.ObjectKind == okFruit;
}

void TShuffleAwayEffect::PlaceAtCells(const TBoardData& AGrid) {
    for (int i = 0; i < BoardTileCount; ++i) {
        TTile& t = FTiles[i];
        t = TTile{};
        t.Present = Carried(AGrid.Tiles[i]);
        t.X = Left + TileWidth * (i / BoardRows);
        t.Y = Top + TileHeight * (i % BoardRows);
    }
}

void TShuffleAwayEffect::Start(const TBoardData& AOldGrid, const TBoardData& ANewGrid) {
    FOld = AOldGrid;
    FNew = ANewGrid;
    PlaceAtCells(FOld);
    FPhase = 1;
    FTimer = 0;
}

void TShuffleAwayEffect::Stop() {
    FPhase = 0;
    FTimer = 0;
}

// Moves every present tile one step towards its target; true when all are there.
bool TShuffleAwayEffect::Fly() {
    bool all = true;
    for (TTile& t : FTiles) {
        if (!t.Present || t.Arrived) continue;
        if (std::fabs(t.Target.X - t.X) <= FlySpeed && std::fabs(t.Target.Y - t.Y) <= FlySpeed) {
            t.X = t.Target.X;
            t.Y = t.Target.Y;
            t.Arrived = true;
            continue;
        }
        double dx, dy;
        StepTowards(t.X, t.Y, t.Target.X, t.Target.Y, FlySpeed, dx, dy);
        t.X += dx;
        t.Y += dy;
        all = false;
    }
    return all;
}

void TShuffleAwayEffect::UpdateAndDraw() {
    switch (FPhase) {
    case 1:
        FTimer += FrameMilliseconds;
        if (FTimer >= FirstShakeTime) {
            FPhase = 2;
            FTimer = 0;
            PlaySound("WhipAway");
            for (TTile& t : FTiles) t.Target = EdgePoint(Random(EdgePointCount));
        }
        DrawTiles(FOld, FPhase == 1);
        break;
    case 2:
        if (Fly()) {
            // The new tiles wait at the edge points and fly to their cells.
            FPhase = 3;
            for (int i = 0; i < BoardTileCount; ++i) {
                TTile& t = FTiles[i];
                const TPoint from = EdgePoint(Random(EdgePointCount));
                t = TTile{};
                t.Present = Carried(FNew.Tiles[i]);
                t.X = from.X;
                t.Y = from.Y;
                t.Target = {Left + TileWidth * (i / BoardRows), Top + TileHeight * (i % BoardRows)};
            }
            DrawTiles(FNew, false);
        } else {
            DrawTiles(FOld, false);
        }
        break;
    case 3:
        if (Fly()) {
            FPhase = 4;
            FTimer = 0;
        }
        DrawTiles(FNew, false);
        break;
    case 4:
        FTimer += FrameMilliseconds;
        if (FTimer >= SecondShakeTime) {
            FPhase = 0;
            // The board already passed its drawing this frame: the new grid
            // is drawn still once more so no frame shows an empty board. The
            // board takes the grid in the handler and draws it from then on.
            DrawTiles(FNew, false);
            if (OnFinished) OnFinished(FNew);
            return;
        }
        DrawTiles(FNew, true);
        break;
    default:
        break;
    }
}

void TShuffleAwayEffect::DrawTiles(const TBoardData& AGrid, bool AShake) const {
    // The tremble is rolled whether or not anything is drawn, so a run takes
    // the same random numbers with and without pictures.
    const bool draw = Visible && VrtImgList && TileDrawer;
    if (!draw && !AShake) return;
    for (int i = 0; i < BoardTileCount; ++i) {
        const TTile& t = FTiles[i];
        if (!t.Present) continue;
        float x = float(t.X), y = float(t.Y);
        if (AShake) {
            x += float(Random(2 * ShakeRange + 1) - ShakeRange);
            y += float(Random(2 * ShakeRange + 1) - ShakeRange);
        }
        if (draw) TileDrawer(*VrtImgList, AGrid.Tiles[i], x, y, UniFruitColorIndex, FlowerIdx);
    }
}
