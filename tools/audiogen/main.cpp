// audiogen: renders every sound effect and music track of the game and
// encodes them as Ogg Vorbis into <game>/Sounds and <game>/Music.
//
//   audiogen <game folder> <score folder> [name ...]
//
// With names, only those effects or tracks are made (handy while composing).

#include "Effects.h"
#include "Music.h"
#include "OggFile.h"
#include "engine/SoundList.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {
struct TJob {
    std::string Name;
    fs::path Output;
    std::function<bool(TSound&, std::string&)> Render;
    float Quality;
};

// The decoded peak must stay at or below -1 dBFS; the encoder can overshoot
// the rendered peak a little, so the file is checked and redone quieter if needed.
bool EncodeChecked(const TJob& job, TSound& sound, std::string& error) {
    const double limit = DbToGain(-1.1);
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (!WriteOgg(job.Output.string(), sound, job.Quality, job.Name, error)) return false;
        TSound decoded;
        long rate = 0;
        if (!ReadOgg(job.Output.string(), decoded, rate, error)) return false;
        double peak = PeakOf(decoded);
        if (peak <= limit) return true;
        Scale(sound, limit / peak * 0.98);
    }
    error = "peak stays above -1 dBFS after encoding";
    return false;
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: audiogen <game folder> <score folder> [name ...]\n");
        return 2;
    }
    fs::path game = argv[1];
    fs::path scores = argv[2];
    std::vector<std::string> only(argv + 3, argv + argc);
    auto wanted = [&](std::string_view name) {
        return only.empty() || std::find(only.begin(), only.end(), name) != only.end();
    };

    std::error_code ec;
    fs::create_directories(game / "Sounds", ec);
    fs::create_directories(game / "Music", ec);
    if (ec) {
        std::fprintf(stderr, "audiogen: cannot create the output folders under %s\n", game.string().c_str());
        return 1;
    }

    std::vector<TJob> jobs;
    // Music first: the tracks are the long jobs, so both workers start on them.
    for (const TMusicTrackInfo& track : MusicTracks) {
        if (!wanted(track.Name)) continue;
        std::string name(track.Name);
        fs::path score = scores / (name + ".txt");
        bool loop = track.Loop;
        jobs.push_back(
            {name, game / "Music" / (name + ".ogg"),
             [score, loop](TSound& s, std::string& error) { return RenderScoreFile(score, loop, s, error); },
             0.3f});
    }
    for (const TSoundEffectInfo& effect : SoundEffects) {
        if (!wanted(effect.Name)) continue;
        std::string n(effect.Name);
        jobs.push_back({n, game / "Sounds" / (n + ".ogg"),
                        [n](TSound& s, std::string& error) {
                            if (MakeEffect(n, s)) return true;
                            error = "no recipe for this effect";
                            return false;
                        },
                        0.5f});
    }

    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex printLock;
    auto worker = [&] {
        for (;;) {
            size_t i = next++;
            if (i >= jobs.size()) return;
            const TJob& job = jobs[i];
            TSound sound;
            std::string error;
            bool ok = job.Render(sound, error) && EncodeChecked(job, sound, error);
            std::lock_guard<std::mutex> lock(printLock);
            if (!ok) {
                ++failures;
                std::fprintf(stderr, "audiogen: %s: %s\n", job.Name.c_str(), error.c_str());
            }
        }
    };
    unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 2u);
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < count; ++i) threads.emplace_back(worker);
    for (std::thread& t : threads) t.join();
    if (failures > 0) return 1;
    std::printf("audiogen: %zu files written\n", jobs.size());
    return 0;
}
