#pragma once
// The game's sound effects and music tracks, by file name without ".ogg", as the audio list
// (data/audio/manifest.tsv) gives them: CMake writes the list's rows into SoundEffects.inc and
// MusicTracks.inc. The audio generator makes exactly these files, the sound players take their
// voices and loops from here, and the tests hold the game's code and the built folder to them.

#include <string_view>

struct TSoundEffectInfo {
    std::string_view Name;
    int Voices; // how many copies may ring at once
};

struct TMusicTrackInfo {
    std::string_view Name;
    bool Loop;
};

// In the list's order.
inline constexpr TSoundEffectInfo SoundEffects[] = {
#include "SoundEffects.inc"
};

// Track numbers 0, 1, ... in the list's order.
inline constexpr TMusicTrackInfo MusicTracks[] = {
#include "MusicTracks.inc"
};
