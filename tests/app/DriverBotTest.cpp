// The bot through the driver program: it wins the first level within its
// round time, writes one JSON line per round and a summary, the built levels
// pass a short validation, and a level nobody wins fails it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/DriverTestSupport.h"
#include "board/LevelText.h"

namespace fs = std::filesystem;

namespace {

// The text of a JSON field of one flat line ("" when it is missing); a
// string's quotes are dropped.
std::string Field(const std::string& Line, const std::string& Name) {
    const std::string key = "\"" + Name + "\":";
    const size_t at = Line.find(key);
    if (at == std::string::npos) return "";
    size_t begin = at + key.size();
    if (Line[begin] == '"') {
        const size_t end = Line.find('"', begin + 1);
        return Line.substr(begin + 1, end - begin - 1);
    }
    const size_t end = Line.find_first_of(",}", begin);
    return Line.substr(begin, end - begin);
}

std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> lines;
    std::istringstream in(Text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class DriverBot : public ::testing::Test {
protected:
    void SetUp() override {
        Folder = NewGameFolder("qm-driver-bot-");
        ASSERT_FALSE(Folder.empty());
    }
    void TearDown() override { fs::remove_all(Folder); }

    void Level(const std::string& Source, const std::string& Name) {
        TLevelRecord record;
        TLevelTextError error;
        const fs::path path = fs::path(QM_SOURCE_DIR) / "tests/board/levels" / Source;
        ASSERT_TRUE(ParseLevelText(ReadText(path), record, error))
            << Source << ":" << error.Line << ": " << error.Message;
        ASSERT_TRUE(WriteLevelFile((Folder / "Levels" / (Name + ".fll")).string(), record));
    }

    // The driver with the bot on a game folder (the test's own unless given);
    // the exit status, stdout in Out and stderr in Err.
    int Bot(const std::string& Arguments, std::string& Out, std::string& Err,
            const fs::path& GameFolder = {}) {
        const fs::path game = GameFolder.empty() ? Folder : GameFolder;
        const std::string command = "timeout 300 '" QM_DRIVER_PATH "' --bot --no-draw --game-dir '" +
                                    game.string() + "' " + Arguments + " >'" + (Folder / "out.txt").string() +
                                    "' 2>'" + (Folder / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        Out = ReadText(Folder / "out.txt");
        Err = ReadText(Folder / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path Folder;
};

} // namespace

TEST_F(DriverBot, WinsTheFirstLevelWithinItsRoundTime) {
    if (!LevelsBuilt()) GTEST_SKIP() << "the game's levels are not built";
    std::string out, err;
    ASSERT_EQ(Bot("--play 1-01 --seed 5", out, err, BuiltGameFolder()), 0) << err;
    const std::vector<std::string> lines = Lines(out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(Field(lines[0], "level"), "1-01");
    EXPECT_EQ(Field(lines[0], "won"), "true") << lines[0];
    EXPECT_LE(std::stoi(Field(lines[0], "seconds")), std::stoi(Field(lines[0], "round_time"))) << lines[0];
    EXPECT_EQ(Field(lines[0], "violations"), "0");
}

// Every round a line with its own seed, the levels of --play all in turn;
// then a summary per level and one for the run, and the table.
TEST_F(DriverBot, RoundsWriteOneJsonLineEachAndASummary) {
    Level("win-target.txt", "2-01");
    Level("win-collect.txt", "2-02");
    std::string out, err;
    ASSERT_EQ(Bot("--play all --rounds 2 --seed 7 --table", out, err), 0) << err;
    const std::vector<std::string> lines = Lines(out);
    ASSERT_GE(lines.size(), 7u) << out;
    const char* const levels[] = {"2-01", "2-02", "2-01", "2-02"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(lines[size_t(i)]);
        EXPECT_EQ(Field(lines[size_t(i)], "level"), levels[i]);
        EXPECT_EQ(Field(lines[size_t(i)], "seed"), std::to_string(7 + i));
        EXPECT_EQ(Field(lines[size_t(i)], "won"), "true");
        EXPECT_EQ(Field(lines[size_t(i)], "round_time"), "60");
        EXPECT_EQ(Field(lines[size_t(i)], "medal"), "mdGold");
        EXPECT_EQ(Field(lines[size_t(i)], "violations"), "0");
        for (const char* name : {"frames", "seconds", "score", "money", "moves", "presses"})
            EXPECT_NE(Field(lines[size_t(i)], name), "") << name;
        EXPECT_GE(std::stoi(Field(lines[size_t(i)], "moves")), 1);
        // The moves by the kind of each planner.
        EXPECT_NE(lines[size_t(i)].find("\"actions\":{\"swap\":"), std::string::npos);
    }
    EXPECT_EQ(Field(lines[4], "summary"), "level");
    EXPECT_EQ(Field(lines[4], "level"), "2-01");
    EXPECT_EQ(Field(lines[4], "rounds"), "2");
    EXPECT_EQ(Field(lines[4], "win_rate"), "1.00");
    EXPECT_EQ(Field(lines[5], "level"), "2-02");
    EXPECT_EQ(Field(lines[6], "summary"), "run");
    EXPECT_EQ(Field(lines[6], "rounds"), "4");
    for (const char* name : {"frames", "frames_per_second", "frames_per_cpu_second", "peak_memory_kb"})
        EXPECT_NE(Field(lines[6], name), "") << name;
    EXPECT_NE(out.find("level  rounds   won   rate"), std::string::npos) << out;
}

// What make test runs: every level of the built game a few times, each won
// in at least a fifth of its rounds, no rule of the game broken.
TEST_F(DriverBot, TheBuiltLevelsPassAShortValidation) {
    if (!LevelsBuilt()) GTEST_SKIP() << "the game's levels are not built";
    std::string out, err;
    EXPECT_EQ(Bot("--play all --rounds 3 --require-wins 20 --table", out, err, BuiltGameFolder()), 0)
        << out << err;
    EXPECT_EQ(out.find("too few wins"), std::string::npos) << out;
}

// Five thousand fruits in six seconds: the validation fails on that level
// alone; without a required win rate the run itself passes.
TEST_F(DriverBot, ALevelNobodyWinsFailsTheValidation) {
    Level("unwinnable.txt", "2-01");
    Level("win-target.txt", "2-02");
    std::string out, err;
    EXPECT_EQ(Bot("--play all --rounds 2 --require-wins 20 --table", out, err), 1) << out << err;
    bool unwinnableFlagged = false, otherFlagged = false;
    for (const std::string& line : Lines(out)) {
        if (line.rfind("2-01 ", 0) == 0) unwinnableFlagged = line.find("too few wins") != std::string::npos;
        if (line.rfind("2-02 ", 0) == 0) otherFlagged = line.find("too few wins") != std::string::npos;
    }
    EXPECT_TRUE(unwinnableFlagged) << out;
    EXPECT_FALSE(otherFlagged) << out;
    EXPECT_EQ(Bot("--play all --rounds 2", out, err), 0) << out << err;
}

// Each round starts from its own seed: the third round of a run plays
// exactly as a run of that round alone.
TEST_F(DriverBot, ARoundPlaysTheSameAloneWithItsSeed) {
    Level("short-target.txt", "2-01");
    std::string out, err;
    ASSERT_EQ(Bot("--play 2-01 --rounds 3 --seed 4", out, err), 0) << err;
    const std::vector<std::string> run = Lines(out);
    ASSERT_GE(run.size(), 3u);
    ASSERT_EQ(Bot("--play 2-01 --rounds 1 --seed 6", out, err), 0) << err;
    const std::vector<std::string> alone = Lines(out);
    ASSERT_GE(alone.size(), 1u);
    EXPECT_EQ(Field(run[2], "seed"), "6");
    EXPECT_EQ(run[2], alone[0]);
}

// A round the script starts through the menus is the bot's as well: it
// sends the objective window away and wins while the script waits.
TEST_F(DriverBot, TakesOverARoundStartedThroughTheMenus) {
    if (!LevelsBuilt()) GTEST_SKIP() << "the game's levels are not built";
    std::ofstream(Folder / "menus.txt") << "wait-scene gsSplash 400\n"
                                           "frames 170\n"
                                           "click 400 300\n"
                                           "wait-scene gsAddInitialPlayer 200\n"
                                           "frames 30\n"
                                           "text Bot\n"
                                           "key enter\n"
                                           "wait-scene gsMenu 100\n"
                                           "frames 30\n"
                                           "click-button PlayButton\n"
                                           "wait-scene gsMap 100\n"
                                           "frames 40\n"
                                           "click-island 1\n"
                                           "click-button MapEnterButton\n"
                                           "wait-scene gsObjectiveInfo 100\n"
                                           "wait-scene gsStageResult 9000\n";
    std::string out, err;
    ASSERT_EQ(Bot("--script '" + (Folder / "menus.txt").string() + "'", out, err, BuiltGameFolder()), 0)
        << err;
    const std::vector<std::string> lines = Lines(out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(Field(lines[0], "level"), "1-01");
    EXPECT_EQ(Field(lines[0], "won"), "true");
}
