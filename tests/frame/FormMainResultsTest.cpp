// The round's head-up display, its score, money and combos, and the results
// of a won round on the main window: the panels sliding in, what fruits and
// combos pay, the medal and the money bonus paid at the win, the results
// window, its figures and its way out.
#include "frame/FormHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/GameTexts.h"
#include "round/RoundScoring.h"

namespace {

// Closed lockers in stripes: nothing groups by itself, so only what a test
// hands the window counts.
TLevelRecord LockerLevel(TGameObjective objective, int seconds = 100) {
    TLevelRecord level;
    level.Objective = objective;
    level.RoundTime = seconds;
    level.TargetFruitCount = 200;
    level.TargetBananas = 50;
    level.FlowerSlots = 2;
    level.MonsterEnergy = 10;
    TSimpleObjectArray frames;
    frames.At(9, 9) = 1;
    level.LockerFrames = frames.Items;
    StripeLockers(level);
    return level;
}

// The level started and the objective window gone: the round runs.
TFormMain& StartRound(TFormHarness& h, const TLevelRecord& level, int island = 2, int number = 3) {
    h.Level(island, number, level);
    TFormMain& f = h.Create({.RecordDraws = false});
    EXPECT_TRUE(f.Round.StartLevel(island, number));
    f.Round.ShowObjectiveInfo(island, number, TGameObjective(level.Objective));
    f.Round.ObjectiveMouseDown();
    EXPECT_GT(h.FramesUntil(gsMainGame, 400), 0);
    return f;
}

// Frames until the round timer has counted the given seconds.
void PlayFor(TFormHarness& h, int seconds) {
    TTubeTimer& timer = h.Form->Rules.TubeTimer1;
    for (int i = 0; i < 20000 && !(timer.Running() && timer.PlayingTime() >= seconds); ++i) h.Frames(1);
    ASSERT_EQ(timer.PlayingTime(), seconds);
}

const TDrawCall* Last(TFormHarness& h, const char* name) {
    return h.Images.LastOf(name);
}

} // namespace

// The side panel slides in from the left at 3 pixels a frame and the money
// panel drops in at 1, carrying their figures, logo and button; both end at
// rest where the board's mock-up puts them.
TEST(FormMainHud, PanelsSlideInCarryingTheirContentsAndEndInPlace) {
    TFormHarness h;
    h.Level(2, 3, LockerLevel(goTargetFruits));
    TFormMain& f = h.Create();
    ASSERT_TRUE(f.Round.StartLevel(2, 3));
    f.Round.ShowObjectiveInfo(2, 3, goTargetFruits);
    h.Images.Clear();
    h.Frames(10);
    ASSERT_NE(Last(h, "LeftPanel"), nullptr);
    EXPECT_EQ(Last(h, "LeftPanel")->X, -170 + 30);
    EXPECT_EQ(f.Rules.IslandDigit1.Left, -170 + 30 + 35);
    EXPECT_EQ(f.Rules.MenuButton1.Left, -170 + 30 + 41);
    EXPECT_EQ(Last(h, "MoneyPanel")->Y, -70 + 10);
    EXPECT_EQ(f.Rules.Money1.Top, -70 + 10 + 20);
    h.Frames(70);
    h.Images.Clear();
    h.Frames(1);
    const struct {
        const char* Name;
        float X, Y;
    } places[] = {
        {"LeftPanel", 0, 0},           {"MoneyPanel", 643, 0},      {"ObjectiveLogo", 46, 78},
        {"InGameMenuButton", 41, 548}, {"LevelInfoDigit", 103, 33}, // the level's second figure
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.Name);
        const TDrawCall* call = Last(h, p.Name);
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->X, p.X);
        EXPECT_EQ(call->Y, p.Y);
    }
    EXPECT_EQ(f.Rules.SidePanel1.Phase(), mwShown);
    EXPECT_EQ(f.Rules.IslandDigit1.Left, 35);
    EXPECT_EQ(f.Rules.Score1.Left, 71);
    EXPECT_EQ(f.Rules.Score1.Top, 484);
    EXPECT_EQ(f.Rules.Money1.Left, 643 + 92);
    EXPECT_EQ(f.Rules.Money1.Top, 20);
    // Played again, the panels stay where they are.
    ASSERT_TRUE(f.Round.StartLevel(2, 3));
    h.Images.Clear();
    h.Frames(1);
    EXPECT_EQ(Last(h, "LeftPanel")->X, 0);
    EXPECT_EQ(Last(h, "MoneyPanel")->Y, 0);
    // Left for the menu, the next round slides them in afresh.
    f.GameScene.SetValue(gsMenu);
    EXPECT_TRUE(f.Rules.SidePanel1.IsHidden());
    ASSERT_TRUE(f.Round.StartLevel(2, 3));
    f.GameScene.SetValue(gsObjectiveInfo);
    h.Images.Clear();
    h.Frames(1);
    EXPECT_EQ(Last(h, "LeftPanel")->X, -170 + 3);
}

