#include "progress/ShopItemList.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

struct TBought {
    TQuennaIslandItemType Type;
    int Group, Price;
};

// A list that records what it reports.
struct TShop {
    TShopItemList List;
    std::vector<TBought> Bought;
    int ListChanges = 0;
    struct TRow {
        bool Avail = false, Enabled = false, Pending = false;
    } Rows[4];

    TShop() {
        List.OnItemBought = [this](TQuennaIslandItemType t, int g, int p) { Bought.push_back({t, g, p}); };
        List.OnListChange = [this] { ++ListChanges; };
        List.OnUpdateSlotButtons = [this](int r, bool a, bool e, bool p) { Rows[r] = {a, e, p}; };
    }
    // Every slot of the kind bought, as a purchase would leave it.
    void BuyAll(TQuennaIslandItemType Type) {
        std::array<uint8_t, 128> flags{};
        List.ExportFlags(flags);
        for (int t = 1; t <= 4; ++t)
            for (int i = 1; i <= 16; ++i)
                if (List.Slot(t, i).Exists && List.Slot(t, i).ItemType == Type) {
                    flags[size_t(((t - 1) * 16 + i - 1) * 2)] = 1;
                    flags[size_t(((t - 1) * 16 + i - 1) * 2 + 1)] = 1;
                }
        List.ImportFlags(flags);
    }
};

} // namespace

// The catalogue: 44 slots in four tabs, worth 160 points; every kind has at
// least one slot and the slot's icon is its kind.
TEST(ShopItemList, CatalogueHolds44SlotsWorth160Points) {
    TShopItemList list;
    int slots = 0, points = 0;
    std::set<int> kinds;
    for (int t = 1; t <= 4; ++t)
        for (int i = 1; i <= 16; ++i) {
            const TShopSlot& s = list.Slot(t, i);
            if (!s.Exists) continue;
            ++slots;
            points += s.Points;
            kinds.insert(s.ItemType);
            EXPECT_EQ(s.Icon, s.ItemType);
        }
    EXPECT_EQ(slots, 44);
    EXPECT_EQ(points, TShopItemList::TotalPoints);
    EXPECT_EQ(kinds.size(), size_t(GardenItemTypeCount));
    // A few rows of the table, variants included.
    const struct {
        int Tab, Slot;
        TQuennaIslandItemType Type;
        int Price, Points, Set, Group;
    } rows[] = {
        {1, 1, aiSakuraTree, 650, 4, 3, 1},     {1, 2, aiSakuraTree, 650, 4, 3, 2},
        {1, 14, aiPalmTree, 2500, 3, 2, 2},     {2, 3, aiFacedOakTree, 1250, 8, 0, 0},
        {2, 12, aiStandingRoot, 2650, 4, 8, 3}, {2, 16, aiSpottedRoot, 4000, 4, 10, 2},
        {3, 10, aiCastleFlags, 750, 3, 0, 0},   {4, 4, aiRainbow, 7000, 6, 0, 0},
    };
    for (const auto& r : rows) {
        const TShopSlot& s = list.Slot(r.Tab, r.Slot);
        SCOPED_TRACE(std::to_string(r.Tab) + "-" + std::to_string(r.Slot));
        EXPECT_EQ(s.ItemType, r.Type);
        EXPECT_EQ(s.Price, r.Price);
        EXPECT_EQ(s.Points, r.Points);
        EXPECT_EQ(s.VariantSet, r.Set);
        EXPECT_EQ(s.GroupIdx, r.Group);
    }
    EXPECT_FALSE(list.Slot(1, 15).Exists);
    EXPECT_FALSE(list.Slot(3, 11).Exists);
    EXPECT_FALSE(list.Slot(5, 1).Exists);
}

