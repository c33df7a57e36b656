#include "round/TubeTimer.h"

#include <gtest/gtest.h>

#include "engine/RecordingImageList.h"

namespace {

// Slides the tube in and fills it; returns the frames the filling took.
int StartRunning(TTubeTimer& t) {
    t.SlideInAndStart();
    int guard = 0;
    while (t.Phase() != TTubeTimer::tpFillingUp && guard++ < 1000) t.UpdateAndDraw();
    int fill = 0;
    while (t.Phase() != TTubeTimer::tpRunning && fill < 1000) {
        t.UpdateAndDraw();
        ++fill;
    }
    t.Paused = false;
    return fill;
}

} // namespace

TEST(TubeTimer, SlidesInAtMoveStepThenFillsInFiftyFrames) {
    for (int time : {1, 7, 95, 300, 3600}) {
        TTubeTimer t;
        t.Time = time;
        t.SlideInAndStart();
        EXPECT_EQ(t.Phase(), TTubeTimer::tpSlidingIn);
        EXPECT_EQ(t.X(), 800);
        int slide = 0;
        while (t.Phase() == TTubeTimer::tpSlidingIn && slide < 1000) {
            t.UpdateAndDraw();
            ++slide;
        }
        EXPECT_EQ(slide, 800 - 741) << time;
        EXPECT_EQ(t.X(), 741);
        // Filling: the elapsed time falls from the whole round to 0 in equal steps.
        EXPECT_EQ(t.ElapsedMs(), int64_t(time) * 1000);
        int fill = 0;
        while (t.Phase() == TTubeTimer::tpFillingUp && fill < 1000) {
            t.UpdateAndDraw();
            ++fill;
        }
        EXPECT_EQ(fill, 50) << time;
        EXPECT_EQ(t.ElapsedMs(), 0);
        EXPECT_TRUE(t.Running());
        EXPECT_EQ(t.PlayingTime(), 0);
    }
}

TEST(TubeTimer, WarningAtTimeMinusLeftAndTimeUpAtExactlyTime) {
    struct Case {
        int Time, AlmostLeft;
        int AlmostFrame, UpFrame; // frames of running, 30 ms each
    };
    const Case cases[] = {
        {300, 28, 9067, 10000}, // 272 s: 272000 / 30 = 9066.7
        {29, 28, 34, 967},      // one second in: 1020 ms
        {20, 28, 1, 667},       // shorter than the warning: at once
        {60, 0, 2000, 2000},    // no warning time: together with the end
    };
    for (const Case& c : cases) {
        TTubeTimer t;
        t.Time = c.Time;
        t.AlmostTimeUpTimeLeft = c.AlmostLeft;
        int almost = 0, up = 0, almostAt = 0, upAt = 0, frame = 0;
        int playingAtAlmost = -1;
        t.OnAlmostTimeUp = [&] {
            ++almost;
            almostAt = frame;
            playingAtAlmost = t.PlayingTime();
        };
        t.OnTimeUp = [&] {
            ++up;
            upAt = frame;
        };
        StartRunning(t);
        while (frame < c.UpFrame + 100) {
            ++frame;
            t.UpdateAndDraw();
        }
        EXPECT_EQ(almost, 1) << c.Time;
        EXPECT_EQ(up, 1) << c.Time;
        EXPECT_EQ(almostAt, c.AlmostFrame) << c.Time;
        EXPECT_EQ(upAt, c.UpFrame) << c.Time;
        EXPECT_EQ(playingAtAlmost, std::max(0, c.Time - c.AlmostLeft)) << c.Time;
        EXPECT_EQ(t.PlayingTime(), c.Time);
        EXPECT_FALSE(t.Running());
        EXPECT_EQ(t.ElapsedMs(), int64_t(c.Time) * 1000);
    }
}

TEST(TubeTimer, PausedStandsStillAndStartsPaused) {
    TTubeTimer t;
    EXPECT_TRUE(t.Paused); // the window unpauses it when play begins
    t.Time = 100;
    StartRunning(t);
    for (int i = 0; i < 10; ++i) t.UpdateAndDraw();
    EXPECT_EQ(t.ElapsedMs(), 300);
    t.Paused = true;
    for (int i = 0; i < 500; ++i) t.UpdateAndDraw();
    EXPECT_EQ(t.ElapsedMs(), 300);
    t.Absorb(5); // an absorption waits for the pause to end
    t.UpdateAndDraw();
    EXPECT_EQ(t.ElapsedMs(), 300);
    t.Paused = false;
    t.UpdateAndDraw();
    EXPECT_EQ(t.ElapsedMs(), 300 + 30 + 1500);
}

TEST(TubeTimer, AbsorbMovesFastUntilItsSecondsAndNeverPastTime) {
    struct Case {
        int Time, RunFrames, Seconds;
        int64_t Target;
        int Frames; // frames until the absorption is over
    };
    const Case cases[] = {
        {300, 100, 10, 3000 + 10000, 7}, // 3000 + 6 x 1530 = 12180, then the rest
        {300, 0, 1, 1000, 1},
        {20, 500, 10, 20000, 4}, // 15000 + 3 x 1530 = 19590, then capped at 20 s
    };
    for (const Case& c : cases) {
        TTubeTimer t;
        t.Time = c.Time;
        int up = 0;
        t.OnTimeUp = [&] { ++up; };
        StartRunning(t);
        for (int i = 0; i < c.RunFrames; ++i) t.UpdateAndDraw();
        t.Absorb(c.Seconds);
        EXPECT_TRUE(t.Absorbing());
        int frames = 0;
        int64_t last = t.ElapsedMs();
        while (t.Absorbing() && frames < 100) {
            t.UpdateAndDraw();
            ++frames;
            EXPECT_LE(t.ElapsedMs() - last, 30 + 1500);
            EXPECT_LE(t.ElapsedMs(), int64_t(c.Time) * 1000);
            last = t.ElapsedMs();
        }
        EXPECT_EQ(frames, c.Frames) << c.Time << " " << c.Seconds;
        EXPECT_EQ(t.ElapsedMs(), c.Target);
        EXPECT_EQ(up, c.Target == int64_t(c.Time) * 1000 ? 1 : 0);
    }
}

