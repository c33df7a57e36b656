/*
 * Takes the single-instance lock as an exclusive, non-blocking flock on a per-user file, and picks
 * where that file lives. Acquire drops any earlier lock first and refuses a file that is not a
 * regular file owned by this user. It reports a lock held by another process separately from other
 * failures. DefaultPath prefers the runtime folder and falls back to a private folder under the
 * user data folder.
 */
#include "engine/platform/InstanceLock.h"

#include "engine/platform/UserFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {
const char* const LockName = "Quillmere_Game.lock";

// A folder fit for the lock: a real directory owned by this user that nobody
// else may write into.
bool PrivateFolder(const std::string& path) {
    struct stat st;
    // lstat rather than stat, so a symlink to a directory does not count as one; relative paths
    // are refused outright.
    if (path.empty() || path[0] != '/' || lstat(path.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}
} // namespace

TInstanceLock::~TInstanceLock() {
    Release();
}

TInstanceLockResult TInstanceLock::Acquire(const std::string& path) {
    Release();
    FError.clear();
    // O_NOFOLLOW refuses a symlink as the last path component; mode 0600 applies only when the
    // file is created.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        FError = "cannot open " + path + ": " + std::strerror(errno);
        return TInstanceLockResult::Failed;
    }
    struct stat st;
    // Checked on the open descriptor, so the file that is tested is the same file that gets
    // locked.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid()) {
        FError = path + " is not a regular file of this user";
        close(fd);
        return TInstanceLockResult::Failed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int error = errno;
        close(fd);
        // With LOCK_NB, EWOULDBLOCK means another process holds the lock; this is not treated as
        // an error, so FError stays empty.
        if (error == EWOULDBLOCK) return TInstanceLockResult::HeldByAnother;
        FError = "cannot lock " + path + ": " + std::strerror(error);
        return TInstanceLockResult::Failed;
    }
    FFd = fd;
    return TInstanceLockResult::Acquired;
}

void TInstanceLock::Release() {
    if (FFd >= 0) {
        close(FFd); // closing the only descriptor drops the flock
        FFd = -1;
    }
}

std::string TInstanceLock::DefaultPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && PrivateFolder(runtime)) return std::string(runtime) + "/" + LockName;
    std::string data = UserDataFolder();
    if (data.empty()) return {};
    std::string folder = data + "Quillmere Isles RU";
    std::error_code ignored;
    std::filesystem::create_directories(data, ignored);
    // mkdir's result is ignored because PrivateFolder decides afterwards; an existing folder with
    // the wrong owner or mode gives an empty path.
    mkdir(folder.c_str(), 0700);
    if (!PrivateFolder(folder)) return {};
    return folder + "/" + LockName;
}
