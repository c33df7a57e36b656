// The driver's click-hint: it plays the move the board hints at, and only in
// a round in play.
#include "app/DriverTestSupport.h"
#include "app/shared/DriverScript.h"
#include "board/LevelFile.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A game folder with the built pictures, sounds and texts and one level of
// its own: four closed lockers at the bottom row, colours 1 1 2 1, every
// other tile unused, one fruit colour. The one move opens three lockers into
// three bananas in a row, which are collected, and three bananas win.
struct SmallBoardGame {
    fs::path Folder;
    SmallBoardGame() {
        const fs::path game = BuiltGameFolder();
        Folder = NewGameFolder("qm-click-hint-");
        if (Folder.empty()) return;
        TLevelRecord level;
        std::string message;
        if (ReadLevelFile((game / "Levels" / "1-01.fll").string(), level, message) != lrOk) return;
        for (int X = 1; X <= 10; ++X)
            for (int Y = 1; Y <= 10; ++Y) {
                TTileRecord& t = level.Grid.At(X, Y);
                t = TTileRecord{};
                t.ObjectKind = Y == 10 && X <= 4 ? okLocker : okUnused;
                t.LockerColor = X == 3 ? 2 : 1;
                t.BlasterColor = 1;
            }
        level.LockerFrames = {};
        level.Objective = goCollectFruits;
        level.FruitColorCount = 1;
        level.TargetBananas = 3;
        level.TargetStrawberries = 0;
        level.OneUniFruitEveryProb = 0;
        level.MaxUniFruitOnBoard = 0;
        WriteLevelFile((Folder / "Levels" / "1-02.fll").string(), level);
    }
    ~SmallBoardGame() {
        if (!Folder.empty()) fs::remove_all(Folder);
    }

    int Drive(const std::string& script, std::string& err) {
        std::ofstream(Folder / "s.txt") << script;
        return RunDriver("--game-dir '" + Folder.string() + "' --play 1-02 --script '" +
                             (Folder / "s.txt").string() + "'",
                         Folder / "err.txt", err, 120);
    }
};

} // namespace

TEST(DriverClickHint, PlaysTheHintedMoveOnlyInARoundInPlay) {
    if (!LevelsBuilt()) GTEST_SKIP() << "levels not built";
    SmallBoardGame game;
    ASSERT_FALSE(game.Folder.empty());
    const struct {
        const char* Name;
        const char* Script;
        int Status;
        const char* Err;
    } cases[] = {
        {"the hinted move wins",
         "click-hint\nexpect-scene gsObjectiveInfo\nwait-scene gsMainGame 1000\n"
         "click-hint\nwait-scene gsRoundClear 300\nclick-hint\nexpect-scene gsRoundClear\n",
         0, ""},
        {"waiting alone does not", "wait-scene gsMainGame 1000\nframes 420\nwait-scene gsRoundClear 300\n", 1,
         "wait-scene gsRoundClear 300: the scene is still gsMainGame"},
        {"click-hint takes no arguments", "click-hint 3\n", 2, "line 1: expected: click-hint"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string err;
        EXPECT_EQ(game.Drive(c.Script, err), c.Status) << err;
        if (*c.Err)
            EXPECT_NE(err.find(c.Err), std::string::npos) << err;
        else
            EXPECT_EQ(err, "");
    }
}

TEST(DriverScript, ClickHintIsACommandOfItsOwn) {
    std::vector<TScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(ParseDriverScript("click-hint # play the hint\n", commands, error)) << error;
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].Kind, scClickHint);
}

// The first level of the game, won by following the hints alone: the round
// ends in the results window. The seed fixes the fruits; the round time
// leaves a wide margin (about 1:44 of 5:00 with it).
TEST(DriverClickHint, TheFirstLevelIsWonByFollowingTheHints) {
    if (!LevelsBuilt()) GTEST_SKIP() << "levels not built";
    const fs::path dir = NewTempFolder("qm-hints-only-");
    ASSERT_FALSE(dir.empty());
    std::string script = "wait-scene gsMainGame 400\n";
    for (int i = 0; i < 40; ++i) script += "click-hint\n";
    script += "wait-scene gsStageResult 3000\n";
    std::ofstream(dir / "s.txt") << script;
    std::string err;
    EXPECT_EQ(RunDriver("--play 1-01 --seed 3 --save-dir '" + (dir / "save").string() + "' --script '" +
                            (dir / "s.txt").string() + "'",
                        dir / "err.txt", err, 600),
              0)
        << err;
    fs::remove_all(dir);
}
