#pragma once
// The scene holder: which of the 27 scenes the game is in. Setting a new
// value raises OnChanged(OldScene, NewScene) before the value is stored, so
// inside the handler Value() still reads the old scene.

#include <cstdint>
#include <functional>
#include <string>

enum TGameSceneValues : uint8_t {
    gsCompanyLogos,
    gsSplash,
    gsMenu,
    gsPlayerSelect,
    gsStory,
    gsMap,
    gsMainGame,
    gsBonusStage,
    gsInGameMenu,
    gsInGameOptions,
    gsTrophies,
    gsRoundClear,
    gsTimeUp,
    gsOptions,
    gsHighScores,
    gsHelp,
    gsLevelSel,
    gsObjectiveInfo,
    gsStageResult,
    gsQuennaIsland,
    gsShopItems,
    gsNewTrophy,
    gsNewIncentive,
    gsConfirmWindow,
    gsAddPlayer,
    gsAddInitialPlayer,
    gsCredits,
};

inline constexpr int GameSceneCount = 27;

// "gsMainGame" and back; false for a name that is no scene.
const char* GameSceneName(TGameSceneValues scene);
bool GameSceneFromName(const std::string& name, TGameSceneValues& scene);

class TGameScene {
public:
    TGameSceneValues Value() const { return FValue; }
    void SetValue(TGameSceneValues value);

    std::function<void(TGameSceneValues OldScene, TGameSceneValues NewScene)> OnChanged;

private:
    TGameSceneValues FValue = gsCompanyLogos;
};
