/*
 * Checks the floating money effect. Show sets up a "+" and the amount's figures in a pool, and
 * each UpdateAndDraw moves and fades them. Amounts that are negative, very large or too many for
 * the pool are covered too.
 */
#include "effects/MoneyEffect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/General.h"
#include "engine/RecordingImageList.h"

// "+35" floats up and fades from 225 towards 80 by 2..4 a frame, drawn at the
// scale of the scene.
TEST(MoneyEffect, ShowsThePlusAndTheFiguresFloatingAndFading) {
    // A fixed seed makes the random fade step the same on every run.
    RandomSeed(2);
    TRecordingImageList list;
    TMoneyEffect m;
    m.VrtImgList = &list;
    m.ScaleFactor = 0.7f;
    // 35 gives three draws: the plus, then figure 3, then figure 5.
    m.Show(35, 659, 125);
    m.UpdateAndDraw();
    const std::vector<TDrawCall> calls = list.CallsOf("MoneyEffect");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].PatternIndex, TMoneyEffect::PlusPattern);
    EXPECT_EQ(calls[1].PatternIndex, 3);
    EXPECT_EQ(calls[2].PatternIndex, 5);
    EXPECT_FLOAT_EQ(calls[0].X, 659);
    // Figures sit 15 pixels apart at scale 1, so 10.5 at scale 0.7.
    EXPECT_FLOAT_EQ(calls[1].X - calls[0].X, 15 * 0.7f);
    EXPECT_FLOAT_EQ(calls[0].ScaleX, 0.7f);
    EXPECT_LT(calls[0].Y, 125);
    // The first frame already lowers alpha from 225 by one step.
    const int step = 225 - calls[0].Alpha();
    EXPECT_GE(step, 2);
    EXPECT_LE(step, 4);
    int frames = 1;
    while (m.ActiveCount()) {
        m.UpdateAndDraw();
        ++frames;
    }
    // (225 - 80) / step frames, give or take the last one.
    EXPECT_NEAR(frames, 145 / step, 1);
    for (const TDrawCall& c : list.Calls) EXPECT_GT(c.Alpha(), 80);
}

TEST(MoneyEffect, PoolAndAmounts) {
    TMoneyEffect m;
    // A negative amount shows nothing.
    m.Show(-5, 0, 0);
    EXPECT_EQ(m.ActiveCount(), 0);
    m.Show(0, 0, 0);
    // Zero still shows one figure.
    EXPECT_EQ(m.Amount(0).FigureCount, 1);
    // The largest int has ten figures, the first 2 and the last 7.
    m.Show(2147483647, 0, 0);
    EXPECT_EQ(m.Amount(1).FigureCount, 10);
    EXPECT_EQ(m.Amount(1).Figures[0], 2);
    EXPECT_EQ(m.Amount(1).Figures[9], 7);
    // Fifty more shows overflow the pool, and the count stops at PoolSize.
    for (int i = 0; i < 50; ++i) m.Show(i, 0, 0);
    EXPECT_EQ(m.ActiveCount(), TMoneyEffect::PoolSize);
    m.Clear();
    EXPECT_EQ(m.ActiveCount(), 0);
}
