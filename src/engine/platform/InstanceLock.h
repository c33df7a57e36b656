#pragma once
// The single-instance lock: an exclusive flock() on a per-user lock file. The
// kernel drops the lock when the holder exits or dies, so a crashed game never
// locks the player out. The file is opened without following a symlink and
// lives in a folder only the user can write to.

#include <string>

enum class TInstanceLockResult { Acquired, HeldByAnother, Failed };

class TInstanceLock {
public:
    TInstanceLock() = default;
    ~TInstanceLock();
    TInstanceLock(const TInstanceLock&) = delete;
    TInstanceLock& operator=(const TInstanceLock&) = delete;

    TInstanceLockResult Acquire(const std::string& path);
    void Release();
    bool Held() const { return FFd >= 0; }
    // Why the last Acquire failed (for the log).
    const std::string& Error() const { return FError; }

    // $XDG_RUNTIME_DIR/Quillmere_Game.lock when that folder is the user's own
    // and not writable by others; else the lock file in the user's data folder
    // ("Quillmere Isles RU", created with mode 0700 when missing). Empty when
    // neither is available.
    static std::string DefaultPath();

private:
    int FFd = -1;
    std::string FError;
};
