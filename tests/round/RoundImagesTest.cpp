// Every picture the round components draw is one the game's image manifest
// promises, so the art generator paints it and the loader finds it.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

TEST(RoundImages, EveryPictureTheRoundDrawsIsInTheManifest) {
    // QM_SOURCE_DIR has to be defined at build time as the source tree's path, and the manifest is
    // read from there rather than from the working folder.
    std::ifstream in(std::string(QM_SOURCE_DIR) + "/data/images/manifest.tsv");
    ASSERT_TRUE(in) << "manifest not readable";
    std::set<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines and lines starting with # are skipped. The name is everything before the
        // first tab, or the whole line when it has none.
        if (line.empty() || line[0] == '#') continue;
        names.insert(line.substr(0, line.find('\t')));
    }
    // These are the picture names the round and results components draw; a name missing from the
    // manifest fails the check below and is printed with the failure.
    const char* drawn[] = {
        "TubeTimer",
        "TubeTimerEnergy",
        "ProgressTubeBG",
        "ProgressTubeEnergy",
        "ProgressTubeGlass",
        "ProgressTubeEdgeCovers",
        "FruitPanel",
        "FruitGather",
        "PulsingFruits",
        "FruitGatherLeftDone",
        "FruitGatherNumber",
        "FruitGatherNumberBlur",
        "FlowerRoot",
        "FlowersRooted",
        "FlowersBig",
        "FlowerShine",
        "ObjectiveLogo",
        "CommentFont",
        "Score",
        "ScoreBlur",
        "Money",
        "MoneyBlur",
        "ComboShine",
        "ComboFruit",
        "ComboText",
        "ComboTextFruitRain",
        "MoneyEffect",
        "LevelInfoDigit",
        "StageResultCaps",
        "NewBestTimeText",
        "ResultMedals",
        "MedalShine",
        "GlobalFontWhite",
        "GlobalFontYellow",
        "ShuffleButton",
        "ShuffleButtonLiquid",
        "ShuffleWave",
        "ShuffleEdgeCover",
        "TubeBubble",
    };
    for (const char* name : drawn) EXPECT_TRUE(names.count(name)) << name;
}
