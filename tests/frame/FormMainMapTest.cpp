// The world map and the level selection in the main window: the levels read
// from their files, the menu's Play, the islands and the level dots from the
// player's record, the first level started at once, the way back from a
// round, and the question of which buttons the last frame drew.
#include "frame/FormHarness.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/GameTexts.h"

namespace {

// A level that loads: closed lockers in stripes, nothing groups by itself.
TLevelRecord PlainLevel(TGameObjective objective = goTargetFruits, int seconds = 50) {
    TLevelRecord level;
    level.Objective = objective;
    level.RoundTime = seconds;
    level.TargetFruitCount = 200;
    level.TargetBananas = 5;
    level.FlowerSlots = 1;
    level.MonsterEnergy = 10;
    StripeLockers(level);
    return level;
}

struct TMapForm : TFormHarness {
    TFormMain* F = nullptr;

    // Islands 1 and 2 with three levels each (round time 50 s: silver 32, gold 20).
    explicit TMapForm(int levels = 3) {
        for (int island = 1; island <= 2; ++island)
            for (int l = 1; l <= levels; ++l) Level(island, l, PlainLevel());
    }
    TFormMain& Make() {
        F = &Create();
        return *F;
    }
    // The menu's Play: the iris closes over the menu and opens on the map.
    void PlayFromMenu() {
        F->GameScene.SetValue(gsMenu);
        F->Menu.PlayButton.OnClick();
        ASSERT_GT(FramesUntil(gsMap, 40), 0);
        Frames(40);
    }
    TPlayerSaveRecord& Record() { return F->Profiles.Progress1.Record; }
};

} // namespace

// A level exists when its file reads through the level reader: a missing
// file, a short one and one with a value the game cannot play are no levels.
TEST(FormMainMap, LevelsAreTheLevelFilesThatRead) {
    TMapForm h(0);
    h.Level(1, 1, PlainLevel(goCollectFruits, 45));
    h.File("Levels/1-02.fll", std::string(1000, '\x01'));
    TLevelRecord bad = PlainLevel();
    bad.FruitColorCount = 9;
    h.Level(1, 3, bad);
    TLevelRecord action = PlainLevel(goFindFlowers, 25);
    action.LevelKind = lkAction;
    h.Level(1, 5, action);
    TFormMain& f = h.Make();
    const TLevelDots& dots = f.Map.LevelDots1;
    EXPECT_EQ(dots.LevelCount(1), 2);
    EXPECT_TRUE(dots.Slot(1, 1).Exists);
    EXPECT_FALSE(dots.Slot(1, 2).Exists);
    EXPECT_FALSE(dots.Slot(1, 3).Exists);
    EXPECT_FALSE(dots.Slot(1, 4).Exists);
    EXPECT_EQ(dots.Slot(1, 1).Objective, goCollectFruits);
    EXPECT_EQ(dots.Slot(1, 1).SilverReqTime, 29);
    EXPECT_EQ(dots.Slot(1, 1).GoldReqTime, 18);
    EXPECT_EQ(dots.Slot(1, 5).LevelKind, lkAction);
    EXPECT_EQ(dots.Slot(1, 5).SilverReqTime, 16);
    EXPECT_EQ(dots.Slot(1, 5).GoldReqTime, 10);
    // Level 5 follows the one existing level before it: it opens once level 1 is won.
    EXPECT_FALSE(dots.Slot(1, 5).Unlocked);
}

