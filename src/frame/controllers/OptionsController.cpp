/*
 * Loads the machine-wide options and the high-score table, and runs three windows over them: the
 * options, the high scores and the credits the options open. Create wires each window to darken
 * the screen when it starts showing, to lighten it when it starts hiding, and to place its
 * controls at fixed offsets whenever it reports a position. FForm.GameScene decides which Frame
 * method draws and which buttons take the mouse; ShowOptions, ShowHighScores and OpenCredits set
 * it. The volume controls are heard at once while they move, but only the OK button copies them
 * into GameOptions1, and opening the credits puts the stored volumes back. Hiding the options
 * either returns to the scene they came from or first asks whether the display mode is to change,
 * and DisplayModeAnswered finishes that path.
 */
#include "frame/controllers/OptionsController.h"

#include <string>

#include "engine/GameTexts.h"
#include "frame/FormMain.h"
#include "widgets/WidgetLayout.h"

namespace {
// Each press of a minus or plus button moves its bar by this much: a bar at 40 goes to 30 or to
// 50.
constexpr int VolumeStep = 10;
// The rows of the high-score window: separators and texts 34 px apart.
constexpr int HighScoreRowGap = 34;
// The middle of "InfoWindow" (336 px wide), where its title is centred.
constexpr int InfoWindowCentreX = 168;
} // namespace

