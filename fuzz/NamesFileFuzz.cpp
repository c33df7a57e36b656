// Fuzz target of the "Names.dat" reader (quillmere_saverecords): whatever the
// bytes, every name the list keeps is a safe player name whose files lie in
// the save folder, no two are alike, the names fill the first slots, and the
// list written back reads as itself.
// fuzz-seeds: tests/progress/corpus
// fuzz-seconds: 10
#include <cstdint>
#include <cstdlib>
#include <string>

#include "progress/PlayerNames.h"
#include "progress/SaveRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TNameListRead read = ReadNameList(data, size);
    if (!read.WholeRecord && size >= NameListRecordSize) std::abort();
    bool gap = false;
    for (int i = 0; i < NameSlotCount; ++i) {
        const std::string& name = read.Names[i];
        if (name.empty()) {
            gap = true;
            continue;
        }
        if (gap || PlayerNameProblem(name) != npNone || NormalizePlayerName(name) != name) std::abort();
        const std::string path = PlayerFilePath("/save/", name, ".sav");
        if (path.empty() || path.find('/', 6) != std::string::npos || path.find('\\') != std::string::npos)
            std::abort();
        for (int k = 0; k < i; ++k)
            if (SamePlayerName(read.Names[k], name)) std::abort();
    }
    const std::vector<uint8_t> again = EncodeNameList(read.Names);
    const TNameListRead second = ReadNameList(again.data(), again.size());
    if (second.Repaired || second.Names != read.Names) std::abort();
    return 0;
}
