/*
 * Drives TSceneTransition one frame at a time through UpdateAndDraw after Start(old, new). The
 * iris closes and fades in, OnSceneSwitch fires once it is shut, and then it opens and fades out
 * before going inactive. BlocksInput stays true until partway into the opening. Each drawing frame
 * records two calls through VrtImgList, TransDark and then TransSpin, and the tests read scale,
 * pivot, angle and filtering from them.
 */
#include "frame/SceneTransition.h"

#include <gtest/gtest.h>

#include "engine/RecordingImageList.h"

// The schedule traced here is: alpha reaches 255 on frame 7, the switch comes on frame 20, and
// input unblocks on frame 37. The fade starts on frame 46 and ends on frame 58, after which the
// size is back at 26.
TEST(SceneTransition, TimingFrameTable) {
    TSceneTransition t;
    TRecordingImageList log;
    t.VrtImgList = &log;
    int switchFrame = 0, fullAlphaFrame = 0, unblockFrame = 0, fadeStart = 0, endFrame = 0;
    TGameSceneValues switched = gsCompanyLogos;
    t.OnSceneSwitch = [&](TGameSceneValues s) { switched = s; };
    t.Start(gsMenu, gsMap);
    EXPECT_TRUE(t.BlocksInput());
    // The cap of 80 frames ends the loop even if the transition never goes inactive.
    for (int frame = 1; frame <= 80 && t.Active(); ++frame) {
        const int alphaBefore = t.Alpha();
        t.UpdateAndDraw();
        if (!fullAlphaFrame && t.Alpha() == 255) fullAlphaFrame = frame;
        if (!switchFrame && switched == gsMap) switchFrame = frame;
        if (switchFrame && !unblockFrame && !t.BlocksInput()) unblockFrame = frame;
        // Only a drop in alpha after the switch frame counts as the start of the fade.
        if (switchFrame && frame > switchFrame && !fadeStart && t.Alpha() < alphaBefore) fadeStart = frame;
        if (!t.Active()) endFrame = frame;
    }
    EXPECT_EQ(fullAlphaFrame, 7);
    EXPECT_EQ(switchFrame, 20);
    EXPECT_EQ(unblockFrame - switchFrame, 17); // blocked through the 16th opening frame
    EXPECT_EQ(fadeStart - switchFrame, 26);    // the 26th opening frame starts the fade
    EXPECT_EQ(endFrame - fadeStart + 1, 13);   // the fade takes 13 frames in all
    EXPECT_EQ(t.Alpha(), 0);
    EXPECT_FLOAT_EQ(t.Size(), 26.0f);
}

TEST(SceneTransition, BlocksInputTable) {
    // Frame -> blocked after that frame, for the frames around the edges.
    struct Case {
        int Frame;
        bool Blocked;
    };
    // Frames 36 and 37 bracket the unblocking, 17 frames after the switch on frame 20. Frame 20
    // itself is still blocked.
    const Case cases[] = {{1, true}, {19, true}, {20, true}, {36, true}, {37, false}, {50, false}};
    for (const Case& c : cases) {
        TSceneTransition t;
        t.Start(gsMenu, gsMap);
        for (int f = 0; f < c.Frame; ++f) t.UpdateAndDraw();
        EXPECT_EQ(t.BlocksInput(), c.Blocked) << "frame " << c.Frame;
    }
}

TEST(SceneTransition, DrawsIrisWithSmoothFilteringAndTurns) {
    TSceneTransition t;
    TRecordingImageList log;
    t.VrtImgList = &log;
    t.Start(gsMenu, gsMap);
    t.UpdateAndDraw();
    ASSERT_EQ(log.Calls.size(), 2u);
    EXPECT_EQ(log.Calls[0].Name, "TransDark");
    EXPECT_EQ(log.Calls[0].X, 145);
    EXPECT_EQ(log.Calls[0].Y, 45);
    EXPECT_EQ(log.Calls[0].Alpha(), 40);
    EXPECT_FLOAT_EQ(log.Calls[0].Angle, 3.0f);
    // The iris starts at 26, and the first frame shrinks it by 26 / 255 x 10 + 0.3, about 1.32.
    // The drawn scale is that size plus 2, which gives about 26.68.
    EXPECT_NEAR(log.Calls[0].ScaleX, 26.0f - (26.0f / 255 * 10 + 0.3f) + 2, 1e-4);
    EXPECT_EQ(log.Calls[1].Name, "TransSpin");
    EXPECT_EQ(log.Calls[1].X, 315);
    // The plug is drawn at 0.29 of the field's scale.
    EXPECT_NEAR(log.Calls[1].ScaleX, log.Calls[0].ScaleX * 0.29f, 1e-4);
    // Idle: nothing drawn.
    TSceneTransition idle;
    idle.VrtImgList = &log;
    log.Clear();
    idle.UpdateAndDraw();
    EXPECT_TRUE(log.Calls.empty());
}