void TOptionsController::Create() {
    TVortanImageList* images = FForm.VortanImageList1;
    GameOptions1.SaveFilePath = FForm.SaveFolder();
    HighScores1.NormalModeFileName = FForm.SaveFolder() + "HighScores.dat";
    std::string problems, error;
    // Both files are tried even when the first one fails. Each failure adds its own line, and a
    // single report carries them all after both loads.
    if (!GameOptions1.Load(error)) problems += SaveFailureMessage(GameOptions1.Path(), error) + "\n";
    if (!HighScores1.Load(error))
        problems += SaveFailureMessage(HighScores1.NormalModeFileName, error) + "\n";
    if (!problems.empty()) FForm.ReportSaveProblem(problems);

    // The options window and what it carries.
    OptionsWindow1.VrtImgList = images;
    ApplyWindowLayout(OptionsWindow1, wlOptions);
    OptionsWindow1.OnStartShowing = [this] { FForm.ScreenDarkener1.StartDarkening(); };
    // Leaving for the round without a display-mode question lifts the pause
    // of the in-game menu; with the question, its answer does.
    OptionsWindow1.OnStartHiding = [this] {
        FForm.ScreenDarkener1.StartLightening();
        if (OptionsWindow1.Tag == "INGAME_OPTIONS" &&
            GameOptions1.FullScreen == FForm.Services().Window->FullScreen())
            FForm.InGameMenu.LiftPause();
    };
    // Each position the window reports is passed on, so the bars, boxes and buttons keep fixed
    // offsets from its corner.
    OptionsWindow1.OnPosUpdate = [this](int x, int y) { LayOutOptions(x, y); };
    OptionsWindow1.OnHidingComplete = [this] { OptionsHidden(); };
    ApplyCheckBoxLayout(CheckBoxMusic, clMusic);
    ApplyCheckBoxLayout(CheckBoxSound, clSound);
    ApplyCheckBoxLayout(CheckBoxFullscreen, clFullscreen);
    ApplyCheckBoxLayout(CheckBoxTutorial, clTutorial);
    // Boxes and buttons start at -999,-999 and take their real places only when LayOutOptions runs
    // with a window position.
    for (TGameCheckBox* box : {&CheckBoxSound, &CheckBoxMusic, &CheckBoxFullscreen, &CheckBoxTutorial}) {
        box->VrtImgList = images;
        box->SetPosition(-999, -999);
    }
    for (TVolumeBar* bar : {&SfxVolumeBar, &MusicVolumeBar}) bar->VrtImgList = images;
    struct TButtonImage {
        TGameButton* Button;
        const char* Image;
    };
    // Both minus buttons share one image and both plus buttons share another; the OK buttons of
    // the options and high-score windows share a third.
    for (auto [button, image] :
         {TButtonImage{&SfxMinusButton, "VolumeMinusButton"},
          TButtonImage{&MusicMinusButton, "VolumeMinusButton"},
          TButtonImage{&SfxPlusButton, "VolumePlusButton"},
          TButtonImage{&MusicPlusButton, "VolumePlusButton"}, TButtonImage{&CreditsButton, "CreditsButton"},
          TButtonImage{&OptionsOKButton, "WindowOKButton"},
          TButtonImage{&HighScoresOKButton, "WindowOKButton"}}) {
        button->VrtImgList = images;
        button->ImageName = image;
        button->SetPosition(-999, -999);
    }
    // The bars get no other starting place, so this first layout against -999,-999 gives them one
    // until the window reports its own position.
    LayOutOptions(-999, -999);
    // A box turns its bar on or off and is heard at once; the buttons beside
    // a bar move it by ten and switch its sound on.
    CheckBoxSound.OnClick = [this] { ApplyControlVolumes(); };
    CheckBoxMusic.OnClick = [this] { ApplyControlVolumes(); };
    SfxMinusButton.OnClick = [this] { StepVolume(SfxVolumeBar, CheckBoxSound, -VolumeStep); };
    SfxPlusButton.OnClick = [this] { StepVolume(SfxVolumeBar, CheckBoxSound, VolumeStep); };
    MusicMinusButton.OnClick = [this] { StepVolume(MusicVolumeBar, CheckBoxMusic, -VolumeStep); };
    MusicPlusButton.OnClick = [this] { StepVolume(MusicVolumeBar, CheckBoxMusic, VolumeStep); };
    // Only here do the controls reach GameOptions1. A full-screen choice that differs from the
    // window's current mode is not applied here; OptionsHidden asks about it once the window has
    // gone.
    OptionsOKButton.OnClick = [this] {
        GameOptions1.Sound = CheckBoxSound.Checked;
        GameOptions1.Music = CheckBoxMusic.Checked;
        GameOptions1.SFXVolume = SfxVolumeBar.Position();
        GameOptions1.MusicVolume = MusicVolumeBar.Position();
        GameOptions1.FullScreen = CheckBoxFullscreen.Checked;
        // The tutorial switch is not one of the options: it goes to the round through the
        // profiles, and CollectSave puts it in the player's record.
        FForm.Profiles.SetTutorialEnabled(CheckBoxTutorial.Checked);
        // The stored volumes now equal the controls, and they become what is heard.
        ApplyVolumes();
        FForm.Profiles.NameList1.SetSelectedIndex(GameOptions1.PlayerIndex);
        OptionsWindow1.Hide();
    };
    CreditsButton.OnClick = [this] { OpenCredits(); };

    // The high-score window.
    HighScoresWindow1.VrtImgList = images;
    ApplyWindowLayout(HighScoresWindow1, wlHighScores);
    HighScoresWindow1.OnStartShowing = [this] { FForm.ScreenDarkener1.StartDarkening(); };
    HighScoresWindow1.OnStartHiding = [this] { FForm.ScreenDarkener1.StartLightening(); };
    // The high-score window has one control to place, its OK button.
    HighScoresWindow1.OnPosUpdate = [this](int x, int y) {
        HighScoresOKButton.SetPosition(x + WindowOffsets::HighScoresOK.X, y + WindowOffsets::HighScoresOK.Y);
    };
    // Closing the high scores leads back to the menu.
    HighScoresWindow1.OnHidingComplete = [this] { FForm.GameScene.SetValue(gsMenu); };
    HighScoresOKButton.OnClick = [this] { HighScoresWindow1.Hide(); };

    // The credits.
    CreditsWindow1.VrtImgList = images;
    ApplyWindowLayout(CreditsWindow1, wlCredits);
    CreditsWindow1.OnStartShowing = [this] { FForm.ScreenDarkener1.StartDarkening(); };
    // Opened from the in-game options the credits go back to the round: its
    // pause goes as it would have with the options.
    CreditsWindow1.OnStartHiding = [this] {
        FForm.ScreenDarkener1.StartLightening();
        // OpenCredits sets CreditsOpenedFrom before it changes the scene to gsCredits.
        if (FForm.CreditsOpenedFrom == gsInGameOptions) FForm.InGameMenu.LiftPause();
    };
    CreditsWindow1.OnPosUpdate = [this](int x, int y) {
        CreditsDoneButton.SetPosition(x + WindowOffsets::CreditsDone.X, y + WindowOffsets::CreditsDone.Y);
        CreditLines1.Left = x + WindowOffsets::CreditLines.X;
        CreditLines1.Top = y + WindowOffsets::CreditLines.Y;
    };
    CreditsWindow1.OnHidingComplete = [this] { FForm.CreditsWindowHidden(); };
    CreditsDoneButton.VrtImgList = images;
    CreditsDoneButton.ImageName = "WindowDoneButton";
    CreditsDoneButton.SetPosition(-999, -999);
    CreditsDoneButton.OnClick = [this] { CreditsWindow1.Hide(); };
    CreditLines1.GlobGameText = &FForm.Media.GlobalGameText1;
    // Lines of the window font at 0.8 stand 19 px high: 20 px apart they never touch.
    CreditLines1.LineGap = 20;
    // The credit texts are read once, here; CreditLines1.Restart runs at each opening of the
    // credits.
    LoadCreditTexts();
}

