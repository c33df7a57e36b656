// The boss rounds through the driver: each island's monster is loaded from
// its folder and drawn walking under the board, and a monster round is won
// by the fruits the hinted moves drop on it, every frame keeping the board's
// and the bosses' rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/DriverTestSupport.h"
#include "board/LevelFile.h"
#include "board/LevelText.h"

namespace fs = std::filesystem;

namespace {

class DriverBoss : public ::testing::Test {
protected:
    void SetUp() override {
        if (!LevelsBuilt()) GTEST_SKIP() << "the game's assets are not built";
        Folder = NewGameFolder("qm-driver-boss-");
        ASSERT_FALSE(Folder.empty());
    }
    void TearDown() override {
        if (!Folder.empty()) fs::remove_all(Folder);
    }

    // Compiles a boss test level as the last level of its island; an energy
    // above 0 replaces its own.
    void Level(const std::string& source, int island, int energy = 0) {
        TLevelRecord record;
        TLevelTextError error;
        const fs::path path = fs::path(QM_SOURCE_DIR) / "tests/board/levels" / source;
        ASSERT_TRUE(ParseLevelText(ReadText(path), record, error))
            << source << ":" << error.Line << ": " << error.Message;
        if (energy > 0) record.MonsterEnergy = energy;
        ASSERT_TRUE(WriteLevelFile((Folder / "Levels" / LevelFileName(island, 20)).string(), record));
    }

    int Play(int island, const std::string& script, std::string& err) {
        std::ofstream(Folder / "s.txt") << script;
        return RunDriver("--game-dir '" + Folder.string() + "' --play " + std::to_string(island) +
                             "-20 --seed 3 --script '" + (Folder / "s.txt").string() + "' --trace '" +
                             (Folder / "trace.txt").string() + "'",
                         Folder / "err.txt", err);
    }

    fs::path Folder;
};

} // namespace

TEST_F(DriverBoss, EachIslandsMonsterWalksUnderTheBoard) {
    const char* const monsters[5] = {"bird", "lizard", "kong", "fish", "lion"};
    const char* const bodies[5] = {"BirdBody_Side", "LizardBody_Side", "KongBody_Side", "FishBody_Side",
                                   "LionBody_Side"};
    for (int island = 1; island <= 5; ++island) {
        SCOPED_TRACE(monsters[island - 1]);
        Level(std::string("boss-") + monsters[island - 1] + ".txt", island);
        std::string err;
        const std::string script = std::string("frames 30\n"
                                               "click 400 300\n"
                                               "wait-scene gsMainGame 300\n"
                                               "frames 60\n"
                                               "expect-drawn ") +
                                   bodies[island - 1] +
                                   " 0\n"
                                   "expect-drawn MonsterShadow\n"
                                   "expect-drawn MonsterEnergy\n"
                                   "frames 120\n";
        EXPECT_EQ(Play(island, script, err), 0) << err;
    }
}

TEST_F(DriverBoss, HintedMovesKnockTheMonsterOutAndWinTheRound) {
    Level("boss-bird.txt", 1, 2);
    std::string script = "frames 30\nclick 400 300\nwait-scene gsMainGame 300\nframes 40\n";
    // A hint clicked once the round is won does nothing.
    for (int i = 0; i < 25; ++i) script += "click-hint\nframes 20\n";
    // The knocked-out monster lies under its stars behind the results.
    script += "frames 100\nexpect-drawn KOStar\n";
    std::string err;
    EXPECT_EQ(Play(1, script, err), 0) << err;
    const std::vector<std::string> runs = SceneRuns(Folder / "trace.txt");
    EXPECT_NE(std::find(runs.begin(), runs.end(), "gsRoundClear"), runs.end());
}
