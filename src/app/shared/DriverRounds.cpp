/*
 * Runs the bot's rounds one after another for the driver and writes each as a line of JSON. The
 * driver calls BeforeFrame before every frame to start or leave a round, and AfterFrame after it
 * with that frame's violation count; AfterFrame notices a round beginning and ending from the
 * rules' round-over flag. A phase moves from playing to leaving and back as rounds end and new
 * ones start, and to done when the wanted rounds are over or something goes wrong, after which
 * BeforeFrame returns false. Per-level tallies gather as rounds end, and Finish turns them into
 * per-level and run summaries.
 */
#include "app/shared/DriverRounds.h"

#include <sys/resource.h>

#include <algorithm>
#include <utility>

#include "app/shared/Bot.h"
#include "engine/General.h"
#include "frame/FormMain.h"

namespace {
// Any value other than the three medals prints as mdNone.
const char* MedalName(TMedalKind medal) {
    switch (medal) {
    case mdBronze:
        return "mdBronze";
    case mdSilver:
        return "mdSilver";
    case mdGold:
        return "mdGold";
    default:
        return "mdNone";
    }
}

std::string LevelName(int Island, int Level) {
    char name[16];
    // Island 1, level 5 gives "1-05", the same form SplitLevel reads back.
    std::snprintf(name, sizeof name, "%d-%02d", Island, Level);
    return name;
}

bool SplitLevel(const std::string& Name, int& Island, int& Level) {
    const size_t dash = Name.find('-');
    if (dash == std::string::npos) return false;
    // atoi gives 0 for text without digits, which the check below rejects: "x-3" and "2" both
    // fail, "2-07" gives 2 and 7.
    Island = std::atoi(Name.substr(0, dash).c_str());
    Level = std::atoi(Name.substr(dash + 1).c_str());
    return Island > 0 && Level > 0;
}

// The most memory the process has held, in kilobytes.
long PeakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Processor time the process has used, in seconds: on a machine that runs
// other work too it says more about the game's speed than the clock on the wall.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // User and system time are added, seconds and microseconds apart, then joined.
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A round's scenes: while the game shows one of these, the round has not been left.
bool InRoundScene(TGameSceneValues scene) {
    // The confirm window, the menu and the options belong to the round, so opening them does not
    // count as leaving it.
    return scene == gsObjectiveInfo || scene == gsMainGame || scene == gsRoundClear || scene == gsTimeUp ||
           scene == gsStageResult || scene == gsConfirmWindow || scene == gsInGameMenu ||
           scene == gsInGameOptions;
}
} // namespace

TBotRounds::TBotRounds(TFormMain& Form, TBot& Bot, const TDriverOptions& Options,
                       std::vector<std::string> Levels, std::FILE* Out)
    : FForm(Form), FBot(Bot), FOptions(Options), FLevels(std::move(Levels)), FOut(Out),
      FStartTime(std::chrono::steady_clock::now()), FStartCpu(CpuSeconds()), FRoundSeed(Options.Seed) {}

int TBotRounds::RoundsWanted() const {
    // Zero means no limit: BeforeFrame never ends the run by count, only MaxFrames or a failure
    // does.
    if (FOptions.Rounds == 0) return 0;
    // With a level list each round count covers every level: 2 rounds over 3 levels is 6.
    return FLevels.empty() ? FOptions.Rounds : FOptions.Rounds * int(FLevels.size());
}

std::string TBotRounds::NextLevel() const {
    // Levels are taken in turn by rounds started, so with three levels the fourth round plays the
    // first again; without a list the current round's level repeats.
    if (!FLevels.empty()) return FLevels[size_t(FRoundsStarted) % FLevels.size()];
    return LevelName(FForm.Round.RoundIsland(), FForm.Round.RoundLevel());
}

// Every round of the run starts from its level file with its own seed: the
// run's seed for the first, one more for each after it, so that any round
// can be played again alone with --seed.
bool TBotRounds::StartRound(const std::string& Level) {
    int island = 0, level = 0;
    if (!SplitLevel(Level, island, level)) return false;
    // With seed 5 the first round uses 5 and the third 7; the count goes up only after a valid
    // name, so a bad name uses no seed.
    FRoundSeed = FOptions.Seed + uint32_t(FRoundsStarted);
    ++FRoundsStarted;
    RandomSeed(FRoundSeed);
    FForm.PlayLevelAtOnce(island, level);
    FPhase = phPlaying;
    // A level that is over as soon as it is loaded counts as a failed start.
    return !FForm.Rules.RoundOver();
}

bool TBotRounds::StartFirstRound() {
    // Without a list, the level named by the options is played.
    const std::string level = FLevels.empty() ? FOptions.Play : FLevels.front();
    return StartRound(level);
}

void TBotRounds::Violation(const std::string& What) {
    // Counted both for the whole run and for the current round's line.
    std::fprintf(stderr, "bot: %s\n", What.c_str());
    ++FViolations;
    ++FRoundViolations;
}

