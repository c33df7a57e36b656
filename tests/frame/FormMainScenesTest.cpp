// The start-up scenes, the main menu, the quit question and the objective
// window in the main window.
#include "frame/FormHarness.h"

#include <gtest/gtest.h>

namespace {

// The harness with the start-up and menu pictures, on the way to the menu.
struct TScenesForm : TFormHarness {
    // Points at the form made by Create() at the end of the constructor; every test reaches the
    // window through it.
    TFormMain* F = nullptr;

    // Pictures, the click sound and a stored player are registered before Create, so the form
    // finds them from its first frame.
    TScenesForm() {
        for (auto name : {"CompanyLogo1", "CompanyLogo2", "WhiteRect"})
            Picture("Images/Logo/" + std::string(name) + ".jpg");
        Picture("Images/Story/StoryBG.png");
        Picture("Images/Splash/SplashBG.jpg");
        Picture("Images/Splash/LoadingBarFill.png");
        for (auto name : {"MenuPanel", "WelcomePanel"}) Picture("Images/Menu/" + std::string(name) + ".png");
        for (auto name : {"ExitButton", "PlayButton", "ConfirmWindow", "WindowYesButton",
                          "WindowCancelButton", "TransDark", "ObjInfoShadow"})
            Picture("Images/" + std::string(name) + ".png");
        File("Sounds/Click.ogg");
        // A player from before: the splash leads to the menu.
        Players({"ANNA"});
        // Create runs last, after everything the start-up scenes load is in place.
        F = &Create();
    }
    // Scans every audio stream and returns true at the first one playing; false when none is.
    bool AnySoundPlaying() const {
        for (const auto& s : Audio.Streams)
            if (s.Playing) return true;
        return false;
    }
    void ToMenu() {
        ASSERT_GT(FramesUntil(gsSplash), 0);
        // The loading bar goes on stepping after the splash appears; the loop gives it at most 200
        // frames to finish.
        for (int i = 0; i < 200 && !F->Media.LoadingBar1.LoadingFinished(); ++i) Frames(1);
        ASSERT_TRUE(F->Media.LoadingBar1.LoadingFinished());
        // A click reaches the menu only once loading has finished, which the first test shows.
        Click(400, 300);
        ASSERT_GT(FramesUntil(gsMenu), 0);
        // The 60 frames let the transition open and the menu panels slide in before a test clicks.
        Frames(60); // the transition opens and the panels slide in
    }
};

} // namespace

TEST(FormMainScenes, LogosSplashLoadingAndAClickToTheMenu) {
    TScenesForm f;
    EXPECT_EQ(f.F->GameScene.Value(), gsCompanyLogos);
    f.Frames(1);
    // The first frame of the logo scene draws WhiteRect before anything else.
    EXPECT_EQ(f.Images.Names().front(), "WhiteRect");
    ASSERT_GT(f.FramesUntil(gsSplash), 0);
    // Track 0 starts once on the way to the splash.
    EXPECT_EQ(f.Music, std::vector<int>{0});
    EXPECT_TRUE(f.Images.Find("SplashBG"));
    // The main set loads in the 33rd splash frame.
    f.Frames(32);
    EXPECT_FALSE(f.F->Media.MainImagesLoading());
    f.Frames(1);
    EXPECT_TRUE(f.F->Media.MainImagesLoading());
    EXPECT_TRUE(f.Images.Find("ExitButton"));
    // The bar reaches its next-to-last step while LoadingFinished stays false, so the click below
    // starts no transition.
    EXPECT_TRUE(f.F->Media.LoadingBar1.LoadingMinusOneFinished());
    // A click before the last step does nothing.
    EXPECT_FALSE(f.F->Media.LoadingBar1.LoadingFinished());
    f.Click(400, 300);
    EXPECT_FALSE(f.F->SceneTransition1.Active());
    for (int i = 0; i < 200 && !f.F->Media.LoadingBar1.LoadingFinished(); ++i) f.Frames(1);
    ASSERT_TRUE(f.F->Media.LoadingBar1.LoadingFinished());
    f.Click(400, 300);
    EXPECT_TRUE(f.F->SceneTransition1.Active());
    // Once loading is finished, a click starts a transition that reaches the menu in exactly 20
    // frames.
    EXPECT_EQ(f.FramesUntil(gsMenu), 20);
    EXPECT_FALSE(f.Images.Find("SplashBG")); // the splash pictures went with the splash
    EXPECT_FALSE(f.Images.Find("CompanyLogo1"));
    EXPECT_TRUE(f.Images.Find("MenuPanel"));
    // Reaching the menu starts track 0 again, so it is listed twice.
    EXPECT_EQ(f.Music, (std::vector<int>{0, 0}));
}

