// The small figures of the round: the island and level digits of the side
// panel and the money bag flying to the money panel.

#include "round/FlowingMoneyIcon.h"
#include "round/InfoDigit.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/RecordingImageList.h"

TEST(InfoDigit, DrawsItsFiguresWithLeadingZeros) {
    struct Case {
        int Value, MinDigits;
        std::vector<int> Figures;
    };
    // MinDigits pads with leading zeros, and more figures are drawn when the value needs them (305
    // with 2). A negative value draws only zeros, MinDigits of them.
    const Case cases[] = {{1, 1, {1}},         {7, 2, {0, 7}}, {12, 2, {1, 2}},
                          {305, 2, {3, 0, 5}}, {0, 1, {0}},    {-4, 2, {0, 0}}};
    for (const Case& c : cases) {
        TRecordingImageList list;
        TInfoDigit d;
        d.VrtImgList = &list;
        d.Left = 89;
        d.Top = 33;
        d.Value = c.Value;
        d.MinDigits = c.MinDigits;
        d.UpdateAndDraw();
        const std::vector<TDrawCall> calls = list.CallsOf("LevelInfoDigit");
        ASSERT_EQ(calls.size(), c.Figures.size()) << c.Value;
        for (size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].PatternIndex, c.Figures[i]) << c.Value;
            // Figures sit 14 px apart from Left.
            EXPECT_EQ(calls[i].X, 89 + 14 * int(i));
            EXPECT_EQ(calls[i].Y, 33);
        }
    }
}

TEST(FlowingMoneyIcon, FliesToTheMoneyPanelAndPaysOnArrival) {
    TRecordingImageList list;
    TFlowingMoneyIcon icon;
    icon.VrtImgList = &list;
    std::vector<int> paid;
    int updates = 0;
    icon.OnArrive = [&](int amount) { paid.push_back(amount); };
    // OnPosUpdate is called during the flights, more than ten times over both bags.
    icon.OnPosUpdate = [&](int, int) { ++updates; };
    // Two bags fly at once; each pays its own amount on arrival, 25 + 40 = 65, within 60 frames.
    icon.Start(300, 400, 25);
    icon.Start(100, 500, 40);
    EXPECT_EQ(icon.ActiveCount(), 2);
    int frames = 0;
    while (icon.ActiveCount() && frames < 200) {
        icon.UpdateAndDraw();
        ++frames;
    }
    EXPECT_LT(frames, 60);
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[0] + paid[1], 65);
    EXPECT_GT(updates, 10);
    EXPECT_GT(list.CountOf("BonusAnimalBonus"), 10);
    // The last bag drawn uses pattern 0.
    EXPECT_EQ(list.LastOf("BonusAnimalBonus")->PatternIndex, 0);
}

// A bag that must give its record to a new one pays first: no money is lost.
TEST(FlowingMoneyIcon, AFullPoolNeverLosesMoney) {
    TFlowingMoneyIcon icon;
    int paid = 0;
    icon.OnArrive = [&](int amount) { paid += amount; };
    // Three more bags than PoolSize: each bag pushed out of the pool pays first, so every 10 still
    // arrives.
    for (int i = 0; i < TFlowingMoneyIcon::PoolSize + 3; ++i) icon.Start(10, 590, 10);
    for (int f = 0; f < 200; ++f) icon.UpdateAndDraw();
    EXPECT_EQ(paid, 10 * (TFlowingMoneyIcon::PoolSize + 3));
    icon.Start(10, 590, 10);
    // Clear drops the bag still in flight without paying it.
    icon.Clear();
    for (int f = 0; f < 200; ++f) icon.UpdateAndDraw();
    EXPECT_EQ(paid, 10 * (TFlowingMoneyIcon::PoolSize + 3));
}