TLevelTally& TBotRounds::Tally(const std::string& Level) {
    for (TLevelTally& t : FTallies)
        if (t.Level == Level) return t;
    // A new level is appended, so the summaries list levels in the order they were first played.
    FTallies.push_back(TLevelTally{});
    FTallies.back().Level = Level;
    return FTallies.back();
}

void TBotRounds::RoundStarted() {
    FInRound = true;
    FAnyRound = true;
    FRoundLevel = LevelName(FForm.Round.RoundIsland(), FForm.Round.RoundLevel());
    FRoundFrames = 0;
    FRoundViolations = 0;
    // Start values are kept so the round's line reports only the score and money gained in it; the
    // bot is then told the round's seed.
    FRoundTime = FForm.Rules.TubeTimer1.Time;
    FScoreAtStart = FForm.Rules.Score1.Value();
    FMoneyAtStart = FForm.Rules.Money1.Value();
    FBot.NewRound(FRoundSeed);
}

void TBotRounds::RoundEnded() {
    FInRound = false;
    ++FRoundsEnded;
    // A round counts as won when any win step ran.
    const bool won = FForm.Rules.WinStepsRun() > 0;
    const TRoundResult& result = FForm.Results.LastResult();
    const int seconds = won ? result.PlayingTime
                            : int(std::min<int64_t>(FForm.Rules.TubeTimer1.ElapsedMs() / 1000, FRoundTime));
    const TMedalKind medal = won ? result.Medal : mdNone;
    const int score = FForm.Rules.Score1.Value() - FScoreAtStart;
    const int money = FForm.Rules.Money1.Value() - FMoneyAtStart;
    // What the bot did, by the kind of each planner.
    std::string actions;
    // One "name":count pair per planner, with a comma before each but the first.
    for (int p = 0; p < BotPlannerCount; ++p)
        actions +=
            std::string(p ? "," : "") + "\"" + BotPlanners[p].Name + "\":" + std::to_string(FBot.MovesOf(p));
    std::fprintf(FOut,
                 "{\"level\":\"%s\",\"seed\":%u,\"won\":%s,\"frames\":%lld,\"seconds\":%d,\"round_time\":%d,"
                 "\"score\":%d,\"money\":%d,\"moves\":%d,\"actions\":{%s},\"presses\":%d,\"medal\":\"%s\","
                 "\"violations\":%d}\n",
                 FRoundLevel.c_str(), FRoundSeed, won ? "true" : "false", (long long)FRoundFrames, seconds,
                 FRoundTime, score, money, FBot.Moves(), actions.c_str(), FBot.Presses(), MedalName(medal),
                 FRoundViolations);
    // Flushed at once, so each line can be read while the run goes on.
    std::fflush(FOut);
    TLevelTally& t = Tally(FRoundLevel);
    ++t.Rounds;
    t.RoundTime = FRoundTime;
    t.Violations += FRoundViolations;
    t.Frames += FRoundFrames;
    if (won) {
        ++t.Won;
        t.WonSeconds += seconds;
        t.WorstSeconds = std::max(t.WorstSeconds, seconds);
        // Medals index the array directly; a value past mdGold is not counted.
        if (medal <= mdGold) ++t.Medals[medal];
    }
}

void TBotRounds::AfterFrame(int Violations) {
    const bool over = FForm.Rules.RoundOver();
    // A round is taken as started on the first frame after the last one ended in which the rules
    // say it is not over; the run's first round is caught the same way.
    if (!FInRound && !over) RoundStarted();
    if (FInRound) {
        ++FRoundFrames;
        FRoundViolations += Violations;
        // The ending frame is counted in the round before it is reported; only the playing phase
        // moves on to leaving.
        if (over) {
            RoundEnded();
            FLeaving = 0;
            if (FPhase == phPlaying) FPhase = phLeaving;
        } else if (FRoundFrames == int64_t(FRoundTime) * 33 + RoundSlackFrames) {
            // Reported once; the run ends, as the game cannot go on.
            Violation("the round of " + FRoundLevel + " has not ended " + std::to_string(FRoundFrames) +
                      " frames after it started (" + GameSceneName(FForm.GameScene.Value()) + ")");
            // The equality above matches one frame only, for a 60-second round frame 1980 plus
            // RoundSlackFrames; done stops the run at the next BeforeFrame.
            FPhase = phDone;
        }
    }
}

