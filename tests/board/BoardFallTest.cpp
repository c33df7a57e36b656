// Falls inside the grid: a tile crosses only into a hole, waits while the tile
// below it is still moving or busy, and no tile record is ever lost or copied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardInvariants.h"
#include "board/BoardTestSupport.h"
#include "board/ScriptedPipeline.h"
#include "engine/General.h"

namespace {

// Fruits of four colours where no two neighbours share a colour.
std::vector<std::string> QuietRows() {
    std::vector<std::string> rows;
    for (int Y = 1; Y <= BoardRows; ++Y) {
        std::string r;
        for (int X = 1; X <= BoardColumns; ++X) r += char('1' + (X + 2 * Y) % 4);
        rows.push_back(r);
    }
    return rows;
}

// Every tile carries its own number in TileTimer (nothing else uses it while
// no worm is on the board), so a record can be followed wherever it falls.
TBoardData Tagged(TBoardData d) {
    for (int i = 0; i < BoardTileCount; ++i) d.Tiles[i].TileTimer = 1000 + i;
    return d;
}
int TagAt(const TGameBoard& b, int X, int Y) {
    return b.Tile(X, Y).TileTimer;
}
int OriginalTag(int X, int Y) {
    return 1000 + TileIndex(X, Y);
}

// After one tile at the bottom of column X was collected and everything came
// to rest, every record of rows 1..9 sits one row lower and row 1 holds a new tile.
void ExpectColumnMovedDownByOne(const TGameBoard& b, int X) {
    for (int Y = 2; Y <= BoardRows; ++Y)
        EXPECT_EQ(TagAt(b, X, Y), OriginalTag(X, Y - 1)) << "column " << X << " row " << Y;
    EXPECT_EQ(TagAt(b, X, 1), 0) << "column " << X << ": a new tile at the top";
}

} // namespace

// A tile that stops being busy under a column that is already falling: for
// every delay, the column above it waits for it and nothing is overwritten.
TEST(BoardFalls, ATileFreedAboveAHoleAfterAnyDelayLosesNothing) {
    for (int k = 1; k <= 25; ++k) {
        SCOPED_TRACE("freed after " + std::to_string(k) + " frames");
        RandomSeed(uint32_t(k));
        TGameBoard b;
        b.SetFruitColorCount(4);
        b.LoadBoard(Tagged(GridFromRows(QuietRows())));
        b.CanMatch = false; // the falls alone
        b.SetTileState(1, 7, tsOpening);
        TSimpleObjectArray hole;
        hole.At(1, 10) = 1;
        b.TilesCollected(hole);
        for (int f = 0; f < k; ++f) {
            b.UpdateAndDraw();
            ASSERT_EQ(BoardInvariantViolation(b), "") << "frame " << f + 1;
        }
        b.SetTileState(1, 7, tsFree);
        for (int f = 0; f < 200 && !b.IsSettled(); ++f) {
            b.UpdateAndDraw();
            ASSERT_EQ(BoardInvariantViolation(b), "") << "frame " << k + f + 1;
        }
        ASSERT_TRUE(b.IsSettled());
        ExpectColumnMovedDownByOne(b, 1);
    }
}

// The case found in play: a locker group opens in row 7 while a fruit group
// in row 10 of the same columns is collected. The opened fruits must reach
// row 8 with everything above them, none of them overwritten.
TEST(BoardFalls, LockersOpeningAboveACollectedGroupKeepTheirFruits) {
    RandomSeed(7);
    TScriptedPipeline p;
    auto rows = QuietRows();
    rows[6].replace(0, 3, "aaa");
    rows[9].replace(0, 3, "555");
    p.Board.SetFruitColorCount(5);
    p.Board.LoadBoard(Tagged(GridFromRows(rows)));
    p.Board.LockerPass();
    p.Board.FruitPass();
    for (int X = 1; X <= 3; ++X) {
        ASSERT_EQ(p.Board.TileState(X, 7), tsOpening);
        ASSERT_EQ(p.Board.TileState(X, 10), tsGrouped);
    }
    // No pass may run afterwards, so the columns' records can be followed.
    p.Board.CanMatch = false;
    for (int f = 0; f < 400 && p.Busy(); ++f) {
        p.RunFrame();
        ASSERT_EQ(BoardInvariantViolation(p.Board), "") << "frame " << p.Frame;
    }
    ASSERT_FALSE(p.Busy());
    ASSERT_EQ(p.Collected.size(), 3u);
    for (int X = 1; X <= 3; ++X) {
        EXPECT_EQ(p.Collected[size_t(X - 1)].TileTimer, OriginalTag(X, 10));
        ExpectColumnMovedDownByOne(p.Board, X);
        EXPECT_EQ(p.Board.Tile(X, 8).ObjectKind, okFruit) << "the opened locker of column " << X;
    }
}

