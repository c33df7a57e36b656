/*
 * Tests TMusicBox against a TFakeAudioDevice. LoadTracks opens 14 tracks from Path, PlayMusic maps
 * a request to a track, and each Update is one frame of a fade. A switch fades the playing track
 * out, starts the new one and fades it in up to the set volume. A missing stream or a null device
 * leaves that sequence running silently.
 */
#include "engine/MusicBox.h"

#include <gtest/gtest.h>

#include "engine/FakeAudioDevice.h"

namespace {

struct TMusicFixture {
    TFakeAudioDevice Device;
    TMusicBox Music{&Device};
    // The fixture loads the tracks before setting the volume, so each test starts silent with
    // nothing playing and a ceiling of 100.
    TMusicFixture() {
        Music.Path = "/music/";
        Music.LoadTracks();
        Music.SetVolume(100);
    }
    // Runs frames until the fade settles at the volume (or a limit); returns the frames run.
    int FramesUntil(const std::function<bool()>& done, int limit = 500) {
        int n = 0;
        while (!done() && n < limit) {
            Music.Update();
            ++n;
        }
        return n;
    }
    // Asks the fake device whether the stream of a track is playing now.
    bool Playing(int track) { return Device.IsPlaying(Music.TrackStream(track)); }
};

} // namespace

TEST(MusicBox, TracksLoadInOrderWithTheirLooping) {
    TMusicFixture f;
    ASSERT_EQ(f.Device.Streams.size(), 14u);
    EXPECT_EQ(f.Device.Of(f.Music.TrackStream(0)).Path, "/music/Splash.ogg");
    EXPECT_EQ(f.Device.Of(f.Music.TrackStream(13)).Path, "/music/Victory.ogg");
    for (int t = 0; t < TMusicBox::TrackCount; ++t)
        EXPECT_EQ(f.Device.Of(f.Music.TrackStream(t)).Loop, t != 10 && t != 12) << t;
    EXPECT_EQ(f.Music.PlayingTrack(), -1);
    EXPECT_EQ(f.Music.NextTrack(), 0);
    EXPECT_EQ(f.Music.FadeVolume(), 0);
    TMusicBox fresh(nullptr);
    // Without a device the volume starts at 70.
    EXPECT_EQ(fresh.Volume(), 70);
}

TEST(MusicBox, RequestsMapToTracks) {
    // There are 15 requests for 14 tracks, because requests 4 and 10 both map to track 4. Anything
    // outside 0..14 gives -1.
    const int expected[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 4, 10, 11, 12, 13};
    for (int r = 0; r < 15; ++r) EXPECT_EQ(TMusicBox::TrackOfRequest(r), expected[r]) << r;
    EXPECT_EQ(TMusicBox::TrackOfRequest(15), -1);
    EXPECT_EQ(TMusicBox::TrackOfRequest(-1), -1);
}

TEST(MusicBox, FadeOutTakes21FramesAndFadeIn50AtVolume100) {
    TMusicFixture f;
    f.Music.PlayMusic(2);
    // From silence there is nothing to fade out, so one Update starts the track at once.
    f.Music.Update(); // from silence the switch comes at once
    EXPECT_EQ(f.Music.PlayingTrack(), 2);
    EXPECT_TRUE(f.Playing(2));
    // The fade-in rises 2 per frame, so it reaches 100 in 50 frames.
    EXPECT_EQ(f.FramesUntil([&] { return f.Music.FadeVolume() == 100; }), 50);
    EXPECT_EQ(f.Device.Of(f.Music.TrackStream(2)).Volume, 100);

    f.Music.PlayMusic(8);
    int out = f.FramesUntil([&] { return f.Music.PlayingTrack() == 8; });
    EXPECT_EQ(out, 21);
    EXPECT_TRUE(f.Playing(8));
    EXPECT_FALSE(f.Playing(2));
    EXPECT_EQ(f.Music.FadeVolume(), 0);
    EXPECT_EQ(f.FramesUntil([&] { return f.Music.FadeVolume() == 100; }), 50);
}

TEST(MusicBox, AskingForThePlayingTrackChangesNothing) {
    TMusicFixture f;
    f.Music.PlayMusic(4);
    f.FramesUntil([&] { return f.Music.FadeVolume() == 100; });
    const int plays = f.Device.Of(f.Music.TrackStream(4)).Plays;
    f.Music.PlayMusic(4);
    // Request 10 is track 4 as well, so neither call starts a fade or restarts the stream, and the
    // play count stays the same.
    f.Music.PlayMusic(10); // request 10 is track 4 too
    EXPECT_FALSE(f.Music.FadingOut());
    f.Music.Update();
    EXPECT_EQ(f.Device.Of(f.Music.TrackStream(4)).Plays, plays);

    // Track B asked for, then the playing track A again: the fade goes on and B starts.
    f.Music.PlayMusic(5);
    f.Music.Update();
    f.Music.Update();
    // Asking for the playing track A again while fading towards B does not cancel the switch: B
    // still starts.
    f.Music.PlayMusic(4);
    EXPECT_TRUE(f.Music.FadingOut());
    f.FramesUntil([&] { return !f.Music.FadingOut(); });
    EXPECT_EQ(f.Music.PlayingTrack(), 5);
    EXPECT_TRUE(f.Playing(5));
}

TEST(MusicBox, VolumeIsTheCeilingOfTheFade) {
    TMusicFixture f;
    f.Music.PlayMusic(0);
    f.FramesUntil([&] { return f.Music.FadeVolume() == 100; });
    f.Music.SetVolume(0);
    f.Music.Update();
    // The set volume is a ceiling, so the fade drops to 0 on the next frame.
    EXPECT_EQ(f.Music.FadeVolume(), 0); // silent in the next frame
    EXPECT_EQ(f.Device.Of(f.Music.TrackStream(0)).Volume, 0);
    f.Music.SetVolume(60);
    f.Music.Update();
    // The fade rises 2 per frame from 0, so it reaches 60 after this frame and 29 more.
    EXPECT_EQ(f.Music.FadeVolume(), 2);
    EXPECT_EQ(f.FramesUntil([&] { return f.Music.FadeVolume() == 60; }), 29);
    f.Music.SetVolume(150);
    // SetVolume clamps to 0..100.
    EXPECT_EQ(f.Music.Volume(), 100);
    f.Music.SetVolume(-1);
    EXPECT_EQ(f.Music.Volume(), 0);
}

TEST(MusicBox, MissingTracksAndNoDeviceStaySilent) {
    TFakeAudioDevice device;
    device.FailingPaths = {"/m/Map.ogg"};
    TMusicBox music(&device);
    music.Path = "/m/";
    music.LoadTracks();
    // A track whose file fails to open has stream 0. It is still taken as the playing track, but
    // the device is never asked to play it.
    EXPECT_EQ(music.TrackStream(2), 0);
    music.SetVolume(100);
    music.PlayMusic(2);
    music.Update();
    EXPECT_EQ(music.PlayingTrack(), 2);
    EXPECT_TRUE(device.PlayLog.empty());
    music.StopAll();

    // With no device at all, requests and updates still change the playing track.
    TMusicBox none(nullptr);
    none.PlayMusic(3);
    for (int i = 0; i < 5; ++i) none.Update();
    EXPECT_EQ(none.PlayingTrack(), 3);
}
