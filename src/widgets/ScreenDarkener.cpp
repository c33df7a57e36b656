/*
 * Fades a full-screen black rectangle between 0 and MaxAlpha by AlphaStep per drawn frame. It
 * stays drawn, even at alpha 0, until Stop.
 */
#include "widgets/ScreenDarkener.h"

#include <algorithm>

#include "engine/VortanImageList.h"

void TScreenDarkener::StartDarkening() {
    // Already fully dark and staying so: restarting from MinAlpha would blink.
    if (FActive && FDarkening && FAlpha == MaxAlpha) return;
    FActive = true;
    FDarkening = true;
    FAlpha = MinAlpha;
}

void TScreenDarkener::ShowDark() {
    FActive = true;
    FDarkening = true;
    FAlpha = MaxAlpha;
}

void TScreenDarkener::StartLightening() {
    // Keeps the layer active; lightening only lowers the alpha.
    FDarkening = false;
}

void TScreenDarkener::Stop() {
    FActive = false;
}

void TScreenDarkener::UpdateAndDraw() {
    if (!FActive) return;
    if (FDarkening)
        FAlpha = std::min(FAlpha + AlphaStep, MaxAlpha);
    else
        FAlpha = std::max(FAlpha - AlphaStep, 0);
    if (VrtImgList)
        VrtImgList->DrawSmooth("BlackRect", 0, 0, 0, 0, 0, 2, 2, 255, 255, 255,
                               uint8_t(std::clamp(FAlpha, 0, 255)), 0);
}
