// The grid a shuffle builds, and a stuck board found and shuffled.
#include "board/GameBoard.h"

#include <gtest/gtest.h>

#include "board/BoardTestSupport.h"
#include "engine/General.h"

namespace {

// The shuffle seeds from the clock; the tests seed it themselves.
struct FixedSeeds {
    FixedSeeds() { SetClockReseedAllowed(false); }
    ~FixedSeeds() { SetClockReseedAllowed(true); }
};

struct TTally {
    int Lockers = 0, Fruits = 0, Hammers = 0, UniFruits = 0, MultiBubbles = 0, Bombs = 0;
    int Tools = 0, Flowers = 0, Webs = 0, Worms = 0, Marks = 0;
};

TTally Tally(const TBoardData& grid) {
    TTally n;
    for (const TTileRecord& t : grid.Tiles) {
        if (t.ObjectKind != okLocker && t.ObjectKind != okFruit) continue;
        (t.ObjectKind == okLocker ? n.Lockers : n.Fruits) += 1;
        n.Hammers += t.FruitCode == fcHammer;
        n.UniFruits += t.FruitCode == fcUniFruit;
        n.MultiBubbles += t.FruitCode == fcMultiBubble;
        n.Bombs += t.FruitBomb != 0;
        n.Tools += t.FruitCode >= fcMagicKey && t.FruitCode <= fcAerosol;
        n.Flowers += t.FruitCode == fcFlower;
        n.Webs += t.Webbed != 0;
        n.Worms += t.WormState != wsNone;
        n.Marks += t.FruitCode == fcShuffleMark || t.LockerColor == fcShuffleMark;
    }
    return n;
}

// A grid as a round leaves it: random lockers and fruits of the given
// colours around the level's holes, blockers and unused tiles.
TBoardData RandomGrid(int colours) {
    TBoardData grid;
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            TTileRecord& t = grid.At(X, Y);
            t.ObjectKind = Random(2) ? okLocker : okFruit;
            t.LockerColor = uint8_t(Random(LockerColors) + 1);
            t.FruitCode = uint8_t(Random(colours) + 1);
            t.BlasterColor = Random(colours) + 1;
        }
    grid.At(1, 1).ObjectKind = okUnused;
    grid.At(10, 10).ObjectKind = okUnused;
    grid.At(5, 1).ObjectKind = okBlocker;
    return grid;
}

// Lockers where X + 2Y is a multiple of 5 (never two side by side) and
// fruits elsewhere in colours by X + 2Y: equal colours are three steps apart
// or more, so no swap makes a group.
TBoardData StuckGrid(int lockerColourSeed) {
    TBoardData grid;
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            TTileRecord& t = grid.At(X, Y);
            const int r = (X + 2 * Y) % 5;
            t.ObjectKind = r == 0 ? okLocker : okFruit;
            t.LockerColor = uint8_t((X + Y + lockerColourSeed) % 3 + 1);
            t.FruitCode = uint8_t(r + 1);
            t.BlasterColor = 1;
        }
    return grid;
}

bool HasGroup(const TBoardData& grid, int colours) {
    TGameBoard fresh;
    fresh.SetFruitColorCount(colours);
    fresh.LoadBoard(grid);
    return fresh.AnyGroup(fresh.BoardData());
}

} // namespace

// Two hammers stay two hammers and three bombs three bombs; a uni-fruit and
// a multi-bubble come back; the magic key in a locker, the flower, the webs
// and the worms are gone; holes, blockers and unused tiles keep their places
// and the number of tiles is the same.
TEST(GameBoardShuffle, KeepsSpecialObjectsAndDropsToolsWebsAndWorms) {
    FixedSeeds fixed;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomSeed(seed);
        TBoardData grid = RandomGrid(5);
        auto fruit = [&](int X, int Y, uint8_t code) {
            grid.At(X, Y).ObjectKind = okFruit;
            grid.At(X, Y).FruitCode = code;
        };
        fruit(2, 2, fcHammer);
        fruit(8, 3, fcHammer);
        fruit(4, 4, fcUniFruit);
        fruit(6, 6, fcMultiBubble);
        fruit(7, 9, fcFlower);
        for (TPoint p : {TPoint{3, 3}, TPoint{5, 7}, TPoint{9, 2}}) {
            fruit(p.X, p.Y, 2);
            grid.At(p).FruitBomb = 1;
        }
        grid.At(3, 8).ObjectKind = okLocker;
        grid.At(3, 8).FruitCode = fcMagicKey;
        for (TPoint p : {TPoint{1, 5}, TPoint{2, 6}, TPoint{9, 9}}) grid.At(p).Webbed = 1;
        grid.At(4, 9).ObjectKind = okFruit;
        grid.At(4, 9).WormState = wsEaten;
        grid.At(6, 2).ObjectKind = okTempBlank;
        TGameBoard board;
        board.SetFruitColorCount(5);
        board.LoadBoard(grid);

        const TBoardData after = board.ShuffledGrid();
        const TTally was = Tally(grid), now = Tally(after);
        EXPECT_EQ(now.Hammers, 2);
        EXPECT_EQ(now.Bombs, 3);
        EXPECT_EQ(now.UniFruits, 1);
        EXPECT_EQ(now.MultiBubbles, 1);
        EXPECT_EQ(now.Tools + now.Flowers + now.Webs + now.Worms + now.Marks, 0);
        EXPECT_EQ(now.Lockers + now.Fruits, was.Lockers + was.Fruits);
        EXPECT_GE(now.Fruits, was.Fruits);
        for (int i = 0; i < BoardTileCount; ++i) {
            const TTileRecord& t = after.Tiles[size_t(i)];
            const uint8_t kind = grid.Tiles[size_t(i)].ObjectKind;
            if (kind != okLocker && kind != okFruit) {
                EXPECT_EQ(t.ObjectKind, kind) << i;
                continue;
            }
            EXPECT_GE(t.LockerColor, 1) << i;
            EXPECT_LE(t.LockerColor, LockerColors) << i;
            EXPECT_TRUE((t.FruitCode >= 1 && t.FruitCode <= 5) || t.FruitCode == fcHammer ||
                        t.FruitCode == fcUniFruit || t.FruitCode == fcMultiBubble)
                << i << " code " << int(t.FruitCode);
            if (t.FruitCode == fcMultiBubble) {
                EXPECT_TRUE(t.BlasterColor >= 1 && t.BlasterColor <= 5);
            }
            EXPECT_EQ(t.FallOffset, 0);
            EXPECT_EQ(t.TileTimer, 0);
        }
        // The board itself is untouched until the shuffle ends.
        EXPECT_EQ(Tally(board.BoardData()).Webs, 3);
    }
}

