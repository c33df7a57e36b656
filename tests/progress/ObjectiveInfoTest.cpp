/*
 * Tests the objective panel. ShowingTimeFor picks the waiting time from the island, level and
 * objective. Show starts phase 1, rising from y 680 to 131. Phase 2 pops the logo, title and
 * description in turn, then waits for a press or the timeout. Phase 3 moves the panel off the top
 * until phase 0. The three callbacks are each counted once per showing.
 */
#include "progress/ObjectiveInfo.h"

#include <gtest/gtest.h>

#include "engine/RecordingImageList.h"

// In these cases island 1 gets longer times early on: 3750 ms for levels 1 and 3, and 3250 for 2,
// 4 and 8. Level 9, other islands and every bonus stage get 3000.
TEST(ObjectiveInfo, ShowingTimeByIslandAndLevel) {
    struct Case {
        int Island, Level;
        TGameObjective Objective;
        int Time;
    };
    const Case cases[] = {
        {1, 1, goTargetFruits, 3750}, {1, 3, goCollectFruits, 3750}, {1, 2, goTargetFruits, 3250},
        {1, 4, goTargetFruits, 3250}, {1, 8, goClearTiles, 3250},    {1, 9, goTargetFruits, 3000},
        {2, 1, goTargetFruits, 3000}, {5, 3, goBeatMonster, 3000},   {1, 1, goBonusStage, 3000},
        {1, 4, goBonusStage, 3000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TObjectiveInfo::ShowingTimeFor(c.Island, c.Level, c.Objective), c.Time)
            << c.Island << "-" << c.Level;
}

namespace {

// Runs frames until the phase changes; returns the frames taken.
int RunUntilPhaseLeaves(TObjectiveInfo& o, int phase, int limit = 500) {
    // The limit stops a phase that never ends from hanging the test; the returned count lets
    // callers check timing.
    int frames = 0;
    while (o.Phase() == phase && frames < limit) {
        o.UpdateAndDraw();
        ++frames;
    }
    return frames;
}

} // namespace

TEST(ObjectiveInfo, RisesPopsWaitsAndLeaves) {
    TRecordingImageList log;
    TObjectiveInfo o;
    o.VrtImgList = &log;
    o.ShadowHeight = 40;
    int showing = 0, startHiding = 0, hidingComplete = 0;
    o.OnShowing = [&] { ++showing; };
    o.OnStartHiding = [&] { ++startHiding; };
    o.OnHidingComplete = [&] { ++hidingComplete; };
    o.Show(goSpiderHunt);
    EXPECT_EQ(showing, 1);
    EXPECT_EQ(o.Phase(), 1);
    EXPECT_DOUBLE_EQ(o.Y(), 680);
    o.EndWait(); // a press while rising does nothing
    RunUntilPhaseLeaves(o, 1);
    ASSERT_EQ(o.Phase(), 2);
    EXPECT_DOUBLE_EQ(o.Y(), 131);
    // The logo pops 1 frame, the title 10 and the description 19 frames after.
    int logo = 0, title = 0, desc = 0;
    // Begun stays true once set, so the first frame it's seen is the pop frame, counted from the
    // arrival at 131.
    for (int f = 1; f <= 25; ++f) {
        log.Clear();
        o.UpdateAndDraw();
        if (!logo && o.LogoPopper().Begun()) logo = f;
        if (!title && o.TitlePopper().Begun()) title = f;
        if (!desc && o.DescPopper().Begun()) desc = f;
    }
    EXPECT_EQ(logo, 1);
    EXPECT_EQ(title, 10);
    EXPECT_EQ(desc, 19);
    // Frame 6 of the three objective images for goSpiderHunt, scaled about their centres.
    ASSERT_EQ(log.Calls.size(), 4u);
    // The shadow is drawn 20 to the right of the panel's x of 192 at double width; the logo sits
    // at offset (204, 26) and the description 160 down.
    EXPECT_EQ(log.Calls[0].Name, "ObjInfoShadow");
    EXPECT_EQ(log.Calls[0].X, 192 + 20);
    EXPECT_EQ(log.Calls[0].Alpha(), 255);
    EXPECT_EQ(log.Calls[0].ScaleX, 2);
    EXPECT_EQ(log.Calls[1].Name, "ObjInfoLogo");
    EXPECT_EQ(log.Calls[1].X, 192 + 204);
    EXPECT_EQ(log.Calls[1].Y, 131 + 26);
    EXPECT_EQ(log.Calls[1].PatternIndex, 6);
    EXPECT_EQ(log.Calls[2].Name, "ObjInfoTitle");
    EXPECT_EQ(log.Calls[3].Name, "ObjInfoDesc");
    EXPECT_EQ(log.Calls[3].Y, 131 + 160);
    EXPECT_EQ(log.Calls[3].Alpha(), 255);
    // A press while shown starts the hiding on the next frame.
    o.EndWait();
    // EndWait only asks for the end; the switch to phase 3 happens in the next update.
    EXPECT_EQ(o.Phase(), 2);
    o.UpdateAndDraw();
    EXPECT_EQ(o.Phase(), 3);
    EXPECT_EQ(startHiding, 1);
    RunUntilPhaseLeaves(o, 3);
    EXPECT_EQ(o.Phase(), 0);
    // Hiding runs until y is at or past minus ShadowHeight, so with 40 the shadow is off screen
    // too.
    EXPECT_LE(o.Y(), -40);
    EXPECT_EQ(hidingComplete, 1);
}

TEST(ObjectiveInfo, PreviewAlphaBeforeThePopAndShowingTimeout) {
    TRecordingImageList log;
    TObjectiveInfo o;
    o.VrtImgList = &log;
    // Set before Show and kept by it; at this frame rate 300 ms is 10 frames.
    o.ShowingTime = 300;
    o.Show(goTargetFruits);
    for (int f = 0; f < 8; ++f) o.UpdateAndDraw();
    log.Clear();
    o.UpdateAndDraw();
    ASSERT_EQ(log.Calls.size(), 4u);
    // Before its pop the logo shows frame 0, faintly.
    EXPECT_EQ(log.Calls[1].PatternIndex, 0);
    // Alpha factor 9 x 0.048 = 0.432: capped at 0.3, 0.2 and 0.1 of full.
    EXPECT_EQ(log.Calls[1].Alpha(), 77);
    EXPECT_EQ(log.Calls[2].Alpha(), 51);
    EXPECT_EQ(log.Calls[3].Alpha(), 26);
    // Rising is run out first so that the next count covers the waiting phase alone.
    RunUntilPhaseLeaves(o, 1);
    // 300 ms of showing time is 10 frames.
    EXPECT_EQ(RunUntilPhaseLeaves(o, 2), 10);
}
