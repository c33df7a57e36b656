// Hints and shuffles on the main window: a stuck board shuffled, the hint in
// a round, the shuffle button filling with landed fruits and buying a
// shuffle.
#include "frame/FormHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "board/BoardInvariants.h"

namespace {

constexpr int ButtonX = 26 + 44, ButtonY = 369 + 43; // the middle of the shuffle button

// A full board of closed lockers in diagonal stripes of the three colours:
// no group, and no swap makes one.
TLevelRecord StuckLevel() {
    TLevelRecord level;
    level.Objective = goTargetFruits;
    level.RoundTime = 300;
    level.TargetFruitCount = 500;
    level.FruitColorCount = 5;
    level.ShuffleFruits = 200;
    for (int X = 1; X <= 10; ++X)
        for (int Y = 1; Y <= 10; ++Y) {
            TTileRecord& t = level.Grid.At(X, Y);
            t.ObjectKind = okLocker;
            t.LockerColor = uint8_t((X + Y) % 3 + 1);
            t.BlasterColor = 1;
        }
    return level;
}

// The stuck board with (1,1) in the colour of (1,3) and (2,2): swapping it
// with (1,2) puts it between them, a group of three.
TLevelRecord LevelWithAMove() {
    TLevelRecord level = StuckLevel();
    level.Grid.At(1, 1).LockerColor = level.Grid.At(1, 3).LockerColor;
    return level;
}

int Count(const std::vector<std::string>& names, const std::string& name) {
    return int(std::count(names.begin(), names.end(), name));
}

// The level started and the objective window gone: the round runs.
TFormMain& StartRound(TFormHarness& h, const TLevelRecord& level, bool record = false) {
    h.Level(1, 2, level);
    TFormMain& f = h.Create({.RecordDraws = record});
    EXPECT_TRUE(f.Round.StartLevel(1, 2));
    f.Round.ShowObjectiveInfo(1, 2, TGameObjective(level.Objective));
    f.Round.ObjectiveMouseDown();
    EXPECT_GT(h.FramesUntil(gsMainGame, 400), 0);
    // The intro fills the board; it is playable once drawn.
    for (int i = 0; i < 400 && !f.Board.GameBoard1.CanDraw; ++i) h.Frames(1);
    EXPECT_TRUE(f.Board.GameBoard1.CanDraw);
    return f;
}

std::string Violation(TFormMain& f) {
    return f.Board.RuleViolation();
}

} // namespace

// The stuck board is reported, the comment says so, the tiles are whipped
// away and a new grid flies in; no second report while it flies, and the new
// grid has a move and no group, with the board's rules kept in every frame.
TEST(FormMainShuffle, StuckBoardIsReportedAndShuffled) {
    TFormHarness h;
    h.Level(1, 2, StuckLevel());
    TFormMain& f = h.Create({.RecordDraws = false});
    TGameBoard& board = f.Board.GameBoard1;
    int reports = 0;
    auto handler = board.OnNoMoreMoves;
    board.OnNoMoreMoves = [&] {
        ++reports;
        handler();
    };
    ASSERT_TRUE(f.Round.StartLevel(1, 2));
    ASSERT_FALSE(board.MoveExists());
    f.Round.ShowObjectiveInfo(1, 2, goTargetFruits);
    f.Round.ObjectiveMouseDown();
    for (int i = 0; i < 600 && !f.Shuffle.Shuffling(); ++i) h.Frames(1);
    ASSERT_TRUE(f.Shuffle.Shuffling());
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(f.Rules.GameComment1.CommentType(), coNoMoreMoves);
    EXPECT_FALSE(board.CanDraw);
    const TBoardData old = board.BoardData();
    int frames = 0;
    while (f.Shuffle.Shuffling() && frames < 600) {
        h.Frames(1);
        ++frames;
        ASSERT_EQ(Violation(f), "") << "frame " << frames;
    }
    ASSERT_FALSE(f.Shuffle.Shuffling());
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(board.CanDraw);
    EXPECT_FALSE(board.NoMoreMovesReported());
    EXPECT_TRUE(board.MoveExists());
    EXPECT_FALSE(board.AnyGroup(board.BoardData()));
    EXPECT_NE(std::memcmp(&old, &board.BoardData(), sizeof old), 0);
    h.Frames(100);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Violation(f), "");
}

