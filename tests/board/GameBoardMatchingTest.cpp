/*
 * Tests the board's group finding, its test for a legal swap pair, and the two ways a swap
 * animation can finish. A group here is three or more same-kind, same-colour tiles linked side by
 * side or one above another. Each group case loads a grid, may then adjust it, and checks
 * GroupMask and AnyGroup against the same expectation. The swap tests set both tiles to swapping
 * first, as a click would, and then call SwapCompleted or SwapBackCompleted.
 */
#include "board/GameBoard.h"

#include <gtest/gtest.h>

#include <functional>

#include "board/BoardTestSupport.h"

namespace {

// Widens each expected row to the full board with '.' and adds rows of '.' up to the board's
// height, so a case can list just its top-left corner; an empty string stands for a full row with
// no group tile.
std::vector<std::string> Pad(std::vector<std::string> rows) {
    for (auto& r : rows) r.resize(BoardColumns, '.');
    while (rows.size() < size_t(BoardRows)) rows.push_back(std::string(BoardColumns, '.'));
    return rows;
}

struct TGroupCase {
    const char* Name;
    std::vector<std::string> Grid;
    uint8_t Kind;
    int Colour;
    // Runs after LoadBoard. It can edit the grid copy that is later passed to GroupMask and
    // AnyGroup, or change tile states on the board itself.
    std::function<void(TBoardData&, TGameBoard&)> Adjust;
    std::vector<std::string> Expected;
};

} // namespace

