#include "frame/controllers/MenuController.h"

#include "engine/AudioRoutines.h"
#include "frame/FormMain.h"
#include "widgets/WidgetLayout.h"

namespace {

struct TMenuButtonPlace {
    const char* Image;
    bool OnWelcomePanel; // else on the menu panel
    int X, Y;
};

// Routing order of the menu: the change-player link, then the menu panel's buttons.
constexpr TMenuButtonPlace MenuButtonPlaces[7] = {
    {"ChangePlayerLink", true, 4, 37},  {"PlayButton", false, 77, 185},
    {"OptionsButton", false, 86, 319},  {"HighScoresButton", false, 87, 421},
    {"TrophiesButton", false, 87, 368}, {"ExitButton", false, 87, 542},
    {"HelpButton", false, 87, 471},
};

} // namespace

void TMenuController::Create() {
    ApplyPanelLayout(WelcomePanelMover, plWelcome);
    ApplyPanelLayout(MenuPanelMover, plMenuTop);
    WelcomePanelMover.HideAtOnce();
    MenuPanelMover.HideAtOnce();
    MenuTitlePulser.Setup(0, 0.0115f, 0.00036f, 0.00036f);

    TGameButton* buttons[7] = {&ChangePlayerLink, &PlayButton, &OptionsButton, &HighScoresButton,
                               &TrophiesButton,   &ExitButton, &HelpButton};
    for (int i = 0; i < 7; ++i) {
        FButtons[i] = buttons[i];
        buttons[i]->VrtImgList = FForm.VortanImageList1;
        buttons[i]->ImageName = MenuButtonPlaces[i].Image;
        buttons[i]->SetPosition(-999, -999);
    }
    WelcomePanelMover.OnPosUpdate = [this](int x, int y) {
        for (int i = 0; i < 7; ++i)
            if (MenuButtonPlaces[i].OnWelcomePanel)
                FButtons[i]->SetPosition(x + MenuButtonPlaces[i].X, y + MenuButtonPlaces[i].Y);
    };
    MenuPanelMover.OnPosUpdate = [this](int x, int y) {
        for (int i = 0; i < 7; ++i)
            if (!MenuButtonPlaces[i].OnWelcomePanel)
                FButtons[i]->SetPosition(x + MenuButtonPlaces[i].X, y + MenuButtonPlaces[i].Y);
    };

    ExitButton.OnClick = [this] { FForm.Confirm.OpenConfirm(1); };
    PlayButton.OnClick = [this] {
        FLeftByPlay = true;
        FForm.Map.MenuPlayPressed();
    };
    TrophiesButton.OnClick = [this] { FForm.StartTransition(gsTrophies); };
    HelpButton.OnClick = [this] { FForm.StartTransition(gsHelp); };
    OptionsButton.OnClick = [this] { FForm.Options.ShowOptions(false); };
    HighScoresButton.OnClick = [this] { FForm.Options.ShowHighScores(); };
    // The player's score and progress are saved before another can be chosen.
    ChangePlayerLink.OnClick = [this] { FForm.Profiles.ChangePlayer(); };
}

void TMenuController::ResolveSizes() {
    for (TGameButton* b : FButtons) b->ResolveSize();
}

// The player's island garden stands behind the menu, as it grows.
void TMenuController::DrawMenuBackdrop() {
    FForm.Garden.DrawMenuBackdrop();
}

void TMenuController::DrawMenuScene() {
    TVortanImageList* images = FForm.VortanImageList1;
    // The movers and the title's swing step first.
    WelcomePanelMover.Update();
    MenuPanelMover.Update();
    MenuTitlePulser.Step();
    DrawMenuBackdrop();
    images->Draw("WelcomePanel", float(WelcomePanelMover.X()), float(WelcomePanelMover.Y()), 0);
    for (TGameButton* b : FButtons) b->UpdateAndDraw();
    // The menu panel and its swinging top: the pulser's value is the angle in
    // degrees, about a point fifty widths to the left, so the board bobs up
    // and down by a few pixels.
    const float mx = float(MenuPanelMover.X()), my = float(MenuPanelMover.Y());
    images->Draw("MenuPanel", mx + 46, my + 169, 0);
    images->DrawSmooth("MenuPanel_Top", mx - 3, my, MenuTitlePulser.Value, -50, 0.5f, 1, 1, 255, 255, 255,
                       255, 0);
    DrawPlayerGreeting(WelcomePanelMover.X() + 87, WelcomePanelMover.Y() + 19);
}

void TMenuController::FrameMenu() {
    DrawMenuScene();
}

void TMenuController::DrawPlayerGreeting(int X, int Y) {
    if (CurrentPlayerName.empty()) return;
    TVortanFont& font = FForm.VortanFont1;
    font.BeginText();
    font.TextOut(X, Y, CurrentPlayerName + "!");
    font.EndText();
}

void TMenuController::TransitionStarting(TGameSceneValues OldScene, TGameSceneValues NewScene) {
    const bool leaving = (OldScene == gsMenu && NewScene != gsOptions && NewScene != gsHighScores) ||
                         (OldScene == gsPlayerSelect && NewScene == gsMenu);
    if (!leaving) return;
    WelcomePanelMover.Hide();
    MenuPanelMover.Hide();
}

void TMenuController::LeaveScene(TGameSceneValues OldScene, TGameSceneValues) {
    if (OldScene == gsMenu && FLeftByPlay) {
        FForm.Media.ImageLoader1.FreeMenuImages();
        FLeftByPlay = false;
    }
}

void TMenuController::EnterScene(TGameSceneValues OldScene, TGameSceneValues NewScene) {
    switch (NewScene) {
    case gsMenu:
        // Back from the quit question or the credits the menu is as it was.
        if (OldScene == gsConfirmWindow || OldScene == gsCredits) break;
        FForm.Media.ImageLoader1.LoadMenuImages();
        PlayMusic(0);
        if (OldScene == gsOptions || OldScene == gsHighScores) break;
        // The same player again: the panels never left.
        if (OldScene == gsPlayerSelect && !FForm.Profiles.AnotherPlayerChosen()) break;
        WelcomePanelMover.Show();
        MenuPanelMover.Show();
        break;
    case gsAddInitialPlayer:
        FForm.Media.ImageLoader1.LoadMenuImages();
        PlayMusic(0);
        WelcomePanelMover.HideAtOnce();
        MenuPanelMover.HideAtOnce();
        break;
    default:
        break;
    }
}

void TMenuController::MouseDown(int X, int Y, TMouseButton Button) {
    for (TGameButton* b : FButtons) b->MouseDown(X, Y, Button);
}

bool TMenuController::MouseMove(int X, int Y) {
    bool hand = false;
    for (TGameButton* b : FButtons) {
        b->MouseMove(X, Y);
        hand = hand || b->HandCursor();
    }
    return hand;
}

void TMenuController::MouseUp(int X, int Y) {
    for (TGameButton* b : FButtons) b->MouseUp(X, Y);
}
