// TFormMain: construction, FormCreate and the order in which the subjects
// are created and wired.
#include "frame/FormMain.h"

#include "engine/platform/Clock.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/UserFolders.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
const char* const InstallPathMessage =
    "Please reinstall the game to a folder or path that has all standard ASCII characters.  For example "
    "\"C:\\Program Files\\Tarnwick\\\".  This game cannot run if the folder or path contains NON-ASCII or "
    "foreign characters.  Thank you.";

std::string WithSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

bool EnsureFolder(const std::string& path) {
    std::error_code error;
    if (fs::is_directory(path, error)) return true;
    return fs::create_directories(path, error) || fs::is_directory(path, error);
}

} // namespace

TFormMain::TFormMain(const TFormMainServices& services)
    : VortanTimer1(services.Clock), Timer1(services.Clock), Media(*this), Start(*this), Menu(*this),
      Confirm(*this), Board(*this), Round(*this), Rules(*this), Results(*this), Shuffle(*this),
      Options(*this), Profiles(*this), InGameMenu(*this), Map(*this), Worms(*this), Bonus(*this),
      Garden(*this), Shop(*this), Bosses(*this), FServices(services) {
    if (FServices.ImageList) {
        VortanImageList1 = FServices.ImageList;
    } else {
        FOwnedImageList = std::make_unique<TVortanImageList>();
        VortanImageList1 = FOwnedImageList.get();
    }
    // The form's stored settings of the five components it is born with.
    VortanScreen1.Pool = plManaged;
    VortanScreen1.SetBpp(32);
    VortanScreen1.ZBuffer = false;
    VortanScreen1.BackBufferAccess = false;
    VortanScreen1.BBCount = 0;
    VortanScreen1.Width = 800;
    VortanScreen1.Height = 600;
    VortanTimer1.SetTargetFPS(33);
    VortanTimer1.SetMinFPS(10);
    VortanTimer1.SetMaxFPS(0);
    VortanTimer1.FPSWarningFrames = 10;
    VortanTimer1.LossyMode = false;
    VortanTimer1.OnTimer = [this] { VortanTimer1Timer(); };
    Timer1.Interval = 100;
    Timer1.OnTimer = [this] { Guarded("Timer1Timer", [this] { Timer1Timer(); }); };
    VortanImageList1->VortanScreen = &VortanScreen1;
    FGameFolder = WithSlash(FServices.GameFolder);
}

TFormMain::~TFormMain() {
    VortanTimer1.SetEnabled(false);
    Media.Release();
    // The image list's textures go before the screen releases its device.
    if (FOwnedImageList) FOwnedImageList.reset();
}

// The window's state starts as its fields are initialised; focus, restore
// and exception handling are the message loop's (HandleEvent, Guarded).
void TFormMain::FormCreate() {
    // The program's folder becomes the current one.
    if (FServices.MakeGameFolderCurrent && !FGameFolder.empty() && chdir(FGameFolder.c_str()) != 0) {
        ShowMessageBox(InstallPathMessage, "");
        Terminate(1);
    }
    if (!SettleSaveFolder()) {
        Terminate(1);
        return;
    }
    ApplyGameName();
    // The graphics device; a failure ends the program with its messages.
    VortanScreen1.BindWindow(FServices.Window);
    VortanScreen1.FullScreen = FServices.Window->FullScreen();
    if (VortanScreen1.Initialize() != 0) {
        Terminate(1);
        return;
    }
    // The tile-count table (a member) and the logo and story images.
    Media.LoadStartImages();
    if (FTerminated) return;
    CreateComponents();
    GameScene.SetValue(gsCompanyLogos);
}

