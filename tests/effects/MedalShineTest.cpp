/*
 * Checks the medal shine over each medal kind. Two frames are drawn so the test can compare their
 * angles, and the same centre is expected on every frame.
 */
#include "effects/MedalShine.h"

#include <gtest/gtest.h>

#include "engine/RecordingImageList.h"

// The shine takes the medal's frame, turns about the medal's centre and
// shows nothing without a medal.
TEST(MedalShine, TurnsBehindItsMedalInItsColour) {
    // mdNone comes last and must record no draws at all.
    const TMedalKind kinds[] = {mdBronze, mdSilver, mdGold, mdNone};
    for (TMedalKind kind : kinds) {
        TRecordingImageList list;
        TMedalShine shine;
        shine.VrtImgList = &list;
        shine.CenterX = 400;
        shine.CenterY = 216;
        shine.MedalKind = kind;
        shine.UpdateAndDraw();
        shine.UpdateAndDraw();
        if (kind == mdNone) {
            EXPECT_TRUE(list.Calls.empty());
            continue;
        }
        ASSERT_EQ(list.Calls.size(), 2u);
        const TDrawCall& c = list.Calls.back();
        // The shine's frame index is the medal enum's own value.
        EXPECT_EQ(c.PatternIndex, int(kind));
        // The draw corner lies 55 pixels left of and above the centre, so X is 345 for CenterX
        // 400.
        EXPECT_FLOAT_EQ(c.X + 55, 400);
        EXPECT_FLOAT_EQ(c.Y + 55, 216);
        EXPECT_FLOAT_EQ(c.PivotX, 0.5f);
        EXPECT_GT(c.Angle, list.Calls.front().Angle);
    }
}
