// The garden through the driver, as a player reaches it: a player with money
// (a save folder made for the test) goes from the menu to the map, enters the
// heroine's island, buys an item in each of the shop's four tabs and sees
// them placed; a second run on the same save folder finds them still there.
#include "DriverTestSupport.h"

#include <gtest/gtest.h>

#include "progress/SaveRecords.h"

namespace fs = std::filesystem;

namespace {

// From the splash to the garden through the menu and the map.
const char* const ToTheGarden = "wait-scene gsSplash 400\n"
                                "frames 170\n"
                                "click 400 300\n"
                                "wait-scene gsMenu 300\n"
                                "frames 40\n"
                                "click-button PlayButton\n"
                                "wait-scene gsMap 100\n"
                                "frames 40\n"
                                "click-island 6\n"
                                "frames 2\n"
                                "click-button MapEnterButton\n"
                                "wait-scene gsQuennaIsland 100\n"
                                "frames 40\n";

// The shop opened, tab T chosen (the window rests at 194, 32; its tabs at
// x + 14, 95, 191 and 282, y + 46), its first row bought (its button at
// x + 190, y + 76 + 98; a click on the button's picture would take the
// topmost of the three rows).
std::string BuyOnTab(int Tab) {
    static const int tabX[4] = {14, 95, 191, 282};
    return "click-button ShopButton\n"
           "frames 30\n"
           "click " +
           std::to_string(194 + tabX[Tab - 1] + 30) + " " + std::to_string(32 + 46 + 20) +
           "\n"
           "frames 2\n"
           "expect-drawn BuyItemButton\n"
           "click " +
           std::to_string(194 + 190 + 60) + " " + std::to_string(32 + 76 + 98 + 17) +
           "\n"
           "wait-scene gsQuennaIsland 60\n"
           "frames 10\n";
}

const char* const Bought = "expect-drawn QuenSakuraTree1\n"
                           "expect-drawn QuenSunFlowers\n"
                           "expect-drawn QuenCastleBase\n"
                           "expect-drawn QuenBlueButterfly\n";

} // namespace

TEST(DriverGarden, ItemsBoughtInEachTabAreThereAfterARestart) {
    if (!LevelsBuilt()) GTEST_SKIP() << "the game's levels are not built";
    const fs::path folder = NewTempFolder("qm-garden-");
    ASSERT_FALSE(folder.empty());
    const fs::path save = folder / "save";
    fs::create_directories(save);
    auto write = [&](const char* name, const std::vector<uint8_t>& bytes) {
        std::ofstream(save / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    };
    write("Names.dat", EncodeNameList({"ANNA"}));
    TGameOptionsRecord options;
    options.FullScreen = false;
    options.PlayerIndex = 1;
    write("Options.dat", EncodeGameOptions(options));
    TPlayerSaveRecord player;
    player.Money = 60000;
    player.BestTimes[0] = 30;
    for (int i = 0; i < 64; ++i) player.ShopItemStates[size_t(2 * i)] = 1;
    write("ANNA.sav", EncodePlayerSave(player));

    std::string script = ToTheGarden;
    for (int tab = 1; tab <= 4; ++tab) script += BuyOnTab(tab);
    script += "frames 40\n";
    script += Bought;
    std::ofstream(folder / "s1.txt") << script;
    std::string err;
    EXPECT_EQ(RunDriver("--save-dir '" + save.string() + "' --script '" + (folder / "s1.txt").string() + "'",
                        folder / "err1.txt", err),
              0)
        << err;

    // What the first run wrote: the money spent and the four objects placed.
    std::ifstream in(save / "ANNA.sav", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TPlayerSaveRecord after;
    ASSERT_TRUE(ReadPlayerSave(bytes.data(), bytes.size(), after));
    EXPECT_EQ(after.Money, 60000 - 650 - 850 - 900 - 950);
    EXPECT_EQ(after.IslandObjectsPlaced[8], 1);  // the first sakura
    EXPECT_EQ(after.IslandObjectsPlaced[40], 1); // the sunflowers
    EXPECT_EQ(after.IslandObjectsPlaced[10], 1); // the castle's base

    std::ofstream(folder / "s2.txt") << std::string(ToTheGarden) + Bought + "expect-drawn QuenPond\n";
    EXPECT_EQ(RunDriver("--save-dir '" + save.string() + "' --script '" + (folder / "s2.txt").string() + "'",
                        folder / "err2.txt", err),
              1)
        << "the pond was never bought";
    EXPECT_NE(err.find("expect-drawn QuenPond"), std::string::npos) << err;
    EXPECT_EQ(err.find("QuenCastleBase"), std::string::npos) << err;
    fs::remove_all(folder);
}
