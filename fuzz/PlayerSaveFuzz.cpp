// Fuzz target of the player's save reader (quillmere_saverecords): a record
// it takes has every counting and indexing value in range, and reads back
// from its own bytes unchanged; one it refuses is left as it was.
// fuzz-seeds: tests/progress/corpus
// fuzz-seconds: 10
#include <cstdint>
#include <cstdlib>

#include "progress/SaveRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TPlayerSaveRecord record;
    record.Score = -1; // a value the reader never leaves
    bool repaired = false;
    if (!ReadPlayerSave(data, size, record, &repaired)) {
        if (size >= PlayerSaveRecordSize || record.Score != -1) std::abort();
        return 0;
    }
    if (record.Score < 0 || record.Money < 0 || record.LastIsland < 0 || record.LastIsland > 5 ||
        record.MaxUnlockedToolKind > 3 || record.ShopLastUnlockedTab < 1 || record.ShopLastUnlockedTab > 4)
        std::abort();
    for (int32_t count : {record.MagicKeyCount, record.BroomCount, record.AerosolCount})
        if (count < 0 || count > 9) std::abort();
    for (int32_t level : record.LastLevels)
        if (level < 1 || level > 30) std::abort();
    for (int32_t t : record.BestTimes)
        if (t < 0) std::abort();
    for (uint8_t b : record.ShopItemStates)
        if (b > 1) std::abort();
    const std::vector<uint8_t> bytes = EncodePlayerSave(record);
    TPlayerSaveRecord again;
    bool repairedAgain = true;
    if (!ReadPlayerSave(bytes.data(), bytes.size(), again, &repairedAgain) || repairedAgain ||
        EncodePlayerSave(again) != bytes)
        std::abort();
    return 0;
}
