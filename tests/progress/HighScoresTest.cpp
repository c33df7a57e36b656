/*
 * Checks THighScores ranking and file round trips, and the file handling of TGameOptions. Table
 * and Rows turn lists of pairs into a filled table and back into ranked rows. Each file test works
 * in its own TempFolder, which is removed when it goes out of scope. Load on a missing or
 * too-short file reports success, keeps the defaults and writes a full default file at once.
 */
#include "progress/HighScores.h"

#include "progress/GameOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Entries are submitted in list order to a fresh table, so later entries meet the earlier ones.
THighScores Table(std::vector<std::pair<std::string, int>> entries) {
    THighScores scores;
    for (auto& [name, score] : entries) scores.Submit(name, score);
    return scores;
}

std::vector<std::pair<std::string, int>> Rows(const THighScores& s) {
    std::vector<std::pair<std::string, int>> rows;
    // Ranks are 1-based and run from 1 to HighScoreCount, five in these tables.
    for (int n = 1; n <= HighScoreCount; ++n) rows.push_back({s.EntryName(n), s.EntryScore(n)});
    return rows;
}

struct TempFolder {
    // The process id keeps test processes that run at the same time out of each other's folder.
    // The constructor clears anything left from an earlier run.
    fs::path Path = fs::temp_directory_path() / ("qm-scores-" + std::to_string(::getpid()));
    TempFolder() {
        fs::remove_all(Path);
        fs::create_directories(Path);
    }
    ~TempFolder() { fs::remove_all(Path); }
    // Returns the full path of a file inside the folder, as a string ready for the file name
    // fields.
    std::string operator/(const char* name) const { return (Path / name).string() + ""; }
};

} // namespace

TEST(HighScores, SubmittingTable) {
    using R = std::vector<std::pair<std::string, int>>;
    const R fresh = {
        {"ANONYMOUS", 0}, {"ANONYMOUS", 0}, {"ANONYMOUS", 0}, {"ANONYMOUS", 0}, {"ANONYMOUS", 0}};
    // Names are stored upper-case, and a listed name is matched without regard to case.
    EXPECT_EQ(Rows(THighScores{}), fresh);
    // A new name takes the first place it beats; a zero never enters.
    EXPECT_EQ(Rows(Table({{"anna", 500}})),
              (R{{"ANNA", 500}, {"ANONYMOUS", 0}, {"ANONYMOUS", 0}, {"ANONYMOUS", 0}, {"ANONYMOUS", 0}}));
    EXPECT_EQ(Rows(Table({{"ANNA", 0}})), fresh);
    // A lower score of a listed name changes nothing; a higher one moves it up, never twice.
    EXPECT_EQ(Rows(Table({{"ANNA", 500}, {"BOB", 300}, {"anna", 200}})),
              (R{{"ANNA", 500}, {"BOB", 300}, {"ANONYMOUS", 0}, {"ANONYMOUS", 0}, {"ANONYMOUS", 0}}));
    EXPECT_EQ(Rows(Table({{"ANNA", 200}, {"BOB", 300}, {"Anna", 500}})),
              (R{{"ANNA", 500}, {"BOB", 300}, {"ANONYMOUS", 0}, {"ANONYMOUS", 0}, {"ANONYMOUS", 0}}));
    // 900, 500, 500, 300, 0 and a new 500: fourth, the 0 drops out.
    EXPECT_EQ(Rows(Table({{"A", 900}, {"B", 500}, {"C", 500}, {"D", 300}, {"E", 500}})),
              (R{{"A", 900}, {"B", 500}, {"C", 500}, {"E", 500}, {"D", 300}}));
    // Here F at 100 is pushed out instead of D.
    EXPECT_EQ(Rows(Table({{"A", 900}, {"B", 500}, {"C", 500}, {"D", 300}, {"F", 100}, {"E", 500}})),
              (R{{"A", 900}, {"B", 500}, {"C", 500}, {"E", 500}, {"D", 300}}));
    // A full table of better scores keeps a lower one out.
    EXPECT_EQ(Rows(Table({{"A", 9}, {"B", 8}, {"C", 7}, {"D", 6}, {"E", 5}, {"F", 4}})),
              (R{{"A", 9}, {"B", 8}, {"C", 7}, {"D", 6}, {"E", 5}}));
    THighScores s = Table({{"ANNA", 1234}});
    EXPECT_EQ(s.NameText(1), "ANNA");
    // ScoreText writes the plain number, without separators.
    EXPECT_EQ(s.ScoreText(1), "1234");
}

