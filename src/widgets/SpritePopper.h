#pragma once
// The pop-in of a sprite: its scale grows to MaxRatio and settles back to 1,
// optionally after a delay. Windows, combos and announcements draw their
// sprites scaled by a popper.

#include <functional>

class TSpritePopper {
public:
    float MaxRatio = 1.2f;
    float UpStep = 0.01f;
    float DownStep = 0.01f;
    std::function<void()> OnDelayedPopHappens;

    void Reset();
    void Pop();
    // Pops once Delay milliseconds of game time have passed.
    void PopAfter(int Delay);
    void Update();

    void SetAlpha(float AAlpha) { FAlpha = AAlpha; }
    float Alpha() const { return FAlpha; }
    float Scale() const { return FScale; }
    bool Begun() const { return FBegun; }
    bool Active() const { return FActive; }

private:
    bool FActive = false;
    bool FGrowing = true;
    bool FDelayed = false;
    int FDelayTimer = 0;
    int FDelay = 0;
    float FScale = 1.0f;
    bool FBegun = false;
    float FAlpha = 1.0f;
};
