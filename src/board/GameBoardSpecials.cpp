// Special fruits and objects of TGameBoard: how they come onto the board with
// new tiles, the uni-fruit's colour cycle, the clickable objects (uni-fruit,
// hammer, multi-bubble) and the popping uni-fruits. What the hammer, the
// multi-bubble's star wave and the fruit bombs do to the grid lives in
// GameBoardBlasts.cpp.
#include "board/GameBoard.h"

#include "board/TileImages.h"
#include "engine/AudioRoutines.h"
#include "engine/VortanImageList.h"

namespace {
// A popped uni-fruit shows its new colour this many frames before the fruit pass.
constexpr int PoppingFrames = 20;
// The combo check of a popped uni-fruit counts from the middle of the board.
constexpr TPoint PoppedComboTile{5, 5};
// The most of one tool the player can hold; none spawns while they hold it.
constexpr int MaxToolsHeld = 9;
// The fuse spark of a fruit bomb flickers through its patterns, one every
// second frame, all bombs together.
constexpr int BombSparkPatterns = 6;
constexpr int BombSparkFrameTime = 2 * FrameMilliseconds;

// One roll of a one-in-p chance; p <= 0 never hits and draws nothing.
bool OneIn(int p) {
    return p > 0 && Random(p) == 0;
}
} // namespace

// ---------------------------------------------------------------- spawning

// A new tile may become one special object, tried in a fixed order; each
// roll is made only while the tile is still plain, and every limit counts the
// whole grid, lockers and fruits alike.
void TGameBoard::RollSpecialSpawn(int X, int Y) {
    TTileRecord& t = FBoardData.At(X, Y);
    if (!IsSpecialTile(t) && OneIn(OneUniFruitEveryProb) && CountFruitCode(fcUniFruit) < MaxUniFruitOnBoard) {
        t.ObjectKind = okFruit;
        t.FruitCode = fcUniFruit;
        Raise(OnFruitBubbleAdded);
    }
    if (!IsSpecialTile(t) && OneIn(OneMultiBubbleEveryProb) &&
        CountFruitCode(fcMultiBubble) < MaxMultiBubbleOnBoard) {
        t.ObjectKind = okFruit;
        t.FruitCode = fcMultiBubble;
        t.BlasterColor = Random(FFruitColorCount) + 1;
        Raise(OnFruitBlasterAdded);
    }
    if (!IsSpecialTile(t) && OneIn(OneHammerEveryProb) && CountFruitCode(fcHammer) < MaxHammersOnBoard) {
        t.ObjectKind = okFruit;
        t.FruitCode = fcHammer;
        Raise(OnHammerAdded);
    }
    if (!IsSpecialTile(t) && OneIn(OneFruitBombEveryProb) && CountFruitBombs() < MaxFruitBombsOnBoard) {
        t.ObjectKind = okFruit;
        t.FruitBomb = 1;
        Raise(OnFruitBombAdded);
    }
    // Tools come hidden in the locker: one of a kind on the board at a time,
    // none while the player holds the most of it, and only tools unlocked so far.
    struct TToolRoll {
        int Prob;
        uint8_t Code;
        TToolKind Needs;
        const std::function<void(int&)>& Question;
    };
    const TToolRoll tools[] = {{OneMagicKeyEveryProb, fcMagicKey, toMagicKey, OnAcquiredMagicKeysQuestion},
                               {OneBroomEveryProb, fcBroom, toBroom, OnAcquiredBroomsQuestion},
                               {OneAerosolEveryProb, fcAerosol, toAerosol, OnAcquiredAerosolsQuestion}};
    for (const TToolRoll& tool : tools) {
        if (IsSpecialTile(t) || !OneIn(tool.Prob) || CountFruitCode(tool.Code) > 0) continue;
        int held = 0;
        Raise(tool.Question, held);
        if (held < MaxToolsHeld && MaxToolKind >= tool.Needs) t.FruitCode = tool.Code;
    }
}

// ---------------------------------------------------------------- the uni-fruit

void TGameBoard::AdvanceUniFruitColor() {
    FUniFruitTime += FrameMilliseconds;
    if (FUniFruitTime < UniFruitInterval) return;
    FUniFruitTime = 0;
    FUniFruitColor = FUniFruitColor >= FFruitColorCount ? 1 : FUniFruitColor + 1;
}

