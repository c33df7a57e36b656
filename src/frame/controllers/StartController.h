#pragma once
// The start-up scenes: the company logos on white, then the splash screen
// while the main pictures load, until a click leads on to the menu.

#include "effects/SplashScreen.h"
#include "frame/CompanyLogos.h"
#include "frame/GameScene.h"

class TFormMain;

class TStartController {
public:
    explicit TStartController(TFormMain& Form) : FForm(Form) {}

    TCompanyLogos CompanyLogos1;
    TSplashScreen SplashScreen1;
    // There is no player yet: the click on the splash opens the first
    // player's name entry instead of the menu.
    bool NoPlayers = false;

    void Create();
    void FrameCompanyLogos();
    void FrameSplash();
    void LogosMouseDown();
    // A click once the pictures are in: the iris to the menu.
    void SplashClick();
    void LeaveScene(TGameSceneValues OldScene, TGameSceneValues NewScene);

    // The stored full-screen choice has been applied on the first frame (once).
    bool FullScreenApplied() const { return FFullScreenApplied; }

private:
    TFormMain& FForm;
    // Frames of the splash counted after the company logos finished.
    int FSplashFrameCount = 0;
    bool FFullScreenApplied = false;
};
