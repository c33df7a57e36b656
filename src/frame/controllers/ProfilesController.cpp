/*
 * Keeps the players: the list of names in "Names.dat", each player's ".sav" record and optional
 * ".bmp" picture, the player window and the name entry. SettleStartingPlayer takes a default
 * record from the live components before any player is loaded. LoadPlayer and CollectSave then
 * move a record between Progress1 and the score, money, tutorial, intro-story and bonus-stage
 * state that other controllers hold. A name entry runs from ShowNameEntry through
 * NameEntryConfirmed, which tags the window and sets flags, to NameEntryHidden, which on hiding
 * picks the next scene or a question that QuestionAnswered handles. A player chosen in the player
 * window is loaded only when EnterScene sees the menu reached from gsPlayerSelect.
 */
#include "frame/controllers/ProfilesController.h"

#include <algorithm>

#include "board/BoardTypes.h"
#include "board/LevelFile.h"
#include "engine/AudioRoutines.h"
#include "engine/GameFont.h"
#include "engine/GameFontCode.h"
#include "frame/FormMain.h"
#include "progress/PlayerNames.h"
#include "widgets/WidgetLayout.h"

namespace {

const char* const DefaultPlayerName = "VODUZ";
// The tag tells NameEntryHidden how the entry was left; ShowNameEntry clears it at each opening.
const char* const TagOK = "ADD_PLAYER_OK";
const char* const TagCancel = "ADD_PLAYER_CANCEL";
constexpr int FullMoneyAmount = 250000;

// The debug switches of the special names, as they are typed.
enum TSpecialName { snNone, snFullMoney, snAllLevels, snQuickLevels, snNormalLevels };

// Compared after NormalizePlayerName against the exact typed forms. Any other entry gives snNone,
// which is 0 and so false in NameEntryConfirmed's test.
TSpecialName SpecialName(const std::string& Entry) {
    if (Entry == "SILVER MEADOWS") return snFullMoney;
    if (Entry == "FINISHED ROADS") return snAllLevels;
    if (Entry == "BRISK STAGE") return snQuickLevels;
    if (Entry == "STEADY STAGE") return snNormalLevels;
    return snNone;
}

// Trophies the all-levels switch marks owned: 20 and 50 gold medals, every
// island all gold, all gold medals (ordinals 1..8), all levels completed (19).
constexpr int AllLevelsTrophies[] = {1, 2, 3, 4, 5, 6, 7, 8, 19};

} // namespace

