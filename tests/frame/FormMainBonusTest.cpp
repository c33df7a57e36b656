// The bonus stage on the main window: which won levels lead into it, the
// way in through the objective window, what the clicked ladybugs pay into
// the money, the tools and the letters, the clock that ends it with its
// results, the way out to the level selection, a stage left half-way, the
// pause, and the played flags in the player's record.
#include "frame/FormHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TLevelRecord Level(TGameObjective objective = goTargetFruits) {
    TLevelRecord level;
    level.Objective = objective;
    level.RoundTime = 100;
    level.TargetFruitCount = 200;
    StripeLockers(level);
    return level;
}

// The levels of an island up to Last exist; level Won is played and won,
// and its results are closed with their OK button.
TFormMain& WinAndCloseResults(TFormHarness& h, int island, int won, int last, bool playedBefore = false) {
    for (int level = 1; level <= last; ++level) h.Level(island, level, Level());
    TFormMain& f = h.Create({.RecordDraws = false});
    f.ResolveSizes();
    if (playedBefore) f.Bonus.BonusStageManager1.MarkPlayed(island, won);
    EXPECT_TRUE(f.Round.StartLevel(island, won));
    f.Round.ShowObjectiveInfo(island, won, goTargetFruits);
    f.Round.ObjectiveMouseDown();
    EXPECT_GT(h.FramesUntil(gsMainGame, 400), 0);
    h.Frames(30);
    f.Rules.WinRound();
    EXPECT_GT(h.FramesUntil(gsStageResult, 900), 0);
    for (int i = 0; i < 40 && f.Results.StageResultWindow1.Phase() != mwShown; ++i) h.Frames(1);
    f.Results.ResultOKButton1.OnClick();
    for (int i = 0; i < 200 && !f.Results.StageResultWindow1.IsHidden(); ++i) h.Frames(1);
    h.Frames(1);
    // A garden item the level made available is announced before anything follows.
    for (int i = 0; i < 400 && f.Garden.PlantAnnouncer1.Showing(); ++i) h.Frames(1);
    return f;
}

// Won 1-05 and its stage's objective window sent away: the ladybugs crawl
// and the clock runs. No ladybug comes by itself, so that only the ones a
// test places are there; the clock runs for ClockSeconds.
TFormMain& IntoTheStage(TFormHarness& h, int clockSeconds = 61) {
    TFormMain& f = WinAndCloseResults(h, 1, 5, 6);
    EXPECT_EQ(f.GameScene.Value(), gsObjectiveInfo);
    f.Bonus.BonusAnimals1.TriggerInterval = 1 << 30;
    f.Bonus.BonusAnimals1.SpecialTriggerInterval = 1 << 30;
    f.Bonus.BonusStageTimer1.Time = clockSeconds;
    h.Frames(40);
    h.Click(400, 300); // the window leaves at once
    EXPECT_GT(h.FramesUntil(gsBonusStage, 200), 0);
    return f;
}

// A still ladybug at (X, Y) carrying Kind, clicked in its middle through the
// window's mouse.
void PlaceAndClick(TFormHarness& h, int slot, int x, int y, TBonusKind kind, char letter = 0) {
    TBonusAnimals& animals = h.Form->Bonus.BonusAnimals1;
    TBonusAnimals::TAnimal a;
    a.X = x;
    a.Y = y;
    a.Bonus = kind;
    a.BonusAmount = kind == boMoney ? animals.MoneyBonusPerAnimal : 0;
    a.Special = kind == boLetter;
    a.Letter = letter;
    a.Alpha = 255;
    animals.PlaceAnimal(slot, a);
    h.Click(x + animals.AnimalWidth / 2, y + animals.AnimalHeight / 2);
}

} // namespace

