/*
 * Checks the effect that lifts a newly found flower from its board cell, stretches it in the
 * middle of the board and flies it to its planter. Start takes a cell and a flower number 1 to 6
 * and refuses a bad number or a flower already flying; each UpdateAndDraw advances the flight a
 * frame and draws shine, shadow and flower. Callbacks report the stars request, the end of
 * stretching and the arrival, and the planter position is asked through OnRootPosQuestion on the
 * frame stretching ends.
 */
#include "round/NewFlowerEffect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/RecordingImageList.h"

namespace {

// Collects callback names with the frame each fired on, so both order and timing can be checked.
struct Events {
    std::vector<std::string> Log;
    std::vector<int> Frames;
    int Frame = 0;
    void Add(const std::string& what) {
        Log.push_back(what);
        Frames.push_back(Frame);
    }
};

void Wire(TNewFlowerEffect& e, Events& ev, TPoint root) {
    e.OnStretchingStarsEffectRequest = [&ev](int i) { ev.Add("stars " + std::to_string(i)); };
    e.OnStretchingFinished = [&ev](int i) { ev.Add("stretched " + std::to_string(i)); };
    e.OnFlowerArrivedOnRoot = [&ev](int i) { ev.Add("arrived " + std::to_string(i)); };
    // Answers the position question by writing the given root point into the out parameter.
    e.OnRootPosQuestion = [&ev, root](int i, TPoint& p) {
        ev.Add("where " + std::to_string(i));
        p = root;
    };
}

} // namespace

// Rises to the middle of the board in 10 frames (46 to 120 px by 8),
// stretches 1800 ms (60 frames), flies to its planter in 24 frames.
TEST(NewFlowerEffect, RisesStretchesAndFliesToItsPlanter) {
    TNewFlowerEffect e;
    Events ev;
    Wire(e, ev, {330, 24});
    ASSERT_TRUE(e.Start({1, 1}, 2));
    EXPECT_EQ(e.AcquiredFlowerIdx, 2);
    EXPECT_TRUE(e.InFlight());
    // Flower 2 starts with size 46, its centre 23, half the size, past the point 215, 90.
    EXPECT_DOUBLE_EQ(e.CenterX(2), 215 + 23);
    EXPECT_DOUBLE_EQ(e.CenterY(2), 90 + 23);
    EXPECT_DOUBLE_EQ(e.Size(2), 46);
    while (ev.Frame < 400) {
        ++ev.Frame;
        e.UpdateAndDraw();
        if (ev.Frame == 10) {
            EXPECT_EQ(e.Phase(2), TNewFlowerEffect::fpStretching);
            EXPECT_NEAR(e.CenterX(2), 445, 1e-9);
            EXPECT_NEAR(e.CenterY(2), 320, 1e-9);
            EXPECT_DOUBLE_EQ(e.Size(2), 120);
        }
        if (ev.Frame == 94) {
            EXPECT_EQ(e.Phase(2), TNewFlowerEffect::fpRooted);
            EXPECT_NEAR(e.CenterX(2), 330, 1e-9);
            EXPECT_NEAR(e.CenterY(2), 24, 1e-9);
            EXPECT_DOUBLE_EQ(e.Size(2), 80);
            // A rooted flower no longer counts as in flight, though its shine is still drawn.
            EXPECT_FALSE(e.InFlight());
        }
    }
    const std::vector<std::string> log = {"stars 2", "stretched 2", "where 2", "arrived 2"};
    EXPECT_EQ(ev.Log, log);
    // Stretching ends and the planter is asked for on the same frame, in that order.
    const std::vector<int> frames = {10, 70, 70, 94};
    EXPECT_EQ(ev.Frames, frames);
    // The shine lingers on the planter for RootedTime (4000 ms, 134 frames).
    EXPECT_EQ(e.Phase(2), TNewFlowerEffect::fpIdle);
}

TEST(NewFlowerEffect, OneFlightPerFlowerAndOnlyFlowersOneToSix) {
    TNewFlowerEffect e;
    // Flower numbers 0 and 7 are out of range and start nothing.
    EXPECT_FALSE(e.Start({3, 3}, 0));
    EXPECT_FALSE(e.Start({3, 3}, 7));
    EXPECT_FALSE(e.InFlight());
    EXPECT_TRUE(e.Start({3, 3}, 4));
    EXPECT_FALSE(e.Start({5, 5}, 4)); // already on its way
    EXPECT_TRUE(e.Start({5, 5}, 1));  // another flower goes its own way
    // AcquiredFlowerIdx follows the most recent accepted start.
    EXPECT_EQ(e.AcquiredFlowerIdx, 1);
    e.Clear();
    EXPECT_FALSE(e.InFlight());
}

TEST(NewFlowerEffect, DrawsTheShineBehindTheShadowAndTheFlower) {
    TRecordingImageList log;
    TNewFlowerEffect e;
    e.VrtImgList = &log;
    e.Start({10, 10}, 5);
    for (int i = 0; i < 10; ++i) e.UpdateAndDraw();
    log.Clear();
    e.UpdateAndDraw();
    // The shine comes first, then two FlowersBig calls: a shadow tinted black at alpha 90 and the
    // flower itself.
    const std::vector<std::string> order = {"FlowerShine", "FlowersBig", "FlowersBig"};
    ASSERT_EQ(log.Names(), order);
    const TDrawCall& shine = log.Calls[0];
    EXPECT_EQ(shine.Kind, dkDrawSmoothBlend);
    EXPECT_EQ(shine.BlendMode, 2);
    // Drawn after ten frames, when the flower is stretching at 445, 320: the shine sits 101 px up
    // and left of the centre, the flower 60, half its 120 size.
    EXPECT_EQ(shine.X, 445 - 101);
    EXPECT_EQ(shine.Y, 320 - 101);
    // The shine's alpha pulses within 45..135.
    EXPECT_GE(shine.Alpha(), 45);
    EXPECT_LE(shine.Alpha(), 135);
    const TDrawCall& shadow = log.Calls[1];
    EXPECT_EQ(shadow.Color() & 0x00FFFFFFu, 0u);
    EXPECT_EQ(shadow.Alpha(), 90);
    const TDrawCall& flower = log.Calls[2];
    // Flower 5 uses pattern 4, as patterns count from 0.
    EXPECT_EQ(flower.PatternIndex, 4);
    EXPECT_EQ(flower.X, 445 - 60);
    EXPECT_EQ(flower.Y, 320 - 60);
    EXPECT_EQ(flower.PivotX, 0.5f);
    EXPECT_NEAR(flower.ScaleX, 1.0, 0.06); // breathing while it stretches
}
