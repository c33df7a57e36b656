#include "board/GameBoard.h"

#include <gtest/gtest.h>

#include "board/BoardTestSupport.h"

namespace {

// A board at the game's place with a grid of fruits and lockers:
//   row 1: 1 2 1 3 a b ...   row 2: 2 3 2 4 b a ...   row 3: 5 6 5 6 (no group yet)
class BoardInput : public ::testing::Test {
protected:
    void SetUp() override {
        Board.Left = 215;
        Board.Top = 90;
        Board.SetFruitColorCount(6);
        Board.LoadBoard(GridFromRows({"1213ab----", "2324ba----", "5656------"}));
        Board.OnSwapEffectRequest = [this](const TSwappedObjectsData& d, bool match) {
            Swaps.push_back(d);
            Matches.push_back(match);
        };
        Board.OnObjectTileClick = [this] { ++TileClicks; };
    }
    // Presses the left button at the centre of a tile.
    void Click(int X, int Y, TMouseButton button = mbLeft) {
        Board.MouseDown(Board.Left + 46 * (X - 1) + 23, Board.Top + 46 * (Y - 1) + 23, button);
    }
    TGameBoard Board;
    std::vector<TSwappedObjectsData> Swaps;
    std::vector<bool> Matches;
    int TileClicks = 0;
};

} // namespace

TEST_F(BoardInput, HitTestEdges) {
    struct Case {
        int x, y, X, Y;
    } cases[] = {
        {215, 90, 1, 1},    {214, 90, 0, 1},    {215, 89, 1, 0}, {260, 135, 1, 1},   {261, 136, 2, 2},
        {674, 549, 10, 10}, {675, 550, 11, 11}, {0, 0, 0, 0},    {-500, -500, 0, 0}, {800, 600, 13, 12},
    };
    for (auto c : cases) {
        TPoint p = Board.HitTest(c.x, c.y);
        EXPECT_EQ(p.X, c.X) << c.x << "," << c.y;
        EXPECT_EQ(p.Y, c.Y) << c.x << "," << c.y;
    }
    EXPECT_TRUE(Board.IsOutside(Board.HitTest(Board.Left - 1, Board.Top).X, 1));
    TPoint last = Board.HitTest(Board.Left + 459, Board.Top + 459);
    EXPECT_EQ(last, (TPoint{10, 10}));
}

TEST_F(BoardInput, SelectionSequences) {
    // A, then non-adjacent B, then C: only C stays selected.
    Click(1, 1);
    EXPECT_TRUE(Board.Selected());
    Click(4, 2);
    EXPECT_FALSE(Board.Selected());
    Click(3, 3);
    EXPECT_TRUE(Board.Selected());
    EXPECT_EQ(Board.SelectedTile(), (TPoint{3, 3}));
    EXPECT_TRUE(Swaps.empty());

    // A then A again keeps A selected; there is no deselect by re-click.
    Click(2, 2, mbRight);
    EXPECT_FALSE(Board.Selected());
    Click(2, 1);
    Click(2, 1);
    EXPECT_TRUE(Board.Selected());
    EXPECT_EQ(Board.SelectedTile(), (TPoint{2, 1}));
    EXPECT_EQ(TileClicks, 5);
}

TEST_F(BoardInput, ClickOutsideOrOnUnusedTileDropsTheSelection) {
    TBoardData grid = Board.BoardData();
    grid.At(10, 10).ObjectKind = okUnused;
    Board.LoadBoard(grid);
    Click(1, 1);
    Board.MouseDown(Board.Left - 1, Board.Top, mbLeft);
    EXPECT_FALSE(Board.Selected());
    Click(1, 1);
    Click(10, 10);
    EXPECT_FALSE(Board.Selected());
    EXPECT_EQ(TileClicks, 2);
}

