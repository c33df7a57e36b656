// TFormMain: the frame and the frame function of every scene.
#include "frame/FormMain.h"

#include <string>

#include "board/BoardInvariants.h"

const TFormMain::TSceneFrameFunction TFormMain::SceneFrames[GameSceneCount] = {
    &TFormMain::FrameCompanyLogos, &TFormMain::FrameSplash,
    &TFormMain::FrameMenu,         &TFormMain::FramePlayerSelect,
    &TFormMain::FrameStory,        &TFormMain::FrameMap,
    &TFormMain::FrameMainGame,     &TFormMain::FrameBonusStage,
    &TFormMain::FrameInGameMenu,   &TFormMain::FrameInGameOptions,
    &TFormMain::FrameTrophies,     &TFormMain::FrameRoundClear,
    &TFormMain::FrameTimeUp,       &TFormMain::FrameOptions,
    &TFormMain::FrameHighScores,   &TFormMain::FrameHelp,
    &TFormMain::FrameLevelSel,     &TFormMain::FrameObjectiveInfo,
    &TFormMain::FrameStageResult,  &TFormMain::FrameQuennaIsland,
    &TFormMain::FrameShopItems,    &TFormMain::FrameNewTrophy,
    &TFormMain::FrameNewIncentive, &TFormMain::FrameConfirmWindow,
    &TFormMain::FrameAddPlayer,    &TFormMain::FrameAddInitialPlayer,
    &TFormMain::FrameCredits,
};

// One frame. An exception cuts the frame short: it is reported, nothing is
// presented, and the next frame runs as usual.
void TFormMain::VortanTimer1Timer() {
    ++FramesRun;
    bool completed = false;
    Guarded("frame", [&] {
        RunFrame();
        completed = true;
    });
    if (!completed) VortanScreen1.CancelFrame();
}

void TFormMain::RunFrame() {
    // 1. Music fades and volume; this runs even when nothing can be drawn.
    FrameStepReached(fsMusic);
    if (MusicBox1) MusicBox1->Update();
    // 2. Without a device nothing else happens, not even the scene's logic.
    if (!VortanScreen1.IsReady()) return;
    // 3. Sprites are drawn with nearest-point filtering unless they ask otherwise.
    FrameStepReached(fsFilter);
    VortanScreen1.SetSmoothFilter(false);
    // 4. Opaque black.
    FrameStepReached(fsClear);
    VortanScreen1.Clear(0, 0, 0, 255);
    // 5. A lost device is noticed (and reset) here; the scene logic below
    // still runs, its drawing goes nowhere.
    FrameStepReached(fsBeginScene);
    VortanScreen1.BeginFrame();
    // 6. The image list's and the text font's drawing open for the frame.
    FrameStepReached(fsOpenDrawing);
    // 7. The current scene updates and draws its components.
    FrameStepReached(fsSceneFunction);
    (this->*SceneFrames[GameScene.Value() < GameSceneCount ? GameScene.Value() : gsCompanyLogos])();
    // 8. The scene transition over everything.
    FrameStepReached(fsTransition);
    SceneTransition1.UpdateAndDraw();
    // 9. The text font's and the image list's drawing close.
    FrameStepReached(fsCloseDrawing);
    // 10. End of scene and present.
    FrameStepReached(fsEndScene);
    VortanScreen1.EndFrame();
}

// FNV-1a over the tile records and their states: two runs that differ in any
// tile differ here, which is what the driver's trace compares.
uint32_t TFormMain::BoardChecksum() const {
    uint32_t hash = 2166136261u;
    auto mix = [&hash](uint8_t byte) { hash = (hash ^ byte) * 16777619u; };
    for (const TTileRecord& t : GameBoard1.BoardData().Tiles) {
        for (uint8_t b : {t.ObjectKind, t.LockerColor, t.FruitCode, t.Webbed, t.FruitBomb, t.WormState})
            mix(b);
        for (int32_t v : {t.TileTimer, t.BlasterColor, t.FallOffset})
            for (int k = 0; k < 4; ++k) mix(uint8_t(uint32_t(v) >> (8 * k)));
    }
    for (uint8_t s : GameBoard1.TileStates().Items) mix(s);
    return hash;
}

std::string TFormMain::BoardRuleViolation() const {
    return BoardInvariantViolation(GameBoard1);
}

// ----- Shared pictures ------------------------------------------------------------

// The round scene: the island's background (loaded on first use), the board
// with the effects that stand in for its tiles, then the effects over it.
void TFormMain::DrawRoundScene() {
    int island = RoundIsland >= 1 && RoundIsland <= 5 ? RoundIsland : 1;
    ImageLoader1.DrawBackground("GameBG" + std::to_string(island), 0, 0);
    DrawBoardLayer();
    DrawPipelineEffects();
}
void TFormMain::DrawBonusStageScene() {}
void TFormMain::DrawPlayerSelectScene() {}
void TFormMain::DrawIslandScene() {}

void TFormMain::DrawUnderlyingScene() {
    switch (UnderlyingScene) {
    case gsBonusStage:
        DrawBonusStageScene();
        break;
    case gsObjectiveInfo:
        FrameObjectiveInfo();
        break;
    default:
        DrawRoundScene();
        break;
    }
}

// ----- Scene frame functions ------------------------------------------------------
// Each updates and draws its scene's components in a fixed order; a
// component's update and its drawing are one call.

void TFormMain::FramePlayerSelect() {
    DrawPlayerSelectScene();
}

void TFormMain::FrameStory() {}

void TFormMain::FrameMap() {}

void TFormMain::FrameMainGame() {
    DrawRoundScene();
}

void TFormMain::FrameBonusStage() {
    DrawBonusStageScene();
}

void TFormMain::FrameInGameMenu() {
    DrawUnderlyingScene();
    DrawDarkener();
}

void TFormMain::FrameInGameOptions() {
    DrawUnderlyingScene();
    DrawDarkener();
}

void TFormMain::FrameTrophies() {}

void TFormMain::FrameRoundClear() {
    DrawRoundScene();
}

void TFormMain::FrameTimeUp() {
    DrawRoundScene();
}

void TFormMain::FrameOptions() {
    DrawMenuScene();
    DrawDarkener();
}

void TFormMain::FrameHighScores() {
    DrawMenuScene();
    DrawDarkener();
}

void TFormMain::FrameHelp() {}

void TFormMain::FrameLevelSel() {}

void TFormMain::FrameStageResult() {
    DrawRoundScene();
}

void TFormMain::FrameQuennaIsland() {
    DrawIslandScene();
}

void TFormMain::FrameShopItems() {
    DrawIslandScene();
    DrawDarkener();
}

void TFormMain::FrameNewTrophy() {
    DrawUnderlyingScene();
    DrawDarkener();
}

void TFormMain::FrameNewIncentive() {
    DrawRoundScene();
}

void TFormMain::FrameAddPlayer() {
    DrawPlayerSelectScene();
    DrawDarkener();
}

void TFormMain::FrameAddInitialPlayer() {
    DrawMenuScene();
    DrawDarkener();
}

void TFormMain::FrameCredits() {
    DrawUnderlyingScene();
    DrawDarkener();
}
