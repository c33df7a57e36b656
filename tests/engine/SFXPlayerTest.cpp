/*
 * Checks TSFXPlayer against a fake audio device. A temporary folder of empty ".ogg" files is
 * loaded into slots sorted by name, and some names get five voices. Play, SetVolume and StopAll
 * then act on the streams the device records. Each test builds the folder, the device and the
 * player, sets Path before LoadAll, and reads the result back through SlotName, SlotStream and the
 * device's Of, PlayLog and IsPlaying. The last test checks that the global PlaySound and PlayMusic
 * routines reach their listeners whether or not players are bound, and reach the players once
 * BindAudioRoutines has been called.
 */
#include "engine/SFXPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/AudioRoutines.h"
#include "engine/FakeAudioDevice.h"
#include "engine/MusicBox.h"

namespace fs = std::filesystem;

namespace {

// A sounds folder of empty ".ogg" files (the fake device never reads them).
struct TSoundsFolder {
    fs::path Path;
    // The process id and a counter shared by every instance make each folder's name distinct, both
    // between tests in one run and between test processes running at the same time.
    explicit TSoundsFolder(const std::vector<std::string>& names) {
        static int counter = 0;
        Path = fs::temp_directory_path() /
               ("qm-sfx-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(Path);
        // The files are written empty: only their names matter to the player.
        for (const auto& n : names) std::ofstream(Path / (n + ".ogg")) << "";
    }
    // The folder and everything in it is removed when the test ends, even after a failed ASSERT.
    ~TSoundsFolder() { fs::remove_all(Path); }
    // The trailing slash is needed because the player puts Path directly in front of the file
    // name. The FailingPaths entry in the slot-limit test shows this by spelling the path as
    // folder.Str() + "Broken.ogg".
    std::string Str() const { return Path.string() + "/"; }
};

} // namespace

TEST(SFXPlayer, LoadsSortedWithFiveVoicesForMultiVoiceSounds) {
    // Click and Aerosol take one slot each, while FruitMatch and ScoreCount take five each.
    TSoundsFolder folder({"Click", "FruitMatch", "Aerosol", "ScoreCount"});
    // A file without the ".ogg" extension must not take a slot. The count of 12 below only holds
    // if readme.txt is skipped.
    std::ofstream(folder.Path / "readme.txt") << "not a sound";
    TFakeAudioDevice device;
    TSFXPlayer sfx(&device);
    // The player opens the device in its constructor, and opens it exactly once.
    EXPECT_EQ(device.Opens, 1);
    EXPECT_EQ(sfx.Volume(), 70);
    sfx.Path = folder.Str();
    sfx.LoadAll();
    // The count is 1 + 1 + 5 + 5 = 12.
    ASSERT_EQ(sfx.Count(), 1 + 1 + 5 + 5);
    const char* expected[] = {"Aerosol",    "Click",      "FruitMatch", "FruitMatch",
                              "FruitMatch", "FruitMatch", "FruitMatch", "ScoreCount",
                              "ScoreCount", "ScoreCount", "ScoreCount", "ScoreCount"};
    for (int i = 0; i < sfx.Count(); ++i) EXPECT_EQ(sfx.SlotName(i), expected[i]) << i;
    // The default volume of 70 is already on every stream after LoadAll, without any call to
    // SetVolume.
    for (int i = 0; i < sfx.Count(); ++i) EXPECT_EQ(device.Of(sfx.SlotStream(i)).Volume, 70);
}

TEST(SFXPlayer, SixthFruitMatchRestartsTheFirstVoice) {
    TSoundsFolder folder({"FruitMatch", "Click"});
    TFakeAudioDevice device;
    TSFXPlayer sfx(&device);
    sfx.Path = folder.Str();
    sfx.LoadAll();
    // Slots sort as Click (slot 0), then FruitMatch (slots 1 to 5). The first five plays each take
    // a free voice, and the sixth finds all five still playing.
    for (int i = 0; i < 6; ++i) sfx.Play("FruitMatch");
    ASSERT_EQ(device.PlayLog.size(), 6u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(device.PlayLog[i], sfx.SlotStream(1 + i)); // Click is slot 0
    // When every voice is busy, the first voice is restarted, so slot 1 ends up with two plays.
    EXPECT_EQ(device.PlayLog[5], sfx.SlotStream(1));
    EXPECT_EQ(device.Of(sfx.SlotStream(1)).Plays, 2);

    // A voice that has finished is taken before the first.
    device.Of(sfx.SlotStream(3)).Playing = false;
    sfx.Play("FruitMatch");
    // Slot 3 is chosen because it is not playing, even though slot 1 comes first.
    EXPECT_EQ(device.PlayLog.back(), sfx.SlotStream(3));

    // Single-voice sounds restart; unknown names play nothing.
    sfx.Play("Click");
    sfx.Play("Click");
    EXPECT_EQ(device.Of(sfx.SlotStream(0)).Plays, 2);
    // Name lookup is case-sensitive: "click" does not match Click.
    sfx.Play("click");
    sfx.Play("Nothing");
    // The log holds 6 FruitMatch plays, 1 more FruitMatch play and 2 Click plays, which is 9. The
    // two unknown names add nothing.
    EXPECT_EQ(device.PlayLog.size(), 9u);

    sfx.StopAll();
    for (int i = 0; i < sfx.Count(); ++i) EXPECT_FALSE(device.IsPlaying(sfx.SlotStream(i)));
}

TEST(SFXPlayer, VolumeIsClampedAndAppliedToEveryStream) {
    TSoundsFolder folder({"Click", "LockerBreak"});
    TFakeAudioDevice device;
    TSFXPlayer sfx(&device);
    sfx.Path = folder.Str();
    sfx.LoadAll();
    struct Case {
        int set, stored;
    } cases[] = {{150, 100}, {-5, 0}, {42, 42}, {100, 100}};
    for (const Case& c : cases) {
        sfx.SetVolume(c.set);
        EXPECT_EQ(sfx.Volume(), c.stored);
        // Every stream takes the clamped value, not the value passed in.
        for (int i = 0; i < sfx.Count(); ++i) EXPECT_EQ(device.Of(sfx.SlotStream(i)).Volume, c.stored);
    }
}

TEST(SFXPlayer, SlotsEndAt73AndFailedFilesTakeNoSlot) {
    // These seven names take five voices each, 35 slots in all. The 41 single sounds need names
    // that sort before all of them, which the "A" prefix gives.
    std::vector<std::string> names = {"FruitBounce1", "FruitBounce2", "FruitBounce3", "FruitMatch",
                                      "LockerBounce", "LockerBreak",  "ScoreCount"}; // 35 slots
    for (int i = 0; i < 41; ++i)
        names.push_back("A" + std::to_string(10 + i)); // 41 single sounds, sorted first
    names.push_back("Broken");
    TSoundsFolder folder(names);
    TFakeAudioDevice device;
    // Opening this file fails, so Broken must take no slot and must not push any other sound out.
    device.FailingPaths.insert(folder.Str() + "Broken.ogg");
    TSFXPlayer sfx(&device);
    sfx.Path = folder.Str();
    sfx.LoadAll();
    // Slots fill in sorted order and stop at 73. That is 41 + 15 + 5 + 5 + 5 = 71 slots, which
    // leaves ScoreCount only two of its five voices.
    EXPECT_EQ(sfx.Count(), 73);
    // Sorted: A10..A50 (41), Broken (no slot), FruitBounce1..3 (15), FruitMatch (5),
    // LockerBounce (5), LockerBreak (5), ScoreCount: the 2 slots that are left.
    EXPECT_EQ(sfx.SlotName(40), "A50");
    EXPECT_EQ(sfx.SlotName(41), "FruitBounce1");
    EXPECT_EQ(sfx.SlotName(71), "ScoreCount");
    EXPECT_EQ(sfx.SlotName(72), "ScoreCount");
    // The fake device never stops a stream by itself, so both ScoreCount voices are still playing
    // when the third and fourth requests arrive.
    for (int i = 0; i < 4; ++i) sfx.Play("ScoreCount");
    // Only its own two voices are used: the third and fourth requests restart the first.
    EXPECT_EQ(device.PlayLog, (std::vector<TAudioStream>{sfx.SlotStream(71), sfx.SlotStream(72),
                                                         sfx.SlotStream(71), sfx.SlotStream(71)}));
}

TEST(SFXPlayer, SilentDeviceKeepsTheGameRunning) {
    TSoundsFolder folder({"Click"});
    TFakeAudioDevice device;
    // The device refuses to open, so LoadAll creates no slots, and each later call must do nothing
    // without failing.
    device.CanOpen = false;
    TSFXPlayer sfx(&device);
    sfx.Path = folder.Str();
    sfx.LoadAll();
    EXPECT_EQ(sfx.Count(), 0);
    sfx.Play("Click");
    sfx.SetVolume(50);
    sfx.StopAll();
    EXPECT_TRUE(device.PlayLog.empty());
    // A player built with a null device must also survive LoadAll and Play.
    TSFXPlayer none(nullptr);
    none.LoadAll();
    none.Play("Click");
}

TEST(AudioRoutines, ForwardToTheBoundPlayersAndListeners) {
    TSoundsFolder folder({"Click"});
    TFakeAudioDevice device;
    TSFXPlayer sfx(&device);
    sfx.Path = folder.Str();
    sfx.LoadAll();
    TMusicBox music(&device);
    std::vector<std::string> sounds;
    std::vector<int> requests;
    PlaySoundListener = [&](const std::string& n) { sounds.push_back(n); };
    PlayMusicListener = [&](int r) { requests.push_back(r); };
    // PlaySound calls its listener before any player is bound.
    PlaySound("Click"); // nothing bound yet: only the listener hears it
    EXPECT_TRUE(device.PlayLog.empty());
    BindAudioRoutines(&sfx, &music);
    PlaySound("Click");
    PlayMusic(10);
    EXPECT_EQ(device.PlayLog.size(), 1u);
    // The expected NextTrack of 4 and the fade-out are what TMusicBox reports after PlayMusic(10);
    // this test does not derive them.
    EXPECT_EQ(music.NextTrack(), 4);
    EXPECT_TRUE(music.FadingOut());
    // The bindings and listeners are global, and the lambdas capture local variables by reference.
    // They are cleared here so that later tests cannot call into a finished stack frame.
    BindAudioRoutines(nullptr, nullptr);
    PlaySoundListener = nullptr;
    PlayMusicListener = nullptr;
    EXPECT_EQ(sounds, (std::vector<std::string>{"Click", "Click"}));
    EXPECT_EQ(requests, std::vector<int>{10});
}