// Three lockers of three colours can never make a move, shuffled or not:
// the shuffle's end adds exactly one hammer, and the board is no longer stuck.
TEST(FormMainShuffle, ShuffleWithoutAMoveAddsOneHammer) {
    TFormHarness h;
    TLevelRecord level = StuckLevel();
    for (int X = 1; X <= 10; ++X)
        for (int Y = 1; Y <= 10; ++Y)
            level.Grid.At(X, Y).ObjectKind = Y == 10 && X <= 3 ? okLocker : okUnused;
    h.Level(1, 2, level);
    TFormMain& f = h.Create({.RecordDraws = false});
    TGameBoard& board = f.Board.GameBoard1;
    int reports = 0;
    auto handler = board.OnNoMoreMoves;
    board.OnNoMoreMoves = [&] {
        ++reports;
        handler();
    };
    ASSERT_TRUE(f.Round.StartLevel(1, 2));
    f.Round.ShowObjectiveInfo(1, 2, goTargetFruits);
    f.Round.ObjectiveMouseDown();
    for (int i = 0; i < 600 && !f.Shuffle.Shuffling(); ++i) h.Frames(1);
    ASSERT_TRUE(f.Shuffle.Shuffling());
    for (int i = 0; i < 600 && f.Shuffle.Shuffling(); ++i) h.Frames(1);
    ASSERT_FALSE(f.Shuffle.Shuffling());
    EXPECT_EQ(board.CountFruitCode(fcHammer), 1);
    EXPECT_TRUE(board.MoveExists());
    h.Frames(100);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(board.CountFruitCode(fcHammer), 1);
    EXPECT_EQ(Violation(f), "");
}

// Twelve seconds without a click: the hint is drawn lifted; a click on the
// board hides it at once.
TEST(FormMainShuffle, HintShowsInTheRoundAndAClickHidesIt) {
    TFormHarness h;
    TFormMain& f = StartRound(h, LevelWithAMove(), true);
    TGameBoard& board = f.Board.GameBoard1;
    ASSERT_TRUE(board.MoveExists());
    board.HideHint(); // the wait starts now
    h.Frames(board.HintInterval / FrameMilliseconds - 1);
    EXPECT_FALSE(board.HintShowing());
    h.Images.Clear();
    h.Frames(2);
    ASSERT_TRUE(board.HintShowing());
    bool lifted = false;
    for (const TDrawCall& c : h.Images.Calls) lifted |= c.Name == "Lockers" && c.ScaleX > 1.1f;
    EXPECT_TRUE(lifted);
    h.Click(215 + 46 * 4 + 20, 90 + 46 * 4 + 20);
    EXPECT_FALSE(board.HintShowing());
}

// Landed fruits fill the button: at 199 of 200 it is not full and a click
// only plays "DisabledTile"; at 200 it fills, glows, and a click empties it,
// plays "Shuffle", shows the comment and shuffles.
TEST(FormMainShuffle, ButtonFillsWithLandedFruitsAndBuysAShuffle) {
    TFormHarness h;
    TFormMain& f = StartRound(h, LevelWithAMove(), true);
    TShuffleButton& button = f.Shuffle.ShuffleButton1;
    EXPECT_EQ(button.FullRequiredFruits, 200);
    EXPECT_EQ(button.Left, 26);
    EXPECT_EQ(button.Top, 369);
    for (int i = 0; i < 199; ++i) f.Board.FallingFruits1.OnGroundHit(1 + i % 5, 3);
    EXPECT_EQ(button.FruitsCounter, 199);
    EXPECT_GT(f.Rules.Score1.Value(), 0) << "the round still counts every fruit";
    h.Frames(250);
    EXPECT_FALSE(button.Full());
    h.Sounds.clear();
    h.Click(ButtonX, ButtonY);
    EXPECT_EQ(h.Sounds, std::vector<std::string>{"DisabledTile"});
    EXPECT_FALSE(f.Shuffle.Shuffling());

    f.Board.FallingFruits1.OnGroundHit(2, 3);
    h.Frames(2);
    EXPECT_TRUE(button.Full());
    EXPECT_EQ(Count(h.Sounds, "ShuffleNotify"), 1) << "the orb rings once as it fills";
    EXPECT_EQ(Count(h.FrameDraws(), "ShuffleEdgeCover"), 2);
    h.Sounds.clear();
    h.Click(ButtonX, ButtonY);
    EXPECT_EQ(h.Sounds, std::vector<std::string>{"Shuffle"});
    EXPECT_TRUE(f.Shuffle.Shuffling());
    EXPECT_EQ(f.Rules.GameComment1.CommentType(), coShuffling);
    EXPECT_EQ(button.FruitsCounter, 0);
    EXPECT_FALSE(button.Full());
    // The liquid drains while the tiles fly.
    h.Frames(5);
    EXPECT_LT(button.ShownFill(), 200);
    EXPECT_GT(button.ShownFill(), 0);
}

