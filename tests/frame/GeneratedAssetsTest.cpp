// The generated game folder loads, draws and plays: every picture becomes a
// texture and draws, every sound loads into its slots and plays on SDL's
// silent driver. Skipped when the folder has not been generated
// (QM_TEST_GAME_DIR may name another built game folder).
#include <gtest/gtest.h>

#include "TestGameDir.h"

#include <cstdlib>
#include <filesystem>

#include "engine/LoadedImageList.h"
#include "engine/MusicBox.h"
#include "engine/SFXPlayer.h"
#include "engine/SpriteTileCount.h"
#include "engine/VortanImageList.h"
#include "engine/VortanScreen.h"
#include "engine/platform/HeadlessWindow.h"
#include "engine/platform/RenderDevice.h"
#include "engine/platform/SdlAudioDevice.h"
#include "frame/GameFolders.h"
#include "frame/ImageLoader.h"

namespace fs = std::filesystem;

namespace {

std::string GameDir() {
    return TestGameDir().string();
}

} // namespace

TEST(GeneratedAssets, EveryPictureLoadsAndDraws) {
    TGameFolders folders;
    folders.Build(GameDir());
    // Skips rather than fails when no pictures were generated.
    if (TImageLoader::CountImageFiles(folders.ImagesFolder) == 0) GTEST_SKIP() << "no generated pictures";
    THeadlessWindow window;
    TVortanScreen screen;
    // The screen is bound to a headless window before Initialize, which returns 0 on success.
    screen.BindWindow(&window);
    ASSERT_EQ(screen.Initialize(), 0);
    TVortanImageList list;
    list.VortanScreen = &screen;
    std::vector<std::string> errors;
    list.OnTextureError = [&](const std::string& name) { errors.push_back(name); };
    TSpriteTileCount table;
    TLoadedImageList loaded;
    TImageLoader loader;
    loader.VrtImgList = &list;
    loader.TileCount = &table;
    loader.LoadedImages = &loaded;
    loader.Folders = &folders;

    loader.LoadLogoImages();
    loader.LoadStoryImages();
    loader.LoadSplashImages();
    loader.LoadMainImages();
    loader.LoadTrophyImages();
    loader.LoadIslandImages();
    loader.LoadMenuImages();
    loader.LoadBonusStageImages();
    // Monster kinds 0 to 4 are each loaded right after the previous kind's pictures are freed.
    for (int m = 0; m < 5; ++m) {
        loader.FreeMonsterImages();
        loader.LoadMonsterImages(m);
    }
    // The message after << is evaluated only on failure, so errors.front() is reached only when
    // the list is not empty.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_GT(list.ImageList.Count(), 0);

    screen.BeginFrame();
    for (int i = 0; i < list.ImageList.Count(); ++i) {
        TImageListItem* item = list.ImageList.Items(i);
        SCOPED_TRACE(item->Name);
        EXPECT_NE(item->Texture(), 0u);
        EXPECT_GE(item->TileWidth, 1);
        EXPECT_GE(item->TileHeight, 1);
        // Drawing the last pattern index checks that the highest tile of each picture is
        // reachable.
        list.Draw(item->Name, 0, 0, item->PatternCount() - 1);
        list.DrawRGBA(item->Name, 400, 300, 30, 0.5f, 0.5f, 1.5f, 1.5f, 255, 255, 255, 128, -1, 2);
    }
    screen.EndFrame();
}

TEST(GeneratedAssets, EverySoundLoadsAndPlays) {
    TGameFolders folders;
    folders.Build(GameDir());
    std::error_code ec;
    if (!fs::is_directory(folders.SoundsFolder, ec) || fs::is_empty(folders.SoundsFolder, ec))
        GTEST_SKIP() << "no generated sounds";
    // The last argument 0 keeps any audio driver already chosen in the environment, so "dummy"
    // applies only when none is set.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TSdlAudioDevice device;
    if (!device.Open()) GTEST_SKIP() << "no audio output here";
    TSFXPlayer sfx(&device);
    sfx.Path = folders.SoundsFolder;
    sfx.LoadAll();
    int files = 0, expectedSlots = 0;
    for (const auto& entry : fs::directory_iterator(folders.SoundsFolder))
        if (entry.path().extension() == ".ogg") {
            ++files;
            // Multi-voice sounds take five slots and others take one. For example, three files
            // with one multi-voice give 7 slots, capped by SlotCount.
            expectedSlots += TSFXPlayer::IsMultiVoice(entry.path().stem().string()) ? 5 : 1;
        }
    EXPECT_EQ(sfx.Count(), std::min(expectedSlots, TSFXPlayer::SlotCount));
    for (int i = 0; i < sfx.Count(); ++i) {
        // Neighbouring slots with the same name are voices of one sound, so each sound is played
        // once.
        if (i > 0 && sfx.SlotName(i) == sfx.SlotName(i - 1)) continue;
        sfx.Play(sfx.SlotName(i));
        EXPECT_TRUE(device.IsPlaying(sfx.SlotStream(i))) << sfx.SlotName(i);
    }
    sfx.StopAll();

    TMusicBox music(&device);
    music.Path = folders.MusicFolder;
    music.LoadTracks();
    music.SetVolume(100);
    for (int t = 0; t < TMusicBox::TrackCount; ++t) {
        if (!music.TrackStream(t)) continue;
        // The number passed to PlayMusic skips 10. Track t is requested as t below 10 and as t+1
        // from 10 on, so t = 10 is requested as 11.
        music.PlayMusic(t < 10 ? t : t + 1);
        // The switch may take several updates. Up to 25 Update calls are allowed before the check.
        for (int i = 0; i < 25 && music.PlayingTrack() != t; ++i) music.Update();
        EXPECT_EQ(music.PlayingTrack(), t);
        EXPECT_TRUE(device.IsPlaying(music.TrackStream(t))) << TMusicBox::TrackFile(t);
    }
    music.StopAll();
}
