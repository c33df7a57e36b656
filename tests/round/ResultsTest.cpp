// The results of a won round: medal thresholds, the money bonus, the best
// time, and the results window's figures and counting.

#include "round/ResultMedal.h"
#include "round/ResultStats.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/AudioRoutines.h"
#include "engine/GameTexts.h"
#include "engine/GlobalGameText.h"
#include "engine/RecordingImageList.h"
#include "round/JackpotScore.h"
#include "round/RoundScoring.h"

// The expected thresholds are the round time times 0.65 for silver and 0.4 for gold, with a half
// going to the even integer. For example, 30 gives 19.5, so 20, and 12; 90 gives 58.5, so 58, and
// 36; 1 gives 1 and 0. A negative round time gives 0 for both.
TEST(ResultMedal, ThresholdsFromTheRoundTimeHalvesToEven) {
    struct Case {
        int RoundTime, Silver, Gold;
    };
    const Case cases[] = {
        {10, 6, 4},     {30, 20, 12},    {50, 32, 20}, {70, 46, 28}, {90, 58, 36},
        {190, 124, 76}, {300, 195, 120}, {0, 0, 0},    {1, 1, 0},    {-5, 0, 0},
    };
    for (const Case& c : cases) {
        // A fresh medal is made for each case, so no threshold from an earlier case carries over.
        TResultMedal medal;
        medal.SetRoundTime(c.RoundTime);
        EXPECT_EQ(medal.SilverReqTime, c.Silver) << c.RoundTime;
        EXPECT_EQ(medal.GoldReqTime, c.Gold) << c.RoundTime;
    }
}

// A playing time at or under the gold threshold wins gold, at or under silver wins silver, and
// anything longer wins bronze. With 300 s the thresholds are 120 and 195, so 120 is still gold and
// 196 is bronze. With a 0 s round both thresholds are 0, so only a playing time of 0 earns gold.
TEST(ResultMedal, JudgedByThePlayingTime) {
    struct Case {
        int RoundTime, Playing;
        TMedalKind Medal;
    };
    const Case cases[] = {
        {300, 1, mdGold},     {300, 120, mdGold},   {300, 121, mdSilver}, {300, 195, mdSilver},
        {300, 196, mdBronze}, {300, 300, mdBronze}, {30, 12, mdGold},     {30, 20, mdSilver},
        {30, 21, mdBronze},   {0, 0, mdGold},       {0, 1, mdBronze},
    };
    for (const Case& c : cases) {
        TResultMedal medal;
        medal.SetRoundTime(c.RoundTime);
        EXPECT_EQ(medal.Judge(c.Playing), c.Medal) << c.RoundTime << " " << c.Playing;
        // MedalKind() returns the medal of the last Judge call.
        EXPECT_EQ(medal.MedalKind(), c.Medal);
    }
    // Only gold gets the high notification sound; silver and bronze share the low one.
    EXPECT_EQ(TResultMedal::NotifySound(mdGold), "NotifyHigh");
    EXPECT_EQ(TResultMedal::NotifySound(mdSilver), "NotifyLow");
    EXPECT_EQ(TResultMedal::NotifySound(mdBronze), "NotifyLow");
}

TEST(ResultMedal, DrawsItsNameAboveAndLeftThenTheMedal) {
    std::string error;
    // The medal's name is drawn from the game texts, so a Results entry for the silver name is
    // added first. The assertion prints the loader's error if the text is rejected.
    ASSERT_TRUE(GameTexts().AddFile("Results", "MedalSilver = 123\n", error)) << error;
    TRecordingImageList list;
    TGlobalGameText text;
    text.VrtImgList = &list;
    TResultMedal medal;
    medal.VrtImgList = &list;
    medal.GlobGameText = &text;
    medal.Left = 365;
    medal.Top = 181;
    medal.Draw();
    EXPECT_TRUE(list.Calls.empty()); // no medal judged yet
    medal.SetRoundTime(100);
    // Round time 100 puts gold at 40 and silver at 65, so 50 judges silver, which is drawn as
    // pattern 1 of ResultMedals.
    medal.Judge(50);
    medal.Draw();
    ASSERT_FALSE(list.Calls.empty());
    // The medal is the last draw call, so it lands over its name, and its top-left is the medal's
    // Left and Top unchanged.
    EXPECT_EQ(list.Calls.back().Name, "ResultMedals");
    EXPECT_EQ(list.Calls.back().PatternIndex, 1);
    EXPECT_EQ(list.Calls.back().X, 365);
    EXPECT_EQ(list.Calls.back().Y, 181);
    // The name's glyphs at 0.8 size, the first letter cell centred 54 px left
    // and 13 px above the medal.
    const TDrawCall& first = list.Calls.front();
    EXPECT_FLOAT_EQ(first.ScaleX, 0.8f);
    // Positions are checked on the cell centre, X plus half of the 19 px cell width scaled by 0.8,
    // within one pixel, with 19 by 24 being the unscaled cell the check assumes.
    EXPECT_NEAR(first.X + 19 * 0.8f / 2, 365 - 54, 1.0);
    EXPECT_NEAR(first.Y + 24 * 0.8f / 2, 181 - 13, 1.0);
}

