#include "frame/controllers/StartController.h"

#include "engine/AudioRoutines.h"
#include "frame/FormMain.h"

void TStartController::Create() {
    TVortanImageList* images = FForm.VortanImageList1;
    CompanyLogos1.VrtImgList = images;
    // A third logo is shown only when its picture is there.
    CompanyLogos1.LogoCount = images->Find("CompanyLogo3") ? 3 : 2;
    SplashScreen1.VrtImgList = images;
}

void TStartController::FrameCompanyLogos() {
    if (FForm.FramesRun() <= 1 && FForm.StoredFullScreen() && !FFullScreenApplied) {
        FFullScreenApplied = true;
        FForm.SwitchDisplayMode(true, true);
    }
    CompanyLogos1.UpdateAndDraw();
    if (CompanyLogos1.Finished()) {
        TMediaController& media = FForm.Media;
        PlayMusic(0);
        media.ImageLoader1.LoadSplashImages();
        media.LoadingBar1.Reset();
        media.LoadingBar1.ResolveFillSize();
        SplashScreen1.Reset();
        FForm.GameScene.SetValue(gsSplash);
    }
}

void TStartController::FrameSplash() {
    TLoadingBar& bar = FForm.Media.LoadingBar1;
    SplashScreen1.UpdateAndDrawBack();
    if (bar.LoadingMinusOneFinished()) {
        SplashScreen1.UpdateAndDrawSignAndLogo();
        // The bar's last step is the splash's own, once its logo is up.
        if (!bar.LoadingFinished() && SplashScreen1.LogoAppeared()) bar.Step();
    }
    SplashScreen1.UpdateAndDrawFlorist();
    bar.UpdateAndDraw();
    if (CompanyLogos1.Finished() && !FForm.Media.MainImagesLoading()) {
        ++FSplashFrameCount;
        if (FSplashFrameCount > 32) {
            FForm.Media.LoadMainImageSet();
            FForm.ResolveSizes();
        }
    }
    // The logos keep fading out over the splash.
    CompanyLogos1.UpdateAndDraw();
}

void TStartController::LogosMouseDown() {
    CompanyLogos1.MouseDown();
}

void TStartController::SplashClick() {
    TLoadingBar& bar = FForm.Media.LoadingBar1;
    if (!bar.LoadingFinished() || FForm.SceneTransition1.Active()) return;
    bar.SlideAway();
    // The first player's name is asked for, or the stored player's progress loads.
    FForm.Profiles.LeaveSplash();
    FForm.StartTransition(NoPlayers ? gsAddInitialPlayer : gsMenu);
}

void TStartController::LeaveScene(TGameSceneValues OldScene, TGameSceneValues) {
    if (OldScene != gsSplash) return;
    FForm.Media.ImageLoader1.FreeSplashImages();
    FForm.Media.LoadingBar1.Hide();
}
