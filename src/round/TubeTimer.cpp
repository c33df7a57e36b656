/*
 * Runs the round timer as a phase machine that UpdateAndDraw steps once a frame: sliding in,
 * filling up, running, sliding out, hidden. FElapsed in milliseconds drives both the clock and the
 * bar. The fill-up counts it down from TimeMs to 0, then Run counts it up by FrameMilliseconds,
 * plus any absorption, until it reaches TimeMs and OnTimeUp fires. SlideInAndStart begins a round,
 * and Reset hides everything at once.
 */
#include "round/TubeTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/General.h"
#include "engine/VortanImageList.h"

void TTubeTimer::ResolveSize() {
    if (VrtImgList) MaxPixelProgress = VrtImgList->PatternHeight("TubeTimerEnergy", MaxPixelProgress);
}

// The level reader refuses a time below 1 s; a timer set up by hand with
// one still never divides by zero.
int64_t TTubeTimer::TimeMs() const {
    return int64_t(std::max(1, Time)) * 1000;
}

void TTubeTimer::SlideInAndStart() {
    FPhase = tpSlidingIn;
    FX = HideLeft;
    // Elapsed equal to the whole time draws the tube empty while it slides in.
    FElapsed = TimeMs();
    FPlayingTime = 0;
    FRunning = false;
    FAlmostRaised = false;
    FAbsorbing = false;
    FAbsorbTarget = 0;
}

void TTubeTimer::SlideOut() {
    if (FPhase != tpHidden) FPhase = tpSlidingOut;
}

void TTubeTimer::Reset() {
    FPhase = tpHidden;
    FX = HideLeft;
    FElapsed = 0;
    FPlayingTime = 0;
    FRunning = false;
    FAlmostRaised = false;
    FAbsorbing = false;
    FAbsorbTarget = 0;
}

void TTubeTimer::Absorb(int ASeconds) {
    if (!FRunning || ASeconds <= 0) return;
    FAbsorbing = true;
    // A second Absorb replaces the target, measuring from the current elapsed time, and the target
    // is capped at the round's end.
    FAbsorbTarget = std::min(FElapsed + int64_t(ASeconds) * 1000, TimeMs());
}

int TTubeTimer::PercentLeft() const {
    const double f = double(FElapsed) / double(TimeMs());
    return std::clamp(100 - int(std::lround(100.0 * f)), 0, 100);
}

void TTubeTimer::Run() {
    if (!FRunning || Paused) return;
    const int64_t total = TimeMs();
    // The normal tick comes first, then the absorption. Example: Absorb(10) at 60000 sets the
    // target to 70000, and each frame adds FrameMilliseconds + 1500 until it gets there.
    FElapsed = std::min(FElapsed + FrameMilliseconds, total);
    if (FAbsorbing) {
        if (FElapsed < FAbsorbTarget)
            FElapsed = std::min(FElapsed + std::max(1, AbsorbedMiliSecsPerUpdate), FAbsorbTarget);
        if (FElapsed >= FAbsorbTarget) FAbsorbing = false;
    }
    FPlayingTime = int(FElapsed / 1000);
    const int time = int(total / 1000);
    // Example: a 300 s round with a 28 s warning raises it once PlayingTime reaches 272.
    if (!FAlmostRaised && time - FPlayingTime <= AlmostTimeUpTimeLeft) {
        FAlmostRaised = true;
        if (OnAlmostTimeUp) OnAlmostTimeUp();
    }
    if (FPlayingTime >= time) {
        FRunning = false;
        FAbsorbing = false;
        FPlayingTime = time;
        if (OnTimeUp) OnTimeUp();
    }
}

void TTubeTimer::UpdateAndDraw() {
    switch (FPhase) {
    case tpSlidingIn:
        FX = Approach(FX, Left, std::max(1, MoveStep));
        if (FX == Left) {
            FElapsed = TimeMs();
            // Example: 300 s gives 300000 / 50 = 6000 ms a frame, so the tube fills in 50 frames.
            FFillStep = std::max<int64_t>(1, TimeMs() / std::max(1, FillingUpStepFactor));
            FPhase = tpFillingUp;
        }
        break;
    case tpFillingUp:
        FElapsed = std::max<int64_t>(0, FElapsed - FFillStep);
        // The clock starts only once the fill has brought elapsed to 0.
        if (FElapsed == 0) {
            FPlayingTime = 0;
            FRunning = true;
            FPhase = tpRunning;
        }
        break;
    case tpRunning:
        Run();
        break;
    case tpSlidingOut:
        // The clock stands still while the tube leaves.
        FX = Approach(FX, HideLeft, std::max(1, MoveStep));
        if (FX == HideLeft) FPhase = tpHidden;
        break;
    case tpHidden:
        break;
    }
    Draw();
}

void TTubeTimer::Draw() {
    if (!VrtImgList || FPhase == tpHidden) return;
    VrtImgList->Draw("TubeTimer", float(FX), float(Top), 0);
    const double f = double(FElapsed) / double(TimeMs());
    const int p = std::clamp(int(std::lround(f * MaxPixelProgress)), 0, MaxPixelProgress);
    // A fully elapsed tube is empty, so only the glass is drawn.
    if (p == MaxPixelProgress) return;
    // The bar empties from the top: only rows p.. of the liquid are drawn.
    TRect part{0, p, EnergyWidth, EnergyHeight};
    // Starting the drawn part p px lower keeps each liquid row in its place as the top rows
    // disappear.
    VrtImgList->DrawPart("TubeTimerEnergy", part, float(FX + EnergyAdjustX), float(Top + EnergyAdjustY + p),
                         0, 0, 0, 1, 1, 255, 255, 255, 255, false, false, 0);
}
