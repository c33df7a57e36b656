#include "effects/SplashScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/VortanImageList.h"

namespace {

constexpr double CloudY[3] = {40, 20, 190};
constexpr double CloudSpeed[3] = {0.25, 0.15, 0.35};
constexpr int CloudWidth[3] = {260, 200, 150};
constexpr double Pi = 3.14159265358979;

struct TBlink {
    float X, Y;
    int Period, Phase;
};
constexpr TBlink Blinks[] = {
    {130, 330, 70, 0}, {420, 372, 90, 30}, {300, 306, 60, 45}, {520, 400, 80, 10}, {230, 420, 75, 55}};

uint8_t ByteOf(double v) {
    return uint8_t(std::clamp(std::lround(v), 0L, 255L));
}

} // namespace

void TSplashScreen::Reset() {
    FFrame = 0;
    FCloudX[0] = 20;
    FCloudX[1] = 560;
    FCloudX[2] = 380;
    FLogoAlpha = 0;
    FLogoDrop = 40;
    FSignAlpha = 0;
}

void TSplashScreen::UpdateAndDrawBack() {
    ++FFrame;
    TVortanImageList* l = VrtImgList;
    for (int i = 0; i < 3; ++i) {
        FCloudX[i] += CloudSpeed[i];
        if (FCloudX[i] > 800) FCloudX[i] = -CloudWidth[i];
    }
    if (!l) return;
    l->Draw("SplashBG", 0, 0, 0);
    const char* clouds[3] = {"SplashCloud1", "SplashCloud2", "SplashCloud3"};
    for (int i = 0; i < 3; ++i) l->Draw(clouds[i], float(FCloudX[i]), float(CloudY[i]), 0);
    // The wash rocks a little around its rest line, up and down the sand.
    const double wave = std::sin(FFrame * 2 * Pi / 120) * 3;
    l->Draw("SplashWave", 0, float(412 + wave), 0);
    for (const TBlink& b : Blinks) {
        const double t = double((FFrame + b.Phase) % b.Period) / b.Period;
        const double a = t < 0.5 ? std::sin(t * 2 * Pi) : 0;
        const float s = float(0.6 + 0.4 * a);
        l->DrawSmoothBlend("SplashWaterBlink", b.X, b.Y, float(FFrame * 2 % 360), 0.5f, 0.5f, s, s, 255, 255,
                           255, ByteOf(255 * a), 0, 2);
    }
    // The kiosk, the palm and the bushes stand in front of the sky, the clouds and the sea.
    l->Draw("SplashFront", 0, 0, 0);
    l->Draw("SplashQuenna", 50, 250, 0);
    // The ponytail swings about its tie; its flicked frame shows while it swings outwards.
    const double swing = std::sin(FFrame * 2 * Pi / 80);
    const int hairFrame = std::cos(FFrame * 2 * Pi / 80) > 0 ? 1 : 0;
    l->DrawSmooth("SplashQuennaHair", 145, 256, float(swing * 6), 36.3f / 124, 31.46f / 156, 1, 1, 255, 255,
                  255, 255, hairFrame);
}

void TSplashScreen::UpdateAndDrawSignAndLogo() {
    FSignAlpha = std::min(255, FSignAlpha + 15);
    if (FSignAlpha >= 120) {
        FLogoAlpha = std::min(255, FLogoAlpha + 12);
        FLogoDrop = std::max(0.0, FLogoDrop - 2.5);
    }
    if (!VrtImgList) return;
    VrtImgList->DrawRGBA("SplashFloristSign", 570, 150, 0, 0, 0, 1, 1, 255, 255, 255, ByteOf(FSignAlpha), 0,
                         0);
    // The logo settles from above with a gentle sway once it is in place.
    const double sway = LogoAppeared() ? std::sin(FFrame * 2 * Pi / 150) * 0.8 : 0;
    VrtImgList->DrawSmooth("SplashLogo", 180, float(14 - FLogoDrop), float(sway), 0.5f, 0.0f, 1, 1, 255, 255,
                           255, ByteOf(FLogoAlpha), 0);
}

void TSplashScreen::UpdateAndDrawFlorist() {
    // She hovers by her kiosk, bobbing gently.
    const double bob = std::sin(FFrame * 2 * Pi / 66) * 3;
    if (VrtImgList) VrtImgList->Draw("SplashFlorist", 610, float(262 + bob), 0);
}
