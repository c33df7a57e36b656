#include "progress/LevelDots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/RecordingImageList.h"
#include "round/ResultMedal.h"

namespace {

using TBestTimes = std::array<int32_t, TLevelDots::IslandCount * TLevelDots::LevelsPerIsland>;

int Index(int Island, int Level) {
    return (Island - 1) * TLevelDots::LevelsPerIsland + (Level - 1);
}

// Levels 1..Count of an island, each with round time 100 s (silver 65, gold 40).
void AddLevels(TLevelDots& dots, int Island, int Count) {
    for (int l = 1; l <= Count; ++l) dots.SetLevel(Island, l, {goTargetFruits, lkNormal, 65, 40});
}

std::string Unlocked(const TLevelDots& dots, int Island) {
    std::string s;
    for (int l = 1; l <= TLevelDots::LevelsPerIsland; ++l)
        if (dots.Slot(Island, l).Exists) s += dots.Slot(Island, l).Unlocked ? 'o' : '-';
    return s;
}

} // namespace

// Best times in, unlocked dots, percentages and the islands' state out. The
// islands: 1 has 5 levels, 2 has 4 with level 3 missing (a gap), 3 has 1, 4
// and 5 none.
TEST(LevelDots, UnlockingPercentagesAndIslandsFollowTheBestTimes) {
    struct TCase {
        const char* Name;
        std::vector<std::pair<int, int>> Completed; // island, level
        std::string Unlocked1, Unlocked2;
        int Percent1, Percent2;
        bool Complete1, AllowsNext1, Complete2;
        int FirstIncomplete;
    };
    const TCase cases[] = {
        {"a new player", {}, "o----", "o---", 0, 0, false, false, false, 1},
        {"the first level", {{1, 1}}, "oo---", "o---", 20, 0, false, false, false, 1},
        // Levels done out of order: the count of completed levels opens that many and one more.
        {"levels 1 and 4", {{1, 1}, {1, 4}}, "ooo--", "o---", 40, 0, false, false, false, 1},
        {"four of five", {{1, 1}, {1, 2}, {1, 3}, {1, 4}}, "ooooo", "o---", 80, 0, false, false, false, 1},
        {"island 1 complete",
         {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}},
         "ooooo",
         "o---",
         100,
         0,
         true,
         true,
         false,
         2},
        // Island 2 has levels 1, 2, 4, 5: the missing level 3 is skipped, so two done open the
        // first three that exist (1, 2 and 4) and three done open all four.
        {"island 2, two done", {{2, 1}, {2, 2}}, "o----", "ooo-", 0, 50, false, false, false, 1},
        {"island 2, three done", {{2, 1}, {2, 2}, {2, 4}}, "o----", "oooo", 0, 75, false, false, false, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TLevelDots dots;
        AddLevels(dots, 1, 5);
        for (int l : {1, 2, 4, 5}) dots.SetLevel(2, l, {goTargetFruits, lkNormal, 65, 40});
        dots.SetLevel(3, 1, {goTargetFruits, lkNormal, 65, 40});
        TBestTimes times{};
        for (auto [island, level] : c.Completed) times[Index(island, level)] = 50;
        dots.ApplyBestTimes(times);
        EXPECT_EQ(Unlocked(dots, 1), c.Unlocked1);
        EXPECT_EQ(Unlocked(dots, 2), c.Unlocked2);
        EXPECT_EQ(dots.CompletionPercentage(1), c.Percent1);
        EXPECT_EQ(dots.CompletionPercentage(2), c.Percent2);
        EXPECT_EQ(dots.IslandComplete(1), c.Complete1);
        EXPECT_EQ(dots.IslandAllowsNext(1), c.AllowsNext1);
        EXPECT_EQ(dots.IslandComplete(2), c.Complete2);
        EXPECT_EQ(dots.FirstIncompleteIsland(), c.FirstIncomplete);
        // Islands without levels: complete, 0 %, never opening the next one.
        EXPECT_TRUE(dots.IslandComplete(4));
        EXPECT_EQ(dots.CompletionPercentage(4), 0);
        EXPECT_FALSE(dots.IslandAllowsNext(4));
        EXPECT_EQ(dots.LevelCount(5), 0);
    }
}

