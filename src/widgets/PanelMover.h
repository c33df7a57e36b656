#pragma once
// Slides a panel that its owner draws between a shown and a hidden position,
// a fixed number of pixels per frame on each axis. The owner draws the panel
// and moves its buttons wherever OnPosUpdate says.

#include <functional>

enum TPanelMoverPhase { pmHidden, pmShowing, pmShown, pmHiding };

class TPanelMover {
public:
    int Left = 0, Top = 0;         // shown position
    int HideLeft = 0, HideTop = 0; // hidden position
    int HorzStep = 0, VertStep = 0;
    std::function<void(int X, int Y)> OnPosUpdate;
    std::function<void()> OnShowingCompleted;

    // Sets all six geometry values at once (the instance tables use this).
    void Place(int ALeft, int ATop, int AHideLeft, int AHideTop, int AHorzStep, int AVertStep);

    void Show();
    void Hide();
    void HideAtOnce();
    // Moves one frame and reports the position.
    void Update();

    int X() const { return FX; }
    int Y() const { return FY; }
    TPanelMoverPhase Phase() const { return FPhase; }

private:
    TPanelMoverPhase FPhase = pmHidden;
    int FX = 0, FY = 0;
};
