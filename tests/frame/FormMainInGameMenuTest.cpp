// The in-game menu on the main window: how it opens over a round, where each
// of its buttons leads, the pause it keeps on every way back, the restart
// and the leave for the map.
#include "frame/FormHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A board of closed lockers in stripes: nothing groups by itself.
TLevelRecord LockerLevel(int seconds = 120) {
    TLevelRecord level;
    level.Objective = goTargetFruits;
    level.RoundTime = seconds;
    level.TargetFruitCount = 40;
    StripeLockers(level);
    return level;
}

struct TMenuForm : TFormHarness {
    TFormMain* F = nullptr;

    explicit TMenuForm(bool recordDraws = false) {
        // The menu's pictures and buttons at their sizes, so that none covers another.
        Picture("Images/InGameMenuWindow.png", 250, 414);
        for (auto name :
             {"InGameResumeButton", "InGameOptionsButton", "InGameHelpButton", "InGameToMapButton"})
            Picture("Images/" + std::string(name) + ".png", 108, 42 * 3);
        Picture("Images/InGameRestartButton.png", 108, 42 * 4);
        Picture("Images/InGameMenuButton.png", 60 * 3, 30);
        for (auto name : {"ConfirmWindow", "OptionsWindow", "InfoWindow"})
            Picture("Images/" + std::string(name) + ".png");
        Picture("Images/CreditsButton.png", 110, 120);
        Picture("Images/WindowDoneButton.png", 100, 120);
        for (auto name : {"WindowOKButton", "WindowCancelButton"})
            Picture("Images/" + std::string(name) + ".png", 100, 160);
        Players({"ANNA"});
        Level(1, 2, LockerLevel());
        F = &Create({.RecordDraws = recordDraws});
        // The stored player, the main pictures, the level and its objective window.
        F->PlayLevelAtOnce(1, 2);
    }
    // The objective window gone and the round's clock counting.
    void InRound() {
        ASSERT_GT(FramesUntil(gsMainGame, 400), 0);
        for (int i = 0; i < 400 && F->Rules.TubeTimer1.Phase() != TTubeTimer::tpRunning; ++i) Frames(1);
        ASSERT_EQ(F->Rules.TubeTimer1.Phase(), TTubeTimer::tpRunning);
    }
    void Press(const TGameButton& b) {
        F->FormMouseMove(b.Left + 5, b.Top + 5);
        Click(b.Left + 5, b.Top + 5);
    }
    // The menu opened by its button and slid into place.
    void OpenMenu() {
        Press(F->Rules.MenuButton1);
        ASSERT_EQ(F->GameScene.Value(), gsInGameMenu);
        Frames(15);
        ASSERT_EQ(F->InGameMenu.InGameMenuWindow1.Phase(), mwShown);
    }
};

} // namespace

