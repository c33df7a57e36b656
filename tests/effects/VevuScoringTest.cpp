/*
 * Checks the fairy's wing frames and her flight. Start places her below and left of the target.
 * Each UpdateAndDraw moves her right and up and lets her shrink, and it leaves sparkle dust that
 * outlives her for DustLife frames.
 */
#include "effects/VevuScoring.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/RecordingImageList.h"

// Her wings beat through frames 0..5 and back, two frames each.
TEST(VevuScoring, WingFramesGoUpAndBack) {
    std::vector<int> frames;
    // Sampling once per wing frame gives twelve samples over 24 ticks.
    for (int tick = 0; tick < 24; tick += TVevuScoring::TicksPerWingFrame)
        frames.push_back(TVevuScoring::WingFrame(tick));
    // The cycle runs from 0 up to 5 and back down to 0.
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 0}));
    // Tick 1 still falls inside the first frame's ticks.
    EXPECT_EQ(TVevuScoring::WingFrame(1), 0);
    // Negative ticks read as frame 0.
    EXPECT_EQ(TVevuScoring::WingFrame(-5), 0);
}

// She rises across the window, shrinks to ShrinkTo and leaves the screen at
// the top right; her sparkles fade after her and the pool never overflows.
TEST(VevuScoring, FliesAcrossRisingAndShrinkingUntilOffScreen) {
    TRecordingImageList list;
    TVevuScoring vevu;
    vevu.VrtImgList = &list;
    // She begins left of x 235 and more than 300 pixels below y 119.
    vevu.Start(235, 119);
    ASSERT_TRUE(vevu.Flying());
    EXPECT_LT(vevu.X(), 235);
    EXPECT_GT(vevu.Y(), 119 + 300);
    double lastX = vevu.X(), lastY = vevu.Y(), lastScale = vevu.Scale();
    int fairyDraws = 0;
    for (int i = 0; i < TVevuScoring::FlightFrames; ++i) {
        list.Clear();
        vevu.UpdateAndDraw();
        EXPECT_GT(vevu.X(), lastX);
        EXPECT_LT(vevu.Y(), lastY);
        // Her scale never grows, though it may hold.
        EXPECT_LE(vevu.Scale(), lastScale);
        lastX = vevu.X();
        lastY = vevu.Y();
        lastScale = vevu.Scale();
        // LastOf is null on a frame where she was not drawn.
        if (const TDrawCall* c = list.LastOf("VevuScoring")) {
            ++fairyDraws;
            EXPECT_TRUE(c->Smooth);
        }
        // The dust stays within its pool on every frame.
        EXPECT_LE(vevu.ActiveDust(), TVevuScoring::DustPoolSize);
    }
    EXPECT_FALSE(vevu.Flying());
    // Only the final frame has no fairy draw.
    EXPECT_EQ(fairyDraws, TVevuScoring::FlightFrames - 1) << "the last frame she is gone";
    EXPECT_NEAR(vevu.Scale(), 0.65, 1e-9);
    // Even her left side, X minus 32 times her scale, lies past x 800.
    EXPECT_GT(vevu.X() - 32 * vevu.Scale(), 800.0);
    EXPECT_GT(vevu.ActiveDust(), 0);
    // DustLife more frames clear the remaining dust, after which nothing is drawn.
    for (int i = 0; i < TVevuScoring::DustLife; ++i) vevu.UpdateAndDraw();
    EXPECT_EQ(vevu.ActiveDust(), 0);
    list.Clear();
    vevu.UpdateAndDraw();
    EXPECT_TRUE(list.Calls.empty());
}