void TProfilesController::Create() {
    TVortanImageList* images = FForm.VortanImageList1;
    // A won round is stored at its win step, after its bonus is paid in: the
    // best time, the score for the table and the player's file.
    FForm.Results.OnBestTimeQuestion = [this](int Island, int Level) {
        // Answered from the player's record in Progress1.
        return Progress1.BestTime(Island, Level);
    };
    // The board asks how many of each tool the player holds: at 9 it hides no more.
    TGameBoard& board = FForm.Board.GameBoard1;
    // Each of these three codes has a counter in the record, so ToolCount returns a non-null
    // pointer for them.
    board.OnAcquiredMagicKeysQuestion = [this](int& Count) { Count = *ToolCount(fcMagicKey); };
    board.OnAcquiredBroomsQuestion = [this](int& Count) { Count = *ToolCount(fcBroom); };
    board.OnAcquiredAerosolsQuestion = [this](int& Count) { Count = *ToolCount(fcAerosol); };
    FForm.Results.OnRoundResult = [this](const TRoundResult& Result) {
        RoundWon(Result.Island, Result.Level, Result.PlayingTime);
    };
    NameList1.VrtImgList = images;
    NameList1.Font = &FForm.VortanFont1;
    NameList1.FileName = FForm.SaveFolder() + "Names.dat";
    NameList1.Left = NameList1.Top = -999;
    std::string error;
    // A names file that does not load is reported, and start-up goes on with whatever the list
    // then holds.
    if (!NameList1.Load(error)) FForm.ReportSaveProblem(SaveFailureMessage(NameList1.FileName, error));

    // The player window and its three buttons and list.
    NameListWindow1.VrtImgList = images;
    ApplyWindowLayout(NameListWindow1, wlNameList);
    NameListWindow1.OnStartShowing = [this] { FForm.ScreenDarkener1.StartDarkening(); };
    NameListWindow1.OnStartHiding = [this] { FForm.ScreenDarkener1.StartLightening(); };
    NameListWindow1.OnPosUpdate = [this](int x, int y) {
        using namespace WindowOffsets;
        NameListNewButton.SetPosition(x + NameListNew.X, y + NameListNew.Y);
        NameListDeleteButton.SetPosition(x + NameListDelete.X, y + NameListDelete.Y);
        NameListOKButton.SetPosition(x + NameListOK.X, y + NameListOK.Y);
        NameList1.Left = x + NameList.X;
        NameList1.Top = y + NameList.Y;
    };
    // The same player again: the menu at once; another one goes through the
    // iris started by the OK button.
    NameListWindow1.OnHidingComplete = [this] {
        if (!FAnotherPlayerChosen) FForm.GameScene.SetValue(gsMenu);
    };
    // The name entry, its two buttons and the input.
    AddNameWindow1.VrtImgList = images;
    ApplyWindowLayout(AddNameWindow1, wlAddName);
    AddNameWindow1.OnStartShowing = [this] { FForm.ScreenDarkener1.StartDarkening(); };
    AddNameWindow1.OnStartHiding = [this] { FForm.ScreenDarkener1.StartLightening(); };
    AddNameWindow1.OnPosUpdate = [this](int x, int y) {
        using namespace WindowOffsets;
        AddNameOKButton.SetPosition(x + AddNameOK.X, y + AddNameOK.Y);
        AddNameCancelButton.SetPosition(x + AddNameCancel.X, y + AddNameCancel.Y);
        NameInput1.Left = x + AddNameInput.X;
        NameInput1.Top = y + AddNameInput.Y;
    };
    // NameEntryHidden reads the tag and the flags set when the entry was confirmed or cancelled.
    AddNameWindow1.OnHidingComplete = [this] { NameEntryHidden(); };
    struct TButtonImage {
        TGameButton* Button;
        const char* Image;
    };
    for (auto [button, image] :
         {TButtonImage{&NameListNewButton, "NameListNewButton"},
          TButtonImage{&NameListDeleteButton, "NameListDeleteButton"},
          TButtonImage{&NameListOKButton, "WindowOKButton"}, TButtonImage{&AddNameOKButton, "WindowOKButton"},
          TButtonImage{&AddNameCancelButton, "WindowCancelButton"}}) {
        button->VrtImgList = images;
        button->ImageName = image;
        button->SetPosition(-999, -999);
    }
    NameInput1.VrtImgList = images;
    NameInput1.Left = NameInput1.Top = -999;
    // The entry's width is measured in the window font, as the field was drawn for.
    NameInput1.GlyphAdvance = [](char32_t ch, float scale) {
        const TGameFont& font = GameFont(fkAirstripNormal);
        return float(::GlyphAdvance(fkAirstripNormal, font.Convert[CharToFontCode(ch)], 0, scale));
    };
    // Enter in the input and the OK button both lead here. Once the window starts hiding
    // InNameEntry is false, so only the first of them acts.
    NameInput1.OnEntryConfirmed = [this] { NameEntryConfirmed(); };

    NameListNewButton.OnClick = [this] { ShowNameEntry(false, true, true); };
    // Kind 2 is the delete question; QuestionAnswered removes the player on a yes.
    NameListDeleteButton.OnClick = [this] { FForm.Confirm.OpenConfirm(2); };
    NameListOKButton.OnClick = [this] { PlayerWindowOK(); };
    AddNameOKButton.OnClick = [this] { NameEntryConfirmed(); };
    AddNameCancelButton.OnClick = [this] {
        // The cancel tag sends NameEntryHidden back to the list.
        AddNameWindow1.Tag = TagCancel;
        AddNameWindow1.Hide();
    };
    // The New and Delete buttons start in step with the loaded list.
    UpdateListButtons();
}

void TProfilesController::SettleStartingPlayer() {
    // Taken from the components before any player is applied, so DefaultSave is the template for
    // new players and for a name with no usable path. It must run before LoadPlayer.
    DefaultSave = CollectSave();
    CurrentSave = DefaultSave;
    // The stored index reselects the last session's player. An empty list marks the first run,
    // which LeaveSplash answers with the initial name entry.
    NameList1.SetSelectedIndex(FForm.Options.GameOptions1.PlayerIndex);
    FirstRun = NameList1.IsEmpty();
    FForm.Start.NoPlayers = FirstRun;
}

