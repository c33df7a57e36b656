// The whole way a new player walks, through the driver and the built game: the
// first start asks for a name, the menu's Play leads to the map, island 1 to
// its first level, the won round's results to the level selection with the
// medal and the next level open; a second start with the same save folder
// finds the medal there.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/DriverTestSupport.h"

namespace fs = std::filesystem;

namespace {

class DriverLoop : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path game = fs::path(QM_DRIVER_PATH).parent_path();
        if (!fs::exists(game / "Levels" / "1-01.fll") || !fs::exists(game / "Images"))
            GTEST_SKIP() << "the game folder is not built";
        Folder = NewTempFolder("qm-driver-loop-");
        ASSERT_FALSE(Folder.empty());
    }
    void TearDown() override {
        if (!Folder.empty()) fs::remove_all(Folder);
    }

    // One session on the save folder; the exit status, stderr in err.
    int Session(const std::string& script, std::string& err) {
        std::ofstream(Folder / "s.txt") << script;
        return RunDriver("--save-dir '" + (Folder / "save").string() + "' --seed 5 --script '" +
                             (Folder / "s.txt").string() + "' --trace '" + (Folder / "trace.txt").string() +
                             "'",
                         Folder / "err.txt", err, 600);
    }

    fs::path Folder;
};

// The first session. The quick-levels name makes one match win a level; the
// first swap of level 1-01 is the guided one, tiles (5,4) and (5,5).
const char* const FirstSession = R"(wait-scene gsSplash 400
frames 170
click 400 300
wait-scene gsAddInitialPlayer 200
frames 30
text brisk stage
key enter
wait-scene gsPlayerSelect 50
frames 20
click-button NameListNewButton
wait-scene gsAddPlayer 50
frames 20
text Мила
key enter
wait-scene gsPlayerSelect 50
frames 20
click-button WindowOKButton
wait-scene gsMenu 100
frames 40
click-button PlayButton
wait-scene gsMap 100
frames 40
click-island 1
frames 2
click-button MapEnterButton
wait-scene gsObjectiveInfo 100
frames 30
click 400 300
wait-scene gsMainGame 300
frames 120
click 422 251
frames 2
click 422 297
wait-scene gsRoundClear 300
wait-scene gsStageResult 400
frames 60
click-button WindowOKButton
wait-scene gsLevelSel 200
frames 40
# level 1 wears its medal (gold: the quick level took a second), level 2 is open, level 3 is not
expect-drawn LevelSelDotMedal 2
expect-drawn LevelDot 0
click-dot 3
click-dot 2
frames 2
click-button LevelSelPlayButton
wait-scene gsObjectiveInfo 100
expect-file МИЛА.sav
)";

// The second session: the player is found, island 1 opens on its level
// selection, level 1 wears its medal.
const char* const SecondSession = R"(wait-scene gsSplash 400
frames 170
click 400 300
wait-scene gsMenu 200
frames 40
click-button PlayButton
wait-scene gsMap 100
frames 40
click-button MapEnterButton
wait-scene gsLevelSel 100
frames 40
expect-drawn LevelSelDotMedal 2
click-dot 1
frames 2
expect-drawn LevelSelMedal 2
click-button LevelSelMapButton
wait-scene gsMap 100
frames 40
click-button MapMenuButton
wait-scene gsMenu 100
)";

} // namespace

TEST_F(DriverLoop, FromTheFirstStartToTheSecondLevelAndBackWithTheMedal) {
    std::string err;
    ASSERT_EQ(Session(FirstSession, err), 0) << err;
    const std::vector<std::string> first = SceneRuns(Folder / "trace.txt");
    const std::vector<std::string> expected = {"gsCompanyLogos", "gsSplash",       "gsAddInitialPlayer",
                                               "gsPlayerSelect", "gsAddPlayer",    "gsPlayerSelect",
                                               "gsMenu",         "gsMap",          "gsObjectiveInfo",
                                               "gsMainGame",     "gsRoundClear",   "gsStageResult",
                                               "gsLevelSel",     "gsObjectiveInfo"};
    EXPECT_EQ(first, expected);

    // The player's file: the best time of 1-01, island 1 entered and announced.
    const std::string save = ReadText(Folder / "save" / "МИЛА.sav");
    ASSERT_EQ(save.size(), 1360u);
    int32_t best = 0;
    std::memcpy(&best, save.data(), 4);
    EXPECT_GT(best, 0);
    EXPECT_EQ(save[704], 1); // IslandsEntered[0]
    EXPECT_EQ(save[715], 1); // IslandsAnnounced[0]

    ASSERT_EQ(Session(SecondSession, err), 0) << err;
    EXPECT_EQ(SceneRuns(Folder / "trace.txt"),
              (std::vector<std::string>{"gsCompanyLogos", "gsSplash", "gsMenu", "gsMap", "gsLevelSel",
                                        "gsMap", "gsMenu"}));
}
