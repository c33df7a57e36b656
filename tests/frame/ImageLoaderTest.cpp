/*
 * Checks TImageLoader against a small game folder that each test fills with pictures of chosen
 * sizes. The loader writes into a TRecordingImageList, which keeps both the loaded items and the
 * recorded draw calls. A TSpriteTileCount table gives tile splits for known picture names, and
 * TLoadedImageList keeps the names each group loaded, which is what lets a group's free call
 * remove them. The fixture wires these four pointers before any test calls a Load or Draw method.
 * Texture errors are collected by picture name.
 */
#include "frame/ImageLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/LoadedImageList.h"
#include "engine/RecordingImageList.h"
#include "engine/SpriteTileCount.h"
#include "engine/platform/ImageDecoder.h"
#include "frame/GameFolders.h"

namespace fs = std::filesystem;

namespace {

TPixelImage Plain(int w, int h) {
    TPixelImage p;
    p.Width = w;
    p.Height = h;
    // The product is taken in size_t so large sizes cannot overflow int.
    p.Pixels.assign(size_t(w) * size_t(h), 0xFF80C040);
    return p;
}

// A game folder with small pictures the test writes itself.
struct TLoaderFixture {
    fs::path Root;
    TGameFolders Folders;
    TRecordingImageList List;
    TSpriteTileCount Table;
    TLoadedImageList Loaded;
    TImageLoader Loader;
    std::vector<std::string> Errors;

    TLoaderFixture() {
        static int counter = 0;
        Root = fs::temp_directory_path() /
               ("qm-loader-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(Root);
        fs::create_directories(Root);
        Folders.Build(Root.string());
        // SaveFolder is set directly, so player pictures load without choosing a save root.
        Folders.SaveFolder = (Root / "save").string() + "/";
        Loader.VrtImgList = &List;
        Loader.TileCount = &Table;
        Loader.LoadedImages = &Loaded;
        Loader.Folders = &Folders;
        // The lambda holds this, so the fixture must stay where it was built.
        List.OnTextureError = [this](const std::string& name) { Errors.push_back(name); };
    }
    ~TLoaderFixture() { fs::remove_all(Root); }

    void Png(const std::string& folder, const std::string& file, int w, int h) {
        fs::create_directories(folder);
        // An ASSERT inside a helper returns only from the helper. The test continues with the
        // failure recorded.
        ASSERT_TRUE(SavePicturePng(Plain(w, h), folder + file));
    }
    void Jpg(const std::string& folder, const std::string& file, int w, int h) {
        fs::create_directories(folder);
        ASSERT_TRUE(SavePictureJpg(Plain(w, h), folder + file));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (int i = 0; i < List.ImageList.Count(); ++i) out.push_back(List.ImageList.Items(i)->Name);
        return out;
    }
};

} // namespace

TEST(ImageLoader, FolderLoadsJpegThenPngInSortedOrderWithTileSizes) {
    TLoaderFixture f;
    const std::string images = f.Folders.ImagesFolder;
    f.Jpg(images, "Zeta.jpg", 8, 8);
    f.Jpg(images, "Alpha.jpg", 8, 8);
    // The table splits 138 x 46 into 3 x 1 tiles of 46 x 46.
    f.Png(images, "LockerDoors.png", 138, 46); // 3 x 1 in the table
    f.Png(images, "Beta.png", 20, 10);
    // 90 / 3 = 30 wide, and 61 / 3 = 20 high with one pixel row left unused.
    f.Png(images, "ToolsWall.png", 90, 61); // 3 x 3: the remainder row is cut off
    std::ofstream(images + "notes.txt") << "not a picture";
    // A text file and a directory named like a PNG are both left out of the count of 5.
    fs::create_directories(images + "Sub.png");

    EXPECT_EQ(TImageLoader::CountImageFiles(images), 5);
    int frames = 0;
    f.Loader.OnMainImageLoaded = [&] { ++frames; };
    f.Loader.LoadMainImages();
    f.Loader.LoadMainImages(); // once only
    // The JPEGs come first in name order, then the PNGs in name order. The second bulk load adds
    // nothing.
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"Alpha", "Zeta", "Beta", "LockerDoors", "ToolsWall"}));
    // The bulk load runs the callback once per loaded picture.
    EXPECT_EQ(frames, 5);
    EXPECT_TRUE(f.Loader.MainImagesLoaded());

    TImageListItem* doors = f.List.Find("LockerDoors");
    ASSERT_NE(doors, nullptr);
    EXPECT_EQ(doors->TileWidth, 46);
    EXPECT_EQ(doors->TileHeight, 46);
    EXPECT_EQ(doors->PatternCount(), 3);
    TImageListItem* wall = f.List.Find("ToolsWall");
    EXPECT_EQ(wall->TileWidth, 30);
    EXPECT_EQ(wall->TileHeight, 20);
    // A name missing from the table gives one pattern spanning the whole picture.
    EXPECT_EQ(f.List.Find("Beta")->TileWidth, 20); // not in the table: one pattern
    EXPECT_EQ(f.List.Find("Beta")->PictureHeight(), 10);
    EXPECT_TRUE(f.Errors.empty());

    // A single load of a main-folder picture (not the bulk load) runs no frame.
    f.Png(images, "Extra.png", 4, 4);
    EXPECT_TRUE(f.Loader.LoadImageFile(ikMain, "Extra.png", false, false));
    EXPECT_EQ(frames, 5);
}