void TProfilesController::ResolveSizes() {
    for (TGameButton* b : {&NameListNewButton, &NameListDeleteButton, &NameListOKButton, &AddNameOKButton,
                           &AddNameCancelButton})
        b->ResolveSize();
}

// ----- The record -----------------------------------------------------------------

TPlayerSaveRecord TProfilesController::CollectSave() const {
    // Starts from Progress1.Record and overlays the values other controllers hold live; of the
    // story flags, only the first is set from outside the record.
    TPlayerSaveRecord save = Progress1.Record;
    save.Score = FForm.Rules.Score1.Value();
    save.Money = FForm.Rules.Money1.Value();
    save.TutorialEnabled = FForm.Round.TutorialEnabled;
    save.StoriesSeen[0] = FForm.Menu.IntroStoryShown ? 1 : 0;
    save.BonusStagesPlayed = FForm.Bonus.BonusStageManager1.PlayedFlags();
    return save;
}

void TProfilesController::ApplySave(const TPlayerSaveRecord& Save) {
    // The reverse of CollectSave: the record is stored, and its parts are pushed out to the
    // controllers that use them.
    Progress1.Record = Save;
    FForm.Rules.Score1.Set(Save.Score);
    FForm.Rules.Money1.Set(Save.Money);
    FForm.Round.TutorialEnabled = Save.TutorialEnabled;
    FForm.Menu.IntroStoryShown = Save.StoriesSeen[0] != 0;
    FForm.Bonus.BonusStageManager1.SetPlayedFlags(Save.BonusStagesPlayed);
}

std::string TProfilesController::PlayerFile(const std::string& Name, const char* Extension) const {
    return PlayerFilePath(FForm.SaveFolder(), Name, Extension);
}

std::string TProfilesController::SavePlayer() {
    // With no player loaded, or with the loaded one deleted, there is nothing to save and no
    // problem to report.
    if (!PlayerDataLoaded || LoadedPlayerName.empty()) return {};
    // CurrentSave is refreshed even when the name gives no path.
    CurrentSave = CollectSave();
    const std::string path = PlayerFile(LoadedPlayerName, ".sav");
    std::string error;
    if (path.empty()) return "Could not save the player: the name cannot be a file name.\n";
    if (!Progress1.Save(path, CurrentSave, error)) return SaveFailureMessage(path, error) + "\n";
    return {};
}

void TProfilesController::SaveAndReport() {
    const std::string problem = SavePlayer();
    if (!problem.empty()) FForm.ReportSaveProblem(problem);
}

void TProfilesController::LoadPlayer(const std::string& Name) {
    const std::string path = PlayerFile(Name, ".sav");
    // A name that gives no path gets the template record. Otherwise Progress1.Load reads the file
    // and is handed DefaultSave as well.
    if (path.empty())
        Progress1.Record = DefaultSave;
    else
        Progress1.Load(path, DefaultSave);
    // CurrentSave and the live components are both set from the loaded record before the player
    // counts as loaded.
    CurrentSave = Progress1.Record;
    ApplySave(CurrentSave);
    PlayerDataLoaded = true;
    FirstRun = false;
    LoadedPlayerName = Name;
    FForm.Menu.CurrentPlayerName = PlayerNameToUtf8(Name);
    TakePlayerPicture(Name);
}

void TProfilesController::SubmitScore() {
    // Only a loaded, named player submits a score, so after a delete clears the name no score
    // reaches the table.
    if (!PlayerDataLoaded || LoadedPlayerName.empty()) return;
    FForm.Options.HighScores1.Submit(LoadedPlayerName, FForm.Rules.Score1.Value());
}

void TProfilesController::TakePlayerPicture(const std::string& Name) {
    TImageLoader& loader = FForm.Media.ImageLoader1;
    // The previous player's picture is freed before another is looked for; FPictureName stays
    // empty while there is none.
    if (!FPictureName.empty()) loader.FreeImage(FPictureName);
    FPictureName.clear();
    const std::string path = PlayerFile(Name, ".bmp");
    // No path or no file leaves the player without a picture.
    if (path.empty() || !PathExists(path)) return;
    // A picture that does not load is no picture: the garden is drawn instead.
    if (loader.LoadPlayerPicture(PlayerNameToUtf8(Name))) FPictureName = PlayerNameToUtf8(Name) + ".bmp";
}

// ----- Moments of the game ------------------------------------------------------------

