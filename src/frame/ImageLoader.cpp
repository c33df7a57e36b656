/*
 * Loads picture files from the game's folders into the image list, and frees them again by name or
 * by group. LoadFolder lists a kind's files in sorted order and passes each one to LoadImageFile.
 * LoadImageFile decodes the file, sizes its tiles from the tile-count table and creates the
 * texture. It then records the name in the loaded-image group or the splash list, so that the
 * matching Free call can find it later. FFailed is shared state: once a decode or texture step
 * fails, every later LoadImageFile and LoadFolder call returns without loading. The player's
 * picture takes a separate, non-fatal path.
 */
#include "frame/ImageLoader.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/LoadedImageList.h"
#include "engine/SpriteTileCount.h"
#include "engine/VortanImageList.h"
#include "engine/platform/ImageDecoder.h"
#include "frame/GameFolders.h"

namespace fs = std::filesystem;

namespace {

bool EndsWithNoCase(const std::string& s, const std::string& suffix) {
    // The name must be longer than the suffix, so a file named just ".png" is not matched.
    if (s.size() <= suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) !=
            std::tolower(static_cast<unsigned char>(suffix[i])))
            return false;
    return true;
}

std::string TwoDigits(int n) {
    // Pads to two digits, so 7 gives "07" and 12 gives "12", matching the story picture names
    // freed below.
    return (n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

std::vector<std::string> TImageLoader::ListFiles(const std::string& folder, const std::string& extension) {
    std::vector<std::string> out;
    std::error_code ec;
    // An unreadable or missing folder yields an empty list, and a failed step ends the listing
    // with what was gathered so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        if (EndsWithNoCase(name, extension)) out.push_back(std::move(name));
    }
    std::sort(out.begin(), out.end());
    return out;
}

int TImageLoader::CountImageFiles(const std::string& folder) {
    return int(ListFiles(folder, ".jpg").size() + ListFiles(folder, ".png").size());
}

std::string TImageLoader::KindFolder(int Kind, bool Late) const {
    if (!Folders) return {};
    // Late wins over every kind, so any kind loaded with Late reads from the late-load folder.
    if (Late) return Folders->LateLoadImages;
    switch (Kind) {
    case ikLogo:
        return Folders->LogoImages;
    case ikSplash:
        return Folders->SplashImages;
    case ikMain:
        return Folders->ImagesFolder;
    case ikStory:
        return Folders->StoryImages;
    case ikSaveFolder:
        return Folders->SaveFolder;
    case ikComicScene:
        return Folders->StoryImages + "Scene" + std::to_string(ComicScene) + NativePath("\\");
    case ikTrophy:
        return Folders->TrophyImages;
    case ikIsland:
        return Folders->IslandImages;
    case ikMonster:
        // The clamp makes an out-of-range kind read the first or last monster's folder instead of
        // reading past the array.
        return Folders->MonsterImages[std::clamp(MonsterKind, 0, 4)];
    case ikMenu:
        return Folders->MenuImages;
    case ikBonusStage:
        return Folders->BonusStageImages;
    default:
        return {};
    }
}

bool TImageLoader::LoadImageFile(int Kind, const std::string& FileName, bool Late, bool /*IsJpeg*/) {
    // The decoder recognises JPEG, PNG and BMP by their contents, so the JPEG
    // flag of the callers needs no separate path.
    if (FFailed || !VrtImgList) return false;
    const std::string path = KindFolder(Kind, Late) + FileName;
    std::error_code ec;
    // A missing file is logged but not fatal, and FFailed stays unset.
    if (!fs::is_regular_file(path, ec)) {
        std::fprintf(stderr, "Image file not found: %s\n", path.c_str());
        return false;
    }
    // The last four characters are dropped as the extension, so "Menu1.jpg" gives "Menu1"; a name
    // of four or fewer characters is kept whole.
    const std::string name = FileName.size() > 4 ? FileName.substr(0, FileName.size() - 4) : FileName;

    TPixelImage picture;
    std::string error;
    if (!DecodePictureFile(path, picture, error)) {
        FFailed = true;
        std::fprintf(stderr, "Cannot decode %s: %s\n", path.c_str(), error.c_str());
        if (VrtImgList->OnTextureError) VrtImgList->OnTextureError(name);
        return false;
    }

    int columns = 1, rows = 1;
    // Without a table, the picture stays a single tile.
    if (TileCount) TileCount->Lookup(name, columns, rows);
    TImageListItem* item = VrtImgList->ImageList.Add(name);
    // Dividing by at least 1 guards against a zero count; for example, a picture 640 wide in 4
    // columns gives tiles 160 wide.
    item->TileWidth = picture.Width / std::max(columns, 1);
    item->TileHeight = picture.Height / std::max(rows, 1);
    item->Picture = std::move(picture);
    if (!item->CreateTexture()) {
        FFailed = true;
        return false;
    }

    // Kinds 6 to 10 map to registry groups 0 to 4 (ikMenu, 9, gives group 3), and this record is
    // what FreeGroup frees later.
    if (Kind >= ikTrophy && Kind <= ikBonusStage && LoadedImages) LoadedImages->Add(Kind - ikTrophy, name);
    if (Kind == ikSplash) FSplashNames.push_back(name);
    // Only the bulk load of the main folder reports progress, and FInCallback stops a load made
    // from inside the handler from raising it again.
    if (Kind == ikMain && !Late && FInBulkMainLoad && OnMainImageLoaded && !FInCallback) {
        FInCallback = true;
        OnMainImageLoaded();
        FInCallback = false;
    }
    return true;
}

int TImageLoader::LoadFolder(int Kind, bool WithPng, bool Late) {
    const std::string folder = KindFolder(Kind, Late);
    int loaded = 0;
    for (const std::string& file : ListFiles(folder, ".jpg")) {
        // Stops at the first fatal failure and returns the count so far.
        if (FFailed) return loaded;
        // Each file adds 1 when loaded and 0 when missing or failed.
        loaded += LoadImageFile(Kind, file, Late, true);
    }
    if (WithPng)
        for (const std::string& file : ListFiles(folder, ".png")) {
            if (FFailed) return loaded;
            loaded += LoadImageFile(Kind, file, Late, false);
        }
    return loaded;
}

void TImageLoader::DrawBackground(const std::string& Name, float X, float Y, bool IsJpeg) {
    if (!VrtImgList) return;
    // A load is tried only for a name that is neither loaded nor already marked missing, so every
    // frame after the first just draws.
    if (!VrtImgList->Find(Name) && !FMissingBackgrounds.count(Name)) {
        if (!LoadImageFile(ikMain, Name + (IsJpeg ? ".jpg" : ".png"), true, IsJpeg))
            FMissingBackgrounds.insert(Name); // not tried again every frame
    }
    VrtImgList->Draw(Name, X, Y, 0);
}

bool TImageLoader::FreeImage(const std::string& Name) {
    if (!VrtImgList) return false;
    bool any = false;
    // This loops because the list may hold several items with the same name.
    while (TImageListItem* item = VrtImgList->Find(Name)) {
        VrtImgList->ImageList.Free(item);
        any = true;
    }
    // Clearing the missing mark lets DrawBackground try that file again.
    FMissingBackgrounds.erase(Name);
    return any;
}

void TImageLoader::FreeGroup(int Group) {
    if (!LoadedImages) return;
    for (const std::string& name : LoadedImages->Names(Group)) FreeImage(name);
    LoadedImages->Clear(Group);
}

void TImageLoader::LoadLogoImages() {
    LoadFolder(ikLogo, false);
}
void TImageLoader::FreeLogoImages() {
    // The logos are freed by the fixed names CompanyLogo1 to CompanyLogo3, not from a record of
    // what was loaded.
    for (int i = 1; i <= 3; ++i) FreeImage("CompanyLogo" + std::to_string(i));
}
void TImageLoader::LoadStoryImages() {
    LoadFolder(ikStory, true);
}
void TImageLoader::LoadSplashImages() {
    LoadFolder(ikSplash, true);
}
void TImageLoader::FreeSplashImages() {
    for (const std::string& name : FSplashNames) FreeImage(name);
    FSplashNames.clear();
    FreeLogoImages();
}
void TImageLoader::LoadMainImages() {
    // A second call does nothing, even if the first one stopped on a failure.
    if (FMainLoaded) return;
    FMainLoaded = true;
    FInBulkMainLoad = true;
    LoadFolder(ikMain, true);
    FInBulkMainLoad = false;
}

void TImageLoader::LoadTrophyImages() {
    LoadImageFile(ikMain, "Help0.jpg", true, true);
    // A group that already holds names is not loaded a second time.
    if (LoadedImages && LoadedImages->Empty(lgTrophy)) LoadFolder(ikTrophy, true);
}
void TImageLoader::FreeTrophyImages() {
    FreeImage("Help0");
    FreeGroup(lgTrophy);
}
void TImageLoader::LoadIslandImages() {
    if (LoadedImages && LoadedImages->Empty(lgIsland)) LoadFolder(ikIsland, true);
}
void TImageLoader::FreeIslandImages() {
    FreeGroup(lgIsland);
}
void TImageLoader::LoadMonsterImages(int Monster) {
    // The clamped value is stored before loading, because KindFolder reads MonsterKind for kind 8.
    MonsterKind = std::clamp(Monster, 0, 4);
    // A monster group that is not empty is kept, even if it holds a different monster.
    if (LoadedImages && LoadedImages->Empty(lgMonster)) LoadFolder(ikMonster, true);
}
void TImageLoader::FreeMonsterImages() {
    FreeGroup(lgMonster);
}
void TImageLoader::LoadMenuImages() {
    if (LoadedImages && LoadedImages->Empty(lgMenu)) LoadFolder(ikMenu, true);
}
void TImageLoader::FreeMenuImages() {
    FreeGroup(lgMenu);
}
void TImageLoader::LoadBonusStageImages() {
    if (LoadedImages && LoadedImages->Empty(lgBonusStage)) LoadFolder(ikBonusStage, true);
}
void TImageLoader::FreeBonusStageImages() {
    FreeGroup(lgBonusStage);
}
void TImageLoader::LoadComicScene(int Scene) {
    ComicScene = Scene;
    LoadFolder(ikComicScene, false);
}
void TImageLoader::FreeComicScene(int Scene, int PictureCount) {
    // For example, scene 2 with 3 pictures frees Story2-01, Story2-02 and Story2-03.
    for (int i = 1; i <= PictureCount; ++i) FreeImage("Story" + std::to_string(Scene) + "-" + TwoDigits(i));
}
void TImageLoader::FreeGameBackgroundsExcept(int Island) {
    // An island number outside 1 to 5 frees all five backgrounds.
    for (int i = 1; i <= 5; ++i)
        if (i != Island) FreeImage("GameBG" + std::to_string(i));
}
// The player's picture is the player's file, not the game's: one that does
// not decode is ignored (no picture), never an end of the program. Its image
// keeps the extension in its name, so that no player name can stand for one
// of the game's pictures.
bool TImageLoader::LoadPlayerPicture(const std::string& PlayerName) {
    if (!VrtImgList) return false;
    const std::string name = PlayerName + ".bmp";
    // A picture that is already loaded returns true without reading the file again.
    if (VrtImgList->Find(name)) return true;
    const std::string path = KindFolder(ikSaveFolder, false) + name;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    TPixelImage picture;
    std::string error;
    if (!DecodePictureFile(path, picture, error)) {
        std::fprintf(stderr, "The player's picture %s is not used: %s\n", path.c_str(), error.c_str());
        return false;
    }
    TImageListItem* item = VrtImgList->ImageList.Add(name);
    // The tile table is not consulted, so the whole picture is one tile.
    item->TileWidth = picture.Width;
    item->TileHeight = picture.Height;
    item->Picture = std::move(picture);
    if (!item->CreateTexture()) {
        // Unlike a game picture, a failed texture removes the item and leaves FFailed unset.
        FreeImage(name);
        return false;
    }
    return true;
}