TEST(FormMainBonus, AStageFollowsOnlyTheListedLevelsAndOnlyOnce) {
    const struct {
        int Island, Level;
        bool PlayedBefore;
        bool Stage;
    } cases[] = {
        {1, 5, false, true},  {1, 11, false, true}, {2, 4, false, true}, {5, 21, false, true},
        {1, 4, false, false}, {1, 6, false, false}, {1, 5, true, false}, {3, 16, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Island) + "-" + std::to_string(c.Level) +
                     (c.PlayedBefore ? " played" : ""));
        TFormHarness h;
        TFormMain& f = WinAndCloseResults(h, c.Island, c.Level, c.Level + 1, c.PlayedBefore);
        if (!c.Stage) {
            EXPECT_NE(f.GameScene.Value(), gsObjectiveInfo);
            EXPECT_GT(h.FramesUntil(gsLevelSel, 100), 0);
            continue;
        }
        // Straight from the results into the stage's objective window; the
        // stage is played from now on.
        EXPECT_EQ(f.GameScene.Value(), gsObjectiveInfo);
        EXPECT_EQ(f.Round.RoundObjective(), goBonusStage);
        EXPECT_EQ(f.Rules.CurrentObjective, goBonusStage);
        EXPECT_EQ(f.Bonus.BonusStageManager1.Scene, bsInitialInfo);
        EXPECT_TRUE(f.Bonus.BonusStageManager1.Played(c.Island, c.Level));
        EXPECT_FALSE(f.Bonus.BonusStageManager1.IsDue(c.Island, c.Level));
        EXPECT_EQ(f.Round.ObjectiveInfo1.ShowingTime, 3000);
        EXPECT_EQ(h.Music.back(), 9);
        // The island's values: the money of a ladybug, a bag and the word.
        const int money[6] = {0, 4, 5, 6, 7, 8};
        EXPECT_EQ(f.Bonus.BonusAnimals1.MoneyPerAnimal, money[c.Island]);
        EXPECT_EQ(f.Bonus.BonusAnimals1.AnimalKind, anLadybugs);
        EXPECT_EQ(f.Bonus.BonusAnimals1.MaxActiveAnimals, 8);
        EXPECT_FALSE(f.Bonus.Playing());
    }
}

TEST(FormMainBonus, LadybugsPayScoreMoneyToolsAndLettersAndTheClockEndsTheStage) {
    TFormHarness h;
    TFormMain& f = IntoTheStage(h, 4);
    EXPECT_EQ(f.Bonus.BonusStageManager1.Scene, bsPlaying);
    EXPECT_TRUE(f.Bonus.Playing());
    EXPECT_TRUE(f.Bonus.BonusStageTimer1.Running());
    const int score = f.Rules.Score1.Value(), money = f.Rules.Money1.Value();
    const int brooms = f.Profiles.Progress1.Record.BroomCount;
    h.Sounds.clear();

    PlaceAndClick(h, 0, 300, 200, boScore);
    PlaceAndClick(h, 1, 300, 400, boMoney);
    PlaceAndClick(h, 2, 500, 200, boBroom);
    PlaceAndClick(h, 3, 500, 400, boLetter, 'N');
    h.Click(700, 100); // a miss
    // Each hit: 12 score and the island's 4 money at once.
    EXPECT_EQ(f.Rules.Score1.Value(), score + 4 * 12);
    EXPECT_EQ(f.Rules.Money1.Value(), money + 4 * 4);
    EXPECT_EQ(f.Bonus.BonusAnimals1.AnimalsHit(), 4);
    EXPECT_EQ(f.Bonus.BonusAnimals1.Accuracy(), 80);
    // The bag, the broom and the letter fly to their places and count there.
    h.Frames(60);
    EXPECT_EQ(f.Rules.Money1.Value(), money + 4 * 4 + 35);
    EXPECT_EQ(f.Profiles.Progress1.Record.BroomCount, brooms + 1);
    EXPECT_TRUE(f.Bonus.AcquiredBonusLetters1.Acquired('N'));
    EXPECT_FALSE(f.Bonus.AcquiredBonusLetters1.AllAcquired());
    EXPECT_TRUE(TFormHarness::Drew(h.Sounds, "ToolAcquired"));
    EXPECT_TRUE(TFormHarness::Drew(h.Sounds, "BonusLetter"));

    // At 0 the ladybugs stop, the comment waves, then the results come.
    const int frames = h.FramesUntil(gsStageResult, 400);
    ASSERT_GT(frames, 0);
    EXPECT_FALSE(f.Bonus.BonusAnimals1.Spawning());
    EXPECT_EQ(f.Bonus.BonusStageTimer1.TimeLeft(), 0);
    EXPECT_EQ(f.Bonus.BonusStageManager1.Scene, bsScoring);
    EXPECT_TRUE(f.Bonus.ResultShowing());
    EXPECT_EQ(h.Music.back(), 11);
    const TBonusResultStats& stats = f.Bonus.BonusResultStats1;
    EXPECT_EQ(stats.AnimalsHit, 4);
    EXPECT_EQ(stats.Accuracy, 80);
    EXPECT_EQ(stats.AcquiredMoney, 4 * 4 + 35);
    EXPECT_EQ(stats.BONUSMoney, 0);
    EXPECT_EQ(f.Rules.Money1.Value(), money + 4 * 4 + 35);
    for (int i = 0; i < 40 && f.Results.StageResultWindow1.Phase() != mwShown; ++i) h.Frames(1);
    EXPECT_TRUE(TFormHarness::Drew(h.Sounds, "NotifyLow"));
    EXPECT_FALSE(TFormHarness::Drew(h.Sounds, "NotifyHigh"));
    h.Frames(10);
    EXPECT_EQ(stats.ShownMoney(), 51);

    // OK: the level selection of the island; the stage is over.
    f.Results.ResultOKButton1.OnClick();
    EXPECT_GT(h.FramesUntil(gsLevelSel, 200), 0);
    EXPECT_FALSE(f.Bonus.ResultShowing());
    EXPECT_EQ(f.Bonus.BonusStageManager1.Scene, bsInitialInfo);
    // The player's record as it is saved: the money, the broom and the flag.
    const TPlayerSaveRecord save = f.Profiles.CollectSave();
    EXPECT_EQ(save.Money, f.Rules.Money1.Value());
    EXPECT_EQ(save.BroomCount, brooms + 1);
    EXPECT_EQ(save.BonusStagesPlayed[4], 1);
}

