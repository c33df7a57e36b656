#pragma once
// The bot: a player made of code. It plays whatever round the game is
// showing through the same input a person uses (the mouse moves to a point,
// presses and lets go), sees only what the screen shows (locker colours, open
// fruits, the marks and frames on tiles, the objective's displays, never what
// a closed locker holds) and plays at a person's pace: it waits for the board
// to come to rest, looks for a moment, and never clicks more often than
// every MinClickGap frames.
//
// What it may do is gathered each time from a table of planners
// (BotPlanners), one per kind of thing a player can click: the board's swaps
// as the board's own move search finds them, the clickable objects, the
// shuffle button. Each proposes actions with a value for the round's
// objective (TBotGoal); the bot takes the best. A new thing to click (an
// actor on the board, a tool) is one more planner and one line of the table.

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/General.h"

class TFormMain;

// What the round's objective asks for, as its displays show it.
struct TBotGoal {
    uint8_t Objective = 0; // TGameObjective
    // How much one collected fruit of each colour (1..6) is worth now.
    std::array<double, 7> FruitWorth{};
    // Fruits still missing per colour on a collect round (the gather's counters).
    std::array<int, 7> FruitsMissing{};
    // Tiles that carry a locker frame (clear-the-tiles rounds).
    std::array<bool, 100> Framed{};
};

// One thing to do now: up to two clicks at screen points.
struct TBotAction {
    const char* Kind = "";
    int Clicks = 0;
    std::array<TPoint, 2> At{};
    // The board tiles under the clicks, to check again before the second
    // click (0, 0: not a tile).
    std::array<TPoint, 2> Tile{};
    double Value = 0;
    // The planner that offered it (its place in BotPlanners).
    int Planner = 0;
};

inline constexpr int MaxBotActions = 320;
struct TBotActions {
    std::array<TBotAction, MaxBotActions> Items{};
    int Count = 0;
    void Add(const TBotAction& Action) {
        if (Count < MaxBotActions) Items[size_t(Count++)] = Action;
    }
};

// A planner adds what its kind of thing offers; Form is only looked at.
using TBotPlanner = void (*)(const TFormMain& Form, const TBotGoal& Goal, TBotActions& Actions);
struct TBotPlannerEntry {
    const char* Name;
    TBotPlanner Plan;
};
// The table of planners, in BotPlanners.cpp.
extern const TBotPlannerEntry BotPlanners[];
extern const int BotPlannerCount;

// The objective as the round's displays show it now.
TBotGoal ReadBotGoal(const TFormMain& Form);

class TBot {
public:
    // A person's pace: at least this many frames from one press to the next.
    static constexpr int MinClickGap = 8;
    // Frames the board must have been at rest before the bot chooses a move
    // (a look at the board; the board's own late fruit check is over by then).
    static constexpr int LookFrames = 10;
    // Frames the objective window and the results are looked at before the
    // click that sends them away.
    static constexpr int ReadFrames = 40;
    static constexpr int MaxPlanners = 16;

    TBot(TFormMain& Form, uint32_t Seed);

    // Between two frames: whatever a player would do now in a round that is
    // being played (the objective window is clicked away, the board played).
    // Outside a round it does nothing.
    void BeforeFrame();
    // Between two frames of a round that has ended: the results are looked at
    // and their OK clicked, or the play-again question answered no. True when
    // it clicked this time.
    bool LeaveRound();

    // Counts since NewRound: actions taken (a swap, an object used,
    // the shuffle bought) and presses made.
    int Moves() const { return FMoves; }
    int Presses() const { return FPresses; }
    // Actions taken of each planner's kind.
    int MovesOf(int Planner) const {
        return Planner >= 0 && Planner < MaxPlanners ? FMovesOf[size_t(Planner)] : 0;
    }
    // A round starts: the counts start from 0 and the bot's own numbers
    // from the round's seed, so that a round plays the same whenever it is played.
    void NewRound(uint32_t Seed);

    // Chooses from the planners what to do now on the board as it stands
    // (without doing it); false when nothing is offered.
    bool Choose(TBotAction& Action);

private:
    void PlayRound();
    bool BoardAtRest() const;
    void Press(TPoint At);
    void RightPress(TPoint At);
    bool SecondClickStillGood() const;
    double Jitter();

    TFormMain& FForm;
    uint64_t FRandom = 0;
    int FSinceClick = 1000;
    int FAtRest = 0;
    int FInScene = 0;
    uint8_t FLastScene = 255;
    // The second click of a swap waits for its turn.
    bool FPending = false;
    TBotAction FAction;
    void Done(const TBotAction& Action);

    int FMoves = 0, FPresses = 0;
    std::array<int, MaxPlanners> FMovesOf{};
    TBotActions FActions;
};
