// The driver's per-frame board check over real play: random presses on the
// board of a started level, through the window's own wiring and drawing,
// break no rule of the board, its falling fruits or its drawing.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "app/DriverTestSupport.h"
#include "board/LevelFile.h"

namespace fs = std::filesystem;

namespace {

// Presses on random tiles and their neighbours (a swap, or a selection that
// moves on), some of them during the intro, with a few frames between.
std::string RandomPlay(unsigned seed, int moves) {
    std::mt19937 random(seed);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    std::ostringstream s;
    for (int i = 0; i < moves; ++i) {
        int X = pick(10) + 1, Y = pick(10) + 1;
        int dir = pick(4);
        int X2 = std::clamp(X + (dir == 0) - (dir == 1), 1, 10),
            Y2 = std::clamp(Y + (dir == 2) - (dir == 3), 1, 10);
        s << "click " << 215 + 46 * (X - 1) + 20 << " " << 90 + 46 * (Y - 1) + 20 << "\n";
        s << "click " << 215 + 46 * (X2 - 1) + 20 << " " << 90 + 46 * (Y2 - 1) + 20 << "\n";
        s << "frames " << pick(8) + 1 << "\n";
    }
    return s.str();
}

} // namespace

TEST(DriverRoundCheck, RandomPlayBreaksNoBoardRule) {
    if (!LevelsBuilt()) GTEST_SKIP() << "levels not built";
    const fs::path folder = NewTempFolder("qm-round-check-");
    ASSERT_FALSE(folder.empty());
    for (unsigned seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::ofstream(folder / "play.txt") << RandomPlay(seed, 120);
        std::string err;
        EXPECT_EQ(RunDriver("--play 1-01 --seed " + std::to_string(seed) + " --script '" +
                                (folder / "play.txt").string() + "' --frames 100",
                            folder / "err.txt", err),
                  0)
            << err;
        EXPECT_EQ(err.find("invariant"), std::string::npos) << err;
    }
    fs::remove_all(folder);
}

// A level the game reads but that can never be won (plums asked for where
// only four fruit colours fall): the first frame of its round fails the run.
TEST(DriverRoundCheck, AnUnwinnableLevelFailsTheRun) {
    if (!LevelsBuilt()) GTEST_SKIP() << "levels not built";
    const fs::path game = BuiltGameFolder();
    const fs::path folder = NewGameFolder("qm-round-level-");
    ASSERT_FALSE(folder.empty());
    TLevelRecord level;
    std::string message;
    ASSERT_EQ(ReadLevelFile((game / "Levels" / "1-01.fll").string(), level, message), lrOk) << message;
    level.Objective = goCollectFruits;
    level.FruitColorCount = 4;
    level.TargetPlums = 5;
    ASSERT_TRUE(WriteLevelFile((folder / "Levels" / "1-01.fll").string(), level));
    std::string err;
    EXPECT_EQ(RunDriver("--game-dir '" + folder.string() + "' --play 1-01 --frames 2", folder / "err.txt",
                        err, 120),
              1)
        << err;
    EXPECT_NE(err.find("the level cannot be played or won: TargetPlums asks for plums"), std::string::npos)
        << err;
    fs::remove_all(folder);
}
