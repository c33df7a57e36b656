// The bonus stage around its animals: which levels a stage follows and that
// it is offered once, the clock that ends it, the letters of the word, their
// flight, the result figures and a tool flying to the side panel.

#include "actors/AcquiredBonusLetters.h"
#include "actors/BonusResultStats.h"
#include "actors/BonusStageManager.h"
#include "actors/BonusStageTimer.h"
#include "actors/FlowingBonusLetters.h"
#include "actors/FlowingTool.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/AudioRoutines.h"
#include "engine/GameTexts.h"
#include "engine/GlobalGameText.h"
#include "engine/RecordingImageList.h"

// StageFollows is checked over a grid wider than the listed pairs, islands 0 to 6 and levels 0 to
// 31, so pairs outside the listed islands and levels must also give false. Each listed pair adds
// one to follows, which gives the 15 checked after the loops.
TEST(BonusStageManager, AStageFollowsOnlyTheListedLevels) {
    const std::set<std::pair<int, int>> listed = {
        {1, 5}, {1, 11}, {2, 4},  {2, 10}, {2, 15}, {3, 2},  {3, 9},  {3, 16},
        {4, 5}, {4, 13}, {4, 21}, {5, 4},  {5, 10}, {5, 15}, {5, 21},
    };
    int follows = 0;
    for (int island = 0; island <= 6; ++island)
        for (int level = 0; level <= 31; ++level) {
            const bool expected = listed.count({island, level}) > 0;
            EXPECT_EQ(TBonusStageManager::StageFollows(island, level), expected) << island << "-" << level;
            follows += expected;
        }
    EXPECT_EQ(follows, 15);
    // Island 5 has four listed levels, 4, 10, 15 and 21; island 3 has 2, 9 and 16, so index 2
    // counts from zero to 16 and index 3, past the end, gives 0.
    EXPECT_EQ(TBonusStageManager::StagesOfIsland(5), 4);
    EXPECT_EQ(TBonusStageManager::StageLevel(3, 2), 16);
    EXPECT_EQ(TBonusStageManager::StageLevel(3, 3), 0);
}

TEST(BonusStageManager, AStageIsDueOnceAndItsFlagsTravelWithThePlayer) {
    struct Case {
        int Island, Level;
        bool DueBefore;
    };
    // The cases mix listed levels with 1-6, which is not a stage level, and with islands 0 and 6,
    // which have none; none of them is due once MarkPlayed has run.
    const Case cases[] = {{1, 5, true}, {1, 11, true}, {1, 6, false}, {5, 21, true},
                          {3, 2, true}, {0, 5, false}, {6, 4, false}};
    TBonusStageManager m;
    EXPECT_EQ(m.Scene, bsInitialInfo);
    for (const Case& c : cases) {
        EXPECT_EQ(m.IsDue(c.Island, c.Level), c.DueBefore) << c.Island << "-" << c.Level;
        m.MarkPlayed(c.Island, c.Level);
        EXPECT_FALSE(m.IsDue(c.Island, c.Level)) << c.Island << "-" << c.Level;
    }
    // Marking a level without a stage is kept, but offers nothing.
    EXPECT_TRUE(m.Played(1, 6));
    // The record's bytes: island-major, any non-zero byte played.
    TBonusStageManager::TPlayedFlags flags{};
    // Island 2, level 10 sits at (2 - 1) * 30 + (10 - 1) = 39; the byte 7 reads as played, and
    // PlayedFlags gives it back as 1.
    flags[(2 - 1) * 30 + (10 - 1)] = 7;
    TBonusStageManager other;
    other.SetPlayedFlags(flags);
    EXPECT_FALSE(other.IsDue(2, 10));
    EXPECT_TRUE(other.IsDue(2, 4));
    EXPECT_EQ(other.PlayedFlags()[(2 - 1) * 30 + (10 - 1)], 1);
    // SetPlayedFlags replaces every flag: m never marked 2-10, so copying its record makes 2-10
    // due again for other.
    other.SetPlayedFlags(m.PlayedFlags());
    EXPECT_FALSE(other.IsDue(1, 5));
    EXPECT_TRUE(other.IsDue(2, 10));
}