// A level that needs no fruits has a full button from the first frame, drawn
// full, without dividing by its zero.
TEST(FormMainShuffle, ButtonNeedingNoFruitsIsFullAtOnce) {
    TFormHarness h;
    TLevelRecord level = LevelWithAMove();
    level.ShuffleFruits = 0;
    TFormMain& f = StartRound(h, level, true);
    TShuffleButton& button = f.Shuffle.ShuffleButton1;
    EXPECT_TRUE(button.Full());
    const auto names = h.FrameDraws();
    EXPECT_EQ(Count(names, "ShuffleEdgeCover"), 2);
    EXPECT_EQ(Count(names, "ShuffleButtonLiquid"), 0);
    f.Board.FallingFruits1.OnGroundHit(1, 3);
    EXPECT_EQ(button.FruitsCounter, 0);
    // A hammer at work keeps the orb full: its blow is not thrown away.
    f.Board.GameBoard1.OnHammerEffectRequest({5, 5});
    h.Sounds.clear();
    h.Click(ButtonX, ButtonY);
    EXPECT_EQ(h.Sounds, std::vector<std::string>{"DisabledTile"});
    EXPECT_FALSE(f.Shuffle.Shuffling());
    EXPECT_TRUE(button.Full());
    for (int i = 0; i < 300 && (f.Board.BoardBlocked() || !f.Board.GameBoard1.IsSettled()); ++i) h.Frames(1);
    h.Click(ButtonX, ButtonY);
    EXPECT_TRUE(f.Shuffle.Shuffling());
}

// While paused, or once the round is won, the button takes no click; a win
// stops a running shuffle and the board shows its grid again.
TEST(FormMainShuffle, ButtonRestsWhilePausedAndAWinStopsTheShuffle) {
    TFormHarness h;
    TLevelRecord level = LevelWithAMove();
    level.ShuffleFruits = 0;
    TFormMain& f = StartRound(h, level);
    f.Round.SetPaused(true);
    h.Frames(1);
    h.Sounds.clear();
    h.Click(ButtonX, ButtonY);
    EXPECT_TRUE(h.Sounds.empty());
    EXPECT_FALSE(f.Shuffle.Shuffling());
    f.Round.SetPaused(false);
    h.Frames(1);
    h.Click(ButtonX, ButtonY);
    ASSERT_TRUE(f.Shuffle.Shuffling());
    h.Frames(10);
    f.Rules.WinRound();
    EXPECT_FALSE(f.Shuffle.Shuffling());
    EXPECT_TRUE(f.Board.GameBoard1.CanDraw);
    h.Sounds.clear();
    h.Click(ButtonX, ButtonY);
    EXPECT_TRUE(h.Sounds.empty());
    EXPECT_FALSE(f.Shuffle.Shuffling());
}

// The next round starts with an empty button and no shuffle.
TEST(FormMainShuffle, RoundStartEmptiesTheButtonAndStopsTheShuffle) {
    TFormHarness h;
    TLevelRecord level = LevelWithAMove();
    level.ShuffleFruits = 3;
    TFormMain& f = StartRound(h, level);
    for (int i = 0; i < 3; ++i) f.Board.FallingFruits1.OnGroundHit(1, 3);
    h.Frames(201); // the liquid takes 200 frames to rise
    h.Click(ButtonX, ButtonY);
    ASSERT_TRUE(f.Shuffle.Shuffling());
    ASSERT_TRUE(f.Round.StartLevel(1, 2));
    EXPECT_FALSE(f.Shuffle.Shuffling());
    EXPECT_EQ(f.Shuffle.ShuffleButton1.FruitsCounter, 0);
    EXPECT_EQ(f.Shuffle.ShuffleButton1.ShownFill(), 0);
    EXPECT_FALSE(f.Board.GameBoard1.NoMoreMovesReported());
}