TEST(ImageLoader, KindFolders) {
    TLoaderFixture f;
    f.Loader.MonsterKind = 3;
    // MonsterKind and ComicScene pick the subfolders for ikMonster and ikComicScene: 3 gives Fish
    // and 4 gives Scene4.
    f.Loader.ComicScene = 4;
    const std::string r = f.Root.string();
    struct Case {
        int kind;
        bool late;
        std::string folder;
    } cases[] = {
        {ikLogo, false, r + "/Images/Logo/"},
        {ikSplash, false, r + "/Images/Splash/"},
        {ikMain, false, r + "/Images/"},
        {ikStory, false, r + "/Images/Story/"},
        {ikSaveFolder, false, r + "/save/"},
        {ikComicScene, false, r + "/Images/Story/Scene4/"},
        {ikTrophy, false, r + "/Images/Trophy/"},
        {ikIsland, false, r + "/Images/QuennaIsland/"},
        {ikMonster, false, r + "/Images/Monsters/Fish/"},
        {ikMenu, false, r + "/Images/Menu/"},
        {ikBonusStage, false, r + "/Images/BonusStage/"},
        {ikMain, true, r + "/Images/LateLoad/"},
        {ikMenu, true, r + "/Images/LateLoad/"},
    };
    for (const Case& c : cases) EXPECT_EQ(f.Loader.KindFolder(c.kind, c.late), c.folder) << c.kind;
}

