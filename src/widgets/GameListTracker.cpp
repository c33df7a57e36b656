/*
 * Keeps a drag thumb on a vertical track. Each setter re-derives the track length and the fraction
 * of it one step covers, then re-snaps the thumb to its step. A press on the thumb starts a drag,
 * each move picks the step the thumb has passed, and release snaps it onto that step. With
 * StepCount at 0 or below it ignores input and draws nothing.
 */
#include "widgets/GameListTracker.h"

#include <algorithm>
#include <cmath>

#include "engine/VortanImageList.h"

void TGameListTracker::SetStepCount(int v) {
    FStepCount = v;
    Recompute();
}
void TGameListTracker::SetLeft(int v) {
    FLeft = v;
    Recompute();
}
void TGameListTracker::SetTop(int v) {
    FTop = v;
    Recompute();
}
void TGameListTracker::SetBottom(int v) {
    FBottom = v;
    Recompute();
}
void TGameListTracker::SetTrackerWidth(int v) {
    FTrackerWidth = v;
    Recompute();
}
void TGameListTracker::SetTrackerHeight(int v) {
    FTrackerHeight = v;
    Recompute();
}

void TGameListTracker::Recompute() {
    // The thumb's top can travel this far: with Top 0, Bottom 100 and height 30 it is 70.
    FTrackLength = FBottom - FTop - FTrackerHeight;
    // One step spans the whole track when there is a single step to scroll;
    // with a zero fraction there the thumb could never return to the first
    // position by dragging.
    FStepFraction = FStepCount >= 1 ? 1.0 / FStepCount : 0.0;
    SetStep(FStep);
}

int TGameListTracker::StepOffset(int s) const {
    // Offsets grow linearly from 0 at step 1. With length 70 and 5 steps they are 0, 14, 28, 42,
    // 56 and 70, and the min keeps rounding from passing the track's end.
    return std::min(FTrackLength, int(std::lround(FTrackLength * FStepFraction * (s - 1))));
}

void TGameListTracker::SetStep(int s) {
    FStep = std::clamp(s, 1, std::max(1, FStepCount + 1));
    FThumbY = FTop + StepOffset(FStep);
}

bool TGameListTracker::InsideThumb(int X, int Y) const {
    return X >= FLeft && X <= FLeft + FTrackerWidth && Y >= FThumbY && Y <= FThumbY + FTrackerHeight;
}

void TGameListTracker::MouseDown(int X, int Y, TMouseButton) {
    // Nothing to scroll: the thumb is not drawn and takes no input.
    if (FStepCount <= 0) {
        FDragging = false;
        return;
    }
    if (InsideThumb(X, Y)) {
        FDragging = true;
        FGrabOffset = Y - FThumbY;
    } else {
        FDragging = false;
    }
}

void TGameListTracker::MouseMove(int X, int Y) {
    if (FStepCount <= 0) {
        FHover = false;
        FDragging = false;
        return;
    }
    if (!FDragging) {
        FHover = InsideThumb(X, Y);
    } else {
        FThumbY = std::clamp(Y - FGrabOffset, FTop, std::max(FTop, FBottom - FTrackerHeight));
        int s = 1;
        // Takes the last step whose offset the thumb has reached. With the offsets above, a thumb
        // 30 below Top gives step 3.
        for (int c = 1; c <= FStepCount + 1; ++c)
            if (FThumbY - FTop >= StepOffset(c)) s = c;
        FStep = s;
        if (OnTrackerDrag) OnTrackerDrag(s);
    }
}

void TGameListTracker::MouseUp(int, int) {
    if (!FDragging) return;
    FDragging = false;
    // Moves the thumb from where the drag left it onto the chosen step's offset.
    SetStep(FStep);
}

void TGameListTracker::UpdateAndDraw() {
    if (FStepCount <= 0 || !VrtImgList) return;
    VrtImgList->Draw(ImageName, float(FLeft), float(FThumbY), FHover ? 1 : 0);
}
