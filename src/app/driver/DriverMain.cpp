// quillmere-driver: the real game, headless, frame by frame (see Driver.h).
#include "app/shared/Driver.h"

#include <cstdio>

int main(int argc, char** argv) {
    // The program name is dropped.
    std::vector<std::string> args(argv + 1, argv + argc);
    // A help flag anywhere wins over any argument error.
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") {
            std::fputs(DriverUsage(), stdout);
            return DriverExitOk;
        }
    TDriverOptions options;
    std::string error;
    if (!ParseDriverArguments(args, options, error)) {
        // The error is followed by the usage text on stderr.
        std::fprintf(stderr, "quillmere-driver: %s\n%s", error.c_str(), DriverUsage());
        return DriverExitBadArguments;
    }
    return RunDriver(options);
}
