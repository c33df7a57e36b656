// TFormMain: the main menu, the confirm window and the mouse routing of the
// start-up and menu scenes.
#include "frame/FormMain.h"

#include <cmath>
#include <string>

#include "engine/GameTexts.h"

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

void TFormMain::CreateMenuButtons() {
    TGameButton* buttons[7] = {&ChangePlayerLink, &PlayButton, &OptionsButton, &HighScoresButton,
                               &TrophiesButton,   &ExitButton, &HelpButton};
    for (int i = 0; i < 7; ++i) {
        MenuButtons[i] = buttons[i];
        buttons[i]->VrtImgList = VortanImageList1;
        buttons[i]->ImageName = MenuButtonPlaces[i].Image;
        buttons[i]->SetPosition(-999, -999);
    }
    WelcomePanelMover.OnPosUpdate = [this](int x, int y) {
        for (int i = 0; i < 7; ++i)
            if (MenuButtonPlaces[i].OnWelcomePanel)
                MenuButtons[i]->SetPosition(x + MenuButtonPlaces[i].X, y + MenuButtonPlaces[i].Y);
    };
    MenuPanelMover.OnPosUpdate = [this](int x, int y) {
        for (int i = 0; i < 7; ++i)
            if (!MenuButtonPlaces[i].OnWelcomePanel)
                MenuButtons[i]->SetPosition(x + MenuButtonPlaces[i].X, y + MenuButtonPlaces[i].Y);
    };

    ExitButton.OnClick = [this] { OpenConfirm(1); };
    PlayButton.OnClick = [this] {
        MenuLeftByPlay = true;
        if (!IntroStoryShown) {
            IntroStoryShown = true;
            StartTransition(gsStory);
        } else {
            StartTransition(gsMap);
        }
    };
    TrophiesButton.OnClick = [this] {
        TrophiesReturnScene = gsMenu;
        StartTransition(gsTrophies);
    };
    HelpButton.OnClick = [this] {
        HelpReturnScene = gsMenu;
        StartTransition(gsHelp);
    };
}

void TFormMain::ResolveButton(TGameButton& Button) {
    Button.ResolveSize();
    if (const TImageListItem* item = VortanImageList1->Find(Button.ImageName))
        Button.PushedAdjustEnabled = item->PatternCount() == 3;
}

// ----- Main menu ------------------------------------------------------------------

// The island garden stands behind the menu once the garden is part of the
// game; until then its bare background (or the meadow of the level selection)
// with the garden's top layer.
void TFormMain::DrawMenuBackdrop() {
    if (!MenuBackdropMissing) {
        ImageLoader1.DrawBackground("QuennaIslandBG", 0, 0);
        if (!VortanImageList1->Find("QuennaIslandBG")) MenuBackdropMissing = true;
    }
    if (MenuBackdropMissing) {
        ImageLoader1.DrawBackground("LevelSelBG", 0, 0);
        VortanImageList1->Draw("LevelSelBGTop", 0, 0, 0);
    } else {
        VortanImageList1->Draw("QuennaIslandBGTop", 0, 0, 0);
    }
}

void TFormMain::DrawMenuScene() {
    // 1. Movers and the title's swing.
    WelcomePanelMover.Update();
    MenuPanelMover.Update();
    MenuTitlePulser.Step();
    // 2. The backdrop.
    DrawMenuBackdrop();
    // 3. Welcome panel.
    VortanImageList1->Draw("WelcomePanel", float(WelcomePanelMover.X()), float(WelcomePanelMover.Y()), 0);
    // 4. The seven buttons.
    for (TGameButton* b : MenuButtons) b->UpdateAndDraw();
    // 5.-6. The menu panel and its swinging top: the pulser's value is the
    // angle in degrees, about a point fifty widths to the left, so the board
    // bobs up and down by a few pixels.
    const float mx = float(MenuPanelMover.X()), my = float(MenuPanelMover.Y());
    VortanImageList1->Draw("MenuPanel", mx + 46, my + 169, 0);
    VortanImageList1->DrawSmooth("MenuPanel_Top", mx - 3, my, MenuTitlePulser.Value, -50, 0.5f, 1, 1, 255,
                                 255, 255, 255, 0);
    // 8. The player's name on the welcome panel.
    DrawPlayerGreeting(WelcomePanelMover.X() + 87, WelcomePanelMover.Y() + 19);
}

