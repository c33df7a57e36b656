/*
 * Runs a scale from 1 up to MaxRatio and back to 1, one step per Update, after an optional
 * game-time delay; it goes inactive once back at 1.
 */
#include "widgets/SpritePopper.h"

#include "engine/General.h"

void TSpritePopper::Reset() {
    FActive = false;
    FGrowing = true;
    FDelayed = false;
    FDelayTimer = 0;
    FDelay = 0;
    FScale = 1.0f;
    FBegun = false;
}

void TSpritePopper::Pop() {
    Reset();
    FActive = true;
}

void TSpritePopper::PopAfter(int Delay) {
    Reset();
    FDelayed = true;
    FDelay = Delay;
    FActive = true;
}

void TSpritePopper::Update() {
    if (!FActive) return;
    // With Delay zero or below, both the wait and OnDelayedPopHappens are skipped.
    if (FDelayed && FDelay > 0) {
        FDelayTimer += FrameMilliseconds;
        if (FDelayTimer < FDelay) return;
        FDelayed = false;
        if (OnDelayedPopHappens) OnDelayedPopHappens();
    }
    FBegun = true;
    if (FGrowing) {
        FScale += UpStep;
        // With the defaults this takes about 20 frames up and 20 down.
        if (FScale >= MaxRatio) {
            FScale = MaxRatio;
            FGrowing = false;
        }
    } else {
        FScale -= DownStep;
        if (FScale <= 1.0f) {
            FScale = 1.0f;
            FActive = false;
        }
    }
}