TEST(ImageLoader, GroupsLoadOnceAndFreeWhatTheyLoaded) {
    TLoaderFixture f;
    f.Png(f.Folders.TrophyImages, "Trophies.png", 70, 30);
    f.Png(f.Folders.TrophyImages, "TrophyBG.png", 10, 10);
    f.Jpg(f.Folders.LateLoadImages, "Help0.jpg", 16, 12);
    f.Png(f.Folders.MenuImages, "MenuPanel.png", 10, 10);
    f.Png(f.Folders.MonsterImages[2], "KongBody_Side.png", 40, 20);
    f.Png(f.Folders.BonusStageImages, "LadyBug.png", 100, 30);
    f.Png(f.Folders.IslandImages, "QuenPond.png", 10, 10);

    f.Loader.LoadTrophyImages();
    // The count of 3 includes Help0 from LateLoad, although the trophy group lists only two names.
    // The free that follows leaves none.
    EXPECT_EQ(f.List.ImageList.Count(), 3);
    EXPECT_EQ(f.Loaded.Names(lgTrophy), (std::vector<std::string>{"Trophies", "TrophyBG"}));
    // The 21 patterns come from the table entry for this name.
    EXPECT_EQ(f.List.Find("Trophies")->PatternCount(), 21);
    f.Loader.FreeTrophyImages();
    EXPECT_EQ(f.List.ImageList.Count(), 0);
    EXPECT_TRUE(f.Loaded.Empty(lgTrophy));
    f.Loader.LoadTrophyImages();
    // Loading again after a free reloads the group, still without duplicates.
    EXPECT_EQ(f.List.ImageList.Count(), 3); // a second visit loads them again, once

    f.Loader.LoadMenuImages();
    f.Loader.LoadMenuImages();
    EXPECT_EQ(f.Loaded.Names(lgMenu).size(), 1u);
    // CountOf counts recorded draw calls, so 0 shows that loading draws nothing.
    EXPECT_EQ(f.List.CountOf("MenuPanel"), 0); // loading draws nothing
    f.Loader.LoadMonsterImages(2);
    EXPECT_NE(f.List.Find("KongBody_Side"), nullptr);
    // 40 x 20 split by the table gives tiles 20 wide.
    EXPECT_EQ(f.List.Find("KongBody_Side")->TileWidth, 20);
    f.Loader.LoadBonusStageImages();
    f.Loader.LoadIslandImages();
    EXPECT_EQ(f.Loaded.Names(lgBonusStage), std::vector<std::string>{"LadyBug"});
    EXPECT_EQ(f.Loaded.Names(lgIsland), std::vector<std::string>{"QuenPond"});

    f.Loader.FreeMonsterImages();
    f.Loader.FreeMenuImages();
    f.Loader.FreeBonusStageImages();
    f.Loader.FreeIslandImages();
    EXPECT_EQ(f.List.Find("KongBody_Side"), nullptr);
    EXPECT_EQ(f.List.Find("MenuPanel"), nullptr);
    EXPECT_EQ(f.List.Find("LadyBug"), nullptr);
    EXPECT_EQ(f.List.Find("QuenPond"), nullptr);
    // Freeing other groups leaves the trophy pictures alone.
    EXPECT_NE(f.List.Find("Trophies"), nullptr);
}

TEST(ImageLoader, SplashLogoAndComicScenes) {
    TLoaderFixture f;
    for (int i = 1; i <= 3; ++i)
        f.Jpg(f.Folders.LogoImages, "CompanyLogo" + std::to_string(i) + ".jpg", 8, 6);
    f.Jpg(f.Folders.LogoImages, "WhiteRect.jpg", 4, 3);
    f.Png(f.Folders.LogoImages, "Ignored.png", 4, 3); // the logo kind loads JPEG only
    f.Jpg(f.Folders.SplashImages, "SplashBG.jpg", 8, 6);
    f.Png(f.Folders.SplashImages, "LoadingBarFill.png", 50, 4);
    const std::string scene2 = f.Folders.StoryImages + "Scene2/";
    f.Jpg(scene2, "Story2-01.jpg", 8, 6);
    f.Jpg(scene2, "Story2-02.jpg", 8, 6);

    f.Loader.LoadLogoImages();
    EXPECT_EQ(f.Names(),
              (std::vector<std::string>{"CompanyLogo1", "CompanyLogo2", "CompanyLogo3", "WhiteRect"}));
    f.Loader.LoadSplashImages();
    EXPECT_NE(f.List.Find("LoadingBarFill"), nullptr);
    f.Loader.FreeSplashImages();
    // Freeing the splash pictures also removes the company logos but keeps WhiteRect.
    EXPECT_EQ(f.Names(), std::vector<std::string>{"WhiteRect"});

    f.Loader.LoadComicScene(2);
    EXPECT_NE(f.List.Find("Story2-02"), nullptr);
    // Frees the scene range from 2 to 2, removing only that scene's pictures.
    f.Loader.FreeComicScene(2, 2);
    EXPECT_EQ(f.Names(), std::vector<std::string>{"WhiteRect"});
}

