#pragma once
// The audio output as the sound-effect and music players see it: streams made
// from Ogg Vorbis files, played from their start, looping by themselves when
// asked, with a playing query, stop and a volume of 0..100. The SDL_mixer
// implementation is SdlAudioDevice; tests use their own.
//
// A device that could not be opened stays usable: every stream fails to
// load and the game runs silent.

#include <string>

// 0 means "no stream".
using TAudioStream = int;

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    // Opens the output (44,100 Hz). Calling it again when open does nothing.
    // False when there is no output; the device then stays silent.
    virtual bool Open() = 0;
    virtual bool IsOpen() const = 0;

    // A short effect, decoded whole; every effect stream sounds on a voice of
    // its own, so streams of one file can overlap.
    virtual TAudioStream LoadEffect(const std::string& path) = 0;
    // A streamed music track; only one track sounds at a time.
    virtual TAudioStream LoadMusic(const std::string& path, bool loop) = 0;
    virtual void Free(TAudioStream stream) = 0;

    // Plays from the start, restarting a stream that is playing.
    virtual void Play(TAudioStream stream) = 0;
    virtual bool IsPlaying(TAudioStream stream) const = 0;
    virtual void Stop(TAudioStream stream) = 0;
    // 0..100.
    virtual void SetVolume(TAudioStream stream, int volume) = 0;
};
