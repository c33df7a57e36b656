#include "progress/LevelInfoPanel.h"

#include <gtest/gtest.h>

#include "engine/RecordingImageList.h"

namespace {

// The panel at rest after its drop.
void Settle(TLevelInfoPanel& panel) {
    panel.HideAtOnce();
    panel.Show();
    for (int i = 0; i < 60; ++i) panel.UpdateAndDraw();
}

} // namespace

// From -40 down to 10 a pixel a frame, reporting where it is; hidden it is
// not drawn at all.
TEST(LevelInfoPanel, DropsInAPixelAFrame) {
    TRecordingImageList log;
    TLevelInfoPanel panel;
    panel.VrtImgList = &log;
    int reportedY = -999, reports = 0;
    panel.OnPanelPosUpdate = [&](int, int y) {
        reportedY = y;
        ++reports;
    };
    panel.UpdateAndDraw();
    EXPECT_EQ(log.Calls.size(), 0u);
    panel.Show();
    panel.UpdateAndDraw();
    EXPECT_EQ(reportedY, -39);
    for (int i = 0; i < 60; ++i) panel.UpdateAndDraw();
    EXPECT_EQ(panel.Y(), 10);
    EXPECT_EQ(reports, 50);
    EXPECT_FALSE(panel.Moving());
    panel.Hide();
    panel.UpdateAndDraw();
    EXPECT_EQ(panel.Y(), 9);
}

// A won level shows the caption with the colon, its best time (the digit
// image has no colon: its pattern 10 is never drawn, nor the minutes'
// leading zero) and its medal over a shadow; a level not won shows neither.
TEST(LevelInfoPanel, BestTimeAndMedalOfAWonLevel) {
    const struct {
        int Seconds;
        std::vector<int> Digits; // patterns of "LevelSelTimeScore", in order
    } cases[] = {
        {75, {1, 1, 5}},              // 1:15
        {9, {0, 0, 9}},               // 0:09
        {754, {1, 2, 3, 4}},          // 12:34
        {99 * 60 + 70, {9, 9, 5, 9}}, // held at 99:59
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Seconds);
        TRecordingImageList log;
        TLevelInfoPanel panel;
        panel.VrtImgList = &log;
        panel.Fill(2, 14, goFindFlowers, true, c.Seconds, mdSilver, lkNormal);
        Settle(panel);
        log.Clear();
        panel.UpdateAndDraw();
        std::vector<int> digits;
        for (const TDrawCall& d : log.CallsOf("LevelSelTimeScore")) {
            EXPECT_LT(d.PatternIndex, 10);
            digits.push_back(d.PatternIndex);
        }
        EXPECT_EQ(digits, c.Digits);
        ASSERT_EQ(log.CallsOf("LevelSelPanelCaps").size(), 1u);
        EXPECT_EQ(log.CallsOf("LevelSelPanelCaps")[0].PatternIndex, 1);
        std::vector<TDrawCall> medals = log.CallsOf("LevelSelMedal");
        ASSERT_EQ(medals.size(), 2u);
        EXPECT_EQ(medals[0].Colors[0] & 0xFFFFFF, 0u); // the shadow first
        EXPECT_EQ(medals[1].PatternIndex, int(mdSilver));
        EXPECT_EQ(medals[1].X, 456 + 216);
    }
    TRecordingImageList log;
    TLevelInfoPanel panel;
    panel.VrtImgList = &log;
    panel.Fill(1, 3, goTargetFruits, false, 40, mdGold, lkNormal);
    Settle(panel);
    log.Clear();
    panel.UpdateAndDraw();
    EXPECT_EQ(log.CountOf("LevelSelTimeScore"), 0);
    EXPECT_EQ(log.CountOf("LevelSelMedal"), 0);
    EXPECT_EQ(log.CallsOf("LevelSelPanelCaps")[0].PatternIndex, 0);
    EXPECT_EQ(panel.Medal(), mdNone);
}

// The numbers: island, then the level's digits, the second closer after a
// narrow 1. The objective's logo (a bonus stage shows the first one) and the
// caption of an action or challenge level.
TEST(LevelInfoPanel, NumbersObjectiveAndKind) {
    const struct {
        int Level;
        TGameObjective Objective;
        TLevelKind Kind;
        std::vector<float> DigitX; // island digit first
        int Logo, KindCaption;     // -1: no kind caption
    } cases[] = {
        {7, goClearTiles, lkNormal, {165, 190}, 4, -1},
        {12, goBonusStage, lkAction, {165, 190, 200}, 0, 2},
        {25, goSpiderHunt, lkChallenge, {165, 190, 190 + 16 + 3}, 6, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Level);
        TRecordingImageList log;
        log.SetPatternSize("LevelSelLevelInfo", 16, 24);
        TLevelInfoPanel panel;
        panel.VrtImgList = &log;
        panel.Fill(3, c.Level, c.Objective, false, 0, mdNone, c.Kind);
        Settle(panel);
        log.Clear();
        panel.UpdateAndDraw();
        std::vector<float> xs;
        for (const TDrawCall& d : log.CallsOf("LevelSelLevelInfo")) xs.push_back(d.X - 456);
        EXPECT_EQ(xs, c.DigitX);
        EXPECT_EQ(log.CallsOf("LevelSelLevelInfo")[0].PatternIndex, 3);
        EXPECT_EQ(log.CallsOf("ObjectiveLogo")[0].PatternIndex, c.Logo);
        std::vector<TDrawCall> caps = log.CallsOf("LevelSelPanelCaps");
        ASSERT_EQ(caps.size(), c.KindCaption < 0 ? 1u : 2u);
        if (c.KindCaption >= 0) {
            EXPECT_EQ(caps[1].PatternIndex, c.KindCaption);
        }
    }
}
