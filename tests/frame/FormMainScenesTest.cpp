// The start-up scenes, the main menu, the quit question and the objective
// window in the main window, on the headless window with a game folder the
// test writes itself.
#include "frame/FormMain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "board/LevelFile.h"
#include "engine/AudioRoutines.h"
#include "engine/FakeAudioDevice.h"
#include "engine/RecordingImageList.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HeadlessWindow.h"
#include "engine/platform/ImageDecoder.h"

namespace fs = std::filesystem;

namespace {

struct TScenesForm {
    fs::path Root;
    THeadlessWindow Window;
    TSteadyClock Clock;
    TFakeAudioDevice Audio;
    TRecordingImageList Images;
    std::unique_ptr<TFormMain> Form;
    std::vector<int> Music;

    TScenesForm() {
        static int counter = 0;
        Root = fs::temp_directory_path() /
               ("qm-formscenes-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(Root);
        TPixelImage p;
        p.Width = 60;
        p.Height = 30;
        p.Pixels.assign(60 * 30, 0xFF406080);
        for (auto folder :
             {"Images/Logo", "Images/Story", "Images/Splash", "Images/Menu", "Sounds", "Music", "save"})
            fs::create_directories(Root / folder);
        for (auto name : {"CompanyLogo1", "CompanyLogo2", "WhiteRect"})
            SavePictureJpg(p, (Root / "Images/Logo" / (std::string(name) + ".jpg")).string());
        SavePictureJpg(p, (Root / "Images/Splash/SplashBG.jpg").string());
        SavePicturePng(p, (Root / "Images/Splash/LoadingBarFill.png").string());
        for (auto name : {"MenuPanel", "WelcomePanel"})
            SavePicturePng(p, (Root / "Images/Menu" / (std::string(name) + ".png")).string());
        for (auto name : {"ExitButton", "PlayButton", "ConfirmWindow", "WindowYesButton",
                          "WindowCancelButton", "TransDark", "ObjInfoShadow"})
            SavePicturePng(p, (Root / "Images" / (std::string(name) + ".png")).string());
        PlayMusicListener = [this](int r) { Music.push_back(r); };
        TFormMainServices services;
        services.Window = &Window;
        services.Clock = &Clock;
        services.GameFolder = Root.string() + "/";
        services.SaveFolder = (Root / "save").string();
        services.MakeGameFolderCurrent = false;
        services.Audio = &Audio;
        services.ImageList = &Images;
        Form = std::make_unique<TFormMain>(services);
        Form->FormCreate();
        Form->FormShow();
    }
    ~TScenesForm() {
        PlayMusicListener = nullptr;
        // The pictures' textures live on the form's screen: they go first.
        Images.ImageList.Clear();
        Form.reset();
        fs::remove_all(Root);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Form->VortanTimer1Timer();
    }
    // Frames until the scene is reached; the frames taken, or -1.
    int FramesUntil(TGameSceneValues scene, int limit = 500) {
        for (int i = 1; i <= limit; ++i) {
            Form->VortanTimer1Timer();
            if (Form->GameScene.Value() == scene) return i;
        }
        return -1;
    }
    void Click(int x, int y) {
        Form->FormMouseDown(x, y, mbLeft);
        Form->FormMouseUp(x, y, mbLeft);
    }
    void ToMenu() {
        ASSERT_GT(FramesUntil(gsSplash), 0);
        for (int i = 0; i < 200 && !Form->LoadingBar1.LoadingFinished(); ++i) Form->VortanTimer1Timer();
        ASSERT_TRUE(Form->LoadingBar1.LoadingFinished());
        Click(400, 300);
        ASSERT_GT(FramesUntil(gsMenu), 0);
        Frames(60); // the transition opens and the panels slide in
    }
};

} // namespace

TEST(FormMainScenes, LogosSplashLoadingAndAClickToTheMenu) {
    TScenesForm f;
    EXPECT_EQ(f.Form->GameScene.Value(), gsCompanyLogos);
    f.Frames(1);
    EXPECT_EQ(f.Images.Names().front(), "WhiteRect");
    ASSERT_GT(f.FramesUntil(gsSplash), 0);
    EXPECT_EQ(f.Music, std::vector<int>{0});
    EXPECT_TRUE(f.Images.Find("SplashBG"));
    // The main set loads in the 33rd splash frame.
    f.Frames(32);
    EXPECT_FALSE(f.Form->MainImagesLoading);
    f.Frames(1);
    EXPECT_TRUE(f.Form->MainImagesLoading);
    EXPECT_TRUE(f.Images.Find("ExitButton"));
    EXPECT_TRUE(f.Form->LoadingBar1.LoadingMinusOneFinished());
    // A click before the last step does nothing.
    EXPECT_FALSE(f.Form->LoadingBar1.LoadingFinished());
    f.Click(400, 300);
    EXPECT_FALSE(f.Form->SceneTransition1.Active());
    for (int i = 0; i < 200 && !f.Form->LoadingBar1.LoadingFinished(); ++i) f.Frames(1);
    ASSERT_TRUE(f.Form->LoadingBar1.LoadingFinished());
    f.Click(400, 300);
    EXPECT_TRUE(f.Form->SceneTransition1.Active());
    EXPECT_EQ(f.FramesUntil(gsMenu), 20);
    EXPECT_FALSE(f.Images.Find("SplashBG")); // the splash pictures went with the splash
    EXPECT_FALSE(f.Images.Find("CompanyLogo1"));
    EXPECT_TRUE(f.Images.Find("MenuPanel"));
    EXPECT_EQ(f.Music, (std::vector<int>{0, 0}));
}

TEST(FormMainScenes, MenuDrawsInItsOrderAndItsButtonsFollowThePanels) {
    TScenesForm f;
    f.ToMenu();
    f.Images.Clear();
    f.Frames(1);
    std::vector<std::string> names = f.Images.Names();
    auto at = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    EXPECT_LT(at("WelcomePanel"), at("ChangePlayerLink"));
    EXPECT_LT(at("ChangePlayerLink"), at("PlayButton"));
    EXPECT_LT(at("ExitButton"), at("MenuPanel"));
    EXPECT_LT(at("MenuPanel"), at("MenuPanel_Top"));
    const TDrawCall* exit = f.Images.LastOf("ExitButton");
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->X, 529 + 87);
    EXPECT_EQ(exit->Y, 542);
    EXPECT_TRUE(f.Images.LastOf("MenuPanel_Top")->Smooth);
    EXPECT_EQ(f.Form->ExitButton.Width, 60); // sized from its picture
}

