// TFormMain: the frame, the scene table, entering and leaving scenes, and the
// pictures that several scenes draw under their own.
#include "frame/FormMain.h"

#include <cmath>

// The frame function of every scene. A scene whose subject has a controller
// is framed there; the others are framed below.
const TFormMain::TSceneFrame TFormMain::SceneFrames[GameSceneCount] = {
    [](TFormMain& f) { f.Start.FrameCompanyLogos(); },    // gsCompanyLogos
    [](TFormMain& f) { f.Start.FrameSplash(); },          // gsSplash
    [](TFormMain& f) { f.Menu.FrameMenu(); },             // gsMenu
    [](TFormMain& f) { f.Profiles.FramePlayerSelect(); }, // gsPlayerSelect
    [](TFormMain& f) { f.FrameStory(); },                 // gsStory
    [](TFormMain& f) { f.Map.FrameMap(); },               // gsMap
    [](TFormMain& f) { f.Round.FrameMainGame(); },        // gsMainGame
    [](TFormMain& f) { f.Bonus.FrameBonusStage(); },      // gsBonusStage
    [](TFormMain& f) { f.InGameMenu.FrameInGameMenu(); }, // gsInGameMenu
    [](TFormMain& f) { f.Options.FrameInGameOptions(); }, // gsInGameOptions
    [](TFormMain& f) { f.FrameTrophies(); },              // gsTrophies
    [](TFormMain& f) { f.Rules.FrameRoundClear(); },      // gsRoundClear
    [](TFormMain& f) { f.Rules.FrameTimeUp(); },          // gsTimeUp
    [](TFormMain& f) { f.Options.FrameOptions(); },       // gsOptions
    [](TFormMain& f) { f.Options.FrameHighScores(); },    // gsHighScores
    [](TFormMain& f) { f.FrameHelp(); },                  // gsHelp
    [](TFormMain& f) { f.Map.FrameLevelSel(); },          // gsLevelSel
    [](TFormMain& f) { f.Round.FrameObjectiveInfo(); },   // gsObjectiveInfo
    [](TFormMain& f) { f.Results.FrameStageResult(); },   // gsStageResult
    [](TFormMain& f) { f.Garden.FrameQuennaIsland(); },   // gsQuennaIsland
    [](TFormMain& f) { f.Shop.FrameShopItems(); },        // gsShopItems
    [](TFormMain& f) { f.FrameNewTrophy(); },             // gsNewTrophy
    [](TFormMain& f) { f.FrameNewIncentive(); },          // gsNewIncentive
    [](TFormMain& f) { f.Confirm.FrameConfirmWindow(); }, // gsConfirmWindow
    [](TFormMain& f) { f.Profiles.FrameAddPlayer(); },    // gsAddPlayer
    [](TFormMain& f) { f.Profiles.FrameFirstPlayer(); },  // gsAddInitialPlayer
    [](TFormMain& f) { f.Options.FrameCredits(); },       // gsCredits
};

// One frame. An exception cuts the frame short: it is reported, nothing is
// presented, and the next frame runs as usual.
void TFormMain::VortanTimer1Timer() {
    ++FFramesRun;
    bool completed = false;
    Guarded("frame", [&] {
        RunFrame();
        completed = true;
    });
    if (!completed) VortanScreen1.CancelFrame();
}

void TFormMain::RunFrame() {
    FButtonDrawMark = TGameButton::DrawCount();
    // Music fades and volume; this runs even when nothing can be drawn.
    FrameStepReached(fsMusic);
    if (Media.MusicBox1) Media.MusicBox1->Update();
    // Without a device nothing else happens, not even the scene's logic.
    if (!VortanScreen1.IsReady()) return;
    // Sprites are drawn with nearest-point filtering unless they ask otherwise.
    FrameStepReached(fsFilter);
    VortanScreen1.SetSmoothFilter(false);
    FrameStepReached(fsClear);
    VortanScreen1.Clear(0, 0, 0, 255);
    // A lost device is noticed (and reset) here; the scene logic below still
    // runs, its drawing goes nowhere.
    FrameStepReached(fsBeginScene);
    VortanScreen1.BeginFrame();
    // The image list and the text font draw straight into the begun scene;
    // nothing opens or closes for them, the two steps only mark the place.
    FrameStepReached(fsOpenDrawing);
    // The current scene updates and draws its components.
    FrameStepReached(fsSceneFunction);
    SceneFrames[GameScene.Value() < GameSceneCount ? GameScene.Value() : gsCompanyLogos](*this);
    // The scene transition over everything.
    FrameStepReached(fsTransition);
    SceneTransition1.UpdateAndDraw();
    FrameStepReached(fsCloseDrawing);
    FrameStepReached(fsEndScene);
    VortanScreen1.EndFrame();
}

