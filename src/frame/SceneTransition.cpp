#include "frame/SceneTransition.h"

#include <algorithm>

#include "engine/VortanImageList.h"

namespace {
// On screen the iris is (size + 2) x 510 px wide and its turning plug 0.29 x 170 / 510 of that, both
// centred on the screen. Each picture is scaled from its own size to that width, so a picture painted
// larger than it is shown is only scaled down and the iris keeps its size whatever it is painted at.
constexpr float IrisWidth = 510.0f, PlugWidth = 170.0f * 0.29f;
constexpr float CentreX = 400.0f, CentreY = 300.0f;

void DrawCentred(TVortanImageList& list, const char* name, int defaultSize, float width, float angle,
                 uint8_t alpha) {
    const float w = float(list.PatternWidth(name, defaultSize));
    const float h = float(list.PatternHeight(name, defaultSize));
    const float scale = width / w;
    list.DrawSmooth(name, CentreX - w / 2, CentreY - h / 2, angle, 0.5f, 0.5f, scale, scale, 255, 255, 255,
                    alpha, 0);
}
} // namespace

void TSceneTransition::Start(TGameSceneValues OldScene, TGameSceneValues NewScene) {
    // Alpha and size carry on from where they are: a finished transition
    // has left them at 0 and fully open, a running one is retargeted.
    FTarget = NewScene;
    FClosing = true;
    FActive = true;
    if (OnStartToSwitch) OnStartToSwitch(OldScene, NewScene);
}

bool TSceneTransition::BlocksInput() const {
    return FActive && (FClosing || FSize < 0.65f * MaxSizeRatioAdd);
}

void TSceneTransition::UpdateAndDraw() {
    if (!FActive) return;
    const float k = MaxSizeRatioAdd / 255.0f * float(BaseAlphaStep);
    if (FClosing) {
        FAlpha = std::min(FAlpha + 4 * BaseAlphaStep, 255);
        FSize -= k + 0.3f;
        if (!(FSize > 0)) {
            FSize = 0;
            FClosing = false;
            FAlpha = 255;
            if (OnSceneSwitch) OnSceneSwitch(FTarget);
        }
    } else {
        FSize = std::min(FSize + k, MaxSizeRatioAdd);
        if (FSize >= MaxSizeRatioAdd) {
            FAlpha -= 2 * BaseAlphaStep;
            if (FAlpha <= 0) {
                FAlpha = 0;
                FActive = false;
            }
        }
    }
    FAngle += AngleAdd;
    while (FAngle >= 360) FAngle -= 360;

    if (!VrtImgList) return;
    const uint8_t alpha = uint8_t(std::clamp(FAlpha, 0, 255));
    const float size = FSize + 2;
    DrawCentred(*VrtImgList, "TransDark", 510, size * IrisWidth, FAngle, alpha);
    DrawCentred(*VrtImgList, "TransSpin", 170, size * PlugWidth, FAngle, alpha);
}
