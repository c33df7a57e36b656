// The round's rules on the main window: objectives counting to a win, the
// round timer running out, the win step, pausing.
#include "frame/FormHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A board of closed lockers in stripes: nothing groups by itself, so only the
// scripted fruits and frames count.
TLevelRecord LockerLevel(TGameObjective objective, int seconds = 120) {
    TLevelRecord level;
    level.Objective = objective;
    level.RoundTime = seconds;
    StripeLockers(level);
    return level;
}

int MusicCount(const TFormHarness& h, int track) {
    return int(std::count(h.Music.begin(), h.Music.end(), track));
}

// The level started and the objective window gone: the round runs.
TFormMain& StartRound(TFormHarness& h, const TLevelRecord& level) {
    h.Level(1, 2, level);
    TFormMain& f = h.Create({.RecordDraws = false});
    EXPECT_TRUE(f.Round.StartLevel(1, 2));
    f.Round.ShowObjectiveInfo(1, 2, TGameObjective(level.Objective));
    f.Round.ObjectiveMouseDown();
    EXPECT_GT(h.FramesUntil(gsMainGame, 400), 0);
    return f;
}

} // namespace

// Each objective is won by its scripted collected fruits or cleared frames;
// the row gives the frame on which it is won after the last event.
TEST(FormMainRules, EachObjectiveIsWonByWhatItCounts) {
    struct Case {
        const char* Name;
        TGameObjective Objective;
        std::vector<int> Fruits; // colours landing, all in one frame
        int FramesToWin;         // frames after them until gsRoundClear
    };
    const Case cases[] = {
        // The tube's shown value climbs 0.2 a frame to the third fruit.
        {"target fruits", goTargetFruits, {1, 2, 3}, 15},
        // Grapes and a bomb code count nothing; two bananas and an apple win at once.
        {"collect fruits", goCollectFruits, {4, 1, 101, 3, 1}, 1},
        {"clear tiles", goClearTiles, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFormHarness h;
        TLevelRecord level = LockerLevel(c.Objective);
        level.TargetFruitCount = 3;
        level.TargetBananas = 2;
        level.TargetApples = 1;
        if (c.Objective == goClearTiles) {
            TSimpleObjectArray frames;
            frames.At(2, 3) = 1;
            frames.At(7, 8) = 1;
            level.LockerFrames = frames.Items;
        }
        TFormMain& f = StartRound(h, level);
        EXPECT_EQ(f.Rules.CurrentObjective, c.Objective);
        for (int color : c.Fruits) f.Board.FallingFruits1.OnGroundHit(color, 1);
        if (c.Objective == goClearTiles) {
            TSimpleObjectArray first, second;
            first.At(2, 3) = 1;
            second.At(7, 8) = 1;
            f.Board.GameBoard1.OnRemoveLockerFrames(first);
            h.Frames(1);
            EXPECT_EQ(f.GameScene.Value(), gsMainGame) << "one frame is left";
            f.Board.GameBoard1.OnRemoveLockerFrames(second);
        }
        if (c.FramesToWin > 1) {
            h.Frames(c.FramesToWin - 1);
            EXPECT_EQ(f.GameScene.Value(), gsMainGame);
        }
        h.Frames(1);
        EXPECT_EQ(f.GameScene.Value(), gsRoundClear);
        EXPECT_EQ(MusicCount(h, 11), 1);
        EXPECT_FALSE(f.Board.GameBoard1.CanMatch);
        EXPECT_TRUE(f.Rules.TubeTimer1.Paused);
        EXPECT_EQ(f.Rules.GameComment1.CommentType(), coGameRoundClear);
        // The comment waves, the lockers blow away, the results follow.
        EXPECT_GT(h.FramesUntil(gsStageResult, 600), 0);
    }
}

TEST(FormMainRules, CollectedFruitsOfAColourWithoutTargetChangeNothing) {
    TFormHarness h;
    TLevelRecord level = LockerLevel(goCollectFruits);
    level.TargetBananas = 1;
    TFormMain& f = StartRound(h, level);
    for (int color : {0, 2, 3, 4, 5, 6, 7, 101}) f.Board.FallingFruits1.OnGroundHit(color, 1);
    h.Frames(2);
    EXPECT_EQ(f.GameScene.Value(), gsMainGame);
    f.Board.FallingFruits1.OnGroundHit(1, 1);
    h.Frames(1);
    EXPECT_EQ(f.GameScene.Value(), gsRoundClear);
}

// Two win signals in one frame run the win step once.
TEST(FormMainRules, WinStepRunsOncePerRound) {
    TFormHarness h;
    TLevelRecord level = LockerLevel(goClearTiles);
    TSimpleObjectArray mask;
    mask.At(4, 4) = 1;
    level.LockerFrames = mask.Items;
    TFormMain& f = StartRound(h, level);
    f.Board.GameBoard1.OnRemoveLockerFrames(mask);
    f.Rules.WinRound();
    f.Rules.FruitGather1.OnComplete();
    h.Frames(1);
    EXPECT_EQ(f.Rules.WinStepsRun(), 1);
    EXPECT_EQ(MusicCount(h, 11), 1);
    // A cleared frame scored; once the round is over fruits score nothing.
    EXPECT_EQ(f.Rules.Score1.Value(), 25);
    f.Board.FallingFruits1.OnGroundHit(1, 1);
    EXPECT_EQ(f.Rules.Score1.Value(), 25);
    // A round won cannot run out of time afterwards.
    h.Frames(200);
    EXPECT_EQ(MusicCount(h, 13), 0);
}

// Time is up when exactly Time seconds have run; the warning comes
// AlmostTimeUpTimeLeft seconds before; then the board breaks up and the
// play-again question is asked.
TEST(FormMainRules, TimeUpAtExactlyTheRoundTime) {
    TFormHarness h;
    TFormMain& f = StartRound(h, LockerLevel(goTargetFruits, 30));
    TTubeTimer& timer = f.Rules.TubeTimer1;
    EXPECT_EQ(timer.Time, 30);
    int64_t warnedAt = -1;
    while (f.GameScene.Value() == gsMainGame) {
        if (timer.Running()) {
            ASSERT_LT(timer.ElapsedMs(), 30000) << "still playing at the end of the time";
        }
        h.Frames(1);
        if (warnedAt < 0 && MusicCount(h, 12) == 1) warnedAt = timer.ElapsedMs();
    }
    EXPECT_EQ(f.GameScene.Value(), gsTimeUp);
    EXPECT_EQ(timer.ElapsedMs(), 30000);
    EXPECT_EQ(timer.PlayingTime(), 30);
    EXPECT_GE(warnedAt, 2000);
    EXPECT_LT(warnedAt, 2000 + FrameMilliseconds);
    EXPECT_EQ(MusicCount(h, 13), 1);
    EXPECT_FALSE(f.Board.GameBoard1.CanDraw);
    EXPECT_EQ(f.Rules.GameComment1.CommentType(), coTimeUp);
    EXPECT_GT(h.FramesUntil(gsConfirmWindow, 600), 0);
    EXPECT_EQ(f.Confirm.ConfirmKind(), 0);
}

TEST(FormMainRules, PlayingTimeStartsAfreshAndARecordedTimeIsAtLeastOneSecond) {
    TFormHarness h;
    TLevelRecord level = LockerLevel(goTargetFruits, 60);
    TFormMain& f = StartRound(h, level);
    h.Frames(400);
    EXPECT_GT(f.Rules.TubeTimer1.PlayingTime(), 0);
    ASSERT_TRUE(f.Round.StartLevel(1, 2));
    EXPECT_EQ(f.Rules.TubeTimer1.PlayingTime(), 0);
    EXPECT_FALSE(f.Rules.RoundOver());
    // A win before the timer runs still records a second.
    f.Rules.WinRound();
    EXPECT_EQ(f.Rules.TubeTimer1.RecordedPlayingTime(), 1);
}

TEST(FormMainRules, PauseHoldsTheTimerTheTubeAndTheBoard) {
    TFormHarness h;
    TFormMain& f = StartRound(h, LockerLevel(goTargetFruits));
    h.Frames(200);
    const int64_t elapsed = f.Rules.TubeTimer1.ElapsedMs();
    f.FormKeyPress(KeySpace);
    ASSERT_TRUE(f.Round.Paused());
    EXPECT_TRUE(f.Rules.ProgressTube1.Paused);
    f.Board.FallingFruits1.OnGroundHit(1, 1);
    h.Frames(30);
    EXPECT_EQ(f.Rules.TubeTimer1.ElapsedMs(), elapsed);
    EXPECT_EQ(f.Rules.ProgressTube1.ShownValue(), 0.0);
    f.FormKeyPress(KeySpace);
    h.Frames(1);
    EXPECT_GT(f.Rules.TubeTimer1.ElapsedMs(), elapsed);
}

TEST(FormMainRules, PausedRoundDrawsThePausedSignOverTheHud) {
    TFormHarness h;
    h.Level(1, 2, LockerLevel(goTargetFruits));
    TFormMain& f = h.Create();
    ASSERT_TRUE(f.Round.StartLevel(1, 2));
    f.GameScene.SetValue(gsMainGame);
    std::vector<std::string> draws = h.FrameDraws();
    EXPECT_FALSE(TFormHarness::Drew(draws, "Paused"));
    EXPECT_TRUE(TFormHarness::Drew(draws, "Lockers"));
    f.FormKeyPress(KeySpace);
    draws = h.FrameDraws();
    ASSERT_TRUE(TFormHarness::Drew(draws, "Paused"));
    EXPECT_EQ(draws.back(), "Paused");
    // The board is hidden while paused: no player studies it for free.
    EXPECT_FALSE(TFormHarness::Drew(draws, "Lockers"));
    // The side panel stands over the board.
    const auto at = [&](const char* name) {
        return std::find(draws.begin(), draws.end(), name) - draws.begin();
    };
    EXPECT_LT(at("ProgressTubeBG"), at("LeftPanel"));
}

// When time is up the board stops drawing and its tiles shake and fall in
// the lost-board effect, drawn with the board's pictures.
TEST(FormMainRules, TimeUpHandsTheBoardToTheBreakingEffect) {
    TFormHarness h;
    h.Level(1, 2, LockerLevel(goTargetFruits));
    TFormMain& f = h.Create();
    ASSERT_TRUE(f.Round.StartLevel(1, 2));
    f.Board.GameBoard1.CanDraw = true;
    f.GameScene.SetValue(gsMainGame);
    // A tile picked just before the clock ran out goes with the hidden board.
    f.Board.GameBoard1.MouseDown(215 + 46 * 4 + 23, 90 + 46 * 3 + 23, mbLeft);
    ASSERT_TRUE(f.Board.GameBoard1.Selected());
    f.Rules.TimeUp();
    EXPECT_EQ(f.GameScene.Value(), gsTimeUp);
    EXPECT_FALSE(f.Board.GameBoard1.Selected());
    const std::vector<std::string> draws = h.FrameDraws();
    EXPECT_TRUE(f.Rules.LostBoardEffect1.Active());
    EXPECT_GE(std::count(draws.begin(), draws.end(), "Lockers"), 100);
}

// A swap under way when the clock runs out goes no further: its tiles are
// free where they stood, in the breaking board, and no swapping pair moves
// over it.
TEST(FormMainRules, TimeUpDropsASwapUnderWay) {
    TFormHarness h;
    TLevelRecord level = LockerLevel(goTargetFruits);
    level.TargetFruitCount = 50;
    h.Level(1, 2, level);
    TFormMain& f = h.Create();
    ASSERT_TRUE(f.Round.StartLevel(1, 2));
    TGameBoard& board = f.Board.GameBoard1;
    board.CanDraw = true;
    f.GameScene.SetValue(gsMainGame);
    const uint8_t left = board.Tile(5, 4).LockerColor, right = board.Tile(6, 4).LockerColor;
    board.MouseDown(TileCentreX(5), TileCentreY(4), mbLeft);
    board.MouseDown(TileCentreX(6), TileCentreY(4), mbLeft);
    ASSERT_EQ(board.TileState(5, 4), tsSwapping);
    ASSERT_GT(f.Board.SwapEffect1.ActiveCount(), 0);
    f.Rules.TimeUp();
    EXPECT_EQ(f.Board.RuleViolation(), "");
    EXPECT_EQ(board.TileState(5, 4), tsFree);
    EXPECT_EQ(board.TileState(6, 4), tsFree);
    EXPECT_EQ(f.Board.SwapEffect1.ActiveCount(), 0);
    h.Frames(30);
    EXPECT_EQ(board.Tile(5, 4).LockerColor, left);
    EXPECT_EQ(board.Tile(6, 4).LockerColor, right);
    EXPECT_EQ(f.Board.RuleViolation(), "");
}

// Found flowers fly to their planters; the board is told which flowers are
// still missing and places none while one is in flight; the last planter
// filled wins.
TEST(FormMainRules, FindFlowersIsWonWhenEveryPlanterHoldsItsFlower) {
    TFormHarness h;
    TLevelRecord level = LockerLevel(goFindFlowers);
    level.FlowerSlots = 2;
    TFormMain& f = StartRound(h, level);
    TGameBoard& board = f.Board.GameBoard1;
    TFlowerIdxSet missing;
    board.OnUnobtainedFlowerIdxSetRequest(missing);
    EXPECT_TRUE(missing[1] && missing[2] && !missing[3]);
    bool can = false;
    board.OnCanAddFlowerQuestion(can);
    EXPECT_TRUE(can);

    f.Rules.NewFlowerFound({5, 5}, 1);
    board.OnCanAddFlowerQuestion(can);
    EXPECT_FALSE(can) << "a flower is in flight";
    for (int i = 0; i < 600 && !f.Rules.FlowerCollection1.Obtained(1); ++i) h.Frames(1);
    ASSERT_TRUE(f.Rules.FlowerCollection1.Obtained(1));
    EXPECT_EQ(f.GameScene.Value(), gsMainGame);
    EXPECT_EQ(f.Rules.Score1.Value(), 60);
    board.OnUnobtainedFlowerIdxSetRequest(missing);
    EXPECT_TRUE(!missing[1] && missing[2]);

    f.Rules.NewFlowerFound({2, 7}, 2);
    EXPECT_GT(h.FramesUntil(gsRoundClear, 600), 0);
    EXPECT_EQ(f.Rules.WinStepsRun(), 1);
    board.OnCanAddFlowerQuestion(can);
    EXPECT_FALSE(can) << "the collection is full";
}

// The play-again question after time up: yes starts the level again with a
// fresh clock, no leaves for the level selection through the iris.
TEST(FormMainRules, PlayAgainQuestionRestartsOrLeaves) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        TFormHarness h;
        TFormMain& f = StartRound(h, LockerLevel(goTargetFruits, 3));
        ASSERT_GT(h.FramesUntil(gsConfirmWindow, 600), 0);
        f.Confirm.ConfirmWindow1.OnHidingComplete(yes);
        if (!yes) {
            EXPECT_TRUE(f.SceneTransition1.Active());
            EXPECT_GT(h.FramesUntil(gsLevelSel, 40), 0);
        }
        EXPECT_EQ(f.GameScene.Value(), yes ? gsObjectiveInfo : gsLevelSel);
        if (yes) {
            EXPECT_FALSE(f.Rules.RoundOver());
            EXPECT_EQ(f.Rules.TubeTimer1.Phase(), TTubeTimer::tpHidden);
            EXPECT_TRUE(f.Board.GameBoard1.CanMatch);
        }
    }
}
