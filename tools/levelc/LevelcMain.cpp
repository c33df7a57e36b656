// levelc: compiles a level source (data/levels/<island>-<nn>.txt) into the
// game's 2276-byte level file, or shows a level file as source.
//
//   levelc SOURCE.txt -o OUTPUT.fll
//   levelc --dump FILE.fll
//
// A source the game could not play is refused with its file and line, and
// nothing is written.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "board/LevelFile.h"
#include "board/LevelText.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: levelc SOURCE.txt -o OUTPUT.fll\n       levelc --dump FILE.fll\n");
    return 2;
}

int Dump(const std::string& path) {
    TLevelRecord record;
    std::string message;
    if (ReadLevelFile(path, record, message) != lrOk) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return 1;
    }
    std::printf("# %s\n%s", path.c_str(), FormatLevelText(record).c_str());
    return 0;
}

int Compile(const std::string& source, const std::string& output) {
    std::ifstream in(source);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", source.c_str());
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    TLevelRecord record;
    TLevelTextError error;
    if (!ParseLevelText(text.str(), record, error)) {
        std::fprintf(stderr, "%s:%d: %s\n", source.c_str(), error.Line, error.Message.c_str());
        return 1;
    }
    // Written beside and renamed, so that a failed write leaves no half file.
    std::string temporary = output + ".tmp";
    if (!WriteLevelFile(temporary, record) || std::rename(temporary.c_str(), output.c_str()) != 0) {
        std::remove(temporary.c_str());
        std::fprintf(stderr, "%s: cannot be written\n", output.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--dump") return Dump(argv[2]);
    if (argc == 4 && std::string(argv[2]) == "-o") return Compile(argv[1], argv[3]);
    return Usage();
}