TEST(FormMainScenes, QuitQuestionCancelKeepsTheMenuAsItWasAndYesQuits) {
    for (bool yes : {false, true}) {
        TScenesForm f;
        f.ToMenu();
        const size_t musicBefore = f.Music.size();
        f.Form->FormMouseMove(620, 550);
        f.Click(620, 550);
        ASSERT_EQ(f.Form->GameScene.Value(), gsConfirmWindow);
        EXPECT_EQ(f.Form->ConfirmKind, 1);
        f.Frames(10);
        TGameButton& b =
            yes ? f.Form->ConfirmWindow1.PositiveButton() : f.Form->ConfirmWindow1.NegativeButton();
        EXPECT_EQ(b.ImageName, yes ? "WindowYesButton" : "WindowCancelButton");
        f.Click(b.Left + 5, b.Top + 5);
        EXPECT_GT(f.FramesUntil(gsMenu, 30), 0);
        EXPECT_EQ(f.Form->Terminated(), yes);
        EXPECT_EQ(f.Music.size(), musicBefore); // no music restart coming back from the question
        EXPECT_EQ(f.Form->MenuPanelMover.Phase(), pmShown);
    }
}

TEST(FormMainScenes, SettingTheCurrentSceneRunsNoAction) {
    TScenesForm f;
    f.ToMenu();
    const size_t music = f.Music.size();
    f.Form->GameScene.SetValue(gsMenu);
    EXPECT_EQ(f.Music.size(), music);
}

TEST(FormMainScenes, TransitionBlocksInputAndSlidesTheMenuPanelsOut) {
    TScenesForm f;
    f.ToMenu();
    f.Form->StartTransition(gsHelp);
    EXPECT_EQ(f.Form->MenuPanelMover.Phase(), pmHiding);
    int exits = 0;
    f.Form->ExitButton.OnClick = [&] { ++exits; };
    f.Click(620, 550);
    EXPECT_EQ(exits, 0);
}

TEST(FormMainScenes, CreditsReturnWhereTheyWereOpenedFrom) {
    struct Case {
        TGameSceneValues OpenedFrom, Underlying, Back;
    };
    const Case cases[] = {
        {gsOptions, gsMainGame, gsMenu},
        {gsInGameOptions, gsMainGame, gsMainGame},
        {gsInGameOptions, gsBonusStage, gsBonusStage},
        {gsInGameOptions, gsObjectiveInfo, gsObjectiveInfo},
    };
    TScenesForm f;
    for (const Case& c : cases) {
        f.Form->GameScene.SetValue(gsCredits);
        f.Form->CreditsOpenedFrom = c.OpenedFrom;
        f.Form->UnderlyingScene = c.Underlying;
        f.Form->CreditsWindowHidden();
        EXPECT_EQ(f.Form->GameScene.Value(), c.Back);
    }
}

TEST(FormMainScenes, RoundCanPauseOnlyInTheRoundAndTheObjectiveWindow) {
    TScenesForm f;
    for (int s = 0; s < GameSceneCount; ++s) {
        f.Form->GameScene.SetValue(TGameSceneValues(s));
        EXPECT_EQ(f.Form->RoundCanPause(), s == gsMainGame || s == gsObjectiveInfo) << s;
    }
}

TEST(FormMainScenes, PlayLevelShowsTheObjectiveWindowAndAPressLeavesForTheRound) {
    TScenesForm f;
    // The round starts from its level file (a plain goTargetFruits level).
    std::filesystem::create_directories(f.Root / "Levels");
    ASSERT_TRUE(WriteLevelFile((f.Root / "Levels" / "1-03.fll").string(), TLevelRecord{}));
    f.Form->PlayLevelAtOnce(1, 3);
    EXPECT_EQ(f.Form->GameScene.Value(), gsObjectiveInfo);
    EXPECT_EQ(f.Form->ObjectiveInfo1.ShowingTime, 3750);
    EXPECT_EQ(f.Form->ObjectiveInfo1.ShadowHeight, 30);
    for (int i = 0; i < 100 && f.Form->ObjectiveInfo1.Phase() != 2; ++i) f.Frames(1);
    ASSERT_EQ(f.Form->ObjectiveInfo1.Phase(), 2);
    f.Click(400, 300);
    EXPECT_GT(f.FramesUntil(gsMainGame, 60), 0);
}