// ----- Scenes ---------------------------------------------------------------------

// Each subject leaves the scenes it owns, then enters them.
void TFormMain::GameSceneChange(TGameSceneValues OldScene, TGameSceneValues NewScene) {
    Start.LeaveScene(OldScene, NewScene);
    Menu.LeaveScene(OldScene, NewScene);
    Map.LeaveScene(OldScene, NewScene);
    Garden.LeaveScene(OldScene, NewScene);
    Menu.EnterScene(OldScene, NewScene);
    Rules.EnterScene(OldScene, NewScene);
    Results.EnterScene(OldScene, NewScene);
    Profiles.EnterScene(OldScene, NewScene);
    Map.EnterScene(OldScene, NewScene);
    Bonus.EnterScene(OldScene, NewScene);
    Garden.EnterScene(OldScene, NewScene);
    Bosses.EnterScene(OldScene, NewScene);
}

void TFormMain::StartTransition(TGameSceneValues Target) {
    SceneTransition1.Start(GameScene.Value(), Target);
}

// ----- Shared pictures ------------------------------------------------------------

void TFormMain::DrawPlayerSelectScene() {
    Profiles.DrawPlayerSelectScene();
}

void TFormMain::DrawCentredCaption(int CentreX, int Y, const std::string& Text, float Scale, int Spacing) {
    TGlobalGameText& text = Media.GlobalGameText1;
    const int width = text.TextWidth(Text, Spacing, Scale);
    // The text's point is the middle of its first letter cell.
    const int halfCell = int(std::nearbyint(double(Scale) / 2 * text.OrigLetterWidth));
    text.DrawText(float(CentreX - width / 2 + halfCell), float(Y), Text, Scale, Spacing, 255, 0, 0);
}
void TFormMain::DrawBonusStageScene() {
    Bonus.DrawBonusStageScene();
}
void TFormMain::DrawIslandScene() {
    Garden.DrawIslandScene();
}

void TFormMain::DrawUnderlyingScene() {
    switch (UnderlyingScene) {
    case gsBonusStage:
        DrawBonusStageScene();
        break;
    case gsObjectiveInfo:
        Round.FrameObjectiveInfo();
        break;
    default:
        Round.DrawRoundScene();
        break;
    }
}

void TFormMain::DrawDarkener() {
    TGameSceneValues scene = GameScene.Value();
    if (scene == gsConfirmWindow || scene == gsAddPlayer || scene == gsAddInitialPlayer) return;
    ScreenDarkener1.UpdateAndDraw();
}

// Opened from the menu's options the credits return to the menu; opened from
// the in-game options they return to the round scene under them. That scene
// may also be the objective window (the in-game menu opens over it), which
// is where the credits go back to then as well, rather than staying open.
void TFormMain::CreditsWindowHidden() {
    if (CreditsOpenedFrom == gsOptions)
        GameScene.SetValue(gsMenu);
    else
        GameScene.SetValue(UnderlyingScene);
}

// ----- Scenes without a controller of their own -----------------------------------

void TFormMain::FrameStory() {}

void TFormMain::FrameBonusStage() {
    Bonus.FrameBonusStage();
}

void TFormMain::FrameTrophies() {}

void TFormMain::FrameHelp() {}

// The announcement stands over the scene where the trophy was earned.
void TFormMain::FrameNewTrophy() {
    switch (TrophyReturnScene) {
    case gsBonusStage:
        FrameBonusStage();
        break;
    case gsStageResult:
        Results.FrameStageResult();
        break;
    case gsQuennaIsland:
        DrawIslandScene();
        break;
    default:
        Round.FrameMainGame();
        break;
    }
    DrawDarkener();
}

void TFormMain::FrameNewIncentive() {
    Round.DrawRoundScene();
}
