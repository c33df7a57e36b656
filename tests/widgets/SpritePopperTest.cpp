/*
 * Checks TSpritePopper's two ways of starting. PopAfter waits until Begun turns true and
 * OnDelayedPopHappens fires once. Pop grows the scale by UpStep up to MaxRatio and then shrinks it
 * by DownStep back to 1.
 */
#include "widgets/SpritePopper.h"

#include <gtest/gtest.h>

TEST(SpritePopper, DelayOf300msBeginsOnTheTenthUpdate) {
    TSpritePopper p;
    int happened = 0, happenedOn = 0, beganOn = 0;
    int update = 0;
    p.OnDelayedPopHappens = [&] {
        ++happened;
        happenedOn = update;
    };
    p.PopAfter(300);
    for (update = 1; update <= 12; ++update) {
        p.Update();
        if (!beganOn && p.Begun()) beganOn = update;
    }
    EXPECT_EQ(happened, 1);
    // The callback and Begun both first appear on update 10, so nine updates fall short of 300 ms.
    EXPECT_EQ(happenedOn, 10);
    EXPECT_EQ(beganOn, 10);
}

TEST(SpritePopper, GrowsToMaxRatioAndSettlesBack) {
    TSpritePopper p;
    // Steps that single precision holds exactly, so the table is exact.
    p.MaxRatio = 1.5f;
    p.UpStep = 0.25f;
    p.DownStep = 0.125f;
    p.Pop();
    std::vector<float> scales;
    // The 50-update cap ends the loop even if Active never clears.
    while (p.Active() && scales.size() < 50) {
        p.Update();
        scales.push_back(p.Scale());
    }
    EXPECT_EQ(scales, (std::vector<float>{1.25f, 1.5f, 1.375f, 1.25f, 1.125f, 1.0f}));
    EXPECT_TRUE(p.Begun());
    p.Reset();
    EXPECT_FALSE(p.Begun());
    EXPECT_FLOAT_EQ(p.Scale(), 1.0f);
}
