#pragma once
// TFormMain: the main window. It owns every component of the game and drives
// them all from one frame. Components never call each other: a component
// raises an event and a handler of the window calls an operation of another
// component. The window is the one place where they meet.
//
// The window is written by subject. Its own files hold what belongs to no
// subject:
//   FormMainCreate.cpp   construction, FormCreate (folders, device, the order
//                        in which the subjects are created), FormShow
//   FormMainWindow.cpp   message loop, focus, minimise and restore, display
//                        mode, closing
//   FormMainFrame.cpp    the frame, the scene table, entering and leaving
//                        scenes, the pictures several scenes share
//   FormMainInput.cpp    mouse and keyboard, dispatched by scene
// and every subject is a controller in frame/controllers/, one field below:
// its components, its state, their creation and wiring, its scenes' frame
// functions and mouse routing. A controller reaches the other subjects'
// components through the window; no controller header includes another.
//
// It runs over platform objects (TFormMainServices): the game gives it the SDL
// window, the steady clock and the SDL audio device, the headless driver an
// offscreen target, tests their fakes. Everything else is the same.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/VortanFont.h"
#include "engine/VortanImageList.h"
#include "engine/VortanScreen.h"
#include "engine/VortanTimer.h"
#include "engine/platform/PlatformWindow.h"
#include "frame/GameFolders.h"
#include "frame/GameScene.h"
#include "frame/SceneTransition.h"
#include "frame/controllers/BoardController.h"
#include "frame/controllers/BonusController.h"
#include "frame/controllers/BossController.h"
#include "frame/controllers/ConfirmController.h"
#include "frame/controllers/GardenController.h"
#include "frame/controllers/InGameMenuController.h"
#include "frame/controllers/MapController.h"
#include "frame/controllers/MediaController.h"
#include "frame/controllers/MenuController.h"
#include "frame/controllers/OptionsController.h"
#include "frame/controllers/ProfilesController.h"
#include "frame/controllers/ResultsController.h"
#include "frame/controllers/RoundController.h"
#include "frame/controllers/RulesController.h"
#include "frame/controllers/ShopController.h"
#include "frame/controllers/ShuffleController.h"
#include "frame/controllers/StartController.h"
#include "frame/controllers/WormsController.h"
#include "widgets/ScreenDarkener.h"
#include "widgets/WindowTimer.h"

class IClock;
class IAudioDevice;

struct TFormMainServices {
    IPlatformWindow* Window = nullptr;     // required; outlives the form
    IClock* Clock = nullptr;               // required; outlives the form
    std::string GameFolder;                // the program's folder, with a trailing '/'
    std::string SaveFolder;                // empty: the user's save folder (settled at creation)
    bool MakeGameFolderCurrent = true;     // FormCreate's first step; tests turn it off
    TVortanImageList* ImageList = nullptr; // nullptr: the form makes its own
    IAudioDevice* Audio = nullptr;         // the sound output, outlives the form; nullptr: silent
};

// The steps of one frame, in their order (see VortanTimer1Timer).
enum TFrameStep {
    fsMusic,
    fsFilter,
    fsClear,
    fsBeginScene,
    fsOpenDrawing,
    fsSceneFunction,
    fsTransition,
    fsCloseDrawing,
    fsEndScene,
};

class TFormMain {
public:
    explicit TFormMain(const TFormMainServices& services);
    ~TFormMain();
    TFormMain(const TFormMain&) = delete;
    TFormMain& operator=(const TFormMain&) = delete;

    // ===== Life cycle (FormMainCreate.cpp) =====================================
    void FormCreate();
    void FormShow();
    // The whole program after the single-instance check: FormCreate, show the
    // window, FormShow, the message loop; returns the exit code.
    int Execute();
    // Every widget whose size comes from its picture, once the main images are in.
    void ResolveSizes();
    // Starts a level with no logos, splash or menus: the main images load at
    // once and the objective window rises over the round (the driver's --play).
    void PlayLevelAtOnce(int Island, int Level);