void TProfilesController::RoundWon(int Island, int Level, int PlayingSeconds) {
    // The best time goes into the record before SaveAndReport, so the saved file already holds it,
    // along with the submitted score.
    Progress1.RecordBestTime(Island, Level, PlayingSeconds);
    FForm.Garden.RoundWon(Island, Level);
    SubmitScore();
    SaveAndReport();
}

TToolKind TProfilesController::MaxUnlockedToolKind() const {
    const uint8_t kind = Progress1.Record.MaxUnlockedToolKind;
    // Any stored byte beyond toAerosol reads as toAerosol.
    return kind <= toAerosol ? TToolKind(kind) : toAerosol;
}

int32_t* TProfilesController::ToolCount(int ToolCode) {
    TPlayerSaveRecord& r = Progress1.Record;
    switch (ToolCode) {
    case fcMagicKey:
        return &r.MagicKeyCount;
    case fcBroom:
        return &r.BroomCount;
    case fcAerosol:
        return &r.AerosolCount;
    default:
        // Any other code has no counter, and ToolAcquired then does nothing.
        return nullptr;
    }
}

void TProfilesController::ToolAcquired(int ToolCode) {
    // Capped at MaxToolsHeld: a count already at the cap stays there.
    if (int32_t* count = ToolCount(ToolCode)) *count = std::min(*count + 1, MaxToolsHeld);
}

void TProfilesController::RoundLost() {
    SubmitScore();
}

void TProfilesController::ApplyDebugSwitches() {
    // The money switch sets the money and opens the garden; it works independently of the levels
    // switch.
    if (FullMoney) {
        FForm.Rules.Money1.Set(FullMoneyAmount);
        FForm.Garden.MakeEverythingAvailable();
    }
    if (!AllLevels) return;
    TPlayerSaveRecord& r = Progress1.Record;
    // Islands and levels count from 1, while the record's arrays count from 0, through island - 1
    // and SaveLevelIndex.
    for (int island = 1; island <= SaveIslandCount; ++island) {
        r.IslandsUnlocked[island - 1] = 1;
        // Only levels whose file exists in the game's Levels folder get a best time of 1; other
        // slots keep their values.
        for (int level = 1; level <= SaveLevelsPerIsland; ++level)
            if (PathExists(FForm.GameFolder() + "Levels/" + LevelFileName(island, level)))
                r.BestTimes[SaveLevelIndex(island, level)] = 1;
    }
    for (int trophy : AllLevelsTrophies) r.TrophiesOwned[trophy - 1] = 1;
}

void TProfilesController::SetTutorialEnabled(bool Enabled) {
    FForm.Round.TutorialEnabled = Enabled;
}

void TProfilesController::LeaveSplash() {
    // At the first run the initial name entry opens, with no cancel and the scene left as it is.
    // Otherwise the selected player is loaded.
    if (FirstRun)
        ShowNameEntry(true, true, false);
    else
        LoadPlayer(NameList1.SelectedName());
}

void TProfilesController::PlayerForPlayAtOnce() {
    // A loaded player is kept. With no names at all, the default name is added and becomes the
    // stored index before it is loaded.
    if (PlayerDataLoaded) return;
    if (NameList1.IsEmpty()) {
        NameList1.AddName(DefaultPlayerName);
        FForm.Options.GameOptions1.PlayerIndex = uint8_t(NameList1.ItemIndex());
        UpdateListButtons();
    }
    LoadPlayer(NameList1.SelectedName());
    FForm.Start.NoPlayers = false;
}

void TProfilesController::ChangePlayer() {
    // The score and the record are saved before the player window opens.
    SubmitScore();
    SaveAndReport();
    FForm.GameScene.SetValue(gsPlayerSelect);
    // An index of 0 is taken as not found and leaves the selection as it is.
    if (const int slot = NameList1.IndexOf(LoadedPlayerName)) NameList1.SetSelectedIndex(slot);
    TakePlayerPicture(LoadedPlayerName);
    UpdateListButtons();
    NameListWindow1.Show();
}

std::string TProfilesController::SaveAtClose() {
    // The list may have closed up under the loaded player (a name above it
    // was deleted): the stored slot follows the player, so the next start
    // loads the same one and never a neighbour.
    const int loadedSlot = LoadedPlayerName.empty() ? 0 : NameList1.IndexOf(LoadedPlayerName);
    // A loaded player not found in the list, or no loaded player at all, leaves the stored index
    // as it was.
    if (loadedSlot > 0) FForm.Options.GameOptions1.PlayerIndex = uint8_t(loadedSlot);
    SubmitScore();
    std::string problems = SavePlayer();
    std::string error;
    if (!NameList1.Save(error)) problems += SaveFailureMessage(NameList1.FileName, error) + "\n";
    return problems;
}