TEST(FormMainScenes, MenuDrawsInItsOrderAndItsButtonsFollowThePanels) {
    TScenesForm f;
    f.ToMenu();
    // The recorded draws are cleared so Names holds only the next frame.
    f.Images.Clear();
    f.Frames(1);
    std::vector<std::string> names = f.Images.Names();
    // The index of the first draw with that name, or names.size() when none, so a missing name
    // sorts as last.
    auto at = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    EXPECT_LT(at("WelcomePanel"), at("ChangePlayerLink"));
    EXPECT_LT(at("ChangePlayerLink"), at("PlayButton"));
    EXPECT_LT(at("ExitButton"), at("MenuPanel"));
    EXPECT_LT(at("MenuPanel"), at("MenuPanel_Top"));
    const TDrawCall* exit = f.Images.LastOf("ExitButton");
    ASSERT_TRUE(exit);
    // The button's left edge is 529 + 87 = 616; with its width of 60 it spans 616 to 676, so the
    // clicks at (620, 550) in later tests land on it.
    EXPECT_EQ(exit->X, 529 + 87);
    EXPECT_EQ(exit->Y, 542);
    EXPECT_TRUE(f.Images.LastOf("MenuPanel_Top")->Smooth);
    EXPECT_EQ(f.F->Menu.ExitButton.Width, 60); // sized from its picture
}

TEST(FormMainScenes, QuitQuestionCancelKeepsTheMenuAsItWasAndYesQuits) {
    // Each answer gets a fresh form, so the yes run does not see the cancel run's state.
    for (bool yes : {false, true}) {
        TScenesForm f;
        f.ToMenu();
        // The music count is kept to show that coming back from the question starts no track.
        const size_t musicBefore = f.Music.size();
        // (300, 300) lies off every button, so the cursor is not the hand; (620, 550) lies on the
        // exit button.
        f.F->FormMouseMove(300, 300);
        EXPECT_FALSE(f.Window.HandCursor);
        f.F->FormMouseMove(620, 550);
        EXPECT_TRUE(f.Window.HandCursor) << "over the exit button";
        f.Click(620, 550);
        ASSERT_EQ(f.F->GameScene.Value(), gsConfirmWindow);
        // The exit button opens confirm kind 1; a close request during a round opens kind 7.
        EXPECT_EQ(f.F->Confirm.ConfirmKind(), 1);
        f.Frames(10);
        TGameButton& b =
            yes ? f.F->Confirm.ConfirmWindow1.PositiveButton() : f.F->Confirm.ConfirmWindow1.NegativeButton();
        EXPECT_EQ(b.ImageName, yes ? "WindowYesButton" : "WindowCancelButton");
        // The click lands 5 pixels inside the chosen button's top-left corner.
        f.Click(b.Left + 5, b.Top + 5);
        EXPECT_TRUE(f.AnySoundPlaying()) << "the button's click";
        EXPECT_GT(f.FramesUntil(gsMenu, 30), 0);
        // Both answers return to the menu within 30 frames; only yes sets Terminated.
        EXPECT_EQ(f.F->Terminated(), yes);
        EXPECT_EQ(f.Music.size(), musicBefore); // no music restart coming back from the question
        EXPECT_EQ(f.F->Menu.MenuPanelMover.Phase(), pmShown);
        // A yes closes the window as its close button does: sound stopped, timer off.
        EXPECT_EQ(f.AnySoundPlaying(), !yes);
        EXPECT_EQ(f.F->VortanTimer1.Enabled(), !yes);
    }
}

