/*
 * Checks the save-file layer against a real temporary folder: WriteFileAtomically, ReadFileStart,
 * the backup rule of TRecordFile and, through forked children, TPlayerProgress::Save. Each test
 * gets its own folder from the SaveFolder fixture and works through its Path, Put and Get helpers.
 * Write failures are injected with SetWriteFaultForTests, which holds a process-wide setting.
 * Tests set it just before the failing call and put it back to wfNone before checking. TearDown
 * resets it too, so an assertion that ends a test early cannot leak a fault into the next test.
 */
#include "progress/SaveFiles.h"

#include "TempFolder.h"
#include "progress/PlayerProgress.h"
#include "progress/SaveRecords.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

namespace fs = std::filesystem;

namespace {

struct SaveFolder : ::testing::Test {
    fs::path Folder;
    void SetUp() override {
        Folder = NewTempFolder("qm-savefiles-");
        ASSERT_FALSE(Folder.empty());
    }
    void TearDown() override {
        SetWriteFaultForTests(wfNone);
        std::error_code ignored;
        // Gives the owner full rights on the folder again so remove_all can enter and empty it;
        // errors are ignored because cleanup must not fail the test.
        fs::permissions(Folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(Folder, ignored);
    }
    std::string Path(const std::string& name) const { return (Folder / name).string(); }
    void Put(const std::string& name, const std::string& bytes) const {
        // The temporary stream is flushed and closed at the end of the statement, so a Get right
        // after sees the bytes.
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string Get(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        // Reads the whole file; a missing file gives an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::vector<uint8_t> Bytes(const std::string& s) {
        return std::vector<uint8_t>(s.begin(), s.end());
    }
};

} // namespace

TEST_F(SaveFolder, AWriteReplacesTheFileWholeAndLeavesNothingBehind) {
    Put("A.dat", "old");
    ::chmod(Path("A.dat").c_str(), 0600);
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(Path("A.dat"), Bytes("new content"), error)) << error;
    EXPECT_EQ(Get("A.dat"), "new content");
    // The new bytes are staged in the name plus ".tmp", and a successful write leaves no such
    // file.
    EXPECT_FALSE(fs::exists(Path("A.dat.tmp")));
    EXPECT_EQ(fs::status(Path("A.dat")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WriteFileAtomically(Path("B.dat"), {}, error)) << error;
    EXPECT_EQ(fs::file_size(Path("B.dat")), 0u);
}

// However the write fails (the temporary file cannot be made, the disk is
// full, the sync or the rename fails, or the program dies before the
// rename), the old file stays as it was.
TEST_F(SaveFolder, AFailedWriteKeepsTheOldFile) {
    const struct {
        TWriteFault Fault;
        bool TemporaryLeft;
    } cases[] = {
        {wfCreate, false}, {wfWrite, false}, {wfSync, false}, {wfRename, false}, {wfCrashBeforeRename, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Fault));
        Put("P.sav", "the old progress");
        // Each case starts with the old save and no temporary file, whatever the previous case
        // left.
        fs::remove(Path("P.sav.tmp"));
        SetWriteFaultForTests(c.Fault);
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(Path("P.sav"), Bytes("the new progress"), error));
        EXPECT_FALSE(error.empty());
        // Reset before the checks so the follow-up write below runs with no fault.
        SetWriteFaultForTests(wfNone);
        EXPECT_EQ(Get("P.sav"), "the old progress");
        EXPECT_EQ(fs::exists(Path("P.sav.tmp")), c.TemporaryLeft);
        if (c.TemporaryLeft) {
            EXPECT_EQ(Get("P.sav.tmp"), "the new progress");
        }
        // The next write goes through, over whatever a crash left behind.
        ASSERT_TRUE(WriteFileAtomically(Path("P.sav"), Bytes("later"), error)) << error;
        EXPECT_EQ(Get("P.sav"), "later");
        EXPECT_FALSE(fs::exists(Path("P.sav.tmp")));
    }
}

TEST_F(SaveFolder, AReadOnlyFileIsLeftAlone) {
    Put("R.sav", "kept");
    ::chmod(Path("R.sav").c_str(), 0444);
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(Path("R.sav"), Bytes("new"), error));
    EXPECT_EQ(error, "the file is read-only");
    EXPECT_EQ(Get("R.sav"), "kept");
    // A directory in the save's place cannot be replaced, and the failed write leaves it standing.
    fs::create_directory(Path("D.sav"));
    EXPECT_FALSE(WriteFileAtomically(Path("D.sav"), Bytes("new"), error));
    EXPECT_TRUE(fs::is_directory(Path("D.sav")));
}

