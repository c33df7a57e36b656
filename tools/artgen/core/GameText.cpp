/*
 * Serves game texts by file and key, reading each text file from the configured folder on first
 * use and caching its key-to-text map. One mutex guards the folder and the cache, so
 * SetGameTextFolder and GameText can be called from several threads. Changing the folder drops the
 * cache.
 */
#include "core/GameText.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace {

std::string Folder;
std::mutex Lock;
std::map<std::string, std::map<std::string, std::string>> Files;

// Caller must hold Lock. A file that cannot be read or parsed is cached as an empty map, so it is
// not read again and every lookup in it returns the fallback. For duplicate keys the later entry
// wins. The returned reference stays valid because std::map does not move nodes on insertion.
const std::map<std::string, std::string>& Load(const std::string& file) {
    auto it = Files.find(file);
    if (it != Files.end()) return it->second;
    std::map<std::string, std::string>& keys = Files[file];
    std::vector<TTextEntry> entries;
    if (ReadGameTextFile(Folder + "/" + file, entries))
        for (const TTextEntry& e : entries) keys[e.Key] = e.Text;
    return keys;
}

} // namespace

bool ReadGameTextFile(const std::string& path, std::vector<TTextEntry>& entries) {
    // Read in binary mode so the parser sees the file's bytes without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "artgen: cannot read the text file %s\n", path.c_str());
        return false;
    }
    std::stringstream content;
    content << in.rdbuf();
    std::string error;
    if (!ParseTextFile(content.str(), entries, error)) {
        std::fprintf(stderr, "artgen: %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

void SetGameTextFolder(const std::string& folder) {
    std::lock_guard<std::mutex> guard(Lock);
    Folder = folder;
    Files.clear();
}

std::string GameText(const std::string& file, const std::string& key, const std::string& fallback) {
    std::lock_guard<std::mutex> guard(Lock);
    const auto& keys = Load(file);
    auto it = keys.find(key);
    // An entry with empty text counts as missing and yields the fallback.
    return it == keys.end() || it->second.empty() ? fallback : it->second;
}