TEST(BonusStageTimer, TheClockEndsTheStageAtZeroOnceAndHoldsWhilePaused) {
    TRecordingImageList images;
    TBonusStageTimer timer;
    timer.VrtImgList = &images;
    int timeUps = 0;
    timer.OnTimeUp = [&] { ++timeUps; };
    timer.Restart();
    // The clock starts at 61000 ms and runs down 30 ms a counted frame.
    EXPECT_EQ(timer.TimeLeft(), 61000);
    EXPECT_EQ(timer.Alpha(), 0);
    for (int i = 0; i < 100; ++i) timer.UpdateAndDraw(); // not started: nothing counts
    EXPECT_EQ(timer.TimeLeft(), 61000);
    timer.Start();
    timer.UpdateAndDraw();
    // The first counted frame takes 61000 - 30 = 60970 and raises the alpha from 0 to 10.
    EXPECT_EQ(timer.TimeLeft(), 60970);
    EXPECT_EQ(timer.Alpha(), 10);
    timer.SetPaused(true);
    for (int i = 0; i < 50; ++i) timer.UpdateAndDraw();
    EXPECT_EQ(timer.TimeLeft(), 60970);
    timer.SetPaused(false);
    // 61 s are 2034 frames of 30 ms; the first one has run.
    for (int i = 0; i < 2032; ++i) timer.UpdateAndDraw();
    // The first frame and 2032 more make 2033 frames, 60990 ms, so 10 ms are left: SecondsLeft
    // already shows 0, but OnTimeUp has not fired.
    EXPECT_EQ(timeUps, 0);
    EXPECT_EQ(timer.SecondsLeft(), 0);
    // The 2034th frame stops the clock at 0 rather than at -20, and fires OnTimeUp.
    timer.UpdateAndDraw();
    EXPECT_EQ(timer.TimeLeft(), 0);
    EXPECT_EQ(timeUps, 1);
    // Three hundred more frames at zero leave the count at one.
    for (int i = 0; i < 300; ++i) timer.UpdateAndDraw();
    EXPECT_EQ(timeUps, 1);
    // The hand has gone round; the two digits show 00.
    EXPECT_DOUBLE_EQ(timer.TargetAngle(), 360);
    EXPECT_DOUBLE_EQ(timer.ArrowAngle(), 360);
    images.Clear();
    timer.UpdateAndDraw();
    std::vector<int> digits;
    for (const TDrawCall& d : images.Calls)
        if (d.Name == "BonusStageDigit") digits.push_back(d.PatternIndex);
    EXPECT_EQ(digits, (std::vector<int>{0, 0}));
    // After FadeOut, 26 frames bring the alpha to 0, and a timer at alpha 0 makes no draw call.
    timer.FadeOut();
    for (int i = 0; i < 26; ++i) timer.UpdateAndDraw();
    EXPECT_EQ(timer.Alpha(), 0);
    images.Clear();
    timer.UpdateAndDraw();
    EXPECT_TRUE(images.Calls.empty());
}

TEST(BonusStageTimer, TheHandEasesToTheTimeGoneAndTheDigitsSitSideBySide) {
    TRecordingImageList images;
    TBonusStageTimer timer;
    timer.VrtImgList = &images;
    // The digit width sets the gap: the second digit lands DigitWidth + 1 = 31 px right of the
    // first.
    timer.DigitWidth = 30;
    timer.Restart();
    timer.Start();
    // After 1 s the shown seconds change (61 -> 60 at once, then 59): the
    // hand aims at the share gone and moves 2 degrees a frame.
    for (int i = 0; i < 40; ++i) timer.UpdateAndDraw();
    // Forty frames are 1200 ms of counting, yet the expected target is taken from 1020 ms of the
    // 61000, about 6.02 degrees.
    EXPECT_NEAR(timer.TargetAngle(), 1020.0 / 61000 * 360, 1e-9);
    EXPECT_LE(timer.ArrowAngle(), timer.TargetAngle());
    images.Clear();
    timer.UpdateAndDraw();
    std::vector<TDrawCall> digits;
    for (const TDrawCall& d : images.Calls)
        if (d.Name == "BonusStageDigit") digits.push_back(d);
    ASSERT_EQ(digits.size(), 2u);
    // The two digits read 59.
    EXPECT_EQ(digits[0].PatternIndex, 5);
    EXPECT_EQ(digits[1].PatternIndex, 9);
    EXPECT_FLOAT_EQ(digits[0].X, 400 + 26);
    EXPECT_FLOAT_EQ(digits[1].X, 400 + 26 + 31);
    EXPECT_FLOAT_EQ(digits[0].Y, 5 + 103);
}

