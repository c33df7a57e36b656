// The checks the driver runs after every frame, each shown catching the
// fault it exists for, and the board and effect rules behind them.
#include "board/BoardInvariants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardTestSupport.h"
#include "board/FallingFruits.h"
#include "board/GameBoard.h"
#include "board/LockerFiller.h"
#include "board/StarsEffect.h"
#include "board/SwapEffect.h"
#include "engine/General.h"
#include "engine/RecordingImageList.h"

namespace {

std::vector<std::string> QuietRows() {
    std::vector<std::string> rows;
    for (int Y = 1; Y <= BoardRows; ++Y) {
        std::string r;
        for (int X = 1; X <= BoardColumns; ++X) r += char('1' + (X + 2 * Y) % 4);
        rows.push_back(r);
    }
    return rows;
}

TPoint TileCentre(int X, int Y) {
    return {215 + 46 * (X - 1) + 20, 90 + 46 * (Y - 1) + 20};
}

void Click(TGameBoard& b, int X, int Y) {
    TPoint p = TileCentre(X, Y);
    b.MouseDown(p.X, p.Y, mbLeft);
}

// The board and the swap effect drawing into one recording list in the
// round's order (the board first, the effects over it).
struct TSwapRig {
    TRecordingImageList Images;
    TGameBoard Board;
    TSwapEffect Swaps;

    explicit TSwapRig(const std::vector<std::string>& rows) {
        Board.Left = 215;
        Board.Top = 90;
        Board.VrtImgList = &Images;
        Swaps.VrtImgList = &Images;
        Board.SetFruitColorCount(4);
        Board.LoadBoard(GridFromRows(rows));
        Board.CanMatch = false; // the swap alone
        Board.OnSwapEffectRequest = [this](const TSwappedObjectsData& d, bool m) { Swaps.Start(d, m); };
        Swaps.OnEffectComplete = [this](uint8_t, TPoint a, TPoint b) { Board.SwapCompleted(a, b); };
        Swaps.OnSwapBackComplete = [this](uint8_t, TPoint a, TPoint b) { Board.SwapBackCompleted(a, b); };
    }
    std::string Frame() {
        Images.Clear();
        Board.UpdateAndDraw();
        Swaps.UpdateAndDraw();
        TRoundView round;
        round.Board = &Board;
        round.Drawn = &Images.Calls;
        return RoundInvariantViolation(round);
    }
};

} // namespace

