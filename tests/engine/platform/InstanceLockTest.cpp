/*
 * Exercises the single-instance lock from the same process, from forked children and through the
 * real game binary. Each test gets a fresh temporary folder holding the lock path that the fixture
 * builds, and TearDown deletes the folder. Child processes report their result through their exit
 * code or a pipe, and the parent waits for them with waitpid before checking its own lock. The
 * last test changes two environment variables and the folder's mode, and sets them back before it
 * ends.
 */
#include "engine/platform/InstanceLock.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {
struct InstanceLockFixture : ::testing::Test {
    std::string Folder;
    std::string Path;
    void SetUp() override {
        Folder = NewTempFolder("qm-lock-").string();
        ASSERT_FALSE(Folder.empty());
        // The file name is the one DefaultPath builds under a private runtime folder, so the game
        // started by RunGame and the fixture's locks meet on the same file.
        Path = Folder + "/Quillmere_Game.lock";
    }
    void TearDown() override { fs::remove_all(Folder); }

    // Runs the game with its runtime folder here and returns what it printed.
    std::string RunGame(int& status) {
        // timeout bounds a game that does not refuse and keeps running; the offscreen and dummy
        // drivers let it start with no display or sound, and 2>&1 captures its error output along
        // with its standard output.
        std::string command = "timeout 20 env XDG_RUNTIME_DIR='" + Folder +
                              "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" QM_GAME_PATH "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        std::string out;
        char buffer[256];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        // pclose returns the wait status of the shell, which the tests unpack with WIFEXITED and
        // WEXITSTATUS.
        status = pclose(pipe);
        return out;
    }
};
} // namespace

TEST_F(InstanceLockFixture, ASecondGameIsRefusedWithItsMessage) {
    TInstanceLock first;
    ASSERT_EQ(first.Acquire(Path), TInstanceLockResult::Acquired);
    int status = 0;
    std::string out = RunGame(status);
    EXPECT_NE(out.find("Message: Application is already running."), std::string::npos) << out;
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0); // ended by itself, not by the timeout
    // Refusing the game must leave the test's own lock in place.
    EXPECT_TRUE(first.Held());
}

TEST_F(InstanceLockFixture, AnotherProcessIsRefusedWhileTheLockIsHeld) {
    TInstanceLock first;
    ASSERT_EQ(first.Acquire(Path), TInstanceLockResult::Acquired);
    pid_t child = fork();
    if (child == 0) {
        TInstanceLock second;
        // _exit leaves the child without running the copied test framework's exit handlers; the
        // exit code 0 or 1 carries the answer back.
        _exit(second.Acquire(Path) == TInstanceLockResult::HeldByAnother ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    first.Release();
    TInstanceLock again;
    EXPECT_EQ(again.Acquire(Path), TInstanceLockResult::Acquired);
}

TEST_F(InstanceLockFixture, ACrashedHolderDoesNotLockThePlayerOut) {
    int ready[2];
    // The pipe lets the parent wait until the child holds the lock, so the parent's first attempt
    // really meets a held lock.
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    if (child == 0) {
        TInstanceLock holder;
        char ok = holder.Acquire(Path) == TInstanceLockResult::Acquired ? 1 : 0;
        (void)!write(ready[1], &ok, 1);
        pause(); // killed while holding the lock
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 1);
    TInstanceLock player;
    EXPECT_EQ(player.Acquire(Path), TInstanceLockResult::HeldByAnother);
    // SIGKILL gives the child no chance to release, so the later Acquire succeeds only if the lock
    // goes away with the process; waitpid makes sure the process is gone.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    // The same object that was refused can try again and succeed.
    EXPECT_EQ(player.Acquire(Path), TInstanceLockResult::Acquired);
}

TEST_F(InstanceLockFixture, ASymlinkInPlaceOfTheLockFileIsNotFollowed) {
    std::string target = Folder + "/victim";
    // The link points to a file that does not exist, so any file at the target afterwards was made
    // through the link.
    fs::create_symlink(target, Path);
    TInstanceLock lock;
    EXPECT_EQ(lock.Acquire(Path), TInstanceLockResult::Failed);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(lock.Error().empty());
}

TEST_F(InstanceLockFixture, TheDefaultPathIsInAPrivateRuntimeFolderOnly) {
    std::string saved[2];
    const char* names[2] = {"XDG_RUNTIME_DIR", "XDG_DATA_HOME"};
    bool had[2];
    for (int i = 0; i < 2; ++i) {
        const char* v = std::getenv(names[i]);
        had[i] = v != nullptr;
        saved[i] = v ? v : "";
    }
    setenv("XDG_RUNTIME_DIR", Folder.c_str(), 1);
    setenv("XDG_DATA_HOME", (Folder + "/data").c_str(), 1);
    // Mode 0700 makes the runtime folder private to the user, which DefaultPath needs before it
    // puts the lock there.
    chmod(Folder.c_str(), 0700);
    EXPECT_EQ(TInstanceLock::DefaultPath(), Path);
    chmod(Folder.c_str(), 0777); // writable by everybody: the user's data folder is used instead
    EXPECT_EQ(TInstanceLock::DefaultPath(), Folder + "/data/Quillmere Isles RU/Quillmere_Game.lock");
    chmod(Folder.c_str(), 0700);
    // The variables are put back as they were, and unset ones are unset again, so later tests in
    // the same process see the original environment.
    for (int i = 0; i < 2; ++i)
        if (had[i])
            setenv(names[i], saved[i].c_str(), 1);
        else
            unsetenv(names[i]);
}