TEST(BonusLetters, AllFiveLettersCompleteTheWordOnce) {
    TAcquiredBonusLetters letters;
    TRecordingImageList images;
    letters.VrtImgList = &images;
    int completes = 0;
    letters.OnComplete = [&] { ++completes; };
    letters.ResetLetters();
    struct Step {
        char Letter;
        int Count;
        bool All;
    };
    // 'X' is not in the word and a letter already held adds nothing, so the count only moves on
    // new letters of BONUS; the final 'B' leaves the count at 5 and OnComplete at one call.
    const Step steps[] = {{'O', 1, false}, {'O', 1, false}, {'X', 1, false}, {'S', 2, false},
                          {'B', 3, false}, {'U', 4, false}, {'N', 5, true},  {'B', 5, true}};
    for (const Step& s : steps) {
        letters.Acquire(s.Letter);
        EXPECT_EQ(letters.AcquiredCount(), s.Count) << s.Letter;
        EXPECT_EQ(letters.AllAcquired(), s.All) << s.Letter;
    }
    EXPECT_EQ(completes, 1);
    // Each place shows its lit letter under the shine of the whole word.
    for (int i = 0; i < 20; ++i) letters.UpdateAndDraw();
    images.Clear();
    letters.UpdateAndDraw();
    // Ten calls come as shine and letter in turn; the five lit letters use patterns 5 to 9, the
    // last place at x 740. The shine starts 20 px left of the first place at 614.
    ASSERT_EQ(images.Calls.size(), 10u);
    EXPECT_EQ(images.Calls[0].Name, "BonusLetterShine");
    EXPECT_EQ(images.Calls[0].Alpha(), 30);
    EXPECT_FLOAT_EQ(images.Calls[0].X, 614 - 20);
    EXPECT_EQ(images.Calls[1].PatternIndex, 5);
    EXPECT_FLOAT_EQ(images.Calls[9].X, 740);
    EXPECT_EQ(images.Calls[9].PatternIndex, 9);
    // A new stage starts with the faint letters, and completes again.
    letters.ResetLetters();
    images.Clear();
    letters.UpdateAndDraw();
    // After ResetLetters only the five faint letters are drawn: the third place uses pattern 2 at
    // alpha 80.
    ASSERT_EQ(images.Calls.size(), 5u);
    EXPECT_EQ(images.Calls[2].PatternIndex, 2);
    EXPECT_EQ(images.Calls[2].Alpha(), 80);
    EXPECT_EQ(TAcquiredBonusLetters::LetterTarget('U'), (TPoint{710, 541}));
    // A letter outside the word gives the default point.
    EXPECT_EQ(TAcquiredBonusLetters::LetterTarget('Q'), (TPoint{}));
}

TEST(BonusLetters, AHitLetterFliesStraightToItsPlace) {
    TFlowingBonusLetters flying;
    TRecordingImageList images;
    flying.VrtImgList = &images;
    std::string arrived;
    flying.OnArrive = [&](char c) { arrived += c; };
    flying.StartLetter('N', {278, 137}, {678, 537});
    flying.StartLetter('B', {614, 534}, {614, 534});
    flying.StartLetter('?', {0, 0}, {10, 10});
    // '?' starts no flight, so two letters fly.
    EXPECT_EQ(flying.FlyingCount(), 2);
    flying.UpdateAndDraw();
    // 'B' starts on its target, so it arrives on the first update and is not drawn; 'N' is drawn
    // 20 px along on each axis, at 298,157.
    EXPECT_EQ(arrived, "B");
    ASSERT_EQ(images.Calls.size(), 1u);
    EXPECT_FLOAT_EQ(images.Calls[0].X, 298);
    EXPECT_FLOAT_EQ(images.Calls[0].Y, 157);
    EXPECT_EQ(images.Calls[0].PatternIndex, 7);
    int frames = 1;
    while (flying.Flying('N') && frames < 100) {
        flying.UpdateAndDraw();
        ++frames;
    }
    // 'N' has 400 px to go on each axis at 20 a frame; frames starts at 1 to count the first
    // update.
    EXPECT_EQ(frames, 20); // 400 px at 20 a frame
    EXPECT_EQ(arrived, "BN");
}

