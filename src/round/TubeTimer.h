#pragma once
// TTubeTimer: the round timer, a tall glass tube at the right of the board.
// It slides in empty, fills up in FillingUpStepFactor frames, then empties
// from the top as the round's Time runs out: OnAlmostTimeUp once when
// AlmostTimeUpTimeLeft seconds are left, OnTimeUp when the time is over.
// A boss can make it absorb seconds (the tube empties faster for a moment).

#include <cstdint>
#include <functional>

class TVortanImageList;

class TTubeTimer {
public:
    enum TPhase { tpHidden, tpSlidingIn, tpSlidingOut, tpFillingUp, tpRunning };

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    int Left = 741;
    int HideLeft = 800;
    int Top = 111;
    int EnergyWidth = 24;
    int EnergyHeight = 332;
    int Time = 300; // seconds; each round sets it from its level
    int AbsorbedMiliSecsPerUpdate = 1500;
    int AlmostTimeUpTimeLeft = 28; // seconds
    bool Paused = true;
    int MaxPixelProgress = 332; // the height of "TubeTimerEnergy" (ResolveSize)
    int EnergyAdjustX = 23, EnergyAdjustY = 16;
    int TubeAdjustX = 22, TubeAdjustY = 16;
    int MoveStep = 1;
    int FillingUpStepFactor = 50;
    std::function<void()> OnAlmostTimeUp;
    std::function<void()> OnTimeUp;

    // MaxPixelProgress from the energy image once the images are loaded.
    void ResolveSize();
    // Round start: the tube slides in from HideLeft empty, fills and then
    // counts. PlayingTime, the warning and any absorption start afresh.
    void SlideInAndStart();
    // The tube leaves to HideLeft (the time shown stays as it is).
    void SlideOut();
    // Gone at once, nothing running (leaving the round).
    void Reset();
    // A boss eats ASeconds of the round: the elapsed time moves
    // AbsorbedMiliSecsPerUpdate a frame until it is ASeconds further on,
    // never beyond Time. Only a running timer absorbs.
    void Absorb(int ASeconds);
    void UpdateAndDraw();

    TPhase Phase() const { return FPhase; }
    int X() const { return FX; }
    int64_t ElapsedMs() const { return FElapsed; }
    bool Running() const { return FRunning; }
    bool Absorbing() const { return FAbsorbing; }
    // Whole seconds played this round (0 until the tube runs).
    int PlayingTime() const { return FPlayingTime; }
    // The time a finished round records: at least 1 s, because 0 stands for
    // "never completed" in the player's records.
    int RecordedPlayingTime() const { return FPlayingTime < 1 ? 1 : FPlayingTime; }
    // The part of the tube still full, 0..100 (colours the boss energy).
    int PercentLeft() const;

private:
    int64_t TimeMs() const;
    void Run();
    void Draw();

    TPhase FPhase = tpHidden;
    int FX = 800;
    int64_t FElapsed = 0;
    int64_t FFillStep = 1;
    int FPlayingTime = 0;
    bool FRunning = false;
    bool FAlmostRaised = false;
    bool FAbsorbing = false;
    int64_t FAbsorbTarget = 0;
};