// The menu button and Escape open the menu over the round while the button
// takes clicks, and nothing else; Escape is the keyboard's way in the round
// and the bonus stage, the button's also over the objective window.
TEST(FormMainInGameMenu, ButtonAndEscapeOpenTheMenuOnlyWhileTheButtonIsEnabled) {
    struct Case {
        const char* Name;
        TGameSceneValues Scene;
        bool Escape; // else the button
        bool Enabled;
        bool Opens;
    } cases[] = {
        {"button in the round", gsMainGame, false, true, true},
        {"Escape in the round", gsMainGame, true, true, true},
        {"disabled button in the round", gsMainGame, false, false, false},
        {"Escape with the button disabled", gsMainGame, true, false, false},
        {"button over the objective window", gsObjectiveInfo, false, true, true},
        {"Escape over the objective window", gsObjectiveInfo, true, true, false},
        {"Escape in the bonus stage", gsBonusStage, true, true, true},
        {"Escape in the bonus stage, button disabled", gsBonusStage, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMenuForm f;
        if (c.Scene == gsObjectiveInfo) {
            // The side panel with its button has slid in under the objective window.
            f.Frames(60);
            ASSERT_EQ(f.F->GameScene.Value(), gsObjectiveInfo);
        } else {
            f.InRound();
            f.F->GameScene.SetValue(c.Scene);
        }
        f.F->Rules.MenuButton1.Enabled = c.Enabled;
        if (c.Escape)
            f.F->FormKeyPress(KeyEscape);
        else
            f.Press(f.F->Rules.MenuButton1);
        EXPECT_EQ(f.F->GameScene.Value(), c.Opens ? gsInGameMenu : c.Scene);
        if (!c.Opens) continue;
        EXPECT_EQ(f.F->UnderlyingScene, c.Scene);
        EXPECT_EQ(f.F->InGameMenu.InGameMenuWindow1.Phase(), mwShowing);
        // A bonus stage has no level to start again.
        EXPECT_EQ(f.F->InGameMenu.RestartButton.Enabled, c.Scene != gsBonusStage);
        EXPECT_FALSE(f.F->InGameMenu.HelpButton.Enabled);
    }
}

// Where each button leads once clicked.
TEST(FormMainInGameMenu, EachButtonLeadsToItsScene) {
    struct Case {
        const char* Name;
        TGameButton TInGameMenuController::*Button;
        TGameSceneValues Next; // at once
        TGameSceneValues Then; // once the window has gone
    } cases[] = {
        {"resume", &TInGameMenuController::ResumeButton, gsInGameMenu, gsMainGame},
        {"restart", &TInGameMenuController::RestartButton, gsInGameMenu, gsObjectiveInfo},
        {"options", &TInGameMenuController::OptionsButton, gsInGameOptions, gsInGameOptions},
        {"help (disabled)", &TInGameMenuController::HelpButton, gsInGameMenu, gsInGameMenu},
        {"to the map", &TInGameMenuController::ToMapButton, gsConfirmWindow, gsConfirmWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMenuForm f;
        f.InRound();
        f.OpenMenu();
        f.Press(f.F->InGameMenu.*c.Button);
        EXPECT_EQ(f.F->GameScene.Value(), c.Next);
        f.Frames(15);
        EXPECT_EQ(f.F->GameScene.Value(), c.Then);
        if (c.Then == gsInGameOptions) {
            EXPECT_EQ(f.F->Options.OptionsWindow1.Tag, "INGAME_OPTIONS");
        }
        if (c.Then == gsConfirmWindow) {
            EXPECT_EQ(f.F->Confirm.ConfirmKind(), 6);
        }
        // The menu's window makes way for the window that follows it.
        if (c.Next != gsInGameMenu) {
            EXPECT_TRUE(f.F->InGameMenu.InGameMenuWindow1.IsHidden());
        }
    }
}

// Every way back to the round leaves it paused exactly when it was paused
// before the menu opened; while the menu and what it opened stand, the
// round is paused.
TEST(FormMainInGameMenu, EveryWayBackRestoresThePauseOfBeforeTheMenu) {
    enum TWay { wResume, wOptionsOK, wDisplayModeYes, wDisplayModeNo, wCredits, wLeaveNo };
    const struct {
        const char* Name;
        TWay Way;
    } ways[] = {
        {"resume", wResume},
        {"options closed", wOptionsOK},
        {"options, display mode changed", wDisplayModeYes},
        {"options, display mode kept", wDisplayModeNo},
        {"credits of the in-game options", wCredits},
        {"leave question answered no", wLeaveNo},
    };
    for (const auto& way : ways)
        for (bool pausedBefore : {false, true}) {
            SCOPED_TRACE(std::string(way.Name) + (pausedBefore ? ", paused before" : ", running before"));
            TMenuForm f;
            f.InRound();
            TFormMain& F = *f.F;
            if (pausedBefore) F.FormKeyPress(KeySpace);
            ASSERT_EQ(F.Round.Paused(), pausedBefore);
            f.OpenMenu();
            EXPECT_TRUE(F.Round.Paused());
            EXPECT_EQ(F.PausedBeforeMenu, pausedBefore);
            TGameConfirmWindow& question = F.Confirm.ConfirmWindow1;
            switch (way.Way) {
            case wResume:
                f.Press(F.InGameMenu.ResumeButton);
                break;
            case wOptionsOK:
                f.Press(F.InGameMenu.OptionsButton);
                f.Frames(12);
                EXPECT_TRUE(F.Round.Paused());
                f.Press(F.Options.OptionsOKButton);
                break;
            case wDisplayModeYes:
            case wDisplayModeNo:
                f.Press(F.InGameMenu.OptionsButton);
                f.Frames(12);
                F.FormMouseMove(F.Options.CheckBoxFullscreen.Left + 5, F.Options.CheckBoxFullscreen.Top + 5);
                f.Click(F.Options.CheckBoxFullscreen.Left + 5, F.Options.CheckBoxFullscreen.Top + 5);
                f.Press(F.Options.OptionsOKButton);
                ASSERT_GT(f.FramesUntil(gsConfirmWindow, 20), 0);
                EXPECT_EQ(F.Confirm.ConfirmKind(), 5);
                EXPECT_TRUE(F.Round.Paused()) << "the question stands over the paused round";
                f.Frames(10);
                f.Press(way.Way == wDisplayModeYes ? question.PositiveButton() : question.NegativeButton());
                break;
            case wCredits:
                f.Press(F.InGameMenu.OptionsButton);
                f.Frames(12);
                f.Press(F.Options.CreditsButton);
                ASSERT_EQ(F.GameScene.Value(), gsCredits);
                f.Frames(15);
                EXPECT_TRUE(F.Round.Paused());
                f.Press(F.Options.CreditsDoneButton);
                break;
            case wLeaveNo:
                f.Press(F.InGameMenu.ToMapButton);
                f.Frames(10);
                EXPECT_TRUE(F.Round.Paused());
                f.Press(question.NegativeButton());
                break;
            }
            ASSERT_GT(f.FramesUntil(gsMainGame, 30), 0);
            EXPECT_EQ(F.Round.Paused(), pausedBefore);
            // A round running again counts its time.
            const int64_t elapsed = F.Rules.TubeTimer1.ElapsedMs();
            f.Frames(5);
            EXPECT_EQ(F.Rules.TubeTimer1.ElapsedMs() > elapsed, !pausedBefore);
        }
}

// Restart plays the level again from its file: a fresh clock, no level
// score, the objective's display from zero, nothing of the old round in
// flight, the objective window announcing it; the player's score stays.
TEST(FormMainInGameMenu, RestartGivesAFreshRound) {
    TMenuForm f;
    f.InRound();
    TFormMain& F = *f.F;
    for (int i = 0; i < 5; ++i) F.Board.FallingFruits1.OnGroundHit(1, 1);
    f.Frames(40);
    ASSERT_GT(F.Rules.TubeTimer1.PlayingTime(), 0);
    ASSERT_EQ(F.Rules.LevelScore(), 15);
    ASSERT_GT(F.Rules.ProgressTube1.ShownValue(), 0.0);
    const int score = F.Rules.Score1.Value();
    TSimpleObjectArray one;
    one.At(3, 3) = 1;
    // A fruit of the old round still on its way down.
    TBoardData falling = F.Board.GameBoard1.BoardData();
    falling.At(3, 3).ObjectKind = okFruit;
    falling.At(3, 3).FruitCode = 1;
    F.Board.FallingFruits1.Add(falling, one, ffNormal);
    ASSERT_GT(F.Board.FallingFruits1.ActiveCount(), 0);

    f.OpenMenu();
    f.Press(F.InGameMenu.RestartButton);
    ASSERT_GT(f.FramesUntil(gsObjectiveInfo, 20), 0);
    EXPECT_FALSE(F.Round.Paused());
    EXPECT_EQ(F.Round.RoundIsland(), 1);
    EXPECT_EQ(F.Round.RoundLevel(), 2);
    EXPECT_EQ(F.Rules.CurrentObjective, goTargetFruits);
    EXPECT_EQ(F.Rules.TubeTimer1.PlayingTime(), 0);
    EXPECT_EQ(F.Rules.TubeTimer1.Phase(), TTubeTimer::tpHidden);
    EXPECT_EQ(F.Rules.LevelScore(), 0);
    EXPECT_EQ(F.Rules.ProgressTube1.ShownValue(), 0.0);
    EXPECT_EQ(F.Board.FallingFruits1.ActiveCount(), 0);
    EXPECT_EQ(F.Rules.Score1.Value(), score);
    EXPECT_FALSE(F.Rules.RoundOver());
    // The objective window goes and the new round's clock runs.
    ASSERT_GT(f.FramesUntil(gsMainGame, 400), 0);
    f.Frames(40);
    EXPECT_GT(F.Rules.TubeTimer1.ElapsedMs(), 0);
}

// Yes to the leave question: the score goes to the high scores under the
// player whose data is loaded, the menu's window is reset, and the iris
// takes the game to the map; the round's panels are gone there.
TEST(FormMainInGameMenu, LeavingForTheMapRecordsTheHighScore) {
    TMenuForm f;
    f.InRound();
    TFormMain& F = *f.F;
    ASSERT_EQ(F.Profiles.LoadedPlayerName, "ANNA");
    F.Rules.Score1.Add(700);
    f.OpenMenu();
    f.Press(F.InGameMenu.ToMapButton);
    f.Frames(10);
    f.Press(F.Confirm.ConfirmWindow1.PositiveButton());
    ASSERT_GT(f.FramesUntil(gsMainGame, 20), 0);
    EXPECT_EQ(F.Options.HighScores1.EntryName(1), "ANNA");
    EXPECT_EQ(F.Options.HighScores1.EntryScore(1), 700);
    EXPECT_TRUE(F.InGameMenu.InGameMenuWindow1.IsHidden());
    EXPECT_TRUE(F.SceneTransition1.Active());
    // The round stands still under the closing iris, and Escape does not
    // bring the menu back on the way out.
    EXPECT_TRUE(F.Round.Paused());
    F.FormKeyPress(KeyEscape);
    EXPECT_EQ(F.GameScene.Value(), gsMainGame);
    EXPECT_GT(f.FramesUntil(gsMap, 20), 0);
    EXPECT_TRUE(F.Rules.SidePanel1.IsHidden());
}

// The menu opened over the objective window holds it still; resumed, the
// window goes on and starts the round. The leave question answered no also
// returns to the objective window, not to a round that never began.
TEST(FormMainInGameMenu, TheObjectiveWindowWaitsUnderTheMenu) {
    for (bool viaLeaveQuestion : {false, true}) {
        SCOPED_TRACE(viaLeaveQuestion ? "leave question, no" : "resume");
        TMenuForm f;
        TFormMain& F = *f.F;
        f.Frames(60);
        ASSERT_EQ(F.GameScene.Value(), gsObjectiveInfo);
        f.Press(F.Rules.MenuButton1);
        ASSERT_EQ(F.GameScene.Value(), gsInGameMenu);
        const int timer = F.Round.ObjectiveInfo1.Timer();
        const double y = F.Round.ObjectiveInfo1.Y();
        f.Frames(300);
        EXPECT_EQ(F.GameScene.Value(), gsInGameMenu);
        EXPECT_EQ(F.Round.ObjectiveInfo1.Timer(), timer);
        EXPECT_EQ(F.Round.ObjectiveInfo1.Y(), y);
        if (viaLeaveQuestion) {
            f.Press(F.InGameMenu.ToMapButton);
            f.Frames(10);
            f.Press(F.Confirm.ConfirmWindow1.NegativeButton());
        } else {
            f.Press(F.InGameMenu.ResumeButton);
        }
        ASSERT_GT(f.FramesUntil(gsObjectiveInfo, 20), 0);
        EXPECT_FALSE(F.Round.Paused());
        ASSERT_GT(f.FramesUntil(gsMainGame, 400), 0);
        EXPECT_EQ(F.Rules.TubeTimer1.Phase(), TTubeTimer::tpSlidingIn);
    }
}

// The button works as soon as the opening iris lets the mouse through, not
// only once its fade is over; while the iris still holds the mouse back the
// press does nothing at all.
TEST(FormMainInGameMenu, TheButtonWorksOnceTheIrisLetsTheMouseThrough) {
    TMenuForm f;
    TFormMain& F = *f.F;
    f.InRound();
    // The level started as the level selection starts it: the iris closes on
    // the round and opens on the objective window.
    ASSERT_TRUE(F.Round.StartLevel(1, 2));
    F.StartTransition(gsObjectiveInfo);
    ASSERT_GT(f.FramesUntil(gsObjectiveInfo, 200), 0);
    ASSERT_TRUE(F.SceneTransition1.BlocksInput());
    f.Press(F.Rules.MenuButton1);
    EXPECT_EQ(F.GameScene.Value(), gsObjectiveInfo);
    for (int i = 0; i < 100 && F.SceneTransition1.BlocksInput(); ++i) f.Frames(1);
    ASSERT_TRUE(F.SceneTransition1.Active());
    f.Press(F.Rules.MenuButton1);
    EXPECT_EQ(F.GameScene.Value(), gsInGameMenu);
}

// Once a choice is made the window leaves and its buttons take no more
// clicks: a second click cannot turn a resume into a restart.
TEST(FormMainInGameMenu, ALeavingMenuTakesNoClicks) {
    TMenuForm f;
    f.InRound();
    TFormMain& F = *f.F;
    F.Board.FallingFruits1.OnGroundHit(1, 1);
    f.OpenMenu();
    f.Press(F.InGameMenu.ResumeButton);
    f.Frames(1);
    f.Press(F.InGameMenu.RestartButton);
    f.Press(F.InGameMenu.OptionsButton);
    ASSERT_GT(f.FramesUntil(gsMainGame, 20), 0);
    EXPECT_EQ(F.Rules.LevelScore(), 3) << "the round was not started again";
}

// Over the round: the round scene, the darkener, the window and its five
// buttons, help in its disabled picture and the hovered button lit.
TEST(FormMainInGameMenu, TheMenuDrawsOverTheDarkenedRound) {
    TMenuForm f(true);
    f.InRound();
    TFormMain& F = *f.F;
    f.OpenMenu();
    F.FormMouseMove(F.InGameMenu.OptionsButton.Left + 5, F.InGameMenu.OptionsButton.Top + 5);
    EXPECT_TRUE(f.Window.HandCursor);
    const std::vector<std::string> draws = f.FrameDraws();
    const auto at = [&](const char* name) {
        return std::find(draws.begin(), draws.end(), name) - draws.begin();
    };
    EXPECT_LT(at("GameBG1"), at("BlackRect"));
    EXPECT_LT(at("BlackRect"), at("InGameMenuWindow"));
    for (auto name : {"InGameResumeButton", "InGameRestartButton", "InGameOptionsButton", "InGameHelpButton",
                      "InGameToMapButton"})
        EXPECT_LT(at("InGameMenuWindow"), at(name)) << name;
    EXPECT_EQ(F.InGameMenu.HelpButton.CurrentPattern(), 2);
    EXPECT_EQ(F.InGameMenu.OptionsButton.CurrentPattern(), 1);
    EXPECT_EQ(F.InGameMenu.ResumeButton.CurrentPattern(), 0);
    // Over the disabled help button the cursor stays an arrow.
    F.FormMouseMove(F.InGameMenu.HelpButton.Left + 5, F.InGameMenu.HelpButton.Top + 5);
    EXPECT_FALSE(f.Window.HandCursor);
}

// The leave question stands over the scene the menu was opened over: over
// the objective window it still shows that window, standing still.
TEST(FormMainInGameMenu, TheLeaveQuestionStandsOverTheSceneUnderTheMenu) {
    TMenuForm f(true);
    TFormMain& F = *f.F;
    f.Frames(60);
    ASSERT_EQ(F.GameScene.Value(), gsObjectiveInfo);
    f.Press(F.Rules.MenuButton1);
    f.Frames(15);
    f.Press(F.InGameMenu.ToMapButton);
    ASSERT_EQ(F.Confirm.ConfirmKind(), 6);
    const double y = F.Round.ObjectiveInfo1.Y();
    const std::vector<std::string> draws = f.FrameDraws();
    EXPECT_TRUE(TFormHarness::Drew(draws, "ObjInfoLogo"));
    EXPECT_TRUE(TFormHarness::Drew(draws, "ConfirmWindow"));
    f.Frames(200);
    EXPECT_EQ(F.GameScene.Value(), gsConfirmWindow);
    EXPECT_EQ(F.Round.ObjectiveInfo1.Y(), y);
}