TEST(ImageLoader, LazyBackgroundsLoadOnFirstDraw) {
    TLoaderFixture f;
    for (int i = 1; i <= 3; ++i)
        f.Jpg(f.Folders.LateLoadImages, "GameBG" + std::to_string(i) + ".jpg", 16, 12);
    int frames = 0;
    f.Loader.OnMainImageLoaded = [&] { ++frames; };
    f.Loader.DrawBackground("GameBG2", 0, 0);
    // The first draw loads GameBG2. The second reuses it, so it is listed once but drawn twice.
    f.Loader.DrawBackground("GameBG2", 0, 0);
    EXPECT_EQ(f.Names(), std::vector<std::string>{"GameBG2"});
    ASSERT_EQ(f.List.CountOf("GameBG2"), 2);
    EXPECT_EQ(f.List.Calls[0].PatternIndex, 0);
    EXPECT_EQ(frames, 0); // a lazy load inside a frame runs no nested frame

    f.Loader.DrawBackground("GameBG1", 0, 0);
    f.Loader.DrawBackground("GameBG3", 0, 0);
    // A missing background is skipped without an error or a texture callback.
    f.Loader.DrawBackground("MapBG", 0, 0); // missing: nothing loaded, no error
    EXPECT_EQ(f.List.ImageList.Count(), 3);
    EXPECT_TRUE(f.Errors.empty());
    // Every loaded game background except number 3 is removed.
    f.Loader.FreeGameBackgroundsExcept(3);
    EXPECT_EQ(f.Names(), std::vector<std::string>{"GameBG3"});
}

TEST(ImageLoader, UndecodablePictureIsFatalAndStopsLoading) {
    TLoaderFixture f;
    const std::string images = f.Folders.ImagesFolder;
    f.Png(images, "Alpha.png", 4, 4);
    std::ofstream(images + "Broken.png") << "this is no picture";
    f.Png(images, "Zulu.png", 4, 4);
    f.Loader.LoadMainImages();
    // The broken picture is reported by its name without extension. Zulu, which sorts after it, is
    // never loaded.
    EXPECT_EQ(f.Errors, std::vector<std::string>{"Broken"});
    EXPECT_TRUE(f.Loader.Failed());
    EXPECT_EQ(f.Names(), std::vector<std::string>{"Alpha"});
    // Once Failed is set, single loads are refused too.
    EXPECT_FALSE(f.Loader.LoadImageFile(ikMain, "Zulu.png", false, false));
}

TEST(ImageLoader, PlayerPictureFromTheSaveFolder) {
    TLoaderFixture f;
    fs::create_directories(f.Folders.SaveFolder);
    ASSERT_TRUE(SavePictureBmp(Plain(20, 15), f.Folders.SaveFolder + "Anna.bmp"));
    EXPECT_TRUE(f.Loader.LoadPlayerPicture("Anna"));
    // A second load of the same player succeeds without adding another item.
    EXPECT_TRUE(f.Loader.LoadPlayerPicture("Anna"));
    EXPECT_EQ(f.List.ImageList.Count(), 1);
    // The image keeps the extension: no player's name stands for a picture of the game.
    ASSERT_TRUE(f.List.Find("Anna.bmp"));
    EXPECT_EQ(f.List.Find("Anna.bmp")->PictureWidth(), 20);
    EXPECT_FALSE(f.Loader.LoadPlayerPicture("Nobody"));
    // The player's own file that is no picture is ignored, never fatal.
    std::ofstream(f.Folders.SaveFolder + "Broken.bmp") << "no picture";
    // A broken player picture only returns false. It neither sets Failed nor reports a texture
    // error.
    EXPECT_FALSE(f.Loader.LoadPlayerPicture("Broken"));
    EXPECT_FALSE(f.Loader.Failed());
    EXPECT_TRUE(f.Errors.empty());
}
