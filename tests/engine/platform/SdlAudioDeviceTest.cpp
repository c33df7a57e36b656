/*
 * Checks the SDL audio device on a generated WAV tone: loading, per-handle volume, playing,
 * stopping and freeing of effects and music. Effects loaded twice from one file get separate
 * handles that sound together, while starting one music track stops the other. A zero handle
 * stands for a failed load, and the test is skipped when no output can be opened.
 */
#include "engine/platform/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A mono 16-bit WAV of a second of tone: the mixer reads WAV as well as Ogg
// Vorbis, so the test needs no encoder.
void WriteTone(const fs::path& path, int milliseconds) {
    // At 44100 Hz, 2000 ms gives 88,200 samples of 2 bytes, so the data chunk holds 176,400 bytes
    // and the RIFF size field 176,436.
    const int rate = 44100, samples = rate * milliseconds / 1000;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    // The fmt chunk: 16 bytes long, PCM, one channel, the rate, rate*2 bytes a second, 2 bytes a
    // frame, 16 bits a sample.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out.write("data", 4);
    u32(samples * 2);
    // A sine of amplitude 8000 advancing 0.06 radians a sample, about 421 Hz at this rate.
    for (int i = 0; i < samples; ++i) u16(uint16_t(int16_t(8000 * std::sin(i * 0.06))));
}

struct TAudioFolder {
    fs::path Path;
    TAudioFolder() {
        Path = fs::temp_directory_path() / ("qm-audio-" + std::to_string(::getpid()));
        fs::create_directories(Path);
        // Two seconds of tone lasts long enough for started sounds to still be playing at the
        // checks below.
        WriteTone(Path / "tone.wav", 2000);
    }
    ~TAudioFolder() { fs::remove_all(Path); }
};

} // namespace

TEST(SdlAudioDevice, EffectsAndMusicOnTheDummyDriver) {
    // An overwrite flag of 0 keeps any driver already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TAudioFolder folder;
    const std::string tone = (folder.Path / "tone.wav").string();
    TSdlAudioDevice device;
    if (!device.Open()) GTEST_SKIP() << "no audio output here";
    EXPECT_TRUE(device.Open()); // again: nothing changes
    EXPECT_EQ(device.LoadEffect((folder.Path / "missing.ogg").string()), 0);
    EXPECT_EQ(device.LoadMusic((folder.Path / "missing.ogg").string(), true), 0);

    TAudioStream a = device.LoadEffect(tone), b = device.LoadEffect(tone);
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    EXPECT_NE(a, b);
    device.SetVolume(a, 50);
    device.Play(a);
    device.Play(b); // voices of one file sound together
    EXPECT_TRUE(device.IsPlaying(a));
    EXPECT_TRUE(device.IsPlaying(b));
    device.Play(a); // restart
    EXPECT_TRUE(device.IsPlaying(a));
    device.Stop(a);
    EXPECT_FALSE(device.IsPlaying(a));
    EXPECT_TRUE(device.IsPlaying(b));

    // One file can be loaded as two music tracks, one looping and one not.
    TAudioStream m1 = device.LoadMusic(tone, true), m2 = device.LoadMusic(tone, false);
    ASSERT_NE(m1, 0);
    ASSERT_NE(m2, 0);
    device.Play(m1);
    EXPECT_TRUE(device.IsPlaying(m1));
    device.Play(m2); // one track at a time
    EXPECT_FALSE(device.IsPlaying(m1));
    EXPECT_TRUE(device.IsPlaying(m2));
    device.SetVolume(m2, 0);
    device.Stop(m2);
    EXPECT_FALSE(device.IsPlaying(m2));

    device.Free(a);
    device.Free(m1);
    EXPECT_FALSE(device.IsPlaying(a));
    device.Play(a); // a freed stream plays nothing
    EXPECT_FALSE(device.IsPlaying(a));
    TAudioStream c = device.LoadEffect(tone);
    EXPECT_NE(c, 0);
    device.Play(c);
    EXPECT_TRUE(device.IsPlaying(c));
}