// Every frame of a swap shows both tiles, the frame it ends in too: the board
// skips them while they swap, so the effect draws their last step.
TEST(RoundInvariants, EveryFrameOfASwapShowsBothTiles) {
    struct Case {
        const char* Name;
        std::vector<std::string> Rows;
        bool Match;
    };
    auto lockers = QuietRows();
    lockers[4].replace(0, 2, "ab");
    auto matching = QuietRows();
    matching[4].replace(0, 4, "2122"); // swapping (1,5) and (2,5) makes 2 2 2
    const Case cases[] = {{"fruits that match", matching, true},
                          {"fruits that slide back", QuietRows(), false},
                          {"lockers that slide back", lockers, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TSwapRig rig(c.Rows);
        Click(rig.Board, 1, 5);
        Click(rig.Board, 2, 5);
        ASSERT_EQ(rig.Swaps.ActiveCount(), 1);
        int frames = 0;
        while (rig.Swaps.ActiveCount() > 0 && frames < 40) {
            ++frames;
            ASSERT_EQ(rig.Frame(), "") << "frame " << frames;
        }
        EXPECT_TRUE(rig.Board.IsSettled());
        EXPECT_EQ(rig.Frame(), "");
    }
}

// The drawing rule catches a tile missing from a frame.
TEST(RoundInvariants, AFrameWithoutATilesPictureIsCaught) {
    TSwapRig rig(QuietRows());
    ASSERT_EQ(rig.Frame(), "");
    std::vector<TDrawCall> calls = rig.Images.Calls;
    // Drop the fruit of tile (3,4) and keep its opened box.
    const TPoint at{215 + 46 * 2, 90 + 46 * 3};
    std::erase_if(calls, [&](const TDrawCall& c) {
        return c.Name == "FruitsInside" && int(c.X) == at.X && int(c.Y) == at.Y;
    });
    ASSERT_EQ(calls.size() + 1, rig.Images.Calls.size());
    TRoundView round;
    round.Board = &rig.Board;
    round.Drawn = &calls;
    EXPECT_EQ(RoundInvariantViolation(round), "a fruit nobody drew at (3,4)");
    // A frame that does not show the board at all asks nothing of it.
    std::vector<TDrawCall> none;
    round.Drawn = &none;
    EXPECT_EQ(RoundInvariantViolation(round), "");
}

// The intro's last frame: the filler draws every tile and hands the board back.
TEST(RoundInvariants, TheIntroHandsTheBoardOverWithoutAGap) {
    TRecordingImageList images;
    TGameBoard board;
    board.Left = 215;
    board.Top = 90;
    board.VrtImgList = &images;
    board.SetFruitColorCount(4);
    TBoardData grid = GridFromRows(QuietRows());
    board.LoadBoard(grid);
    board.CanDraw = false;
    TLockerFiller filler;
    filler.VrtImgList = &images;
    filler.OnFinish = [&] { board.CanDraw = true; };
    filler.Start(grid);
    TRoundView round;
    round.Board = &board;
    round.Drawn = &images.Calls;
    int frames = 0;
    do {
        images.Clear();
        board.UpdateAndDraw();
        filler.UpdateAndDraw();
        ASSERT_EQ(RoundInvariantViolation(round), "") << "frame " << frames;
    } while (filler.Active() && ++frames < 400);
    EXPECT_TRUE(board.CanDraw);
}

// While the filler hides the board, presses and drags do nothing there; a
// board that took input anyway is caught.
TEST(RoundInvariants, AHiddenBoardTakesNoInput) {
    TGameBoard b;
    b.SetFruitColorCount(4);
    b.LoadBoard(GridFromRows(QuietRows()));
    int swaps = 0;
    b.OnSwapEffectRequest = [&](const TSwappedObjectsData&, bool) { ++swaps; };
    b.CanDraw = false;
    b.StartDrag();
    EXPECT_FALSE(b.Dragging());
    Click(b, 3, 3);
    Click(b, 4, 3);
    EXPECT_EQ(swaps, 0);
    EXPECT_FALSE(b.Selected());
    EXPECT_EQ(BoardInvariantViolation(b), "");

    b.SetTileState(3, 3, tsSwapping);
    EXPECT_EQ(BoardInvariantViolation(b), "a swap on the hidden board at (3,3)");
    b.SetTileState(3, 3, tsFree);
    b.CanDraw = true;
    Click(b, 3, 3);
    ASSERT_TRUE(b.Selected());
    b.CanDraw = false;
    EXPECT_EQ(BoardInvariantViolation(b), "a selection on the hidden board");
}

// Every fruit the board hands out as collected is falling, has landed or
// was swallowed; one that never started, or vanished on the way, is caught.
TEST(RoundInvariants, CollectedFruitsAreAccountedForUntilTheyLand) {
    RandomSeed(5);
    TGameBoard b;
    b.SetFruitColorCount(4);
    TBoardData grid = GridFromRows(QuietRows());
    grid.At(2, 2).FruitBomb = 1;
    b.LoadBoard(grid);
    b.CanMatch = false;
    TFallingFruits fruits;
    fruits.FruitColorCount = 4;
    TRoundView round;
    round.Board = &b;
    round.FallingFruits = &fruits;

    // A plain fruit goes to the ground, a bombed one does not.
    TSimpleObjectArray two;
    two.At(1, 1) = two.At(2, 2) = 1;
    const TBoardData before = b.BoardData();
    b.TilesCollected(two);
    EXPECT_EQ(b.Ledger().ToGround, 1);
    EXPECT_EQ(b.Ledger().Removed, 1);
    EXPECT_EQ(RoundInvariantViolation(round),
              "the board handed out 1 collected fruits and 0 started to fall");
    fruits.Add(before, two, ffNormal);
    EXPECT_EQ(RoundInvariantViolation(round), "");
    for (int i = 0; i < 100; ++i) {
        b.UpdateAndDraw();
        fruits.UpdateAndDraw();
        ASSERT_EQ(RoundInvariantViolation(round), "") << i;
    }
    EXPECT_EQ(fruits.Landed(), 1);

    // Fifty-one fruits in the air at once: the fifty-first takes the place of
    // one still falling, and that loss shows.
    TFallingFruits full;
    TSimpleObjectArray many;
    for (int i = 0; i < 51; ++i) many.Items[size_t(i)] = 1;
    full.Add(GridFromRows(QuietRows()), many, ffNormal);
    EXPECT_EQ(full.Started(), 51);
    EXPECT_EQ(full.InFlight(), 50);
}

// A new fruit takes a slot whose fruit has landed before one still falling.
TEST(RoundInvariants, AFallingFruitKeepsItsSlot) {
    RandomSeed(8);
    TFallingFruits fruits;
    TSimpleObjectArray one;
    one.At(1, 1) = 1;
    const TBoardData grid = GridFromRows(QuietRows());
    fruits.Add(grid, one, ffNormal);
    for (int i = 0; i < 60; ++i) fruits.UpdateAndDraw();
    ASSERT_EQ(fruits.Landed(), 1);
    TSimpleObjectArray rest;
    for (int i = 0; i < 50; ++i) rest.Items[size_t(i)] = 1;
    fruits.Add(grid, rest, ffNormal);
    EXPECT_EQ(fruits.InFlight(), 50) << "fifty fruits falling, none dropped";
}

// An opening request calls for sparkles on every flower fruit on the grid.
TEST(RoundInvariants, FlowersSparkleAtEveryOpeningRequest) {
    TGameBoard b;
    b.SetFruitColorCount(4);
    auto rows = QuietRows();
    rows[0].replace(0, 3, "aaa");
    TBoardData grid = GridFromRows(rows);
    grid.At(6, 6).FruitCode = fcFlower;
    grid.At(8, 2).FruitCode = fcFlower;
    b.LoadBoard(grid);
    TStarsEffect stars;
    TBoardData requested;
    b.OnOpeningLockersEffectRequest = [&](const TBoardData& data, const TSimpleObjectArray&) {
        requested = data;
    };
    TRoundView round;
    round.Board = &b;
    round.Stars = &stars;
    b.LockerPass();
    EXPECT_EQ(b.FlowerSparklesOwed(), 2);
    EXPECT_EQ(RoundInvariantViolation(round), "flowers without their sparkles at an opening request");
    stars.StartOnFlowers(requested);
    EXPECT_EQ(stars.FlowerSparkles(), 2);
    EXPECT_EQ(stars.ActiveCount(), 2 * TStarsEffect::StarsPerTile);
    EXPECT_EQ(RoundInvariantViolation(round), "");
}

// The sparkles rise from their tile, fade and are gone.
TEST(RoundInvariants, SparklesRiseAndFade) {
    RandomSeed(2);
    TRecordingImageList images;
    TStarsEffect stars;
    stars.VrtImgList = &images;
    stars.Start({4, 6});
    stars.Start({0, 6}); // outside the grid: nothing
    ASSERT_EQ(stars.ActiveCount(), TStarsEffect::StarsPerTile);
    float firstY = -1, lastY = 0;
    int frames = 0;
    while (stars.ActiveCount() > 0 && frames < 100) {
        images.Clear();
        stars.UpdateAndDraw();
        for (const TDrawCall& c : images.Calls) {
            EXPECT_EQ(c.Name, "LittleStars");
            EXPECT_GE(c.X, 215 + 46 * 3 - 16);
            EXPECT_LE(c.X, 215 + 46 * 4);
            if (firstY < 0) firstY = c.Y;
            lastY = c.Y;
        }
        ++frames;
    }
    EXPECT_EQ(stars.ActiveCount(), 0);
    EXPECT_LT(frames, 40);
    EXPECT_LT(lastY, firstY) << "the sparkles rise";
}