// The menu button in its place on the side panel opens the in-game menu
// over the paused round; Escape does the same, and nothing while the
// button is disabled.
TEST(FormMainHud, MenuButtonOpensTheInGameMenu) {
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "the button");
        TFormHarness h;
        TFormMain& f = StartRound(h, LockerLevel(goTargetFruits));
        h.Frames(60);
        f.ResolveSizes();
        f.Rules.MenuButton1.Enabled = false;
        f.FormKeyPress(KeyEscape);
        h.Click(f.Rules.MenuButton1.Left + 10, f.Rules.MenuButton1.Top + 10);
        EXPECT_EQ(f.GameScene.Value(), gsMainGame);
        EXPECT_FALSE(f.Round.Paused());
        f.Rules.MenuButton1.Enabled = true;
        if (escape)
            f.FormKeyPress(KeyEscape);
        else
            h.Click(f.Rules.MenuButton1.Left + 10, f.Rules.MenuButton1.Top + 10);
        EXPECT_EQ(f.GameScene.Value(), gsInGameMenu);
        EXPECT_TRUE(f.Round.Paused());
    }
}

// What the round pays: 3 for each collected fruit (also the level score), 25
// for a frame, and for an arriving combo 3 per fruit it is worth; the combo's
// money (per fruit 7..11 by island) waits for the win. Cascades and swaps
// alike count landed fruits towards a fruit rain.
TEST(FormMainScore, FruitsFramesAndCombosPayTheirScoreAndMoney) {
    struct Combo {
        TComboItemKind Kind;
        int Count;
    };
    const struct Case {
        const char* Name;
        int Island;
        int Fruits;
        int Frames;
        std::vector<Combo> Combos;
        int Score, LevelScore, ComboMoney;
    } cases[] = {
        {"three fruits", 1, 3, 0, {}, 9, 9, 0},
        {"a 5x match on island 1", 1, 5, 0, {{ciMatchX, 5}}, 30, 15, 35},
        {"a double match on island 3", 3, 6, 0, {{ciDoubleMatch, 0}}, 36, 18, 54},
        {"a fruit rain on island 5", 5, 14, 0, {{ciFruitRain, 0}}, 102, 42, 220},
        {"everything on island 4",
         4,
         7,
         2,
         {{ciMatchX, 7}, {ciDoubleMatch, 0}, {ciFruitRain, 0}},
         170,
         21,
         330},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFormHarness h;
        TFormMain& f = StartRound(h, LockerLevel(goTargetFruits), c.Island, 3);
        EXPECT_EQ(f.Rules.Combos1.MoneyPerFruitCombo, 6 + c.Island);
        for (int i = 0; i < c.Fruits; ++i) f.Board.FallingFruits1.OnGroundHit(1 + i % 3, 1);
        TSimpleObjectArray frame;
        frame.At(9, 9) = 1;
        for (int i = 0; i < c.Frames; ++i) f.Board.LockerFrames1.OnLockerFrameEffectRequest({9, 9});
        for (const Combo& combo : c.Combos)
            f.Rules.Combos1.OnAComboArrive(combo.Kind, combo.Count, {180, 264});
        EXPECT_EQ(f.Rules.Score1.Value(), c.Score);
        EXPECT_EQ(f.Rules.LevelScore(), c.LevelScore);
        EXPECT_EQ(f.Rules.Combos1.TotalMoneyBonus, c.ComboMoney);
        EXPECT_EQ(f.Rules.Money1.Value(), 0) << "combo money waits for the win";
        EXPECT_EQ(f.Rules.MoneyEffect1.ActiveCount(), int(c.Combos.size()));
    }
}

