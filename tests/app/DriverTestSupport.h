#pragma once
// What the tests that run the built driver share: a game folder of their own
// over the built game's data, running the driver with its output kept, and
// reading back what it wrote.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"

// The folder of the built driver, which is the built game folder.
inline std::filesystem::path BuiltGameFolder() {
    return std::filesystem::path(QM_DRIVER_PATH).parent_path();
}

// The built game has its levels (the asset build is on).
inline bool LevelsBuilt() {
    return std::filesystem::exists(BuiltGameFolder() / "Levels" / "1-01.fll");
}

inline std::string ReadText(const std::filesystem::path& Path) {
    std::stringstream text;
    text << std::ifstream(Path, std::ios::binary).rdbuf();
    return text.str();
}

// A new game folder: the built game's pictures, sounds, music, fonts and
// texts linked in (an empty folder for one that was not built), and an empty
// Levels folder for the test's own levels. Empty when no folder could be made.
inline std::filesystem::path NewGameFolder(const std::string& Prefix) {
    namespace fs = std::filesystem;
    const fs::path folder = NewTempFolder(Prefix);
    if (folder.empty()) return folder;
    for (const char* sub : {"Images", "Sounds", "Music", "Fonts", "Text"}) {
        if (fs::exists(BuiltGameFolder() / sub))
            fs::create_directory_symlink(BuiltGameFolder() / sub, folder / sub);
        else
            fs::create_directory(folder / sub);
    }
    fs::create_directory(folder / "Levels");
    return folder;
}

// Runs the driver with the arguments (quoted as the shell needs) under a time
// limit; its stderr goes to ErrFile and comes back in Err. The exit status,
// or -1 when it did not exit.
inline int RunDriver(const std::string& Arguments, const std::filesystem::path& ErrFile, std::string& Err,
                     int TimeLimitSeconds = 300) {
    const std::string command = "timeout " + std::to_string(TimeLimitSeconds) + " '" QM_DRIVER_PATH "' " +
                                Arguments + " 2>'" + ErrFile.string() + "' >/dev/null";
    const int status = std::system(command.c_str());
    Err = ReadText(ErrFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The scenes of a driver trace in the order they came, each once per stay.
inline std::vector<std::string> SceneRuns(const std::filesystem::path& Trace) {
    std::vector<std::string> runs;
    std::ifstream in(Trace);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string frame, scene;
        words >> frame >> scene;
        if (runs.empty() || runs.back() != scene) runs.push_back(scene);
    }
    return runs;
}
