#include "progress/LevelInfoPanel.h"

#include <algorithm>

#include "engine/VortanImageList.h"

namespace {
// The best time's digit cell.
constexpr int TimeDigitWidth = 10;
} // namespace

TLevelInfoPanel::TLevelInfoPanel() {
    FSwing.Setup(0, 0.1f, 0.0025f, 0.0025f);
    FSwing.SetRangeMin(0.005f);
    FSwing.SetRangeMax(0.09f);
    FY = FTargetY = HideYPos;
}

void TLevelInfoPanel::Fill(int Island, int Level, TGameObjective Objective, bool Played, int BestTime,
                           TMedalKind Medal, TLevelKind LevelKind) {
    FIsland = Island;
    FLevel = Level;
    FObjective = Objective;
    FPlayed = Played && BestTime > 0;
    FBestTime = FPlayed ? BestTime : 0;
    FMedal = Medal;
    FLevelKind = LevelKind;
}

void TLevelInfoPanel::Show() {
    FTargetY = Top;
}

void TLevelInfoPanel::Hide() {
    FTargetY = HideYPos;
}

void TLevelInfoPanel::HideAtOnce() {
    FY = FTargetY = HideYPos;
}

void TLevelInfoPanel::SplitTime(int Seconds, int& Minutes, int& SecondsPart) {
    Seconds = std::max(Seconds, 0);
    Minutes = std::min(Seconds / 60, 99);
    SecondsPart = Seconds / 60 > 99 ? 59 : Seconds % 60;
}

void TLevelInfoPanel::DrawPiece(const char* Name, float X, float Y, float PivotX, float PivotY, float Angle,
                                int Pattern, float Scale, uint8_t Shade, uint8_t Alpha) {
    VrtImgList->DrawSmooth(Name, X, Y, Angle, PivotX, PivotY, Scale, Scale, Shade, Shade, Shade, Alpha,
                           Pattern);
}

// Unscaled: about a pivot this far to the left, even a hundredth more size
// would carry the digit several pixels away from its place.
void TLevelInfoPanel::DrawDigit(const char* Name, float X, float Y, float PivotX, float Angle, int Digit) {
    DrawPiece(Name, X, Y, PivotX, 0.5f, Angle, Digit);
}

// Every piece turns by the swing's small angle about a point far to its left
// (so the panel bobs by a few pixels), the digits by ten times as much. The
// best time's colon belongs to the "time" caption: the digit image has none.
void TLevelInfoPanel::UpdateAndDraw() {
    if (FY != FTargetY) {
        FY = FY < FTargetY ? std::min(FY + MoveStep, FTargetY) : std::max(FY - MoveStep, FTargetY);
        if (OnPanelPosUpdate) OnPanelPosUpdate(Left, FY);
    }
    FSwing.Step();
    if (!VrtImgList || FY <= HideYPos) return;
    const float x = float(Left), y = float(FY);
    const float a = FSwing.Value, digitAngle = FSwing.Value * 10;
    DrawPiece("LevelSelInfoPanel", x, y, -10, 0.5f, a, 0);
    // Island and level number: a narrow 1 lets the next digit move in.
    DrawDigit("LevelSelLevelInfo", x + 165, y + 12, -36.5f, digitAngle, FIsland % 10);
    const int level = std::clamp(FLevel, 1, 99);
    if (level < 10) {
        DrawDigit("LevelSelLevelInfo", x + 190, y + 12, -37, digitAngle, level);
    } else {
        const int first = level / 10;
        const int width = VrtImgList->PatternWidth("LevelSelLevelInfo", 16);
        const float second = first == 1 ? x + 200 : x + 190 + float(width) + 3;
        DrawDigit("LevelSelLevelInfo", x + 190, y + 12, -37, digitAngle, first);
        DrawDigit("LevelSelLevelInfo", second, y + 12, -37, digitAngle, level % 10);
    }
    DrawPiece("LevelSelPanelCaps", x + 151, y + 54, -42, 0.5f, a, FPlayed ? 1 : 0);
    if (FPlayed) {
        int minutes = 0, seconds = 0;
        SplitTime(FBestTime, minutes, seconds);
        if (minutes >= 10) DrawDigit("LevelSelTimeScore", x + 237, y + 52, -36.5f, digitAngle, minutes / 10);
        DrawDigit("LevelSelTimeScore", x + 237 + TimeDigitWidth, y + 52, -36.5f, digitAngle, minutes % 10);
        DrawDigit("LevelSelTimeScore", x + 263, y + 52, -36.5f, digitAngle, seconds / 10);
        DrawDigit("LevelSelTimeScore", x + 263 + TimeDigitWidth, y + 52, -36.5f, digitAngle, seconds % 10);
        if (FMedal != mdNone) {
            if (OnMedalDrawing) OnMedalDrawing(Left, FY);
            DrawPiece("LevelSelMedal", x + 219, y + 86, -57, 0.3f, a, int(FMedal), 1.0f, 0, 110);
            DrawPiece("LevelSelMedal", x + 216, y + 83, -57, 0.3f, a, int(FMedal));
        }
    }
    DrawPiece("ObjectiveLogo", x + 36, y + 54, -37, 0.5f, a,
              FObjective == goBonusStage ? 0 : int(FObjective));
    if (FLevelKind == lkAction || FLevelKind == lkChallenge)
        DrawPiece("LevelSelPanelCaps", x + 138, y + 115, -47, 0.5f, a, FLevelKind == lkAction ? 2 : 3);
}
