// Worms in the whole game through the driver: on the worm test level, random
// play brings waves of worms that crawl, burrow and are hit, and every frame
// keeps the board's and the worms' rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "app/DriverTestSupport.h"
#include "board/LevelText.h"

namespace fs = std::filesystem;

namespace {

// Swaps of random neighbours over the whole board, a few frames apart.
std::string RandomSwaps(unsigned seed, int moves) {
    std::mt19937 random(seed);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    std::ostringstream s;
    s << "frames 30\nclick 400 300\nwait-scene gsMainGame 300\nframes 100\n";
    for (int i = 0; i < moves; ++i) {
        // By halfway the cleared fruits have brought worms: one is on show.
        if (i == moves / 2) s << "wait-drawn Worm* 1000\n";
        const int X = pick(10) + 1, Y = pick(10) + 1, dir = pick(4);
        const int X2 = X + (dir == 0) - (dir == 1), Y2 = Y + (dir == 2) - (dir == 3);
        s << "click " << 215 + 46 * (X - 1) + 23 << " " << 90 + 46 * (Y - 1) + 23 << "\n";
        s << "click " << 215 + 46 * (X2 - 1) + 23 << " " << 90 + 46 * (Y2 - 1) + 23 << "\n";
        s << "frames " << pick(12) + 4 << "\n";
    }
    return s.str();
}

} // namespace

TEST(DriverWorms, RandomPlayWithWormsBreaksNoRule) {
    if (!LevelsBuilt()) GTEST_SKIP() << "levels not built";
    const fs::path folder = NewGameFolder("qm-driver-worms-");
    ASSERT_FALSE(folder.empty());
    TLevelRecord record;
    TLevelTextError error;
    ASSERT_TRUE(
        ParseLevelText(ReadText(fs::path(QM_SOURCE_DIR) / "tests/board/levels/worms.txt"), record, error))
        << error.Line << ": " << error.Message;
    ASSERT_TRUE(WriteLevelFile((folder / "Levels" / "2-01.fll").string(), record));
    std::ofstream(folder / "play.txt") << RandomSwaps(11, 260);
    std::string err;
    EXPECT_EQ(RunDriver("--game-dir '" + folder.string() + "' --play 2-01 --seed 4 --script '" +
                            (folder / "play.txt").string() + "' --frames 200",
                        folder / "err.txt", err),
              0)
        << err;
    EXPECT_EQ(err.find("invariant"), std::string::npos) << err;
    fs::remove_all(folder);
}