// ----- The player window ----------------------------------------------------------

void TProfilesController::UpdateListButtons() {
    // New is off while the list is full, and Delete is off while it is empty.
    NameListNewButton.Enabled = !NameList1.IsFull();
    NameListDeleteButton.Enabled = !NameList1.IsEmpty();
}

void TProfilesController::PlayerWindowOK() {
    // A second OK while the window is hiding is ignored.
    if (NameListWindow1.Phase() == mwHiding) return;
    // OK with nothing selected adds the default name, so the window never closes without a player.
    if (NameList1.SelectedName().empty()) NameList1.AddName(DefaultPlayerName);
    FForm.Options.GameOptions1.PlayerIndex = uint8_t(NameList1.ItemIndex());
    UpdateListButtons();
    NameListWindow1.Hide();
    // SamePlayerName decides. Another player starts the transition to gsMenu, where EnterScene
    // loads it; the same player reaches the menu through OnHidingComplete.
    FAnotherPlayerChosen = !SamePlayerName(NameList1.SelectedName(), LoadedPlayerName);
    if (FAnotherPlayerChosen) FForm.StartTransition(gsMenu);
}

void TProfilesController::QuestionAnswered(int Kind, bool Positive) {
    switch (Kind) {
    case 2: // delete the player
        // The files are removed before the list entry, while the name is still selected.
        if (Positive && !NameList1.SelectedName().empty()) {
            const std::string name = NameList1.SelectedName();
            // A file that cannot be removed stays; the player leaves the list all the same.
            RemoveFile(PlayerFile(name, ".sav"));
            RemoveFile(PlayerFile(name, ".bmp"));
            // Deleting the loaded player clears its name, so SavePlayer and SubmitScore do nothing
            // until another player is loaded.
            if (SamePlayerName(name, LoadedPlayerName)) {
                LoadedPlayerName.clear();
                TakePlayerPicture({});
            }
            NameList1.DeleteSelected();
            UpdateListButtons();
        }
        // Whatever the answer, the list comes back.
        FForm.GameScene.SetValue(gsPlayerSelect);
        break;
    case 3: // the name is taken: enter another, or back to the list
        if (Positive)
            ShowNameEntry(false, false, true);
        else
            FForm.GameScene.SetValue(gsPlayerSelect);
        break;
    case 8: // the name cannot be a player's: enter another (at the first start there is no list to go to)
        if (Positive || FEntryWasInitial)
            ShowNameEntry(FEntryWasInitial, false, true);
        else
            FForm.GameScene.SetValue(gsPlayerSelect);
        break;
    default:
        break;
    }
}

// ----- The name entry -------------------------------------------------------------

void TProfilesController::ShowNameEntry(bool Initial, bool Clear, bool SetScene) {
    // Clear is false when a question sends the player back, so the refused or taken name stays in
    // the input to edit.
    if (Clear) NameInput1.SetText("");
    AddNameOKButton.Enabled = true;
    // The first entry cannot be cancelled, because there is no list to go back to.
    AddNameCancelButton.Enabled = !Initial;
    // Cleared, so the tag holds only what this entry's confirm or cancel sets.
    AddNameWindow1.Tag.clear();
    FEntryWasInitial = Initial;
    // LeaveSplash passes false here and leaves the scene as it is.
    if (SetScene) FForm.GameScene.SetValue(Initial ? gsAddInitialPlayer : gsAddPlayer);
    AddNameWindow1.Show();
}

bool TProfilesController::InNameEntry() const {
    const TGameSceneValues scene = FForm.GameScene.Value();
    // Both the scene and a showing or shown window are required, so keys and confirms reach
    // neither a hiding window nor another scene.
    return (scene == gsAddPlayer || scene == gsAddInitialPlayer) &&
           (AddNameWindow1.Phase() == mwShowing || AddNameWindow1.Phase() == mwShown);
}

