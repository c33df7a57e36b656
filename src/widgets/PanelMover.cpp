/*
 * Moves a position between a shown and a hidden point with Approach on each axis, once per frame,
 * and reports it to the owner.
 */
#include "widgets/PanelMover.h"

#include "engine/General.h"

void TPanelMover::Place(int ALeft, int ATop, int AHideLeft, int AHideTop, int AHorzStep, int AVertStep) {
    Left = ALeft;
    Top = ATop;
    HideLeft = AHideLeft;
    HideTop = AHideTop;
    HorzStep = AHorzStep;
    VertStep = AVertStep;
}

void TPanelMover::Show() {
    FX = HideLeft;
    FY = HideTop;
    FPhase = pmShowing;
}

void TPanelMover::Hide() {
    FPhase = pmHiding;
}

void TPanelMover::HideAtOnce() {
    FX = HideLeft;
    FY = HideTop;
    FPhase = pmHidden;
}

void TPanelMover::Update() {
    if (FPhase == pmShowing) {
        FX = Approach(FX, Left, HorzStep);
        FY = Approach(FY, Top, VertStep);
        // Showing completes only when both axes sit exactly on the shown position.
        if (FX == Left && FY == Top) {
            FPhase = pmShown;
            if (OnShowingCompleted) OnShowingCompleted();
        }
    } else if (FPhase == pmHiding) {
        FX = Approach(FX, HideLeft, HorzStep);
        FY = Approach(FY, HideTop, VertStep);
    }
    // Reported every frame in every phase, even when the position has not changed.
    if (OnPosUpdate) OnPosUpdate(FX, FY);
}
