/*
 * Checks TGameScene's change notice and the fixed numbering and names of the scene values.
 * SetValue calls OnChanged with the old and new values while Value() still returns the old one,
 * and setting the current value again calls nothing. GameSceneName and GameSceneFromName must
 * round-trip each listed value. A failed lookup must leave the output argument as it was.
 */
#include "frame/GameScene.h"

#include <gtest/gtest.h>

TEST(GameScene, OnChangedIsRaisedBeforeTheValueIsStored) {
    TGameScene scene;
    std::vector<std::string> log;
    scene.OnChanged = [&](TGameSceneValues oldScene, TGameSceneValues newScene) {
        // Reading scene.Value() inside the handler is what shows the new value is not stored yet.
        log.push_back(std::string(GameSceneName(oldScene)) + ">" + GameSceneName(newScene) + " while " +
                      GameSceneName(scene.Value()));
    };
    EXPECT_EQ(scene.Value(), gsCompanyLogos);
    scene.SetValue(gsSplash);
    scene.SetValue(gsSplash); // the same value raises nothing
    scene.SetValue(gsMenu);
    EXPECT_EQ(scene.Value(), gsMenu);
    EXPECT_EQ(log, (std::vector<std::string>{"gsCompanyLogos>gsSplash while gsCompanyLogos",
                                             "gsSplash>gsMenu while gsSplash"}));
}

TEST(GameScene, TheValuesKeepTheirOrderAndNames) {
    const struct {
        TGameSceneValues value;
        int number;
        const char* name;
    } cases[] = {{gsCompanyLogos, 0, "gsCompanyLogos"},    {gsMainGame, 6, "gsMainGame"},
                 {gsTrophies, 10, "gsTrophies"},           {gsObjectiveInfo, 17, "gsObjectiveInfo"},
                 {gsConfirmWindow, 23, "gsConfirmWindow"}, {gsCredits, 26, "gsCredits"}};
    for (auto c : cases) {
        // The numbers are pinned, so inserting or reordering values breaks this test.
        EXPECT_EQ(int(c.value), c.number);
        EXPECT_STREQ(GameSceneName(c.value), c.name);
        TGameSceneValues parsed = gsMenu;
        EXPECT_TRUE(GameSceneFromName(c.name, parsed));
        EXPECT_EQ(parsed, c.value);
    }
    EXPECT_EQ(GameSceneCount, 27);
    TGameSceneValues unchanged = gsMenu;
    // An unknown name returns false and leaves gsMenu in place.
    EXPECT_FALSE(GameSceneFromName("gsNowhere", unchanged));
    EXPECT_EQ(unchanged, gsMenu);
}
