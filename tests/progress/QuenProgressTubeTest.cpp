#include "progress/QuenProgressTube.h"

#include <gtest/gtest.h>

#include "engine/AudioRoutines.h"
#include "engine/RecordingImageList.h"

// The tube for a bare, a half and a complete garden: the fill, its edge and
// the stage's caption.
TEST(QuenProgressTube, FillEdgeAndCaptionFollowTheGarden) {
    const struct {
        int Percent;
        int Fill, Edge, Status, Stage;
    } cases[] = {
        {0, 0, 0, 0, 0},    {8, 20, 0, 0, 1},   {9, 23, 0, 1, 2},    {17, 43, 1, 1, 2},
        {41, 103, 2, 4, 5}, {50, 126, 2, 4, 5}, {51, 128, 3, 4, 5},  {56, 141, 3, 5, 6},
        {76, 191, 4, 6, 7}, {99, 248, 5, 6, 7}, {100, 251, 5, 7, 8}, {150, 251, 5, 7, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Percent);
        TRecordingImageList log;
        TQuenProgressTube tube;
        tube.VrtImgList = &log;
        tube.SetAtOnce(c.Percent);
        tube.UpdateAndDraw();
        EXPECT_EQ(tube.FillPixels(), c.Fill);
        EXPECT_EQ(tube.Stage(), c.Stage);
        EXPECT_EQ(log.LastOf("QuenProgressTubeStatus")->PatternIndex, c.Status);
        if (c.Fill == 0) {
            EXPECT_EQ(log.CountOf("QuenProgressTubeFill"), 0);
            EXPECT_EQ(log.CountOf("QuenProgressFillEdge"), 0);
        } else {
            EXPECT_EQ(log.LastOf("QuenProgressTubeFill")->Source.Right, c.Fill);
            EXPECT_EQ(log.LastOf("QuenProgressFillEdge")->PatternIndex, c.Edge);
            EXPECT_EQ(log.LastOf("QuenProgressFillEdge")->X, 262 + c.Fill + 7);
        }
        EXPECT_EQ(log.CountOf("QuenProgressTube"), 3);
    }
}

// A purchase that lifts the garden from 40 % to 41 % pops the caption three
// seconds later with a sound; one that keeps the stage pops nothing; setting
// the tube at once never pops.
TEST(QuenProgressTube, ANewStagePopsTheCaptionLater) {
    std::vector<std::string> sounds;
    PlaySoundListener = [&](const std::string& n) { sounds.push_back(n); };
    TQuenProgressTube tube;
    tube.SetAtOnce(40);
    EXPECT_EQ(tube.Stage(), 4);
    tube.SetPosition(41);
    EXPECT_EQ(tube.Stage(), 5);
    int frames = 0;
    while (!tube.StatusPopper().Begun() && frames < 200) {
        tube.UpdateAndDraw();
        ++frames;
    }
    EXPECT_EQ(frames, 100);
    EXPECT_EQ(sounds, std::vector<std::string>{"NotifyLow"});
    // The shown value creeps after the position.
    EXPECT_NEAR(tube.Shown(), 41, 0.01);
    sounds.clear();
    tube.SetPosition(45);
    for (int i = 0; i < 150; ++i) tube.UpdateAndDraw();
    EXPECT_TRUE(sounds.empty());
    tube.SetAtOnce(100);
    for (int i = 0; i < 150; ++i) tube.UpdateAndDraw();
    EXPECT_TRUE(sounds.empty());
    tube.Reset();
    EXPECT_EQ(tube.Stage(), 0);
    EXPECT_EQ(tube.Shown(), 0);
    PlaySoundListener = nullptr;
}

TEST(QuenProgressTube, ShownValueApproachesWithoutOvershoot) {
    TQuenProgressTube tube;
    tube.SetPosition(1);
    for (int i = 0; i < 3; ++i) tube.UpdateAndDraw();
    EXPECT_NEAR(tube.Shown(), 0.99, 1e-9);
    tube.UpdateAndDraw();
    EXPECT_EQ(tube.Shown(), 1);
    tube.SetPosition(-4);
    EXPECT_EQ(tube.Position(), 0);
}
