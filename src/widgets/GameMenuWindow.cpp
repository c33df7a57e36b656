/*
 * Drives a window through hidden, showing, shown and hiding, one Update per frame. It moves
 * MoveStep pixels along the ShowDir axis and snaps onto the end coordinate once it has passed it.
 * Show and Hide set the phase and Update does the moving. Callbacks report each start and
 * completion, a one-shot shown timer and every position change. Draw skips the window while it is
 * hidden.
 */
#include "widgets/GameMenuWindow.h"

#include "engine/General.h"
#include "engine/VortanImageList.h"

void TGameMenuWindow::Show() {
    // Only the axis of motion starts at the hiding coordinate; the other axis already sits at the
    // shown one.
    if (Horizontal()) {
        FX = HidingXPos;
        FY = Top;
    } else {
        FX = Left;
        FY = HidingYPos;
    }
    FShownTimer = 0;
    FShownTimerFired = false;
    if (OnStartShowing) OnStartShowing();
    FPhase = mwShowing;
}

void TGameMenuWindow::Hide() {
    FPhase = mwHiding;
    if (OnStartHiding) OnStartHiding();
}

// Raises neither OnStartHiding nor OnHidingComplete. Both coordinates jump to their hiding values
// and OnPosUpdate still reports them.
void TGameMenuWindow::HideAtOnce() {
    FX = HidingXPos;
    FY = HidingYPos;
    FPhase = mwHidden;
    Tag.clear();
    FShownTimer = 0;
    FShownTimerFired = false;
    if (OnPosUpdate) OnPosUpdate(FX, FY);
}

void TGameMenuWindow::Update() {
    const int oldX = FX, oldY = FY;
    switch (FPhase) {
    case mwShowing: {
        // The end test is strictly beyond the shown coordinate: a window that
        // lands exactly on it needs one more frame to count as shown.
        bool arrived = false;
        switch (ShowDir) {
        case sdToRight:
            // With the defaults, going from -400 towards Left 220 in steps of 65, the window is at
            // 185 after nine frames and 250 after ten. At 250 it counts as arrived and snaps to
            // 220.
            FX += MoveStep;
            arrived = FX > Left;
            break;
        case sdToLeft:
            FX -= MoveStep;
            arrived = FX < Left;
            break;
        case sdToDown:
            FY += MoveStep;
            arrived = FY > Top;
            break;
        case sdToUp:
            FY -= MoveStep;
            arrived = FY < Top;
            break;
        }
        if (arrived) {
            if (Horizontal())
                FX = Left;
            else
                FY = Top;
            FPhase = mwShown;
            if (OnShowingComplete) OnShowingComplete();
        }
        break;
    }
    case mwShown:
        // Fires once per showing, since the flag is cleared only by Show and HideAtOnce.
        if (ShownTimerEnabled && !FShownTimerFired) {
            FShownTimer += FrameMilliseconds;
            if (FShownTimer >= ShownTimeToTriggerEvent) {
                FShownTimer = ShownTimeToTriggerEvent;
                FShownTimerFired = true;
                if (OnShownTimerReached) OnShownTimerReached();
            }
        }
        break;
    case mwHiding: {
        bool gone = false;
        switch (ShowDir) {
        case sdToRight:
            FX -= MoveStep;
            // Hiding mirrors showing: from 220 it takes ten steps of 65 to pass -400 (reaching
            // -430) before snapping back onto it.
            gone = FX < HidingXPos;
            break;
        case sdToLeft:
            FX += MoveStep;
            gone = FX > HidingXPos;
            break;
        case sdToDown:
            FY -= MoveStep;
            gone = FY < HidingYPos;
            break;
        case sdToUp:
            FY += MoveStep;
            gone = FY > HidingYPos;
            break;
        }
        if (gone) {
            if (Horizontal())
                FX = HidingXPos;
            else
                FY = HidingYPos;
            FPhase = mwHidden;
            if (OnHidingComplete) OnHidingComplete();
        }
        break;
    }
    case mwHidden:
        break;
    }
    if ((FX != oldX || FY != oldY) && OnPosUpdate) OnPosUpdate(FX, FY);
}

void TGameMenuWindow::Draw() {
    if (FPhase == mwHidden || !VrtImgList) return;
    VrtImgList->Draw(WindowImg, float(FX), float(FY), 0);
}
