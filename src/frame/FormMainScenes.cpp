// TFormMain: the scene transition, entering and leaving scenes, pausing, the
// company logos, the splash screen and the objective window.
#include "frame/FormMain.h"

#include <cstdio>
#include <filesystem>

#include "engine/AudioRoutines.h"
#include "engine/GameFont.h"
#include "engine/GameTexts.h"
#include "widgets/WidgetLayout.h"

void TFormMain::CreateSceneComponents() {
    // The game's texts, converted into the fonts' code at build time.
    // A game folder without texts (a build without its assets) shows no
    // captions, as a missing picture shows nothing; a bad file is reported.
    std::string errors;
    std::error_code ignored;
    if (std::filesystem::is_directory(GameFolder + "Text", ignored) &&
        !GameTexts().LoadFolder(GameFolder + "Text/", errors))
        std::fprintf(stderr, "%s", errors.c_str());
    // The bitmap fonts' measured advances; without them the fonts keep
    // estimated ones.
    errors.clear();
    if (std::filesystem::is_directory(GameFolder + "Fonts", ignored) &&
        !LoadGameFonts(GameFolder + "Fonts", errors))
        std::fprintf(stderr, "%s", errors.c_str());
    VortanFont1.VortanScreen = &VortanScreen1;
    VortanFont1.SetFont("Arial", 8, fsBold);
    GlobalGameText1.VrtImgList = VortanImageList1;

    SceneTransition1.VrtImgList = VortanImageList1;
    SceneTransition1.OnSceneSwitch = [this](TGameSceneValues newScene) { GameScene.SetValue(newScene); };
    SceneTransition1.OnStartToSwitch = [this](TGameSceneValues oldScene, TGameSceneValues newScene) {
        TransitionStartToSwitch(oldScene, newScene);
    };

    CompanyLogos1.VrtImgList = VortanImageList1;
    // A third logo is shown only when its picture is there.
    CompanyLogos1.LogoCount = VortanImageList1->Find("CompanyLogo3") ? 3 : 2;
    SplashScreen1.VrtImgList = VortanImageList1;
    ScreenDarkener1.VrtImgList = VortanImageList1;

    ApplyPanelLayout(WelcomePanelMover, plWelcome);
    ApplyPanelLayout(MenuPanelMover, plMenuTop);
    WelcomePanelMover.HideAtOnce();
    MenuPanelMover.HideAtOnce();
    MenuTitlePulser.Setup(0, 0.0115f, 0.00036f, 0.00036f);
    CreateMenuButtons();

    ConfirmWindow1.VrtImgList = VortanImageList1;
    ConfirmWindow1.OnStartShowing = [this] { ScreenDarkener1.StartDarkening(); };
    ConfirmWindow1.OnStartHiding = [this] { ScreenDarkener1.StartLightening(); };
    ConfirmWindow1.OnHidingComplete = [this](bool positive) { ConfirmHidingComplete(positive); };
    LoadConfirmTexts();

    ObjectiveInfo1.VrtImgList = VortanImageList1;
    ObjectiveInfo1.OnHidingComplete = [this] {
        // The round (or the bonus stage) begins once the window has gone.
        GameScene.SetValue(RoundObjective == goBonusStage ? gsBonusStage : gsMainGame);
    };
}

void TFormMain::ResolveSceneSizes() {
    for (TGameButton* b : MenuButtons) ResolveButton(*b);
    GlobalGameText1.LoadLetterSize();
    ConfirmWindow1.ResolveSize();
    ObjectiveInfo1.ResolveSize();
}

void TFormMain::StartTransition(TGameSceneValues Target) {
    SceneTransition1.Start(GameScene.Value(), Target);
}

// Panels slide out while the iris closes.
void TFormMain::TransitionStartToSwitch(TGameSceneValues OldScene, TGameSceneValues NewScene) {
    if (OldScene == gsMenu && NewScene != gsOptions && NewScene != gsHighScores) {
        WelcomePanelMover.Hide();
        MenuPanelMover.Hide();
    }
    if (OldScene == gsPlayerSelect && NewScene == gsMenu) {
        WelcomePanelMover.Hide();
        MenuPanelMover.Hide();
    }
}

void TFormMain::GameSceneChange(TGameSceneValues OldScene, TGameSceneValues NewScene) {
    LeaveScene(OldScene, NewScene);
    EnterScene(OldScene, NewScene);
}