TEST(HighScores, AFreshTableIsWrittenAtOnceAndReadBack) {
    TempFolder folder;
    THighScores scores;
    scores.NormalModeFileName = folder / "HighScores.dat";
    std::string error;
    ASSERT_TRUE(scores.Load(error)) << error;
    // Load creates the missing file at its full size of 1300 bytes.
    EXPECT_EQ(fs::file_size(scores.NormalModeFileName), 1300u);
    scores.Submit("ANNA", 42);
    ASSERT_TRUE(scores.Save(error));
    THighScores again;
    again.NormalModeFileName = scores.NormalModeFileName;
    ASSERT_TRUE(again.Load(error));
    EXPECT_EQ(Rows(again), Rows(scores));
    // A short file counts as missing: the defaults, the short one kept.
    std::ofstream(scores.NormalModeFileName, std::ios::binary) << "short";
    THighScores third;
    third.NormalModeFileName = scores.NormalModeFileName;
    ASSERT_TRUE(third.Load(error));
    EXPECT_EQ(third.EntryName(1), "ANONYMOUS");
    EXPECT_EQ(fs::file_size(scores.NormalModeFileName), 1300u);
    EXPECT_EQ(fs::file_size(scores.NormalModeFileName + ".bak"), 5u);
}

// TGameOptions behaves the same way: no file gives the defaults and a 16-byte file written at
// once.
TEST(GameOptions, DefaultsWrittenAtOncePaddingKeptShortFileMissing) {
    TempFolder folder;
    TGameOptions options;
    options.SaveFilePath = folder.Path.string() + "/";
    std::string error;
    ASSERT_TRUE(options.Load(error)) << error;
    EXPECT_TRUE(options.Sound && options.Music && options.FullScreen);
    EXPECT_EQ(options.SFXVolume, 80);
    EXPECT_EQ(options.MusicVolume, 70);
    EXPECT_EQ(options.PlayerIndex, 1);
    EXPECT_EQ(fs::file_size(options.Path()), 16u);
    // The padding read comes back as it was.
    std::ofstream(options.Path(), std::ios::binary)
        .write("\x00\x01\xAA\xBB\x0A\x00\x00\x00\x14\x00\x00\x00\x00\x03\xCC\xDD", 16);
    TGameOptions read;
    read.SaveFilePath = options.SaveFilePath;
    ASSERT_TRUE(read.Load(error));
    EXPECT_FALSE(read.Sound);
    EXPECT_TRUE(read.Music);
    EXPECT_EQ(read.HeardSfxVolume(), 0);
    EXPECT_EQ(read.HeardMusicVolume(), 20);
    EXPECT_FALSE(read.FullScreen);
    EXPECT_EQ(read.PlayerIndex, 3);
    read.SFXVolume = 50;
    ASSERT_TRUE(read.Save(error));
    std::ifstream in(options.Path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // After Save, the file differs from the bytes that were read only where SFXVolume is stored.
    // The other bytes are kept as read.
    EXPECT_EQ(bytes, std::string("\x00\x01\xAA\xBB\x32\x00\x00\x00\x14\x00\x00\x00\x00\x03\xCC\xDD", 16));
    // Short: the defaults.
    std::ofstream(options.Path(), std::ios::binary) << "\x00\x00";
    TGameOptions shortFile;
    shortFile.SaveFilePath = options.SaveFilePath;
    ASSERT_TRUE(shortFile.Load(error));
    EXPECT_TRUE(shortFile.Sound);
    EXPECT_EQ(fs::file_size(options.Path()), 16u);
}