// The popped uni-fruits count their frames, then the board looks for the
// groups the new fruit makes; the bombs' fuses flicker.
void TGameBoard::UpdateSpecialObjects() {
    FBombAnimTime += FrameMilliseconds;
    if (FBombAnimTime >= BombSparkFrameTime) {
        FBombAnimTime = 0;
        FBombAnimFrame = (FBombAnimFrame + 1) % BombSparkPatterns;
    }
    for (int i = 0; i < BoardTileCount; ++i) {
        if (!FPopping[size_t(i)]) continue;
        // A popped fruit that was grouped by another pass, fell out of its
        // cell or was struck away is no longer popping there.
        const uint8_t state = FTileState.Items[size_t(i)];
        if (FBoardData.Tiles[size_t(i)].ObjectKind != okFruit || state == tsGrouped || state == tsFalling) {
            FPopping[size_t(i)] = 0;
            continue;
        }
        if (++FPopCounter[size_t(i)] < PoppingFrames) continue;
        FPopping[size_t(i)] = 0;
        UniFruitPopSettled();
    }
}

// The popped fruit counts as a move of the player's: the combo check runs
// with the pass it starts.
void TGameBoard::UniFruitPopSettled() {
    FCheckCombos = true;
    FSwappedTilePos = PoppedComboTile;
    FruitPass();
    NoMoreMovesTest();
}

// Over the other fruits: the popped uni-fruits in their new colour, unless an
// effect carries the tile or the hint shows it.
void TGameBoard::DrawPoppingUniFruits() {
    for (int i = 0; i < BoardTileCount; ++i) {
        if (!FPopping[size_t(i)]) continue;
        const TTileRecord& t = FBoardData.Tiles[size_t(i)];
        const uint8_t state = FTileState.Items[size_t(i)];
        if (t.ObjectKind != okFruit || state == tsSwapping || state == tsStruck) continue;
        // A hinted fruit is the hint's to draw.
        if (FHintShowing && FHintMarks.Items[size_t(i)]) continue;
        const float x = float(FBasePoint[size_t(i)].X), y = float(FBasePoint[size_t(i)].Y);
        DrawTileContent(*VrtImgList, t, x, y, FUniFruitColor, FLastFlowerIdx);
        if (t.FruitBomb) VrtImgList->Draw("FruitBomb", x + 4, y + 7, FBombAnimFrame);
        if (t.WormState == wsEating) VrtImgList->Draw("WormEating", x, y, FWormEatingAnimFrame);
    }
}

// ---------------------------------------------------------------- clickable objects

void TGameBoard::UseClickableObject(int X, int Y) {
    FSelected = false;
    if (!InsideGrid(X, Y)) return;
    TTileRecord& t = FBoardData.At(X, Y);
    const int i = TileIndex(X, Y);
    if (!IsClickableObject(t) || t.Webbed || FTileState.Items[size_t(i)] != tsFree) return;
    const TPoint tile{X, Y};
    switch (t.FruitCode) {
    case fcUniFruit:
        // The bubble bursts into the colour it shows now; the cycle may move
        // on while the new fruit pops, the fruit keeps its colour.
        PlaySound("BubblePop");
        Raise(OnUniBubbleEffectRequest, tile);
        t.FruitCode = uint8_t(FUniFruitColor);
        FPopping[size_t(i)] = 1;
        FPopCounter[size_t(i)] = 0;
        break;
    case fcHammer:
        PlaySound("ItemActivate");
        FTileState.Items[size_t(i)] = tsStruck;
        Raise(OnHammerEffectRequest, tile);
        break;
    case fcMultiBubble: {
        // The bubble becomes a plain fruit of the colour it held; that colour
        // is what the star wave blasts.
        const int colour = t.BlasterColor >= 1 && t.BlasterColor <= FFruitColorCount ? t.BlasterColor : 1;
        PlaySound("ItemActivate");
        t.FruitCode = uint8_t(colour);
        FBlastColor = colour;
        Raise(OnMultiBubbleClicked, tile, colour);
        break;
    }
    default:
        return;
    }
    // Using an object counts as doing something: the help for a player who
    // keeps missing waits again.
    RestartNoMatchTimer();
}