// Every subject creates and wires its components; the media come first, as
// the others draw with their pictures and texts.
void TFormMain::CreateComponents() {
    // The scene holder comes first so that every later step may switch scenes.
    GameScene.SetValue(gsCompanyLogos);
    GameScene.OnChanged = [this](TGameSceneValues oldScene, TGameSceneValues newScene) {
        GameSceneChange(oldScene, newScene);
    };
    // Textures of the image list follow the device through resets.
    VortanScreen1.ReleaseResourceHooks.push_back([this] { VortanImageList1->DropTextures(); });
    VortanScreen1.RestoreResourceHooks.push_back([this] { VortanImageList1->CreateTextures(); });
    // A file of the save folder that cannot be written at the start is told
    // once, with the others, when every component is made.
    FCollectingSaveProblems = true;
    Media.Create();
    // The options come before anything that reads them.
    Options.Create();
    VortanFont1.VortanScreen = &VortanScreen1;
    VortanFont1.SetFont("Arial", 8, fsBold);
    SceneTransition1.VrtImgList = VortanImageList1;
    SceneTransition1.OnSceneSwitch = [this](TGameSceneValues newScene) { GameScene.SetValue(newScene); };
    SceneTransition1.OnStartToSwitch = [this](TGameSceneValues oldScene, TGameSceneValues newScene) {
        Menu.TransitionStarting(oldScene, newScene);
        Map.TransitionStarting(oldScene, newScene);
        Bonus.TransitionStarting(oldScene, newScene);
        Garden.TransitionStarting(oldScene, newScene);
    };
    ScreenDarkener1.VrtImgList = VortanImageList1;
    Start.Create();
    Menu.Create();
    Confirm.Create();
    Board.Create();
    Round.Create();
    Rules.Create();
    Results.Create();
    Shuffle.Create();
    Profiles.Create();
    InGameMenu.Create();
    Map.Create();
    Worms.Create();
    Bonus.Create();
    Garden.Create();
    Shop.Create();
    Bosses.Create();
    // Every component exists: the template of new players is their state
    // now; the stored volumes are heard and the stored player is selected.
    Profiles.SettleStartingPlayer();
    Options.ApplyVolumes();
    FCollectingSaveProblems = false;
    if (!FPendingSaveProblems.empty()) ReportSaveProblem(FPendingSaveProblems);
    FPendingSaveProblems.clear();
}

void TFormMain::ResolveSizes() {
    Media.GlobalGameText1.LoadLetterSize();
    Menu.ResolveSizes();
    Confirm.ResolveSizes();
    Round.ResolveSizes();
    Rules.ResolveSizes();
    Results.ResolveSizes();
    Options.ResolveSizes();
    Profiles.ResolveSizes();
    InGameMenu.ResolveSizes();
    Map.ResolveSizes();
    Bonus.ResolveSizes();
    Garden.ResolveSizes();
    Shop.ResolveSizes();
}

void TFormMain::PlayLevelAtOnce(int Island, int Level) {
    Media.LoadMainImagesAtOnce();
    ResolveSizes();
    Profiles.PlayerForPlayAtOnce();
    if (!Round.StartLevel(Island, Level)) return;
    Round.ShowObjectiveInfo(Island, Level, Round.RoundObjective());
}

void TFormMain::FormShow() {
    VortanTimer1.SetEnabled(true);
}

int TFormMain::Execute() {
    FormCreate();
    if (!FTerminated) {
        FServices.Window->Show();
        FormShow();
        Run();
    }
    return FExitCode;
}

// The caption is "Quillmere (RU)" unless GameName.txt beside the program
// gives another: its first line, even an empty one.
void TFormMain::ApplyGameName() {
    std::ifstream file(FGameFolder + "GameName.txt", std::ios::binary);
    if (file) {
        std::string line;
        std::getline(file, line);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 3 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        FCaption = FApplicationTitle = line;
    }
    FServices.Window->SetCaption(FCaption);
}

// The folder set beside the program and the save folder: the one the services
// name, else "Quillmere Isles RU" under the user's data folder (or documents
// folder), moved to a numbered folder inside it when its player list cannot
// be written (TGameFolders). False when there is no folder to save in at all.
bool TFormMain::SettleSaveFolder() {
    Folders.Build(FGameFolder);
    Folders.OnMessage = [this](const std::string& text) {
        if (text == MessageNoSaveRoot)
            ShowMessageBox(text, FApplicationTitle, TMessageIcon::Error);
        else
            ShowMessageBox(text, "");
    };
    if (!FServices.SaveFolder.empty()) {
        Folders.SaveFolder = WithSlash(FServices.SaveFolder);
        if (!EnsureFolder(Folders.SaveFolder)) ShowMessageBox(MessageCreateSaveFolder, "");
        FSaveFolder = Folders.SaveFolder;
        return true;
    }
    if (!Folders.SetUpSaveFolder(QueryUserFolders())) return false;
    FSaveFolder = Folders.SaveFolder;
    return true;
}
