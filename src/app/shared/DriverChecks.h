#pragma once
// The checks the driver makes after every frame beside the board's own rules
// (TBoardController::RuleViolation): every pool of the round's effects within
// its bounds, and nothing stuck. A tile (or anything else a table below
// lists) that stays busy for StuckFrames frames of a round in play is stuck:
// ten seconds of game time is far beyond any swap, opening, fall or blow.

#include <array>
#include <string>

class TFormMain;

// Something in the game that can be busy: Count things, each busy or not.
struct TBusySource {
    const char* Name;
    int Count;
    bool (*Busy)(const TFormMain& Form, int Index);
    // Which one and what it is busy with, for the report.
    std::string (*Describe)(const TFormMain& Form, int Index);
};
// The busy things the watch follows (the board's tiles; actors add theirs).
extern const TBusySource BusySources[];
extern const int BusySourceCount;

// A pool of an effect: how many of its slots are in use and how many it has.
struct TPoolSource {
    const char* Name;
    int (*Active)(const TFormMain& Form);
    int Size;
};
extern const TPoolSource PoolSources[];
extern const int PoolSourceCount;

// The first pool outside its bounds, or empty.
std::string PoolViolation(const TFormMain& Form);

class TStuckWatch {
public:
    // Ten seconds of game time at 33 frames a second.
    static constexpr int StuckFrames = 330;
    static constexpr int MaxWatched = 256;

    // After a frame: counts how long each watched thing has been busy while
    // the round is in play (its scene, not paused, not over; a frame of any
    // other kind neither counts nor breaks the count). The first thing busy
    // for StuckFrames frames is reported once, until it is free again.
    std::string AfterFrame(const TFormMain& Form);
    void Reset();

private:
    std::array<int, MaxWatched> FBusyFrames{};
    std::array<bool, MaxWatched> FReported{};
};