TEST_F(BoardInput, LegalPairRaisesTheSwapRequest) {
    Click(1, 1);
    Click(2, 1);
    ASSERT_EQ(Swaps.size(), 1u);
    EXPECT_EQ(Swaps[0].Object1Pos, (TPoint{1, 1}));
    EXPECT_EQ(Swaps[0].Object2Pos, (TPoint{2, 1}));
    EXPECT_EQ(Swaps[0].ObjectKind[0], okFruit);
    EXPECT_EQ(Swaps[0].Color[0], 1);
    EXPECT_EQ(Swaps[0].Color[1], 2);
    // Row 1 becomes 2 1 1 3: two 1s and two 2s at most, no group.
    EXPECT_FALSE(Matches[0]);
    EXPECT_EQ(Board.TileState(1, 1), tsSwapping);
    EXPECT_EQ(Board.TileState(2, 1), tsSwapping);
    EXPECT_FALSE(Board.Selected());
    // The grid itself is untouched until the effect reports.
    EXPECT_EQ(Board.Tile(1, 1).FruitCode, 1);
    // Busy tiles ignore clicks.
    Click(1, 1);
    EXPECT_FALSE(Board.Selected());
    EXPECT_EQ(Swaps.size(), 1u);
}

TEST_F(BoardInput, MatchOccursWhenTheSwappedGridHasAGroup) {
    // Swapping the 3 at (2,2) with the 2 at (3,2) joins the 2s at (1,2) and (2,1).
    Click(2, 2);
    Click(3, 2);
    ASSERT_EQ(Matches.size(), 1u);
    EXPECT_TRUE(Matches[0]);
    EXPECT_EQ(Swaps[0].ObjectKind[1], okFruit);
}

TEST_F(BoardInput, LockerAndFruitDoNotSwap) {
    Board.StartDrag();
    Click(4, 1);
    Click(5, 1); // a locker beside a fruit
    EXPECT_TRUE(Swaps.empty());
    EXPECT_FALSE(Board.Selected());
    EXPECT_FALSE(Board.Dragging());
}

TEST_F(BoardInput, WebbedTileCanBeNeitherSelectedNorSwapped) {
    TBoardData grid = Board.BoardData();
    grid.At(2, 1).Webbed = 1;
    Board.LoadBoard(grid);
    Click(1, 1);
    Click(2, 1);
    EXPECT_FALSE(Board.Selected());
    EXPECT_TRUE(Swaps.empty());
    Click(2, 1);
    EXPECT_FALSE(Board.Selected());
}

TEST_F(BoardInput, ClickableObjectIsNeverSelected) {
    TBoardData grid = Board.BoardData();
    grid.At(3, 1).FruitCode = fcHammer;
    Board.LoadBoard(grid);
    Board.StartDrag();
    Click(3, 1);
    EXPECT_FALSE(Board.Selected());
    EXPECT_FALSE(Board.Dragging());
    // The hammer was used and is busy now; a fresh one for the next press.
    Board.LoadBoard(grid);
    Click(1, 1);
    Click(3, 1); // drops the selection of (1,1)
    EXPECT_FALSE(Board.Selected());
    EXPECT_EQ(Board.TileState(3, 1), tsFree) << "and is not used";
    EXPECT_TRUE(Swaps.empty());
}

TEST_F(BoardInput, DraggingOntoANeighbourSwaps) {
    Board.StartDrag();
    Click(2, 2);
    EXPECT_TRUE(Board.Dragging());
    // The main window passes moves while dragging as left presses.
    Board.MouseDown(Board.Left + 46 + 23, Board.Top + 10, mbLeft);
    EXPECT_EQ(Swaps.size(), 1u);
    EXPECT_FALSE(Board.Dragging());
    Board.MouseUp(0, 0);
    EXPECT_FALSE(Board.Dragging());
}

TEST_F(BoardInput, DragFlagIsSetOnlyWhileVisible) {
    Board.Visible = false;
    Board.StartDrag();
    EXPECT_FALSE(Board.Dragging());
    Board.Visible = true;
    Board.StartDrag();
    EXPECT_TRUE(Board.Dragging());
    Board.MouseUp(1, 1);
    EXPECT_FALSE(Board.Dragging());
}

TEST_F(BoardInput, SelectedTileThatBecameBusyIsNotSwapped) {
    Click(1, 1);
    Board.SetTileState(1, 1, tsFalling);
    Click(2, 1);
    EXPECT_TRUE(Swaps.empty());
    EXPECT_FALSE(Board.Selected());
}

TEST_F(BoardInput, UnassignedEventsAreSkipped) {
    Board.OnSwapEffectRequest = nullptr;
    Board.OnObjectTileClick = nullptr;
    Click(1, 1);
    Click(2, 1);
    EXPECT_EQ(Board.TileState(1, 1), tsSwapping);
}
