/*
 * Checks the progress tube that fills as fruits arrive: AddOneFruit counts a fruit up to
 * FruitCountTarget, and each UpdateAndDraw moves ShownValue toward that count by EnergyUpdStep
 * unless Paused. OnHalfFull and OnFull fire once each when the shown value, not the count, reaches
 * the mark. Show and Hide slide the tube between y = -80 and 0, and while in view it draws its
 * background, the energy cut from its picture, two edge covers and the glass.
 */
#include "round/ProgressTube.h"

#include <gtest/gtest.h>

#include "engine/RecordingImageList.h"

// The round is won when the shown level catches up with the target at 0.2 a
// frame, not when the last fruit lands, and only once.
TEST(ProgressTube, ShownValueCatchesUpAtItsStepAndFullIsRaisedOnce) {
    struct Case {
        int Target, Fruits;
        double Step;
        int FullFrame; // 0: never full
    };
    // FullFrame is Target / Step: 50 / 0.2 = 250, 4 / 0.5 = 8, 7 / 1.0 = 7; with 40 fruits for a
    // target of 10 the count stops at 10, giving 50, and 49 of 50 never fills.
    const Case cases[] = {
        {50, 50, 0.2, 250}, {3, 3, 0.2, 15},   {1, 1, 0.2, 5},
        {50, 49, 0.2, 0},   {10, 40, 0.2, 50}, // fruits past the target do not count
        {4, 4, 0.5, 8},     {7, 7, 1.0, 7},
    };
    for (const Case& c : cases) {
        TProgressTube tube;
        tube.FruitCountTarget = c.Target;
        tube.EnergyUpdStep = c.Step;
        int full = 0, fullAt = 0, frame = 0;
        tube.OnFull = [&] {
            ++full;
            fullAt = frame;
        };
        tube.Reset();
        for (int i = 0; i < c.Fruits; ++i) tube.AddOneFruit();
        EXPECT_EQ(tube.Count(), std::min(c.Target, c.Fruits));
        while (frame < 400) {
            ++frame;
            tube.UpdateAndDraw();
            if (frame == 10) {
                // After ten frames the shown value has grown by ten steps unless it reached the
                // count first.
                EXPECT_NEAR(tube.ShownValue(), std::min(10 * c.Step, double(tube.Count())), 1e-9);
            }
        }
        EXPECT_EQ(full, c.FullFrame ? 1 : 0) << c.Target << " " << c.Fruits;
        EXPECT_EQ(fullAt, c.FullFrame) << c.Target << " " << c.Fruits;
        // The shown value never passes the target.
        EXPECT_LE(tube.ShownValue(), c.Target);
        if (!c.FullFrame) continue;
        // A fruit landing on a full tube changes nothing.
        tube.AddOneFruit();
        for (int i = 0; i < 20; ++i) tube.UpdateAndDraw();
        EXPECT_EQ(full, 1);
        EXPECT_EQ(tube.Count(), c.Target);
    }
}

TEST(ProgressTube, TheFiftiethFruitWinsOnlyWhenTheTubeCatchesUp) {
    TProgressTube tube;
    int full = 0, half = 0;
    tube.OnFull = [&] { ++full; };
    tube.OnHalfFull = [&] { ++half; };
    tube.Reset();
    for (int i = 0; i < 49; ++i) tube.AddOneFruit();
    // 245 frames x 0.2 = 49 brings the shown value to the count, passing the half mark once.
    for (int i = 0; i < 245; ++i) tube.UpdateAndDraw();
    EXPECT_DOUBLE_EQ(tube.ShownValue(), 49);
    EXPECT_EQ(half, 1);
    tube.AddOneFruit();
    EXPECT_EQ(full, 0);
    // The last fruit needs 1 / 0.2 = 5 frames: OnFull fires on the fifth, not when the fruit is
    // added.
    for (int i = 0; i < 4; ++i) tube.UpdateAndDraw();
    EXPECT_EQ(full, 0);
    tube.UpdateAndDraw();
    EXPECT_EQ(full, 1);
    EXPECT_EQ(half, 1);
}

TEST(ProgressTube, PausedHoldsTheShownValue) {
    TProgressTube tube;
    tube.Reset();
    for (int i = 0; i < 5; ++i) tube.AddOneFruit();
    tube.UpdateAndDraw();
    tube.Paused = true;
    // One frame showed 0.2; paused frames add nothing.
    for (int i = 0; i < 100; ++i) tube.UpdateAndDraw();
    EXPECT_NEAR(tube.ShownValue(), 0.2, 1e-9);
    tube.AddOneFruit(); // fruits still count while paused
    EXPECT_EQ(tube.Count(), 6);
    tube.Paused = false;
    tube.UpdateAndDraw();
    // Unpausing resumes from 0.2 by one step.
    EXPECT_NEAR(tube.ShownValue(), 0.4, 1e-9);
}