TEST(FormMainBonus, TheWholeWordPaysItsMoneyOnceAtTheEnd) {
    TFormHarness h;
    TFormMain& f = IntoTheStage(h, 3);
    const int money = f.Rules.Money1.Value();
    const std::string word = "BONUS";
    for (int i = 0; i < 5; ++i) PlaceAndClick(h, i, 200 + 90 * i, 300, boLetter, word[size_t(i)]);
    EXPECT_TRUE(f.Bonus.BonusAnimals1.LettersToFind().empty());
    h.Frames(40);
    EXPECT_TRUE(f.Bonus.AcquiredBonusLetters1.AllAcquired());
    EXPECT_EQ(f.Rules.Money1.Value(), money + 5 * 4); // the word pays only at the end
    h.Sounds.clear();
    ASSERT_GT(h.FramesUntil(gsStageResult, 400), 0);
    EXPECT_EQ(f.Rules.Money1.Value(), money + 5 * 4 + 450);
    EXPECT_EQ(f.Bonus.BonusResultStats1.BONUSMoney, 450);
    for (int i = 0; i < 40 && f.Results.StageResultWindow1.Phase() != mwShown; ++i) h.Frames(1);
    EXPECT_TRUE(TFormHarness::Drew(h.Sounds, "NotifyHigh"));
    // With the word found the stage's money stands in full at once.
    h.Frames(1);
    EXPECT_EQ(f.Bonus.BonusResultStats1.ShownMoney(), 20);
    h.Frames(200);
    EXPECT_EQ(f.Rules.Money1.Value(), money + 5 * 4 + 450);
}

TEST(FormMainBonus, AStageLeftHalfWayIsGoneAndItsMoneyStays) {
    TFormHarness h;
    TFormMain& f = IntoTheStage(h);
    const int money = f.Rules.Money1.Value();
    PlaceAndClick(h, 0, 300, 200, boScore);
    EXPECT_EQ(f.Rules.Money1.Value(), money + 4);
    // The menu pauses the stage; leaving for the map ends it.
    f.FormKeyPress(KeyEscape);
    ASSERT_EQ(f.GameScene.Value(), gsInGameMenu);
    EXPECT_TRUE(f.Round.Paused());
    EXPECT_TRUE(f.Bonus.BonusStageTimer1.Paused());
    EXPECT_FALSE(f.InGameMenu.RestartButton.Enabled);
    f.InGameMenu.LeaveQuestionAnswered(true);
    EXPECT_GT(h.FramesUntil(gsMap, 100), 0);
    EXPECT_FALSE(f.Bonus.Playing());
    EXPECT_FALSE(f.Bonus.BonusAnimals1.Started());
    EXPECT_EQ(f.Rules.Money1.Value(), money + 4);
    EXPECT_FALSE(f.Bonus.BonusStageManager1.IsDue(1, 5));
    EXPECT_EQ(f.Profiles.CollectSave().BonusStagesPlayed[4], 1);
    // Winning the level again leads to the level selection.
    ASSERT_TRUE(f.Round.StartLevel(1, 5));
    f.Round.ShowObjectiveInfo(1, 5, goTargetFruits);
    f.Round.ObjectiveMouseDown();
    ASSERT_GT(h.FramesUntil(gsMainGame, 400), 0);
    f.Rules.WinRound();
    ASSERT_GT(h.FramesUntil(gsStageResult, 900), 0);
    for (int i = 0; i < 40 && f.Results.StageResultWindow1.Phase() != mwShown; ++i) h.Frames(1);
    f.Results.ResultOKButton1.OnClick();
    EXPECT_GT(h.FramesUntil(gsLevelSel, 300), 0);
}

