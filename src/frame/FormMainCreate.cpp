// TFormMain: construction, creation of the components and their wiring.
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
    : VortanTimer1(services.Clock), Timer1(services.Clock), FServices(services) {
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
    GameFolder = WithSlash(FServices.GameFolder);
}

TFormMain::~TFormMain() {
    VortanTimer1.SetEnabled(false);
    ReleaseMedia();
    // The image list's textures go before the screen releases its device.
    if (FOwnedImageList) FOwnedImageList.reset();
}

void TFormMain::FormCreate() {
    // 1. The program's folder becomes the current one.
    if (FServices.MakeGameFolderCurrent && !GameFolder.empty() && chdir(GameFolder.c_str()) != 0) {
        ShowMessageBox(InstallPathMessage, "");
        Terminate(1);
    }
    // 2.-4. Folders; focus, restore and exception handling are the message
    // loop's (HandleEvent, Guarded).
    if (!SettleSaveFolder()) {
        Terminate(1);
        return;
    }
    // 5. Window state.
    Paused = false;
    MainImagesLoading = false;
    SplashFrameCount = 0;
    ResumeOnActivate = true;
    MinimizeAfterSwitch = false;
    UnderlyingScene = gsMainGame;
    // 6. Caption.
    ApplyGameName();
    // 7. The graphics device; a failure ends the program with its messages.
    VortanScreen1.BindWindow(FServices.Window);
    VortanScreen1.FullScreen = FServices.Window->FullScreen();
    if (VortanScreen1.Initialize() != 0) {
        Terminate(1);
        return;
    }
    // 9.-10. The tile-count table (a member) and the logo and story images.
    LoadStartImages();
    if (FTerminated) return;
    // 11. Components.
    CreateComponents();
    // 15. The first scene.
    GameScene.SetValue(gsCompanyLogos);
}

void TFormMain::CreateComponents() {
    // The scene holder comes first so that every later step may switch scenes.
    GameScene.SetValue(gsCompanyLogos);
    GameScene.OnChanged = [this](TGameSceneValues oldScene, TGameSceneValues newScene) {
        GameSceneChange(oldScene, newScene);
    };
    // Textures of the image list follow the device through resets.
    VortanScreen1.ReleaseResourceHooks.push_back([this] { VortanImageList1->DropTextures(); });
    VortanScreen1.RestoreResourceHooks.push_back([this] { VortanImageList1->CreateTextures(); });
    CreateMediaComponents();
    CreateSceneComponents();
    CreatePipelineComponents();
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
    std::ifstream file(GameFolder + "GameName.txt", std::ios::binary);
    if (file) {
        std::string line;
        std::getline(file, line);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 3 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        Caption = ApplicationTitle = line;
    }
    FServices.Window->SetCaption(Caption);
}

// The folder set beside the program and the save folder: the one the services
// name, else "Quillmere Isles RU" under the user's data folder (or documents
// folder), moved to a numbered folder inside it when its player list cannot
// be written (TGameFolders). False when there is no folder to save in at all.
bool TFormMain::SettleSaveFolder() {
    Folders.Build(GameFolder);
    Folders.OnMessage = [this](const std::string& text) {
        if (text == MessageNoSaveRoot)
            ShowMessageBox(text, ApplicationTitle, TMessageIcon::Error);
        else
            ShowMessageBox(text, "");
    };
    if (!FServices.SaveFolder.empty()) {
        Folders.SaveFolder = WithSlash(FServices.SaveFolder);
        if (!EnsureFolder(Folders.SaveFolder)) ShowMessageBox(MessageCreateSaveFolder, "");
        SaveFolder = Folders.SaveFolder;
        return true;
    }
    if (!Folders.SetUpSaveFolder(QueryUserFolders())) return false;
    SaveFolder = Folders.SaveFolder;
    return true;
}
