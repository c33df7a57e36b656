/*
 * Builds the game's data paths beside the program, and finds, creates and settles the per-user
 * save folder. Build turns the backslash-written names into native paths under the game folder.
 * QueryUserFolders or UserFoldersFrom gives the candidate roots. SetUpSaveFolder then runs
 * ChooseSaveRoot, CreateSaveFolders and SettleSaveFolder in that order, because each step uses the
 * SaveRoot and SaveFolder set by the step before. The filesystem calls take error codes, so a
 * failing query reads as false instead of throwing.
 */
#include "frame/GameFolders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// This is the backslash on Windows and the slash elsewhere; the trimming helpers accept either as
// an ending.
const char Separator = char(fs::path::preferred_separator);

std::string WithSeparator(std::string folder) {
    if (folder.empty() || (folder.back() != '/' && folder.back() != Separator)) folder += Separator;
    return folder;
}

std::string WithoutSeparator(std::string folder) {
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == Separator)) folder.pop_back();
    return folder;
}

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Creates a folder (and its parents) when missing; true when it exists afterwards.
bool EnsureFolder(const std::string& path) {
    std::error_code ec;
    // Any error is ignored here and the folder check afterwards decides, so a folder that already
    // existed also counts as success.
    fs::create_directories(path, ec);
    return IsFolder(path);
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

} // namespace

std::string NativePath(const std::string& backslashName) {
    std::string out = backslashName;
    for (char& c : out)
        if (c == '\\') c = Separator;
    return out;
}

bool MakeCurrentFolder(const std::string& folder) {
    std::error_code ec;
    fs::current_path(folder, ec);
    return !ec;
}

TUserFolders UserFoldersFrom(const char* xdgDataHome, const char* home) {
    TUserFolders out;
    // An unset or empty HOME gives no home folder, and so no default data home and no Documents.
    std::string homeFolder = home && *home ? WithoutSeparator(home) : std::string();
    std::string dataHome;
    // A relative XDG_DATA_HOME is ignored and the home default is used instead; for example,
    // "data" with HOME "/home/a" gives "/home/a/.local/share".
    if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute())
        dataHome = WithoutSeparator(xdgDataHome);
    else if (!homeFolder.empty())
        dataHome = homeFolder + Separator + NativePath(".local\\share");
    if (!dataHome.empty() && EnsureFolder(dataHome)) out.AppData = dataHome;
    if (!homeFolder.empty()) {
        std::string documents = homeFolder + Separator + "Documents";
        if (IsFolder(documents)) out.Documents = documents;
    }
    return out;
}

TUserFolders QueryUserFolders() {
#ifdef _WIN32
    TUserFolders out;
    // On Windows, APPDATA is taken as given without checking that it exists, while Documents under
    // USERPROFILE must already be a folder.
    if (const char* appData = std::getenv("APPDATA"); appData && *appData)
        out.AppData = WithoutSeparator(appData);
    if (const char* profile = std::getenv("USERPROFILE"); profile && *profile) {
        std::string documents = WithoutSeparator(profile) + "\\Documents";
        if (IsFolder(documents)) out.Documents = documents;
    }
    return out;
#else
    return UserFoldersFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
#endif
}

bool CanOpenReadWrite(const std::string& path) {
    if (IsFolder(path)) return false;
    // in|out opens an existing file only: no creation, no truncation.
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    return f.is_open();
}

std::optional<std::string> ReadGameName(const std::string& gameFolder) {
    std::ifstream in(WithSeparator(gameFolder) + "GameName.txt", std::ios::binary);
    if (!in) return std::nullopt;
    std::string line;
    std::getline(in, line);
    if (line.size() >= 3 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3); // UTF-8 mark
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    return line;
}

void TGameFolders::Build(const std::string& gameFolder) {
    // No folder at all means the current one: every path stays relative.
    GameFolder = gameFolder.empty() ? std::string() : WithSeparator(gameFolder);
    // Each name is appended to GameFolder as written, so every result ends in the separator; for
    // example, "Images\Logo\" under "/g/" gives "/g/Images/Logo/".
    auto under = [&](const char* name) { return GameFolder + NativePath(name); };
    LevelsFolder = under("Levels\\");
    ImagesFolder = under("Images\\");
    LogoImages = under("Images\\Logo\\");
    SplashImages = under("Images\\Splash\\");
    LateLoadImages = under("Images\\LateLoad\\");
    StoryImages = under("Images\\Story\\");
    TrophyImages = under("Images\\Trophy\\");
    IslandImages = under("Images\\QuennaIsland\\");
    MenuImages = under("Images\\Menu\\");
    BonusStageImages = under("Images\\BonusStage\\");
    MonsterImages[0] = under("Images\\Monsters\\Bird\\");
    MonsterImages[1] = under("Images\\Monsters\\Lizard\\");
    MonsterImages[2] = under("Images\\Monsters\\Kong\\");
    MonsterImages[3] = under("Images\\Monsters\\Fish\\");
    MonsterImages[4] = under("Images\\Monsters\\Lion\\");
    SoundsFolder = under("Sounds\\");
    MusicFolder = under("Music\\");
}

bool TGameFolders::ChooseSaveRoot(const TUserFolders& folders) {
    SaveRoot.clear();
    if (folders.Documents) SaveRoot = WithoutSeparator(*folders.Documents);
    if (folders.AppData) SaveRoot = WithoutSeparator(*folders.AppData);
    // An empty root also clears SaveFolder, so no folder from an earlier call is left behind.
    if (SaveRoot.empty()) {
        SaveFolder.clear();
        return false;
    }
    // For example, the root "/home/a/.local/share" gives "/home/a/.local/share/Quillmere Isles
    // RU/", ending in the separator like every other folder.
    SaveFolder = SaveRoot + Separator + SaveFolderName + Separator;
    return true;
}

void TGameFolders::CreateSaveFolders() {
    // A failed root does not stop the attempt on the save folder, and without OnMessage both
    // failures pass silently.
    if (!EnsureFolder(SaveRoot) && OnMessage) OnMessage(MessageCreateSaveRoot);
    if (!EnsureFolder(SaveFolder) && OnMessage) OnMessage(MessageCreateSaveFolder);
}

int TGameFolders::SettleSaveFolder() {
    const std::string names = SaveFolder + "Names.dat";
    if (!FileExists(names) || CanOpenReadWrite(names)) return 0;
    for (int n = 1; n <= 9999; ++n) {
        const std::string folder = SaveFolder + std::to_string(n) + Separator;
        if (!IsFolder(folder)) {
            // Taken only when the folder really exists afterwards.
            if (!EnsureFolder(folder)) continue;
            SaveFolder = folder;
            return n;
        }
        const std::string candidate = folder + "Names.dat";
        if (!FileExists(candidate) || CanOpenReadWrite(candidate)) {
            SaveFolder = folder;
            return n;
        }
    }
    // After 9999 unusable folders, SaveFolder is left pointing at the original folder.
    return 0;
}

bool TGameFolders::SetUpSaveFolder(const TUserFolders& folders) {
    if (!ChooseSaveRoot(folders)) {
        if (OnMessage) OnMessage(MessageNoSaveRoot);
        return false;
    }
    CreateSaveFolders();
    // The number returned is not used; only the SaveFolder it may have changed matters.
    SettleSaveFolder();
    return true;
}