    // ===== Message loop and window events (FormMainWindow.cpp) ===================
    void Run();
    void HandleEvent(const TPlatformEvent& event);
    void Terminate(int exitCode = 0);
    bool Terminated() const { return FTerminated; }
    int ExitCode() const { return FExitCode; }
    // A close request: FormCloseQuery, and when it allows, FormClose and the end.
    void Close();
    bool FormCloseQuery();
    void FormClose();
    void AppDeactivate();
    void AppActivate();
    void AppRestore();
    void Timer1Timer();
    // Windowed <-> full screen; store: keep the choice as the stored one.
    void SwitchDisplayMode(bool fullScreen, bool store);
    void StopEngine();
    void StartEngine();
    // The display-mode question is open (confirm window kinds 4 and 5): focus
    // changes leave everything as it is.
    bool DisplayModeQuestionOpen() const;
    // Focus handling: restart the engine when the focus comes back.
    bool ResumeOnActivate() const { return FResumeOnActivate; }
    // Paused as it was when the close button asked the quit question.
    bool PausedBeforeQuit() const { return FPausedBeforeQuit; }

    // ===== Frame and scenes (FormMainFrame.cpp) ==================================
    void VortanTimer1Timer();
    int64_t FramesRun() const { return FFramesRun; }
    // Watches the steps of every frame (tests, tracing); not part of the game.
    std::function<void(TFrameStep step)> OnFrameStep;
    // The frame function of each scene, in the order of TGameSceneValues.
    using TSceneFrame = void (*)(TFormMain& Form);
    static const TSceneFrame SceneFrames[GameSceneCount];
    // "Transition": the iris from the current scene to Target.
    void StartTransition(TGameSceneValues Target);
    // The remembered scene under the in-game menu, options and credits.
    void DrawUnderlyingScene();
    // The dimming layer of the scenes with a window over them; the confirm
    // and name-entry scenes draw their own and skip this one.
    void DrawDarkener();
    // A window's title in the window font, centred on CentreX.
    void DrawCentredCaption(int CentreX, int Y, const std::string& Text, float Scale = 1.0f, int Spacing = 1);
    // The player-select, bonus-stage and island scenes under their windows.
    void DrawPlayerSelectScene();
    void DrawBonusStageScene();
    void DrawIslandScene();
    // The credits window has gone: back where the credits were opened from.
    void CreditsWindowHidden();

    // ===== Input (FormMainInput.cpp) =============================================
    void FormMouseDown(int X, int Y, TMouseButton Button);
    void FormMouseMove(int X, int Y);
    void FormMouseUp(int X, int Y, TMouseButton Button);
    void FormKeyPress(uint32_t Key);
    // The middle of the visible, enabled button drawn from Image in the last
    // frame (the topmost, when several were); false when there is none.
    bool VisibleButtonCentre(const std::string& Image, int& X, int& Y) const;

    // ===== Stored choices (the options) ==========================================
    // Full screen (applied on the first frame and after focus changes) and the
    // music and effect volumes (0 when switched off) as the player chose them.
    bool StoredFullScreen() const { return Options.GameOptions1.FullScreen; }
    void StoreFullScreen(bool fullScreen) { Options.GameOptions1.FullScreen = fullScreen; }
    int StoredMusicVolume() const { return Options.GameOptions1.HeardMusicVolume(); }
    int StoredSfxVolume() const { return Options.GameOptions1.HeardSfxVolume(); }

    // ===== Save problems ===========================================================
    // A file of the save folder could not be written (the old one is kept) or
    // a default could not be: one message for the moment, with every line.
    void ReportSaveProblem(const std::string& Text);
    int SaveProblemsShown() const { return FSaveProblemsShown; }
    const std::string& LastSaveProblem() const { return FLastSaveProblem; }

    // ===== Folders and caption ===================================================
    const std::string& GameFolder() const { return FGameFolder; } // with a trailing '/'
    const std::string& SaveFolder() const { return FSaveFolder; } // with a trailing '/'
    const std::string& Caption() const { return FCaption; }
    const std::string& ApplicationTitle() const { return FApplicationTitle; }
    const TFormMainServices& Services() const { return FServices; }

