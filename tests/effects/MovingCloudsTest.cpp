#include "effects/MovingClouds.h"

#include <gtest/gtest.h>

#include "engine/RecordingImageList.h"

// Each cloud drifts by its speed and, past the right edge, comes back in from
// the left; a fifth cloud is not taken.
TEST(MovingClouds, DriftAndComeBackFromTheLeft) {
    TRecordingImageList log;
    TMovingClouds clouds;
    clouds.VrtImgList = &log;
    clouds.Add(0, 810, 40, 4, 200);
    clouds.Add(1, 0, 90, 0.5f, 300);
    for (int i = 0; i < 3; ++i) clouds.Add(1, 0, 0, 1, 255);
    EXPECT_EQ(clouds.Count(), TMovingClouds::MaxClouds);
    clouds.UpdateAndDraw();
    EXPECT_FLOAT_EQ(clouds.CloudX(0), 814);
    clouds.UpdateAndDraw();
    clouds.UpdateAndDraw();
    EXPECT_FLOAT_EQ(clouds.CloudX(0), float(clouds.LeftEdge));
    EXPECT_FLOAT_EQ(clouds.CloudX(1), 1.5f);
    const std::vector<TDrawCall> drawn = log.CallsOf("MovingClouds");
    ASSERT_EQ(drawn.size(), 12u);
    EXPECT_EQ(drawn[1].PatternIndex, 1);
    EXPECT_EQ(drawn[1].Colors[0] >> 24, 255u); // the alpha held to 255
    clouds.Visible = false;
    log.Clear();
    clouds.UpdateAndDraw();
    EXPECT_EQ(log.Calls.size(), 0u);
}
