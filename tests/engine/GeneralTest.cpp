/*
 * Tests the small helpers in General: seeded Random with its range, Approach, StepTowards,
 * AddClamped and PointInRect.
 */
#include "engine/General.h"

#include <gtest/gtest.h>

TEST(General, RandomStaysInRangeAndEmptyRangeGivesZero) {
    RandomSeed(7);
    for (int i = 0; i < 1000; ++i) {
        int r = Random(6);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 6);
    }
    EXPECT_EQ(Random(0), 0);
    // A zero or negative range gives 0 rather than failing.
    EXPECT_EQ(Random(-3), 0);
}

TEST(General, ReseedingRepeatsTheSequence) {
    RandomSeed(42);
    int a[5];
    for (int& v : a) v = Random(1000);
    RandomSeed(42);
    for (int v : a) EXPECT_EQ(Random(1000), v);
}

TEST(General, ApproachNeverOvershoots) {
    struct Case {
        int value, target, step, expected;
    } cases[] = {{0, 10, 3, 3}, {9, 10, 3, 10}, {10, 0, 4, 6}, {2, 0, 4, 0}, {5, 5, 1, 5}};
    for (auto c : cases) EXPECT_EQ(Approach(c.value, c.target, c.step), c.expected);
    EXPECT_DOUBLE_EQ(Approach(0.5, 1.0, 0.75), 1.0);
}

TEST(General, StepTowardsMovesTheLongerAxisBySpeed) {
    double dx, dy;
    // The longer axis x gets the full speed of 4, and y gets 4 × 50 / 100 = 2.
    StepTowards(0, 0, 100, 50, 4, dx, dy);
    EXPECT_DOUBLE_EQ(dx, 4);
    EXPECT_DOUBLE_EQ(dy, 2);
    StepTowards(5, 5, 5, 5, 4, dx, dy);
    EXPECT_DOUBLE_EQ(dx, 0);
    EXPECT_DOUBLE_EQ(dy, 0);
}

TEST(General, AddClampedAndPointInRect) {
    EXPECT_EQ(AddClamped(90, 20, 100), 100);
    EXPECT_EQ(AddClamped(10, 20, 100), 30);
    TRect r{10, 10, 20, 20};
    // The corner (10, 10) is inside, while x = 20 is outside, so the far edge is not part of the
    // rect.
    EXPECT_TRUE(PointInRect(10, 10, r));
    EXPECT_FALSE(PointInRect(20, 15, r));
}
