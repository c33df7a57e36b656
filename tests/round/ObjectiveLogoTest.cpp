/*
 * Checks that the objective logo draws one ObjectiveLogo pattern at Left, Top, picked by
 * ObjectiveKind, and nothing while hidden.
 */
#include "round/ObjectiveLogo.h"

#include <gtest/gtest.h>

#include "engine/RecordingImageList.h"

TEST(ObjectiveLogo, DrawsTheObjectivesFrameAtItsPlace) {
    // Listed in pattern order: the objective at position i must draw pattern i.
    const TGameObjective objectives[] = {goTargetFruits, goCollectFruits, goBeatMonster, goFindFlowers,
                                         goClearTiles,   goBonusStage,    goSpiderHunt};
    TRecordingImageList log;
    TObjectiveLogo logo;
    logo.VrtImgList = &log;
    logo.Left = 146;
    logo.Top = 178;
    for (int i = 0; i < GameObjectiveCount; ++i) {
        logo.ObjectiveKind = objectives[i];
        log.Clear();
        logo.UpdateAndDraw();
        ASSERT_EQ(log.Calls.size(), 1u);
        EXPECT_EQ(log.Calls[0].Name, "ObjectiveLogo");
        EXPECT_EQ(log.Calls[0].PatternIndex, i);
        EXPECT_EQ(log.Calls[0].X, 146);
        EXPECT_EQ(log.Calls[0].Y, 178);
    }
    logo.Visible = false;
    log.Clear();
    logo.UpdateAndDraw();
    EXPECT_TRUE(log.Calls.empty());
}
