#pragma once
// TBonusStageTimer: the clock of the bonus stage. A stopwatch at the top of
// the screen whose hand goes once round in the stage's time and whose window
// shows the seconds left; at 0 it raises OnTimeUp, once. The whole clock
// sways a little as it hangs, and fades in and out.

#include <functional>

class TVortanImageList;

class TBonusStageTimer {
public:
    // Published.
    TVortanImageList* VrtImgList = nullptr;
    int Left = 400, Top = 5;
    int DigitAdjustX = 26, DigitAdjustY = 103;
    int DigitWidth = 47; // then the width of a "BonusStageDigit" frame
    int ArrowAdjustX = 39, ArrowAdjustY = 15;
    int Time = 61; // seconds
    int AlphaStep = 10;
    std::function<void()> OnTimeUp;

    // The full time again, paused and unseen.
    void Restart();
    // Running and fading in.
    void Start();
    void SetPaused(bool APaused) { FPaused = APaused; }
    void FadeOut();
    void UpdateAndDraw();
    // The digits' width from their picture.
    void ReadDigitWidth();

    int TimeLeft() const { return FTimeLeft; } // milliseconds
    int SecondsLeft() const { return FTimeLeft / 1000; }
    bool Running() const { return FRunning; }
    bool Paused() const { return FPaused; }
    int Alpha() const { return FAlpha; }
    double ArrowAngle() const { return FArrowAngle; }
    double TargetAngle() const { return FTargetAngle; }

private:
    void TakeTargetAngle();
    void Draw();

    int FTimeLeft = 61000;
    bool FRunning = false;
    bool FPaused = true;
    bool FFadingOut = false;
    bool FTimeUpRaised = false;
    int FAlpha = 0;
    int FShownSeconds = -1;
    double FArrowAngle = 0, FTargetAngle = 0;
    int FTick = 0;
};
