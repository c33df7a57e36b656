/*
 * Finds the user's data and documents folders and the program's own folder on Linux. The XDG
 * variables are preferred when they hold absolute paths; otherwise home is used, from HOME or the
 * password database. Every result ends with a slash, or is empty when no folder can be found.
 */
#include "engine/platform/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {
std::string WithSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    // Used only when HOME is unset or not absolute.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') return pw->pw_dir;
    return {};
}

// XDG variables count only when they hold an absolute path.
std::string AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? std::string(value) : std::string();
}
} // namespace

std::string UserDataFolder() {
    if (std::string xdg = AbsoluteEnv("XDG_DATA_HOME"); !xdg.empty()) return WithSlash(xdg);
    std::string home = HomeFolder();
    return home.empty() ? std::string() : WithSlash(home + "/.local/share");
}

std::string UserDocumentsFolder() {
    if (std::string xdg = AbsoluteEnv("XDG_DOCUMENTS_DIR"); !xdg.empty()) return WithSlash(xdg);
    std::string home = HomeFolder();
    return home.empty() ? std::string() : WithSlash(home + "/Documents");
}

std::string ProgramFolder() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the executable link cannot be read, the working directory is used; if that fails too,
    // the result is empty.
    if (error) return WithSlash(std::filesystem::current_path(error).string());
    return WithSlash(self.parent_path().string());
}
