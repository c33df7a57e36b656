#pragma once
// The bot's rounds under the driver: every round that starts and ends is
// noticed and written as one JSON line; after the script the rounds go on,
// each left the way a player leaves it (the results' OK, or no to the
// play-again question) and the next started from its level file with its
// own seed, until the rounds asked for are played. At the end a summary per
// level and for the whole run, and with a table asked for, the same as text.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/shared/Driver.h"

class TFormMain;
class TBot;

// One level's rounds added up.
struct TLevelTally {
    std::string Level;
    int Rounds = 0, Won = 0;
    int RoundTime = 0;
    int64_t WonSeconds = 0;    // summed over the won rounds
    int WorstSeconds = 0;      // the longest won round
    int Medals[3] = {0, 0, 0}; // bronze, silver, gold
    int Violations = 0;
    int64_t Frames = 0;
};

class TBotRounds {
public:
    // How long a round may take beyond its round time (the objective window,
    // the board's intro, the round's end), and how long leaving it may take.
    static constexpr int RoundSlackFrames = 3000;
    static constexpr int LeaveFrames = 2000;

    // Levels: the level files to go through in turn ("all"), or empty to
    // play the level of the last round again.
    TBotRounds(TFormMain& Form, TBot& Bot, const TDriverOptions& Options, std::vector<std::string> Levels,
               std::FILE* Out);

    // Starts the first round of the run (with its seed), as --play does.
    bool StartFirstRound();
    // After every frame: a round that started or ended is noticed; Violations
    // is the number of broken rules the frame had.
    void AfterFrame(int Violations);
    // Between frames once the script is over: a finished round is left and
    // the next one started; false when the run is over.
    bool BeforeFrame();
    // The summary lines, and the table when asked for; FrameViolations are
    // the rules the frames broke (the board's, the pools, stuck things).
    void Finish(int64_t FramesRun, int FrameViolations);

    // Rules the rounds broke (a round that never ended, a way out never
    // reached), counted as violations of the run.
    int Violations() const { return FViolations; }
    // Levels won in fewer rounds than --require-wins asks.
    int LevelsShort() const { return FLevelsShort; }
    int RoundsEnded() const { return FRoundsEnded; }
    // The run could not play: no round was started, a level did not load.
    int Problems() const { return FProblems; }

private:
    enum TPhase { phPlaying, phLeaving, phDone };
    void RoundStarted();
    void RoundEnded();
    bool StartRound(const std::string& Level);
    std::string NextLevel() const;
    int RoundsWanted() const;
    void Violation(const std::string& What);
    TLevelTally& Tally(const std::string& Level);
    // Won in fewer rounds than --require-wins asks, or never.
    bool ShortOfWins(const TLevelTally& Tally) const;

    TFormMain& FForm;
    TBot& FBot;
    const TDriverOptions& FOptions;
    std::vector<std::string> FLevels;
    std::FILE* FOut;
    std::chrono::steady_clock::time_point FStartTime;
    double FStartCpu = 0;

    TPhase FPhase = phPlaying;
    bool FInRound = false;
    bool FAnyRound = false;
    int FRoundsStarted = 0; // by the run, each with its own seed
    int FRoundsEnded = 0;
    uint32_t FRoundSeed = 0;
    std::string FRoundLevel;
    int64_t FRoundFrames = 0;
    int FRoundViolations = 0;
    int FRoundTime = 0;
    int FScoreAtStart = 0, FMoneyAtStart = 0;
    int FLeaving = 0;
    int FViolations = 0;
    int FLevelsShort = 0;
    int FProblems = 0;
    std::vector<TLevelTally> FTallies;
};