    // ===== The window's own components ===========================================
    // Declared first, the screen goes last: everything that holds textures
    // is destroyed before it.
    TVortanScreen VortanScreen1;
    TVortanTimer VortanTimer1;
    TWindowTimer Timer1;
    TVortanImageList* VortanImageList1 = nullptr;
    // The screen text font (player names).
    TVortanFont VortanFont1;
    TGameFolders Folders;
    TGameScene GameScene;
    TSceneTransition SceneTransition1;
    TScreenDarkener ScreenDarkener1;

    // ===== The subjects, in creation order =======================================
    TMediaController Media;     // pictures and loading, sound, music, texts
    TStartController Start;     // company logos and splash
    TMenuController Menu;       // main menu
    TConfirmController Confirm; // the yes/no questions
    TBoardController Board;     // the board and its effect pipeline
    TRoundController Round;     // level start, objective window, the round scene
    TRulesController Rules;     // objectives, round timer, winning and losing
    TResultsController Results; // medal, money bonus and the results window
    TShuffleController Shuffle; // no more moves, the shuffle and its button
    // Options and high scores: created right after the media, before
    // anything reads them.
    TOptionsController Options;
    // Players and their progress.
    TProfilesController Profiles;
    // The in-game menu over a round.
    TInGameMenuController InGameMenu;
    // The world map and the level selection.
    TMapController Map;
    // The fruit worms.
    TWormsController Worms;
    // The bonus stage after a few levels.
    TBonusController Bonus;
    // The heroine's island garden, its tube, balloon and plant announcements.
    TGardenController Garden;
    // The garden shop.
    TShopController Shop;
    // The boss monsters of the monster rounds.
    TBossController Bosses;

    // ===== Scene bookkeeping =====================================================
    // The round scene under the in-game menu, options and credits.
    TGameSceneValues UnderlyingScene = gsMainGame;
    // The scene under a trophy announcement (main game, bonus stage, stage
    // result or island), and where the game returns after it.
    TGameSceneValues TrophyReturnScene = gsMainGame;
    // The options scene the credits were opened from.
    TGameSceneValues CreditsOpenedFrom = gsOptions;
    // The round was paused already when the in-game menu opened: going back
    // to the round keeps the pause then.
    bool PausedBeforeMenu = false;

private:
    void RunFrame();
    void GameSceneChange(TGameSceneValues OldScene, TGameSceneValues NewScene);
    void ApplyGameName();
    bool SettleSaveFolder();
    void CreateComponents();
    void WaitForEvents(int64_t microseconds);
    void FrameStepReached(TFrameStep step) {
        if (OnFrameStep) OnFrameStep(step);
    }
    // Runs f; an exception escaping it is written to stderr with what was
    // running, and the program goes on.
    template <class F> void Guarded(const char* what, F&& f) {
        try {
            f();
        } catch (...) {
            ReportException(what);
        }
    }
    void ReportException(const char* what);

    // Frame functions of the scenes that no controller frames: each draws
    // the scene under it and, with a window over it, the darkener.
    void FrameStory();
    void FrameBonusStage();
    void FrameTrophies();
    void FrameHelp();
    void FrameNewTrophy();
    void FrameNewIncentive();

    TFormMainServices FServices;
    std::unique_ptr<TVortanImageList> FOwnedImageList;
    std::string FGameFolder, FSaveFolder;
    std::string FCaption = "Quillmere (RU)";
    std::string FApplicationTitle = "Quillmere";
    int64_t FFramesRun = 0;
    bool FTerminated = false;
    int FExitCode = 0;
    bool FResumeOnActivate = true;
    bool FMinimizeAfterSwitch = false;
    bool FPausedBeforeQuit = false;
    // FormClose has run (the files are written once).
    bool FClosed = false;
    int FSaveProblemsShown = 0;
    std::string FLastSaveProblem;
    bool FCollectingSaveProblems = false;
    std::string FPendingSaveProblems;
    // The buttons drawn so far when the last frame began.
    uint64_t FButtonDrawMark = 0;
};
