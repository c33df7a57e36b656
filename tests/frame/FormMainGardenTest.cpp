// The heroine's island garden and its shop on the main window: the ways in
// from the map and the level selection and back, the shop window with its
// tabs, rows, buttons and thumb, a purchase from the button to the placed
// object and the player's record, the garden behind the menu, and the
// announcement of a newly available item after a won round.
#include "frame/FormHarness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TLevelRecord PlainLevel(TGameObjective objective = goTargetFruits) {
    TLevelRecord level;
    level.Objective = objective;
    level.RoundTime = 50;
    level.TargetFruitCount = 200;
    level.TargetBananas = 5;
    level.FlowerSlots = 1;
    level.MonsterEnergy = 10;
    StripeLockers(level);
    return level;
}

// Pictures the shop's layout takes its sizes from.
void ShopPictures(TFormHarness& h) {
    for (int t = 1; t <= 4; ++t) h.Picture("Images/QuennaIslandTab" + std::to_string(t) + ".png", 3 * 90, 56);
    h.Picture("Images/BuyItemButton.png", 110, 4 * 34);
    h.Picture("Images/BuyWindowTracker.png", 2 * 24, 30);
    h.Picture("Images/BuyWindowUp.png", 4 * 30, 30);
    h.Picture("Images/BuyWindowDown.png", 4 * 30, 30);
    h.Picture("Images/WindowDoneButton.png", 100, 3 * 40);
    h.Picture("Images/ShopButton.png", 110, 3 * 44);
    h.Picture("Images/LevelSelPlayButton.png", 100, 3 * 44);
    h.Picture("Images/MapEnterButton.png", 100, 3 * 44);
}

struct TGardenForm : TFormHarness {
    TFormMain* F = nullptr;

    TGardenForm() {
        for (int l = 1; l <= 3; ++l) Level(1, l, PlainLevel());
        ShopPictures(*this);
    }
    TFormMain& Make() {
        F = &Create();
        F->Media.LoadMainImagesAtOnce();
        F->ResolveSizes();
        return *F;
    }
    TPlayerSaveRecord& Record() { return F->Profiles.Progress1.Record; }
    // Every item of the shop for sale and the money to buy it.
    void RichPlayer(int Money = 100000) {
        Record().ShopItemStates.fill(0);
        for (int i = 0; i < 64; ++i) Record().ShopItemStates[size_t(2 * i)] = 1;
        F->Rules.Money1.Set(Money);
    }
    // Straight onto the island through the map's way in.
    void EnterIsland() {
        F->GameScene.SetValue(gsMap);
        F->Map.MapIslands1.SelectIsland(6);
        F->Map.MapEnterButton1.OnClick();
        ASSERT_GT(FramesUntil(gsQuennaIsland, 40), 0);
        Frames(40);
    }
    void OpenShop() {
        int x = 0, y = 0;
        ASSERT_TRUE(F->VisibleButtonCentre("ShopButton", x, y));
        F->FormMouseMove(x, y);
        Click(x, y);
        ASSERT_EQ(F->GameScene.Value(), gsShopItems);
        for (int i = 0; i < 40 && F->Shop.ShopWindow1.Phase() != mwShown; ++i) Frames(1);
        ASSERT_EQ(F->Shop.ShopWindow1.Phase(), mwShown);
        Frames(1);
    }
    void ClickTab(int Tab) {
        const TGameTab& t = F->Shop.ShopTabs[Tab - 1];
        Click(t.Left + 20, t.Top + 20);
    }
};

} // namespace

