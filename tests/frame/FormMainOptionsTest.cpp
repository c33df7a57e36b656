// The options window, the high scores and the credits in the main window,
// and the options kept across runs.
#include "frame/FormHarness.h"

#include "progress/SaveFiles.h"

#include <gtest/gtest.h>

namespace {

struct TOptionsForm : TFormHarness {
    TFormMain* F = nullptr;

    TOptionsForm() {
        for (auto name : {"MenuPanel", "WelcomePanel"}) Picture("Images/Menu/" + std::string(name) + ".png");
        for (auto name :
             {"ConfirmWindow", "WindowYesButton", "WindowNoButton", "OptionsWindow", "InfoWindow"})
            Picture("Images/" + std::string(name) + ".png");
        // The buttons at their size, so that none covers another.
        Picture("Images/VolumeMinusButton.png", 72, 18);
        Picture("Images/VolumePlusButton.png", 72, 18);
        Picture("Images/CreditsButton.png", 110, 120);
        Picture("Images/WindowDoneButton.png", 100, 120);
        for (auto name : {"WindowOKButton", "WindowCancelButton"})
            Picture("Images/" + std::string(name) + ".png", 100, 160);
        File("Sounds/Click.ogg");
        File("Music/Splash.ogg");
        Players({"ANNA"});
    }

    // The form with its main pictures, at the menu with the player loaded.
    void AtMenu() {
        F = &Create();
        F->Media.LoadMainImagesAtOnce();
        F->ResolveSizes();
        F->Profiles.LeaveSplash();
        F->GameScene.SetValue(gsMenu);
        Frames(30);
    }
    void Press(const TGameButton& b) {
        F->FormMouseMove(b.Left + 5, b.Top + 5);
        Click(b.Left + 5, b.Top + 5);
    }
    void Toggle(const TGameCheckBox& box) {
        F->FormMouseMove(box.Left + 5, box.Top + 5);
        Click(box.Left + 5, box.Top + 5);
    }
    int SfxVolume() const { return F->Media.SFXPlayer1->Volume(); }
    int MusicVolume() const { return F->Media.MusicBox1->Volume(); }
};

} // namespace

TEST(FormMainOptions, TheBoxesAndButtonsAreHeardAtOnceAndOKKeepsThem) {
    TOptionsForm f;
    f.AtMenu();
    TOptionsController& o = f.F->Options;
    EXPECT_EQ(f.SfxVolume(), 80);
    EXPECT_EQ(f.MusicVolume(), 70);
    f.Press(f.F->Menu.OptionsButton);
    ASSERT_EQ(f.F->GameScene.Value(), gsOptions);
    EXPECT_EQ(o.OptionsWindow1.Tag, "MENU_OPTIONS");
    f.Frames(12);
    EXPECT_TRUE(o.CheckBoxSound.Checked && o.CheckBoxMusic.Checked && o.CheckBoxTutorial.Checked);
    EXPECT_FALSE(o.CheckBoxFullscreen.Checked);
    EXPECT_EQ(o.SfxVolumeBar.Position(), 80);

    // Sound off: silent at once, the volume kept for when it comes back.
    f.Toggle(o.CheckBoxSound);
    EXPECT_FALSE(o.CheckBoxSound.Checked);
    EXPECT_FALSE(o.SfxVolumeBar.Enabled);
    EXPECT_EQ(f.SfxVolume(), 0);
    EXPECT_EQ(o.GameOptions1.SFXVolume, 80);
    f.Toggle(o.CheckBoxSound);
    EXPECT_EQ(f.SfxVolume(), 80);
    // Music off, then its minus button: ten less, and the music on again.
    f.Toggle(o.CheckBoxMusic);
    EXPECT_EQ(f.MusicVolume(), 0);
    f.Press(o.MusicMinusButton);
    EXPECT_TRUE(o.CheckBoxMusic.Checked);
    EXPECT_TRUE(o.MusicVolumeBar.Enabled);
    EXPECT_EQ(f.MusicVolume(), 60);
    for (int i = 0; i < 5; ++i) f.Press(o.SfxPlusButton);
    EXPECT_EQ(o.SfxVolumeBar.Position(), 100);
    // A press without a move before it: the box under the press, and no other.
    f.Click(o.CheckBoxTutorial.Left + 5, o.CheckBoxTutorial.Top + 5);
    EXPECT_FALSE(o.CheckBoxTutorial.Checked);
    f.Click(o.OptionsOKButton.Left + 5, o.OptionsOKButton.Top + 5 - 200); // nowhere
    EXPECT_FALSE(o.CheckBoxTutorial.Checked);
    // Nothing is kept until OK.
    EXPECT_EQ(o.GameOptions1.MusicVolume, 70);
    f.Press(o.OptionsOKButton);
    EXPECT_EQ(o.GameOptions1.MusicVolume, 60);
    EXPECT_EQ(o.GameOptions1.SFXVolume, 100);
    EXPECT_FALSE(f.F->Round.TutorialEnabled);
    EXPECT_GT(f.FramesUntil(gsMenu, 20), 0);
    EXPECT_EQ(f.F->Menu.MenuPanelMover.Phase(), pmShown);

    // Kept across runs: written when the game closes, heard at the next start.
    f.F->HandleEvent(TPlatformEvent{TPlatformEventKind::CloseRequest});
    f.AtMenu();
    EXPECT_EQ(f.F->Options.GameOptions1.MusicVolume, 60);
    EXPECT_EQ(f.MusicVolume(), 60);
    EXPECT_EQ(f.SfxVolume(), 100);
    EXPECT_FALSE(f.F->Round.TutorialEnabled); // the player's own switch, in the player's file
}

