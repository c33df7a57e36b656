/*
 * Turns raw record bytes into the save folder's records and back, mending bad values instead of
 * refusing them. Each reader checks the byte count, decodes the fixed layout with DecodeRecord and
 * then brings fields into range. The repaired flag comes either from tracking each change or from
 * encoding the mended record and comparing the result with the input bytes. Encoders are plain
 * EncodeRecord calls, so a mended record encodes in the same layout it was read from.
 */
#include "progress/SaveRecords.h"

#include <algorithm>

#include "progress/PlayerNames.h"

namespace {

// Any byte above 1 becomes 1; e.g. {0, 2, 1, 255} becomes {0, 1, 1, 1} and reports a change.
template <size_t N> bool BooleansToOne(std::array<uint8_t, N>& a) {
    bool changed = false;
    for (uint8_t& b : a)
        if (b > 1) {
            b = 1;
            changed = true;
        }
    return changed;
}

// Raises values below min to min; values above min are left as they are.
template <size_t N> bool HoldAtLeast(std::array<int32_t, N>& a, int32_t min) {
    bool changed = false;
    for (int32_t& v : a)
        if (v < min) {
            v = min;
            changed = true;
        }
    return changed;
}

} // namespace

// ---- Names.dat -------------------------------------------------------------------

TNameListRead ReadNameList(const uint8_t* bytes, size_t size) {
    TNameListRead out;
    // A short buffer returns WholeRecord false and all names empty.
    if (size < NameListRecordSize) return out;
    out.WholeRecord = true;
    TNameListRecord record;
    DecodeRecord(bytes, record);
    int count = 0;
    for (int slot = 0; slot < NameSlotCount; ++slot) {
        const std::string& raw = record.Slots[slot];
        if (raw.empty()) {
            // A gap before a later name is closed below.
            continue;
        }
        // Normalized before the checks, so that two spellings of one name are compared as the same
        // name.
        const std::string name = NormalizePlayerName(raw);
        bool keep = PlayerNameProblem(name) == npNone;
        // Only names already kept are compared, so of two names alike the one in the earlier slot
        // wins.
        for (int i = 0; i < count && keep; ++i) keep = !SamePlayerName(out.Names[i], name);
        if (!keep) {
            out.Repaired = true;
            continue;
        }
        // count falls behind slot after any gap or dropped name; e.g. with slot 1 empty and slot 2
        // kept, the name is stored at index 0 and Repaired is set. A name changed by normalizing
        // also counts.
        if (count != slot || name != raw) out.Repaired = true;
        out.Names[count++] = name;
    }
    return out;
}

std::vector<uint8_t> EncodeNameList(const std::array<std::string, NameSlotCount>& names) {
    TNameListRecord record;
    record.Slots = names;
    return EncodeRecord(record);
}

// ---- <name>.sav ------------------------------------------------------------------

int SaveLevelIndex(int Island, int Level) {
    // Island-major, e.g. island 2, level 5 gives 1 * 30 + 4 = 34.
    if (Island < 1 || Island > SaveIslandCount || Level < 1 || Level > SaveLevelsPerIsland) return -1;
    return (Island - 1) * SaveLevelsPerIsland + (Level - 1);
}

bool ReadPlayerSave(const uint8_t* bytes, size_t size, TPlayerSaveRecord& record, bool* repaired) {
    if (size < PlayerSaveRecordSize) return false;
    TPlayerSaveRecord r;
    DecodeRecord(bytes, r);
    // Copied before any mending, so the comparison at the end sees the bytes as they were stored.
    const std::vector<uint8_t> asRead(bytes, bytes + PlayerSaveRecordSize);
    HoldRecordRanges(r);
    HoldAtLeast(r.BestTimes, 0);
    HoldAtLeast(r.TrophyCounters, 0);
    // Held to 1..SaveLevelsPerIsland, the same bounds SaveLevelIndex accepts.
    for (int32_t& level : r.LastLevels) level = std::clamp(level, 1, SaveLevelsPerIsland);
    BooleansToOne(r.IslandObjectsPlaced);
    BooleansToOne(r.StoriesSeen);
    BooleansToOne(r.TrophiesOwned);
    BooleansToOne(r.IslandsEntered);
    BooleansToOne(r.IslandsUnlocked);
    BooleansToOne(r.IslandsAnnounced);
    BooleansToOne(r.BonusStagesPlayed);
    BooleansToOne(r.IncentivesShown);
    BooleansToOne(r.PlantsAnnounced);
    BooleansToOne(r.ShopItemStates);
    BooleansToOne(r.TutorialShown);
    // Found by encoding again and comparing, so a change made by any step above counts. Bytes past
    // the record's size are not part of the comparison.
    if (repaired) *repaired = EncodePlayerSave(r) != asRead;
    record = r;
    return true;
}

std::vector<uint8_t> EncodePlayerSave(const TPlayerSaveRecord& record) {
    return EncodeRecord(record);
}

// ---- Options.dat -----------------------------------------------------------------

bool ReadGameOptions(const uint8_t* bytes, size_t size, TGameOptionsRecord& record, bool* repaired) {
    if (size < GameOptionsRecordSize) return false;
    TGameOptionsRecord r;
    DecodeRecord(bytes, r);
    HoldRecordRanges(r);
    if (repaired)
        *repaired = EncodeGameOptions(r) != std::vector<uint8_t>(bytes, bytes + GameOptionsRecordSize);
    record = r;
    return true;
}

std::vector<uint8_t> EncodeGameOptions(const TGameOptionsRecord& record) {
    return EncodeRecord(record);
}

// ---- HighScores.dat --------------------------------------------------------------

THighScoresRecord FreshHighScores() {
    THighScoresRecord table;
    // Scores stay 0 from the record's own initializer.
    table.Names.fill("ANONYMOUS");
    return table;
}

bool ReadHighScores(const uint8_t* bytes, size_t size, THighScoresRecord& record, bool* repaired) {
    if (size < HighScoresRecordSize) return false;
    THighScoresRecord r;
    DecodeRecord(bytes, r);
    // Negative scores become 0 before sorting, so they sort as 0.
    bool changed = HoldAtLeast(r.Scores, 0);
    std::array<int, HighScoreCount> order{0, 1, 2, 3, 4};
    // stable_sort keeps equal scores in their stored order, so a table already in order is not
    // marked changed; e.g. scores {5, 9, 9, 0, 0} give order {1, 2, 0, 3, 4}.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return r.Scores[a] > r.Scores[b]; });
    THighScoresRecord sorted;
    for (int i = 0; i < HighScoreCount; ++i) {
        sorted.Names[i] = r.Names[order[i]];
        sorted.Scores[i] = r.Scores[order[i]];
        // Any entry that moved counts as a repair.
        changed = changed || order[i] != i;
    }
    if (repaired) *repaired = changed;
    record = sorted;
    return true;
}

std::vector<uint8_t> EncodeHighScores(const THighScoresRecord& record) {
    return EncodeRecord(record);
}