// The money bonus by island, medal, level kind and boss, with the default
// factors, then the combo money on top.
TEST(ResultStats, MoneyBonusByLevelKindMedalAndBoss) {
    struct Case {
        int Island;
        TLevelKind Kind;
        TGameObjective Objective;
        int Bronze, Silver, Gold;
    };
    // In the table, bronze and silver are about 85% and 95% of gold (1050 gives 893 and 997). A
    // boss objective doubles each figure: island 5 challenge gives 1365 for gold and 2730 with the
    // monster. Islands 0 and 6 earn nothing.
    const Case cases[] = {
        {1, lkNormal, goTargetFruits, 893, 997, 1050},
        {3, lkAction, goCollectFruits, 625, 698, 735},
        {5, lkChallenge, goFindFlowers, 1160, 1297, 1365},
        {2, lkNormal, goBeatMonster, 1786, 1994, 2100},
        {4, lkAction, goBeatMonster, 1250, 1396, 1470},
        {5, lkChallenge, goBeatMonster, 2320, 2594, 2730},
        {0, lkNormal, goTargetFruits, 0, 0, 0},
        {6, lkChallenge, goBeatMonster, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // A default-built TResultStats, so the default per-island gold money factors apply.
        TResultStats stats;
        EXPECT_EQ(stats.MoneyBonusFor(c.Island, mdBronze, c.Kind, c.Objective), c.Bronze) << c.Island;
        EXPECT_EQ(stats.MoneyBonusFor(c.Island, mdSilver, c.Kind, c.Objective), c.Silver) << c.Island;
        EXPECT_EQ(stats.MoneyBonusFor(c.Island, mdGold, c.Kind, c.Objective), c.Gold) << c.Island;
        // No medal earns no bonus, on every island and level kind in the table.
        EXPECT_EQ(stats.MoneyBonusFor(c.Island, mdNone, c.Kind, c.Objective), 0);
    }
    // Island 3, normal level, silver, 50 money from combos: 1047; paid onto
    // 1234 money it gives 2281, rounded to 2280.
    TResultStats stats;
    // SaturatingAdd holds the sum at INT_MAX instead of wrapping when the bonus is already near
    // the top.
    const int bonus = SaturatingAdd(stats.MoneyBonusFor(3, mdSilver, lkNormal, goClearTiles), 50);
    EXPECT_EQ(bonus, 1047);
    TJackpotScore money;
    money.Set(1234);
    money.Add(bonus);
    // The rounding runs after the add, so it covers the old money and the bonus together.
    money.RoundToTens();
    EXPECT_EQ(money.Value(), 2280);
}

// The step is the island's gold money divided by 26.25 and rounded, which fits every case here:
// the default 1050 gives 40 and 1575 gives 60.
TEST(ResultStats, CountingStepByIsland) {
    TResultStats stats;
    for (int island = 1; island <= 5; ++island) EXPECT_EQ(stats.ProgressingMoneyStepFor(island), 40);
    stats.Island4GeneralGoldMoney = 1575;
    EXPECT_EQ(stats.ProgressingMoneyStepFor(4), 60);
    stats.Island2GeneralGoldMoney = 1102; // 41.98
    EXPECT_EQ(stats.ProgressingMoneyStepFor(2), 42);
    EXPECT_EQ(stats.ProgressingMoneyStepFor(7), 1); // no money, but the count still ends
    stats.Island1GeneralGoldMoney = 0;              // nothing to divide by
    EXPECT_EQ(stats.ProgressingMoneyStepFor(1), 40);
}

TEST(ResultStats, BestTimeAndTimeFormat) {
    // A best of 0 means no best time yet, so any playing time is a new best. Otherwise only a
    // strictly shorter time counts, so a tie at 100 is not.
    EXPECT_TRUE(TResultStats::IsNewBestTime(100, 0));
    EXPECT_TRUE(TResultStats::IsNewBestTime(500, 0));
    EXPECT_TRUE(TResultStats::IsNewBestTime(99, 100));
    EXPECT_FALSE(TResultStats::IsNewBestTime(100, 100));
    EXPECT_FALSE(TResultStats::IsNewBestTime(101, 100));
    struct Case {
        int Seconds;
        const char* Text;
    };
    // Minutes are neither capped at 59 nor padded, while seconds always take two digits. For
    // example, 247 is 4 min 7 s. Negative times print as 0:00, and INT_MAX, 2147483647 s, is
    // 35791394 min and 7 s.
    const Case cases[] = {
        {247, "4:07"},           {0, "0:00"}, {59, "0:59"}, {60, "1:00"}, {600, "10:00"}, {-3, "0:00"},
        {INT_MAX, "35791394:07"}};
    for (const Case& c : cases) {
        // The longest text, 11 characters for INT_MAX plus the terminator, fits these 16 bytes.
        char buffer[16];
        EXPECT_EQ(TResultStats::FormatTime(c.Seconds, buffer), c.Text);
    }
}

// The money counts up from 0 by the step with "ScoreCount" every second
// frame and stops on the bonus.
TEST(ResultStats, MoneyCountsUpWithItsSound) {
    TResultStats stats;
    stats.MoneyBonus = 130;
    stats.ProgressingMoneyStep = 40;
    // Reset puts the shown money at 0; counting only begins with StartCounting, as the next check
    // shows.
    stats.Reset();
    stats.UpdateAndDraw();
    EXPECT_EQ(stats.ShownMoney(), 0); // not before the window is in
    std::vector<std::string> sounds;
    // PlaySoundListener catches every sound request by name. It is cleared after the loop because
    // the lambda holds a reference to this local vector.
    PlaySoundListener = [&](const std::string& n) { sounds.push_back(n); };
    stats.StartCounting();
    std::vector<int> shown;
    for (int i = 0; i < 6; ++i) {
        stats.UpdateAndDraw();
        shown.push_back(stats.ShownMoney());
    }
    PlaySoundListener = nullptr;
    // The money rises by the step of 40 toward 130: 40, 80 and 120, then the last step is cut to
    // 130 instead of 160, and the count holds there.
    EXPECT_EQ(shown, (std::vector<int>{40, 80, 120, 130, 130, 130}));
    // Two ScoreCount sounds play over the four frames in which the count moved, one every second
    // frame, and none plays after it stopped.
    EXPECT_EQ(sounds, (std::vector<std::string>{"ScoreCount", "ScoreCount"}));
    // Counting() turns false once the shown money reaches the bonus.
    EXPECT_FALSE(stats.Counting());
}

TEST(ResultStats, DrawsCaptionsFiguresAndTheNewBestCaption) {
    struct Case {
        int Playing, Best;
        const char* BestText;
        bool NewBest;
    };
    // With best 0 the best row reads "-" and the caption shows. With 300 the 247 s round is
    // shorter, so the caption shows too. With an equal 247 it does not.
    const Case cases[] = {{247, 0, "-", true}, {247, 300, "5:00", true}, {247, 247, "4:07", false}};
    for (const Case& c : cases) {
        TRecordingImageList list;
        TGlobalGameText text;
        text.VrtImgList = &list;
        TResultStats stats;
        stats.VrtImgList = &list;
        stats.GlobGameText = &text;
        stats.Left = 235;
        stats.Top = 119;
        stats.PlayingTime = c.Playing;
        stats.BestTime = c.Best;
        stats.LevelScore = 1234;
        stats.MoneyBonus = 997;
        stats.Reset();
        // Only one frame is drawn and StartCounting is never called, so the money row still reads
        // 0.
        stats.UpdateAndDraw();
        const TDrawCall* caps = list.LastOf("StageResultCaps");
        ASSERT_NE(caps, nullptr);
        // The captions picture sits 28 px right of and 154 px below the window's corner.
        EXPECT_EQ(caps->X, 235 + 28);
        EXPECT_EQ(caps->Y, 119 + 154);
        EXPECT_EQ(list.CountOf("NewBestTimeText"), c.NewBest ? 1 : 0) << c.Best;
        // The figures: the glyphs drawn on each row's line, white but the
        // money (yellow), which starts at 0.
        int rowGlyphs[4] = {};
        int yellow = 0;
        for (const TDrawCall& call : list.Calls) {
            if (call.Name != "GlobalFontWhite" && call.Name != "GlobalFontYellow") continue;
            for (int row = 0; row < 4; ++row) {
                // A glyph belongs to a row when its centre, taken with a 24 px cell scaled by
                // ScaleY, is within a pixel of Top + 170 + 33 times the row.
                const float centre = call.Y + 24 * call.ScaleY / 2;
                if (std::abs(centre - float(119 + 170 + 33 * row)) < 1.0f) ++rowGlyphs[row];
            }
            if (call.Name == "GlobalFontYellow") ++yellow;
        }
        // The rows are playing time, best time, level score and money. "4:07" and "1234" give four
        // glyphs each, because the colon counts. The money "0" gives one glyph, the only yellow
        // one.
        EXPECT_EQ(rowGlyphs[0], 4);
        EXPECT_EQ(rowGlyphs[1], int(std::string(c.BestText).size()));
        EXPECT_EQ(rowGlyphs[2], 4);
        EXPECT_EQ(rowGlyphs[3], 1);
        EXPECT_EQ(yellow, 1);
    }
}