void TProfilesController::NameEntryConfirmed() {
    if (!InNameEntry()) return;
    std::string entry = NormalizePlayerName(PlayerNameFromUtf8(NameInput1.Text()));
    // A debug name changes switches instead of adding a player, plays a note and closes the entry
    // as cancelled. FullMoney and AllLevels are only set here, never cleared; the two stage names
    // set and clear QuickLevels.
    if (const TSpecialName special = SpecialName(entry)) {
        FullMoney = FullMoney || special == snFullMoney;
        AllLevels = AllLevels || special == snAllLevels;
        if (special == snQuickLevels) FForm.Round.QuickLevels = true;
        if (special == snNormalLevels) FForm.Round.QuickLevels = false;
        PlaySound(special == snNormalLevels ? "NotifyLow" : "NotifyHigh");
        AddNameWindow1.Tag = TagCancel;
        AddNameWindow1.Hide();
        return;
    }
    // An empty first entry becomes the default name; an empty later entry is not refused.
    if (entry.empty() && FEntryWasInitial) entry = DefaultPlayerName;
    AddNameWindow1.Tag = TagOK;
    AddNameWindow1.Hide();
    // The name is checked before the list is touched, so a refused name is never added.
    FEntryRefused = !entry.empty() && PlayerNameProblem(entry) != npNone;
    FEntryExisted = false;
    if (FEntryRefused) return;
    FEntryExisted = NameList1.ContainsName(entry);
    // A full list or an existing name adds nothing. For an existing name, NameEntryHidden then
    // asks question 3.
    if (!NameList1.IsFull() && !FEntryExisted) NameList1.AddName(entry);
    UpdateListButtons();
}

void TProfilesController::NameEntryHidden() {
    const bool initial = FEntryWasInitial;
    // The checks run in order: cancel, refused, first entry, existing name, then the plain case.
    // So a first entry with an existing name goes to FirstPlayerCreated, not to question 3.
    if (AddNameWindow1.Tag == TagCancel) {
        // At the first start the player window was never open: it comes now.
        if (initial) {
            UpdateListButtons();
            NameListWindow1.Show();
        }
        FForm.GameScene.SetValue(gsPlayerSelect);
    } else if (FEntryRefused) {
        FForm.Confirm.OpenConfirm(8);
    } else if (initial) {
        FirstPlayerCreated();
    } else if (FEntryExisted) {
        FForm.Confirm.OpenConfirm(3);
    } else {
        FForm.GameScene.SetValue(gsPlayerSelect);
    }
}

// The first player: a new record (the components hold the template), or the
// file of that name when one is there from before, which is loaded rather
// than overwritten.
void TProfilesController::FirstPlayerCreated() {
    const std::string name = NameList1.SelectedName();
    // The new name's index becomes the stored player index for the next start.
    FForm.Options.GameOptions1.PlayerIndex = uint8_t(NameList1.ItemIndex());
    const std::string path = PlayerFile(name, ".sav");
    if (!path.empty() && PathExists(path)) {
        LoadPlayer(name);
    } else {
        LoadedPlayerName = name;
        PlayerDataLoaded = true;
        FForm.Menu.CurrentPlayerName = PlayerNameToUtf8(name);
        TakePlayerPicture(name);
    }
    FirstRun = false;
    FForm.Start.NoPlayers = false;
    FForm.GameScene.SetValue(gsMenu);
}

// ----- Scenes -----------------------------------------------------------------------

void TProfilesController::EnterScene(TGameSceneValues OldScene, TGameSceneValues NewScene) {
    switch (NewScene) {
    // Only arriving from gsPlayerSelect with another player chosen loads a player, and every
    // arrival at the menu clears the flag.
    case gsMenu:
        if (OldScene == gsPlayerSelect && FAnotherPlayerChosen) LoadPlayer(NameList1.SelectedName());
        FAnotherPlayerChosen = false;
        break;
    case gsPlayerSelect:
        // Back from the name entry or a question the list stands dimmed as before.
        if (OldScene == gsAddPlayer || OldScene == gsAddInitialPlayer || OldScene == gsConfirmWindow)
            FForm.ScreenDarkener1.ShowDark();
        break;
    case gsTimeUp:
        // A round that ran out of time submits its score; no record is saved here.
        RoundLost();
        break;
    default:
        break;
    }
}

