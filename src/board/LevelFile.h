#pragma once
// Level files: one fixed record of 2276 bytes, little-endian, no header,
// named "<island>-<level>.fll" in the game's Levels folder. The record is
// read field by field into TLevelRecord; ReadLevelRecord is the one reader
// that the round start, the map, the level compiler, the tests and the
// fuzzer all use.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "board/BoardTypes.h"
#include "engine/GameTypes.h"

inline constexpr size_t LevelRecordSize = 2276;

struct TLevelRecord {
    uint8_t Objective = goTargetFruits; // TGameObjective 0..6
    TBoardData Grid;
    std::array<uint8_t, BoardTileCount> LockerFrames{}; // nonzero: the tile carries a frame
    int32_t FruitColorCount = 5;                        // 1..6
    int32_t RoundTime = 180;                            // seconds, at least 1
    int32_t ShuffleFruits = 200;
    int32_t OneUniFruitEveryProb = 40;
    int32_t OneMultiBubbleEveryProb = 40;
    int32_t OneFruitBombEveryProb = 40;
    int32_t OneHammerEveryProb = 40;
    uint8_t MaxUniFruitOnBoard = 2;
    uint8_t MaxMultiBubbleOnBoard = 2;
    uint8_t MaxFruitBombsOnBoard = 2;
    uint8_t MaxHammersOnBoard = 2;
    int32_t OneMagicKeyEveryProb = 50;
    int32_t OneBroomEveryProb = 50;
    int32_t OneAerosolEveryProb = 50;
    int32_t TargetFruitCount = 0;
    int32_t TargetBananas = 0;
    int32_t TargetStrawberries = 0;
    int32_t TargetApples = 0;
    int32_t TargetPlums = 0;
    int32_t TargetGrapes = 0;
    int32_t TargetOranges = 0;
    int32_t TargetSpiders = 0;
    int32_t MonsterEnergy = 0;
    int32_t MonsterRefTimeForAbsorbAttempt = 0;
    int32_t MonsterHitsToCancelAbsorbAttempt = 0;
    int32_t MonsterOneAbsorbedTime = 0;
    int32_t MonsterPreparingTime = 0;
    int32_t MonsterFinishingTime = 0;
    int32_t FlowerSlots = 0; // held to 0..6 when read
    int32_t OneFlowerPerLockersMin = 6;
    int32_t OneFlowerPerLockersMax = 10;
    int32_t SpiderFruitsInterval = 0;
    int32_t MaxSpidersOnBoard = 0;
    int32_t MaxWebs = 0;
    int32_t OneWebEveryProb = 0;
    int32_t WormFruitsInterval = 0;
    int32_t MaxWormsOnBoard = 0;
    int32_t MaxEatenFruits = 0;
    int32_t OneEntryEveryProb = 0;
    uint8_t LevelKind = lkNormal; // TLevelKind 0..2

    // Bytes the game does not read, kept so that a record read and written
    // back is the same file.
    std::array<uint8_t, 3> Padding1{};
    std::array<uint8_t, 8> Reserved2116{};
    std::array<uint8_t, 3> PaddingMaxUniFruit{}, PaddingMaxMultiBubble{}, PaddingMaxFruitBombs{},
        PaddingMaxHammers{};
    std::array<uint8_t, 4> Reserved2220{};
    std::array<uint8_t, 3> Reserved2273{};

    // The round time in milliseconds, computed in 64 bits so that no stored
    // value overflows.
    int64_t RoundMilliseconds() const { return int64_t(RoundTime) * 1000; }
};

// Writes the 2276 bytes of the record.
void EncodeLevelRecord(const TLevelRecord& record, uint8_t* bytes);
// Decodes 2276 bytes without any check.
void DecodeLevelRecord(const uint8_t* bytes, TLevelRecord& record);

// Empty when the game can play the record, otherwise what is wrong with it.
std::string LevelRecordProblem(const TLevelRecord& record);

enum TLevelReadResult { lrOk, lrNotFound, lrDamaged };

// Reads a record from memory: refuses fewer than 2276 bytes and values the
// game cannot play (objective, fruit colour count, level kind, round time),
// holds FlowerSlots to 0..6. On failure record is untouched and reason says why.
TLevelReadResult ReadLevelRecord(const uint8_t* data, size_t size, TLevelRecord& record, std::string& reason);

// Reads a level file. On failure record is untouched and message holds the
// game's text for the message box: "Level file not found: " + path or
// "Level file is damaged: " + path (with the reason on a second line).
TLevelReadResult ReadLevelFile(const std::string& path, TLevelRecord& record, std::string& message);
bool WriteLevelFile(const std::string& path, const TLevelRecord& record);

// "1-01.fll": the island in decimal, "-", the level as %2.2d, ".fll".
std::string LevelFileName(int island, int level);

// Round-start adjustments of a read record, in the order the level start applies them.
// goSpiderHunt counts only spiders: its six fruit targets are 0.
void ApplySpiderHuntTargets(TLevelRecord& record);
// Quick-level mode makes every level trivially short (targets 1, energy 1,
// one flower, and only the first framed tile in reading order keeps its frame).
void ApplyQuickLevels(TLevelRecord& record);
// Island 1 levels 1..9 each introduce one thing: its chance is raised for the
// start of that round.
void RaiseIntroducedChance(TLevelRecord& record, int island, int level);
