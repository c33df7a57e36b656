#pragma once
// The records of the save folder, each the raw image of one fixed-size
// record, little-endian, without header: "Names.dat" (the player list, 102
// bytes), "<name>.sav" (a player's progress, 1360 bytes), "Options.dat" (16
// bytes) and "HighScores.dat" (1300 bytes). Every record states its layout
// once (engine/BinaryRecord.h); reading, writing and the size follow it.
//
// Reading is from bytes, so that the game, the tests and the fuzz target
// share it: a record shorter than its size is refused (the caller uses its
// defaults), a longer one is read from its first bytes, and what the game
// would index or count with is brought back into range, never refused.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/BinaryRecord.h"

// ---- Names.dat -------------------------------------------------------------------

inline constexpr int NameSlotCount = 6;

struct TNameListRecord {
    // Font code; a slot of length 0 is empty. Bytes after a name are zeros when written.
    std::array<std::string, NameSlotCount> Slots;

    template <class V, class R> static constexpr void Layout(V& v, R& r) {
        v.Text("Slot1", r.Slots[0], 16);
        v.Text("Slot2", r.Slots[1], 16);
        v.Text("Slot3", r.Slots[2], 16);
        v.Text("Slot4", r.Slots[3], 16);
        v.Text("Slot5", r.Slots[4], 16);
        v.Text("Slot6", r.Slots[5], 16);
    }
};
// (Records with texts are measured by the tests: a string is no constant for every compiler.)
inline constexpr size_t NameListRecordSize = 102;

struct TNameListRead {
    std::array<std::string, NameSlotCount> Names; // normalized, no gaps, no two alike
    bool WholeRecord = false;                     // the bytes held a whole record
    // Some slot was dropped (not a safe name, or a second spelling of an
    // earlier one) or moved up to close a gap.
    bool Repaired = false;
};

// The player list of a "Names.dat": each slot's name as the list keeps it
// (trimmed, upper-cased); a slot that is not a safe player name, or repeats
// an earlier name in another letter case, counts as empty, and the names
// move up over the empty slots. Fewer than 102 bytes: an empty list.
TNameListRead ReadNameList(const uint8_t* bytes, size_t size);
std::vector<uint8_t> EncodeNameList(const std::array<std::string, NameSlotCount>& names);

// ---- <name>.sav ------------------------------------------------------------------

inline constexpr int SaveIslandCount = 5;
inline constexpr int SaveLevelsPerIsland = 30;
inline constexpr int SaveLevelCount = SaveIslandCount * SaveLevelsPerIsland;

// The player's whole progress. The initial values are those of a brand-new
// player, which are also the states of the freshly created components.
struct TPlayerSaveRecord {
    std::array<int32_t, SaveLevelCount> BestTimes{}; // island-major, seconds, 0 = never completed
    int32_t Score = 0;
    int32_t Money = 0;
    std::array<uint8_t, 50> IslandObjectsPlaced{};
    std::array<uint8_t, 6> StoriesSeen{};
    std::array<uint8_t, 20> TrophiesOwned{};
    // Flowers found, framed tiles cleared, fruits matched, spiders hit, worms hit.
    std::array<int32_t, 5> TrophyCounters{};
    std::array<uint8_t, 5> IslandsEntered{};
    std::array<uint8_t, 6> IslandsUnlocked{1, 0, 0, 0, 0, 1};
    std::array<uint8_t, 5> IslandsAnnounced{};
    int32_t LastIsland = 0;
    std::array<int32_t, SaveIslandCount> LastLevels{1, 1, 1, 1, 1};
    int32_t MagicKeyCount = 3;
    int32_t BroomCount = 3;
    int32_t AerosolCount = 3;
    std::array<uint8_t, SaveLevelCount> BonusStagesPlayed{};
    std::array<uint8_t, SaveLevelCount> IncentivesShown{};
    std::array<uint8_t, SaveLevelCount> PlantsAnnounced{};
    uint8_t MaxUnlockedToolKind = 0;
    // 4 tabs x 16 slots, tab-major, Available then Bought.
    std::array<uint8_t, 128> ShopItemStates{};
    uint8_t ShopLastUnlockedTab = 1;
    std::array<uint8_t, 19> TutorialShown{};
    bool TutorialEnabled = true;
    bool IslandIntroShown = false;
    bool ShopReturnShown = false;
    std::array<uint8_t, 2> Reserved{};

