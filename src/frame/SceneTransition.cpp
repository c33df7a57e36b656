#include "frame/SceneTransition.h"

#include <algorithm>

#include "engine/VortanImageList.h"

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
    const float scale = FSize + 2;
    VrtImgList->DrawSmooth("TransDark", 145, 45, FAngle, 0.5f, 0.5f, scale, scale, 255, 255, 255, alpha, 0);
    VrtImgList->DrawSmooth("TransSpin", 315, 215, FAngle, 0.5f, 0.5f, scale * 0.29f, scale * 0.29f, 255, 255,
                           255, alpha, 0);
}