// Each case's mask and AnyGroup must agree. With "11--" above "--1-", the two 1s in row 1 are a
// pair and the third is only diagonal, so the mask is empty. A non-free tile breaks a line:
// "11111" with (3,1) swapping leaves two pairs and no group.
TEST(GameBoardMatching, GroupMaskFindsConnectedGroupsOfEveryShape) {
    const TGroupCase cases[] = {
        {"square of four", {"11--", "11--"}, okFruit, 1, nullptr, {"oo", "oo"}},
        {"L of three", {"4---", "44--"}, okFruit, 4, nullptr, {"o", "oo"}},
        {"T of four", {"222-", "-2--"}, okFruit, 2, nullptr, {"ooo", ".o"}},
        {"snake of seven", {"33-33", "-3-3-", "-333-"}, okFruit, 3, nullptr, {"oo.oo", ".o.o.", ".ooo."}},
        {"diagonal not joined", {"11--", "--1-"}, okFruit, 1, nullptr, {"", ""}},
        {"locker L", {"b---", "bb--"}, okLocker, 2, nullptr, {"o", "oo"}},
        {"other colours break a line", {"1121"}, okFruit, 1, nullptr, {""}},
        {"eaten fruit not grouped",
         {"555-"},
         okFruit,
         5,
         [](TBoardData& d, TGameBoard&) { d.At(2, 1).WormState = wsEaten; },
         {""}},
        {"eating fruit grouped",
         {"555-"},
         okFruit,
         5,
         [](TBoardData& d, TGameBoard&) { d.At(2, 1).WormState = wsEating; },
         {"ooo"}},
        {"webbed tile inside a group",
         {"666-"},
         okFruit,
         6,
         [](TBoardData& d, TGameBoard&) { d.At(2, 1).Webbed = 1; },
         {"ooo"}},
        {"non-free corner of an L",
         {"4---", "44--"},
         okFruit,
         4,
         [](TBoardData&, TGameBoard& b) { b.SetTileState(1, 2, tsFalling); },
         {"", ""}},
        {"non-free tile does not link free ones",
         {"11111"},
         okFruit,
         1,
         [](TBoardData&, TGameBoard& b) { b.SetTileState(3, 1, tsSwapping); },
         {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TGameBoard board;
        board.SetFruitColorCount(6);
        TBoardData grid = GridFromRows(c.Grid);
        board.LoadBoard(grid);
        // Adjusting after loading means tile states set through the board are not reset by
        // LoadBoard.
        if (c.Adjust) c.Adjust(grid, board);
        auto expected = Pad(c.Expected);
        EXPECT_EQ(MaskRows(board.GroupMask(grid, c.Kind, c.Colour)), expected);
        bool anyExpected = false;
        // AnyGroup must report true exactly when the expected mask marks at least one tile.
        for (auto& r : expected) anyExpected |= r.find('o') != std::string::npos;
        EXPECT_EQ(board.AnyGroup(grid), anyExpected);
    }
}

// A tile state change takes effect at once. The L has three tiles only with its corner, so freeing
// the corner brings the count from 0 to 3.
TEST(GameBoardMatching, CornerBecomesPartOfTheGroupOnceFreeAgain) {
    TGameBoard board;
    TBoardData grid = GridFromRows({"4---", "44--"});
    board.LoadBoard(grid);
    board.SetTileState(1, 2, tsFalling);
    EXPECT_FALSE(board.GroupMask(grid, okFruit, 4).Any());
    board.SetTileState(1, 2, tsFree);
    EXPECT_EQ(board.GroupMask(grid, okFruit, 4).Count(), 3);
}

TEST(GameBoardMatching, SpecialCodesNeverGroup) {
    TGameBoard board;
    board.SetFruitColorCount(6);
    TBoardData grid = GridFromRows({"111-"});
    // The grid is reloaded for each code, because the state left by the previous load must not
    // carry over into the next check.
    for (uint8_t code : {fcUniFruit, fcHammer, fcFlower, fcMultiBubble, fcMagicKey}) {
        for (int X = 1; X <= 3; ++X) grid.At(X, 1).FruitCode = code;
        board.LoadBoard(grid);
        EXPECT_FALSE(board.AnyGroup(grid)) << int(code);
    }
}

// The colour count is read when AnyGroup is called, not when the grid was loaded. Colour 5 is
// outside a count of 4, so three 5s make no group; with a count of 5 they do.
TEST(GameBoardMatching, AnyGroupCountsFruitColoursUpToN) {
    TGameBoard board;
    TBoardData grid = GridFromRows({"555-"});
    board.LoadBoard(grid);
    board.SetFruitColorCount(4);
    EXPECT_FALSE(board.AnyGroup(grid));
    board.SetFruitColorCount(5);
    EXPECT_TRUE(board.AnyGroup(grid));
}

TEST(GameBoardMatching, LegalPairsAreSameKindOrthogonalNeighbours) {
    TGameBoard board;
    // The grid holds fruits 1, 2 and 3 and lockers 'a', 'b' and 'c', laid out so that both
    // same-kind and mixed pairs lie side by side.
    board.LoadBoard(GridFromRows({"12a-", "3bc-", "#---"}));
    struct Case {
        TPoint A, B;
        bool Legal;
    } cases[] = {
        {{1, 1}, {2, 1}, true},  // fruit and fruit side by side
        {{1, 1}, {1, 2}, true},  // fruit above fruit
        {{2, 2}, {3, 2}, true},  // two lockers
        {{3, 1}, {3, 2}, true},  // locker above locker
        {{2, 1}, {3, 1}, false}, // fruit and locker
        {{1, 1}, {2, 2}, false}, // diagonal
        {{1, 1}, {3, 1}, false}, // two apart
        {{1, 1}, {1, 1}, false}, // the same tile
        {{1, 1}, {0, 1}, false}, // outside the grid
        {{10, 10}, {11, 10}, false},
    };
    // Legality depends only on kind, adjacency and bounds; colours and groups play no part.
    for (auto c : cases)
        EXPECT_EQ(board.IsLegalPair(c.A, c.B), c.Legal)
            << c.A.X << "," << c.A.Y << " " << c.B.X << "," << c.B.Y;
}

TEST(GameBoardMatching, SwapMakesGroupForEitherTileOnly) {
    TGameBoard board;
    board.SetFruitColorCount(6);
    // Swapping (3,1) and (3,2) brings the 1 in line with two 1s.
    board.LoadBoard(GridFromRows({"112-", "--1-"}));
    // Row 1 "112" and row 2 "--1": swapping (3,1) and (3,2) makes row 1 "111". Swapping two equal
    // 1s changes nothing, and (0,1) lies outside the grid.
    EXPECT_TRUE(board.SwapMakesGroup({3, 1}, {3, 2}));
    EXPECT_FALSE(board.SwapMakesGroup({1, 1}, {2, 1}));
    EXPECT_FALSE(board.SwapMakesGroup({0, 1}, {1, 1}));
}

TEST(GameBoardSwap, SwapCompletedMovesWhatTravelsWithTheFruit) {
    TGameBoard board;
    TBoardData grid = GridFromRows({"12--"});
    TTileRecord& a = grid.At(1, 1);
    a.FruitBomb = 1;
    a.WormState = wsEating;
    a.TileTimer = 1234;
    a.BlasterColor = 3;
    a.LockerColor = 2;
    grid.At(2, 1).Webbed = 1;
    grid.At(2, 1).LockerColor = 3;
    grid.At(2, 1).FallOffset = 7;
    board.LoadBoard(grid);
    // Both tiles are put in the swapping state, as after a swap request, so the test can check
    // that completion frees them.
    board.SetTileState(1, 1, tsSwapping);
    board.SetTileState(2, 1, tsSwapping);
    board.SwapCompleted({1, 1}, {2, 1});
    const TTileRecord& l = board.Tile(1, 1);
    const TTileRecord& r = board.Tile(2, 1);
    // The bomb, the worm, the timer and the blaster colour go with the fruit.
    EXPECT_EQ(r.FruitCode, 1);
    EXPECT_EQ(r.FruitBomb, 1);
    EXPECT_EQ(r.WormState, wsEating);
    EXPECT_EQ(r.TileTimer, 1234);
    EXPECT_EQ(r.BlasterColor, 3);
    EXPECT_EQ(l.FruitCode, 2);
    EXPECT_EQ(l.FruitBomb, 0);
    // The web, the opened box and the fall offset stay with the cell.
    EXPECT_EQ(r.Webbed, 1);
    EXPECT_EQ(l.Webbed, 0);
    EXPECT_EQ(l.LockerColor, 2);
    EXPECT_EQ(r.LockerColor, 3);
    EXPECT_EQ(r.FallOffset, 7);
    EXPECT_EQ(board.TileState(1, 1), tsFree);
    EXPECT_EQ(board.TileState(2, 1), tsFree);
}

TEST(GameBoardSwap, LockerSwapMovesTheLockerColour) {
    TGameBoard board;
    board.LoadBoard(GridFromRows({"ab--"}));
    // 'a' and 'b' load as locker colours 1 and 2, so the swap exchanges them.
    board.SwapCompleted({1, 1}, {2, 1});
    EXPECT_EQ(board.Tile(1, 1).LockerColor, 2);
    EXPECT_EQ(board.Tile(2, 1).LockerColor, 1);
}

TEST(GameBoardSwap, SwapBackFreesBothTilesAndLeavesTheGrid) {
    TGameBoard board;
    TBoardData grid = GridFromRows({"12--"});
    board.LoadBoard(grid);
    board.SetTileState(1, 1, tsSwapping);
    board.SetTileState(2, 1, tsSwapping);
    // A swap back ends with the fruits where they started; only the tile states change.
    board.SwapBackCompleted({1, 1}, {2, 1});
    EXPECT_EQ(board.TileState(1, 1), tsFree);
    EXPECT_EQ(board.TileState(2, 1), tsFree);
    EXPECT_EQ(board.Tile(1, 1).FruitCode, 1);
    EXPECT_EQ(board.Tile(2, 1).FruitCode, 2);
}