TEST(FormMainBonus, SpacePausesTheStageItsClockAndItsLadybugs) {
    TFormHarness h;
    TFormMain& f = IntoTheStage(h);
    h.Frames(10);
    const int left = f.Bonus.BonusStageTimer1.TimeLeft();
    f.FormKeyPress(KeySpace);
    EXPECT_TRUE(f.Round.Paused());
    h.Frames(30);
    EXPECT_EQ(f.Bonus.BonusStageTimer1.TimeLeft(), left);
    // Paused, a click on a ladybug does nothing.
    TBonusAnimals::TAnimal a;
    a.X = 300;
    a.Y = 200;
    f.Bonus.BonusAnimals1.PlaceAnimal(0, a);
    h.Click(310, 210);
    EXPECT_EQ(f.Bonus.BonusAnimals1.Clicks(), 0);
    int x = 0, y = 0;
    EXPECT_FALSE(f.Bonus.BestLadybugCentre(x, y));
    f.FormKeyPress(KeySpace);
    EXPECT_FALSE(f.Round.Paused());
    h.Frames(1);
    EXPECT_EQ(f.Bonus.BonusStageTimer1.TimeLeft(), left - 30);
    // The bot's question answers with the ladybug's middle, a click there hits it.
    const TBonusAnimals::TAnimal& placed = f.Bonus.BonusAnimals1.Animal(0);
    ASSERT_TRUE(f.Bonus.BestLadybugCentre(x, y));
    const TRect box = f.Bonus.BonusAnimals1.HitBox(placed);
    EXPECT_EQ(x, box.Left + f.Bonus.BonusAnimals1.AnimalWidth / 2);
    h.Click(x, y);
    EXPECT_EQ(f.Bonus.BonusAnimals1.AnimalsHit(), 1);
}

TEST(FormMainBonus, LadybugsCarryNoToolThePlayerCannotTake) {
    TFormHarness h;
    TFormMain& f = h.Create({.RecordDraws = false});
    f.Profiles.Progress1.Record.AerosolCount = 9;
    f.Profiles.Progress1.Record.BroomCount = 8;
    bool may = true;
    f.Bonus.BonusAnimals1.OnMayAddToolQuestion(boAerosol, may);
    EXPECT_FALSE(may);
    f.Bonus.BonusAnimals1.OnMayAddToolQuestion(boBroom, may);
    EXPECT_TRUE(may);
}

TEST(FormMainBonus, ThePlayedFlagsTravelWithThePlayersRecord) {
    TFormHarness h;
    TFormMain& f = h.Create({.RecordDraws = false});
    TPlayerSaveRecord save = f.Profiles.CollectSave();
    EXPECT_EQ(save.BonusStagesPlayed[(2 - 1) * 30 + (10 - 1)], 0);
    save.BonusStagesPlayed[(2 - 1) * 30 + (10 - 1)] = 1;
    f.Profiles.ApplySave(save);
    EXPECT_FALSE(f.Bonus.BonusStageManager1.IsDue(2, 10));
    EXPECT_TRUE(f.Bonus.BonusStageManager1.IsDue(2, 4));
    f.Bonus.BonusStageManager1.MarkPlayed(5, 21);
    EXPECT_EQ(f.Profiles.CollectSave().BonusStagesPlayed[(5 - 1) * 30 + (21 - 1)], 1);
    // A new player has played none.
    f.Profiles.ApplySave(f.Profiles.DefaultSave);
    EXPECT_TRUE(f.Bonus.BonusStageManager1.IsDue(2, 10));
}
