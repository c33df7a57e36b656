#pragma once
// The objective information window: before every round and bonus stage it
// rises from the bottom of the screen, pops in the objective's logo, title
// and description one after the other, waits, and leaves upwards. Play
// begins when it has gone (OnHidingComplete).

#include <functional>

#include "engine/GameTypes.h"
#include "widgets/SpritePopper.h"

class TVortanImageList;

class TObjectiveInfo {
public:
    static constexpr int RestX = 192;
    static constexpr int RestY = 131;

    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int ShowingTime = 3000;
    int OrigMoveStep = 10;
    int ShadowHeight = 0; // from the height of "ObjInfoShadow" once the images are loaded
    std::function<void()> OnShowing;
    std::function<void()> OnStartHiding;
    std::function<void()> OnHidingComplete;

    TObjectiveInfo();

    // How long the window stays for a level: island 1 keeps its first
    // levels' objectives up a little longer, bonus stages never.
    static int ShowingTimeFor(int Island, int Level, TGameObjective Objective);

    void ResolveSize();
    void Show(TGameObjective Objective);
    void Reset();
    void UpdateAndDraw();
    // The window where it stands, nothing moving (a paused round holds it).
    void Draw();
    // A mouse press: while the window is shown it starts leaving at once.
    void EndWait();

    int Phase() const { return FPhase; }
    double X() const { return FX; }
    double Y() const { return FY; }
    double AlphaFactor() const { return FAlphaFactor; }
    double ScaleFactor() const { return FScaleFactor; }
    int Timer() const { return FTimer; }
    TGameObjective Objective() const { return FObjective; }
    const TSpritePopper& LogoPopper() const { return FPoppers[0]; }
    const TSpritePopper& TitlePopper() const { return FPoppers[1]; }
    const TSpritePopper& DescPopper() const { return FPoppers[2]; }

private:
    void ArmPoppers();

    int FPhase = 0; // 0 hidden, 1 rising, 2 shown, 3 hiding
    double FX = RestX, FY = 600;
    double FSpeed = 0;
    double FAlphaFactor = 0, FScaleFactor = 0;
    int FTimer = 0;
    TGameObjective FObjective = goTargetFruits;
    TSpritePopper FPoppers[3];
};