// "Credits.LineNN" (a name) or "Credits.LineNNH" (a heading), NN from 01,
// until the first number that has neither.
void TOptionsController::LoadCreditTexts() {
    std::vector<std::string> texts;
    std::vector<bool> headings;
    for (int n = 1; n <= TCreditLines::MaxLines; ++n) {
        // The number is padded to two digits: n = 7 gives "Credits.Line07" and n = 12 gives
        // "Credits.Line12". The key with "H" is looked up first, so it wins when both keys exist.
        const std::string key = std::string("Credits.Line") + (n < 10 ? "0" : "") + std::to_string(n);
        const bool heading = GameTexts().Has(key + "H");
        // The first number with neither key ends the list, so a gap drops every line after it. At
        // most MaxLines lines are read.
        if (!heading && !GameTexts().Has(key)) break;
        texts.push_back(GameText(heading ? key + "H" : key));
        headings.push_back(heading);
    }
    // The texts and their heading flags stay index-aligned, because each pass pushes one of each.
    CreditLines1.SetLines(texts, headings);
}

// Opened from the options, the credits take the options window's place; what
// is heard goes back to the stored volumes, as only the OK button keeps a change.
void TOptionsController::OpenCredits() {
    // Read before the scene becomes gsCredits. FrameCredits picks its background by this value,
    // and the credits' hiding lifts the round's pause by it.
    FForm.CreditsOpenedFrom = FForm.GameScene.Value();
    OptionsWindow1.HideAtOnce();
    ApplyVolumes();
    FForm.GameScene.SetValue(gsCredits);
    CreditLines1.Restart();
    CreditsWindow1.Show();
}

void TOptionsController::FrameCredits() {
    // From the menu's options the menu stands behind the credits; from any other scene the
    // underlying scene does, darkened as it was under the options.
    if (FForm.CreditsOpenedFrom == gsOptions)
        FForm.Menu.DrawMenuScene();
    else
        FForm.DrawUnderlyingScene();
    FForm.DrawDarkener();
    CreditsWindow1.UpdateAndDraw();
    // While the window is hidden only the window itself is drawn; the title, lines and button
    // appear along with it.
    if (CreditsWindow1.IsHidden()) return;
    // The title is centred 168 px from the window's left edge and 21 px below its top.
    FForm.DrawCentredCaption(CreditsWindow1.X() + InfoWindowCentreX, CreditsWindow1.Y() + 21,
                             GameText("Windows.CreditsTitle"));
    CreditLines1.UpdateAndDraw();
    CreditsDoneButton.UpdateAndDraw();
}