// A level without a target draws an empty tube and never fills it.
TEST(ProgressTube, ATargetOfZeroDrawsAnEmptyTube) {
    for (int target : {0, -3}) {
        TRecordingImageList log;
        TProgressTube tube;
        tube.VrtImgList = &log;
        tube.FruitCountTarget = target;
        int full = 0;
        tube.OnFull = [&] { ++full; };
        tube.Reset();
        tube.Show();
        // With a target of 0 or below no fruit is counted and no energy is drawn, while the
        // background and glass still are.
        for (int i = 0; i < 10; ++i) tube.AddOneFruit();
        for (int i = 0; i < 200; ++i) tube.UpdateAndDraw();
        EXPECT_EQ(full, 0);
        EXPECT_EQ(tube.Count(), 0);
        EXPECT_EQ(tube.EnergyPixels(), 0);
        log.Clear();
        tube.UpdateAndDraw();
        EXPECT_EQ(log.CountOf("ProgressTubeBG"), 1);
        EXPECT_EQ(log.CountOf("ProgressTubeEnergy"), 0);
        EXPECT_EQ(log.CountOf("ProgressTubeGlass"), 1);
    }
}

TEST(ProgressTube, SlidesFromItsHidingPlaceAndBack) {
    TRecordingImageList log;
    TProgressTube tube;
    tube.VrtImgList = &log;
    tube.Reset();
    // Reset parks the tube hidden at y = -80, where nothing is drawn.
    EXPECT_EQ(tube.Y(), -80);
    tube.UpdateAndDraw();
    EXPECT_TRUE(log.Calls.empty()); // hidden: nothing drawn
    tube.Show();
    int frames = 0;
    while (tube.Y() != 0 && frames < 500) {
        tube.UpdateAndDraw();
        ++frames;
    }
    // Sliding moves 1 px a frame, so 80 frames either way.
    EXPECT_EQ(frames, 80);
    tube.Hide();
    frames = 0;
    while (tube.Y() != -80 && frames < 500) {
        tube.UpdateAndDraw();
        ++frames;
    }
    EXPECT_EQ(frames, 80);
}

// The bar grows from the left and shows the right end of the liquid picture.
TEST(ProgressTube, DrawsTheEnergyFromTheRightEndOfItsPicture) {
    TRecordingImageList log;
    TProgressTube tube;
    tube.VrtImgList = &log;
    tube.Reset();
    tube.Show();
    // 80 frames bring the tube fully into view before measuring.
    for (int i = 0; i < 80; ++i) tube.UpdateAndDraw();
    struct Case {
        int Fruits; // in the tube (all shown)
        int Width;
    };
    // round(n / 50 x 337)
    const Case cases[] = {{1, 7}, {25, 169}, {37, 249}, {50, 337}};
    int fruits = 0;
    for (const Case& c : cases) {
        while (fruits < c.Fruits) {
            tube.AddOneFruit();
            ++fruits;
        }
        // 300 frames is more than the 125 that the largest jump, 25 fruits at 0.2, needs to be
        // fully shown.
        for (int i = 0; i < 300; ++i) tube.UpdateAndDraw();
        log.Clear();
        tube.UpdateAndDraw();
        // Rounding: 1 fruit is 6.74 px, shown as 7; 25 is 168.5, shown as 169; 37 is 249.38, shown
        // as 249.
        EXPECT_EQ(tube.EnergyPixels(), c.Width);
        const std::vector<std::string> order = {"ProgressTubeBG", "ProgressTubeEnergy",
                                                "ProgressTubeEdgeCovers", "ProgressTubeEdgeCovers",
                                                "ProgressTubeGlass"};
        ASSERT_EQ(log.Names(), order);
        EXPECT_EQ(log.Calls[0].X, 263);
        EXPECT_EQ(log.Calls[0].Y, 0);
        const TDrawCall& e = log.Calls[1];
        EXPECT_EQ(e.Kind, dkDrawClipped);
        ASSERT_TRUE(e.HasSource);
        // The source rectangle takes the rightmost Width pixels of the 337 px picture, so the
        // liquid's right end shows as the bar grows.
        EXPECT_EQ(e.Source.Left, 337 - c.Width) << c.Fruits;
        EXPECT_EQ(e.Source.Right, 337);
        EXPECT_EQ(e.Source.Top, 0);
        EXPECT_EQ(e.Source.Bottom, 25);
        // Parts are placed from the tube's left at 263: energy at +18, edge covers at +17 and
        // +341, glass at +21.
        EXPECT_EQ(e.X, 263 + 18);
        EXPECT_EQ(e.Y, 11);
        EXPECT_EQ(log.Calls[2].PatternIndex, 0);
        EXPECT_EQ(log.Calls[2].X, 263 + 17);
        EXPECT_EQ(log.Calls[2].Y, 8);
        EXPECT_EQ(log.Calls[3].PatternIndex, 1);
        EXPECT_EQ(log.Calls[3].X, 263 + 341);
        EXPECT_EQ(log.Calls[4].X, 263 + 21);
        EXPECT_EQ(log.Calls[4].Y, 14);
    }
}