// A new player presses Play: no story, the map at once with island 1
// selected and its greeting; entering island 1 starts its first level at
// once, its objective window rising when the iris has closed.
TEST(FormMainMap, ANewPlayerGoesFromPlayStraightIntoTheFirstLevel) {
    TMapForm h;
    h.Picture("Images/LateLoad/MapBG.jpg", 80, 60);
    h.Picture("Images/LateLoad/GameBG2.jpg", 80, 60);
    TFormMain& f = h.Make();
    f.Media.ImageLoader1.DrawBackground("GameBG2", 0, 0);
    ASSERT_NE(h.Images.Find("GameBG2"), nullptr);
    h.PlayFromMenu();
    EXPECT_NE(h.Images.Find("MapBG"), nullptr);
    EXPECT_FALSE(f.Menu.IntroStoryShown);
    EXPECT_EQ(f.Map.MapIslands1.SelectedIsland(), 1);
    EXPECT_EQ(h.Music.back(), 2);
    EXPECT_EQ(f.Map.MapComment1.CommentType(), coCustomText);
    EXPECT_EQ(h.Record().IslandsAnnounced[0], 1);
    EXPECT_TRUE(f.Map.MapEnterButton1.Enabled);
    f.Map.MapEnterButton1.OnClick();
    EXPECT_EQ(f.Round.RoundIsland(), 1);
    EXPECT_EQ(f.Round.RoundLevel(), 1);
    ASSERT_GT(h.FramesUntil(gsObjectiveInfo, 40), 0);
    EXPECT_EQ(f.Round.ObjectiveInfo1.Phase(), 1);
    EXPECT_EQ(h.Record().IslandsEntered[0], 1);
    EXPECT_EQ(h.Record().LastIsland, 1);
    // The map's background went with the map, another island's round background with the level start.
    EXPECT_EQ(h.Images.Find("MapBG"), nullptr);
    EXPECT_EQ(h.Images.Find("GameBG2"), nullptr);
}

// Once a level of island 1 is won the island opens on its level selection,
// on the first open level not won, and the panel tells of the selected
// level; the won level's medal comes from its best time.
TEST(FormMainMap, AnIslandWithProgressOpensOnItsLevelSelection) {
    const struct {
        int BestTime;
        TMedalKind Medal;
    } cases[] = {{20, mdGold}, {21, mdSilver}, {32, mdSilver}, {33, mdBronze}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.BestTime);
        TMapForm h;
        TFormMain& f = h.Make();
        h.Record().BestTimes[0] = c.BestTime;
        h.PlayFromMenu();
        f.Map.MapEnterButton1.OnClick();
        ASSERT_GT(h.FramesUntil(gsLevelSel, 40), 0);
        const TLevelDots& dots = f.Map.LevelDots1;
        EXPECT_EQ(dots.IslandIdx(), 1);
        EXPECT_EQ(dots.SelIslandLevelIdx(), 2);
        EXPECT_TRUE(dots.Slot(1, 2).Unlocked);
        EXPECT_FALSE(dots.Slot(1, 3).Unlocked);
        EXPECT_EQ(dots.Slot(1, 1).Medal, c.Medal);
        EXPECT_EQ(h.Music.back(), 2);
        EXPECT_TRUE(f.Map.LevelSelPlayButton1.Enabled);
        // The first dot: its medal on the panel.
        h.Frames(30);
        int x = 0, y = 0;
        ASSERT_TRUE(f.Map.DotCentre(1, x, y));
        f.FormMouseMove(x, y);
        h.Click(x, y);
        EXPECT_EQ(dots.SelIslandLevelIdx(), 1);
        EXPECT_EQ(f.Map.LevelInfoPanel1.Medal(), c.Medal);
        EXPECT_EQ(h.Record().LastLevels[0], 1);
        // Play: the level loads and its objective window follows the iris.
        f.Map.LevelSelPlayButton1.OnClick();
        ASSERT_GT(h.FramesUntil(gsObjectiveInfo, 40), 0);
        EXPECT_EQ(f.Round.RoundLevel(), 1);
    }
}

