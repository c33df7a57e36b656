/*
 * Declares two compile-time tables: the 43 sound-effect names, and the 14 music tracks, each
 * paired with a flag for whether it loops. Both are inline constexpr arrays of string views over
 * literals, so every file that includes this header shares one definition and nothing is built at
 * run time.
 */
#pragma once
// Every sound effect and music track the game loads, by file name without
// ".ogg". The generator makes exactly these and the check expects exactly these.

#include <array>
#include <string_view>

// Kept in alphabetical order. Each name also appears exactly once in the Effects table of
// Effects.cpp, which lists them in a different order, so the two are matched by name, never by
// position.
inline constexpr std::array<std::string_view, 43> SoundNames = {
    "Aerosol",     "AnimalHit1",    "AnimalHit2",   "AnimalHit3",       "BonusLetter",      "BubblePop",
    "Click",       "Combo",         "DisabledTile", "Fireworks",        "FlowerFound",      "FruitBlaster",
    "FruitBomb",   "FruitBounce1",  "FruitBounce2", "FruitBounce3",     "FruitMatch",       "FruitSlotTing",
    "FruitSwap",   "Hammer",        "ItemActivate", "Ladybug",          "LockerBounce",     "LockerBreak",
    "LockerClear", "LockerSwap",    "MagicKey",     "MonsterAbsorbing", "MonsterHit",       "MonsterRoars",
    "MouseOver",   "NotifyHigh",    "NotifyLow",    "PickingTool",      "QuennaIslandItem", "ScoreCount",
    "Shuffle",     "ShuffleNotify", "SpiderHit",    "Sweeping",         "ToolAcquired",     "WhipAway",
    "WormHit"};

// One music track: its file name and whether it loops.
struct TTrackInfo {
    std::string_view Name;
    // False only for LevelClear and GameOver; the other twelve tracks loop.
    bool Loop;
};

// In the order the music player loads them (track numbers 0..13).
inline constexpr std::array<TTrackInfo, 14> TrackList = {{{"Splash", true},
                                                          {"Story", true},
                                                          {"Map", true},
                                                          {"TargetFruits", true},
                                                          {"CollectFruits", true},
                                                          {"BeatMonster", true},
                                                          {"FindFlowers", true},
                                                          {"ClearTiles", true},
                                                          {"QuennaIsland", true},
                                                          {"BonusStage", true},
                                                          {"LevelClear", false},
                                                          {"TimeRun", true},
                                                          {"GameOver", false},
                                                          {"Victory", true}}};
