// Fuzz target of the level readers: the 2276-byte record reader the game
// uses and the level compiler's source parser (quillmere_levelrecord).
// fuzz-seeds: data/levels tests/board/levels build/game/Levels
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/LevelFile.h"
#include "board/LevelText.h"

namespace {

std::vector<uint8_t> Encode(const TLevelRecord& r) {
    std::vector<uint8_t> bytes(LevelRecordSize);
    EncodeLevelRecord(r, bytes.data());
    return bytes;
}

// A record the game accepts must read back as itself and survive its source form.
void CheckAccepted(const TLevelRecord& record) {
    std::vector<uint8_t> bytes = Encode(record);
    TLevelRecord again;
    std::string reason;
    if (ReadLevelRecord(bytes.data(), bytes.size(), again, reason) != lrOk) std::abort();
    if (Encode(again) != bytes) std::abort();
    if (record.FlowerSlots < 0 || record.FlowerSlots > 6) std::abort();
    TLevelRecord parsed;
    TLevelTextError error;
    // The compiler may refuse a level the reader takes (one it could not win),
    // but what it takes must be the same record.
    if (ParseLevelText(FormatLevelText(record), parsed, error) && Encode(parsed) != bytes) std::abort();
    TLevelRecord quick = record;
    ApplySpiderHuntTargets(quick);
    ApplyQuickLevels(quick);
    RaiseIntroducedChance(quick, 1, int(record.Objective) + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TLevelRecord record;
    record.RoundTime = 12345;
    std::string reason;
    if (ReadLevelRecord(data, size, record, reason) == lrOk)
        CheckAccepted(record);
    else if (record.RoundTime != 12345 || reason.empty())
        std::abort(); // a refused record changes nothing and says why

    // The same bytes as a level source; a source that compiles feeds the reader too.
    TLevelRecord compiled;
    TLevelTextError error;
    if (ParseLevelText(std::string(reinterpret_cast<const char*>(data), size), compiled, error)) {
        std::vector<uint8_t> bytes = Encode(compiled);
        TLevelRecord read;
        if (ReadLevelRecord(bytes.data(), bytes.size(), read, reason) != lrOk) std::abort();
        CheckAccepted(read);
    }
    return 0;
}