// Whatever the grid, with five or more colours the shuffle leaves no group:
// a tile always has a colour none of its four neighbours has.
TEST(GameBoardShuffle, LeavesNoGroupOverManySeeds) {
    FixedSeeds fixed;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomSeed(seed);
        const int colours = 5 + int(seed % 2);
        TBoardData grid = RandomGrid(colours);
        grid.At(3, 3).ObjectKind = okFruit;
        grid.At(3, 3).FruitCode = fcHammer;
        TGameBoard board;
        board.SetFruitColorCount(colours);
        board.LoadBoard(grid);
        const TBoardData after = board.ShuffledGrid();
        EXPECT_FALSE(HasGroup(after, colours));
        EXPECT_EQ(Tally(after).Hammers, 1);
        EXPECT_EQ(Tally(after).Marks, 0);
    }
}

// A stuck board is found by the no-more-moves timer; the shuffle's grid,
// with a hammer added when it has no move either, always has a move and no
// group, and the board takes it with its ledger in balance.
TEST(GameBoardShuffle, StuckBoardIsFoundAndShuffledIntoOneWithAMove) {
    FixedSeeds fixed;
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomSeed(seed);
        TGameBoard board;
        board.SetFruitColorCount(5);
        board.LoadBoard(StuckGrid(int(seed)));
        ASSERT_FALSE(board.MoveExists());
        int reports = 0;
        board.OnNoMoreMoves = [&] { ++reports; };
        for (int i = 0; i < 40 && !reports; ++i) board.UpdateAndDraw();
        ASSERT_EQ(reports, 1);

        board.ShuffleStarting();
        const TBoardData grid = board.ShuffledGrid();
        board.ShuffleFinished(grid);
        const int hammersBefore = board.CountFruitCode(fcHammer);
        if (!board.MoveExists()) board.AddHammer();
        EXPECT_LE(board.CountFruitCode(fcHammer), hammersBefore + 1);
        EXPECT_TRUE(board.MoveExists());
        EXPECT_FALSE(board.AnyGroup(board.BoardData()));
        EXPECT_FALSE(board.NoMoreMovesReported());
        const TTileLedger& l = board.Ledger();
        EXPECT_EQ(l.Entered - l.ToGround - l.Removed, 100);
    }
}

// A grid too small for any move after the shuffle gets exactly one hammer.
TEST(GameBoardShuffle, ShuffleWithoutAMoveGetsExactlyOneHammer) {
    FixedSeeds fixed;
    TBoardData grid = GridFromRows({"##########", "##########", "##########", "##########", "##########",
                                    "##########", "##########", "##########", "##########", "abc#######"});
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        RandomSeed(seed);
        TGameBoard board;
        board.SetFruitColorCount(4);
        board.LoadBoard(grid);
        board.ShuffleFinished(board.ShuffledGrid());
        ASSERT_FALSE(board.MoveExists());
        board.AddHammer();
        EXPECT_EQ(board.CountFruitCode(fcHammer), 1);
        EXPECT_TRUE(board.MoveExists());
    }
}

// Swaps and openings the main window drops leave their tiles free; the
// selection and the hint go.
TEST(GameBoardShuffle, StartingFreesDroppedSwapsAndOpenings) {
    TGameBoard board;
    board.SetFruitColorCount(4);
    board.LoadBoard(GridFromRows({"1121", "abab"}));
    board.SetTileState(1, 1, tsSwapping);
    board.SetTileState(1, 2, tsOpening);
    board.SetTileState(2, 1, tsGrouped);
    board.MouseDown(TileWidth * 3 + 5, 5, mbLeft);
    ASSERT_TRUE(board.Selected());
    board.ShowHint({3, 1}, {4, 1});
    board.ShuffleStarting();
    EXPECT_EQ(board.TileState(1, 1), tsFree);
    EXPECT_EQ(board.TileState(1, 2), tsFree);
    EXPECT_EQ(board.TileState(2, 1), tsGrouped) << "a collected fruit goes on being collected";
    EXPECT_FALSE(board.Selected());
    EXPECT_FALSE(board.HintShowing());
}
