/*
 * Maps a 0..100 position to a fill width and lets the shown fill follow it 2 pixels a frame. It
 * draws the fill clipped to that width with the bar's frame on top.
 */
#include "widgets/VolumeBar.h"

#include <algorithm>
#include <cmath>

#include "engine/General.h"
#include "engine/VortanImageList.h"

void TVolumeBar::SetPosition(int APosition) {
    FPosition = std::clamp(APosition, 0, 100);
    // Position 50 on the 123-pixel fill gives lround(61.5) = 62 pixels.
    FTargetFill = std::clamp(int(std::lround(FPosition / 100.0 * FillWidth)), 0, std::max(0, FillWidth));
}

void TVolumeBar::SetPositionNow(int APosition) {
    SetPosition(APosition);
    FShownFill = FTargetFill;
}

void TVolumeBar::ResolveSize() {
    if (!VrtImgList) return;
    FillWidth = VrtImgList->PatternWidth("VolumeFill", FillWidth);
    // The fill image holds two rows, so one row is half its height.
    FillHeight = VrtImgList->PatternHeight("VolumeFill", FillHeight * 2) / 2;
    SetPosition(FPosition);
}

void TVolumeBar::UpdateAndDraw() {
    FShownFill = Approach(FShownFill, FTargetFill, 2);
    if (!VrtImgList) return;
    const int row = Enabled ? FillHeight : 0;
    VrtImgList->DrawClipped("VolumeFill", TRect{0, row, FShownFill, row + FillHeight}, float(Left + 16),
                            float(Top + 8));
    VrtImgList->Draw("VolumeBar", float(Left), float(Top), 0);
}
