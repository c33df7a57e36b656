// The level start and the round's input routing in the main window.
#include "frame/FormHarness.h"

#include <gtest/gtest.h>

namespace {

// Level 1-01: lockers in stripes that never group, fruits in the middle.
TLevelRecord StripedLevel() {
    // The 5 shows up again as the level record's TargetBananas, which the first test checks.
    return StripedFruitLevel(5);
}

} // namespace

TEST(FormMainRound, LevelStartLoadsTheBoardAndPresetsTheTutorialFruits) {
    TFormHarness h;
    h.Level(1, 1, StripedLevel());
    TFormMain& f = h.Create();
    // StartLevel finds the level registered by h.Level above and returns true; the next test shows
    // false for a level that was never registered.
    ASSERT_TRUE(f.Round.StartLevel(1, 1));
    EXPECT_EQ(f.Round.RoundObjective(), goCollectFruits);
    EXPECT_EQ(f.Round.LevelRecord().TargetBananas, 5);
    const TGameBoard& board = f.Board.GameBoard1;
    EXPECT_EQ(board.Tile(1, 1).ObjectKind, okLocker);
    EXPECT_EQ(board.Tile(4, 4).ObjectKind, okFruit);
    EXPECT_EQ(board.Tile(5, 4).FruitCode, 1);
    EXPECT_EQ(board.Tile(4, 3).FruitCode, 4);
    // Level 1 of island 1 brings uni-fruits early.
    EXPECT_EQ(board.OneUniFruitEveryProb, 15);
    // The record keeps its own 40 while the board got 15, so the early uni-fruit rate goes to the
    // board alone.
    EXPECT_EQ(f.Round.LevelRecord().OneUniFruitEveryProb, 40);
    EXPECT_EQ(h.Music.back(), 4); // the collecting objective's track
}

TEST(FormMainRound, MissingLevelChangesNothing) {
    TFormHarness h;
    h.Level(1, 1, StripedLevel());
    TFormMain& f = h.Create();
    ASSERT_TRUE(f.Round.StartLevel(1, 1));
    // Board and scene are copied before the failed start so the test can show that neither moved.
    TBoardData before = f.Board.GameBoard1.BoardData();
    TGameSceneValues scene = f.GameScene.Value();
    EXPECT_FALSE(f.Round.StartLevel(1, 2));
    EXPECT_EQ(f.Round.RoundLevel(), 1);
    EXPECT_EQ(f.GameScene.Value(), scene);
    const TBoardData& after = f.Board.GameBoard1.BoardData();
    // Fruit codes are compared tile by tile over all BoardTileCount tiles.
    for (int i = 0; i < BoardTileCount; ++i) EXPECT_EQ(after.Tiles[i].FruitCode, before.Tiles[i].FruitCode);
}

TEST(FormMainRound, PressesAndDragsReachTheBoardInTheRound) {
    TFormHarness h;
    h.Level(1, 1, StripedLevel());
    TFormMain& f = h.Create();
    ASSERT_TRUE(f.Round.StartLevel(1, 1));
    f.GameScene.SetValue(gsMainGame);
    TGameBoard& board = f.Board.GameBoard1;
    // The board takes no input until the intro has filled it.
    f.FormMouseDown(TileCentreX(5), TileCentreY(4), mbLeft);
    EXPECT_FALSE(board.Selected());
    while (f.Board.LockerFiller1.Active()) f.Board.LockerFiller1.UpdateAndDraw();
    ASSERT_TRUE(board.CanDraw);

    f.FormMouseDown(TileCentreX(5), TileCentreY(4), mbLeft);
    EXPECT_TRUE(board.Selected());
    EXPECT_TRUE(board.Dragging());
    // Releasing ends the drag but keeps the selection; the right press below clears it.
    f.FormMouseUp(TileCentreX(5), TileCentreY(4), mbLeft);
    EXPECT_FALSE(board.Dragging());
    f.FormMouseDown(TileCentreX(5), TileCentreY(4), mbRight);
    EXPECT_FALSE(board.Selected());

    // Press on a fruit and drag onto its neighbour: the pair swaps.
    f.FormMouseDown(TileCentreX(4), TileCentreY(3), mbLeft);
    // A 5-pixel move stays inside tile (4,3), so nothing swaps yet.
    f.FormMouseMove(TileCentreX(4) + 5, TileCentreY(3));
    EXPECT_EQ(board.TileState(4, 3), tsFree);
    // Reaching the centre of tile (4,4) starts the swap and marks both tiles tsSwapping.
    f.FormMouseMove(TileCentreX(4), TileCentreY(4));
    EXPECT_EQ(board.TileState(4, 3), tsSwapping);
    EXPECT_EQ(board.TileState(4, 4), tsSwapping);
    f.FormMouseUp(TileCentreX(4), TileCentreY(4), mbLeft);

    // Outside the round the board hears nothing.
    f.GameScene.SetValue(gsMenu);
    f.FormMouseDown(TileCentreX(1), TileCentreY(1), mbLeft);
    EXPECT_FALSE(board.Selected());
}

TEST(FormMainRound, SpacePausesOnlyARoundThatCanPause) {
    TFormHarness h;
    TFormMain& f = h.Create();
    struct Case {
        TGameSceneValues Scene;
        bool Pauses;
    } cases[] = {{gsMainGame, true}, {gsBonusStage, false}, {gsMenu, false}, {gsObjectiveInfo, false}};
    for (const Case& c : cases) {
        // Each case starts unpaused so one scene's result cannot carry into the next; the 'a'
        // press then checks that a key other than space leaves the state alone.
        f.Round.SetPaused(false);
        f.GameScene.SetValue(c.Scene);
        f.FormKeyPress(KeySpace);
        EXPECT_EQ(f.Round.Paused(), c.Pauses) << GameSceneName(c.Scene);
        f.FormKeyPress('a');
        EXPECT_EQ(f.Round.Paused(), c.Pauses) << GameSceneName(c.Scene);
    }
}
