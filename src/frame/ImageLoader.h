#pragma once
// TImageLoader: loads the game's pictures into the image list, by kind (which
// folder) and in groups (which scene needs them), and frees the groups again.
// A picture's name is its file name without the extension; its pattern grid
// comes from the tile-count table. Folder listings are sorted by name so that
// every run loads in the same order.
//
// Decoding or texture failures of a game image are fatal: the image list's
// OnTextureError is raised with the image name (the main window shows
// "Error creating texture <name>" and ends the program) and loading stops.

#include <functional>
#include <set>
#include <string>
#include <vector>

class TVortanImageList;
class TSpriteTileCount;
class TLoadedImageList;
class TGameFolders;

// The loader's kinds: which folder a file comes from.
enum TImageLoadKind {
    ikLogo = 0,
    ikSplash = 1,
    ikMain = 2,
    ikStory = 3,
    ikSaveFolder = 4,
    ikComicScene = 5,
    ikTrophy = 6,
    ikIsland = 7,
    ikMonster = 8,
    ikMenu = 9,
    ikBonusStage = 10
};

class TImageLoader {
public:
    TVortanImageList* VrtImgList = nullptr;
    TSpriteTileCount* TileCount = nullptr;
    TLoadedImageList* LoadedImages = nullptr;
    const TGameFolders* Folders = nullptr;
    // The current island's monster (bird, lizard, kong, fish, lion) for kind 8.
    int MonsterKind = 0;
    // The comic scene number for kind 5.
    int ComicScene = 1;

    // Raised after each picture of the main folder has been loaded in bulk: the
    // main window advances the loading bar and runs one frame so that the
    // splash screen keeps moving.
    std::function<void()> OnMainImageLoaded;

    // Folder of a kind, or the late-load folder.
    std::string KindFolder(int Kind, bool Late) const;

    // Loads one picture file. False when the file is missing (nothing changes)
    // or cannot be decoded or made a texture (fatal, see above).
    bool LoadImageFile(int Kind, const std::string& FileName, bool Late, bool IsJpeg);
    // Loads every ".jpg" of the kind's folder and, with WithPng, every ".png"
    // after them. Returns the number of pictures loaded.
    int LoadFolder(int Kind, bool WithPng, bool Late = false);
    // True once a fatal load failure happened; every later load does nothing.
    bool Failed() const { return FFailed; }

    // Lazily loaded background: loads Name.jpg (or .png) from the late-load
    // folder the first time, then draws it at (X, Y), pattern 0.
    void DrawBackground(const std::string& Name, float X, float Y, bool IsJpeg = true);

    // Frees one image by name (every item of that name); false when none.
    bool FreeImage(const std::string& Name);
    // Frees the images of a registry group (0..4) and clears the group.
    void FreeGroup(int Group);

    // The load groups.
    void LoadLogoImages();   // window creation
    void FreeLogoImages();   // leaving the splash
    void LoadStoryImages();  // window creation
    void LoadSplashImages(); // when the company logos finish
    void FreeSplashImages(); // leaving the splash (also frees the logos)
    void LoadMainImages();   // once, from the splash
    bool MainImagesLoaded() const { return FMainLoaded; }
    void LoadTrophyImages(); // entering the trophy room
    void FreeTrophyImages(); // leaving it
    void LoadIslandImages(); // entering the island garden
    void FreeIslandImages();
    void LoadMonsterImages(int Monster); // round start with a monster objective
    void FreeMonsterImages();            // every round start
    void LoadMenuImages();               // entering the menu or the first player entry
    void FreeMenuImages();
    void LoadBonusStageImages(); // entering the bonus stage
    void FreeBonusStageImages();
    void LoadComicScene(int Scene); // entering a story scene
    void FreeComicScene(int Scene, int PictureCount);
    // Every "GameBG" 1..5 except the current island's (round start).
    void FreeGameBackgroundsExcept(int Island);
    // The player's stored island picture from the save folder (<name>.bmp),
    // as the image "<name>.bmp". A picture that does not decode is ignored
    // (false), unlike the game's own.
    bool LoadPlayerPicture(const std::string& PlayerName);

    // Number of ".jpg" and ".png" files in a folder (the loading bar's count).
    static int CountImageFiles(const std::string& folder);
    // The folder's files with the extension (case-insensitive), sorted by name.
    static std::vector<std::string> ListFiles(const std::string& folder, const std::string& extension);

private:
    bool FFailed = false;
    bool FMainLoaded = false;
    bool FInBulkMainLoad = false;
    bool FInCallback = false;
    std::vector<std::string> FSplashNames;
    std::set<std::string> FMissingBackgrounds;
};
