#pragma once
// The scroll thumb of the shop list. It moves on a vertical track from Top to
// Bottom and has StepCount + 1 resting positions; dragging reports the first
// list slot that the thumb's position stands for.

#include <functional>
#include <string>

#include "engine/GameTypes.h"

class TVortanImageList;

class TGameListTracker {
public:
    TVortanImageList* VrtImgList = nullptr;
    std::string ImageName;
    // Raised on every drag move with the step (1-based) under the thumb.
    std::function<void(int ANewFirstSlotIdx)> OnTrackerDrag;

    void SetStepCount(int v);
    void SetLeft(int v);
    void SetTop(int v);
    void SetBottom(int v);
    void SetTrackerWidth(int v);
    void SetTrackerHeight(int v);
    int StepCount() const { return FStepCount; }
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Bottom() const { return FBottom; }
    int TrackerWidth() const { return FTrackerWidth; }
    int TrackerHeight() const { return FTrackerHeight; }

    // Snaps the thumb to step s (clamped to 1..StepCount + 1).
    void SetStep(int s);
    void Reset() { SetStep(1); }

    void MouseDown(int X, int Y, TMouseButton Button);
    void MouseMove(int X, int Y);
    void MouseUp(int X, int Y);
    void UpdateAndDraw();

    int Step() const { return FStep; }
    int ThumbY() const { return FThumbY; }
    bool Dragging() const { return FDragging; }
    bool Hover() const { return FHover; }
    // The mouse is over a thumb that can move: the window shows the hand.
    bool HandCursor() const { return FHover && FStepCount > 0; }
    // The thumb's y offset from Top at step s.
    int StepOffset(int s) const;

private:
    void Recompute();
    bool InsideThumb(int X, int Y) const;

    int FStepCount = 5;
    int FLeft = 0, FTop = 0, FBottom = 100;
    int FTrackerWidth = 20, FTrackerHeight = 30;
    int FTrackLength = 70;
    double FStepFraction = 0.2;
    int FThumbY = 0;
    int FStep = 1;
    bool FDragging = false;
    int FGrabOffset = 0;
    bool FHover = false;
};