bool TBotRounds::BeforeFrame() {
    if (FPhase == phDone) return false;
    if (FPhase == phPlaying) {
        // While a round runs, or one has not yet been seen by AfterFrame, the frame goes ahead
        // untouched.
        if (FInRound || !FForm.Rules.RoundOver()) return true;
        // Over before any round was seen: the script left the game with no round to play.
        if (!FAnyRound) {
            std::fprintf(stderr, "bot: no round was started to play\n");
            ++FProblems;
            FPhase = phDone;
            return false;
        }
        // A round that ended during the script is left first.
        FPhase = phLeaving;
        FLeaving = 0;
    }
    // Leaving: the way out of the round is taken until the game shows a
    // scene of its own again (the level selection or the map).
    if (InRoundScene(FForm.GameScene.Value())) {
        // After LeaveFrames frames still in a round scene the run stops; before that the bot keeps
        // taking its way out.
        if (++FLeaving == LeaveFrames) {
            Violation(std::string("the ended round of ") + FRoundLevel + " was not left in " +
                      std::to_string(LeaveFrames) + " frames (" + GameSceneName(FForm.GameScene.Value()) +
                      ")");
            FPhase = phDone;
            return false;
        }
        FBot.LeaveRound();
        return true;
    }
    // No new round begins while a scene transition runs.
    if (FForm.SceneTransition1.Active()) return true;
    const int wanted = RoundsWanted();
    // Checked only once the ended round has been left, so the last round also leaves before the
    // run stops.
    if (wanted > 0 && FRoundsEnded >= wanted) {
        FPhase = phDone;
        return false;
    }
    const std::string level = NextLevel();
    if (!StartRound(level)) {
        std::fprintf(stderr, "bot: the level %s could not be started\n", level.c_str());
        ++FProblems;
        FPhase = phDone;
        return false;
    }
    return true;
}

bool TBotRounds::ShortOfWins(const TLevelTally& t) const {
    // With 50 percent required, 1 win of 3 rounds is short (100 < 150) and 2 of 3 is not; a level
    // with no wins is short whatever the percentage.
    return FOptions.RequireWins > 0 && (t.Won == 0 || t.Won * 100 < FOptions.RequireWins * t.Rounds);
}

void TBotRounds::Finish(int64_t FramesRun, int FrameViolations) {
    // Violations found by the driver's frame checks are added to the bot's own.
    const int violations = FViolations + FrameViolations;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - FStartTime).count();
    const double cpu = CpuSeconds() - FStartCpu;
    // Rates fall to 0 when no time was measured, so there is no division by zero.
    const double fps = wall > 0 ? double(FramesRun) / wall : 0.0;
    const double cpuFps = cpu > 0 ? double(FramesRun) / cpu : 0.0;
    int rounds = 0, won = 0;
    for (const TLevelTally& t : FTallies) {
        rounds += t.Rounds;
        won += t.Won;
        // FLevelsShort grows with each short level printed here.
        if (ShortOfWins(t)) ++FLevelsShort;
        std::fprintf(FOut,
                     "{\"summary\":\"level\",\"level\":\"%s\",\"rounds\":%d,\"won\":%d,\"win_rate\":%.2f,"
                     "\"mean_seconds\":%.1f,\"worst_seconds\":%d,\"round_time\":%d,\"gold\":%d,\"silver\":%d,"
                     "\"bronze\":%d,\"violations\":%d}\n",
                     t.Level.c_str(), t.Rounds, t.Won, t.Rounds ? double(t.Won) / t.Rounds : 0.0,
                     t.Won ? double(t.WonSeconds) / t.Won : 0.0, t.WorstSeconds, t.RoundTime,
                     t.Medals[mdGold], t.Medals[mdSilver], t.Medals[mdBronze], t.Violations);
    }
    std::fprintf(FOut,
                 "{\"summary\":\"run\",\"rounds\":%d,\"won\":%d,\"frames\":%lld,\"wall_seconds\":%.1f,"
                 "\"frames_per_second\":%.0f,\"cpu_seconds\":%.2f,\"frames_per_cpu_second\":%.0f,"
                 "\"violations\":%d,\"peak_memory_kb\":%ld}\n",
                 rounds, won, (long long)FramesRun, wall, fps, cpu, cpuFps, violations, PeakMemoryKb());
    // The table repeats the JSON summaries in columns and marks levels short of wins.
    if (FOptions.Table) {
        std::fprintf(FOut, "\n%-6s %6s %5s %6s %10s %10s %10s %5s %5s %5s %5s\n", "level", "rounds", "won",
                     "rate", "mean time", "worst", "round time", "gold", "silv", "brnz", "viol");
        for (const TLevelTally& t : FTallies) {
            // Mean and worst times exist only with a win; otherwise a dash is shown.
            char mean[16] = "-", worst[16] = "-";
            if (t.Won) {
                std::snprintf(mean, sizeof mean, "%.1fs", double(t.WonSeconds) / t.Won);
                std::snprintf(worst, sizeof worst, "%ds", t.WorstSeconds);
            }
            std::fprintf(FOut, "%-6s %6d %5d %5.0f%% %10s %10s %9ds %5d %5d %5d %5d%s\n", t.Level.c_str(),
                         t.Rounds, t.Won, t.Rounds ? 100.0 * t.Won / t.Rounds : 0.0, mean, worst, t.RoundTime,
                         t.Medals[mdGold], t.Medals[mdSilver], t.Medals[mdBronze], t.Violations,
                         ShortOfWins(t) ? "  too few wins" : "");
        }
        std::fprintf(FOut,
                     "%lld frames in %.1f s (%.0f frames/s); %.2f s of processor time (%.0f frames/s); "
                     "%d violations; peak memory %ld KB\n",
                     (long long)FramesRun, wall, fps, cpu, cpuFps, violations, PeakMemoryKb());
    }
    std::fflush(FOut);
}
