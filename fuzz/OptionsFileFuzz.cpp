// Fuzz target of the "Options.dat" reader (quillmere_saverecords): volumes
// 0..100, a player slot 1..6, and the record reads back as itself, padding
// included.
// fuzz-seeds: tests/progress/corpus
// fuzz-seconds: 10
#include <cstdint>
#include <cstdlib>

#include "progress/SaveRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TGameOptionsRecord record;
    if (!ReadGameOptions(data, size, record)) {
        if (size >= GameOptionsRecordSize) std::abort();
        return 0;
    }
    if (record.SFXVolume < 0 || record.SFXVolume > 100 || record.MusicVolume < 0 ||
        record.MusicVolume > 100 || record.PlayerIndex < 1 || record.PlayerIndex > 6)
        std::abort();
    if (record.Padding1[0] != data[2] || record.Padding2[1] != data[15]) std::abort();
    const std::vector<uint8_t> bytes = EncodeGameOptions(record);
    TGameOptionsRecord again;
    bool repaired = true;
    if (!ReadGameOptions(bytes.data(), bytes.size(), again, &repaired) || repaired ||
        EncodeGameOptions(again) != bytes)
        std::abort();
    return 0;
}
