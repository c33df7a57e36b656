#pragma once
// Options and high scores: the machine-wide options ("Options.dat") and
// their window (sound, music, their volumes, full screen with the display
// mode question, the player's tutorial switch, the credits), opened from the
// menu (gsOptions) or from the in-game menu (gsInGameOptions); the table of
// the five best scores ("HighScores.dat") and its window (gsHighScores);
// the credits the options window opens (gsCredits).

#include <string>

#include "engine/GameTypes.h"
#include "frame/GameScene.h"
#include "progress/CreditLines.h"
#include "progress/GameOptions.h"
#include "progress/HighScores.h"
#include "widgets/GameButton.h"
#include "widgets/GameCheckBox.h"
#include "widgets/GameMenuWindow.h"
#include "widgets/VolumeBar.h"

class TFormMain;

class TOptionsController {
public:
    explicit TOptionsController(TFormMain& Form) : FForm(Form) {}

    TGameOptions GameOptions1;
    THighScores HighScores1;

    TGameMenuWindow OptionsWindow1;
    TGameCheckBox CheckBoxSound, CheckBoxMusic, CheckBoxFullscreen, CheckBoxTutorial;
    TVolumeBar SfxVolumeBar, MusicVolumeBar;
    TGameButton SfxMinusButton, MusicMinusButton, SfxPlusButton, MusicPlusButton, CreditsButton,
        OptionsOKButton;

    TGameMenuWindow HighScoresWindow1;
    TGameButton HighScoresOKButton;

    TGameMenuWindow CreditsWindow1;
    TGameButton CreditsDoneButton;
    TCreditLines CreditLines1;

    // The options and the high scores are read (before anything reads them);
    // a default that cannot be written is kept in memory and reported.
    void Create();
    void ResolveSizes();
    // The stored volumes go to the sound-effect player and the music box.
    void ApplyVolumes();

    // The options window over the menu (tag "MENU_OPTIONS") or over the
    // round (tag "INGAME_OPTIONS").
    void ShowOptions(bool InGame);
    void ShowHighScores();
    // The answer to the display-mode question (kinds 4 and 5).
    void DisplayModeAnswered(bool Positive);

    void FrameOptions();
    void FrameInGameOptions();
    void FrameHighScores();
    // The credits over the scene the options stood over.
    void FrameCredits();
    void MouseDown(int X, int Y, TMouseButton Button);
    bool MouseMove(int X, int Y);
    void MouseUp(int X, int Y);

    // At program end: both files. Empty, or the message of what failed.
    std::string SaveAtClose();

private:
    void LayOutOptions(int X, int Y);
    // The volume of a box and its bar, heard at once (0 while unchecked).
    void ApplyControlVolumes();
    void StepVolume(TVolumeBar& Bar, TGameCheckBox& Box, int Step);
    void OptionsHidden();
    void ReturnFromOptions();
    // The options window goes at once and the credits come in its place.
    void OpenCredits();
    void LoadCreditTexts();
    void DrawOptionsWindow();
    void DrawHighScoresWindow();
    // The buttons that take the mouse in the current scene.
    void SceneButtons(TGameButton* (&Buttons)[6], int& Count);

    TFormMain& FForm;
};
