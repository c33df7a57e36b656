/*
 * Unit tests for the game's widgets. Each widget draws through a TRecordingImageList, so a test
 * reads the recorded draw calls (name, pattern index, position, source rectangle, alpha) rather
 * than pixels. Mouse gestures are replayed as MouseDown, MouseMove and MouseUp calls, and sounds
 * are captured by swapping the global PlaySoundListener. Widgets that change over time are stepped
 * with Update or UpdateAndDraw and checked after a counted number of frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AudioRoutines.h"
#include "engine/RecordingImageList.h"
#include "widgets/GameButton.h"
#include "widgets/GameCheckBox.h"
#include "widgets/GameListTracker.h"
#include "widgets/GameMenuWindow.h"
#include "widgets/GameTab.h"
#include "widgets/PanelMover.h"
#include "widgets/ScreenDarkener.h"
#include "widgets/ValueUpDown.h"
#include "widgets/VolumeBar.h"
#include "widgets/WidgetLayout.h"

namespace {

// Collects played sound names for as long as the object lives; the destructor clears the global
// listener so that later sounds don't reach a destroyed vector.
struct TSoundLog {
    std::vector<std::string> Names;
    TSoundLog() {
        PlaySoundListener = [this](const std::string& n) { Names.push_back(n); };
    }
    ~TSoundLog() { PlaySoundListener = nullptr; }
};

// A 50 x 20 PlayButton at (100, 100); the cases below show that its hit rectangle includes x 150
// and y 120 but not x 151.
TGameButton MakeButton(TRecordingImageList* log) {
    TGameButton b;
    b.VrtImgList = log;
    b.ImageName = "PlayButton";
    b.Left = 100;
    b.Top = 100;
    b.Width = 50;
    b.Height = 20;
    return b;
}

} // namespace

TEST(GameButton, PressDragReleaseCases) {
    // One mouse gesture per row: where the press, the moves and the release happen.
    struct Pt {
        int X, Y;
    };
    struct Case {
        const char* What;
        Pt Press;
        std::vector<Pt> Moves;
        Pt Release;
        bool Clicks;
    };
    // A click needs both the press and the release inside while the button is pressed; dragging
    // off and back restores the press, and x 151 is one past the right edge.
    const Case cases[] = {
        {"press and release inside", {110, 110}, {}, {120, 115}, true},
        {"edges are inside", {100, 100}, {}, {150, 120}, true},
        {"press outside, release inside", {90, 110}, {}, {110, 110}, false},
        {"drag off and release elsewhere", {110, 110}, {{300, 300}}, {300, 300}, false},
        {"drag off and back", {110, 110}, {{300, 300}, {110, 110}}, {110, 110}, true},
        {"just outside the right edge", {151, 110}, {}, {151, 110}, false},
    };
    for (const Case& c : cases) {
        TRecordingImageList log;
        TGameButton b = MakeButton(&log);
        int clicks = 0;
        b.OnClick = [&] { ++clicks; };
        b.MouseDown(c.Press.X, c.Press.Y, mbLeft);
        for (const Pt& m : c.Moves) b.MouseMove(m.X, m.Y);
        b.MouseUp(c.Release.X, c.Release.Y);
        EXPECT_EQ(clicks, c.Clicks ? 1 : 0) << c.What;
        // Every gesture ends with the button released, whatever the click outcome.
        EXPECT_FALSE(b.Pressed()) << c.What;
    }
}

TEST(GameButton, RightButtonNeverPresses) {
    TRecordingImageList log;
    TGameButton b = MakeButton(&log);
    int clicks = 0;
    b.OnClick = [&] { ++clicks; };
    b.MouseDown(110, 110, mbRight);
    EXPECT_FALSE(b.Pressed());
    b.MouseUp(110, 110);
    EXPECT_EQ(clicks, 0);
}

TEST(GameButton, PatternsByStateAndStyle) {
    TRecordingImageList log;
    TSoundLog sounds;
    TGameButton b = MakeButton(&log);
    // Clears the log before drawing so that Calls[0] is this frame's button; -99 marks a frame
    // that drew nothing.
    auto pattern = [&] {
        log.Clear();
        b.UpdateAndDraw();
        return log.Calls.empty() ? -99 : log.Calls[0].PatternIndex;
    };
    EXPECT_EQ(pattern(), 0);
    b.MouseMove(110, 110);
    EXPECT_EQ(pattern(), 1);
    b.MouseDown(110, 110, mbLeft);
    EXPECT_EQ(pattern(), 2);
    // Entering hover plays MouseOver and the left press plays Click, in that order.
    EXPECT_EQ(sounds.Names, (std::vector<std::string>{"MouseOver", "Click"}));
    b.Enabled = false;
    EXPECT_EQ(pattern(), 3);
    // Three-pattern style: disabled is 2 and a press shifts the image.
    b.Enabled = true;
    // In this style the pressed state reuses the hover pattern 1 and moves the image 2 px right
    // and down, from 100 to 102.
    b.PushedAdjustEnabled = true;
    EXPECT_EQ(pattern(), 1);
    EXPECT_EQ(log.Calls[0].X, 102);
    EXPECT_EQ(log.Calls[0].Y, 102);
    b.Enabled = false;
    // Disabled is pattern 2 in this style and is drawn at the unshifted position.
    EXPECT_EQ(pattern(), 2);
    EXPECT_EQ(log.Calls[0].X, 100);
    b.Visible = false;
    // An invisible button records no draw call at all.
    EXPECT_EQ(pattern(), -99);
}

TEST(GameButton, DisabledIgnoresAllMouseCalls) {
    TRecordingImageList log;
    TGameButton b = MakeButton(&log);
    b.Enabled = false;
    int events = 0;
    // One counter shared by all three callbacks shows that none of them fires while the button is
    // disabled.
    b.OnClick = b.OnActivate = b.OnDeactivate = [&] { ++events; };
    b.MouseMove(110, 110);
    b.MouseDown(110, 110, mbLeft);
    b.MouseUp(110, 110);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(b.Hover());
    EXPECT_FALSE(b.Pressed());
}

TEST(GameButton, HoverRaisesActivateDeactivateAndSetsHandCursor) {
    TRecordingImageList log;
    TGameButton b = MakeButton(&log);
    std::vector<std::string> events;
    b.OnActivate = [&] { events.push_back("in"); };
    b.OnDeactivate = [&] { events.push_back("out"); };
    b.MouseMove(110, 110);
    EXPECT_TRUE(b.HandCursor());
    // A second move inside raises no second activate; only leaving raises deactivate.
    b.MouseMove(111, 111);
    b.MouseMove(10, 10);
    EXPECT_FALSE(b.HandCursor());
    EXPECT_EQ(events, (std::vector<std::string>{"in", "out"}));
    // A disabled button under the mouse shows no hand.
    b.MouseMove(110, 110);
    b.Enabled = false;
    EXPECT_FALSE(b.HandCursor());
}

TEST(GameCheckBox, TogglesOnPressWhileHovering) {
    TRecordingImageList log;
    TGameCheckBox c;
    c.VrtImgList = &log;
    c.ImageName = "CheckBoxMusic";
    c.Left = 10;
    c.Top = 10;
    int clicks = 0;
    c.OnClick = [&] { ++clicks; };
    // The check box takes a press only while hovering, and hover comes from MouseMove, not from
    // MouseDown.
    c.MouseDown(15, 15, mbLeft); // no hover yet: the press needs a move first
    EXPECT_FALSE(c.Checked);
    c.MouseMove(15, 15);
    c.MouseDown(15, 15, mbRight);
    EXPECT_FALSE(c.Checked);
    c.MouseDown(15, 15, mbLeft);
    EXPECT_TRUE(c.Checked);
    EXPECT_EQ(clicks, 1);
    c.UpdateAndDraw();
    // Checked and hovered draws pattern 3; checked without hover draws pattern 2 once the mouse
    // has left.
    EXPECT_EQ(log.Calls.back().PatternIndex, 3);
    c.MouseMove(100, 100);
    c.UpdateAndDraw();
    EXPECT_EQ(log.Calls.back().PatternIndex, 2);
}

TEST(GameTab, ActivatesOnceAndDrawsItsState) {
    TRecordingImageList log;
    TGameTab t;
    t.VrtImgList = &log;
    t.Left = 100;
    t.Top = 50;
    int activations = 0;
    t.OnActivate = [&] { ++activations; };
    t.MouseMove(150, 60);
    t.UpdateAndDraw();
    EXPECT_EQ(log.Calls.back().PatternIndex, 1);
    EXPECT_TRUE(t.HandCursor());
    t.MouseDown(181, 60, mbLeft); // outside the default 80 x 40 hit rectangle
    EXPECT_FALSE(t.Active);
    // The point (180, 90) is also outside the hit rectangle, so only the press at (150, 60)
    // activates the tab.
    t.MouseDown(180, 90, mbLeft);
    t.MouseDown(150, 60, mbLeft);
    EXPECT_TRUE(t.Active);
    EXPECT_EQ(activations, 1);
    // An active tab ignores further presses and loses its hand cursor.
    EXPECT_FALSE(t.HandCursor()) << "an active tab takes no press";
    t.UpdateAndDraw();
    EXPECT_EQ(log.Calls.back().PatternIndex, 2);
}

TEST(GameListTracker, StepCountFiveHasSixPositions) {
    TGameListTracker t;
    t.SetTop(100);
    t.SetBottom(230); // track length 100
    std::vector<int> ys;
    for (int s = 1; s <= 7; ++s) {
        t.SetStep(s);
        ys.push_back(t.ThumbY());
    }
    // The six thumb positions are spaced 100 / 5 = 20 px apart, from 100 at step 1 to 200 at step
    // 6; asking for step 7 stays at 200.
    EXPECT_EQ(ys, (std::vector<int>{100, 120, 140, 160, 180, 200, 200}));
    EXPECT_EQ(t.Step(), 6); // clamped to StepCount + 1
    t.Reset();
    EXPECT_EQ(t.Step(), 1);
}

TEST(GameListTracker, DragReportsStepsAndSnapsOnRelease) {
    TGameListTracker t;
    t.SetLeft(10);
    t.SetTop(100);
    t.SetBottom(230);
    std::vector<int> reported;
    t.OnTrackerDrag = [&](int s) { reported.push_back(s); };
    t.MouseDown(15, 105, mbLeft); // grab 5 px below the thumb's top
    ASSERT_TRUE(t.Dragging());
    t.MouseMove(15, 134); // thumb at 129: step 2
    t.MouseMove(15, 146); // 141: step 3
    t.MouseMove(15, 400); // held at the bottom: step 6
    t.MouseMove(15, 0);   // held at the top: step 1
    t.MouseMove(15, 147); // 142
    // Each step is the nearest position to the thumb's top: 129 is 9 px past 120 (step 2), while
    // 141 and 142 round to 140 (step 3).
    EXPECT_EQ(reported, (std::vector<int>{2, 3, 6, 1, 3}));
    EXPECT_EQ(t.ThumbY(), 142);
    t.MouseUp(15, 147);
    EXPECT_FALSE(t.Dragging());
    // Release snaps the thumb from 142 to its step's position, 140.
    EXPECT_EQ(t.ThumbY(), 140);
}

TEST(GameListTracker, NoInputAndNoDrawingWithoutSteps) {
    TRecordingImageList log;
    TGameListTracker t;
    t.VrtImgList = &log;
    // With a step count of 0 the tracker takes no press, shows no hand cursor and draws nothing.
    t.SetStepCount(0);
    int drags = 0;
    t.OnTrackerDrag = [&](int) { ++drags; };
    t.MouseDown(5, 5, mbLeft);
    t.MouseMove(5, 50);
    EXPECT_FALSE(t.Dragging());
    EXPECT_EQ(drags, 0);
    t.MouseMove(5, 5);
    EXPECT_FALSE(t.HandCursor());
    t.UpdateAndDraw();
    EXPECT_TRUE(log.Calls.empty());
}

TEST(GameListTracker, SingleStepCanBeDraggedBothWays) {
    TGameListTracker t;
    t.SetTop(0);
    t.SetBottom(130);
    t.SetStepCount(1);
    std::vector<int> reported;
    t.OnTrackerDrag = [&](int s) { reported.push_back(s); };
    t.MouseDown(5, 5, mbLeft);
    t.MouseMove(5, 500);
    t.MouseMove(5, 0);
    // One step gives two positions, and a drag past each end reports 2 and then 1.
    EXPECT_EQ(reported, (std::vector<int>{2, 1}));
}

TEST(VolumeBar, ClampsGlidesAndDrawsTheEnabledRow) {
    TRecordingImageList log;
    TVolumeBar v;
    v.VrtImgList = &log;
    v.Left = 100;
    v.Top = 200;
    v.SetPosition(150);
    EXPECT_EQ(v.Position(), 100);
    // SetPosition clamps to 0..100, and the target fill for 100 is 123 px; 50 gives 61.5, shown as
    // 62.
    EXPECT_EQ(v.TargetFill(), 123);
    v.SetPosition(-5);
    EXPECT_EQ(v.TargetFill(), 0);
    v.SetPosition(50);
    EXPECT_EQ(v.TargetFill(), 62);
    v.UpdateAndDraw();
    // The shown fill glides toward the target and is 2 px after one frame. The fill is drawn
    // first, at offset (16, 8), from the enabled row 11..22 of its source and 2 px wide, and the
    // VolumeBar frame is drawn over it.
    EXPECT_EQ(v.ShownFill(), 2);
    ASSERT_EQ(log.Calls.size(), 2u);
    EXPECT_EQ(log.Calls[0].Name, "VolumeFill");
    EXPECT_EQ(log.Calls[0].X, 116);
    EXPECT_EQ(log.Calls[0].Y, 208);
    EXPECT_EQ(log.Calls[0].Source.Top, 11);
    EXPECT_EQ(log.Calls[0].Source.Bottom, 22);
    EXPECT_EQ(log.Calls[0].Source.Right, 2);
    EXPECT_EQ(log.Calls[1].Name, "VolumeBar");
    v.Enabled = false;
    // SetPositionNow skips the glide, so the full 62 px appears at once; while disabled the fill
    // comes from the source row at the top, 0.
    v.SetPositionNow(50);
    log.Clear();
    v.UpdateAndDraw();
    EXPECT_EQ(log.Calls[0].Source.Top, 0);
    EXPECT_EQ(log.Calls[0].Source.Right, 62);
}

TEST(GameMenuWindow, ShowMovesToTheShownPositionWithAnExtraFrameOnExactLanding) {
    struct Case {
        int Left, Step;
        int Frames;
    };
    // From -400: 620 / 62 lands exactly on 220 after 10 steps and needs an
    // 11th; 620 / 65 passes it in the 10th.
    const Case cases[] = {{220, 62, 11}, {220, 65, 10}};
    for (const Case& c : cases) {
        TGameMenuWindow w;
        w.Left = c.Left;
        w.MoveStep = c.Step;
        int completes = 0;
        w.OnShowingComplete = [&] { ++completes; };
        w.Show();
        // Show puts the window at its hiding position (-400, 140) before any update.
        EXPECT_EQ(w.X(), -400);
        EXPECT_EQ(w.Y(), 140);
        int frames = 0;
        // Counts updates until the phase reaches mwShown; the cap of 100 ends the loop for a
        // window that never lands.
        while (w.Phase() != mwShown && frames < 100) {
            w.Update();
            ++frames;
        }
        EXPECT_EQ(frames, c.Frames) << c.Step;
        EXPECT_EQ(w.X(), 220);
        EXPECT_EQ(completes, 1);
    }
}

TEST(GameMenuWindow, HidingTagsTimerAndPositionNotifications) {
    TRecordingImageList log;
    TGameMenuWindow w;
    w.VrtImgList = &log;
    w.WindowImg = "ConfirmWindow";
    ApplyWindowLayout(w, wlConfirm);
    w.ShownTimerEnabled = true;
    // The shown timer runs out within the 20 updates after landing and adds the timer event
    // between shown and hiding.
    w.ShownTimeToTriggerEvent = 90;
    std::vector<std::string> events;
    w.OnStartShowing = [&] { events.push_back("start-show"); };
    w.OnShowingComplete = [&] { events.push_back("shown"); };
    w.OnShownTimerReached = [&] { events.push_back("timer"); };
    // The hiding callbacks read Tag, so the log shows that the Tag set before Hide lasts through
    // hiding complete.
    w.OnStartHiding = [&] { events.push_back("start-hide:" + w.Tag); };
    w.OnHidingComplete = [&] { events.push_back("hidden:" + w.Tag); };
    int posUpdates = 0;
    w.OnPosUpdate = [&](int, int) { ++posUpdates; };
    w.Show();
    EXPECT_EQ(w.Y(), -150);
    for (int i = 0; i < 20; ++i) w.Update();
    EXPECT_EQ(w.Y(), 226);
    EXPECT_EQ(posUpdates, 7); // 376 px at 55 a frame, then no movement while shown
    w.Draw();
    EXPECT_EQ(log.Calls.size(), 1u);
    w.Tag = "RESUME_GAME";
    w.Hide();
    for (int i = 0; i < 20; ++i) w.Update();
    EXPECT_EQ(w.Y(), -150);
    EXPECT_EQ(events, (std::vector<std::string>{"start-show", "shown", "timer", "start-hide:RESUME_GAME",
                                                "hidden:RESUME_GAME"}));
    log.Clear();
    w.Draw();
    // A hidden window records no draw call.
    EXPECT_TRUE(log.Calls.empty());
    w.Show();
    // HideAtOnce ends hidden without any Update and clears Tag.
    w.HideAtOnce();
    EXPECT_TRUE(w.Tag.empty());
    EXPECT_TRUE(w.IsHidden());
}

TEST(PanelMover, ShowsHidesAndReportsEveryFrame) {
    TPanelMover m;
    ApplyPanelLayout(m, plMenuTop); // shown 529,0; hidden 529,20; step 0,1
    std::vector<int> ys;
    int completes = 0;
    m.OnPosUpdate = [&](int x, int y) {
        EXPECT_EQ(x, 529);
        ys.push_back(y);
    };
    m.OnShowingCompleted = [&] { ++completes; };
    m.Show();
    for (int i = 0; i < 22; ++i) m.Update();
    EXPECT_EQ(ys.size(), 22u);
    // Show starts from the hidden y 20 and each update moves 1 px up and reports, so y 19 comes
    // first and y 0 comes on the 20th update; the last two updates still report 0.
    EXPECT_EQ(ys[0], 19);
    EXPECT_EQ(ys[19], 0);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(m.Phase(), pmShown);
    m.Hide();
    for (int i = 0; i < 30; ++i) m.Update();
    // Hiding moves back down 1 px a frame, and 30 updates cover the 20 px.
    EXPECT_EQ(m.Y(), 20);
    m.OnPosUpdate = nullptr;
    ApplyPanelLayout(m, plCornerLeft);
    m.Show();
    m.Update();
    // The new layout applies to the next Show: the corner panel's first update places it at (-24,
    // 543).
    EXPECT_EQ(m.X(), -24);
    EXPECT_EQ(m.Y(), 543);
}

TEST(ValueUpDown, BouncesBetweenItsBounds) {
    TValueUpDown v;
    v.Setup(120, 255, 8, 8);
    std::vector<int> values;
    for (int i = 0; i < 20; ++i) {
        // The first Step yields the lower bound 120. Steps of 8 climb to 248, the next overshoot
        // is held at 255, and the down steps of 8 then start from 255: 247, 239.
        v.Step();
        values.push_back(v.RoundedValue());
    }
    std::vector<int> expected;
    for (int x = 120; x <= 248; x += 8) expected.push_back(x);
    expected.push_back(255);
    expected.push_back(247);
    expected.push_back(239);
    EXPECT_EQ(values, expected);
}

TEST(ValueUpDown, RangeClampsAndRestarts) {
    TValueUpDown v;
    v.Setup(100, 600, 14, 14);
    v.SetRangeMax(255);
    for (int i = 0; i < 30; ++i) v.Step();
    EXPECT_EQ(v.RoundedValue(), 255);
    // With the range maximum lowered to 255, the rounded value stays at 255 while Internal keeps
    // climbing past it.
    EXPECT_GT(v.Internal(), 255);
    v.RestartDown();
    v.Step();
    // RestartDown starts from the Setup maximum 600, not from the clamped 255, so one step gives
    // 600 - 14 = 586; RestartUp likewise gives 100 + 14 = 114.
    EXPECT_FLOAT_EQ(v.Internal(), 586);
    v.RestartUp();
    v.Step();
    EXPECT_FLOAT_EQ(v.Internal(), 114);
}

TEST(ScreenDarkener, DarkensLightensAndDrawsOnlyWhileActive) {
    TRecordingImageList log;
    TScreenDarkener d;
    d.VrtImgList = &log;
    d.UpdateAndDraw();
    EXPECT_TRUE(log.Calls.empty());
    d.StartDarkening();
    std::vector<int> alphas;
    for (int i = 0; i < 8; ++i) {
        d.UpdateAndDraw();
        alphas.push_back(log.Calls.back().Alpha());
    }
    // Alpha climbs 20 per frame, reaches 140 on the sixth frame and holds there.
    EXPECT_EQ(alphas, (std::vector<int>{40, 60, 80, 100, 120, 140, 140, 140}));
    EXPECT_EQ(log.Calls.back().Name, "BlackRect");
    // BlackRect is drawn at scale 2 to cover the screen.
    EXPECT_EQ(log.Calls.back().ScaleX, 2);
    d.StartDarkening(); // already fully dark: no restart
    d.UpdateAndDraw();
    EXPECT_EQ(log.Calls.back().Alpha(), 140);
    d.StartLightening();
    for (int i = 0; i < 10; ++i) d.UpdateAndDraw();
    // Ten frames of lightening are enough to bring alpha from 140 down to 0.
    EXPECT_EQ(d.Alpha(), 0);
    d.ShowDark();
    EXPECT_EQ(d.Alpha(), 140);
    // After Stop the darkener draws nothing, as it did before StartDarkening.
    d.Stop();
    log.Clear();
    d.UpdateAndDraw();
    EXPECT_TRUE(log.Calls.empty());
}

TEST(WidgetLayout, TablesHoldTheInstances) {
    EXPECT_STREQ(WindowLayouts[wlOptions].WindowImg, "OptionsWindow");
    EXPECT_EQ(WindowLayouts[wlHighScores].ShowDir, sdToLeft);
    EXPECT_EQ(WindowLayouts[wlHighScores].HidingXPos, 800);
    EXPECT_EQ(WindowLayouts[wlStageResult].ShownTimeToTriggerEvent, 15000);
    EXPECT_TRUE(WindowLayouts[wlStageResult].ShownTimerEnabled);
    EXPECT_EQ(PanelLayouts[plCornerRight].HideLeft, 700);
    EXPECT_EQ(CheckBoxLayouts[clFullscreen].Width, 112);
    EXPECT_TRUE(CheckBoxLayouts[clTutorial].Checked);
}

TEST(GameButton, ThePicturesPatternCountChoosesThePressingStyle) {
    struct Case {
        int Patterns; // 0: the picture is not loaded
        bool ShiftStyleBefore, ShiftStyleAfter;
    } cases[] = {{3, false, true}, {4, true, false}, {0, true, true}, {0, false, false}};
    for (const Case& c : cases) {
        TRecordingImageList log;
        if (c.Patterns > 0) {
            TImageListItem* item = log.ImageList.Add("PlayButton");
            item->Picture.Width = 50 * c.Patterns;
            item->Picture.Height = 20;
            item->Picture.Pixels.assign(size_t(50) * c.Patterns * 20, 0xFFFFFFFF);
            item->TileWidth = 50;
            item->TileHeight = 20;
            item->CreateTexture();
        }
        TGameButton b = MakeButton(&log);
        b.PushedAdjustEnabled = c.ShiftStyleBefore;
        b.ResolveSize();
        EXPECT_EQ(b.PushedAdjustEnabled, c.ShiftStyleAfter) << c.Patterns;
        // Each case empties the image list of the item it added before the next case builds its
        // own.
        log.ImageList.Clear();
    }
}
