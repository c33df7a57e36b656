#pragma once
// TMusicBox: plays one looping music track at a time from the music folder and
// moves between tracks by fading the playing one out (5 a frame) and the new
// one in (2 a frame, up to Volume). Callers ask by request number 0..14;
// several requests share a track.

#include <string>

#include "engine/platform/AudioDevice.h"

class TMusicBox {
public:
    static constexpr int TrackCount = 14;
    static constexpr int RequestCount = 15;
    static constexpr int FadeOutStep = 5;
    static constexpr int FadeInStep = 2;

    explicit TMusicBox(IAudioDevice* device = nullptr);
    ~TMusicBox();
    TMusicBox(const TMusicBox&) = delete;
    TMusicBox& operator=(const TMusicBox&) = delete;

    // Published: the music folder, with its trailing separator.
    std::string Path;

    // 0..100, clamped: the ceiling of the fade.
    void SetVolume(int volume);
    int Volume() const { return FVolume; }

    // Loads the 14 tracks from Path (a track that cannot be loaded stays silent).
    void LoadTracks();
    // Asks for the track of a request. Asking for the track that plays changes
    // nothing, even during a fade towards another track.
    void PlayMusic(int Request);
    // One fade step; once per frame, before anything else.
    void Update();
    void StopAll();
    void FreeAll();

    int PlayingTrack() const { return FPlaying; }
    int NextTrack() const { return FNext; }
    int FadeVolume() const { return FFade; }
    bool FadingOut() const { return FFadingOut; }
    TAudioStream TrackStream(int track) const { return FTracks[track]; }

    // -1 for a request out of range.
    static int TrackOfRequest(int Request);
    // The file name of a track (from the sound list), "" out of range.
    static std::string TrackFile(int track);
    static bool TrackLoops(int track);

private:
    IAudioDevice* FDevice;
    int FVolume = 70;
    TAudioStream FTracks[TrackCount] = {};
    int FPlaying = -1;
    int FNext = 0;
    int FFade = 0;
    bool FFadingOut = false;
};
