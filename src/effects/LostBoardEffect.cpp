/*
 * Runs the board's break-up as a phase machine. Start copies the grid, marks locker and fruit
 * tiles as resting at their cells and enters phase 1, the shake. After ShakingTime, phase 2 fires
 * TriggerDrops every DroppingTriggerInterval ms while MoveTiles carries tiles through dropping and
 * bouncing to gone. FDroppedCount against FTileCount raises the dialog callback once, and the
 * phase returns to 0 when no tile remains.
 */
#include "effects/LostBoardEffect.h"

#include <algorithm>

#include "engine/General.h"

namespace {
// The last bounce: a short hop up and down again, pixels per step.
constexpr int BouncePath[TLostBoardEffect::BounceSteps] = {-9, -7, -5, -3, -2, -1, 1, 2, 3, 5, 7, 9};
constexpr int BounceDrift = 2; // pixels sideways per step
} // namespace

int TLostBoardEffect::BounceDeltaY(int AStep) {
    // The clamp makes out-of-range steps read the end values. The path rises 27 px (9+7+5+3+2+1)
    // and falls the same 27, so a bounce ends back on the ground line.
    return BouncePath[std::clamp(AStep, 0, BounceSteps - 1)];
}

void TLostBoardEffect::Start(const TBoardData& AGrid) {
    FGrid = AGrid;
    FTileCount = 0;
    FDroppedCount = 0;
    for (int i = 0; i < BoardTileCount; ++i) {
        TTile& t = FTiles[i];
        t = TTile{};
        const uint8_t kind = AGrid.Tiles[i].ObjectKind;
        // Any other cell kind counts as gone from the start and is never drawn or dropped.
        t.Present = kind == okLocker || kind == okFruit;
        t.State = t.Present ? dsResting : dsGone;
        // Cells are column-major: index = column*BoardRows + row, both 0-based.
        t.X = Left + TileWidth * (i / BoardRows);
        t.Y = Top + TileHeight * (i % BoardRows);
        if (t.Present) ++FTileCount;
    }
    FPhase = 1;
    FTimer = 0;
    FDialogRaised = false;
}

void TLostBoardEffect::Stop() {
    FPhase = 0;
    FTimer = 0;
}

void TLostBoardEffect::StartDrop(TTile& t) {
    t.State = dsDropping;
    ++FDroppedCount;
}

// Starts one resting tile of row ARow at a random column; up to MaxPicks tries.
bool TLostBoardEffect::DropOneIn(int ARow) {
    // Rows above the top, reached through lowest-2 or lowest-4, are skipped.
    if (ARow < 1 || ARow > BoardRows) return false;
    // Random picks may repeat or land on empty cells, so after MaxPicks misses the row drops
    // nothing this time even if a resting tile remains.
    for (int pick = 0; pick < MaxPicks; ++pick) {
        TTile& t = FTiles[TileIndex(Random(BoardColumns) + 1, ARow)];
        if (t.State == dsResting) {
            StartDrop(t);
            return true;
        }
    }
    return false;
}

void TLostBoardEffect::TriggerDrops() {
    int lowest = 0;
    // The scan runs from the bottom row upwards, and !lowest ends the outer loop at the first row
    // found.
    for (int y = BoardRows; y >= 1 && !lowest; --y)
        for (int x = 1; x <= BoardColumns; ++x)
            if (FTiles[TileIndex(x, y)].State == dsResting) {
                lowest = y;
                break;
            }
    if (!lowest) return;
    DropOneIn(lowest);
    DropOneIn(lowest - 2);
    DropOneIn(lowest - 4);
}

void TLostBoardEffect::MoveTiles() {
    for (TTile& t : FTiles) {
        if (t.State == dsDropping) {
            // Falling tiles move 25..34 px each frame.
            t.Y += 25 + Random(10);
            if (t.Y >= GroundPosY) {
                t.Y = GroundPosY;
                // With OneBounceEveryProb 10, about one landing in ten bounces; a value of 0 or
                // less turns bouncing off.
                if (OneBounceEveryProb > 0 && Random(OneBounceEveryProb) == 0) {
                    t.State = dsBouncing;
                    t.BounceStep = 0;
                    t.BounceDir = Random(2) ? 1 : -1;
                } else {
                    t.State = dsGone;
                }
            }
        } else if (t.State == dsBouncing) {
            t.Y += BounceDeltaY(t.BounceStep);
            t.X += BounceDrift * t.BounceDir;
            if (++t.BounceStep >= BounceSteps) t.State = dsGone;
        }
    }
}

void TLostBoardEffect::UpdateAndDraw() {
    if (FPhase == 0) return;
    if (FPhase == 1) {
        FTimer += FrameMilliseconds;
        if (FTimer >= ShakingTime) {
            FPhase = 2;
            FTimer = 0;
            TriggerDrops();
        }
    } else {
        FTimer += FrameMilliseconds;
        // The max keeps a zero or negative interval from looping forever; a short interval still
        // fires several times per frame through the while loop.
        const int interval = std::max(FrameMilliseconds, DroppingTriggerInterval);
        while (FTimer >= interval) {
            FTimer -= interval;
            TriggerDrops();
        }
        MoveTiles();
    }
    // Seven tiles in ten on their way (an empty board at once).
    if (FPhase == 2 && !FDialogRaised && FDroppedCount * 10 >= FTileCount * 7) {
        FDialogRaised = true;
        if (OnTimeForDialogWindow) OnTimeForDialogWindow();
    }
    Draw(FPhase == 1);
    // The check comes after drawing, so the frame in which the last tile goes still gets drawn.
    if (FPhase == 2 &&
        std::none_of(FTiles.begin(), FTiles.end(), [](const TTile& t) { return t.State != dsGone; }))
        FPhase = 0;
}

void TLostBoardEffect::Draw(bool AShake) {
    const bool draw = Visible && VrtImgList && TileDrawer;
    if (!draw && !AShake) return;
    for (int i = 0; i < BoardTileCount; ++i) {
        const TTile& t = FTiles[i];
        if (t.State == dsGone) continue;
        float x = float(t.X), y = float(t.Y);
        if (AShake) {
            // The shake offsets are rolled even when nothing is drawn, so the calls to Random are
            // the same with or without pictures.
            x += float(Random(2 * ShakeRange + 1) - ShakeRange);
            y += float(Random(2 * ShakeRange + 1) - ShakeRange);
        }
        if (draw) TileDrawer(*VrtImgList, FGrid.Tiles[i], x, y, UniFruitColorIndex, FlowerIdx);
    }
}
