#include "frame/controllers/MediaController.h"

#include <cstdio>
#include <filesystem>

#include "engine/AudioRoutines.h"
#include "engine/GameFont.h"
#include "engine/GameTexts.h"
#include "engine/platform/MessageBox.h"
#include "frame/FormMain.h"

void TMediaController::LoadStartImages() {
    TVortanImageList* images = FForm.VortanImageList1;
    images->ProgramFolder = FForm.GameFolder();
    images->OnTextureError = [this](const std::string& name) { TextureError(name); };
    ImageLoader1.VrtImgList = images;
    ImageLoader1.TileCount = &SpriteTileCount1;
    ImageLoader1.LoadedImages = &LoadedImageList1;
    ImageLoader1.Folders = &FForm.Folders;
    // The bulk load runs the frames itself: each picture moves the bar and the
    // splash one frame on.
    ImageLoader1.OnMainImageLoaded = [this] {
        LoadingBar1.Step();
        FForm.VortanTimer1Timer();
    };
    ImageLoader1.LoadLogoImages();
    ImageLoader1.LoadStoryImages();
}

void TMediaController::Create() {
    LoadingBar1.VrtImgList = FForm.VortanImageList1;
    LoadingBar1.ImageCountToLoad = TImageLoader::CountImageFiles(FForm.Folders.ImagesFolder) + 1;

    // Without an audio device the players load nothing and the game is silent.
    IAudioDevice* audio = FForm.Services().Audio;
    MusicBox1 = std::make_unique<TMusicBox>(audio);
    MusicBox1->Path = FForm.Folders.MusicFolder;
    MusicBox1->LoadTracks();
    MusicBox1->SetVolume(100);
    SFXPlayer1 = std::make_unique<TSFXPlayer>(audio);
    SFXPlayer1->Path = FForm.Folders.SoundsFolder;
    SFXPlayer1->LoadAll();
    SFXPlayer1->SetVolume(100);
    BindAudioRoutines(SFXPlayer1.get(), MusicBox1.get());

    LoadTexts();
    GlobalGameText1.VrtImgList = FForm.VortanImageList1;
}

// The game's texts, converted into the fonts' code at build time, and the
// bitmap fonts' measured advances. A game folder without them (a build
// without its assets) shows no captions and keeps estimated advances, as a
// missing picture shows nothing; a bad file is reported.
void TMediaController::LoadTexts() {
    const std::string& folder = FForm.GameFolder();
    std::string errors;
    std::error_code ignored;
    if (std::filesystem::is_directory(folder + "Text", ignored) &&
        !GameTexts().LoadFolder(folder + "Text/", errors))
        std::fprintf(stderr, "%s", errors.c_str());
    errors.clear();
    if (std::filesystem::is_directory(folder + "Fonts", ignored) && !LoadGameFonts(folder + "Fonts", errors))
        std::fprintf(stderr, "%s", errors.c_str());
}

void TMediaController::LoadMainImageSet() {
    if (FMainImagesLoading) return;
    FMainImagesLoading = true;
    ImageLoader1.LoadMainImages();
}

void TMediaController::LoadMainImagesAtOnce() {
    auto frameEachImage = ImageLoader1.OnMainImageLoaded;
    ImageLoader1.OnMainImageLoaded = [this] { LoadingBar1.Step(); };
    LoadMainImageSet();
    ImageLoader1.OnMainImageLoaded = frameEachImage;
}

void TMediaController::TextureError(const std::string& name) {
    if (FTextureErrorShown) return;
    FTextureErrorShown = true;
    ShowMessageBox("Error creating texture " + name, "Error", TMessageIcon::Error);
    FForm.Terminate(1);
}

void TMediaController::MuteAudio() {
    if (MusicBox1) {
        MusicBox1->SetVolume(0);
        MusicBox1->Update(); // silent at once, not a frame later
    }
    if (SFXPlayer1) SFXPlayer1->SetVolume(0);
}

void TMediaController::RestoreAudio() {
    if (MusicBox1) MusicBox1->SetVolume(FForm.StoredMusicVolume());
    if (SFXPlayer1) SFXPlayer1->SetVolume(FForm.StoredSfxVolume());
}

void TMediaController::StopAllSound() {
    if (MusicBox1) MusicBox1->StopAll();
    if (SFXPlayer1) SFXPlayer1->StopAll();
}

void TMediaController::Release() {
    BindAudioRoutines(nullptr, nullptr);
    // The screen goes with the window; an image list given by the services
    // outlives it and must not reach its textures afterwards.
    if (TVortanImageList* images = FForm.VortanImageList1) {
        images->DropTextures();
        images->VortanScreen = nullptr;
    }
    StopAllSound();
}
