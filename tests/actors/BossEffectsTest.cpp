// What goes with an absorbing or knocked-out boss: the aura and its peak,
// the stream of drained time, the knock-out stars.
#include <gtest/gtest.h>

#include <cmath>

#include "actors/AbsorbedEnergy.h"
#include "actors/KOStars.h"
#include "actors/MonsterAura.h"
#include "engine/General.h"
#include "engine/RecordingImageList.h"

// The bubble swells 0.1 a frame from 0.5 to 2.0: the peak (the moment the
// timer is drained) comes once, on the 15th frame; the delayed peak
// AuraPeakDelayTime later; faded, it dims away and stops.
TEST(MonsterAura, PeaksOnceFifteenFramesInAndFadesAway) {
    TRecordingImageList images;
    TMonsterAura a;
    a.VrtImgList = &images;
    int peaks = 0, delayed = 0, peakFrame = 0, delayedFrame = 0;
    int frame = 0;
    a.OnAuraPeak = [&] {
        ++peaks;
        peakFrame = frame;
    };
    a.OnAuraPeakWithDelay = [&] {
        ++delayed;
        delayedFrame = frame;
    };
    RandomSeed(5);
    a.Start();
    for (frame = 1; frame <= 200; ++frame) a.UpdateAndDraw();
    EXPECT_EQ(peaks, 1);
    EXPECT_EQ(peakFrame, 15);
    EXPECT_EQ(delayed, 1);
    EXPECT_EQ(delayedFrame, 15 + 2000 / 30 + 1); // 67 frames of 30 ms reach 2000
    EXPECT_EQ(a.Alpha(), a.MaxBubbleAlpha);
    EXPECT_FLOAT_EQ(a.SparksFactor(), 1);
    a.FadeOut();
    int fading = 0;
    while (a.Active() && fading < 100) {
        a.UpdateAndDraw();
        ++fading;
    }
    EXPECT_EQ(fading, 23); // from 240 down to 10 by 10
    EXPECT_GT(a.SizeRatio(), a.MaxBubbleSizeRatio);
    EXPECT_EQ(peaks, 1);
    // Restarted, it peaks again.
    a.Start();
    for (int i = 0; i < 15; ++i) a.UpdateAndDraw();
    EXPECT_EQ(peaks, 2);
}

// Five sparks at their random spots round the bubble, added onto the
// picture, playing frames 0..4 two ticks each.
TEST(MonsterAura, SparksStayInTheirSquareAndAreAdded) {
    TRecordingImageList images;
    TMonsterAura a;
    a.VrtImgList = &images;
    a.Left = 300;
    a.Top = 400;
    RandomSeed(11);
    a.Start();
    for (int i = 0; i < 60; ++i) {
        images.Clear();
        a.UpdateAndDraw();
        int sparks = 0;
        for (const TDrawCall& c : images.Calls) {
            if (c.Name != "AuraSpark") continue;
            ++sparks;
            EXPECT_EQ(c.BlendMode, 2);
            EXPECT_GE(c.X, 300 - 50);
            EXPECT_LE(c.X, 300 - 50 + 190);
            EXPECT_GE(c.Y, 400 - 35);
            EXPECT_LE(c.Y, 400 - 35 + 190);
            EXPECT_GE(c.PatternIndex, 0);
            EXPECT_LE(c.PatternIndex, 4);
        }
        EXPECT_EQ(sparks, 5);
    }
}

