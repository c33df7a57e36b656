#pragma once
// Level files: one fixed record of 2276 bytes, little-endian, no header,
// named "<island>-<level>.fll" in the game's Levels folder. TLevelRecord
// states its layout once (TLevelRecord::Layout); ReadLevelRecord is the one
// reader that the round start, the map, the level compiler, the tests and the
// fuzzer all use.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "board/BoardTypes.h"
#include "engine/BinaryRecord.h"
#include "engine/GameTypes.h"

inline constexpr size_t LevelRecordSize = 2276;

// Names of the enumerations in the level's text form.
inline constexpr const char* GameObjectiveNames[] = {"goTargetFruits", "goCollectFruits", "goBeatMonster",
                                                     "goFindFlowers",  "goClearTiles",    "goBonusStage",
                                                     "goSpiderHunt"};
inline constexpr const char* LevelKindNames[] = {"lkNormal", "lkAction", "lkChallenge"};
static_assert(std::size(GameObjectiveNames) == GameObjectiveCount &&
              std::size(LevelKindNames) == LevelKindCount);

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

    // The file's fields in file order (engine/BinaryRecord.h): the reader,
    // the writer and the level's text form all follow this list. The ranges
    // are what the game can play; a file outside them is damaged.
    template <class V, class R> static constexpr void Layout(V& v, R& r) {
        v.U8("Objective", r.Objective, TFieldInfo::Named(GameObjectiveNames));
        v.Reserved("Padding1", r.Padding1);
        v.Records("Grid", r.Grid.Tiles);
        v.Bytes("LockerFrames", r.LockerFrames);
        v.I32("FruitColorCount", r.FruitColorCount, TFieldInfo::Range(1, MaxFruitColors));
        v.I32("RoundTime", r.RoundTime, TFieldInfo::Range(1, INT32_MAX));
        v.I32("ShuffleFruits", r.ShuffleFruits);
        v.Reserved("Reserved2116", r.Reserved2116);
        v.I32("OneUniFruitEveryProb", r.OneUniFruitEveryProb);
        v.I32("OneMultiBubbleEveryProb", r.OneMultiBubbleEveryProb);
        v.I32("OneFruitBombEveryProb", r.OneFruitBombEveryProb);
        v.I32("OneHammerEveryProb", r.OneHammerEveryProb);
        v.U8("MaxUniFruitOnBoard", r.MaxUniFruitOnBoard);
        v.Reserved("PaddingMaxUniFruit", r.PaddingMaxUniFruit);
        v.U8("MaxMultiBubbleOnBoard", r.MaxMultiBubbleOnBoard);
        v.Reserved("PaddingMaxMultiBubble", r.PaddingMaxMultiBubble);
        v.U8("MaxFruitBombsOnBoard", r.MaxFruitBombsOnBoard);
        v.Reserved("PaddingMaxFruitBombs", r.PaddingMaxFruitBombs);
        v.U8("MaxHammersOnBoard", r.MaxHammersOnBoard);
        v.Reserved("PaddingMaxHammers", r.PaddingMaxHammers);
        v.I32("OneMagicKeyEveryProb", r.OneMagicKeyEveryProb);
        v.I32("OneBroomEveryProb", r.OneBroomEveryProb);
        v.I32("OneAerosolEveryProb", r.OneAerosolEveryProb);
        v.I32("TargetFruitCount", r.TargetFruitCount);
        v.I32("TargetBananas", r.TargetBananas);
        v.I32("TargetStrawberries", r.TargetStrawberries);
        v.I32("TargetApples", r.TargetApples);
        v.I32("TargetPlums", r.TargetPlums);
        v.I32("TargetGrapes", r.TargetGrapes);
        v.I32("TargetOranges", r.TargetOranges);
        v.I32("TargetSpiders", r.TargetSpiders);
        v.I32("MonsterEnergy", r.MonsterEnergy);
        v.I32("MonsterRefTimeForAbsorbAttempt", r.MonsterRefTimeForAbsorbAttempt);
        v.I32("MonsterHitsToCancelAbsorbAttempt", r.MonsterHitsToCancelAbsorbAttempt);
        v.I32("MonsterOneAbsorbedTime", r.MonsterOneAbsorbedTime);
        v.I32("MonsterPreparingTime", r.MonsterPreparingTime);
        v.Reserved("Reserved2220", r.Reserved2220);
        v.I32("MonsterFinishingTime", r.MonsterFinishingTime);
        v.I32("FlowerSlots", r.FlowerSlots, TFieldInfo::Held(0, MaxFruitColors));
        v.I32("OneFlowerPerLockersMin", r.OneFlowerPerLockersMin);
        v.I32("OneFlowerPerLockersMax", r.OneFlowerPerLockersMax);
        v.I32("SpiderFruitsInterval", r.SpiderFruitsInterval);
        v.I32("MaxSpidersOnBoard", r.MaxSpidersOnBoard);
        v.I32("MaxWebs", r.MaxWebs);
        v.I32("OneWebEveryProb", r.OneWebEveryProb);
        v.I32("WormFruitsInterval", r.WormFruitsInterval);
        v.I32("MaxWormsOnBoard", r.MaxWormsOnBoard);
        v.I32("MaxEatenFruits", r.MaxEatenFruits);
        v.I32("OneEntryEveryProb", r.OneEntryEveryProb);
        v.U8("LevelKind", r.LevelKind, TFieldInfo::Named(LevelKindNames));
        v.Reserved("Reserved2273", r.Reserved2273);
    }
};
static_assert(RecordSize<TLevelRecord>() == LevelRecordSize);

// Writes the 2276 bytes of the record.
void EncodeLevelRecord(const TLevelRecord& record, uint8_t* bytes);
// Decodes 2276 bytes without any check.
void DecodeLevelRecord(const uint8_t* bytes, TLevelRecord& record);

// Empty when the game can load the record, otherwise what is wrong with it:
// a value outside its range (a held value counts once held), or a tile of a
// kind the board has no rules for (a blocker, a kind above 4).
std::string LevelRecordProblem(const TLevelRecord& record);

// Where a level's problem lies: a field of the record, a field of one tile
// (Frame for its locker frame), or the level as a whole.
struct TLevelProblem {
    std::string Message; // empty: no problem
    TPoint Tile;         // (0, 0) when no tile is concerned
    const char* Field = nullptr;
};

// What makes a level impossible to load, play or win as written: everything
// LevelRecordProblem refuses, a locker or fruit without a locker colour or
// not at rest, a grid that can never make a group (fewer than three used
// tiles, or no locker or fruit at all), a frame on an unused tile, an objective with nothing to
// reach, a collect-fruits target below 0 or of a fruit colour the level never
// brings. The level compiler refuses such a source with its line; the driver
// checks every round's level with it.
TLevelProblem LevelPlayProblem(const TLevelRecord& record);

enum TLevelReadResult { lrOk, lrNotFound, lrDamaged };

// Reads a record from memory: refuses fewer than 2276 bytes and what
// LevelRecordProblem refuses, holds FlowerSlots to 0..6. On failure record
// is untouched and reason says why.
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