void TFormMain::FrameMenu() {
    DrawMenuScene();
}

// ----- Darkener and confirm window ------------------------------------------------

void TFormMain::DrawDarkener() {
    TGameSceneValues scene = GameScene.Value();
    if (scene == gsConfirmWindow || scene == gsAddPlayer || scene == gsAddInitialPlayer) return;
    ScreenDarkener1.UpdateAndDraw();
}

void TFormMain::OpenConfirm(int Kind) {
    ConfirmKind = Kind;
    GameScene.SetValue(gsConfirmWindow);
    ConfirmWindow1.OpenKind(Kind);
}

void TFormMain::FrameConfirmWindow() {
    if (ConfirmKind == 1 || ConfirmKind == 4)
        DrawMenuScene();
    else if (ConfirmKind == 2 || ConfirmKind == 3)
        DrawPlayerSelectScene();
    else
        DrawRoundScene();
    ScreenDarkener1.UpdateAndDraw();
    ConfirmWindow1.UpdateAndDraw();
}

void TFormMain::ConfirmHidingComplete(bool PositiveAnswer) {
    ScreenDarkener1.Stop();
    switch (ConfirmKind) {
    case 1:
        GameScene.SetValue(gsMenu);
        if (PositiveAnswer) Terminate(0);
        break;
    case 7:
        if (PositiveAnswer) {
            FormClose();
            Terminate(0);
        } else {
            GameScene.SetValue(gsMainGame);
            if (!PausedBeforeQuit) {
                Paused = false;
                ApplyPaused();
            }
        }
        break;
    default:
        break;
    }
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

// ----- Mouse routing of the start-up and menu scenes ------------------------------

bool TFormMain::RouteSceneMouseDown(int X, int Y, TMouseButton Button) {
    switch (GameScene.Value()) {
    case gsCompanyLogos:
        CompanyLogos1.MouseDown();
        return true;
    case gsSplash:
        SplashClick();
        return true;
    case gsMenu:
        for (TGameButton* b : MenuButtons) b->MouseDown(X, Y, Button);
        return true;
    case gsConfirmWindow:
        ConfirmWindow1.MouseDown(X, Y, Button);
        return true;
    case gsObjectiveInfo:
        ObjectiveInfo1.EndWait();
        return false; // the round's menu button follows
    default:
        return false;
    }
}

bool TFormMain::RouteSceneMouseMove(int X, int Y) {
    bool hand = false;
    switch (GameScene.Value()) {
    case gsMenu:
        for (TGameButton* b : MenuButtons) {
            b->MouseMove(X, Y);
            hand = hand || b->HandCursor();
        }
        break;
    case gsConfirmWindow:
        ConfirmWindow1.MouseMove(X, Y);
        hand = ConfirmWindow1.HandCursor();
        break;
    default:
        break;
    }
    return hand;
}

bool TFormMain::RouteSceneMouseUp(int X, int Y, TMouseButton) {
    switch (GameScene.Value()) {
    case gsCompanyLogos:
    case gsSplash:
        return true;
    case gsMenu:
        for (TGameButton* b : MenuButtons) b->MouseUp(X, Y);
        return true;
    case gsConfirmWindow:
        ConfirmWindow1.MouseUp(X, Y);
        return true;
    default:
        return false;
    }
}

void TFormMain::DrawPlayerGreeting(int X, int Y) {
    if (CurrentPlayerName.empty()) return;
    VortanFont1.BeginText();
    VortanFont1.TextOut(X, Y, CurrentPlayerName + "!");
    VortanFont1.EndText();
}

void TFormMain::LoadConfirmTexts() {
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
    ConfirmWindow1.DrawText = [this](int X, int Y, const std::string& Text, float Scale, int Spacing) {
        GlobalGameText1.DrawText(float(X), float(Y), Text, Scale, Spacing, 255, 0, 0);
    };
}
