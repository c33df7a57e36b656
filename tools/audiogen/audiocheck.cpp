// audiocheck: decodes every generated sound effect and music track of a game
// folder and verifies what the game relies on: each file is there and
// decodes at 44,100 Hz, has a sensible length, keeps its peak at or below
// -1 dBFS, is not silent, effects start and end in silence, and looped tracks
// join their end to their start without a jump in signal or level.
//
//   audiocheck [-v] <game folder>      (-v prints the measurements)

#include "OggFile.h"
#include "engine/SoundList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
int Failures = 0;
bool Verbose = false;

void Report(const std::string& name, const std::string& problem) {
    ++Failures;
    std::printf("FAIL %s: %s\n", name.c_str(), problem.c_str());
}

double Rms(const TSound& s, size_t from, size_t count) {
    double sum = 0;
    size_t n = 0;
    for (size_t i = from; i < from + count && i < s.Length(); ++i, ++n) {
        sum += s.L[i] * double(s.L[i]);
        if (s.Channels == 2) sum += s.R[i] * double(s.R[i]);
    }
    return n ? std::sqrt(sum / double(n * s.Channels)) : 0;
}

double EdgeValue(const TSound& s, size_t i) {
    double v = std::fabs(s.L[i]);
    if (s.Channels == 2) v = std::max(v, double(std::fabs(s.R[i])));
    return v;
}

// The largest step between neighbouring samples inside a window, a measure
// of how fast the signal normally moves there.
double LargestStep(const std::vector<float>& x, size_t from, size_t count) {
    double best = 0;
    for (size_t i = from + 1; i < from + count && i < x.size(); ++i)
        best = std::max(best, double(std::fabs(x[i] - x[i - 1])));
    return best;
}

bool Load(const fs::path& path, const std::string& name, TSound& s) {
    if (!fs::exists(path)) {
        Report(name, "missing: " + path.string());
        return false;
    }
    long rate = 0;
    std::string error;
    if (!ReadOgg(path.string(), s, rate, error)) {
        Report(name, error);
        return false;
    }
    if (rate != SampleRate) {
        Report(name, "sample rate " + std::to_string(rate) + ", expected 44100");
        return false;
    }
    if (s.Length() == 0) {
        Report(name, "no samples");
        return false;
    }
    return true;
}

void CheckLevels(const std::string& name, const TSound& s) {
    double peak = PeakOf(s);
    if (peak > DbToGain(-1.0))
        Report(name, "peak " + std::to_string(GainToDb(peak)) + " dBFS is above -1 dBFS");
    double loud = LoudestRms(s, 0.05);
    if (loud < DbToGain(-40.0))
        Report(name, "silent (loudest RMS " + std::to_string(GainToDb(loud)) + " dBFS)");
    if (Verbose)
        std::printf("%-18s %d ch %7.3f s  peak %6.2f dBFS  loudest 50 ms %6.2f dBFS\n", name.c_str(),
                    s.Channels, s.Seconds(), GainToDb(peak), GainToDb(loud));
}

void CheckEffect(const fs::path& folder, std::string_view n) {
    std::string name(n);
    TSound s;
    if (!Load(folder / (name + ".ogg"), name, s)) return;
    double seconds = s.Seconds();
    if (seconds < 0.03 || seconds > 2.5)
        Report(name, "length " + std::to_string(seconds) + " s outside 0.03..2.5 s");
    CheckLevels(name, s);
    // Fades at both ends: the first and last samples are at rest.
    if (EdgeValue(s, 0) > 0.02) Report(name, "starts with a click");
    if (EdgeValue(s, s.Length() - 1) > 0.02) Report(name, "ends with a click");
}

void CheckTrack(const fs::path& folder, const TMusicTrackInfo& track) {
    std::string name(track.Name);
    TSound s;
    if (!Load(folder / (name + ".ogg"), name, s)) return;
    if (s.Channels != 2) Report(name, "music must be stereo");
    double seconds = s.Seconds();
    double low = track.Loop ? 30 : 3, high = track.Loop ? 90 : 6;
    if (seconds < low || seconds > high)
        Report(name, "length " + std::to_string(seconds) + " s outside " + std::to_string(int(low)) + ".." +
                         std::to_string(int(high)) + " s");
    CheckLevels(name, s);
    size_t n = s.Length();
    if (!track.Loop) {
        if (EdgeValue(s, 0) > 0.02) Report(name, "starts with a click");
        if (EdgeValue(s, n - 1) > 0.02) Report(name, "ends with a click");
        return;
    }
    // The loop seam: the first sample must continue the last one as closely
    // as neighbouring samples follow each other around the seam.
    size_t window = std::min<size_t>(n / 4, SampleRate / 20);
    for (int ch = 0; ch < s.Channels; ++ch) {
        const std::vector<float>& x = ch == 0 ? s.L : s.R;
        double jump = std::fabs(x[0] - x[n - 1]);
        double normal = std::max(LargestStep(x, 0, window), LargestStep(x, n - window, window));
        if (jump > std::max(0.01, 1.5 * normal))
            Report(name, "loop seam jumps by " + std::to_string(jump) + " (neighbouring steps up to " +
                             std::to_string(normal) + ")");
        if (std::fabs(x[0]) > 0.3 || std::fabs(x[n - 1]) > 0.3) Report(name, "loop seam is far from zero");
        if (Verbose)
            std::printf("%-18s seam %s: first %+.4f last %+.4f jump %.4f (steps nearby up to %.4f)\n",
                        name.c_str(), ch ? "right" : "left", x[0], x[n - 1], jump, normal);
    }
    // Levels on both sides of the seam match within 6 dB.
    size_t second = std::min<size_t>(n / 4, SampleRate);
    double head = Rms(s, 0, second), tail = Rms(s, n - second, second);
    double diff = std::fabs(GainToDb(head) - GainToDb(tail));
    if (diff > 6.0) Report(name, "level differs by " + std::to_string(diff) + " dB across the loop seam");
    if (Verbose)
        std::printf("%-18s level over the last and first second: %.2f / %.2f dBFS\n", name.c_str(),
                    GainToDb(tail), GainToDb(head));
}
} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "-v") {
        Verbose = true;
        --argc;
        ++argv;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: audiocheck [-v] <game folder>\n");
        return 2;
    }
    fs::path game = argv[1];
    for (const TSoundEffectInfo& effect : SoundEffects) CheckEffect(game / "Sounds", effect.Name);
    for (const TMusicTrackInfo& track : MusicTracks) CheckTrack(game / "Music", track);
    // The effects player has 73 slots: no stray files may take them.
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(game / "Sounds", ec)) {
        std::string stem = e.path().stem().string();
        if (e.path().extension() == ".ogg" &&
            std::none_of(std::begin(SoundEffects), std::end(SoundEffects),
                         [&](const TSoundEffectInfo& effect) { return effect.Name == stem; }))
            Report(stem, "unexpected file in Sounds: " + e.path().string());
    }
    if (Failures) {
        std::printf("audiocheck: %d problem(s)\n", Failures);
        return 1;
    }
    std::printf("audiocheck: %zu effects and %zu tracks are fine\n", std::size(SoundEffects),
                std::size(MusicTracks));
    return 0;
}
