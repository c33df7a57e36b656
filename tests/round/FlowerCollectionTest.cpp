/*
 * Tests check how TFlowerCollection tracks obtained flowers against its FlowerSlots. MarkObtained
 * records a flower, and OnFull is raised once when flowers 1 up to FlowerSlots are all in;
 * UnobtainedFlowers and IsFull report the same state, and Reset clears it. On the drawing side,
 * Show slides the panel from Y -100 to 0 over UpdateAndDraw frames. A recording image list then
 * checks where the planter pieces, the rooted flowers and the slot positions fall for three, one
 * and zero slots.
 */
#include "round/FlowerCollection.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/RecordingImageList.h"

// Full only when flowers 1..FlowerSlots are in, and only once.
TEST(FlowerCollection, FullOnlyForTheFlowersOfItsSlots) {
    struct Case {
        int Slots;
        std::vector<int> Marked;
        int FullAfter; // 1-based index into Marked; 0 never
    };
    // Codes outside the slots (0, 7, -1, 255) are ignored, a repeat does not count twice, and nine
    // slots fill once flowers 1 to 6 are in.
    const Case cases[] = {
        {3, {1, 2, 3}, 3},
        {3, {3, 2, 1}, 3},
        {3, {4, 5, 6, 1, 2}, 0},
        {3, {1, 2, 4, 5, 6, 3}, 6},
        {6, {1, 2, 3, 4, 5, 6}, 6},
        {1, {2, 1}, 2},
        {4, {0, 7, -1, 255, 1, 2, 3, 4}, 8},
        {3, {1, 1, 2, 2, 3, 3}, 5},
        {0, {1, 2, 3}, 0},          // a level without flowers never fills
        {9, {1, 2, 3, 4, 5, 6}, 6}, // more slots than flowers: all six
    };
    for (const Case& c : cases) {
        TFlowerCollection fc;
        fc.FlowerSlots = c.Slots;
        // Every case sets FlowerSlots before calling Reset and marking flowers.
        fc.Reset();
        int full = 0, fullAt = 0, n = 0;
        fc.OnFull = [&] {
            ++full;
            fullAt = n;
        };
        for (int f : c.Marked) {
            ++n;
            fc.MarkObtained(f);
        }
        EXPECT_EQ(full, c.FullAfter ? 1 : 0) << c.Slots;
        EXPECT_EQ(fullAt, c.FullAfter) << c.Slots;
        if (c.FullAfter) {
            EXPECT_TRUE(fc.IsFull());
        }
    }
}

TEST(FlowerCollection, OffersOnlyItsUnobtainedFlowers) {
    TFlowerCollection fc;
    fc.FlowerSlots = 4;
    fc.Reset();
    fc.MarkObtained(2);
    fc.MarkObtained(6);
    // The set is indexed by flower number: with four slots, flower 6 is never offered, so only
    // bits 1, 3 and 4 remain.
    TFlowerIdxSet s = fc.UnobtainedFlowers();
    EXPECT_EQ(s.count(), 3u);
    EXPECT_TRUE(s.test(1));
    EXPECT_FALSE(s.test(2));
    EXPECT_TRUE(s.test(3));
    EXPECT_TRUE(s.test(4));
    EXPECT_FALSE(s.test(5));
    EXPECT_FALSE(s.test(6));
    EXPECT_FALSE(fc.IsFull());
    for (int i : {1, 3, 4}) fc.MarkObtained(i);
    EXPECT_TRUE(fc.UnobtainedFlowers().none());
    EXPECT_TRUE(fc.IsFull());
    fc.Reset();
    EXPECT_EQ(fc.UnobtainedFlowers().count(), 4u);
    EXPECT_FALSE(fc.Obtained(2));
}

TEST(FlowerCollection, DrawsItsPlantersAndTheRootedFlowers) {
    TRecordingImageList log;
    TFlowerCollection fc;
    fc.VrtImgList = &log;
    fc.FlowerSlots = 3;
    fc.Reset();
    EXPECT_EQ(fc.Y(), -100);
    fc.Show();
    for (int i = 0; i < 100; ++i) fc.UpdateAndDraw();
    ASSERT_EQ(fc.Y(), 0);
    fc.MarkObtained(2);
    log.Clear();
    fc.UpdateAndDraw();
    // 77 + 2 x 71 = 219 wide, centred on 445.
    const int left = 445 - 109;
    EXPECT_EQ(fc.PanelLeft(), left);
    auto roots = log.CallsOf("FlowerRoot");
    ASSERT_EQ(roots.size(), 3u);
    // The first planter piece is 77 px wide and the next 71 px, so pieces start at left, left + 77
    // and left + 148.
    const int x[3] = {left, left + 77, left + 148};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(roots[i].X, x[i]);
        EXPECT_EQ(roots[i].PatternIndex, i);
    }
    auto flowers = log.CallsOf("FlowersRooted");
    ASSERT_EQ(flowers.size(), 1u);
    EXPECT_EQ(flowers[0].PatternIndex, 1);
    // The flower uses pattern index flower minus one and sits 1 px left of its planter, 4 px above
    // the panel.
    EXPECT_EQ(flowers[0].X, left + 76);
    EXPECT_EQ(flowers[0].Y, -4);

    const TPoint p1 = fc.SlotPos(1);
    EXPECT_EQ(p1.X, left - 6);
    EXPECT_EQ(p1.Y, -6);
    log.SetPatternSize("FlowersRooted", 60, 60);
    // SlotCenter is a top-left at (left + 145, -5) plus half the 60 px FlowersRooted pattern.
    const TPoint c3 = fc.SlotCenter(3);
    EXPECT_EQ(c3.X, left + 145 + 30);
    EXPECT_EQ(c3.Y, -5 + 30);

    // One planter: both rounded ends, the left piece with its tag up to
    // three quarters of the width and the last quarter of the right piece.
    fc.FlowerSlots = 1;
    log.SetPatternSize("FlowerRoot", 77, 72);
    log.Clear();
    fc.UpdateAndDraw();
    roots = log.CallsOf("FlowerRoot");
    ASSERT_EQ(roots.size(), 2u);
    const int one = 445 - 38;
    EXPECT_EQ(roots[0].Kind, dkDrawClipped);
    EXPECT_EQ(roots[0].X, one);
    EXPECT_EQ(roots[0].Source.Left, 0);
    EXPECT_EQ(roots[0].Source.Right, 58);
    EXPECT_EQ(roots[1].X, one + 58);
    // The right piece is the last 19 px of the third 77-px pattern column; 58 + 19 = 77 wide, and
    // 77 / 2 rounds down to the 38 used above.
    EXPECT_EQ(roots[1].Source.Left, 2 * 77 + 58);
    EXPECT_EQ(roots[1].Source.Right, 3 * 77);

    fc.FlowerSlots = 0;
    log.Clear();
    fc.UpdateAndDraw();
    // With no slots nothing at all is drawn, not even the planter ends.
    EXPECT_TRUE(log.Calls.empty());
}