TEST_F(SaveFolder, ReadingTellsMissingShortUnreadableAndWhole) {
    std::vector<uint8_t> bytes;
    // ReadFileStart is asked for the first 4 bytes: frShort still hands back what was there, frOk
    // hands back exactly 4 of a longer file, and a directory reads as frUnreadable.
    EXPECT_EQ(ReadFileStart(Path("none"), 4, bytes), frMissing);
    Put("short", "ab");
    EXPECT_EQ(ReadFileStart(Path("short"), 4, bytes), frShort);
    EXPECT_EQ(bytes, Bytes("ab"));
    Put("long", "abcdef");
    EXPECT_EQ(ReadFileStart(Path("long"), 4, bytes), frOk);
    EXPECT_EQ(bytes, Bytes("abcd"));
    fs::create_directory(Path("folder"));
    EXPECT_EQ(ReadFileStart(Path("folder"), 4, bytes), frUnreadable);
}

// A file that did not read whole is kept as ".bak" before it is written
// over; an empty one has nothing to keep; a good one needs no copy.
TEST_F(SaveFolder, ADamagedFileIsKeptBeforeTheFirstWriteOverIt) {
    const struct {
        const char* Content; // nullptr: no file
        bool Repaired;
        bool Backup;
    } cases[] = {
        {"short", false, true},     {"", false, false},       {nullptr, false, false},
        {"12345678", false, false}, {"12345678", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Content ? c.Content : "(none)");
        fs::remove(Path("X.sav"));
        fs::remove(Path("X.sav.bak"));
        if (c.Content) Put("X.sav", c.Content);
        TRecordFile file;
        file.Path = Path("X.sav");
        std::vector<uint8_t> bytes;
        // Read records how the file came in, and Write uses that to decide on the backup.
        file.Read(8, bytes);
        if (c.Repaired) file.MarkRepaired();
        std::string error;
        ASSERT_TRUE(file.Write(Bytes("ABCDEFGH"), error)) << error;
        EXPECT_EQ(Get("X.sav"), "ABCDEFGH");
        EXPECT_EQ(fs::exists(Path("X.sav.bak")), c.Backup);
        if (c.Backup) {
            EXPECT_EQ(Get("X.sav.bak"), c.Content);
        }
        // Only the first write over it: the copy stays the damaged file's.
        ASSERT_TRUE(file.Write(Bytes("IJKLMNOP"), error));
        if (c.Backup) {
            EXPECT_EQ(Get("X.sav.bak"), c.Content);
        }
    }
}

// What cannot be kept is not written over.
TEST_F(SaveFolder, NoBackupNoOverwrite) {
    fs::create_directory(Path("Y.sav"));
    TRecordFile file;
    file.Path = Path("Y.sav");
    std::vector<uint8_t> bytes;
    // A directory at the path reads as unreadable, so the first write owes a backup that cannot be
    // made.
    EXPECT_EQ(file.Read(8, bytes), frUnreadable);
    std::string error;
    EXPECT_FALSE(file.Write(Bytes("ABCDEFGH"), error));
    EXPECT_NE(error.find("could not"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory(Path("Y.sav")));
    // The backup is still owed, so a later write will again try to keep the file first.
    EXPECT_TRUE(file.BackupPending());
    EXPECT_NE(SaveFailureMessage("/s/Y.sav", error).find("/s/Y.sav"), std::string::npos);
}

// A process killed at any moment while it saves over and over leaves a
// save that loads, and is one whole record, never a mix of two.
TEST_F(SaveFolder, KilledWhileSavingLeavesASaveThatLoads) {
    const std::string path = Path("K.sav");
    // Every field of the record is n, so a file that mixed two records would show fields that
    // disagree.
    auto record = [](int32_t n) {
        TPlayerSaveRecord r;
        r.Score = n;
        r.Money = n;
        r.BestTimes.fill(n);
        return r;
    };
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, EncodePlayerSave(record(0)), error)) << error;
    // Fixed seed: each child is killed after 500 to 8499 microseconds, the same on every run.
    std::mt19937 random(9);
    int32_t seen = 0;
    for (int kill = 0; kill < 25; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child saves forever and never returns; only SIGKILL ends it, mid-save or between
        // saves.
        if (child == 0) {
            TPlayerProgress progress;
            std::string e;
            // Scores rise within a child and start 100000 higher per kill, so the saved score only
            // grows from one kill to the next.
            for (int32_t n = 1;; ++n) progress.Save(path, record(kill * 100000 + n), e);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500 + random() % 8000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        std::vector<uint8_t> bytes;
        ASSERT_EQ(ReadFileStart(path, PlayerSaveRecordSize, bytes), frOk) << "after kill " << kill;
        TPlayerSaveRecord loaded;
        ASSERT_TRUE(ReadPlayerSave(bytes.data(), bytes.size(), loaded));
        EXPECT_EQ(loaded.Money, loaded.Score);
        for (int32_t t : loaded.BestTimes) ASSERT_EQ(t, loaded.Score) << "a mix of two saves";
        // No kill may bring back an older save than the last one seen.
        EXPECT_GE(loaded.Score, seen);
        seen = loaded.Score;
    }
    EXPECT_GT(seen, 0);
}