// A spark fades over about 433 px whatever the distance; a stream onto its
// own target (distance 0) still fades in a step instead of dividing by zero.
TEST(AbsorbedEnergy, AlphaStepUsesAtLeastOnePixel) {
    EXPECT_DOUBLE_EQ(TAbsorbedEnergy::AlphaStep(433), 1);
    EXPECT_DOUBLE_EQ(TAbsorbedEnergy::AlphaStep(216.5), 2);
    EXPECT_DOUBLE_EQ(TAbsorbedEnergy::AlphaStep(0.5), 433);
    EXPECT_DOUBLE_EQ(TAbsorbedEnergy::AlphaStep(0), 433);
    TRecordingImageList images;
    TAbsorbedEnergy e;
    e.VrtImgList = &images;
    e.SourceX = e.TargetX = 100;
    e.SourceY = e.TargetY = 100;
    e.Start();
    for (int i = 0; i < 100; ++i) e.UpdateAndDraw();
    EXPECT_EQ(e.ActiveCount(), 0);
}

// One spark a frame for AbsorbInterval ms, flying 6 px a frame on the longer
// axis to the target, in the colour's frames, added onto the picture.
TEST(AbsorbedEnergy, StreamsOneSparkAFrameToTheTarget) {
    struct Case {
        TEnergyColor Color;
        int FirstFrame;
    };
    for (const Case& c : {Case{ecGreen, 0}, Case{ecYellow, 5}, Case{ecRed, 10}}) {
        TRecordingImageList images;
        TAbsorbedEnergy e;
        e.VrtImgList = &images;
        e.EnergyColor = c.Color;
        e.SourceX = 750;
        e.SourceY = 200;
        e.TargetX = 450;
        e.TargetY = 430;
        e.Start();
        int emitted = 0;
        while (e.Emitting()) {
            e.UpdateAndDraw();
            ++emitted;
        }
        EXPECT_EQ(emitted, 59); // 1750 ms in 30 ms frames
        for (const TDrawCall& call : images.Calls) {
            EXPECT_EQ(call.Name, "AbsorbedEnergy");
            EXPECT_EQ(call.BlendMode, 2);
            EXPECT_GE(call.PatternIndex, c.FirstFrame);
            EXPECT_LE(call.PatternIndex, c.FirstFrame + 4);
        }
        // Every spark is gone by the time it reaches the target: 300 px at 6 a frame.
        for (int i = 0; i < 51; ++i) e.UpdateAndDraw();
        EXPECT_EQ(e.ActiveCount(), 0);
    }
}

// Four stars circle a quarter turn apart; the ring lights its corners in
// turn; told to go they sink and stop below the screen.
TEST(KOStars, CircleLightTheRingAndSinkAway) {
    TRecordingImageList images;
    TKOStars s;
    s.VrtImgList = &images;
    s.Left = 300;
    s.Top = 480;
    s.Start();
    EXPECT_EQ(s.StarAngle(0), 90);
    EXPECT_EQ(s.StarAngle(3), 360);
    images.Clear();
    s.UpdateAndDraw();
    EXPECT_EQ(s.StarAngle(0), 96);
    EXPECT_EQ(s.StarAngle(3), 6);
    EXPECT_FLOAT_EQ(s.StarRadius(0), 2.975f);
    EXPECT_FLOAT_EQ(s.StarRadius(3), 3.025f);
    ASSERT_EQ(images.Calls.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(images.Calls[i].Name, "KOStar");
    EXPECT_EQ(images.Calls[4].Name, "KOStarTrack");
    EXPECT_EQ(images.Calls[4].BlendMode, 2);
    // Counter 3: the first corner is lit.
    EXPECT_EQ(s.CornerAlpha(0), 160);
    // The corners light in the order 1, (none), 2, 3, 4 over 25 frames.
    std::vector<int> order;
    for (int f = 0; f < 25; ++f) {
        s.UpdateAndDraw();
        for (int k = 0; k < 4; ++k)
            if (s.CornerAlpha(k) == 160 && (order.empty() || order.back() != k)) order.push_back(k);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 0}));
    s.DisappearMoveStep = 10;
    s.Go();
    int frames = 0;
    while (s.Active() && frames < 100) {
        s.UpdateAndDraw();
        ++frames;
    }
    EXPECT_EQ(frames, 13); // from 480 past 600 in steps of 10
}
