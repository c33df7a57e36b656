#pragma once
// TGameFolders: where the game reads its pictures, sounds, music and levels
// (folders beside the program) and where it keeps the players' files (the
// per-user save folder). Built once at start-up.
//
// Every folder is a native path ending in the separator. The game's folder
// names are written with backslashes ("Images\Monsters\Bird\") and turned into
// native paths here.

#include <functional>
#include <optional>
#include <string>

inline constexpr const char* SaveFolderName = "Quillmere Isles RU";
inline constexpr const char* MessageNoSaveRoot = "Error: could not access game save folder.";
inline constexpr const char* MessageCreateSaveRoot = "Error: could not create game save folder. (#1)";
inline constexpr const char* MessageCreateSaveFolder = "Error: could not create game save folder. (#2)";
inline constexpr const char* MessageNonAsciiPath =
    "Please reinstall the game to a folder or path that has all standard ASCII characters.  For example "
    "\"C:\\Program Files\\Tarnwick\\\".  This game cannot run if the folder or path contains NON-ASCII or "
    "foreign characters.  Thank you.";

// The user's two candidate save roots; an absent value is a folder the system
// could not give.
struct TUserFolders {
    std::optional<std::string> Documents;
    std::optional<std::string> AppData;
};

class TGameFolders {
public:
    std::string GameFolder;
    std::string LevelsFolder, ImagesFolder, LogoImages, SplashImages, LateLoadImages, StoryImages,
        TrophyImages, IslandImages, MenuImages, BonusStageImages;
    // Indexed by monster kind: bird, lizard, kong, fish, lion.
    std::string MonsterImages[5];
    std::string SoundsFolder, MusicFolder;
    std::string SaveRoot, SaveFolder;

    // Start-up messages (the main window shows them in message boxes).
    std::function<void(const std::string& text)> OnMessage;

    // Fills the folders beside the program from its folder.
    void Build(const std::string& gameFolder);
    // Chooses the save root: the documents folder, replaced by the
    // application-data folder when both are given. False when neither is.
    bool ChooseSaveRoot(const TUserFolders& folders);
    // Creates the save root and the save folder when missing, with message #1
    // or #2 on failure (start-up goes on in both cases).
    void CreateSaveFolders();
    // When "Names.dat" exists in the save folder but cannot be opened for
    // reading and writing, moves to the first numbered folder (1\ .. 9999\)
    // that exists (creating it when missing) and whose "Names.dat" is absent
    // or writable. Returns the number taken, 0 when the folder stays.
    int SettleSaveFolder();

    // The whole start-up sequence after the folder set: save root, folders,
    // settling. False only when no save root could be found (the message has
    // been raised and start-up must not go on).
    bool SetUpSaveFolder(const TUserFolders& folders);
};

// "Images\Monsters\Bird\" -> "Images/Monsters/Bird/" on this system.
std::string NativePath(const std::string& backslashName);
// (The program's own folder comes from ProgramFolder() in engine/platform/UserFolders.h.)
// Makes a folder the current directory; false when that fails.
bool MakeCurrentFolder(const std::string& folder);
// The candidate save roots of this user: on Linux the data home
// ($XDG_DATA_HOME, else ~/.local/share) when it exists or can be made, and
// ~/Documents when it exists.
TUserFolders QueryUserFolders();
// Same, from given environment values (tests).
TUserFolders UserFoldersFrom(const char* xdgDataHome, const char* home);
// Opens an existing file for reading and writing without creating or
// truncating it; true when that works.
bool CanOpenReadWrite(const std::string& path);
// First line of "GameName.txt" in the folder, without its line end; nothing
// when the file is absent. An empty file gives an empty title.
std::optional<std::string> ReadGameName(const std::string& gameFolder);
