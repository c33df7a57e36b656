#pragma once
// The in-game menu (gsInGameMenu): opened by the round's menu button or
// Escape over the round, the objective window or the bonus stage, it drops
// in with five buttons: resume, restart, options (gsInGameOptions), help and
// leave for the map (the leave-round question). It keeps the round's pause:
// opening pauses a round that can pause and remembers whether it was paused
// already; every way back to the round lifts the pause only when it was not.

#include "engine/GameTypes.h"
#include "widgets/GameButton.h"
#include "widgets/GameMenuWindow.h"

class TFormMain;

class TInGameMenuController {
public:
    explicit TInGameMenuController(TFormMain& Form) : FForm(Form) {}

    TGameMenuWindow InGameMenuWindow1;
    TGameButton ResumeButton, RestartButton, OptionsButton, HelpButton, ToMapButton;

    void Create();
    void ResolveSizes();
    // The menu button or Escape in a round scene: the menu over it.
    void OpenMenu();
    // Back in the round: the pause goes, unless the round was paused
    // before the menu opened.
    void LiftPause();
    // The leave-round question was answered: the map, or back to the round.
    void LeaveQuestionAnswered(bool Positive);

    void FrameInGameMenu();
    void MouseDown(int X, int Y, TMouseButton Button);
    // True when the mouse is over a button that takes a click.
    bool MouseMove(int X, int Y);
    void MouseUp(int X, int Y);

private:
    void PlaceButtons(int X, int Y);
    void MenuHidden();
    // The buttons take the mouse while the window comes and stays, not
    // while it leaves.
    bool TakesInput() const;

    TFormMain& FForm;
    // The five buttons in their routing order.
    TGameButton* FButtons[5] = {};
};