TEST(SceneTransition, IrisKeepsItsScreenSizeWhateverItsPictureSize) {
    // The pictures may be painted larger than the iris is shown: each is scaled from its own size, so
    // on screen the field stays (size + 2) x 510 px and the plug 0.29 x 170 / 510 of that, both
    // turning about the screen centre. 0 x 0: not loaded, the sizes of the first pictures apply.
    struct Case {
        int Dark, Spin;
    };
    // A size of 0 leaves the pattern unset, so the recorder's default sizes of 510 and 170 apply.
    // For example, with Dark at 1020 the scale becomes size x 510 / 1020, which is half of size.
    const Case cases[] = {{0, 0}, {510, 170}, {1020, 1384}, {2040, 1700}};
    for (const Case& c : cases) {
        TSceneTransition t;
        TRecordingImageList log;
        if (c.Dark) log.SetPatternSize("TransDark", c.Dark, c.Dark);
        if (c.Spin) log.SetPatternSize("TransSpin", c.Spin, c.Spin);
        t.VrtImgList = &log;
        t.Start(gsMenu, gsMap);
        for (int frame = 0; frame < 12; ++frame) t.UpdateAndDraw(); // closing, mid-way
        const float size = t.Size() + 2;
        // 12 frames at two calls each give 24 calls; the last pair comes from frame 12.
        ASSERT_EQ(log.Calls.size(), 24u);
        const TDrawCall& dark = log.Calls[22];
        const TDrawCall& spin = log.Calls[23];
        const float darkW = float(c.Dark ? c.Dark : 510), spinW = float(c.Spin ? c.Spin : 170);
        SCOPED_TRACE(testing::Message() << c.Dark << " / " << c.Spin);
        EXPECT_NEAR(dark.ScaleX * darkW, size * 510, 1e-2);
        EXPECT_NEAR(spin.ScaleX * spinW, size * 0.29f * 170, 1e-2);
        EXPECT_FLOAT_EQ(dark.ScaleY, dark.ScaleX);
        EXPECT_FLOAT_EQ(spin.ScaleY, spin.ScaleX);
        for (const TDrawCall* call : {&dark, &spin}) {
            const float w = call == &dark ? darkW : spinW;
            // Pivots are fractions of the picture's width. With the pivot added, both pictures
            // turn about the screen centre at (400, 300).
            EXPECT_FLOAT_EQ(call->X + w * call->PivotX, 400);
            EXPECT_FLOAT_EQ(call->Y + w * call->PivotY, 300);
            EXPECT_TRUE(call->Smooth);
        }
    }
}

// A second Start while closing raises OnStartToSwitch again but keeps the current size and the
// closing phase. Only one switch follows, and it goes to the newer target.
TEST(SceneTransition, StartRaisesStartToSwitchAndRetargets) {
    TSceneTransition t;
    std::vector<std::pair<TGameSceneValues, TGameSceneValues>> starts;
    std::vector<TGameSceneValues> switches;
    t.OnStartToSwitch = [&](TGameSceneValues o, TGameSceneValues n) { starts.push_back({o, n}); };
    t.OnSceneSwitch = [&](TGameSceneValues n) { switches.push_back(n); };
    t.Start(gsMenu, gsMap);
    for (int f = 0; f < 10; ++f) t.UpdateAndDraw();
    const float sizeMid = t.Size();
    t.Start(gsMenu, gsHelp); // retarget: continues from where it stands
    EXPECT_FLOAT_EQ(t.Size(), sizeMid);
    EXPECT_TRUE(t.Closing());
    for (int f = 0; f < 60; ++f) t.UpdateAndDraw();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1].second, gsHelp);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0], gsHelp);
    EXPECT_FALSE(t.Active());
}

TEST(SceneTransition, RetargetDuringOpeningClosesAgain) {
    TSceneTransition t;
    std::vector<TGameSceneValues> switches;
    t.OnSceneSwitch = [&](TGameSceneValues n) { switches.push_back(n); };
    t.Start(gsMenu, gsMap);
    // 20 frames close the iris, and the next 5 open it partway.
    for (int f = 0; f < 25; ++f) t.UpdateAndDraw(); // 5 frames into the opening
    t.Start(gsMap, gsLevelSel);
    int frames = 0;
    while (switches.size() < 2 && frames < 40) {
        t.UpdateAndDraw();
        ++frames;
    }
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_EQ(switches[1], gsLevelSel);
    // Closing from a partly open iris, the second switch comes in under the 20 frames that a full
    // close took.
    EXPECT_LT(frames, 20); // from a partly open iris the closing is shorter
}
