#include "core/GameText.h"

#include <fstream>
#include <map>
#include <mutex>

namespace {

std::string Folder;
std::mutex Lock;
std::map<std::string, std::map<std::string, std::string>> Files;

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

const std::map<std::string, std::string>& Load(const std::string& file) {
    auto it = Files.find(file);
    if (it != Files.end()) return it->second;
    std::map<std::string, std::string>& keys = Files[file];
    std::ifstream in(Folder + "/" + file);
    std::string line;
    while (std::getline(in, line)) {
        std::string t = Trim(line);
        if (t.empty() || t[0] == '#' || t[0] == '[') continue;
        size_t eq = t.find('=');
        if (eq == std::string::npos) continue;
        keys[Trim(t.substr(0, eq))] = Trim(t.substr(eq + 1));
    }
    return keys;
}

} // namespace

void SetGameTextFolder(const std::string& folder) {
    std::lock_guard<std::mutex> guard(Lock);
    Folder = folder;
    Files.clear();
}

std::string GameText(const std::string& file, const std::string& key, const std::string& fallback) {
    std::lock_guard<std::mutex> guard(Lock);
    const auto& keys = Load(file);
    auto it = keys.find(key);
    return it == keys.end() || it->second.empty() ? fallback : it->second;
}