// A won round makes available every kind of the earlier islands and of its
// own island up to its level; replaying changes nothing, a level without an
// item adds nothing, and availability is never taken back.
TEST(ShopItemList, AvailabilityFollowsTheCompletedLevels) {
    const struct {
        const char* Name;
        std::vector<std::pair<int, int>> Won; // (island, level) in order
        std::vector<TQuennaIslandItemType> Available, NotAvailable;
        int LastTab; // of the last item the last round made newly available; 0 for none
    } cases[] = {
        {"a new player wins 1-1", {{1, 1}}, {aiCastleBase}, {aiSunFlowers, aiCastleRoof}, 3},
        {"1-3", {{1, 3}}, {aiCastleBase, aiSunFlowers, aiCastleRoof}, {aiRedFlowers}, 3},
        {"replaying 1-1 after 1-5", {{1, 5}, {1, 1}}, {aiFacedOakTree, aiRedFlowers}, {aiCastleTower}, 0},
        {"2-3 unlocks nothing new after 2-2",
         {{2, 2}, {2, 3}},
         {aiYellowBush, aiPinkButterflies},
         {aiBonsai},
         0},
        {"island 3 level 8 brings the fairies",
         {{3, 8}},
         {aiSmallFairies, aiAppleTree, aiBigTree},
         {aiPineTree},
         4},
        {"5-21 brings everything", {{5, 21}}, {aiSpottedRoot, aiRainbow, aiPalmTree}, {}, 2},
        {"5-20 all but the spotted root", {{5, 20}}, {aiZigzagTree}, {aiSpottedRoot}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TShopItemList list;
        int tab = 0;
        for (auto [island, level] : c.Won) tab = list.UnlockForLevel(island, level);
        for (TQuennaIslandItemType t : c.Available) EXPECT_TRUE(list.AnyAvailable(t)) << int(t);
        for (TQuennaIslandItemType t : c.NotAvailable) EXPECT_FALSE(list.AnyAvailable(t)) << int(t);
        EXPECT_EQ(tab, c.LastTab);
    }
    // Every slot of a kind at once, variants included.
    TShopItemList list;
    list.UnlockForLevel(1, 13);
    EXPECT_TRUE(list.Slot(1, 1).Available);
    EXPECT_TRUE(list.Slot(1, 2).Available);
    EXPECT_EQ(list.UnlockForLevel(1, 13), 0) << "nothing new";
    TShopItemList fresh;
    EXPECT_EQ(fresh.UnlockForLevel(1, 13), 1) << "the sakura is the latest";
    EXPECT_EQ(fresh.UnlockForLevel(1, 0), 0);
}

// The button of a row buys only what is available, not waiting, not bought
// and affordable; the list checks the money itself, whatever the button
// showed, so a purchase never takes more than the player has.
TEST(ShopItemList, BuyingNeedsEnoughMoney) {
    const struct {
        const char* Name;
        int Money;
        bool Bought;
    } cases[] = {
        {"plenty", 5000, true}, {"exactly the price", 900, true}, {"one short", 899, false},
        {"none", 0, false},     {"negative", -50, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TShop shop;
        shop.List.UnlockForLevel(1, 1);
        shop.List.RefreshAffordability(c.Money);
        shop.List.SetTab(3);
        ASSERT_NE(shop.List.VisibleSlot(1), nullptr);
        EXPECT_EQ(shop.List.VisibleSlot(1)->ItemType, aiCastleBase);
        EXPECT_TRUE(shop.Rows[1].Avail);
        EXPECT_EQ(shop.Rows[1].Enabled, c.Money >= 900);
        // A click as if the button had been enabled.
        EXPECT_EQ(shop.List.BuyRow(1, c.Money), c.Bought);
        ASSERT_EQ(shop.Bought.size(), c.Bought ? 1u : 0u);
        EXPECT_EQ(shop.List.AllBought(aiCastleBase), c.Bought);
        if (c.Bought) {
            EXPECT_EQ(shop.Bought[0].Price, 900);
        }
    }
}

// What cannot be bought: an empty row, a locked item, one waiting for the
// castle's base; the base bought, the roof and the bridge may be bought.
TEST(ShopItemList, LockedAndWaitingItemsAreNotSold) {
    TShop shop;
    shop.List.MakeAllAvailable();
    shop.List.UnlockForLevel(1, 3);
    shop.List.RefreshAffordability(100000);
    shop.List.SetTab(3);
    // Rows: base, roof, the first tower variant.
    ASSERT_EQ(shop.List.VisibleSlot(2)->ItemType, aiCastleRoof);
    EXPECT_TRUE(shop.List.VisibleSlot(2)->Pending);
    EXPECT_TRUE(shop.Rows[2].Pending);
    EXPECT_FALSE(shop.List.BuyRow(2, 100000));
    EXPECT_FALSE(shop.List.BuyRow(4, 100000));
    EXPECT_FALSE(shop.List.BuyRow(0, 100000));
    EXPECT_TRUE(shop.List.BuyRow(1, 100000));
    shop.List.RefreshAffordability(100000);
    EXPECT_FALSE(shop.List.Slot(3, 2).Pending);
    EXPECT_FALSE(shop.List.Slot(3, 5).Pending) << "the bridge";
    EXPECT_TRUE(shop.List.Slot(3, 3).Pending) << "the towers wait for the roof";
    EXPECT_TRUE(shop.List.Slot(3, 9).Pending) << "the emblem waits for roof and towers";
    EXPECT_TRUE(shop.List.Slot(4, 3).Pending) << "the fairies wait for the faced oak";
    shop.BuyAll(aiFacedOakTree);
    shop.List.RefreshAffordability(100000);
    EXPECT_FALSE(shop.List.Slot(4, 3).Pending);
    // A locked item.
    TShop locked;
    locked.List.RefreshAffordability(100000);
    locked.List.SetTab(1);
    EXPECT_FALSE(locked.Rows[1].Avail);
    EXPECT_FALSE(locked.List.BuyRow(1, 100000));
}

// Only the lowest variant not bought stands for its set; after it is bought
// the next one takes its row.
TEST(ShopItemList, VariantsAreListedOneAtATime) {
    TShop shop;
    shop.List.MakeAllAvailable();
    shop.List.RefreshAffordability(100000);
    shop.List.SetTab(1);
    EXPECT_EQ(shop.List.ListCount(), 7);
    EXPECT_EQ(shop.List.VisibleSlot(1)->GroupIdx, 1);
    EXPECT_EQ(shop.List.VisibleSlot(1)->ItemType, aiSakuraTree);
    ASSERT_TRUE(shop.List.BuyRow(1, 100000));
    EXPECT_EQ(shop.Bought.back().Group, 1);
    EXPECT_EQ(shop.List.VisibleSlot(1)->ItemType, aiSakuraTree);
    EXPECT_EQ(shop.List.VisibleSlot(1)->GroupIdx, 2);
    ASSERT_TRUE(shop.List.BuyRow(1, 100000));
    EXPECT_EQ(shop.List.VisibleSlot(1)->ItemType, aiBerryBush);
    EXPECT_EQ(shop.List.ListCount(), 6);
    EXPECT_TRUE(shop.List.AllBought(aiSakuraTree));
    // Tab 2: three standing roots are one row.
    shop.List.SetTab(2);
    EXPECT_EQ(shop.List.ListCount(), 10);
}

// The scroll position stays within 1..max(count - 1, 1), whatever asks.
TEST(ShopItemList, ScrollPositionIsHeldInTheList) {
    const struct {
        int Tab;
        int Count;
        int Last;
    } cases[] = {{1, 7, 6}, {2, 10, 9}, {3, 8, 7}, {4, 4, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tab);
        TShop shop;
        shop.List.MakeAllAvailable();
        shop.List.SetTab(c.Tab);
        EXPECT_EQ(shop.List.ListCount(), c.Count);
        EXPECT_EQ(shop.List.StepCount(), c.Count - 2);
        EXPECT_EQ(shop.List.LastScrollPos(), c.Last);
        shop.List.ScrollTo(99);
        EXPECT_EQ(shop.List.ScrollPos(), c.Last);
        shop.List.ScrollDown();
        EXPECT_EQ(shop.List.ScrollPos(), c.Last);
        shop.List.ScrollTo(-5);
        EXPECT_EQ(shop.List.ScrollPos(), 1);
        shop.List.ScrollUp();
        EXPECT_EQ(shop.List.ScrollPos(), 1);
        // The second listed item heads the rows: the second sakura is not listed.
        shop.List.ScrollTo(2);
        EXPECT_EQ(shop.List.VisibleSlot(1), &shop.List.Slot(c.Tab, c.Tab == 1 ? 3 : 2));
    }
    // An empty list: one position only, and no visible row.
    TShop empty;
    empty.BuyAll(aiBlueButterflies);
    empty.BuyAll(aiPinkButterflies);
    empty.BuyAll(aiSmallFairies);
    empty.BuyAll(aiRainbow);
    empty.List.SetTab(4);
    EXPECT_EQ(empty.List.ListCount(), 0);
    EXPECT_EQ(empty.List.LastScrollPos(), 1);
    empty.List.ScrollTo(3);
    EXPECT_EQ(empty.List.ScrollPos(), 1);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(empty.List.VisibleSlot(r), nullptr);
        EXPECT_FALSE(empty.Rows[r].Avail);
    }
    EXPECT_TRUE(empty.List.TabAllBought(4));
}

// Buying items worth 66 points gives 41 %, everything 100 %.
TEST(ShopItemList, GardenPercentageTruncates) {
    TShop shop;
    EXPECT_EQ(shop.List.GardenPercentage(), 0);
    // 8 + 6 + 6 + 5 + 5 + 5 + 5 + 4 x 4 + 3 x 2 + 2 x 2 (two stones) = 66
    for (TQuennaIslandItemType t : {aiFacedOakTree, aiSmallFairies, aiRainbow, aiSunFlowers, aiPinkFurballs,
                                    aiBalloonCactus, aiPond, aiRedFlowers, aiBridgePath, aiBlueButterflies,
                                    aiPinkButterflies, aiCastleBase, aiCastleRoof, aiStone})
        shop.BuyAll(t);
    EXPECT_EQ(shop.List.GardenPercentage(), 41);
    for (int t = 1; t <= GardenItemTypeCount; ++t) shop.BuyAll(TQuennaIslandItemType(t));
    EXPECT_EQ(shop.List.GardenPercentage(), 100);
}

// The shop opens on the tab shown last while it has something left, else on
// the next one that has, else from tab 1.
TEST(ShopItemList, TheShopOpensOnATabWithSomethingLeft) {
    TShop shop;
    EXPECT_EQ(shop.List.TabToOpen(3), 3);
    EXPECT_EQ(shop.List.TabToOpen(9), 4);
    for (TQuennaIslandItemType t :
         {aiCastleBase, aiCastleRoof, aiCastleTower, aiBridgePath, aiStone, aiPond, aiCastleLogo,
          aiCastleFlags, aiBlueButterflies, aiPinkButterflies, aiSmallFairies, aiRainbow})
        shop.BuyAll(t);
    EXPECT_EQ(shop.List.TabToOpen(3), 1);
    EXPECT_EQ(shop.List.TabToOpen(2), 2);
    for (TQuennaIslandItemType t :
         {aiSakuraTree, aiBerryBush, aiYellowBush, aiBigTree, aiAppleTree, aiPineTree, aiPalmTree})
        shop.BuyAll(t);
    EXPECT_EQ(shop.List.TabToOpen(3), 2) << "tabs 3, 4 and 1 are done";
    for (int t = 1; t <= GardenItemTypeCount; ++t) shop.BuyAll(TQuennaIslandItemType(t));
    EXPECT_EQ(shop.List.TabToOpen(3), 1);
}

// A tab's star shows while it holds something the money buys now.
TEST(ShopItemList, TabsWithSomethingToBuy) {
    TShop shop;
    shop.List.UnlockForLevel(1, 7);
    shop.List.RefreshAffordability(1000);
    EXPECT_FALSE(shop.List.TabHasBuyable(1, 1000));
    EXPECT_TRUE(shop.List.TabHasBuyable(2, 1000)) << "sunflowers";
    EXPECT_TRUE(shop.List.TabHasBuyable(3, 1000)) << "the castle's base";
    EXPECT_TRUE(shop.List.TabHasBuyable(4, 1000)) << "blue butterflies";
    EXPECT_FALSE(shop.List.TabHasBuyable(4, 900));
    EXPECT_FALSE(shop.List.TabHasBuyable(3, 899)) << "the roof and tower wait for the base";
}

// The flags go to the record and back; pairs of slots the catalogue does not
// fill come back as they were read and show nothing.
TEST(ShopItemList, FlagsRoundTripAndKeepUnknownSlots) {
    std::array<uint8_t, 128> in{};
    in[0] = 1;                                       // tab 1 slot 1 available
    in[1] = 1;                                       // and bought
    in[size_t(((1 - 1) * 16 + 15 - 1) * 2)] = 1;     // tab 1 slot 15: no such slot
    in[size_t(((3 - 1) * 16 + 16 - 1) * 2 + 1)] = 1; // tab 3 slot 16: no such slot
    TShopItemList list;
    list.ImportFlags(in);
    EXPECT_TRUE(list.Slot(1, 1).Bought);
    EXPECT_FALSE(list.Slot(1, 15).Available);
    list.SetTab(1);
    EXPECT_EQ(list.VisibleSlot(1)->GroupIdx, 2) << "the bought sakura is not listed";
    list.MakeTypeAvailable(aiPond);
    std::array<uint8_t, 128> out{};
    list.ExportFlags(out);
    std::array<uint8_t, 128> expected = in;
    expected[size_t(((3 - 1) * 16 + 8 - 1) * 2)] = 1;
    EXPECT_EQ(out, expected);
}
