#pragma once
// TSFXPlayer: plays the game's short sound effects by name from the sounds
// folder. Every ".ogg" file there becomes a slot named after the file; the
// sounds that may ring several times at once (fruit bounces, matches, locker
// breaks and bounces, score counting: the effects with five voices in the
// sound list, engine/SoundList.h) get five voices each.

#include <string>

#include "engine/platform/AudioDevice.h"

class TSFXPlayer {
public:
    static constexpr int SlotCount = 73;
    static constexpr int MaxNameLength = 40;
    static constexpr int VoicesPerMultiVoiceSound = 5;

    explicit TSFXPlayer(IAudioDevice* device = nullptr);
    ~TSFXPlayer();
    TSFXPlayer(const TSFXPlayer&) = delete;
    TSFXPlayer& operator=(const TSFXPlayer&) = delete;

    // Published: the sounds folder, with its trailing separator.
    std::string Path;

    // 0..100, clamped; applied to every loaded stream at once.
    void SetVolume(int volume);
    int Volume() const { return FVolume; }

    // Loads every ".ogg" of Path (sorted by name) into consecutive slots, five
    // for a multi-voice sound. Loading stops when the slots are full (a
    // multi-voice sound then gets the slots that are left); a file that
    // cannot be loaded takes no slot.
    void LoadAll();
    // Plays the named sound from its start. A multi-voice sound takes its first
    // voice that is not playing, or its first voice when all are. An unknown
    // name plays nothing.
    void Play(const std::string& Name);
    void StopAll();
    // Frees every stream (also done at destruction).
    void FreeAll();

    int Count() const { return FCount; }
    const std::string& SlotName(int slot) const { return FSlots[slot].Name; }
    TAudioStream SlotStream(int slot) const { return FSlots[slot].Stream; }
    static bool IsMultiVoice(const std::string& Name);

private:
    struct TSlot {
        TAudioStream Stream = 0;
        std::string Name;
    };
    IAudioDevice* FDevice;
    int FVolume = 70;
    TSlot FSlots[SlotCount];
    int FCount = 0;
};
