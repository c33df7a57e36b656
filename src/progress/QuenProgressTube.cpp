/*
 * Drives the garden's progress tube from a target position set by SetPosition or SetAtOnce. Each
 * UpdateAndDraw eases the shown value a third of the way toward the target, then draws the fill,
 * its edge and the stage caption from that shown value, so the art trails the target while it
 * moves. The stage is worked out from the target position, and a change of stage schedules the
 * caption's pop through the popper; SetAtOnce jumps both the shown value and the stage and cancels
 * any pending pop.
 */
#include "progress/QuenProgressTube.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioRoutines.h"
#include "engine/General.h"
#include "engine/VortanImageList.h"

namespace {

// Rounds to the nearest whole percent and holds it to 0..100, e.g. 16.6 gives 17 and 104.2 gives
// 100.
int Rounded100(double Shown) {
    return std::clamp(int(std::lround(Shown)), 0, 100);
}

} // namespace

TQuenProgressTube::TQuenProgressTube() {
    FPopper.MaxRatio = 1.5f;
    FPopper.UpStep = 0.1f;
    FPopper.DownStep = 0.065f;
    FPopper.OnDelayedPopHappens = [] { PlaySound("NotifyLow"); };
}

void TQuenProgressTube::ResolveSize() {
    if (!VrtImgList) return;
    FillWidth = VrtImgList->PatternWidth("QuenProgressTubeFill", FillWidth);
    FillHeight = VrtImgList->PatternHeight("QuenProgressTubeFill", FillHeight);
}

int TQuenProgressTube::EdgeFrame(double Shown) {
    const int v = Rounded100(Shown);
    // Six edge frames over roughly sixths of the fill, e.g. 50 gives 2 and 51 gives 3.
    if (v < 17) return 0;
    if (v <= 33) return 1;
    if (v <= 50) return 2;
    if (v <= 67) return 3;
    if (v <= 83) return 4;
    return 5;
}

int TQuenProgressTube::StatusFrame(double Shown) {
    const int v = Rounded100(Shown);
    if (v <= 8) return 0;
    if (v <= 18) return 1;
    if (v <= 28) return 2;
    if (v <= 40) return 3;
    if (v <= 55) return 4;
    if (v <= 75) return 5;
    if (v <= 99) return 6;
    return 7;
}

int TQuenProgressTube::StageOf(int APosition) {
    // Stages run 0..8: position 5 gives status frame 0 and so stage 1, position 100 gives frame 7
    // and so stage 8.
    return APosition <= 0 ? 0 : StatusFrame(APosition) + 1;
}

void TQuenProgressTube::SetPosition(int APosition) {
    FPosition = std::clamp(APosition, 0, 100);
    const int stage = StageOf(FPosition);
    // Stages 0 and 1 never pop the caption; a change to any stage above 1 does, a lower one too,
    // since only inequality is tested.
    if (stage != FStage && stage > 1) {
        FStage = stage;
        FPopper.PopAfter(3000);
    }
}

void TQuenProgressTube::SetAtOnce(int APosition) {
    FPosition = std::clamp(APosition, 0, 100);
    FShown = FPosition;
    FStage = StageOf(FPosition);
    FPopper.Reset();
}

void TQuenProgressTube::Reset() {
    SetAtOnce(0);
}

int TQuenProgressTube::FillPixels() const {
    if (FShown <= 0) return 0;
    // Example: a shown value of 50 with FillWidth 251 gives 125.5, rounded to 126 pixels.
    return int(std::lround(FShown / 100.0 * FillWidth));
}

void TQuenProgressTube::UpdateAndDraw() {
    FShown = Approach(FShown, double(FPosition), 0.33);
    FPopper.Update();
    if (!VrtImgList) return;
    TVortanImageList& images = *VrtImgList;
    const float x = float(Left), y = float(Top);
    images.Draw("QuenProgressTube", x, y, 0);
    const int width = FillPixels();
    if (width > 0) {
        images.DrawClipped("QuenProgressTubeFill", TRect{0, 0, width, FillHeight}, x + 14, y + 5);
        // The edge sits 7 pixels before the fill's right end, as the fill starts at x + 14.
        images.Draw("QuenProgressFillEdge", x + float(width + 7), y + 5, EdgeFrame(FShown));
    }
    // Frames 1 and 2 of the tube are laid over the fill and edge drawn above.
    images.Draw("QuenProgressTube", x, y, 1);
    images.Draw("QuenProgressTube", x, y, 2);
    const float s = FPopper.Scale();
    images.DrawRGBA("QuenProgressTubeStatus", x + 120, y + 2, 0, 0.2f, 0.5f, s, s, 255, 255, 255, 255,
                    StatusFrame(FShown), 0);
}
