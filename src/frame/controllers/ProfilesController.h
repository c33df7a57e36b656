#pragma once
// Players and their progress: the list of six names ("Names.dat") in the
// player window (gsPlayerSelect), the name entry (gsAddPlayer, and
// gsAddInitialPlayer at the first start), and each player's record
// ("<name>.sav"): loaded when a player becomes current, saved after every
// won round, at a change of player and at closing.
//
// Progress is always saved and scored under the player whose data the game
// holds (LoadedPlayerName), never under the name highlighted in the list;
// with no player loaded (the loaded one was deleted) nothing is saved.

#include <string>

#include "engine/GameTypes.h"
#include "frame/GameScene.h"
#include "progress/NameList.h"
#include "progress/PlayerProgress.h"
#include "progress/SaveRecords.h"
#include "widgets/GameButton.h"
#include "widgets/GameMenuWindow.h"
#include "widgets/NameInput.h"

class TFormMain;

class TProfilesController {
public:
    explicit TProfilesController(TFormMain& Form) : FForm(Form) {}

    TNameList NameList1;
    TGameMenuWindow NameListWindow1;
    TGameButton NameListNewButton, NameListDeleteButton, NameListOKButton;
    TGameMenuWindow AddNameWindow1;
    TGameButton AddNameOKButton, AddNameCancelButton;
    TNameInput NameInput1;
    TPlayerProgress Progress1;

    // The record of a player without a file: the freshly created components.
    TPlayerSaveRecord DefaultSave;
    // The record reads and writes go through.
    TPlayerSaveRecord CurrentSave;
    // The player whose progress the components hold (font code); empty at
    // start and once that player is deleted.
    std::string LoadedPlayerName;
    // A player's progress has been loaded (or made, at the first start):
    // closing saves it.
    bool PlayerDataLoaded = false;
    // The list was empty at start-up: the first player is asked for.
    bool FirstRun = false;
    // Debug switches of three special names, kept until the program ends:
    // all the money, and every level done with gold.
    bool FullMoney = false;
    bool AllLevels = false;

    // Reads the list; the name entry and the player window are wired.
    void Create();
    // After every component exists: the template of new players, the stored
    // player slot, and whether this is the first start.
    void SettleStartingPlayer();
    void ResolveSizes();

    // The components' state as a record, and a record back into them.
    TPlayerSaveRecord CollectSave() const;
    void ApplySave(const TPlayerSaveRecord& Save);
    // The loaded player's progress to "<name>.sav". Empty, or the message of
    // what failed (the file there is then untouched).
    std::string SavePlayer();
    // A player becomes current: "<name>.sav" when it reads, else the template.
    void LoadPlayer(const std::string& Name);
    // The loaded player's total score goes to the high scores.
    void SubmitScore();
    // Shows a failure of SavePlayer (one message).
    void SaveAndReport();

    // A round was won (the results hand it on): the playing time becomes the
    // level's best when it is better, the score goes to the high scores and
    // the player is saved. The money and score bonus are already in the
    // counters by then.
    // The tools the player has unlocked: the board hides no others in its lockers.
    TToolKind MaxUnlockedToolKind() const;
    // A tool collected from the board (code 104 key, 105 broom, 106 aerosol)
    // adds one to the player's count of it, up to 9.
    void ToolAcquired(int ToolCode);
    void RoundWon(int Island, int Level, int PlayingSeconds);
    // The round timer ran out: the score goes to the high scores.
    void RoundLost();
    // The menu's play button: the debug switches act.
    void ApplyDebugSwitches();
    // The player's tutorial switch (options window).
    void SetTutorialEnabled(bool Enabled);

    // The splash was clicked: the first player's name entry, or the stored
    // player's progress and the menu.
    void LeaveSplash();
    // A level started at once (the driver's --play): the stored player, or
    // the default one when the list is empty.
    void PlayerForPlayAtOnce();
    // The menu's change-player link.
    void ChangePlayer();
    // At program end: the score, the loaded player and the list. Empty, or
    // what failed.
    std::string SaveAtClose();

    // The question of kind 2 (delete), 3 (name taken) or 8 (name refused) was answered.
    void QuestionAnswered(int Kind, bool Positive);
    // The scene under those questions.
    void DrawQuestionScene(int Kind);
    // The player window over the menu, with its list (under the name entry).
    void DrawPlayerSelectScene();
    void FramePlayerSelect();
    void FrameAddPlayer();
    void FrameFirstPlayer();
    void EnterScene(TGameSceneValues OldScene, TGameSceneValues NewScene);
    // Entering the menu from the player window with another player chosen.
    bool AnotherPlayerChosen() const { return FAnotherPlayerChosen; }
    // The loaded player's island picture, when one was loaded ("<name>.bmp").
    const std::string& PictureName() const { return FPictureName; }

    void MouseDown(int X, int Y, TMouseButton Button);
    bool MouseMove(int X, int Y);
    void MouseUp(int X, int Y);
    void KeyPress(uint32_t Key);

private:
    // The player's count of a tool by its board code; nullptr for another code.
    int32_t* ToolCount(int ToolCode);
    static constexpr int32_t MaxToolsHeld = 9;
    // The name entry over the menu (the first player) or the player window;
    // Clear empties the input, SetScene enters its scene at once (else the iris does).
    void ShowNameEntry(bool Initial, bool Clear, bool SetScene);
    void DrawNameEntry();
    void NameEntryConfirmed();
    void NameEntryHidden();
    void PlayerWindowOK();
    void UpdateListButtons();
    void FirstPlayerCreated();
    void TakePlayerPicture(const std::string& Name);
    std::string PlayerFile(const std::string& Name, const char* Extension) const;
    bool InNameEntry() const;

    TFormMain& FForm;
    // What the name entry decided, read when its window has gone.
    bool FEntryExisted = false;
    bool FEntryRefused = false;
    bool FEntryWasInitial = false;
    bool FAnotherPlayerChosen = false;
    std::string FPictureName;
};