// A swap's group reaches the combos: five bananas swapped on the right give
// a 5x popup on the right; a cascade's group asks for no combo check. Once
// the round is won nothing more is paid.
TEST(FormMainScore, TheBoardsGroupsReachTheCombosAndAWonRoundPaysNoMore) {
    TFormHarness h;
    TFormMain& f = StartRound(h, LockerLevel(goClearTiles));
    TBoardData grid;
    TSimpleObjectArray group;
    for (int X = 4; X <= 8; ++X) {
        grid.At(X, 5).ObjectKind = okFruit;
        grid.At(X, 5).FruitCode = 1;
        group.At(X, 5) = 1;
    }
    TGameBoard& board = f.Board.GameBoard1;
    // Only the level's fruit colours 1..5 are counted by the combo check.
    EXPECT_EQ(f.Rules.Combos1.FruitColorCount, 5);
    board.OnGroupedFruitsEffectRequest(grid, group, false, {7, 5});
    EXPECT_EQ(f.Rules.Combos1.ActiveOnSide(1), 0) << "a cascade checks no combo";
    board.OnGroupedFruitsEffectRequest(grid, group, true, {7, 5});
    EXPECT_EQ(f.Rules.Combos1.ActiveOnSide(1), 1);
    EXPECT_TRUE(TFormHarness::Drew(h.Sounds, "Combo"));
    // A pause holds it where it is: nothing arrives, nothing pays.
    f.FormKeyPress(KeySpace);
    ASSERT_TRUE(f.Round.Paused());
    h.Frames(90);
    EXPECT_EQ(f.Rules.Combos1.TotalMoneyBonus, 0);
    f.FormKeyPress(KeySpace);
    // Sliding in, it arrives and pays.
    for (int i = 0; i < 60 && f.Rules.Combos1.TotalMoneyBonus == 0; ++i) h.Frames(1);
    EXPECT_EQ(f.Rules.Combos1.TotalMoneyBonus, 5 * 8);
    EXPECT_EQ(f.Rules.Score1.Value(), 15);

    f.Rules.WinRound();
    const int score = f.Rules.Score1.Value();
    f.Board.FallingFruits1.OnGroundHit(1, 1);
    f.Rules.Combos1.OnAComboArrive(ciFruitRain, 0, {388, 540});
    board.OnGroupedFruitsEffectRequest(grid, group, true, {2, 5});
    EXPECT_EQ(f.Rules.Score1.Value(), score);
    EXPECT_EQ(f.Rules.LevelScore(), 0);
    EXPECT_EQ(f.Rules.Combos1.ActiveOnSide(0), 0);
}

// A money bag reaching the money panel pays its amount with its sound.
TEST(FormMainScore, AFlowingMoneyBagPaysOnArrival) {
    TFormHarness h;
    TFormMain& f = StartRound(h, LockerLevel(goTargetFruits));
    f.Rules.FlowingMoneyIcon1.OnArrive(120);
    EXPECT_EQ(f.Rules.Money1.Value(), 120);
    EXPECT_TRUE(TFormHarness::Drew(h.Sounds, "ToolAcquired"));
}

