// The bot on the main window: what it chooses for each objective on a board
// laid out for the choice, and its pace in a round it plays.
#include "app/shared/Bot.h"
#include "frame/FormHarness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

enum TRowKind { rkLockers, rkBananas, rkStrawberries };

// Four tiles of a row, X = 2..5: colour or fruit 1, 1, 2, 1 (bananas and
// strawberries swapped for a strawberry row), so that the one move of the
// row swaps (4, Y) and (5, Y) and groups the first three.
void PlantRow(TBoardData& Grid, int Y, TRowKind Kind) {
    const uint8_t same = Kind == rkStrawberries ? fcStrawberry : 1, other = Kind == rkStrawberries ? 1 : 2;
    const uint8_t colours[4] = {same, same, other, same};
    for (int i = 0; i < 4; ++i) {
        TTileRecord& t = Grid.At(2 + i, Y);
        t.ObjectKind = Kind == rkLockers ? okLocker : okFruit;
        t.LockerColor = Kind == rkLockers ? colours[i] : 1;
        t.FruitCode = Kind == rkLockers ? fcBanana : colours[i];
        t.BlasterColor = 1;
    }
}

TBoardData TwoRows(TRowKind Upper, TRowKind Lower) {
    TBoardData grid;
    for (TTileRecord& t : grid.Tiles) t.ObjectKind = okUnused;
    PlantRow(grid, 2, Upper);
    PlantRow(grid, 7, Lower);
    return grid;
}

// A level of the objective on island 2 (no tutorial there); a clear-tiles
// level has its frames on the first three tiles of the upper row.
TLevelRecord ObjectiveLevel(TGameObjective Objective) {
    TLevelRecord level;
    StripeLockers(level);
    level.Objective = Objective;
    level.FruitColorCount = 4;
    level.TargetFruitCount = 100;
    level.TargetBananas = 20;
    level.FlowerSlots = 3;
    if (Objective == goClearTiles)
        for (int X = 2; X <= 4; ++X) level.LockerFrames[size_t(TileIndex(X, 2))] = 1;
    return level;
}

} // namespace

// The same kind of move on two rows: the bot takes the one its objective
// wants, whichever row it is on.
TEST(Bot, ChoosesTheMoveTheObjectiveWants) {
    const struct {
        const char* Name;
        TGameObjective Objective;
        TRowKind Upper, Lower;
        int ChosenRow;
    } cases[] = {
        // Lockers on framed tiles open before lockers elsewhere.
        {"clear tiles", goClearTiles, rkLockers, rkLockers, 2},
        // Bananas are wanted, strawberries are not.
        {"collect", goCollectFruits, rkBananas, rkStrawberries, 2},
        {"collect, wanted below", goCollectFruits, rkStrawberries, rkBananas, 7},
        // Every opening of lockers may bring a flower; fruits bring none.
        {"flowers", goFindFlowers, rkLockers, rkBananas, 2},
        // On a target round the fruits themselves count.
        {"target", goTargetFruits, rkLockers, rkBananas, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TFormHarness h;
        h.Level(2, 1, ObjectiveLevel(c.Objective));
        h.Picture("Images/LateLoad/GameBG2.jpg", 8, 8);
        TFormMain& f = h.Create();
        ASSERT_TRUE(f.Round.StartLevel(2, 1));
        f.Board.GameBoard1.LoadBoard(TwoRows(c.Upper, c.Lower));
        TBoardMoves moves;
        f.Board.GameBoard1.AllMoves(moves);
        ASSERT_EQ(moves.Count, 2);
        TBot bot(f, 1);
        TBotAction action;
        ASSERT_TRUE(bot.Choose(action));
        EXPECT_STREQ(action.Kind, "swap");
        EXPECT_EQ(action.Clicks, 2);
        EXPECT_EQ(action.Tile[0], (TPoint{4, c.ChosenRow}));
        EXPECT_EQ(action.Tile[1], (TPoint{5, c.ChosenRow}));
        EXPECT_EQ(action.At[0], (TPoint{TileCentreX(4), TileCentreY(c.ChosenRow)}));
    }
}

// The bot sends the objective window away, plays the round to its win and
// leaves it through the results' OK as the driver has it do, never pressing
// sooner than MinClickGap frames after its last press.
TEST(Bot, PlaysARoundAndLeavesItAtAPersonsPace) {
    TFormHarness h;
    h.Level(2, 1, StripedFruitLevel(6));
    h.Picture("Images/LateLoad/GameBG2.jpg", 8, 8);
    TFormMain& f = h.Create();
    f.PlayLevelAtOnce(2, 1);
    ASSERT_EQ(f.GameScene.Value(), gsObjectiveInfo);
    TBot bot(f, 3);
    std::vector<int> pressFrames;
    bool won = false;
    for (int frame = 0; frame < 4000 && f.GameScene.Value() != gsLevelSel; ++frame) {
        const int before = bot.Presses();
        if (f.Rules.RoundOver()) bot.LeaveRound();
        bot.BeforeFrame();
        if (bot.Presses() > before) pressFrames.push_back(frame);
        EXPECT_LE(bot.Presses() - before, 1) << "frame " << frame;
        h.Frames(1);
        won = won || f.Rules.WinStepsRun() > 0;
    }
    EXPECT_TRUE(won);
    EXPECT_EQ(f.GameScene.Value(), gsLevelSel);
    EXPECT_GE(bot.Moves(), 1);
    for (size_t i = 1; i < pressFrames.size(); ++i)
        EXPECT_GE(pressFrames[i] - pressFrames[i - 1], TBot::MinClickGap) << "press " << i;
}

// Nothing on the board helps a collect round (only strawberries to group,
// bananas wanted): with the shuffle button full the bot buys a shuffle, and
// its click lands on the button.
TEST(Bot, BuysAShuffleWhenNothingHelps) {
    TFormHarness h;
    TLevelRecord level = ObjectiveLevel(goCollectFruits);
    level.ShuffleFruits = 5;
    h.Level(2, 1, level);
    h.Picture("Images/LateLoad/GameBG2.jpg", 8, 8);
    TFormMain& f = h.Create();
    ASSERT_TRUE(f.Round.StartLevel(2, 1));
    f.GameScene.SetValue(gsMainGame);
    while (f.Board.LockerFiller1.Active()) f.Board.LockerFiller1.UpdateAndDraw();
    TBoardData grid;
    for (TTileRecord& t : grid.Tiles) t.ObjectKind = okUnused;
    PlantRow(grid, 7, rkStrawberries);
    f.Board.GameBoard1.LoadBoard(grid);
    h.Frames(60); // the side panel with the button slides in
    TBot bot(f, 1);
    TBotAction action;
    ASSERT_TRUE(bot.Choose(action));
    EXPECT_STREQ(action.Kind, "swap") << "the button is not full yet";
    for (int i = 0; i < 5; ++i) f.Shuffle.ShuffleButton1.AddFruit();
    // The liquid creeps up to the top before the orb shows full.
    for (int i = 0; i < 600 && !f.Shuffle.ShuffleButton1.Full(); ++i) h.Frames(1);
    ASSERT_TRUE(f.Shuffle.ShuffleButton1.Full());
    ASSERT_TRUE(bot.Choose(action));
    EXPECT_STREQ(action.Kind, "shuffle");
    h.Click(action.At[0].X, action.At[0].Y);
    EXPECT_TRUE(f.Shuffle.Shuffling());
}