void TOptionsController::ResolveSizes() {
    for (TGameButton* b : {&SfxMinusButton, &MusicMinusButton, &SfxPlusButton, &MusicPlusButton,
                           &CreditsButton, &OptionsOKButton, &HighScoresOKButton})
        b->ResolveSize();
    CreditsDoneButton.ResolveSize();
    SfxVolumeBar.ResolveSize();
    MusicVolumeBar.ResolveSize();
}

void TOptionsController::ApplyVolumes() {
    TMediaController& media = FForm.Media;
    // Either player may be absent, and only a present one is given a volume.
    if (media.SFXPlayer1) media.SFXPlayer1->SetVolume(GameOptions1.HeardSfxVolume());
    if (media.MusicBox1) media.MusicBox1->SetVolume(GameOptions1.HeardMusicVolume());
}

void TOptionsController::ApplyControlVolumes() {
    SfxVolumeBar.Enabled = CheckBoxSound.Checked;
    MusicVolumeBar.Enabled = CheckBoxMusic.Checked;
    TMediaController& media = FForm.Media;
    // The bar's own position is used rather than GameOptions1, so the unsaved choice is what is
    // heard.
    if (media.SFXPlayer1) media.SFXPlayer1->SetVolume(CheckBoxSound.Checked ? SfxVolumeBar.Position() : 0);
    if (media.MusicBox1) media.MusicBox1->SetVolume(CheckBoxMusic.Checked ? MusicVolumeBar.Position() : 0);
}

void TOptionsController::StepVolume(TVolumeBar& Bar, TGameCheckBox& Box, int Step) {
    // Example: with the bar at 40, the minus button asks for 30. The box is checked even if it was
    // off, so the bar is enabled and 30 is heard.
    Bar.SetPosition(Bar.Position() + Step);
    Box.Checked = true;
    ApplyControlVolumes();
}

void TOptionsController::LayOutOptions(int X, int Y) {
    using namespace WindowOffsets;
    CreditsButton.SetPosition(X + OptionsCredits.X, Y + OptionsCredits.Y);
    OptionsOKButton.SetPosition(X + OptionsOK.X, Y + OptionsOK.Y);
    // Index 0 of each array and of the offset tables is the sound effects; index 1 is the music.
    TVolumeBar* bars[2] = {&SfxVolumeBar, &MusicVolumeBar};
    TGameButton* minus[2] = {&SfxMinusButton, &MusicMinusButton};
    TGameButton* plus[2] = {&SfxPlusButton, &MusicPlusButton};
    for (int i = 0; i < 2; ++i) {
        bars[i]->Left = X + OptionsVolumeBars[i].X;
        bars[i]->Top = Y + OptionsVolumeBars[i].Y;
        minus[i]->SetPosition(X + OptionsVolumeMinus[i].X, Y + OptionsVolumeMinus[i].Y);
        plus[i]->SetPosition(X + OptionsVolumePlus[i].X, Y + OptionsVolumePlus[i].Y);
    }
    // ids and boxes must list the boxes in the same order, because each box takes the layout of
    // the id at its own index.
    const TCheckBoxLayoutId ids[4] = {clMusic, clSound, clFullscreen, clTutorial};
    TGameCheckBox* boxes[4] = {&CheckBoxMusic, &CheckBoxSound, &CheckBoxFullscreen, &CheckBoxTutorial};
    for (int i = 0; i < 4; ++i)
        boxes[i]->SetPosition(X + CheckBoxLayouts[ids[i]].OffsetX, Y + CheckBoxLayouts[ids[i]].OffsetY);
}