// 14 of 15 levels keep the next island closed; the last one opens it. A share
// below 1 needs fewer, but at least one. Island 5 never opens a sixth.
TEST(LevelDots, TheNextIslandOpensWithTheRequiredShare) {
    TLevelDots dots;
    AddLevels(dots, 1, 15);
    AddLevels(dots, 5, 2);
    TBestTimes times{};
    for (int l = 1; l <= 14; ++l) times[Index(1, l)] = 30;
    dots.ApplyBestTimes(times);
    EXPECT_FALSE(dots.IslandAllowsNext(1));
    times[Index(1, 15)] = 30;
    times[Index(5, 1)] = times[Index(5, 2)] = 30;
    dots.ApplyBestTimes(times);
    EXPECT_TRUE(dots.IslandAllowsNext(1));
    EXPECT_TRUE(dots.IslandComplete(5));
    EXPECT_FALSE(dots.IslandAllowsNext(5));

    dots.MinReqPercentageToUnlockNewIsland = 0.5;
    times = {};
    for (int l = 1; l <= 7; ++l) times[Index(1, l)] = 30;
    dots.ApplyBestTimes(times);
    EXPECT_TRUE(dots.IslandAllowsNext(1)) << "Int(15 x 0.5) = 7";
    dots.MinReqPercentageToUnlockNewIsland = 0.01;
    times = {};
    dots.ApplyBestTimes(times);
    EXPECT_FALSE(dots.IslandAllowsNext(1)) << "at least one level";
}

// Halves of the percentage go to the even neighbour: 1 of 8 is 12.5 -> 12, 3 of 8
// is 37.5 -> 38, 1 of 3 is 33.3 -> 33, 2 of 3 is 66.7 -> 67.
TEST(LevelDots, PercentagesRoundHalvesToEven) {
    const struct {
        int Levels, Completed, Percent;
    } cases[] = {{8, 1, 12}, {8, 3, 38}, {8, 5, 62}, {3, 1, 33}, {3, 2, 67}, {30, 30, 100}, {1, 0, 0}};
    for (const auto& c : cases) {
        TLevelDots dots;
        AddLevels(dots, 3, c.Levels);
        TBestTimes times{};
        for (int l = 1; l <= c.Completed; ++l) times[Index(3, l)] = 9;
        dots.ApplyBestTimes(times);
        EXPECT_EQ(dots.CompletionPercentage(3), c.Percent) << c.Completed << " of " << c.Levels;
    }
}

// The medal of a best time is the one a won round earns with that time: the
// window asks the results' judge. Gold up to the gold time, silver up to
// the silver time, bronze above; none for a level never won.
TEST(LevelDots, MedalsComeFromTheBestTimes) {
    TLevelDots dots;
    dots.OnMedalQuestion = [](int t, int silver, int gold) {
        return TResultMedal::MedalFor(t, silver, gold);
    };
    // Round time 45 s: silver 29, gold 18.
    const int silver = TResultMedal::SilverTimeFor(45), gold = TResultMedal::GoldTimeFor(45);
    ASSERT_EQ(silver, 29);
    ASSERT_EQ(gold, 18);
    for (int l = 1; l <= 5; ++l) dots.SetLevel(1, l, {goTargetFruits, lkNormal, silver, gold});
    TBestTimes times{};
    times[Index(1, 1)] = 18;
    times[Index(1, 2)] = 19;
    times[Index(1, 3)] = 29;
    times[Index(1, 4)] = 30;
    dots.ApplyBestTimes(times);
    EXPECT_EQ(dots.Slot(1, 1).Medal, mdGold);
    EXPECT_EQ(dots.Slot(1, 2).Medal, mdSilver);
    EXPECT_EQ(dots.Slot(1, 3).Medal, mdSilver);
    EXPECT_EQ(dots.Slot(1, 4).Medal, mdBronze);
    EXPECT_EQ(dots.Slot(1, 5).Medal, mdNone);
    EXPECT_EQ(dots.GoldMedalCount(), 1);
    EXPECT_FALSE(dots.IslandAllGold(1));
    // Without a judge a won level still shows a medal.
    TLevelDots plain;
    plain.SetLevel(1, 1, {goTargetFruits, lkNormal, silver, gold});
    plain.ApplyBestTimes(times);
    EXPECT_EQ(plain.Slot(1, 1).Medal, mdBronze);
}

// A best time kept for a level whose file is missing counts nowhere; a
// negative stored time is no time.
TEST(LevelDots, TimesOfMissingLevelsAreIgnored) {
    TLevelDots dots;
    AddLevels(dots, 1, 2);
    TBestTimes times{};
    times[Index(1, 1)] = -5;
    times[Index(1, 7)] = 40;
    dots.ApplyBestTimes(times);
    EXPECT_FALSE(dots.Slot(1, 1).Completed);
    EXPECT_FALSE(dots.Slot(1, 7).Exists);
    EXPECT_FALSE(dots.Slot(1, 7).Completed);
    EXPECT_EQ(dots.CompletedCount(1), 0);
    EXPECT_EQ(dots.Slot(1, 7).X, -99);
    EXPECT_FALSE(dots.Slot(0, 1).Exists);
    EXPECT_FALSE(dots.Slot(6, 31).Exists);
}

