// Whole rounds through the driver: each objective won by one scripted swap
// on its small test level, the results window and its way out, and a round
// lost by waiting, read back from the driver's trace of scenes.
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

// A game folder of its own: the built game's pictures, sounds and texts, and
// the test levels compiled into its Levels folder.
class DriverRounds : public ::testing::Test {
protected:
    void SetUp() override {
        Folder = NewGameFolder("qm-driver-rounds-");
        ASSERT_FALSE(Folder.empty());
    }
    void TearDown() override { fs::remove_all(Folder); }

    // Compiles a test level into the folder; a round time above 0 replaces its own.
    void Level(const std::string& source, const std::string& name, int roundTime = 0) {
        TLevelRecord record;
        TLevelTextError error;
        const fs::path path = fs::path(QM_SOURCE_DIR) / "tests/board/levels" / source;
        ASSERT_TRUE(ParseLevelText(ReadText(path), record, error))
            << source << ":" << error.Line << ": " << error.Message;
        if (roundTime > 0) record.RoundTime = roundTime;
        ASSERT_TRUE(WriteLevelFile((Folder / "Levels" / (name + ".fll")).string(), record));
    }

    // Plays a level with a script; the exit status, stderr in err.
    int Play(const std::string& level, const std::string& script, std::string& err) {
        std::ofstream(Folder / "s.txt") << script;
        return RunDriver("--game-dir '" + Folder.string() + "' --play " + level + " --seed 3 --script '" +
                             (Folder / "s.txt").string() + "' --trace '" + (Folder / "trace.txt").string() +
                             "'",
                         Folder / "err.txt", err);
    }

    fs::path Folder;
};

// The objective window is sent away, the board filled, and the one swap of
// the test levels made: tiles (2,5) and (3,5).
const char* const WinScript = "frames 30\n"
                              "click 400 300\n"
                              "wait-scene gsMainGame 300\n"
                              "frames 120\n"
                              "click 284 297\n"
                              "click 330 297\n"
                              "wait-scene gsRoundClear 400\n"
                              "wait-scene gsStageResult 900\n"
                              "frames 60\n"
                              "click 400 441 # the results window's OK button\n"
                              "wait-scene gsLevelSel 200\n";

} // namespace

TEST_F(DriverRounds, EachObjectiveIsWonAndTheResultsLeadToTheLevelSelection) {
    const struct {
        const char* Source;
        const char* Level;
    } cases[] = {
        {"win-target.txt", "2-01"},
        {"win-collect.txt", "2-02"},
        {"win-flowers.txt", "2-03"},
        {"win-tiles.txt", "2-05"}, // a bonus stage follows 2-04
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Source);
        Level(c.Source, c.Level);
        std::string err;
        EXPECT_EQ(Play(c.Level, WinScript, err), 0) << err;
        EXPECT_EQ(SceneRuns(Folder / "trace.txt"),
                  (std::vector<std::string>{"gsObjectiveInfo", "gsMainGame", "gsRoundClear", "gsStageResult",
                                            "gsLevelSel"}));
    }
}

// Nothing is played: the clock runs out (the short round cut to 8 seconds),
// the board breaks up and the play-again question is asked.
TEST_F(DriverRounds, ARoundIsLostByWaiting) {
    Level("short-target.txt", "2-05", 8);
    std::string err;
    EXPECT_EQ(Play("2-05",
                   "frames 30\nclick 400 300\nwait-scene gsMainGame 300\nwait-scene gsTimeUp 600\n"
                   "wait-scene gsConfirmWindow 600\n",
                   err),
              0)
        << err;
    EXPECT_EQ(SceneRuns(Folder / "trace.txt"),
              (std::vector<std::string>{"gsObjectiveInfo", "gsMainGame", "gsTimeUp", "gsConfirmWindow"}));
}