TEST(BonusResultStats, TheStagesMoneyCountsUpUnlessTheWordWasFound) {
    std::string error;
    ASSERT_TRUE(GameTexts().AddFile(
        "Bonus", "AnimalsHit = a\nAccuracy = b\nAcquiredMoney = c\nBonusMoney = d\n", error))
        << error;
    int counts = 0;
    // PlaySoundListener is global, so it is reset to nullptr after the cases.
    PlaySoundListener = [&](const std::string& name) { counts += name == "ScoreCount"; };
    struct Case {
        int Money, Word;
        int ShownAfterOne, FramesToFull;
    };
    // 100 counts up 20 a frame in 5 frames; 95 takes the same 5, the last step stopping at 95; 0
    // has nothing to count; with a word amount of 450 the 300 is shown at once and makes no
    // counting sound.
    const Case cases[] = {{100, 0, 20, 5}, {95, 0, 20, 5}, {0, 0, 0, 0}, {300, 450, 300, 0}};
    for (const Case& c : cases) {
        TRecordingImageList images;
        TGlobalGameText text;
        text.VrtImgList = &images;
        TBonusResultStats stats;
        stats.GlobGameText = &text;
        stats.AcquiredMoney = c.Money;
        stats.BONUSMoney = c.Word;
        stats.AnimalsHit = 31;
        stats.Accuracy = 86;
        stats.Reset();
        stats.StartCounting();
        // Only sounds from the updates are counted, not any from StartCounting.
        counts = 0;
        stats.UpdateAndDraw();
        EXPECT_EQ(stats.ShownMoney(), c.ShownAfterOne) << c.Money;
        int frames = 1;
        while (stats.Counting() && frames < 100) {
            stats.UpdateAndDraw();
            ++frames;
        }
        EXPECT_EQ(stats.ShownMoney(), c.Money);
        if (c.FramesToFull > 0) {
            EXPECT_EQ(frames, c.FramesToFull);
            // Five frames give (5 + 1) / 2 = 3 sounds.
            EXPECT_EQ(counts, (c.FramesToFull + 1) / 2); // every second step
        } else {
            EXPECT_EQ(counts, 0);
        }
    }
    PlaySoundListener = nullptr;
}

TEST(FlowingTool, AToolFliesToItsHangingSpotAndIsCountedThere) {
    TFlowingTool tool;
    TRecordingImageList images;
    tool.VrtImgList = &images;
    tool.TargetPosX = 27;
    tool.TargetPosY = 227;
    int arrivals = 0;
    tool.OnArrive = [&] { ++arrivals; };
    // From 427,327 to 27,227 the x distance is 400 and the y distance 100.
    tool.StartFlightFrom(427, 327, 2);
    int frames = 0;
    while (tool.Flying() && frames < 100) {
        tool.UpdateAndDraw();
        ++frames;
    }
    EXPECT_EQ(frames, 10); // 400 px at 40 a frame
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(images.Calls.back().Name, "FlowingToolIcons");
    // The flight drawn with tool 2 ends on pattern 1 of the tool icons.
    EXPECT_EQ(images.Calls.back().PatternIndex, 1);
    // A second flight while one goes: the first arrives at once.
    tool.StartFlightFrom(427, 327, 2);
    tool.StartFlightFrom(100, 327, 2);
    EXPECT_EQ(arrivals, 2);
    tool.StopFlight();
    tool.UpdateAndDraw();
    // StopFlight ends the flight without OnArrive, so the count stays at 2.
    EXPECT_EQ(arrivals, 2);
}
