#include "frame/controllers/InGameMenuController.h"

#include "frame/FormMain.h"
#include "widgets/WidgetLayout.h"

namespace {
// The window's picture is 414 px high: hidden above the screen by that much
// it comes in and leaves whole, never vanishing half-way down the screen.
constexpr int MenuHidingY = -420;
} // namespace

void TInGameMenuController::Create() {
    TVortanImageList* images = FForm.VortanImageList1;
    InGameMenuWindow1.VrtImgList = images;
    ApplyWindowLayout(InGameMenuWindow1, wlInGameMenu);
    InGameMenuWindow1.HidingYPos = MenuHidingY;
    InGameMenuWindow1.OnStartShowing = [this] { FForm.ScreenDarkener1.StartDarkening(); };
    InGameMenuWindow1.OnStartHiding = [this] {
        FForm.ScreenDarkener1.StartLightening();
        LiftPause();
    };
    InGameMenuWindow1.OnPosUpdate = [this](int x, int y) { PlaceButtons(x, y); };
    InGameMenuWindow1.OnHidingComplete = [this] { MenuHidden(); };

    struct TButtonImage {
        TGameButton* Button;
        const char* Image;
    };
    const TButtonImage buttons[5] = {{&ResumeButton, "InGameResumeButton"},
                                     {&RestartButton, "InGameRestartButton"},
                                     {&OptionsButton, "InGameOptionsButton"},
                                     {&HelpButton, "InGameHelpButton"},
                                     {&ToMapButton, "InGameToMapButton"}};
    for (int i = 0; i < 5; ++i) {
        FButtons[i] = buttons[i].Button;
        buttons[i].Button->VrtImgList = images;
        buttons[i].Button->ImageName = buttons[i].Image;
    }
    InGameMenuWindow1.HideAtOnce();

    ResumeButton.OnClick = [this] {
        InGameMenuWindow1.Tag = "RESUME_GAME";
        InGameMenuWindow1.Hide();
    };
    RestartButton.OnClick = [this] {
        InGameMenuWindow1.Tag = "RESTART_GAME";
        InGameMenuWindow1.Hide();
    };
    // The options and the leave question take the menu's place at once; the
    // round stays paused under them.
    OptionsButton.OnClick = [this] {
        InGameMenuWindow1.HideAtOnce();
        FForm.Options.ShowOptions(true);
    };
    ToMapButton.OnClick = [this] {
        InGameMenuWindow1.HideAtOnce();
        FForm.Confirm.OpenConfirm(6);
    };
    // The game has no help pages: the button stands disabled rather than
    // lead to an empty screen.
    HelpButton.Enabled = false;
}

void TInGameMenuController::ResolveSizes() {
    for (TGameButton* b : FButtons) b->ResolveSize();
}

void TInGameMenuController::PlaceButtons(int X, int Y) {
    using namespace WindowOffsets;
    for (int i = 0; i < 4; ++i)
        FButtons[i]->SetPosition(X + InGameMenuFirst.X, Y + InGameMenuFirst.Y + InGameMenuGap * i);
    ToMapButton.SetPosition(X + InGameToMap.X, Y + InGameToMap.Y);
}

// Over the round, the objective window or the bonus stage, and not while the
// iris is closing (on the way out of the round, or into it) or still holding
// the mouse back; the rest of the iris's opening fade takes the menu as the
// scene does.
void TInGameMenuController::OpenMenu() {
    const TGameSceneValues scene = FForm.GameScene.Value();
    if (scene != gsMainGame && scene != gsBonusStage && scene != gsObjectiveInfo) return;
    if (FForm.SceneTransition1.BlocksInput()) return;
    FForm.UnderlyingScene = scene;
    // A bonus stage has no level file to start again from.
    RestartButton.Enabled = scene != gsBonusStage && FForm.Round.RoundObjective() != goBonusStage;
    // The pause as it was is kept also where the round cannot pause: lifting
    // it then changes nothing.
    FForm.PausedBeforeMenu = FForm.Round.Paused();
    if (FForm.Round.RoundCanPause()) FForm.Round.SetPaused(true);
    // A button the mouse rested on when the menu last went is not lit now.
    for (TGameButton* b : FButtons) b->MouseMove(-999, -999);
    InGameMenuWindow1.Tag.clear();
    FForm.GameScene.SetValue(gsInGameMenu);
    InGameMenuWindow1.Show();
}

void TInGameMenuController::LiftPause() {
    if (!FForm.PausedBeforeMenu) FForm.Round.SetPaused(false);
}

// Resumed or restarted: back to the scene under the menu; a restart plays
// the level again from its file, as the lost round's play-again does.
void TInGameMenuController::MenuHidden() {
    const bool restart = InGameMenuWindow1.Tag == "RESTART_GAME";
    FForm.GameScene.SetValue(FForm.UnderlyingScene);
    if (restart) FForm.Round.PlayAgain();
}

// Yes: the score goes to the high scores and the iris closes on the round,
// still paused, to open on the map. No: the round as it was. Both return to
// the scene the menu was opened over, so that an objective window under it
// still ends and starts its round.
void TInGameMenuController::LeaveQuestionAnswered(bool Positive) {
    FForm.GameScene.SetValue(FForm.UnderlyingScene);
    if (Positive) {
        FForm.Profiles.SubmitScore();
        InGameMenuWindow1.HideAtOnce();
        FForm.StartTransition(gsMap);
    } else {
        LiftPause();
    }
}

void TInGameMenuController::FrameInGameMenu() {
    FForm.DrawUnderlyingScene();
    FForm.DrawDarkener();
    InGameMenuWindow1.UpdateAndDraw();
    if (InGameMenuWindow1.IsHidden()) return;
    for (TGameButton* b : FButtons) b->UpdateAndDraw();
}

bool TInGameMenuController::TakesInput() const {
    const TMenuWindowPhase phase = InGameMenuWindow1.Phase();
    return phase == mwShowing || phase == mwShown;
}

void TInGameMenuController::MouseDown(int X, int Y, TMouseButton Button) {
    if (!TakesInput()) return;
    for (TGameButton* b : FButtons) b->MouseDown(X, Y, Button);
}

bool TInGameMenuController::MouseMove(int X, int Y) {
    if (!TakesInput()) return false;
    bool hand = false;
    for (TGameButton* b : FButtons) {
        b->MouseMove(X, Y);
        hand = hand || b->HandCursor();
    }
    return hand;
}

void TInGameMenuController::MouseUp(int X, int Y) {
    if (!TakesInput()) return;
    for (TGameButton* b : FButtons) {
        b->MouseUp(X, Y);
        // A click that closed the menu or opened another window ends the routing.
        if (!TakesInput()) return;
    }
}