// The map's island 6 leads to the garden and its way back to the map; the
// level selection's shortcut leads there too, and back to the level selection.
TEST(FormMainGarden, TheWaysInAndOut) {
    TGardenForm h;
    TFormMain& f = h.Make();
    h.Record().BestTimes[0] = 30;
    f.GameScene.SetValue(gsMenu);
    f.Menu.PlayButton.OnClick();
    ASSERT_GT(h.FramesUntil(gsMap, 40), 0);
    h.Frames(40);
    int x = 0, y = 0;
    ASSERT_TRUE(f.Map.IslandCentre(6, x, y));
    f.FormMouseMove(x, y);
    h.Click(x, y);
    EXPECT_EQ(f.Map.MapIslands1.SelectedIsland(), 6);
    EXPECT_TRUE(f.Map.MapEnterButton1.Enabled);
    h.Frames(1);
    ASSERT_TRUE(f.VisibleButtonCentre("MapEnterButton", x, y));
    f.FormMouseMove(x, y);
    h.Click(x, y);
    ASSERT_GT(h.FramesUntil(gsQuennaIsland, 40), 0);
    EXPECT_EQ(h.Music.back(), 8);
    EXPECT_EQ(f.Garden.IslandReturn, 0);
    h.Frames(40);
    const std::vector<std::string> drawn = h.FrameDraws();
    for (const char* name : {"QuennaIslandBGTop", "IslandLogo", "MoneyPanel", "QuenProgressTube",
                             "ShopButton", "LevelSelPlayButton", "SmallQuenna"})
        EXPECT_TRUE(TFormHarness::Drew(drawn, name)) << name;
    EXPECT_EQ(h.Images.LastOf("IslandLogo")->PatternIndex, 5);
    // The balloon has something to say about the bare garden.
    EXPECT_NE(f.Garden.QuennaBalloon1.Phase(), bpIdle);
    ASSERT_TRUE(f.VisibleButtonCentre("LevelSelPlayButton", x, y));
    f.FormMouseMove(x, y);
    h.Click(x, y);
    ASSERT_GT(h.FramesUntil(gsMap, 40), 0);
    EXPECT_EQ(f.Garden.QuennaBalloon1.Phase(), bpIdle);

    // From the level selection and back there.
    f.Map.MapIslands1.SelectIsland(1);
    f.Map.MapEnterButton1.OnClick();
    ASSERT_GT(h.FramesUntil(gsLevelSel, 40), 0);
    h.Frames(40);
    ASSERT_TRUE(f.VisibleButtonCentre("QuenShortcutButton", x, y));
    EXPECT_TRUE(TFormHarness::Drew(h.FrameDraws(), "QuenShortcutPanel"));
    f.FormMouseMove(x, y);
    h.Click(x, y);
    ASSERT_GT(h.FramesUntil(gsQuennaIsland, 40), 0);
    EXPECT_EQ(f.Garden.IslandReturn, 2);
    h.Frames(40);
    f.Garden.IslandPlayButton1.OnClick();
    ASSERT_GT(h.FramesUntil(gsLevelSel, 40), 0);
}

// A purchase through the window: the button of the row, the money taken, the
// object placed with its glow, the sound, the tube, the record; the window
// closes and the island comes back.
TEST(FormMainGarden, BuyingPlacesTheItemAndTakesTheMoney) {
    TGardenForm h;
    TFormMain& f = h.Make();
    h.RichPlayer(5000);
    h.EnterIsland();
    h.OpenShop();
    EXPECT_EQ(f.Shop.ShopWindow1.X(), 194);
    EXPECT_EQ(f.Shop.ShopWindow1.Y(), 32);
    EXPECT_EQ(f.Shop.ShopItemList1.Tab(), 1);
    EXPECT_TRUE(f.Shop.ShopTabs[0].Active);
    h.ClickTab(3);
    EXPECT_EQ(f.Shop.ShopItemList1.Tab(), 3);
    EXPECT_FALSE(f.Shop.ShopTabs[0].Active);
    EXPECT_TRUE(f.Shop.ShopTabs[2].Active);
    h.Frames(1);
    // Row 1 the castle's base, rows 2 and 3 wait for it: no buttons there.
    EXPECT_TRUE(f.Shop.BuyButtons[0].Visible);
    EXPECT_TRUE(f.Shop.BuyButtons[0].Enabled);
    EXPECT_FALSE(f.Shop.BuyButtons[1].Visible);
    EXPECT_FALSE(f.Shop.BuyButtons[2].Visible);
    EXPECT_EQ(f.Shop.BuyButtons[0].Left, 194 + 190);
    EXPECT_EQ(f.Shop.BuyButtons[0].Top, 32 + 76 + 98);
    {
        // The button's mask lies under the visible button only.
        const std::vector<std::string> drawn = h.FrameDraws();
        const auto mask = std::find(drawn.begin(), drawn.end(), "BuyButtonMask");
        const auto button = std::find(drawn.begin(), drawn.end(), "BuyItemButton");
        EXPECT_LT(mask, button);
        EXPECT_EQ(h.Images.CountOf("BuyButtonMask"), 1);
        EXPECT_EQ(h.Images.CountOf("BuyItemButton"), 1);
    }
    h.Sounds.clear();
    int x = 0, y = 0;
    ASSERT_TRUE(f.VisibleButtonCentre("BuyItemButton", x, y));
    f.FormMouseMove(x, y);
    h.Click(x, y);
    EXPECT_EQ(f.Rules.Money1.Value(), 5000 - 900);
    EXPECT_TRUE(f.Garden.QuennaIslandObjects1.Slot(11).Placed);
    EXPECT_GT(f.Garden.QuennaIslandObjects1.Slot(11).Highlight, 0.9);
    EXPECT_EQ(h.Record().IslandObjectsPlaced[10], 1);
    EXPECT_EQ(h.Record().ShopItemStates[size_t((2 * 16) * 2 + 1)], 1);
    EXPECT_TRUE(TFormHarness::Drew(h.Sounds, "QuennaIslandItem"));
    EXPECT_EQ(f.Garden.QuenProgressTube1.Position(), 3 * 100 / 160);
    EXPECT_EQ(f.Shop.ShopWindow1.Phase(), mwHiding);
    ASSERT_GT(h.FramesUntil(gsQuennaIsland, 40), 0);
    const std::vector<std::string> drawn = h.FrameDraws();
    EXPECT_TRUE(TFormHarness::Drew(drawn, "QuenCastleBase"));
    EXPECT_TRUE(TFormHarness::Drew(drawn, "QuenCastleRiffle"));
    // The closed window's buttons are out of reach.
    EXPECT_FALSE(f.VisibleButtonCentre("BuyItemButton", x, y));
    // The saved player keeps it.
    EXPECT_EQ(f.Profiles.CollectSave().Money, 4100);
}

