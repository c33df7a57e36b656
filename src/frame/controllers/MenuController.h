#pragma once
// The main menu: the welcome panel with the change-player link and the menu
// panel with its swinging title and six buttons, both sliding in over the
// island garden, and the player's greeting.

#include <string>

#include "engine/GameTypes.h"
#include "frame/GameScene.h"
#include "widgets/GameButton.h"
#include "widgets/PanelMover.h"
#include "widgets/ValueUpDown.h"

class TFormMain;

class TMenuController {
public:
    explicit TMenuController(TFormMain& Form) : FForm(Form) {}

    TPanelMover WelcomePanelMover, MenuPanelMover;
    TValueUpDown MenuTitlePulser;
    TGameButton ChangePlayerLink, PlayButton, OptionsButton, TrophiesButton, HighScoresButton, HelpButton,
        ExitButton;
    // The opening comic has been shown (the player's first story chapter).
    bool IntroStoryShown = false;
    // The player greeted on the welcome panel.
    std::string CurrentPlayerName;

    void Create();
    void ResolveSizes();
    void FrameMenu();
    // The menu as the scene under the options, the high scores and the questions.
    void DrawMenuScene();
    // Panels slide out while the iris closes.
    void TransitionStarting(TGameSceneValues OldScene, TGameSceneValues NewScene);
    void LeaveScene(TGameSceneValues OldScene, TGameSceneValues NewScene);
    void EnterScene(TGameSceneValues OldScene, TGameSceneValues NewScene);
    void MouseDown(int X, int Y, TMouseButton Button);
    // True when the mouse is over a button that takes a click.
    bool MouseMove(int X, int Y);
    void MouseUp(int X, int Y);

private:
    void DrawMenuBackdrop();
    // The current player's name and "!" in the screen text font.
    void DrawPlayerGreeting(int X, int Y);

    TFormMain& FForm;
    // The seven buttons, in their routing order.
    TGameButton* FButtons[7] = {};
    // The menu was left through its play button (its images go then).
    bool FLeftByPlay = false;
};
