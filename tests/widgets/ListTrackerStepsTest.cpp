// The shop list's thumb for lists of 0, 1, 2 and 16 items: its step count is
// the items less the two that fit besides the first row, and below one step
// (0 to 2 items, a step count of -2 to 0) it takes no press and moves nothing;
// a drag far past either end of the track stays on the first or last step.
#include "widgets/GameListTracker.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/RecordingImageList.h"

TEST(GameListTracker, ThumbOnListsOfZeroOneTwoAndSixteenItems) {
    const struct {
        int Items;
        bool Moves;
        int LastStep;
    } cases[] = {{0, false, 1}, {1, false, 1}, {2, false, 1}, {3, true, 2}, {16, true, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Items);
        TRecordingImageList log;
        TGameListTracker t;
        t.VrtImgList = &log;
        t.ImageName = "BuyWindowTracker";
        t.SetLeft(548);
        t.SetTop(191);
        t.SetBottom(191 + 221);
        t.SetTrackerHeight(30);
        t.SetStepCount(c.Items - 2);
        std::vector<int> reported;
        t.OnTrackerDrag = [&](int s) { reported.push_back(s); };
        t.MouseDown(550, t.ThumbY() + 4, mbLeft);
        EXPECT_EQ(t.Dragging(), c.Moves);
        t.MouseMove(550, 2000);
        EXPECT_EQ(t.Step(), c.LastStep);
        EXPECT_LE(t.ThumbY(), t.Bottom() - t.TrackerHeight());
        t.MouseMove(550, -2000);
        EXPECT_EQ(t.Step(), 1);
        EXPECT_GE(t.ThumbY(), t.Top());
        t.MouseUp(550, -2000);
        EXPECT_EQ(reported, (c.Moves ? std::vector<int>{c.LastStep, 1} : std::vector<int>{}));
        // Asked for a step outside the list, the thumb holds to it.
        t.SetStep(c.Items + 5);
        EXPECT_EQ(t.Step(), c.LastStep);
        t.SetStep(-3);
        EXPECT_EQ(t.Step(), 1);
        t.UpdateAndDraw();
        EXPECT_EQ(log.CountOf("BuyWindowTracker"), c.Moves ? 1 : 0);
    }
}
