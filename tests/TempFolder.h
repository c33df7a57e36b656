#pragma once
// A new, empty folder of its own under the system's temporary folder, for a
// test that writes files (mkdtemp fills in the name's last six characters).

#include <stdlib.h>

#include <filesystem>
#include <string>

// The new folder, or an empty path when none could be made.
inline std::filesystem::path NewTempFolder(const std::string& Prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / Prefix).string() + std::string(6, 'X');
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}