TEST(TubeTimer, OnlyARunningTimerAbsorbs) {
    TTubeTimer t;
    t.Time = 50;
    t.SlideInAndStart();
    t.Absorb(10);
    EXPECT_FALSE(t.Absorbing());
    StartRunning(t);
    EXPECT_EQ(t.ElapsedMs(), 0);
}

// A new round starts from nothing: a win before the tube runs records 1 s,
// never the last round's time nor 0.
TEST(TubeTimer, EveryStartResetsPlayingTimeAndTheRecordedTimeIsAtLeastOneSecond) {
    TTubeTimer t;
    t.Time = 10;
    int almost = 0;
    t.OnAlmostTimeUp = [&] { ++almost; };
    StartRunning(t);
    for (int i = 0; i < 1000; ++i) t.UpdateAndDraw();
    EXPECT_EQ(t.PlayingTime(), 10);
    EXPECT_EQ(almost, 1);

    t.SlideInAndStart();
    EXPECT_EQ(t.PlayingTime(), 0);
    EXPECT_EQ(t.RecordedPlayingTime(), 1);
    StartRunning(t);
    for (int i = 0; i < 20; ++i) t.UpdateAndDraw(); // 600 ms
    EXPECT_EQ(t.PlayingTime(), 0);
    EXPECT_EQ(t.RecordedPlayingTime(), 1);
    for (int i = 0; i < 20; ++i) t.UpdateAndDraw(); // 1200 ms
    EXPECT_EQ(t.RecordedPlayingTime(), 1);
    for (int i = 0; i < 40; ++i) t.UpdateAndDraw(); // 2400 ms
    EXPECT_EQ(t.RecordedPlayingTime(), 2);
    EXPECT_EQ(almost, 2); // 10 s is within the warning: again in the new round
}

TEST(TubeTimer, SlidesOutAndHides) {
    TTubeTimer t;
    t.Time = 30;
    StartRunning(t);
    t.Paused = true;
    t.SlideOut();
    int frames = 0;
    while (t.Phase() != TTubeTimer::tpHidden && frames < 1000) {
        t.UpdateAndDraw();
        ++frames;
    }
    EXPECT_EQ(frames, 59);
    EXPECT_EQ(t.X(), 800);
}

TEST(TubeTimer, DrawsTheTubeAndTheLiquidClippedFromTheTop) {
    TRecordingImageList log;
    log.SetPatternSize("TubeTimerEnergy", 24, 332);
    TTubeTimer t;
    t.VrtImgList = &log;
    t.MaxPixelProgress = 1;
    t.ResolveSize();
    EXPECT_EQ(t.MaxPixelProgress, 332);
    t.Time = 10;

    // Sliding in, the tube is empty: no liquid.
    t.SlideInAndStart();
    log.Clear();
    t.UpdateAndDraw();
    ASSERT_EQ(log.Calls.size(), 1u);
    EXPECT_EQ(log.Calls[0].Name, "TubeTimer");
    EXPECT_EQ(log.Calls[0].X, 799);
    EXPECT_EQ(log.Calls[0].Y, 111);

    StartRunning(t);
    struct Case {
        int Frames; // of running before the draw checked
        int P;      // rows emptied from the top
    };
    // 10 s: each frame empties 332 x 30 / 10000 = 0.996 rows.
    const Case cases[] = {{0, 1}, {50, 51}, {5000 / 30, 166}, {300, 300}};
    int ran = 0;
    for (const Case& c : cases) {
        while (ran < c.Frames) {
            t.UpdateAndDraw();
            ++ran;
        }
        log.Clear();
        t.UpdateAndDraw();
        ++ran;
        ASSERT_EQ(log.Calls.size(), 2u) << c.Frames;
        EXPECT_EQ(log.Calls[0].Name, "TubeTimer");
        EXPECT_EQ(log.Calls[0].X, 741);
        const TDrawCall& e = log.Calls[1];
        EXPECT_EQ(e.Name, "TubeTimerEnergy");
        EXPECT_EQ(e.Kind, dkDrawPart);
        ASSERT_TRUE(e.HasSource);
        EXPECT_EQ(e.Source.Left, 0);
        EXPECT_EQ(e.Source.Top, c.P) << c.Frames;
        EXPECT_EQ(e.Source.Right, 24);
        EXPECT_EQ(e.Source.Bottom, 332);
        EXPECT_EQ(e.X, 741 + 23);
        EXPECT_EQ(e.Y, 111 + 16 + c.P);
    }
    EXPECT_EQ(t.PercentLeft(), 100 - (ran * 30 * 100 + 5000) / 10000);
    // Run out: the tube is empty, only the glass is drawn.
    for (int i = 0; i < 400; ++i) t.UpdateAndDraw();
    log.Clear();
    t.UpdateAndDraw();
    ASSERT_EQ(log.Calls.size(), 1u);
    EXPECT_EQ(t.PercentLeft(), 0);
}