void TProfilesController::DrawPlayerSelectScene() {
    FForm.Menu.DrawMenuScene();
    // The dimming of the player window's own scene, held at its darkest.
    FForm.VortanImageList1->DrawSmooth("BlackRect", 0, 0, 0, 0, 0, 2, 2, 255, 255, 255,
                                       uint8_t(FForm.ScreenDarkener1.MaxAlpha), 0);
    NameListWindow1.UpdateAndDraw();
    for (TGameButton* b : {&NameListNewButton, &NameListDeleteButton, &NameListOKButton}) b->UpdateAndDraw();
    NameList1.UpdateAndDraw();
}

void TProfilesController::FramePlayerSelect() {
    FForm.Menu.DrawMenuScene();
    // Here the darkener itself is drawn, so the dimming follows it as the player window shows and
    // hides.
    FForm.ScreenDarkener1.UpdateAndDraw();
    NameListWindow1.UpdateAndDraw();
    for (TGameButton* b : {&NameListNewButton, &NameListDeleteButton, &NameListOKButton}) b->UpdateAndDraw();
    NameList1.UpdateAndDraw();
}

void TProfilesController::DrawQuestionScene(int Kind) {
    // Question 8 at the first start has no list behind it, only the menu.
    if (Kind == 8 && FEntryWasInitial)
        FForm.Menu.DrawMenuScene();
    else
        DrawPlayerSelectScene();
}

void TProfilesController::DrawNameEntry() {
    AddNameWindow1.UpdateAndDraw();
    // While the window is hidden only the window is drawn; the buttons and the input text appear
    // along with it.
    if (AddNameWindow1.IsHidden()) return;
    AddNameOKButton.UpdateAndDraw();
    AddNameCancelButton.UpdateAndDraw();
    // The input is updated each frame before its display text is drawn, offset from the field's
    // corner.
    NameInput1.Update();
    TVortanFont& font = FForm.VortanFont1;
    font.BeginText();
    font.TextOut(NameInput1.Left - 17, NameInput1.Top - 9, NameInput1.DisplayText());
    font.EndText();
}

void TProfilesController::FrameAddPlayer() {
    DrawPlayerSelectScene();
    FForm.ScreenDarkener1.UpdateAndDraw();
    DrawNameEntry();
}

void TProfilesController::FrameFirstPlayer() {
    FForm.Menu.DrawMenuScene();
    FForm.ScreenDarkener1.UpdateAndDraw();
    DrawNameEntry();
}

// ----- Input ------------------------------------------------------------------------

void TProfilesController::MouseDown(int X, int Y, TMouseButton Button) {
    // Only the player window's scene feeds the list and its three buttons; any other scene that
    // reaches here feeds the entry's two buttons.
    if (FForm.GameScene.Value() == gsPlayerSelect) {
        NameList1.MouseDown(X, Y, Button);
        for (TGameButton* b : {&NameListNewButton, &NameListDeleteButton, &NameListOKButton})
            b->MouseDown(X, Y, Button);
    } else {
        AddNameOKButton.MouseDown(X, Y, Button);
        AddNameCancelButton.MouseDown(X, Y, Button);
    }
}

bool TProfilesController::MouseMove(int X, int Y) {
    bool hand = false;
    auto move = [&](TGameButton& b) {
        b.MouseMove(X, Y);
        hand = hand || b.HandCursor();
    };
    if (FForm.GameScene.Value() == gsPlayerSelect) {
        move(NameListNewButton);
        move(NameListDeleteButton);
        move(NameListOKButton);
        // The hand also shows over the list, which gets no move call of its own.
        hand = hand || NameList1.MouseOver(X, Y);
    } else {
        move(AddNameOKButton);
        move(AddNameCancelButton);
    }
    return hand;
}

void TProfilesController::MouseUp(int X, int Y) {
    if (FForm.GameScene.Value() == gsPlayerSelect) {
        for (TGameButton* b : {&NameListNewButton, &NameListDeleteButton, &NameListOKButton})
            b->MouseUp(X, Y);
    } else {
        AddNameOKButton.MouseUp(X, Y);
        AddNameCancelButton.MouseUp(X, Y);
    }
}

// Escape cancels the entry (where it may be cancelled); everything else is typed.
void TProfilesController::KeyPress(uint32_t Key) {
    if (!InNameEntry()) return;
    // Escape is never typed. It cancels only where the cancel button is enabled, so at the first
    // start it does nothing.
    if (Key == KeyEscape) {
        if (AddNameCancelButton.Enabled) {
            AddNameWindow1.Tag = TagCancel;
            AddNameWindow1.Hide();
        }
        return;
    }
    NameInput1.KeyPress(char32_t(Key));
}
