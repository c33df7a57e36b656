// The frame loop's own cost: one pacing step, one whole frame of the main
// window with a cleared screen on the headless target, and one quad.
#include <benchmark/benchmark.h>

#include <filesystem>

#include <unistd.h>

#include "engine/VortanScreen.h"
#include "engine/VortanTimer.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HeadlessWindow.h"
#include "frame/FormMain.h"

namespace fs = std::filesystem;

namespace {
// A clock that moves one frame on every reading: every step fires.
class TSteppingClock : public IClock {
public:
    int64_t Now = 0;
    // 30303 microseconds is about one frame at 33 frames a second, so every call to Step sees a
    // frame fall due.
    int64_t NowMicroseconds() override { return Now += 30303; }
    // Sleeping does nothing, so the benchmark measures the pacing logic and never waits.
    void SleepMicroseconds(int64_t) override {}
};

void PacingStep(benchmark::State& state) {
    TSteppingClock clock;
    TVortanTimer timer(&clock);
    timer.SetTargetFPS(33);
    timer.SetMaxFPS(0);
    int64_t frames = 0;
    // The frame counter counts the OnTimer calls. It is reported below to show how many steps
    // actually fired.
    timer.OnTimer = [&] { ++frames; };
    timer.SetEnabled(true);
    for (auto _ : state) benchmark::DoNotOptimize(timer.Step());
    state.counters["frames"] = double(frames);
}
BENCHMARK(PacingStep);

void ClearedFrame(benchmark::State& state) {
    // The process id in the folder name keeps concurrent runs apart.
    std::string folder = (fs::temp_directory_path() / ("qm-bench-" + std::to_string(getpid()))).string();
    fs::create_directories(folder);
    {
        THeadlessWindow window;
        TSteadyClock clock;
        TFormMainServices services;
        services.Window = &window;
        services.Clock = &clock;
        services.GameFolder = folder;
        services.SaveFolder = folder + "/save";
        services.MakeGameFolderCurrent = false;
        TFormMain form(services);
        form.FormCreate();
        for (auto _ : state) form.VortanTimer1Timer();
    }
    fs::remove_all(folder);
}
BENCHMARK(ClearedFrame)->Unit(benchmark::kMicrosecond);

void SolidQuad(benchmark::State& state) {
    THeadlessWindow window;
    TVortanScreen screen;
    screen.BindWindow(&window);
    // A nonzero result means no device, so the benchmark is skipped.
    if (screen.Initialize() != 0) {
        state.SkipWithError("no device");
        return;
    }
    // The four corners of a 46-pixel square, with texture coordinates 0 to 1 and one colour on all
    // corners.
    TVertex v[4] = {{100, 100, 0, 1, 0xFFFF8000, 0, 0},
                    {146, 100, 0, 1, 0xFFFF8000, 1, 0},
                    {146, 146, 0, 1, 0xFFFF8000, 1, 1},
                    {100, 146, 0, 1, 0xFFFF8000, 0, 1}};
    // One frame spans the whole loop, so every iteration adds a quad to the same frame.
    screen.BeginFrame();
    for (auto _ : state) screen.DrawQuad(v);
    screen.EndFrame();
}
BENCHMARK(SolidQuad);
} // namespace