// A found flower stretching over the board: its sound, stars over the four
// middle tiles and its name in the flower-name comment.
TEST(FormMainScore, AFoundFlowerShowsItsNameAndStars) {
    std::string error;
    ASSERT_TRUE(GameTexts().AddFile("Flowers", "Flower2 = 12345\n", error)) << error;
    TFormHarness h;
    TFormMain& f = StartRound(h, LockerLevel(goFindFlowers));
    f.Board.StarsEffect1.ClearAll();
    f.Rules.NewFlowerEffect1.OnStretchingStarsEffectRequest(2);
    EXPECT_TRUE(TFormHarness::Drew(h.Sounds, "FlowerFound"));
    EXPECT_EQ(f.Board.StarsEffect1.ActiveCount(), 4 * TStarsEffect::StarsPerTile);
    EXPECT_EQ(f.Rules.GameComment2.CommentType(), coCustomText);
    EXPECT_EQ(f.Rules.GameComment2.LetterCount(), 5);
    EXPECT_EQ(f.Rules.GameComment1.CommentType(), coGo) << "the round comment is left alone";
}

// A trophy earned on the way is announced before the win goes on; with no
// answer the win goes on at once. Either way the win step runs once.
TEST(FormMainResults, AWaitingTrophyHoldsTheWinUntilItsAnnouncementEnds) {
    for (bool waiting : {false, true}) {
        SCOPED_TRACE(waiting ? "a trophy waits" : "none waits");
        TFormHarness h;
        TFormMain& f = StartRound(h, LockerLevel(goTargetFruits));
        if (waiting) f.Rules.OnTrophyWaitingQuestion = [] { return true; };
        f.Rules.WinRound();
        f.Rules.WinRound();
        EXPECT_EQ(f.GameScene.Value(), waiting ? gsMainGame : gsRoundClear);
        EXPECT_EQ(f.Rules.WinDeferred(), waiting);
        EXPECT_EQ(f.Rules.RoundOver(), !waiting);
        f.Rules.ResumeDeferredWin();
        f.Rules.ResumeDeferredWin();
        EXPECT_EQ(f.GameScene.Value(), gsRoundClear);
        EXPECT_EQ(f.Rules.WinStepsRun(), 1);
        EXPECT_FALSE(f.Rules.WinDeferred());
    }
}

// Two win signals in one frame pay the round's bonus once.
TEST(FormMainResults, TwoWinSignalsPayOnce) {
    TFormHarness h;
    TFormMain& f = StartRound(h, LockerLevel(goClearTiles));
    int results = 0;
    f.Results.OnRoundResult = [&](const TRoundResult&) { ++results; };
    TSimpleObjectArray frame;
    frame.At(9, 9) = 1;
    f.Board.GameBoard1.OnRemoveLockerFrames(frame);
    f.Rules.WinRound();
    h.Frames(1);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(f.Rules.Money1.Value(), 1050);
}

