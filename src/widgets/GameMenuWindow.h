#pragma once
// A window that slides in along one axis, stays, and slides out again. The
// owner puts a Tag on it before hiding and reads the tag when the hiding is
// complete to decide what follows; OnPosUpdate lets the owner carry the
// window's buttons along.

#include <functional>
#include <string>

class TVortanImageList;

enum TShowDir { sdToRight, sdToLeft, sdToDown, sdToUp };
enum TMenuWindowPhase { mwHidden, mwShowing, mwShown, mwHiding };

class TGameMenuWindow {
public:
    TVortanImageList* VrtImgList = nullptr;
    std::string WindowImg;
    int Left = 220, Top = 140; // shown position
    int HidingXPos = -400, HidingYPos = -400;
    TShowDir ShowDir = sdToRight;
    int MoveStep = 65;
    bool ShownTimerEnabled = false;
    int ShownTimeToTriggerEvent = 5000;
    std::string Tag;

    std::function<void(int X, int Y)> OnPosUpdate;
    std::function<void()> OnStartShowing;
    std::function<void()> OnShowingComplete;
    std::function<void()> OnShownTimerReached;
    std::function<void()> OnStartHiding;
    std::function<void()> OnHidingComplete;

    void Show();
    void Hide();
    void HideAtOnce();
    void Update();
    void Draw();
    void UpdateAndDraw() {
        Update();
        Draw();
    }

    int X() const { return FX; }
    int Y() const { return FY; }
    TMenuWindowPhase Phase() const { return FPhase; }
    bool IsHidden() const { return FPhase == mwHidden; }

private:
    bool Horizontal() const { return ShowDir == sdToRight || ShowDir == sdToLeft; }

    TMenuWindowPhase FPhase = mwHidden;
    int FX = -999, FY = -999;
    int FShownTimer = 0;
    bool FShownTimerFired = false;
};