// An island opens on its first open level not yet won; a complete island on
// the level last selected there.
TEST(LevelDots, TheLevelAnIslandOpensOn) {
    TLevelDots dots;
    AddLevels(dots, 2, 3);
    TBestTimes times{};
    EXPECT_EQ(dots.OpeningLevel(2), 1);
    times[Index(2, 1)] = 10;
    dots.ApplyBestTimes(times);
    EXPECT_EQ(dots.OpeningLevel(2), 2);
    times[Index(2, 2)] = times[Index(2, 3)] = 10;
    dots.ApplyBestTimes(times);
    dots.SetLastLevels({1, 2, 1, 1, 1});
    EXPECT_EQ(dots.OpeningLevel(2), 2);
    dots.SetIslandIdx(2);
    int clicks = 0;
    dots.OnDotClick = [&] { ++clicks; };
    dots.SelectLevel(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(dots.LastLevel(2), 3);
    EXPECT_EQ(dots.OpeningLevel(2), 3);
    EXPECT_TRUE(dots.SelPlayed());
    EXPECT_EQ(dots.SelBestTime(), 10);
}

// The mouse finds only open dots of the shown island, by their 39 x 39 box
// from the path point moved by (-22, -23); a press selects the hovered one.
// Dots are drawn centred on their path point; a locked one shows its lock,
// an open one glows, a won one wears its medal.
TEST(LevelDots, HoverSelectAndDraw) {
    TRecordingImageList log;
    TLevelDots dots;
    dots.VrtImgList = &log;
    log.SetPatternSize("LevelDot", 44, 44);
    log.SetPatternSize("LevelSelDotMedal", 40, 40);
    AddLevels(dots, 1, 3);
    TBestTimes times{};
    times[Index(1, 1)] = 30;
    dots.ApplyBestTimes(times);
    dots.SetIslandIdx(1);
    // Level 2 stands at (174, 470): its box is (152, 447)..(191, 486).
    EXPECT_EQ(dots.Slot(1, 2).X, 152);
    EXPECT_EQ(dots.Slot(1, 2).Y, 447);
    EXPECT_TRUE(dots.MouseMove(152, 447));
    EXPECT_EQ(dots.HoveredLevel(), 2);
    EXPECT_TRUE(dots.MouseMove(191, 486));
    EXPECT_FALSE(dots.MouseMove(192, 486));
    // Level 3 (232, 505) is locked.
    EXPECT_FALSE(dots.MouseMove(232, 505));
    dots.MouseDown(232, 505, mbLeft);
    EXPECT_EQ(dots.SelIslandLevelIdx(), 1);
    dots.MouseMove(174, 470);
    dots.MouseDown(174, 470, mbRight);
    EXPECT_EQ(dots.SelIslandLevelIdx(), 1);
    dots.MouseDown(174, 470, mbLeft);
    EXPECT_EQ(dots.SelIslandLevelIdx(), 2);

    for (int i = 0; i < 10; ++i) dots.UpdateAndDraw();
    log.Clear();
    dots.UpdateAndDraw();
    std::vector<TDrawCall> dotsDrawn = log.CallsOf("LevelDot");
    ASSERT_EQ(dotsDrawn.size(), 5u); // three dots, two of them open and glowing
    // The selected dot 2 at full size, centred on its point.
    const TDrawCall& selected = dotsDrawn[2];
    EXPECT_EQ(selected.X + 22, 174);
    EXPECT_EQ(selected.Y + 22, 470 - 1);
    EXPECT_FLOAT_EQ(selected.ScaleX, 1.0f);
    EXPECT_EQ(dotsDrawn[3].PatternIndex, 2);
    EXPECT_EQ(dotsDrawn[3].BlendMode, 2);
    EXPECT_EQ(dotsDrawn[4].PatternIndex, 0); // locked level 3
    EXPECT_FLOAT_EQ(dotsDrawn[4].ScaleX, 0.7f);
    std::vector<TDrawCall> medals = log.CallsOf("LevelSelDotMedal");
    ASSERT_EQ(medals.size(), 1u);
    EXPECT_EQ(medals[0].PatternIndex, int(mdBronze));
    // It hangs at the lower right of dot 1.
    EXPECT_GT(medals[0].X + 20, 134);
    EXPECT_GT(medals[0].Y + 20, 414);
}