// A won round leaves through the level selection of its island, on its next
// level; after the island's last level the next island opens and the map's
// selection moves to it. After a boss it is the map (its story chapter is
// not in the game); after another level the level selection.
TEST(FormMainMap, AWonRoundLeadsOnThroughTheLevelSelectionOrTheMap) {
    const struct {
        const char* Name;
        std::vector<int> Won; // levels of island 1 with a best time after the round
        int Level;            // the round's level
        TGameObjective Objective;
        TGameSceneValues Next;
        int Selected; // level selected on the level selection
        bool Island2; // island 2 unlocked
    } cases[] = {
        {"the first level", {1}, 1, goTargetFruits, gsLevelSel, 2, false},
        {"the last level", {1, 2, 3}, 3, goTargetFruits, gsLevelSel, 3, true},
        {"the last level, a boss", {1, 2, 3}, 3, goBeatMonster, gsMap, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TMapForm h;
        h.Level(1, c.Level, PlainLevel(c.Objective));
        TFormMain& f = h.Make();
        ASSERT_TRUE(f.Round.StartLevel(1, c.Level));
        for (int l : c.Won) h.Record().BestTimes[l - 1] = 25;
        f.GameScene.SetValue(gsStageResult);
        f.Map.RoundLeft(true);
        ASSERT_GT(h.FramesUntil(c.Next, 40), 0);
        EXPECT_EQ(f.Map.LevelDots1.SelIslandLevelIdx(), c.Selected);
        EXPECT_EQ(f.Map.MapIslands1.Unlocked(2), c.Island2);
        EXPECT_EQ(h.Record().IslandsUnlocked[1], c.Island2 ? 1 : 0);
        if (c.Island2) {
            EXPECT_EQ(f.Map.MapIslands1.SelectedIsland(), 2);
        }
        if (c.Next == gsMap) {
            EXPECT_EQ(h.Record().StoriesSeen[1], 0);
            EXPECT_EQ(f.Map.MapComment1.CommentType(), coCustomText); // island 2 is announced
        }
    }
}

// The buttons a script may click: those drawn in the last frame, visible and
// enabled, the topmost when several share a picture.
TEST(FormMainMap, TheButtonsTheLastFrameDrew) {
    TMapForm h;
    TFormMain& f = h.Make();
    int x = 0, y = 0;
    EXPECT_FALSE(f.VisibleButtonCentre("MapMenuButton", x, y));
    h.PlayFromMenu();
    ASSERT_TRUE(f.VisibleButtonCentre("MapMenuButton", x, y));
    EXPECT_EQ(x, f.Map.MapMenuButton1.Left + f.Map.MapMenuButton1.Width / 2);
    EXPECT_EQ(y, f.Map.MapMenuButton1.Top + f.Map.MapMenuButton1.Height / 2);
    EXPECT_FALSE(f.VisibleButtonCentre("PlayButton", x, y)) << "the menu's button is not drawn on the map";
    EXPECT_FALSE(f.VisibleButtonCentre("NoSuchButton", x, y));
    f.Map.MapMenuButton1.Visible = false;
    h.Frames(1);
    EXPECT_FALSE(f.VisibleButtonCentre("MapMenuButton", x, y));
}

// The play-again question answered no leaves for the level selection of the
// round's island.
TEST(FormMainMap, ALostRoundLeadsToTheLevelSelection) {
    TMapForm h;
    TFormMain& f = h.Make();
    ASSERT_TRUE(f.Round.StartLevel(2, 2));
    f.Confirm.OpenConfirm(0);
    f.Confirm.ConfirmWindow1.OnHidingComplete(false);
    ASSERT_GT(h.FramesUntil(gsLevelSel, 40), 0);
    EXPECT_EQ(f.Map.LevelDots1.IslandIdx(), 2);
    EXPECT_EQ(f.Map.LevelDots1.SelIslandLevelIdx(), 1);
}

// An island without a level is never opened by the island before it, and
// when it is open all the same (a special name opens every island) it
// cannot be entered: there would be nothing on it to play.
TEST(FormMainMap, AnIslandWithoutLevelsIsNeitherOpenedNorEntered) {
    TMapForm h(0);
    h.Level(1, 1, PlainLevel());
    TFormMain& f = h.Make();
    ASSERT_TRUE(f.Round.StartLevel(1, 1));
    h.Record().BestTimes[0] = 25;
    f.GameScene.SetValue(gsStageResult);
    f.Map.RoundLeft(true);
    ASSERT_GT(h.FramesUntil(gsLevelSel, 40), 0);
    EXPECT_FALSE(f.Map.MapIslands1.Unlocked(2));
    h.Record().IslandsUnlocked[1] = 1;
    h.PlayFromMenu();
    f.Map.MapIslands1.SelectIsland(2);
    f.Map.MapIslands1.OnIslandClick();
    EXPECT_FALSE(f.Map.MapEnterButton1.Enabled);
    f.Map.MapEnterButton1.OnClick();
    h.Frames(40);
    EXPECT_EQ(f.GameScene.Value(), gsMap);
}
