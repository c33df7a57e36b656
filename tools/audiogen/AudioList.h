#pragma once
// Every sound effect and music track the game loads, by file name without
// ".ogg". The generator makes exactly these and the check expects exactly these.

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 16> SoundNames = {
    "BubblePop",  "Click",      "DisabledTile", "FruitBounce1", "FruitBounce2", "FruitBounce3",
    "FruitMatch", "FruitSwap",  "LockerBounce", "LockerBreak",  "LockerClear",  "LockerSwap",
    "MouseOver",  "NotifyHigh", "NotifyLow",    "ScoreCount"};

struct TTrackInfo {
    std::string_view Name;
    bool Loop;
};

// In the order the music player loads them (track numbers 0..13).
inline constexpr std::array<TTrackInfo, 1> TrackList = {{{"Map", true}}};
