/*
 * Plays the start-up logos one after another: each frame fades the current logo in by AlphaInc,
 * then counts FrameMilliseconds until that logo's HoldTimes entry passes, after which the next
 * logo becomes current while the previous one fades out by AlphaDec.
 */
#include "frame/CompanyLogos.h"

#include <algorithm>
#include <string>

#include "engine/General.h"
#include "engine/VortanImageList.h"

void TCompanyLogos::UpdateAndDraw() {
    // Clamping keeps indexes within FAlpha and HoldTimes.
    const int count = std::clamp(LogoCount, 0, MaxLogos);
    if (FCurrent <= count && VrtImgList)
        VrtImgList->DrawRGBA("WhiteRect", 0, 0, 0, 0, 0, 2, 2, 255, 255, 255, 255, 0, 0);
    for (int n = 1; n <= count; ++n) {
        int& alpha = FAlpha[n - 1];
        if (n == FCurrent) {
            alpha += AlphaInc;
            if (alpha > 254) {
                alpha = 255;
                FHoldTimer += FrameMilliseconds;
                if (FHoldTimer >= HoldTimes[n - 1]) {
                    FHoldTimer = 0;
                    ++FCurrent;
                }
            }
        } else {
            alpha = std::max(alpha - AlphaDec, 0);
        }
        // Only the current logo and the one before it are drawn: with FCurrent 2, logo 1 keeps
        // fading out under logo 2.
        if ((n == FCurrent || n == FCurrent - 1) && VrtImgList)
            VrtImgList->DrawRGBA("CompanyLogo" + std::to_string(n), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255,
                                 uint8_t(alpha), 0, 0);
    }
}

void TCompanyLogos::MouseDown() {
    // A full hold timer makes the logo advance on the first frame it stands at 255.
    if (FCurrent >= 1 && FCurrent <= std::min(LogoCount, MaxLogos)) FHoldTimer = HoldTimes[FCurrent - 1];
}