void TFormMain::LeaveScene(TGameSceneValues OldScene, TGameSceneValues) {
    switch (OldScene) {
    case gsSplash:
        ImageLoader1.FreeSplashImages();
        LoadingBar1.Hide();
        break;
    case gsMenu:
        if (MenuLeftByPlay) {
            ImageLoader1.FreeMenuImages();
            MenuLeftByPlay = false;
        }
        break;
    default:
        break;
    }
}

void TFormMain::EnterScene(TGameSceneValues OldScene, TGameSceneValues NewScene) {
    switch (NewScene) {
    case gsMenu:
        // Back from the quit question or the credits the menu is as it was.
        if (OldScene == gsConfirmWindow || OldScene == gsCredits) break;
        ImageLoader1.LoadMenuImages();
        PlayMusic(0);
        if (OldScene == gsOptions || OldScene == gsHighScores) break;
        WelcomePanelMover.Show();
        MenuPanelMover.Show();
        break;
    case gsAddInitialPlayer:
        ImageLoader1.LoadMenuImages();
        PlayMusic(0);
        WelcomePanelMover.HideAtOnce();
        MenuPanelMover.HideAtOnce();
        break;
    default:
        break;
    }
}

bool TFormMain::RoundCanPause() const {
    const TGameSceneValues scene = GameScene.Value();
    return scene == gsMainGame || scene == gsObjectiveInfo;
}

// The round's components follow Paused; they add themselves here as they come.
void TFormMain::ApplyPaused() {}

// ----- Company logos and splash ---------------------------------------------------

void TFormMain::FrameCompanyLogos() {
    if (FramesRun <= 1 && StoredFullScreen() && !FullScreenApplied) {
        FullScreenApplied = true;
        SwitchDisplayMode(true, true);
    }
    CompanyLogos1.UpdateAndDraw();
    if (CompanyLogos1.Finished()) {
        PlayMusic(0);
        ImageLoader1.LoadSplashImages();
        LoadingBar1.Reset();
        LoadingBar1.ResolveFillSize();
        SplashScreen1.Reset();
        GameScene.SetValue(gsSplash);
    }
}

void TFormMain::FrameSplash() {
    SplashScreen1.UpdateAndDrawBack();
    if (LoadingBar1.LoadingMinusOneFinished()) {
        SplashScreen1.UpdateAndDrawSignAndLogo();
        // The bar's last step is the splash's own, once its logo is up.
        if (!LoadingBar1.LoadingFinished() && SplashScreen1.LogoAppeared()) LoadingBar1.Step();
    }
    SplashScreen1.UpdateAndDrawFlorist();
    LoadingBar1.UpdateAndDraw();
    if (CompanyLogos1.Finished() && !MainImagesLoading) {
        ++SplashFrameCount;
        if (SplashFrameCount > 32) {
            LoadMainImageSet();
            ResolveSceneSizes();
        }
    }
    // The logos keep fading out over the splash.
    CompanyLogos1.UpdateAndDraw();
}

void TFormMain::SplashClick() {
    if (!LoadingBar1.LoadingFinished() || SceneTransition1.Active()) return;
    LoadingBar1.SlideAway();
    StartTransition(NoPlayers ? gsAddInitialPlayer : gsMenu);
}

void TFormMain::LoadMainImagesAtOnce() {
    // No splash to keep moving: the pictures only count on the bar.
    auto frameEachImage = ImageLoader1.OnMainImageLoaded;
    ImageLoader1.OnMainImageLoaded = [this] { LoadingBar1.Step(); };
    LoadMainImageSet();
    ImageLoader1.OnMainImageLoaded = frameEachImage;
    ResolveSceneSizes();
}

// ----- Objective window -----------------------------------------------------------

void TFormMain::PlayLevelAtOnce(int Island, int Level) {
    LoadMainImagesAtOnce();
    if (!StartLevel(Island, Level)) return;
    ShowObjectiveInfo(Island, Level, RoundObjective);
}

void TFormMain::ShowObjectiveInfo(int Island, int Level, TGameObjective Objective) {
    RoundIsland = Island;
    RoundLevel = Level;
    RoundObjective = Objective;
    ObjectiveInfo1.ShowingTime = TObjectiveInfo::ShowingTimeFor(Island, Level, Objective);
    GameScene.SetValue(gsObjectiveInfo);
    ObjectiveInfo1.Show(Objective);
}

void TFormMain::FrameObjectiveInfo() {
    if (RoundObjective == goBonusStage)
        DrawBonusStageScene();
    else
        DrawRoundScene();
    ObjectiveInfo1.UpdateAndDraw();
}
