// Fuzz target of the "HighScores.dat" reader and the table's submitting
// (quillmere_saverecords): the table is in order, best first, with no score
// below 0, before and after a score is submitted, and reads back as itself.
// fuzz-seeds: tests/progress/corpus
// fuzz-seconds: 10
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "progress/HighScores.h"
#include "progress/SaveRecords.h"

namespace {
void CheckOrder(const THighScoresRecord& table) {
    for (int i = 0; i < HighScoreCount; ++i) {
        if (table.Scores[i] < 0 || table.Names[i].size() > 255) std::abort();
        if (i > 0 && table.Scores[i] > table.Scores[i - 1]) std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    THighScoresRecord record;
    if (!ReadHighScores(data, size, record)) {
        if (size >= HighScoresRecordSize) std::abort();
        return 0;
    }
    CheckOrder(record);
    const std::vector<uint8_t> bytes = EncodeHighScores(record);
    THighScoresRecord again;
    bool repaired = true;
    if (!ReadHighScores(bytes.data(), bytes.size(), again, &repaired) || repaired ||
        EncodeHighScores(again) != bytes)
        std::abort();
    // A score from the bytes after the record, for a name from the first slot.
    int32_t score = 0;
    if (size >= HighScoresRecordSize + 4) std::memcpy(&score, data + HighScoresRecordSize, 4);
    THighScores table;
    table.NormalModeFileName.clear();
    // The reader's table goes in through its own bytes: Load is file based, so
    // the scores are submitted one by one instead, best first.
    for (int i = 0; i < HighScoreCount; ++i) table.Submit(record.Names[i], record.Scores[i]);
    table.Submit(record.Names[0], score < 0 ? -(score / 2) : score);
    CheckOrder(table.Table());
    return 0;
}
