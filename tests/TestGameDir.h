#pragma once
// The built game folder the asset tests look at: QM_TEST_GAME_DIR when it is
// set (CI points the sanitizer build at the folder of the normal build),
// else the folder this build generates.

#include <cstdlib>
#include <filesystem>

inline std::filesystem::path TestGameDir() {
    if (const char* env = std::getenv("QM_TEST_GAME_DIR"); env && *env) return env;
    return QM_GAME_DIR;
}
