#pragma once
// TFormMain: the main window. It owns every component of the game, keeps each
// in a field of its own, sets their properties, connects their events to its
// own handlers and drives them all from one frame. Components never call each
// other; this class is the one place where they meet.
//
// It runs over platform objects (TFormMainServices): the game gives it the SDL
// window and the steady clock, the headless driver an offscreen target, tests
// their fakes. Everything else is the same.
//
// One class, several source files by subject:
//   FormMainCreate.cpp   construction, FormCreate (creation and wiring), FormShow
//   FormMainWindow.cpp   message loop, focus, minimise and restore, display mode, closing
//   FormMainFrame.cpp    the frame (VortanTimer1Timer) and the 27 scene frame functions
//   FormMainInput.cpp    mouse and keyboard handlers
// A new subject brings its own FormMain<Subject>.cpp (FormMainRound.cpp,
// FormMainMenus.cpp, ...) and adds its fields and handlers to the sections
// below that are marked for it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "board/FallingFruits.h"
#include "board/GameBoard.h"
#include "board/GroupedFruitsEffect.h"
#include "board/LevelFile.h"
#include "board/LockerFiller.h"
#include "board/LockerFrameEffect.h"
#include "board/LockerFrames.h"
#include "board/LockerPieces.h"
#include "board/LockersAwayEffect.h"
#include "board/MatchedCyanEffect.h"
#include "board/OpeningLockers.h"
#include "board/SwapEffect.h"
#include "effects/SplashScreen.h"
#include "engine/GlobalGameText.h"
#include "engine/LoadedImageList.h"
#include "engine/MusicBox.h"
#include "engine/SFXPlayer.h"
#include "engine/SpriteTileCount.h"
#include "engine/VortanFont.h"
#include "engine/VortanImageList.h"
#include "engine/VortanScreen.h"
#include "engine/VortanTimer.h"
#include "engine/platform/PlatformWindow.h"
#include "frame/CompanyLogos.h"
#include "frame/GameFolders.h"
#include "frame/GameScene.h"
#include "frame/ImageLoader.h"
#include "frame/LoadingBar.h"
#include "frame/SceneTransition.h"
#include "progress/ObjectiveInfo.h"
#include "widgets/GameButton.h"
#include "widgets/GameConfirmWindow.h"
#include "widgets/PanelMover.h"
#include "widgets/ScreenDarkener.h"
#include "widgets/ValueUpDown.h"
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
    // Windowed <-> full screen; store: keep the choice in the options.
    void SwitchDisplayMode(bool fullScreen, bool store);
    void StopEngine();
    void StartEngine();
    // The display-mode question is open (confirm window kinds 4 and 5): focus
    // changes leave everything as it is.
    bool DisplayModeQuestionOpen() const;

    // ===== Frame (FormMainFrame.cpp) =============================================
    void VortanTimer1Timer();
    void GameSceneChange(TGameSceneValues OldScene, TGameSceneValues NewScene);
    // Checksum of the board for the driver's trace.
    uint32_t BoardChecksum() const;
    // The first rule of the board that its state breaks, or empty (the
    // driver checks this after every frame).
    std::string BoardRuleViolation() const;
    // Watches the steps of every frame (tests, tracing); not part of the game.
    std::function<void(TFrameStep step)> OnFrameStep;
    int64_t FramesRun = 0;

    // Scene frame functions, one per scene, in the order of TGameSceneValues.
    void FrameCompanyLogos();
    void FrameSplash();
    void FrameMenu();
    void FramePlayerSelect();
    void FrameStory();
    void FrameMap();
    void FrameMainGame();
    void FrameBonusStage();
    void FrameInGameMenu();
    void FrameInGameOptions();
    void FrameTrophies();
    void FrameRoundClear();
    void FrameTimeUp();
    void FrameOptions();
    void FrameHighScores();
    void FrameHelp();
    void FrameLevelSel();
    void FrameObjectiveInfo();
    void FrameStageResult();
    void FrameQuennaIsland();
    void FrameShopItems();
    void FrameNewTrophy();
    void FrameNewIncentive();
    void FrameConfirmWindow();
    void FrameAddPlayer();
    void FrameAddInitialPlayer();
    void FrameCredits();
    using TSceneFrameFunction = void (TFormMain::*)();
    static const TSceneFrameFunction SceneFrames[GameSceneCount];

    // Shared pictures that several scenes draw under their own.
    void DrawRoundScene();
    void DrawBonusStageScene();
    void DrawMenuScene();
    void DrawPlayerSelectScene();
    void DrawIslandScene();
    // The remembered round scene under menus, options and credits.
    void DrawUnderlyingScene();
    // The dimming layer; the confirm and name-entry scenes draw their own.
    void DrawDarkener();

    // ===== Input (FormMainInput.cpp) =============================================
    void FormMouseDown(int X, int Y, TMouseButton Button);
    void FormMouseMove(int X, int Y);
    void FormMouseUp(int X, int Y, TMouseButton Button);
    void FormKeyPress(uint32_t Key);

    // ===== Options bridge ========================================================
    // The stored full-screen choice; the options component keeps it once it is
    // part of the window.
    bool StoredFullScreen() const { return FStoredFullScreen; }
    void StoreFullScreen(bool fullScreen) { FStoredFullScreen = fullScreen; }
    // Music and effect volumes as stored (0 when switched off).
    int StoredMusicVolume() const { return FStoredMusicVolume; }
    int StoredSfxVolume() const { return FStoredSfxVolume; }
    void StoreVolumes(int music, int sfx) {
        FStoredMusicVolume = music;
        FStoredSfxVolume = sfx;
    }

    // ===== Components ============================================================
    // Declared in creation order: the screen first, so that everything that
    // holds textures is destroyed before it.
    TVortanScreen VortanScreen1;
    TVortanTimer VortanTimer1;
    TWindowTimer Timer1;
    TGameScene GameScene;
    TVortanImageList* VortanImageList1 = nullptr;
    // -- components of further subjects go below, each in its own field --

    // -- Pictures, loading and sound (FormMainMedia.cpp) --
    TGameFolders Folders;
    TSpriteTileCount SpriteTileCount1;
    TLoadedImageList LoadedImageList1;
    TImageLoader ImageLoader1;
    TLoadingBar LoadingBar1;
    std::unique_ptr<TMusicBox> MusicBox1;
    std::unique_ptr<TSFXPlayer> SFXPlayer1;
    // Steps 9-10 of FormCreate: the loader is wired, the logo and story images load.
    void LoadStartImages();
    // Loading bar, music box and sound-effect player, wired (step 11).
    void CreateMediaComponents();
    // The main image set, once; every picture advances the loading bar and
    // runs a whole frame so that the splash keeps moving.
    void LoadMainImageSet();
    // "Error creating texture <name>" and the end of the program.
    void TextureError(const std::string& name);
    // Focus loss mutes music (at once) and effects; regaining it restores the stored volumes.
    void MuteAudio();
    void RestoreAudio();
    // Before the window's components go: the general sound routines forget the players.
    void ReleaseMedia();

    // -- Scenes, transition, logos, splash, main menu, confirm window and the
    //    objective window (FormMainScenes.cpp, FormMainMenus.cpp) --
    // The screen text font (player names) and the window captions' bitmap-font text.
    TVortanFont VortanFont1;
    TGlobalGameText GlobalGameText1;
    TSceneTransition SceneTransition1;
    TCompanyLogos CompanyLogos1;
    TSplashScreen SplashScreen1;
    TScreenDarkener ScreenDarkener1;
    TPanelMover WelcomePanelMover, MenuPanelMover;
    TValueUpDown MenuTitlePulser;
    TGameButton ChangePlayerLink, PlayButton, OptionsButton, TrophiesButton, HighScoresButton, HelpButton,
        ExitButton;
    TGameConfirmWindow ConfirmWindow1;
    TObjectiveInfo ObjectiveInfo1;
    // Scene bookkeeping beside UnderlyingScene.
    TGameSceneValues TrophiesReturnScene = gsMenu;
    TGameSceneValues HelpReturnScene = gsMenu;
    TGameSceneValues TrophyReturnScene = gsMainGame;
    TGameSceneValues CreditsOpenedFrom = gsOptions;
    int IslandReturn = 0;
    bool IntroStoryShown = false;
    bool PausedBeforeMenu = false;
    // The menu was left through its play button (its images go then).
    bool MenuLeftByPlay = false;
    // The player greeted on the welcome panel.
    std::string CurrentPlayerName;
    // The round the objective window announces.
    int RoundIsland = 1, RoundLevel = 1;
    TGameObjective RoundObjective = goTargetFruits;
    void CreateSceneComponents();
    // Every widget whose size comes from its image, once the main images are in.
    void ResolveSceneSizes();
    // "Transition": the iris from the current scene to Target.
    void StartTransition(TGameSceneValues Target);
    void TransitionStartToSwitch(TGameSceneValues OldScene, TGameSceneValues NewScene);
    void LeaveScene(TGameSceneValues OldScene, TGameSceneValues NewScene);
    void EnterScene(TGameSceneValues OldScene, TGameSceneValues NewScene);
    // The round can pause in gsMainGame and gsObjectiveInfo (and in a playing bonus stage).
    bool RoundCanPause() const;
    // Shows the state of Paused on the round's components.
    void ApplyPaused();
    void SplashClick();
    void ConfirmHidingComplete(bool PositiveAnswer);
    // The credits window has gone: back where the credits were opened from.
    void CreditsWindowHidden();
    // Opens the question of a kind over its underlying scene (gsConfirmWindow).
    void OpenConfirm(int Kind);
    // Announces a round: the objective window rises over the round scene.
    void ShowObjectiveInfo(int Island, int Level, TGameObjective Objective);
    // The main images at once, without logos or splash (the driver's --play).
    void LoadMainImagesAtOnce();
    // Starts a level with no logos, splash or menus: the objective window
    // rises over the round (the driver's --play).
    void PlayLevelAtOnce(int Island, int Level);
    void DrawMenuBackdrop();
    // The current player's name and "!" in the screen text font.
    void DrawPlayerGreeting(int X, int Y);
    // Mouse routing of the scenes above; false when the scene is not one of
    // them. The move answers whether the mouse is over a widget that takes a click.
    bool RouteSceneMouseDown(int X, int Y, TMouseButton Button);
    bool RouteSceneMouseMove(int X, int Y);
    bool RouteSceneMouseUp(int X, int Y, TMouseButton Button);
    void CreateMenuButtons();
    // Hit size from the image; the three-pattern images shift when pressed.
    void ResolveButton(TGameButton& Button);
    void LoadConfirmTexts();
    // The seven menu buttons, in their routing order.
    TGameButton* MenuButtons[7] = {};
    bool MenuBackdropMissing = false;
    // -- The board and its effect pipeline (FormMainPipeline.cpp) --
    TGameBoard GameBoard1;
    TSwapEffect SwapEffect1;
    TGroupedFruitsEffect GroupedFruitsEffect1;
    TFallingFruits FallingFruits1;
    TMatchedCyanEffect MatchedCyanEffect1;
    TOpeningLockers OpeningLockers1;
    TLockerPieces LockerPieces1;
    TLockerFrames LockerFrames1;
    TLockerFrameEffect LockerFrameEffect1;
    TLockerFiller LockerFiller1;
    TLockersAwayEffect LockersAwayEffect1;
    // Sets the properties of the board and the pipeline effects and connects
    // their requests and completions.
    void CreatePipelineComponents();
    // Round start: every effect cleared, the level's frames loaded and the
    // locker-filler intro started over the level's grid (the board waits
    // with CanDraw off until the intro finishes).
    void StartRoundPipeline(const TBoardData& levelGrid, const TSimpleObjectArray& lockerFrames);
    void ClearPipelineEffects();
    // The round scene's board layer and its effect layer, in drawing order.
    void DrawBoardLayer();
    void DrawPipelineEffects();
    // Handlers of the request/complete handshake.
    void GroupingEffectComplete(const TBoardData& BoardDataTmp, const TSimpleObjectArray& GroupedFruits);
    void OpeningEffectComplete(const TSimpleObjectArray& LockersToOpen, bool IsLastOpeningEffect);
    void LockerFillerFinish();
    // Round rules that count collected fruits and cleared frames hook in here.
    std::function<void(int FruitColorIdx, int HorzTilePos)> OnFruitCollected;
    std::function<void(TPoint ATilePos)> OnLockerFrameCleared;

    // -- Level start and round input (FormMainRound.cpp; round routing in FormMainInput.cpp) --
    // The round's level record as read from its file; the tutorial restores
    // a raised chance from it.
    TLevelRecord LevelRecord;
    // Debug switch of two special player names: every level trivially short.
    bool QuickLevels = false;
    // The current player's tutorial switch: island 1 level 1 presets its fruits.
    bool TutorialEnabled = true;
    // Starts the round of a level. A missing or damaged file shows its message
    // and changes nothing (false).
    bool StartLevel(int Island, int Level);
    bool BoardTakesInput() const;
    void RoundMouseDown(int X, int Y, TMouseButton Button);
    void RoundMouseMove(int X, int Y);
    void RoundMouseUp(int X, int Y);

    // ===== Window state ==========================================================
    std::string Caption = "Quillmere (RU)";
    std::string ApplicationTitle = "Quillmere";
    bool Paused = false;
    bool MainImagesLoading = false;
    int SplashFrameCount = 0;
    bool FullScreenApplied = false;
    bool ResumeOnActivate = true;
    bool MinimizeAfterSwitch = false;
    bool NoPlayers = false;
    bool PausedBeforeQuit = false;
    // Scene bookkeeping.
    TGameSceneValues UnderlyingScene = gsMainGame;
    // Kind of the question the confirm window asks (7: quit during a round).
    int ConfirmKind = 0;

    // ===== Folders ===============================================================
    std::string GameFolder; // with a trailing '/'
    std::string SaveFolder; // with a trailing '/'

    const TFormMainServices& Services() const { return FServices; }

private:
    void RunFrame();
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

    TFormMainServices FServices;
    std::unique_ptr<TVortanImageList> FOwnedImageList;
    bool FTerminated = false;
    int FExitCode = 0;
    bool FStoredFullScreen = false;
    int FStoredMusicVolume = 100, FStoredSfxVolume = 100;
    bool FTextureErrorShown = false;
};
