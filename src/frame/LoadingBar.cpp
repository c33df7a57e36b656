/*
 * Counts loaded pictures and draws the splash bar from that count. Step advances the count and
 * holds it at ImageCountToLoad. Percent, EdgePattern and FilledWidth derive the fill from the
 * count, and UpdateAndDraw paints the bar's layers at FX, FY each frame. While the count is short
 * of the total, the loading pulse sets the text's alpha; once the count reaches it, the click
 * pulse does. SlideAway and Hide move a phase that makes the bar sink and then stop drawing, and
 * Reset returns it to empty and shown.
 */
#include "frame/LoadingBar.h"

#include <algorithm>
#include <cmath>

#include "engine/VortanImageList.h"

// Only the bounds and the value are reset, not Rising. From the default Rising false, the first
// Step goes below Min, is clamped back to Min and turns to rising.
void TLoadingBar::TPulse::Setup(double min, double max, double inc, double dec) {
    Min = min, Max = max, Inc = inc, Dec = dec;
    Internal = Min;
}

// The loading pulse, 120..255 by 8, rises 128, 136 … 248, then 256 is clamped to 255 and it turns
// to falling.
void TLoadingBar::TPulse::Step() {
    if (!Rising) {
        Internal -= Dec;
        if (Internal <= Min) {
            Internal = Min;
            Rising = true;
        }
    } else {
        Internal += Inc;
        if (Internal >= Max) {
            Internal = Max;
            Rising = false;
        }
    }
    Value = Internal;
}

TLoadingBar::TLoadingBar() {
    FLoadingPulse.Setup(120, 255, 8, 8);
    FClickPulse.Setup(40, 255, 15, 12);
    FX = Left;
    FY = Top;
}

int TLoadingBar::Percent() const {
    // The max with 1 keeps a zero or negative ImageCountToLoad from dividing by zero. For example,
    // 3 of 7 loaded gives 0.4286, and the next line rounds that to 43.
    const double share = double(FLoaded) / std::max(ImageCountToLoad, 1);
    return std::min(int(std::nearbyint(share * 100)), 100);
}

int TLoadingBar::EdgePattern() const {
    const int p = Percent();
    // 0..25 selects pattern 0, 26..50 selects 1, 51..75 selects 2, and above 75 selects 3.
    return p <= 25 ? 0 : p <= 50 ? 1 : p <= 75 ? 2 : 3;
}

int TLoadingBar::FilledWidth() const {
    // With FillWidth 300 and 2 of 8 loaded, the width is 75 px. FLoaded never passes the count, so
    // the width never passes FillWidth.
    return int(std::nearbyint(double(FLoaded) / std::max(ImageCountToLoad, 1) * FillWidth));
}

void TLoadingBar::Step() {
    const int count = std::max(ImageCountToLoad, 1);
    FLoaded = std::min(FLoaded + 1, count);
    // This flag turns true one step before the last. With a count of 1, it turns true on the first
    // step, together with LoadingFinished.
    if (FLoaded >= count - 1) FLoadingMinusOneFinished = true;
    if (FLoaded >= count) FLoadingFinished = true;
}

void TLoadingBar::Reset() {
    FLoaded = 0;
    FLoadingFinished = FLoadingMinusOneFinished = false;
    FX = Left;
    FY = Top;
    FPhase = phShown;
    // Setup runs again so that both alphas start from Min after a reset.
    FLoadingPulse.Setup(120, 255, 8, 8);
    FClickPulse.Setup(40, 255, 15, 12);
}

void TLoadingBar::ResolveFillSize() {
    if (!VrtImgList) return;
    // The current value is passed as the default, so without the pattern the sizes stay as they
    // are.
    FillWidth = VrtImgList->PatternWidth("LoadingBarFill", FillWidth);
    FillHeight = VrtImgList->PatternHeight("LoadingBarFill", FillHeight);
}

void TLoadingBar::SlideAway() {
    // Only a shown bar starts sliding. A bar that is already sliding or gone is left as it is.
    if (FPhase == phShown) FPhase = phSlidingAway;
}

void TLoadingBar::Hide() {
    FPhase = phGone;
}

void TLoadingBar::UpdateAndDraw() {
    if (FPhase == phGone || !VrtImgList) return;
    // The bar sinks one pixel per frame until it reaches Top + 10.
    if (FPhase == phSlidingAway && FY < Top + 10) ++FY;
    const int x = FX, y = FY;
    VrtImgList->Draw("LoadingBarBG", float(x), float(y), 0);
    const int w = FilledWidth();
    if (w > 0)
        VrtImgList->DrawClipped("LoadingBarFill", TRect{0, 0, w, FillHeight}, float(x + 21), float(y + 38));
    // The edge follows the end of the fill, so it moves right as w grows.
    VrtImgList->Draw("LoadingBarFillEdge", float(x + w + 15), float(y + 38), EdgePattern());
    VrtImgList->Draw("LoadingBarCover", float(x + 10), float(y + 31), 0);
    VrtImgList->Draw("LoadingBarGlass", float(x + 24), float(y + 37), 0);
    // A pulse steps only on frames it is drawn, so the click pulse starts from its Min.
    if (!FLoadingFinished) {
        FLoadingPulse.Step();
        VrtImgList->DrawRGBA("LoadingText", float(x + 69), float(y - 2), 0, 0, 0, 1, 1, 255, 255, 255,
                             uint8_t(std::lround(FLoadingPulse.Value)), 0, 0);
    } else {
        FClickPulse.Step();
        VrtImgList->DrawRGBA("LoadingClickAnywhere", float(x + 117), float(y + 41), 0, 0, 0, 1, 1, 255, 255,
                             255, uint8_t(std::lround(FClickPulse.Value)), 0, 0);
    }
}