    template <class V, class R> static constexpr void Layout(V& v, R& r) {
        v.I32s("BestTimes", r.BestTimes);
        v.I32("Score", r.Score, TFieldInfo::Held(0, INT32_MAX));
        v.I32("Money", r.Money, TFieldInfo::Held(0, INT32_MAX));
        v.Bytes("IslandObjectsPlaced", r.IslandObjectsPlaced);
        v.Bytes("StoriesSeen", r.StoriesSeen);
        v.Bytes("TrophiesOwned", r.TrophiesOwned);
        v.I32s("TrophyCounters", r.TrophyCounters);
        v.Bytes("IslandsEntered", r.IslandsEntered);
        v.Bytes("IslandsUnlocked", r.IslandsUnlocked);
        v.Bytes("IslandsAnnounced", r.IslandsAnnounced);
        v.I32("LastIsland", r.LastIsland, TFieldInfo::Held(0, 5));
        v.I32s("LastLevels", r.LastLevels);
        v.I32("MagicKeyCount", r.MagicKeyCount, TFieldInfo::Held(0, 9));
        v.I32("BroomCount", r.BroomCount, TFieldInfo::Held(0, 9));
        v.I32("AerosolCount", r.AerosolCount, TFieldInfo::Held(0, 9));
        v.Bytes("BonusStagesPlayed", r.BonusStagesPlayed);
        v.Bytes("IncentivesShown", r.IncentivesShown);
        v.Bytes("PlantsAnnounced", r.PlantsAnnounced);
        v.U8("MaxUnlockedToolKind", r.MaxUnlockedToolKind, TFieldInfo::Held(0, 3));
        v.Bytes("ShopItemStates", r.ShopItemStates);
        v.U8("ShopLastUnlockedTab", r.ShopLastUnlockedTab, TFieldInfo::Held(1, 4));
        v.Bytes("TutorialShown", r.TutorialShown);
        v.Bool("TutorialEnabled", r.TutorialEnabled);
        v.Bool("IslandIntroShown", r.IslandIntroShown);
        v.Bool("ShopReturnShown", r.ShopReturnShown);
        v.Reserved("Reserved", r.Reserved);
    }
};
inline constexpr size_t PlayerSaveRecordSize = 1360;
static_assert(RecordSize<TPlayerSaveRecord>() == PlayerSaveRecordSize);

// Index of island 1..5, level 1..30 in the island-major tables; -1 outside.
int SaveLevelIndex(int Island, int Level);

// Reads a save; false (record untouched) when there are fewer than 1360
// bytes. Values that index tables or count things are brought into range
// (last island 0..5, last levels 1..30, tool counts 0..9, tool stage 0..3,
// shop tab 1..4, times, score, money and counters not below 0) and every
// boolean byte other than 0 reads as 1; repaired tells whether any changed.
bool ReadPlayerSave(const uint8_t* bytes, size_t size, TPlayerSaveRecord& record, bool* repaired = nullptr);
std::vector<uint8_t> EncodePlayerSave(const TPlayerSaveRecord& record);

// ---- Options.dat -----------------------------------------------------------------

struct TGameOptionsRecord {
    bool Sound = true;
    bool Music = true;
    std::array<uint8_t, 2> Padding1{};
    int32_t SFXVolume = 80;
    int32_t MusicVolume = 70;
    bool FullScreen = true;
    uint8_t PlayerIndex = 1;
    std::array<uint8_t, 2> Padding2{};

    template <class V, class R> static constexpr void Layout(V& v, R& r) {
        v.Bool("Sound", r.Sound);
        v.Bool("Music", r.Music);
        v.Reserved("Padding1", r.Padding1);
        v.I32("SFXVolume", r.SFXVolume, TFieldInfo::Held(0, 100));
        v.I32("MusicVolume", r.MusicVolume, TFieldInfo::Held(0, 100));
        v.Bool("FullScreen", r.FullScreen);
        v.U8("PlayerIndex", r.PlayerIndex, TFieldInfo::Held(1, 6));
        v.Reserved("Padding2", r.Padding2);
    }
};
inline constexpr size_t GameOptionsRecordSize = 16;
static_assert(RecordSize<TGameOptionsRecord>() == GameOptionsRecordSize);

// False (record untouched) when there are fewer than 16 bytes; volumes are
// held to 0..100 and the player slot to 1..6.
bool ReadGameOptions(const uint8_t* bytes, size_t size, TGameOptionsRecord& record, bool* repaired = nullptr);
std::vector<uint8_t> EncodeGameOptions(const TGameOptionsRecord& record);

// ---- HighScores.dat --------------------------------------------------------------

inline constexpr int HighScoreCount = 5;

struct THighScoresRecord {
    std::array<std::string, HighScoreCount> Names; // font code, upper-case
    std::array<int32_t, HighScoreCount> Scores{};

    template <class V, class R> static constexpr void Layout(V& v, R& r) {
        v.Text("Name1", r.Names[0], 255);
        v.Text("Name2", r.Names[1], 255);
        v.Text("Name3", r.Names[2], 255);
        v.Text("Name4", r.Names[3], 255);
        v.Text("Name5", r.Names[4], 255);
        v.I32s("Scores", r.Scores);
    }
};
inline constexpr size_t HighScoresRecordSize = 1300;

// The table of a fresh game: five "ANONYMOUS" with 0.
THighScoresRecord FreshHighScores();

// False (record untouched) when there are fewer than 1300 bytes. A score
// below 0 reads as 0 and the entries are put in order, best first (a table
// out of order would confuse the submitting of scores).
bool ReadHighScores(const uint8_t* bytes, size_t size, THighScoresRecord& record, bool* repaired = nullptr);
std::vector<uint8_t> EncodeHighScores(const THighScoresRecord& record);
