#pragma once
// An audio device for tests: streams are records of what was loaded, played,
// stopped and at which volume. A playing effect keeps playing until the test
// finishes it.

#include <set>
#include <string>
#include <vector>

#include "engine/platform/AudioDevice.h"

class TFakeAudioDevice : public IAudioDevice {
public:
    struct TStream {
        std::string Path;
        bool Music = false, Loop = false, Playing = false, Freed = false;
        int Volume = 100;
        int Plays = 0;
    };
    std::vector<TStream> Streams;
    std::set<std::string> FailingPaths; // loads of these fail
    bool CanOpen = true;
    int Opens = 0;
    // Every Play in order (stream ids).
    std::vector<TAudioStream> PlayLog;

    bool Open() override {
        ++Opens;
        FOpen = CanOpen;
        return FOpen;
    }
    bool IsOpen() const override { return FOpen; }
    TAudioStream LoadEffect(const std::string& path) override { return Load(path, false, false); }
    TAudioStream LoadMusic(const std::string& path, bool loop) override { return Load(path, true, loop); }
    void Free(TAudioStream s) override {
        if (Valid(s)) Streams[s - 1].Freed = true, Streams[s - 1].Playing = false;
    }
    void Play(TAudioStream s) override {
        if (!Valid(s)) return;
        if (Streams[s - 1].Music)
            for (auto& t : Streams)
                if (t.Music) t.Playing = false; // one track at a time
        Streams[s - 1].Playing = true;
        ++Streams[s - 1].Plays;
        PlayLog.push_back(s);
    }
    bool IsPlaying(TAudioStream s) const override { return Valid(s) && Streams[s - 1].Playing; }
    void Stop(TAudioStream s) override {
        if (Valid(s)) Streams[s - 1].Playing = false;
    }
    void SetVolume(TAudioStream s, int volume) override {
        if (Valid(s)) Streams[s - 1].Volume = volume;
    }

    TStream& Of(TAudioStream s) { return Streams[s - 1]; }

private:
    TAudioStream Load(const std::string& path, bool music, bool loop) {
        if (!FOpen || FailingPaths.count(path)) return 0;
        TStream s;
        s.Path = path;
        s.Music = music;
        s.Loop = loop;
        Streams.push_back(s);
        return TAudioStream(Streams.size());
    }
    bool Valid(TAudioStream s) const { return s >= 1 && s <= int(Streams.size()) && !Streams[s - 1].Freed; }
    bool FOpen = false;
};
