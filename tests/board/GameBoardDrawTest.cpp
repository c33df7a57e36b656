/*
 * Checks how TGameBoard turns its grid into draw calls on a recording image list: the tile
 * offsets, the image and pattern chosen per object, the layer order, busy and falling tiles, the
 * pulsing selection, the shake and the landing bounce, plus loading, the tutorial preset and a
 * fresh board's defaults. Each test builds a grid from text rows, runs UpdateAndDraw for one or
 * more frames and then looks up recorded calls by image name and exact pixel position. The fixture
 * puts the board at (215, 90) with six colours, so every expected position is derived through PX
 * and PY.
 */
#include "board/GameBoard.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/BoardTestSupport.h"
#include "engine/RecordingImageList.h"

namespace {

class BoardDraw : public ::testing::Test {
protected:
    // The recording list must be wired before any test draws; with VrtImgList null the board still
    // updates but records nothing. The Left and Top set here are the same numbers PX and PY use,
    // so changing one means changing the other.
    void SetUp() override {
        Board.VrtImgList = &List;
        Board.Left = 215;
        Board.Top = 90;
        Board.SetFruitColorCount(6);
    }
    // The top-left pixel of a tile.
    float PX(int X) const { return float(215 + 46 * (X - 1)); }
    // Tiles are 46 px apart, so for example PX(5) = 215 + 46 * 4 = 399 and PY(2) = 136.
    float PY(int Y) const { return float(90 + 46 * (Y - 1)); }
    // Returns the first recorded call with this name at exactly this position, or null, so callers
    // ASSERT before dereferencing; the float compare is exact, so an offset must match to the
    // pixel.
    const TDrawCall* Find(const std::string& name, float x, float y) const {
        for (const auto& c : List.Calls)
            if (c.Name == name && c.X == x && c.Y == y) return &c;
        return nullptr;
    }
    TRecordingImageList List;
    TGameBoard Board;
};

} // namespace

TEST_F(BoardDraw, TilesAreDrawnWithTheirOffsetsAndLayers) {
    // The second row is padded so that (2,2) lies under the locker at (2,1).
    TBoardData grid = GridFromRows({"1b_#2", "3-----"});
    grid.At(2, 1).FruitCode = fcHammer; // a locker holding a special object
    grid.At(5, 1).FruitBomb = 1;
    grid.At(5, 1).LockerColor = 2;
    grid.At(1, 2).Webbed = 1;
    Board.LoadBoard(grid);
    Board.UpdateAndDraw();

    // Fruit at (1,1): opened box of colour 1 (frame 3) at (-6,-2), fruit at the base point.
    const TDrawCall* box = Find("Lockers", PX(1) - 6, PY(1) - 2);
    ASSERT_NE(box, nullptr);
    // The shown cases give frame 3 for an opened box of colour 1 and frame 4 for colour 2.
    EXPECT_EQ(box->PatternIndex, 3);
    const TDrawCall* fruit = Find("FruitsInside", PX(1), PY(1));
    ASSERT_NE(fruit, nullptr);
    EXPECT_EQ(fruit->PatternIndex, 0);
    // Locker of colour 2 with a special mark, its larger pattern centred on the tile.
    const TDrawCall* locker = Find("Lockers", PX(2) - 6, PY(1) - 2);
    ASSERT_NE(locker, nullptr);
    // A closed locker uses its colour minus one as the pattern: colour 2 gives 1.
    EXPECT_EQ(locker->PatternIndex, 1);
    EXPECT_NE(Find("SpecialLockerMark", PX(2) - 9, PY(1) - 9), nullptr);
    // A hole and an unused tile draw nothing; a blocker neither.
    EXPECT_EQ(Find("Lockers", PX(3) - 6, PY(1) - 2), nullptr);
    EXPECT_EQ(Find("Lockers", PX(4) - 6, PY(1) - 2), nullptr);
    EXPECT_EQ(Find("Lockers", PX(2) - 6, PY(2) - 2), nullptr);
    // The bomb at (+4,+7), the opened box of colour 2.
    EXPECT_EQ(Find("Lockers", PX(5) - 6, PY(1) - 2)->PatternIndex, 4);
    EXPECT_NE(Find("FruitBomb", PX(5) + 4, PY(1) + 7), nullptr);
    // The web at (+1,-2).
    EXPECT_NE(Find("Web", PX(1) + 1, PY(2) - 2), nullptr);

    // Layers: every box and locker, then the fruits, then the webs.
    auto names = List.Names();
    auto lastOf = [&](const std::string& n) {
        // The reverse iterator's base() points one past the match, hence the minus one; an absent
        // name gives -1.
        return int(std::find(names.rbegin(), names.rend(), n).base() - names.begin()) - 1;
    };
    auto firstOf = [&](const std::string& n) {
        // An absent name gives names.size().
        return int(std::find(names.begin(), names.end(), n) - names.begin());
    };
    EXPECT_LT(lastOf("Lockers"), firstOf("FruitsInside"));
    EXPECT_LT(lastOf("FruitsInside"), firstOf("Web"));
}