void TOptionsController::ShowOptions(bool InGame) {
    // The controls are refilled from the stored options at each opening, so a change left without
    // OK does not come back.
    CheckBoxSound.Checked = GameOptions1.Sound;
    CheckBoxMusic.Checked = GameOptions1.Music;
    SfxVolumeBar.SetPositionNow(GameOptions1.SFXVolume);
    MusicVolumeBar.SetPositionNow(GameOptions1.MusicVolume);
    SfxVolumeBar.Enabled = GameOptions1.Sound;
    MusicVolumeBar.Enabled = GameOptions1.Music;
    CheckBoxFullscreen.Checked = GameOptions1.FullScreen;
    // The tutorial box reads the round's switch, the same one the OK button writes through the
    // profiles.
    CheckBoxTutorial.Checked = FForm.Round.TutorialEnabled;
    // OnStartHiding, OptionsHidden and ReturnFromOptions later use this tag to tell the two
    // openings apart.
    OptionsWindow1.Tag = InGame ? "INGAME_OPTIONS" : "MENU_OPTIONS";
    FForm.GameScene.SetValue(InGame ? gsInGameOptions : gsOptions);
    OptionsWindow1.Show();
}

// Gone: back where the window was opened, or first the question whether the
// display mode is to change.
void TOptionsController::OptionsHidden() {
    // Equal modes need no question. Otherwise the display-mode question opens, kind 5 over the
    // round and kind 4 over the menu, and its answer comes to DisplayModeAnswered.
    if (GameOptions1.FullScreen == FForm.Services().Window->FullScreen()) {
        ReturnFromOptions();
        return;
    }
    FForm.Confirm.OpenConfirm(OptionsWindow1.Tag == "INGAME_OPTIONS" ? 5 : 4);
}

void TOptionsController::ReturnFromOptions() {
    // Over the round the scene goes back to FForm.UnderlyingScene; from the menu it goes to
    // gsMenu.
    if (OptionsWindow1.Tag == "INGAME_OPTIONS")
        FForm.GameScene.SetValue(FForm.UnderlyingScene);
    else
        FForm.GameScene.SetValue(gsMenu);
}

// Yes: the screen takes the chosen mode, and the option the mode it is then
// in; no: the option goes back to the screen's unchanged mode.
void TOptionsController::DisplayModeAnswered(bool Positive) {
    if (Positive) {
        FForm.SwitchDisplayMode(GameOptions1.FullScreen, true);
        // Read back from the window after the switch, so the stored option matches whatever mode
        // the window then reports.
        GameOptions1.FullScreen = FForm.Services().Window->FullScreen();
    } else {
        // The question is asked only when the option and the window differ, so flipping the option
        // makes it equal to the unchanged window again.
        GameOptions1.FullScreen = !GameOptions1.FullScreen;
    }
    ReturnFromOptions();
}

void TOptionsController::ShowHighScores() {
    FForm.GameScene.SetValue(gsHighScores);
    HighScoresWindow1.Show();
}

void TOptionsController::DrawOptionsWindow() {
    OptionsWindow1.UpdateAndDraw();
    // Once the window is hidden, nothing but the window is drawn.
    if (OptionsWindow1.IsHidden()) return;
    SfxVolumeBar.UpdateAndDraw();
    MusicVolumeBar.UpdateAndDraw();
    for (TGameButton* b : {&SfxMinusButton, &MusicMinusButton, &SfxPlusButton, &MusicPlusButton,
                           &CreditsButton, &OptionsOKButton})
        b->UpdateAndDraw();
    for (TGameCheckBox* box : {&CheckBoxSound, &CheckBoxMusic, &CheckBoxFullscreen, &CheckBoxTutorial})
        box->UpdateAndDraw();
}

void TOptionsController::FrameOptions() {
    FForm.Menu.DrawMenuScene();
    FForm.DrawDarkener();
    DrawOptionsWindow();
}

void TOptionsController::FrameInGameOptions() {
    FForm.DrawUnderlyingScene();
    FForm.DrawDarkener();
    DrawOptionsWindow();
}