// A flashing tile in the middle of a falling column: the tiles above it wait
// instead of sliding into it, and when it leaves they follow without ever
// getting ahead of the tile they fall onto.
TEST(BoardFalls, NoTileOvertakesTheTileBelowIt) {
    RandomSeed(3);
    TGameBoard b;
    b.SetFruitColorCount(4);
    b.LoadBoard(Tagged(GridFromRows(QuietRows())));
    b.CanMatch = false;
    b.SetTileState(2, 4, tsGrouped);
    TSimpleObjectArray low;
    low.At(2, 10) = 1;
    b.TilesCollected(low);
    auto expectNoOverlap = [&](int frame) {
        for (int Y = 1; Y < BoardRows; ++Y) {
            const TTileRecord& upper = b.Tile(2, Y);
            const TTileRecord& lower = b.Tile(2, Y + 1);
            bool upperFalls = b.TileState(2, Y) == tsFalling && upper.ObjectKind != okTempBlank;
            bool lowerTile = lower.ObjectKind == okLocker || lower.ObjectKind == okFruit;
            if (upperFalls && lowerTile) {
                int lowerOffset = b.TileState(2, Y + 1) == tsFalling ? lower.FallOffset : 0;
                EXPECT_LE(upper.FallOffset, lowerOffset)
                    << "frame " << frame << ": row " << Y << " overlaps row " << Y + 1;
            }
        }
    };
    int frame = 0;
    for (; frame < 7; ++frame) {
        b.UpdateAndDraw();
        expectNoOverlap(frame + 1);
    }
    // The flash ends: the grouped tile leaves a hole.
    TSimpleObjectArray high;
    high.At(2, 4) = 1;
    b.TilesCollected(high);
    for (; frame < 200 && !b.IsSettled(); ++frame) {
        b.UpdateAndDraw();
        ASSERT_EQ(BoardInvariantViolation(b), "");
        expectNoOverlap(frame + 1);
    }
    ASSERT_TRUE(b.IsSettled());
    // Two records left the column: rows 1..3 moved down by two, rows 5..9 by one.
    for (int Y = 6; Y <= BoardRows; ++Y) EXPECT_EQ(TagAt(b, 2, Y), OriginalTag(2, Y - 1)) << "row " << Y;
    for (int Y = 3; Y <= 5; ++Y) EXPECT_EQ(TagAt(b, 2, Y), OriginalTag(2, Y - 2)) << "row " << Y;
    EXPECT_EQ(TagAt(b, 2, 1), 0);
    EXPECT_EQ(TagAt(b, 2, 2), 0);
}

// A hole stored in a level file is a hole waiting to be filled from the first frame.
TEST(BoardFalls, AHoleInALoadedGridIsFilled) {
    RandomSeed(4);
    TGameBoard b;
    b.SetFruitColorCount(4);
    auto rows = QuietRows();
    rows[5][5] = '_';
    b.LoadBoard(Tagged(GridFromRows(rows)));
    b.CanMatch = false;
    EXPECT_EQ(BoardInvariantViolation(b), "");
    for (int f = 0; f < 100 && !b.IsSettled(); ++f) b.UpdateAndDraw();
    ASSERT_TRUE(b.IsSettled());
    for (int Y = 2; Y <= 6; ++Y) EXPECT_EQ(TagAt(b, 6, Y), OriginalTag(6, Y - 1));
    for (int Y = 7; Y <= BoardRows; ++Y) EXPECT_EQ(TagAt(b, 6, Y), OriginalTag(6, Y));
}
