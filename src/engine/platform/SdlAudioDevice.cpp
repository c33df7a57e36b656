/*
 * Plays effects and music through SDL_mixer. Each effect stream owns a mixer channel and shares
 * one decoded chunk per file path, counted by users. Each music stream holds its own track, but
 * the mixer plays one at a time, and FCurrentTrack records which one. Streams live in 1-based
 * slots that are reused after Free. Loading needs a successful Open, and Close frees everything.
 */
#include "engine/platform/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace {

int MixerVolume(int volume) {
    // Maps 0..100 onto the mixer's 0..MIX_MAX_VOLUME after clamping. With its value of 128, a
    // volume of 50 gives 50 * 128 / 100 = 64.
    return std::clamp(volume, 0, 100) * MIX_MAX_VOLUME / 100;
}

} // namespace

TSdlAudioDevice::~TSdlAudioDevice() {
    Close();
}

bool TSdlAudioDevice::Open() {
    // Only one attempt is ever made; after a failure, later calls return false without retrying.
    if (FOpen || FTriedOpen) return FOpen;
    FTriedOpen = true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        // Remembers that this device started the audio subsystem, so failure and Close quit only
        // what it started.
        FInitedSubsystem = true;
    }
    Mix_Init(MIX_INIT_OGG);
    // Opens 44100 Hz stereo with 1024-sample buffers; on failure the mixer and the subsystem are
    // undone so nothing stays half open.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        if (FInitedSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        FInitedSubsystem = false;
        return false;
    }
    FOpen = true;
    return true;
}

void TSdlAudioDevice::Close() {
    if (!FOpen) return;
    Mix_HaltMusic();
    // Everything is halted first, so no channel or track is still playing when its sound is freed.
    Mix_HaltChannel(-1);
    for (TStream& s : FStreams)
        if (s.Track) Mix_FreeMusic(s.Track);
    for (auto& [path, shared] : FChunks)
        if (shared.Chunk) Mix_FreeChunk(shared.Chunk);
    FStreams.clear();
    FChunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    if (FInitedSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    FInitedSubsystem = false;
    FOpen = false;
}

TSdlAudioDevice::TStream* TSdlAudioDevice::Find(TAudioStream stream) {
    // Stream ids are slot index + 1; free slots count as unknown ids.
    if (stream < 1 || stream > int(FStreams.size()) || !FStreams[stream - 1].Used) return nullptr;
    return &FStreams[stream - 1];
}
const TSdlAudioDevice::TStream* TSdlAudioDevice::Find(TAudioStream stream) const {
    if (stream < 1 || stream > int(FStreams.size()) || !FStreams[stream - 1].Used) return nullptr;
    return &FStreams[stream - 1];
}

TAudioStream TSdlAudioDevice::NewStream(TStream s) {
    s.Used = true;
    // The first free slot is reused before the vector grows; e.g. after stream 2 of 3 is freed,
    // the next load returns 2.
    for (size_t i = 0; i < FStreams.size(); ++i)
        if (!FStreams[i].Used) {
            // A freed effect's mixer channel goes to the next effect in its place.
            if (!s.Music) s.Channel = FStreams[i].Channel;
            FStreams[i] = s;
            return TAudioStream(i + 1);
        }
    FStreams.push_back(s);
    return TAudioStream(FStreams.size());
}

TAudioStream TSdlAudioDevice::LoadEffect(const std::string& path) {
    if (!FOpen) return 0;
    // operator[] inserts an empty entry for a new path; it is erased again if the load fails, so
    // no null chunk stays cached.
    TSharedChunk& shared = FChunks[path];
    if (!shared.Chunk) {
        shared.Chunk = Mix_LoadWAV(path.c_str());
        if (!shared.Chunk) {
            FChunks.erase(path);
            return 0;
        }
    }
    ++shared.Users;
    TStream s;
    s.Path = path;
    s.Chunk = shared.Chunk;
    TAudioStream id = NewStream(s);
    TStream& made = FStreams[id - 1];
    // A new slot, or one last used by music, has no channel yet, so the mixer's channel count
    // grows by one to give it one.
    if (made.Channel < 0) {
        made.Channel = FChannels++;
        Mix_AllocateChannels(FChannels);
    }
    Mix_Volume(made.Channel, MixerVolume(made.Volume));
    return id;
}

TAudioStream TSdlAudioDevice::LoadMusic(const std::string& path, bool loop) {
    if (!FOpen) return 0;
    Mix_Music* track = Mix_LoadMUS(path.c_str());
    if (!track) return 0;
    TStream s;
    s.Music = true;
    s.Path = path;
    s.Track = track;
    s.Loop = loop;
    return NewStream(s);
}

void TSdlAudioDevice::Free(TAudioStream stream) {
    TStream* s = Find(stream);
    if (!s) return;
    if (s->Music) {
        // Only the playing track is halted; freeing any other track leaves the music going.
        if (FCurrentTrack == stream) {
            Mix_HaltMusic();
            FCurrentTrack = 0;
        }
        Mix_FreeMusic(s->Track);
        s->Track = nullptr;
    } else {
        // The slot keeps its channel for the next effect; the shared chunk is freed only when its
        // last user goes.
        Mix_HaltChannel(s->Channel);
        auto it = FChunks.find(s->Path);
        if (it != FChunks.end() && --it->second.Users == 0) {
            Mix_FreeChunk(it->second.Chunk);
            FChunks.erase(it);
        }
        s->Chunk = nullptr;
    }
    s->Used = false;
}

void TSdlAudioDevice::Play(TAudioStream stream) {
    TStream* s = Find(stream);
    if (!s) return;
    if (s->Music) {
        // Music volume is a single mixer-wide setting, so each track applies its own volume as it
        // starts.
        Mix_VolumeMusic(MixerVolume(s->Volume));
        // -1 loops forever; FCurrentTrack changes only when playback actually starts.
        if (Mix_PlayMusic(s->Track, s->Loop ? -1 : 0) == 0) FCurrentTrack = stream;
    } else {
        Mix_PlayChannel(s->Channel, s->Chunk, 0); // a playing channel restarts
    }
}

bool TSdlAudioDevice::IsPlaying(TAudioStream stream) const {
    const TStream* s = Find(stream);
    if (!s) return false;
    // Only one track plays at a time, so a music stream counts as playing only while it is the
    // current track.
    if (s->Music) return FCurrentTrack == stream && Mix_PlayingMusic();
    return Mix_Playing(s->Channel) != 0;
}

void TSdlAudioDevice::Stop(TAudioStream stream) {
    TStream* s = Find(stream);
    if (!s) return;
    if (s->Music) {
        if (FCurrentTrack == stream) {
            Mix_HaltMusic();
            FCurrentTrack = 0;
        }
    } else {
        Mix_HaltChannel(s->Channel);
    }
}

void TSdlAudioDevice::SetVolume(TAudioStream stream, int volume) {
    TStream* s = Find(stream);
    if (!s) return;
    s->Volume = std::clamp(volume, 0, 100);
    if (s->Music) {
        // A track that is not playing only stores the volume, which its next Play applies.
        if (FCurrentTrack == stream) Mix_VolumeMusic(MixerVolume(s->Volume));
    } else {
        Mix_Volume(s->Channel, MixerVolume(s->Volume));
    }
}