TEST_F(BoardDraw, FruitImagesFollowTheCodeTable) {
    struct Case {
        uint8_t Code;
        uint8_t Worm;
        int Blaster;
        const char* Image;
        int Pattern;
    } cases[] = {
        {4, wsNone, 1, "FruitsInside", 3},
        {4, wsEaten, 1, "FruitsEaten", 3},
        {fcUniFruit, wsNone, 1, "UniFruitInside", 0},
        {fcHammer, wsNone, 1, "Hammer", 0},
        {fcFlower, wsNone, 1, "FlowersInside", 0},
        {fcMultiBubble, wsNone, 5, "FruitBlastersInside", 4},
        {fcMagicKey, wsNone, 1, "SmallToolIcons", 0},
        {fcAerosol, wsNone, 1, "SmallToolIcons", 2},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.Image);
        TBoardData grid = GridFromRows({"1"});
        grid.At(1, 1).FruitCode = c.Code;
        grid.At(1, 1).WormState = c.Worm;
        grid.At(1, 1).BlasterColor = c.Blaster;
        Board.LoadBoard(grid);
        // Cleared after loading so only this one frame's calls are searched.
        List.Clear();
        Board.UpdateAndDraw();
        const TDrawCall* call = Find(c.Image, PX(1), PY(1));
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->PatternIndex, c.Pattern);
    }
}

TEST_F(BoardDraw, BusyTilesAreLeftToTheirEffects) {
    Board.LoadBoard(GridFromRows({"1a23"}));
    Board.SetTileState(1, 1, tsSwapping);
    Board.SetTileState(2, 1, tsSwapping);
    Board.SetTileState(3, 1, tsGrouped);
    Board.SetTileState(4, 1, tsFalling);
    // With a step of 0 the falling tile is still found at its base point, which proves falling
    // tiles are drawn rather than left to an effect.
    Board.DroppingStep = 0; // the falling tile stays where it is this frame
    Board.UpdateAndDraw();
    // A swapping fruit keeps its box, a swapping locker is not drawn at all.
    EXPECT_NE(Find("Lockers", PX(1) - 6, PY(1) - 2), nullptr);
    EXPECT_EQ(Find("FruitsInside", PX(1), PY(1)), nullptr);
    EXPECT_EQ(Find("Lockers", PX(2) - 6, PY(1) - 2), nullptr);
    EXPECT_EQ(Find("FruitsInside", PX(3), PY(1)), nullptr);
    EXPECT_NE(Find("FruitsInside", PX(4), PY(1)), nullptr);
}

TEST_F(BoardDraw, FallingTileIsDrawnLowerByItsFallOffset) {
    TBoardData grid = GridFromRows({"1"});
    grid.At(1, 1).FallOffset = 20;
    Board.LoadBoard(grid);
    Board.UpdateAndDraw();
    EXPECT_NE(Find("FruitsInside", PX(1), PY(1)), nullptr); // tsFree: the offset does not count
    // Over a hole the tile falls, drawn lower by the step it has made.
    Board.LoadBoard(GridFromRows({"1", "_"}));
    Board.DroppingStep = 20;
    List.Clear();
    Board.UpdateAndDraw();
    ASSERT_EQ(Board.TileState(1, 1), tsFalling);
    EXPECT_NE(Find("FruitsInside", PX(1), PY(1) + 20), nullptr);
}