// Too little money: the button shows disabled and a click on it takes nothing.
TEST(FormMainGarden, TooLittleMoneyBuysNothing) {
    TGardenForm h;
    TFormMain& f = h.Make();
    h.RichPlayer(600);
    h.EnterIsland();
    h.OpenShop();
    // Tab 1: sakura 650, berry bush 450.
    EXPECT_TRUE(f.Shop.BuyButtons[0].Visible);
    EXPECT_FALSE(f.Shop.BuyButtons[0].Enabled);
    EXPECT_TRUE(f.Shop.BuyButtons[1].Enabled);
    f.Shop.BuyRow(1);
    f.Shop.BuyButtons[0].OnClick();
    EXPECT_EQ(f.Rules.Money1.Value(), 600);
    EXPECT_EQ(f.Garden.QuennaIslandObjects1.PlacedCount(), 0);
    EXPECT_EQ(f.Shop.ShopWindow1.Phase(), mwShown);
    // The done button closes the window.
    f.Shop.ShopDoneButton1.OnClick();
    ASSERT_GT(h.FramesUntil(gsQuennaIsland, 40), 0);
}

// The thumb and the arrows on tabs with nothing, one, two and more items to
// list: with nothing to scroll the thumb is not drawn and takes no press.
TEST(FormMainGarden, TheThumbFollowsTheTabsList) {
    const struct {
        const char* Name;
        int Listed; // items left on tab 4
        int Steps;
    } cases[] = {{"none", 0, 0}, {"one", 1, 0}, {"two", 2, 0}, {"three", 3, 1}, {"four", 4, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TGardenForm h;
        TFormMain& f = h.Make();
        h.RichPlayer();
        // Tab 4's slots 1..4; the first 4 - Listed are bought.
        for (int i = 0; i < 4 - c.Listed; ++i) h.Record().ShopItemStates[size_t((3 * 16 + i) * 2 + 1)] = 1;
        h.EnterIsland();
        h.OpenShop();
        h.ClickTab(4);
        h.Images.Clear();
        h.Frames(1);
        TGameListTracker& thumb = f.Shop.BuyWindowTracker1;
        EXPECT_EQ(thumb.StepCount(), c.Steps);
        EXPECT_EQ(f.Shop.BuyWindowUp1.Enabled, c.Steps > 0);
        EXPECT_EQ(f.Shop.BuyWindowDown1.Enabled, c.Steps > 0);
        EXPECT_EQ(h.Images.CountOf("BuyWindowTracker"), c.Steps > 0 ? 1 : 0);
        // A press on the thumb's place and a drag far below.
        f.FormMouseDown(thumb.Left() + 5, thumb.ThumbY() + 5, mbLeft);
        EXPECT_EQ(thumb.Dragging(), c.Steps > 0);
        f.FormMouseMove(thumb.Left() + 5, thumb.Bottom() + 300);
        f.FormMouseUp(thumb.Left() + 5, thumb.Bottom() + 300, mbLeft);
        EXPECT_EQ(f.Shop.ShopItemList1.ScrollPos(), c.Steps > 0 ? c.Listed - 1 : 1);
        EXPECT_EQ(thumb.Step(), c.Steps > 0 ? c.Steps + 1 : 1);
        // The arrows keep within the list.
        f.Shop.BuyWindowDown1.OnClick();
        EXPECT_EQ(f.Shop.ShopItemList1.ScrollPos(), std::max(1, c.Listed - 1));
        for (int i = 0; i < 5; ++i) f.Shop.BuyWindowUp1.OnClick();
        EXPECT_EQ(f.Shop.ShopItemList1.ScrollPos(), 1);
        EXPECT_EQ(thumb.Step(), 1);
        if (c.Listed == 0) {
            // The empty tab's message, no buy buttons.
            for (const TGameButton& b : f.Shop.BuyButtons) EXPECT_FALSE(b.Visible);
        }
    }
}

// The garden behind the menu is the player's: its objects and creatures,
// without the glow of new objects and without the island's panels.
TEST(FormMainGarden, TheMenuStandsInThePlayersGarden) {
    TGardenForm h;
    h.Players({"ANNA"});
    TPlayerSaveRecord save;
    save.IslandObjectsPlaced[10] = 1; // the castle's base
    save.IslandObjectsPlaced[38] = 1; // the pond
    save.ShopItemStates[size_t(((4 - 1) * 16) * 2)] = 1;
    save.ShopItemStates[size_t(((4 - 1) * 16) * 2 + 1)] = 1; // blue butterflies bought
    h.SaveFile("ANNA.sav", EncodePlayerSave(save));
    TFormMain& f = h.Make();
    f.Profiles.LoadPlayer("ANNA");
    f.GameScene.SetValue(gsSplash);
    f.GameScene.SetValue(gsMenu);
    h.Frames(60);
    const std::vector<std::string> drawn = h.FrameDraws();
    for (const char* name :
         {"QuenCastleBase", "QuenPond", "QuenPondRiffle", "QuenBlueButterfly", "SmallQuenna"})
        EXPECT_TRUE(TFormHarness::Drew(drawn, name)) << name;
    EXPECT_FALSE(TFormHarness::Drew(drawn, "IslandLogo"));
    EXPECT_FALSE(TFormHarness::Drew(drawn, "ShopButton"));
    EXPECT_EQ(h.Images.CountOf("QuenCastleBase"), 1);
    EXPECT_TRUE(f.Garden.GardenCreatures1.BluePresent());
    EXPECT_FALSE(f.Garden.GardenCreatures1.PinkPresent());
    // She comments on her garden.
    EXPECT_EQ(f.Garden.QuennaBalloon1.LastKey().rfind("Balloon.", 0), 0u);
    EXPECT_NE(f.Garden.QuennaBalloon1.LastKey(), "Balloon.GreetNew");
}

// Winning a level that unlocks an item makes it available in the shop at the
// win, announces it once the results have gone, and the round is left when
// the announcement has; winning it again announces nothing.
TEST(FormMainGarden, AWonLevelAnnouncesItsItemOnce) {
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        TGardenForm h;
        TFormMain& f = h.Make();
        if (attempt == 2) h.Record().PlantsAnnounced[0] = 1;
        ASSERT_TRUE(f.Round.StartLevel(1, 1));
        f.Round.ShowObjectiveInfo(1, 1, goTargetFruits);
        f.Round.ObjectiveMouseDown();
        ASSERT_GT(h.FramesUntil(gsMainGame, 400), 0);
        f.Rules.WinRound();
        EXPECT_EQ(h.Record().ShopItemStates[size_t((2 * 16) * 2)], 1) << "the castle's base is for sale";
        EXPECT_EQ(h.Record().ShopLastUnlockedTab, 3);
        ASSERT_GT(h.FramesUntil(gsStageResult, 900), 0);
        for (int i = 0; i < 40 && f.Results.StageResultWindow1.Phase() != mwShown; ++i) h.Frames(1);
        h.Sounds.clear();
        f.Results.ResultOKButton1.OnClick();
        for (int i = 0; i < 40 && !f.Results.StageResultWindow1.IsHidden(); ++i) h.Frames(1);
        h.Frames(1);
        if (attempt == 1) {
            EXPECT_TRUE(f.Garden.PlantAnnouncer1.Showing());
            EXPECT_EQ(f.Garden.PlantAnnouncer1.ItemType(), aiCastleBase);
            EXPECT_EQ(h.Record().PlantsAnnounced[0], 1);
            EXPECT_TRUE(TFormHarness::Drew(h.Sounds, "NotifyHigh"));
            EXPECT_EQ(f.GameScene.Value(), gsStageResult);
            h.Frames(60);
            EXPECT_TRUE(h.Drew(h.FrameDraws(), "PlantAnnouncerTitle"));
            // A press sends it away once it stands.
            for (int i = 0; i < 100 && f.Garden.PlantAnnouncer1.Phase() != 2; ++i) h.Frames(1);
            h.Click(10, 10);
        } else {
            EXPECT_FALSE(f.Garden.PlantAnnouncer1.Showing());
        }
        EXPECT_GT(h.FramesUntil(gsLevelSel, 300), 0);
    }
}
