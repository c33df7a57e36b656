/*
 * Maps scene values to their names and back, and holds the current scene, raising OnChanged only
 * when a new value differs from the stored one.
 */
#include "frame/GameScene.h"

namespace {
// The table is indexed by TGameSceneValues, so its order must match the enum exactly, and
// GameSceneCount sizes it.
const char* const Names[GameSceneCount] = {"gsCompanyLogos", "gsSplash",
                                           "gsMenu",         "gsPlayerSelect",
                                           "gsStory",        "gsMap",
                                           "gsMainGame",     "gsBonusStage",
                                           "gsInGameMenu",   "gsInGameOptions",
                                           "gsTrophies",     "gsRoundClear",
                                           "gsTimeUp",       "gsOptions",
                                           "gsHighScores",   "gsHelp",
                                           "gsLevelSel",     "gsObjectiveInfo",
                                           "gsStageResult",  "gsQuennaIsland",
                                           "gsShopItems",    "gsNewTrophy",
                                           "gsNewIncentive", "gsConfirmWindow",
                                           "gsAddPlayer",    "gsAddInitialPlayer",
                                           "gsCredits"};
} // namespace

const char* GameSceneName(TGameSceneValues scene) {
    // Any value at or past GameSceneCount gives "gsUnknown" instead of reading past the table.
    return scene < GameSceneCount ? Names[scene] : "gsUnknown";
}

bool GameSceneFromName(const std::string& name, TGameSceneValues& scene) {
    for (int i = 0; i < GameSceneCount; ++i)
        if (name == Names[i]) {
            scene = TGameSceneValues(i);
            return true;
        }
    // When no name matches, scene is left untouched and false is returned.
    return false;
}

void TGameScene::SetValue(TGameSceneValues value) {
    // Setting the scene it already holds raises nothing.
    if (value == FValue) return;
    if (OnChanged) OnChanged(FValue, value);
    FValue = value;
}
