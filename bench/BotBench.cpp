// The logic-only simulation the level validation and the soak run: the bot
// plays a busy round (six colours, every special object coming often, a
// target no round reaches) on a window without pixels, each frame drawn only
// into the recording image list. Argument 1 adds the driver's checks after
// every frame (the board's rules with the frame's draws, the pools, the
// stuck watch), as the driver makes them; 0 is the game and the bot alone.
#include <benchmark/benchmark.h>

#include <filesystem>

#include <unistd.h>

#include "app/shared/Bot.h"
#include "app/shared/DriverChecks.h"
#include "board/LevelFile.h"
#include "engine/General.h"
#include "engine/RecordingImageList.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HeadlessWindow.h"
#include "frame/FormMain.h"

namespace fs = std::filesystem;

namespace {

constexpr int FramesPerRun = 1000;

TLevelRecord BusyLevel() {
    TLevelRecord level;
    level.Objective = goTargetFruits;
    level.TargetFruitCount = 1000000;
    level.FruitColorCount = 6;
    level.RoundTime = 100000;
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            TTileRecord& t = level.Grid.At(X, Y);
            t.ObjectKind = (X + Y) % 3 == 0 ? okLocker : okFruit;
            t.LockerColor = uint8_t((X + 2 * Y) % 3 + 1);
            t.BlasterColor = 1;
        }
    level.OneUniFruitEveryProb = level.OneMultiBubbleEveryProb = level.OneFruitBombEveryProb =
        level.OneHammerEveryProb = 15;
    level.MaxUniFruitOnBoard = level.MaxMultiBubbleOnBoard = level.MaxFruitBombsOnBoard =
        level.MaxHammersOnBoard = 2;
    return level;
}

void BotLogicOnlyFrame(benchmark::State& state) {
    const fs::path built = QM_GAME_DIR;
    const fs::path folder = fs::temp_directory_path() / ("qm-bench-bot-" + std::to_string(getpid()));
    fs::create_directories(folder / "Levels");
    for (const char* sub : {"Images", "Sounds", "Music", "Fonts", "Text"}) {
        std::error_code ignored;
        if (fs::exists(built / sub)) fs::create_directory_symlink(built / sub, folder / sub, ignored);
    }
    WriteLevelFile((folder / "Levels" / LevelFileName(2, 1)).string(), BusyLevel());
    const bool checks = state.range(0) == 1;
    {
        THeadlessWindow window(false);
        TSteadyClock clock;
        TRecordingImageList images;
        TFormMainServices services;
        services.Window = &window;
        services.Clock = &clock;
        services.GameFolder = folder.string() + "/";
        services.SaveFolder = (folder / "save").string();
        services.MakeGameFolderCurrent = false;
        services.ImageList = &images;
        TFormMain form(services);
        form.FormCreate();
        RandomSeed(1);
        form.PlayLevelAtOnce(2, 1);
        TBot bot(form, 1);
        TStuckWatch stuck;
        int64_t frames = 0, broken = 0;
        auto frame = [&] {
            bot.BeforeFrame();
            images.Clear();
            form.VortanTimer1Timer();
            if (checks) {
                broken += !form.Board.RuleViolation(&images.Calls).empty();
                broken += !PoolViolation(form).empty();
                broken += !stuck.AfterFrame(form).empty();
            }
        };
        // The objective window goes and the bot's first moves are made.
        for (int i = 0; i < 300; ++i) frame();
        if (form.GameScene.Value() != gsMainGame) state.SkipWithError("the round did not start");
        for (auto _ : state) {
            for (int i = 0; i < FramesPerRun; ++i) frame();
            frames += FramesPerRun;
        }
        state.counters["frames_per_second"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
        state.counters["moves"] = double(bot.Moves());
        state.counters["violations"] = double(broken);
    }
    fs::remove_all(folder);
}
BENCHMARK(BotLogicOnlyFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