TEST_F(BoardDraw, SelectionSwingsBetween150And255) {
    Board.LoadBoard(GridFromRows({"12"}));
    // Selects tile (2,1) by clicking 5 px inside its top-left corner.
    Board.MouseDown(PX(2) + 5, PY(1) + 5, mbLeft);
    int low = 255, high = 0;
    for (int frame = 0; frame < 40; ++frame) {
        List.Clear();
        Board.UpdateAndDraw();
        const TDrawCall* sel = List.LastOf("TileSelection");
        ASSERT_NE(sel, nullptr);
        // The selection frame sits 4 px left of and 7 px above the tile's base point.
        EXPECT_EQ(sel->X, PX(2) - 4);
        EXPECT_EQ(sel->Y, PY(1) - 7);
        EXPECT_EQ(sel->PatternIndex, 0);
        // Forty frames must be enough for the alpha to reach both ends of its swing.
        low = std::min<int>(low, sel->Alpha());
        high = std::max<int>(high, sel->Alpha());
        // The selection is drawn after every tile.
        EXPECT_EQ(List.Names().back(), "TileSelection");
    }
    EXPECT_EQ(low, 150);
    EXPECT_EQ(high, 255);
}

TEST_F(BoardDraw, NothingHappensWhileHiddenOrNotDrawing) {
    Board.LoadBoard(GridFromRows({"12"}));
    Board.CanDraw = false;
    Board.UpdateAndDraw();
    Board.CanDraw = true;
    Board.Visible = false;
    Board.UpdateAndDraw();
    EXPECT_TRUE(List.Calls.empty());
    Board.VrtImgList = nullptr;
    Board.Visible = true;
    Board.UpdateAndDraw(); // no image list: updates only, no crash
}

