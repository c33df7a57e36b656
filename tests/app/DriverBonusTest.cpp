// The bonus stage through the driver: a won level after which a stage
// follows leads into it, a script clicks the ladybugs the stage points at
// (letter carriers first), the results show the money, and the money and
// the played stage are in the player's file when the driver ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/DriverTestSupport.h"
#include "board/LevelText.h"

namespace fs = std::filesystem;

namespace {

int32_t ReadI32(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | uint8_t(bytes[at + size_t(i)]);
    return int32_t(v);
}

} // namespace

TEST(DriverBonus, AWonLevelLeadsIntoTheStageWhoseMoneyReachesThePlayer) {
    if (!LevelsBuilt()) GTEST_SKIP() << "the game's data is not built";
    const fs::path folder = NewGameFolder("qm-driver-bonus-");
    ASSERT_FALSE(folder.empty());
    // The one-swap level of the win tests, as level 5 of the first island: a
    // bonus stage follows it.
    TLevelRecord record;
    TLevelTextError error;
    ASSERT_TRUE(ParseLevelText(ReadText(fs::path(QM_SOURCE_DIR) / "tests/board/levels/win-target.txt"),
                               record, error))
        << error.Message;
    ASSERT_TRUE(WriteLevelFile((folder / "Levels" / "1-05.fll").string(), record));
    std::string script = "frames 30\n"
                         "click 400 300\n"
                         "wait-scene gsMainGame 300\n"
                         "frames 120\n"
                         "click 284 297\n"
                         "click 330 297\n"
                         "wait-scene gsStageResult 900\n"
                         "frames 60\n"
                         "click-button WindowOKButton\n"
                         "wait-scene gsObjectiveInfo 200\n"
                         "frames 40\n"
                         "click 400 300\n"
                         "wait-scene gsBonusStage 200\n"
                         "frames 10\n"
                         "expect-drawn BonusStageClock\n";
    // A minute of clicking, a click every sixth of a second.
    for (int i = 0; i < 420; ++i) script += "click-ladybug\nframes 5\n";
    script += "wait-scene gsStageResult 400\n"
              "frames 60\n"
              "expect-drawn BonusLetters\n"
              "click-button WindowOKButton\n"
              "wait-scene gsLevelSel 200\n"
              "frames 60\n"
              "click-button LevelSelMapButton\n"
              "wait-scene gsMap 200\n"
              "frames 30\n"
              "expect-drawn MoneyPanel\n";
    std::ofstream(folder / "s.txt") << script;
    std::string err;
    const int status =
        RunDriver("--game-dir '" + folder.string() + "' --save-dir '" + (folder / "save").string() +
                      "' --play 1-05 --seed 3 --script '" + (folder / "s.txt").string() + "' --trace '" +
                      (folder / "trace.txt").string() + "'",
                  folder / "err.txt", err);
    EXPECT_EQ(status, 0) << err;
    EXPECT_EQ(SceneRuns(folder / "trace.txt"),
              (std::vector<std::string>{"gsObjectiveInfo", "gsMainGame", "gsRoundClear", "gsStageResult",
                                        "gsObjectiveInfo", "gsBonusStage", "gsStageResult", "gsLevelSel",
                                        "gsMap"}));
    // The driver's default player is saved at the end: the round's gold
    // money (1050 on the first island) and what at least fifty ladybugs
    // brought, and the stage after 1-05 played.
    const std::string save = ReadText(folder / "save" / "VODUZ.sav");
    ASSERT_EQ(save.size(), 1360u);
    EXPECT_GE(ReadI32(save, 604), 1050 + 50 * 4);
    EXPECT_EQ(save[756 + 4], 1);
    EXPECT_EQ(save[756 + 10], 0); // the stage after 1-11 is still to come
    fs::remove_all(folder);
}
