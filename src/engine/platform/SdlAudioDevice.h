#pragma once
// IAudioDevice on SDL2_mixer: one mixer channel per effect stream (streams of
// one file share the decoded sound), Mix_Music for the track that plays, the
// library's own looping. Headless runs use SDL's dummy audio driver.

#include <map>
#include <string>
#include <vector>

#include "engine/platform/AudioDevice.h"

struct Mix_Chunk;
struct _Mix_Music;

class TSdlAudioDevice : public IAudioDevice {
public:
    TSdlAudioDevice() = default;
    ~TSdlAudioDevice() override;
    TSdlAudioDevice(const TSdlAudioDevice&) = delete;
    TSdlAudioDevice& operator=(const TSdlAudioDevice&) = delete;

    bool Open() override;
    bool IsOpen() const override { return FOpen; }
    TAudioStream LoadEffect(const std::string& path) override;
    TAudioStream LoadMusic(const std::string& path, bool loop) override;
    void Free(TAudioStream stream) override;
    void Play(TAudioStream stream) override;
    bool IsPlaying(TAudioStream stream) const override;
    void Stop(TAudioStream stream) override;
    void SetVolume(TAudioStream stream, int volume) override;

private:
    struct TStream {
        bool Used = false;
        bool Music = false;
        std::string Path;
        Mix_Chunk* Chunk = nullptr;  // effects
        int Channel = -1;            // effects
        _Mix_Music* Track = nullptr; // music
        bool Loop = false;
        int Volume = 100;
    };
    struct TSharedChunk {
        Mix_Chunk* Chunk = nullptr;
        int Users = 0;
    };
    TStream* Find(TAudioStream stream);
    const TStream* Find(TAudioStream stream) const;
    TAudioStream NewStream(TStream s);
    void Close();

    bool FOpen = false;
    bool FTriedOpen = false;
    bool FInitedSubsystem = false;
    std::vector<TStream> FStreams;
    std::map<std::string, TSharedChunk> FChunks;
    int FChannels = 0;
    TAudioStream FCurrentTrack = 0;
};
