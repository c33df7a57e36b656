// A whole frame of the round scene at its busiest, drawn through the
// recording image list as the driver draws (on to the headless screen with
// the game's pictures when they are built, or only recorded): a swap that sets off a cascade on
// a board of fruits, the group flashes, the falling fruits, all 300 cyan
// particles, six combo popups and a fruit rain with their money, the round
// comment waving and the whole head-up display.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include <unistd.h>

#include "board/LevelFile.h"
#include "engine/RecordingImageList.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HeadlessWindow.h"
#include "frame/FormMain.h"

namespace fs = std::filesystem;

namespace {

constexpr int FramesPerRun = 40;

// Fruits of two colours in a checkerboard, nothing grouped: swapping two
// neighbours in the middle makes two T-shaped groups of four, one of each
// colour, and the refill (three colours) cascades.
TBoardData Checkerboard() {
    TBoardData grid;
    for (int X = 1; X <= 10; ++X)
        for (int Y = 1; Y <= 10; ++Y) {
            TTileRecord& t = grid.At(X, Y);
            t.ObjectKind = okFruit;
            t.LockerColor = uint8_t((X + Y) % 3 + 1);
            t.FruitCode = uint8_t((X + Y) % 2 + 1);
            t.BlasterColor = 1;
        }
    return grid;
}

TLevelRecord BusyLevel() {
    TLevelRecord level;
    level.Objective = goTargetFruits;
    level.TargetFruitCount = 1000;
    level.FruitColorCount = 3;
    level.RoundTime = 600;
    level.Grid = Checkerboard();
    return level;
}

TPoint TileCentre(int X, int Y) {
    return {215 + 46 * (X - 1) + 23, 90 + 46 * (Y - 1) + 23};
}

// Everything a busy moment shows, on top of the swap's own cascade.
void StirUp(TFormMain& f) {
    TGameBoard& board = f.Board.GameBoard1;
    board.ResetRound();
    board.LoadBoard(Checkerboard());
    board.CanDraw = true;
    board.CanMatch = true;
    f.Board.ClearPipelineEffects();
    const TPoint a = TileCentre(5, 5), b = TileCentre(6, 5);
    board.MouseDown(a.X, a.Y, mbLeft);
    board.MouseDown(b.X, b.Y, mbLeft);
    TSimpleObjectArray all;
    all.Items.fill(1);
    f.Board.MatchedCyanEffect1.Start(all);
    TRulesController& rules = f.Rules;
    rules.Combos1.Clear();
    TBoardData pair = Checkerboard();
    TSimpleObjectArray group;
    for (int X = 3; X <= 8; ++X) group.At(X, 4) = 1;
    for (int side = 0; side < 2; ++side)
        for (int row : {2, 5, 8}) rules.Combos1.CheckGroup(pair, group, {side == 0 ? 2 : 8, row});
    for (int i = 0; i < rules.Combos1.FruitRainFruitCount; ++i) rules.Combos1.CountLandedFruit(1 + i % 3);
    for (int i = 0; i < 6; ++i) rules.MoneyEffect1.Show(50 + i, 200 + 60 * i, 300);
    rules.GameComment1.Show(coGameRoundClear);
}

void BusiestRoundFrame(benchmark::State& state) {
    const fs::path built = QM_GAME_DIR;
    const fs::path folder = fs::temp_directory_path() / ("qm-bench-round-" + std::to_string(getpid()));
    fs::create_directories(folder / "Levels");
    for (const char* sub : {"Images", "Sounds", "Music", "Fonts", "Text"}) {
        std::error_code ignored;
        if (fs::exists(built / sub)) fs::create_directory_symlink(built / sub, folder / sub, ignored);
    }
    WriteLevelFile((folder / "Levels" / LevelFileName(2, 1)).string(), BusyLevel());
    // Argument 1: the calls go on to the screen as well (the driver's way);
    // 0: only recorded, the frame's logic and bookkeeping alone; 2: only
    // recorded on a window without pixels (the driver's --no-draw), where
    // not even the screen is cleared.
    const bool pictures = state.range(0) == 1 && fs::exists(built / "Images" / "LeftPanel.png");
    {
        THeadlessWindow window(state.range(0) != 2);
        TSteadyClock clock;
        TRecordingImageList images;
        images.Forward = pictures;
        TFormMainServices services;
        services.Window = &window;
        services.Clock = &clock;
        services.GameFolder = folder.string() + "/";
        services.SaveFolder = (folder / "save").string();
        services.MakeGameFolderCurrent = false;
        services.ImageList = &images;
        TFormMain form(services);
        form.FormCreate();
        form.PlayLevelAtOnce(2, 1);
        // The objective window is sent away as soon as it stands, and the
        // locker filler's intro plays out.
        for (int i = 0; i < 600 && !(form.GameScene.Value() == gsMainGame && form.Board.GameBoard1.CanDraw);
             ++i) {
            form.Round.ObjectiveMouseDown();
            form.VortanTimer1Timer();
        }
        if (form.GameScene.Value() != gsMainGame) state.SkipWithError("the round did not start");
        int64_t draws = 0, frames = 0;
        // Each frame's own time, for the median.
        std::vector<double> frameMs;
        frameMs.reserve(1 << 16);
        for (auto _ : state) {
            state.PauseTiming();
            StirUp(form);
            state.ResumeTiming();
            for (int i = 0; i < FramesPerRun; ++i) {
                const auto start = std::chrono::steady_clock::now();
                images.Clear();
                form.VortanTimer1Timer();
                if (frameMs.size() < frameMs.capacity())
                    frameMs.push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                            .count());
                draws += int64_t(images.Calls.size());
            }
            frames += FramesPerRun;
        }
        if (!frameMs.empty()) {
            std::nth_element(frameMs.begin(), frameMs.begin() + ptrdiff_t(frameMs.size() / 2), frameMs.end());
            state.counters["median_frame_ms"] = frameMs[frameMs.size() / 2];
        }
        state.counters["frame"] =
            benchmark::Counter(double(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        state.counters["draws_per_frame"] = frames ? double(draws) / double(frames) : 0;
        state.counters["pictures"] = pictures ? 1 : 0;
    }
    fs::remove_all(folder);
}
BENCHMARK(BusiestRoundFrame)->Arg(1)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
