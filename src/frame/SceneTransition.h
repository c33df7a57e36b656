#pragma once
// The scene transition: a dark iris closes over the old scene, the scene is
// switched while the screen is covered, and the iris opens on the new one.
// Starting it again while it runs retargets it from where it stands.

#include <functional>

#include "frame/GameScene.h"

class TVortanImageList;

class TSceneTransition {
public:
    TVortanImageList* VrtImgList = nullptr;
    int BaseAlphaStep = 10;
    float MaxSizeRatioAdd = 26.0f;
    float AngleAdd = 3.0f;
    std::function<void(TGameSceneValues OldScene, TGameSceneValues NewScene)> OnStartToSwitch;
    std::function<void(TGameSceneValues NewScene)> OnSceneSwitch;

    // OldScene is always the current scene.
    void Start(TGameSceneValues OldScene, TGameSceneValues NewScene);
    void Stop() { FActive = false; }
    void UpdateAndDraw();
    // While true the mouse reaches nothing.
    bool BlocksInput() const;

    bool Active() const { return FActive; }
    bool Closing() const { return FClosing; }
    int Alpha() const { return FAlpha; }
    float Size() const { return FSize; }
    float Angle() const { return FAngle; }
    TGameSceneValues Target() const { return FTarget; }

private:
    bool FActive = false;
    bool FClosing = true;
    int FAlpha = 0;
    float FSize = 26.0f;
    float FAngle = 0;
    TGameSceneValues FTarget = gsCompanyLogos;
};
