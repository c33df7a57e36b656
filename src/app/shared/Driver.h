#pragma once
// The headless driver: the real game (the same TFormMain and scenes) on an
// offscreen target, run frame by frame from an input script, as fast as it
// can or at 33 frames a second. Used by every automated check of the game.

#include <cstdint>
#include <string>
#include <vector>

struct TDriverOptions {
    std::string GameFolder; // empty: the driver's own folder
    std::string SaveFolder; // empty: a new empty temporary folder, removed afterwards
    uint32_t Seed = 1;
    std::string ScriptPath; // "-" reads stdin; empty: no script
    int Frames = 0;         // frames after the script
    std::string ShotFolder; // empty: the current folder
    std::string Play;       // level "I-LL", or "all": every level file of the game folder in turn
    bool Bot = false;
    int Rounds = 1; // with the bot: rounds (of every level, with "all"); 0: no end but MaxFrames
    bool Realtime = false;
    std::string TracePath;
    bool NoDraw = false;   // logic only: every draw recorded, no pixels
    int64_t MaxFrames = 0; // the run ends after this many frames in all (0: no limit)
    int RequireWins = 0;   // percent of its rounds each level must be won (and at least once)
    bool Table = false;    // the bot's summary also as a table per level
};

inline constexpr int DriverExitOk = 0, DriverExitFailed = 1, DriverExitBadArguments = 2;

// False with a message in error for unknown options and bad values.
bool ParseDriverArguments(const std::vector<std::string>& args, TDriverOptions& options, std::string& error);
const char* DriverUsage();

// Runs the game as the options say; returns the exit status (0 every
// expectation held, 1 otherwise, 2 bad arguments or script).
int RunDriver(const TDriverOptions& options);