TEST(FormMainScenes, AYesToTheCloseQuestionOfARoundClosesTheWindow) {
    TScenesForm f;
    f.F->GameScene.SetValue(gsMainGame);
    // A close request from the platform during a round asks first instead of closing.
    f.F->HandleEvent(TPlatformEvent{TPlatformEventKind::CloseRequest});
    ASSERT_EQ(f.F->Confirm.ConfirmKind(), 7);
    f.Frames(10);
    const TGameButton& yes = f.F->Confirm.ConfirmWindow1.PositiveButton();
    f.Click(yes.Left + 5, yes.Top + 5);
    f.Frames(10);
    EXPECT_TRUE(f.F->Terminated());
    EXPECT_FALSE(f.AnySoundPlaying());
    EXPECT_FALSE(f.F->VortanTimer1.Enabled());
}

// What each scene with a window over it draws underneath, and its darkener.
TEST(FormMainScenes, ScenesUnderAWindowDrawTheRightSceneAndDarkener) {
    // Scene is the one shown; Underlying, TrophyReturn and CreditsFrom are the context it reads;
    // the four flags say which layers must be drawn, with Bonus false unless a row sets it.
    struct Case {
        const char* What;
        TGameSceneValues Scene;
        TGameSceneValues Underlying, TrophyReturn, CreditsFrom;
        bool Menu, Round, Darkener;
        bool Bonus = false; // the bonus stage's field (the round's background with the word's places)
    } cases[] = {
        {"player select", gsPlayerSelect, gsMainGame, gsMainGame, gsOptions, true, false, true},
        {"name entry over the player window", gsAddPlayer, gsMainGame, gsMainGame, gsOptions, true, false,
         true},
        {"first name entry", gsAddInitialPlayer, gsMainGame, gsMainGame, gsOptions, true, false, true},
        {"options", gsOptions, gsMainGame, gsMainGame, gsOptions, true, false, true},
        {"credits from the menu", gsCredits, gsMainGame, gsMainGame, gsOptions, true, false, true},
        {"credits in a round", gsCredits, gsMainGame, gsMainGame, gsInGameOptions, false, true, true},
        {"credits in a bonus stage", gsCredits, gsBonusStage, gsMainGame, gsInGameOptions, false, true, true,
         true},
        {"trophy in a round", gsNewTrophy, gsBonusStage, gsMainGame, gsOptions, false, true, true},
        {"trophy over a result", gsNewTrophy, gsBonusStage, gsStageResult, gsOptions, false, true, true},
        {"trophy on the island", gsNewTrophy, gsMainGame, gsQuennaIsland, gsOptions, false, false, true},
        {"trophy in a bonus stage", gsNewTrophy, gsMainGame, gsBonusStage, gsOptions, false, true, true,
         true},
    };
    // One form serves every row; all three context fields are set before the scene each time, so
    // an earlier row leaves nothing behind.
    TScenesForm f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        f.F->UnderlyingScene = c.Underlying;
        f.F->TrophyReturnScene = c.TrophyReturn;
        f.F->CreditsOpenedFrom = c.CreditsFrom;
        f.F->GameScene.SetValue(c.Scene);
        // The darkener is shown for every row, so a row with Darkener set checks that BlackRect
        // really gets drawn.
        f.F->ScreenDarkener1.ShowDark();
        const std::vector<std::string> drawn = f.FrameDraws();
        // Each picture marks a layer: WelcomePanel the menu, GameBG1 the round's background,
        // BlackRect the darkener, BonusLetters the bonus field.
        EXPECT_EQ(TFormHarness::Drew(drawn, "WelcomePanel"), c.Menu);
        EXPECT_EQ(TFormHarness::Drew(drawn, "GameBG1"), c.Round);
        EXPECT_EQ(TFormHarness::Drew(drawn, "BlackRect"), c.Darkener);
        EXPECT_EQ(TFormHarness::Drew(drawn, "BonusLetters"), c.Bonus);
    }
}