void TOptionsController::DrawHighScoresWindow() {
    TVortanImageList* images = FForm.VortanImageList1;
    HighScoresWindow1.UpdateAndDraw();
    if (HighScoresWindow1.IsHidden()) return;
    const int x = HighScoresWindow1.X(), y = HighScoresWindow1.Y();
    // Four separators stand at y+75, y+109, y+143 and y+177, each 5 px below the text row with the
    // same number.
    for (int i = 1; i <= 4; ++i)
        images->Draw("HighScoreLine", float(x + 49), float(y + 41 + HighScoreRowGap * i), 0);
    FForm.DrawCentredCaption(x + InfoWindowCentreX, y + 21, GameText("Windows.HighScoresTitle"));
    TVortanFont& font = FForm.VortanFont1;
    font.BeginText();
    // Each row reads "n. name - score" and is drawn at y+36+34n: row 1 at y+70, row 2 at y+104.
    for (int n = 1; n <= HighScoreCount; ++n)
        font.TextOut(x + 65, y + 36 + HighScoreRowGap * n,
                     std::to_string(n) + ". " + HighScores1.NameText(n) + " - " + HighScores1.ScoreText(n));
    font.EndText();
    HighScoresOKButton.UpdateAndDraw();
}

void TOptionsController::FrameHighScores() {
    FForm.Menu.DrawMenuScene();
    FForm.DrawDarkener();
    DrawHighScoresWindow();
}

void TOptionsController::SceneButtons(TGameButton* (&Buttons)[6], int& Count) {
    Count = 0;
    // The options and in-game options both fall to the default branch, whose six buttons fill the
    // array; the other two scenes give one button each.
    switch (FForm.GameScene.Value()) {
    case gsHighScores:
        Buttons[Count++] = &HighScoresOKButton;
        break;
    case gsCredits:
        Buttons[Count++] = &CreditsDoneButton;
        break;
    default:
        for (TGameButton* b : {&CreditsButton, &OptionsOKButton, &SfxMinusButton, &MusicMinusButton,
                               &SfxPlusButton, &MusicPlusButton})
            Buttons[Count++] = b;
        break;
    }
}

// In the options the six buttons, then the four boxes (which act on the
// press and have no release); the high scores and the credits have one button.
void TOptionsController::MouseDown(int X, int Y, TMouseButton Button) {
    TGameButton* buttons[6];
    int count = 0;
    SceneButtons(buttons, count);
    for (int i = 0; i < count; ++i) buttons[i]->MouseDown(X, Y, Button);
    // Fewer than six buttons means the high scores or the credits, which have no boxes.
    if (count < 6) return;
    // A box acts on a press while the mouse is over it; the press's own point
    // decides, so that a press without a move before it (a touch screen)
    // neither misses its box nor toggles the box the mouse was over last.
    for (TGameCheckBox* box : {&CheckBoxMusic, &CheckBoxSound, &CheckBoxFullscreen, &CheckBoxTutorial}) {
        box->MouseMove(X, Y);
        box->MouseDown(X, Y, Button);
    }
}

bool TOptionsController::MouseMove(int X, int Y) {
    TGameButton* buttons[6];
    int count = 0;
    SceneButtons(buttons, count);
    bool hand = false;
    for (int i = 0; i < count; ++i) {
        buttons[i]->MouseMove(X, Y);
        // Every button still gets MouseMove once hand is true; the short-circuit skips only the
        // HandCursor call.
        hand = hand || buttons[i]->HandCursor();
    }
    if (count < 6) return hand;
    for (TGameCheckBox* box : {&CheckBoxMusic, &CheckBoxSound, &CheckBoxFullscreen, &CheckBoxTutorial}) {
        box->MouseMove(X, Y);
        hand = hand || box->HandCursor();
    }
    return hand;
}

void TOptionsController::MouseUp(int X, int Y) {
    TGameButton* buttons[6];
    int count = 0;
    SceneButtons(buttons, count);
    for (int i = 0; i < count; ++i) buttons[i]->MouseUp(X, Y);
}

std::string TOptionsController::SaveAtClose() {
    std::string problems, error;
    // High scores are saved before options, and both are tried whatever the first result. An empty
    // string means both files were written.
    if (!HighScores1.Save(error))
        problems += SaveFailureMessage(HighScores1.NormalModeFileName, error) + "\n";
    if (!GameOptions1.Save(error)) problems += SaveFailureMessage(GameOptions1.Path(), error) + "\n";
    return problems;
}