// Won at 50 s of 100 on island 2 with a 5x combo: silver, 997 + 40 money,
// paid at once and rounded to 1040; the best time before was 60 s, so the
// result hands a new best on. The window slides down, rings for silver,
// counts the money up and its OK button leaves for the level selection with
// the panels sliding out.
TEST(FormMainResults, TheResultsWindowShowsTheRoundAndLeavesForTheLevelSelection) {
    TFormHarness h;
    TFormMain& f = StartRound(h, LockerLevel(goTargetFruits, 100));
    std::vector<TRoundResult> handed;
    std::vector<std::pair<int, int>> asked;
    f.Results.OnBestTimeQuestion = [&](int island, int level) {
        asked.push_back({island, level});
        return 60;
    };
    f.Results.OnRoundResult = [&](const TRoundResult& r) { handed.push_back(r); };
    for (int i = 0; i < 4; ++i) f.Board.FallingFruits1.OnGroundHit(2, 1);
    f.Rules.Combos1.OnAComboArrive(ciMatchX, 5, {655, 129});
    PlayFor(h, 50);
    f.Rules.WinRound();
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{2, 3}}));
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].Island, 2);
    EXPECT_EQ(handed[0].Level, 3);
    EXPECT_EQ(handed[0].PlayingTime, 50);
    EXPECT_EQ(handed[0].Medal, mdSilver);
    EXPECT_EQ(handed[0].LevelScore, 12);
    EXPECT_EQ(handed[0].MoneyBonus, 997 + 40);
    EXPECT_TRUE(handed[0].NewBestTime);
    EXPECT_EQ(f.Rules.Money1.Value(), 1040);
    TResultStats& stats = f.Results.ResultStats1;
    EXPECT_EQ(stats.PlayingTime, 50);
    EXPECT_EQ(stats.BestTime, 60);
    EXPECT_EQ(stats.LevelScore, 12);
    EXPECT_EQ(stats.MoneyBonus, 1037);
    EXPECT_EQ(stats.ProgressingMoneyStep, 40);

    ASSERT_GT(h.FramesUntil(gsStageResult, 900), 0);
    EXPECT_EQ(f.Results.StageResultWindow1.Phase(), mwShowing);
    EXPECT_FALSE(TFormHarness::Drew(h.Sounds, "NotifyLow"));
    for (int i = 0; i < 20 && f.Results.StageResultWindow1.Phase() != mwShown; ++i) h.Frames(1);
    ASSERT_EQ(f.Results.StageResultWindow1.Phase(), mwShown);
    EXPECT_EQ(f.Results.StageResultWindow1.X(), 235);
    EXPECT_EQ(f.Results.StageResultWindow1.Y(), 119);
    EXPECT_EQ(f.Results.ResultMedal1.Left, 235 + TResultMedal::InWindowX);
    EXPECT_TRUE(TFormHarness::Drew(h.Sounds, "NotifyLow"));
    EXPECT_FALSE(TFormHarness::Drew(h.Sounds, "NotifyHigh"));
    EXPECT_TRUE(f.Results.VevuScoring1.Flying());
    // 1037 by 40 a frame from the frame the window came to rest: 26 frames.
    EXPECT_EQ(stats.ShownMoney(), 40);
    h.Frames(24);
    EXPECT_EQ(stats.ShownMoney(), 1000);
    h.Frames(1);
    EXPECT_EQ(stats.ShownMoney(), 1037);
    EXPECT_FALSE(stats.Counting());

    // Presses elsewhere do nothing; the OK button closes the window.
    h.Click(100, 100);
    EXPECT_EQ(f.Results.StageResultWindow1.Phase(), mwShown);
    f.ResolveSizes();
    h.Frames(1);
    h.Click(235 + TResultsController::OKButtonX + 20, 119 + TResultsController::OKButtonY + 10);
    EXPECT_EQ(f.Results.StageResultWindow1.Phase(), mwHiding);
    EXPECT_EQ(f.Rules.SidePanel1.Phase(), mwHiding);
    EXPECT_EQ(f.Rules.MoneyPanelMover1.Phase(), pmHiding);
    EXPECT_GT(h.FramesUntil(gsLevelSel, 100), 0);
}

// The medal of the round's time with its sound, and the little fairy's
// flight except after the first island's boss.
TEST(FormMainResults, MedalSoundAndTheFairysFlight) {
    const struct {
        TGameObjective Objective;
        int Island;
        bool Flies;
    } cases[] = {{goBeatMonster, 1, false}, {goBeatMonster, 2, true}, {goCollectFruits, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Objective) + " on island " + std::to_string(c.Island));
        TFormHarness h;
        TFormMain& f = StartRound(h, LockerLevel(c.Objective), c.Island, 12);
        f.Rules.WinRound();
        EXPECT_EQ(f.Results.ResultMedal1.MedalKind(), mdGold);
        EXPECT_EQ(f.Rules.GameComment1.CommentType(),
                  c.Objective == goBeatMonster ? coBossVictory : coGameRoundClear);
        ASSERT_GT(h.FramesUntil(gsStageResult, 900), 0);
        h.Frames(12);
        EXPECT_TRUE(TFormHarness::Drew(h.Sounds, "NotifyHigh"));
        EXPECT_EQ(f.Results.VevuScoring1.Flying(), c.Flies);
        EXPECT_EQ(f.Results.ResultStats1.BestTime, 0);
        EXPECT_TRUE(f.Results.LastResult().NewBestTime);
    }
}