TEST(FormMainScenes, SettingTheCurrentSceneRunsNoAction) {
    TScenesForm f;
    f.ToMenu();
    const size_t music = f.Music.size();
    // The menu is already the scene; an unchanged music count shows that setting it again runs no
    // action.
    f.F->GameScene.SetValue(gsMenu);
    EXPECT_EQ(f.Music.size(), music);
}

TEST(FormMainScenes, TransitionBlocksInputAndSlidesTheMenuPanelsOut) {
    TScenesForm f;
    f.ToMenu();
    // Starting a transition begins hiding the menu panels at once.
    f.F->StartTransition(gsHelp);
    EXPECT_EQ(f.F->Menu.MenuPanelMover.Phase(), pmHiding);
    int exits = 0;
    // The exit handler is replaced by a counter, so a click reaching the button during the
    // transition would show up as a count above 0.
    f.F->Menu.ExitButton.OnClick = [&] { ++exits; };
    f.Click(620, 550);
    EXPECT_EQ(exits, 0);
}

// From gsOptions the credits go back to the menu whatever lies underneath; from gsInGameOptions
// they go back to the underlying scene.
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
        f.F->GameScene.SetValue(gsCredits);
        f.F->CreditsOpenedFrom = c.OpenedFrom;
        f.F->UnderlyingScene = c.Underlying;
        // CreditsWindowHidden picks the return scene from CreditsOpenedFrom and UnderlyingScene
        // alone.
        f.F->CreditsWindowHidden();
        EXPECT_EQ(f.F->GameScene.Value(), c.Back);
    }
}

TEST(FormMainScenes, RoundCanPauseOnlyInTheRoundAndTheObjectiveWindow) {
    TScenesForm f;
    // Every scene index from 0 to GameSceneCount - 1 is cast to its scene and checked.
    for (int s = 0; s < GameSceneCount; ++s) {
        f.F->GameScene.SetValue(TGameSceneValues(s));
        EXPECT_EQ(f.F->Round.RoundCanPause(), s == gsMainGame || s == gsObjectiveInfo) << s;
    }
}

TEST(FormMainScenes, PlayLevelShowsTheObjectiveWindowAndAPressLeavesForTheRound) {
    TScenesForm f;
    // The round starts from its level file (a plain goTargetFruits level).
    f.Level(1, 3, TLevelRecord{});
    // The level is started at once, with no level selection, and the objective window opens.
    f.F->PlayLevelAtOnce(1, 3);
    EXPECT_EQ(f.F->GameScene.Value(), gsObjectiveInfo);
    // 3750 and 30 are the showing time and shadow height the window is given for this level.
    EXPECT_EQ(f.F->Round.ObjectiveInfo1.ShowingTime, 3750);
    EXPECT_EQ(f.F->Round.ObjectiveInfo1.ShadowHeight, 30);
    // Waits up to 100 frames for phase 2, in which a press on the window is taken.
    for (int i = 0; i < 100 && f.F->Round.ObjectiveInfo1.Phase() != 2; ++i) f.Frames(1);
    ASSERT_EQ(f.F->Round.ObjectiveInfo1.Phase(), 2);
    f.Click(400, 300);
    // The press leads into the round within 60 frames.
    EXPECT_GT(f.FramesUntil(gsMainGame, 60), 0);
}
