#include "round/ProgressTube.h"

#include <algorithm>
#include <cmath>

#include "engine/General.h"
#include "engine/VortanImageList.h"

void TProgressTube::AddOneFruit() {
    if (FCount < FruitCountTarget) ++FCount;
}

void TProgressTube::Show() {
    FSlide = 1;
}

void TProgressTube::Hide() {
    FSlide = 2;
}

void TProgressTube::Reset() {
    FCount = 0;
    FShown = 0;
    FFullRaised = false;
    FHalfRaised = false;
    FSlide = 0;
    FY = HidingPosY;
}

int TProgressTube::EnergyPixels() const {
    // A level without a target has nothing to fill: the tube stays empty.
    if (FruitCountTarget <= 0) return 0;
    const double f = std::min(1.0, FShown / double(FruitCountTarget));
    return std::clamp(int(std::lround(f * FullEnergyPixel)), 0, EnergyWidth);
}

void TProgressTube::UpdateAndDraw() {
    if (FSlide == 1) {
        FY = Approach(FY, Top, std::max(1, MoveStep));
        if (FY == Top) FSlide = 0;
    } else if (FSlide == 2) {
        FY = Approach(FY, HidingPosY, std::max(1, MoveStep));
        if (FY == HidingPosY) FSlide = 0;
    }
    if (!Paused && FShown < FCount) {
        // Steps of a fraction add up with rounding error; the last one lands
        // exactly on the count so that a full tube is reached on its frame.
        const double step = std::max(0.0, EnergyUpdStep);
        FShown = FCount - FShown <= step + 1e-9 ? double(FCount) : FShown + step;
        if (FruitCountTarget > 0) {
            if (!FHalfRaised && FShown >= FruitCountTarget / 2.0) {
                FHalfRaised = true;
                if (OnHalfFull) OnHalfFull();
            }
            if (!FFullRaised && FShown >= FruitCountTarget) {
                FFullRaised = true;
                if (OnFull) OnFull();
            }
        }
    }
    Draw();
}

void TProgressTube::Draw() {
    if (!Visible || !VrtImgList || FY == HidingPosY) return;
    const float x = float(Left), y = float(FY);
    VrtImgList->Draw("ProgressTubeBG", x, y, 0);
    // The bar grows from the left showing the right end of the liquid, so
    // its bright leading edge is always at the front.
    const int w = EnergyPixels();
    if (w > 0) {
        TRect part{EnergyWidth - w, 0, EnergyWidth, EnergyHeight};
        VrtImgList->DrawClipped("ProgressTubeEnergy", part, x + float(EnergyAdjustX),
                                y + float(EnergyAdjustY));
    }
    VrtImgList->Draw("ProgressTubeEdgeCovers", x + float(LeftCoverAdjX), y + float(LeftCoverAdjY), 0);
    VrtImgList->Draw("ProgressTubeEdgeCovers", x + float(RightCoverAdjX), y + float(RightCoverAdjY), 1);
    VrtImgList->Draw("ProgressTubeGlass", x + float(TubeGlassAdjX), y + float(TubeGlassAdjY), 0);
}