TEST_F(BoardDraw, ShakeStaysWithinItsAmplitudeAndDecays) {
    Board.LoadBoard(GridFromRows({"1"}));
    Board.SetShake(1, 1, 3);
    bool moved = false;
    for (int frame = 0; frame < 16; ++frame) { // 480 ms: no decay yet
        List.Clear();
        Board.UpdateAndDraw();
        const TDrawCall* f = List.LastOf("FruitsInside");
        ASSERT_NE(f, nullptr);
        // The offset must stay in [0, amplitude) and be equal on both axes; at least one frame
        // must move, or the shake would be invisible.
        float d = f->X - PX(1);
        EXPECT_GE(d, 0);
        EXPECT_LT(d, 3);
        EXPECT_EQ(f->Y - PY(1), d); // the same shake on both axes
        moved |= d != 0;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(Board.ShakeAmplitude(1, 1), 3);
    // The seventeenth frame, at 510 ms, is the first decay step, taking the amplitude from 3 to 2;
    // sixty more frames bring it to 0.
    Board.UpdateAndDraw(); // 510 ms
    EXPECT_EQ(Board.ShakeAmplitude(1, 1), 2);
    for (int frame = 0; frame < 60; ++frame) Board.UpdateAndDraw();
    EXPECT_EQ(Board.ShakeAmplitude(1, 1), 0);
}

TEST_F(BoardDraw, LandingBounceWobblesAndStops) {
    Board.LoadBoard(GridFromRows({"1"}));
    Board.StartLandingBounce(1);
    double low = 0, high = 0;
    int frames = 0;
    Board.UpdateAndDraw();
    EXPECT_NEAR(Board.LandingBounceOffset(1, 1), 0.92, 1e-9); // 0.23 x (2 - -2), downwards first
    // The bounce belongs to column 1 as a whole, so row 10 moves like row 1, while column 2 stays
    // at 0.
    EXPECT_NEAR(Board.LandingBounceOffset(1, 10), 0.92, 1e-9);
    EXPECT_EQ(Board.LandingBounceOffset(2, 1), 0);
    // The loop stops when the offset comes back to exactly 0; the frame cap keeps a bounce that
    // never settles from hanging the test.
    while (Board.LandingBounceOffset(1, 1) != 0 && frames < 200) {
        low = std::min(low, Board.LandingBounceOffset(1, 1));
        high = std::max(high, Board.LandingBounceOffset(1, 1));
        Board.UpdateAndDraw();
        ++frames;
    }
    EXPECT_DOUBLE_EQ(high, 2.0);
    EXPECT_DOUBLE_EQ(low, -2.0);
    EXPECT_LT(frames, 60);
}

TEST_F(BoardDraw, LoadBoardMarksUnusedTilesOutside) {
    Board.LoadBoard(GridFromRows({"#1", "1#"}));
    EXPECT_EQ(Board.TileState(1, 1), tsOutside);
    EXPECT_EQ(Board.TileState(2, 2), tsOutside);
    EXPECT_EQ(Board.TileState(2, 1), tsFree);
    EXPECT_TRUE(Board.IsOutside(1, 1));
    // Coordinates off the grid, such as column 0 or row 11, also count as outside.
    EXPECT_TRUE(Board.IsOutside(0, 5));
    EXPECT_TRUE(Board.IsOutside(3, 11));
    EXPECT_FALSE(Board.IsOutside(2, 1));
    EXPECT_TRUE(Board.IsSettled());
}

TEST_F(BoardDraw, TutorialPresetWritesTheElevenFruits) {
    // The preset writes its eleven fruits over whatever grid is loaded, here one built from no
    // rows.
    Board.LoadBoard(GridFromRows({}));
    Board.ApplyTutorialPreset();
    struct {
        int X, Y, Code;
    } expected[] = {{4, 5, 2}, {5, 4, 1}, {6, 4, 2}, {4, 4, 3}, {5, 5, 2}, {6, 5, 4},
                    {5, 6, 3}, {5, 3, 1}, {4, 3, 4}, {5, 2, 1}, {3, 4, 2}};
    for (auto e : expected) EXPECT_EQ(Board.Tile(e.X, e.Y).FruitCode, e.Code) << e.X << "," << e.Y;
}

TEST_F(BoardDraw, TutorialPresetStaysInsideALevelsFewerColours) {
    Board.LoadBoard(GridFromRows({}));
    // With only two colours the preset's codes, up to 4 in the full case, must be brought into the
    // range 1..2.
    Board.SetFruitColorCount(2);
    Board.ApplyTutorialPreset();
    const TPoint preset[] = {{4, 5}, {5, 4}, {6, 4}, {4, 4}, {5, 5}, {6, 5},
                             {5, 6}, {5, 3}, {4, 3}, {5, 2}, {3, 4}};
    for (TPoint p : preset) {
        EXPECT_GE(Board.Tile(p.X, p.Y).FruitCode, 1) << p.X << "," << p.Y;
        EXPECT_LE(Board.Tile(p.X, p.Y).FruitCode, 2) << p.X << "," << p.Y;
    }
}

TEST_F(BoardDraw, CreationFillsTheGridWithLockers) {
    TGameBoard fresh;
    // A board that has never been loaded starts with five colours and a locker of colour 1..3 on
    // every tile, each holding a fruit code 1..5.
    EXPECT_EQ(fresh.FruitColorCount(), 5);
    for (const TTileRecord& t : fresh.BoardData().Tiles) {
        EXPECT_EQ(t.ObjectKind, okLocker);
        EXPECT_GE(t.LockerColor, 1);
        EXPECT_LE(t.LockerColor, 3);
        EXPECT_GE(t.FruitCode, 1);
        EXPECT_LE(t.FruitCode, 5);
        EXPECT_EQ(t.BlasterColor, 1);
    }
    EXPECT_EQ(fresh.DroppingStep, 10);
    EXPECT_EQ(fresh.HintInterval, 12000);
    EXPECT_EQ(fresh.MaxToolKind, toAerosol);
    EXPECT_TRUE(fresh.CanMatch);
}