// A changed full-screen choice asks first; yes switches the screen, no
// takes the choice back. Either way the options return where they were opened.
TEST(FormMainOptions, FullScreenAsksFirst) {
    for (bool inGame : {false, true}) {
        for (bool yes : {true, false}) {
            SCOPED_TRACE(std::string(inGame ? "in a round" : "from the menu") + (yes ? ", yes" : ", no"));
            TOptionsForm f;
            f.AtMenu();
            TOptionsController& o = f.F->Options;
            if (inGame) {
                f.F->UnderlyingScene = gsMainGame;
                o.ShowOptions(true);
                EXPECT_EQ(f.F->GameScene.Value(), gsInGameOptions);
            } else {
                o.ShowOptions(false);
            }
            f.Frames(12);
            f.Toggle(o.CheckBoxFullscreen);
            f.Press(o.OptionsOKButton);
            EXPECT_GT(f.FramesUntil(gsConfirmWindow, 20), 0);
            EXPECT_EQ(f.F->Confirm.ConfirmKind(), inGame ? 5 : 4);
            EXPECT_TRUE(f.F->DisplayModeQuestionOpen());
            EXPECT_FALSE(f.Window.IsFullScreen);
            f.Frames(10);
            TGameConfirmWindow& w = f.F->Confirm.ConfirmWindow1;
            f.Press(yes ? w.PositiveButton() : w.NegativeButton());
            EXPECT_GT(f.FramesUntil(inGame ? gsMainGame : gsMenu, 20), 0);
            EXPECT_EQ(f.Window.IsFullScreen, yes);
            EXPECT_EQ(o.GameOptions1.FullScreen, yes);
        }
    }
}

TEST(FormMainOptions, UnchangedFullScreenReturnsAtOnce) {
    TOptionsForm f;
    f.AtMenu();
    f.F->UnderlyingScene = gsBonusStage;
    f.F->Options.ShowOptions(true);
    f.Frames(12);
    f.Press(f.F->Options.OptionsOKButton);
    EXPECT_GT(f.FramesUntil(gsBonusStage, 20), 0);
}

TEST(FormMainOptions, TheHighScoreWindowShowsTheTableAndGoesBack) {
    TOptionsForm f;
    f.AtMenu();
    f.F->Options.HighScores1.Submit("ANNA", 500);
    f.Press(f.F->Menu.HighScoresButton);
    ASSERT_EQ(f.F->GameScene.Value(), gsHighScores);
    f.Frames(12);
    const std::vector<std::string> drawn = f.FrameDraws();
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "HighScoreLine"), 4);
    const TDrawCall* window = f.Images.LastOf("InfoWindow");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->X, 271);
    const TGameButton& ok = f.F->Options.HighScoresOKButton;
    EXPECT_EQ(ok.Left, 271 + 119);
    f.Press(ok);
    EXPECT_GT(f.FramesUntil(gsMenu, 20), 0);
    EXPECT_EQ(f.F->Options.HighScores1.EntryName(1), "ANNA");
}

TEST(FormMainOptions, CreditsReplaceTheOptionsAndReturn) {
    TOptionsForm f;
    f.AtMenu();
    TOptionsController& o = f.F->Options;
    o.ShowOptions(false);
    f.Frames(12);
    f.Toggle(o.CheckBoxSound); // heard at once, not kept
    f.Press(o.CreditsButton);
    EXPECT_EQ(f.F->GameScene.Value(), gsCredits);
    EXPECT_EQ(f.F->CreditsOpenedFrom, gsOptions);
    EXPECT_TRUE(o.OptionsWindow1.IsHidden());
    EXPECT_EQ(f.SfxVolume(), 80);
    f.Frames(15);
    f.Press(o.CreditsDoneButton);
    EXPECT_GT(f.FramesUntil(gsMenu, 30), 0);
}
