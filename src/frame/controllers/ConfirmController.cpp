#include "frame/controllers/ConfirmController.h"

#include <string>

#include "engine/GameTexts.h"
#include "frame/FormMain.h"

void TConfirmController::Create() {
    ConfirmWindow1.VrtImgList = FForm.VortanImageList1;
    ConfirmWindow1.OnStartShowing = [this] { FForm.ScreenDarkener1.StartDarkening(); };
    ConfirmWindow1.OnStartHiding = [this] { FForm.ScreenDarkener1.StartLightening(); };
    ConfirmWindow1.OnHidingComplete = [this](bool positive) { ConfirmHidingComplete(positive); };
    LoadConfirmTexts();
}

void TConfirmController::ResolveSizes() {
    ConfirmWindow1.ResolveSize();
}

void TConfirmController::LoadConfirmTexts() {
    for (int kind = 0; kind < TGameConfirmWindow::KindCount; ++kind) {
        TConfirmKindTexts& t = ConfirmWindow1.KindTexts[kind];
        const std::string k = std::to_string(kind);
        t.Title = GameText("Questions.ConfirmTitle" + k);
        if (kind <= 2) {
            t.DescCount = 1;
            t.Descs[0] = GameText("Questions.ConfirmDesc" + k);
        } else {
            t.DescCount = 2;
            t.Descs[0] = GameText("Questions.ConfirmDesc" + k + "a");
            t.Descs[1] = GameText("Questions.ConfirmDesc" + k + "b");
        }
    }
    ConfirmWindow1.GlobGameText = &FForm.Media.GlobalGameText1;
}

void TConfirmController::OpenConfirm(int Kind) {
    FConfirmKind = Kind;
    FForm.GameScene.SetValue(gsConfirmWindow);
    ConfirmWindow1.OpenKind(Kind);
}

void TConfirmController::FrameConfirmWindow() {
    if (FConfirmKind == 1 || FConfirmKind == 4)
        FForm.Menu.DrawMenuScene();
    else if (FConfirmKind == 2 || FConfirmKind == 3 || FConfirmKind == 8)
        FForm.Profiles.DrawQuestionScene(FConfirmKind);
    // Asked from the in-game menu or its options: the scene the menu was
    // opened over (the round, the objective window or the bonus stage).
    else if (FConfirmKind == 5 || FConfirmKind == 6)
        FForm.DrawUnderlyingScene();
    else
        FForm.Round.DrawRoundScene();
    FForm.ScreenDarkener1.UpdateAndDraw();
    ConfirmWindow1.UpdateAndDraw();
}

void TConfirmController::ConfirmHidingComplete(bool PositiveAnswer) {
    FForm.ScreenDarkener1.Stop();
    switch (FConfirmKind) {
    // A yes to either quit question closes the window as its close button
    // does: sound stopped, the timer off, the program ends.
    case 1:
        FForm.GameScene.SetValue(gsMenu);
        if (PositiveAnswer) FForm.Close();
        break;
    // Time is up: play the level again, or leave the round as after its
    // results, for the level selection.
    case 0:
        if (PositiveAnswer && FForm.Round.StartLevel(FForm.Round.RoundIsland(), FForm.Round.RoundLevel()))
            FForm.Round.ShowObjectiveInfo(FForm.Round.RoundIsland(), FForm.Round.RoundLevel(),
                                          FForm.Round.RoundObjective());
        else
            FForm.Map.RoundLeft(false);
        break;
    // The players' questions: delete, the name is taken, the name is refused.
    case 2:
    case 3:
    case 8:
        FForm.Profiles.QuestionAnswered(FConfirmKind, PositiveAnswer);
        break;
    // Change the display mode, asked by the options window.
    case 4:
        FForm.Options.DisplayModeAnswered(PositiveAnswer);
        break;
    // In a round the answer also lifts the pause of the in-game menu.
    case 5:
        FForm.Options.DisplayModeAnswered(PositiveAnswer);
        FForm.InGameMenu.LiftPause();
        break;
    // Leave the round for the map.
    case 6:
        FForm.InGameMenu.LeaveQuestionAnswered(PositiveAnswer);
        break;
    case 7:
        if (PositiveAnswer) {
            FForm.Close();
        } else {
            FForm.GameScene.SetValue(gsMainGame);
            if (!FForm.PausedBeforeQuit()) FForm.Round.SetPaused(false);
        }
        break;
    default:
        break;
    }
}

void TConfirmController::MouseDown(int X, int Y, TMouseButton Button) {
    ConfirmWindow1.MouseDown(X, Y, Button);
}

bool TConfirmController::MouseMove(int X, int Y) {
    ConfirmWindow1.MouseMove(X, Y);
    return ConfirmWindow1.HandCursor();
}

void TConfirmController::MouseUp(int X, int Y) {
    ConfirmWindow1.MouseUp(X, Y);
}
