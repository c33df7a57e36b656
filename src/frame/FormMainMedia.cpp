// TFormMain: pictures and their loading, the loading bar, sound effects and
// music.
#include "frame/FormMain.h"

#include "engine/AudioRoutines.h"
#include "engine/platform/MessageBox.h"

void TFormMain::LoadStartImages() {
    VortanImageList1->ProgramFolder = GameFolder;
    VortanImageList1->OnTextureError = [this](const std::string& name) { TextureError(name); };
    ImageLoader1.VrtImgList = VortanImageList1;
    ImageLoader1.TileCount = &SpriteTileCount1;
    ImageLoader1.LoadedImages = &LoadedImageList1;
    ImageLoader1.Folders = &Folders;
    // The bulk load runs the frames itself: each picture moves the bar and the
    // splash one frame on.
    ImageLoader1.OnMainImageLoaded = [this] {
        LoadingBar1.Step();
        VortanTimer1Timer();
    };
    ImageLoader1.LoadLogoImages();
    ImageLoader1.LoadStoryImages();
}

void TFormMain::CreateMediaComponents() {
    LoadingBar1.VrtImgList = VortanImageList1;
    LoadingBar1.ImageCountToLoad = TImageLoader::CountImageFiles(Folders.ImagesFolder) + 1;

    // Without an audio device the players load nothing and the game is silent.
    IAudioDevice* audio = FServices.Audio;
    MusicBox1 = std::make_unique<TMusicBox>(audio);
    MusicBox1->Path = Folders.MusicFolder;
    MusicBox1->LoadTracks();
    MusicBox1->SetVolume(100);
    SFXPlayer1 = std::make_unique<TSFXPlayer>(audio);
    SFXPlayer1->Path = Folders.SoundsFolder;
    SFXPlayer1->LoadAll();
    SFXPlayer1->SetVolume(100);
    BindAudioRoutines(SFXPlayer1.get(), MusicBox1.get());
}

void TFormMain::LoadMainImageSet() {
    if (MainImagesLoading) return;
    MainImagesLoading = true;
    ImageLoader1.LoadMainImages();
}

void TFormMain::TextureError(const std::string& name) {
    if (FTextureErrorShown) return;
    FTextureErrorShown = true;
    ShowMessageBox("Error creating texture " + name, "Error", TMessageIcon::Error);
    Terminate(1);
}

void TFormMain::MuteAudio() {
    if (MusicBox1) {
        MusicBox1->SetVolume(0);
        MusicBox1->Update(); // silent at once, not a frame later
    }
    if (SFXPlayer1) SFXPlayer1->SetVolume(0);
}

void TFormMain::RestoreAudio() {
    if (MusicBox1) MusicBox1->SetVolume(StoredMusicVolume());
    if (SFXPlayer1) SFXPlayer1->SetVolume(StoredSfxVolume());
}

void TFormMain::ReleaseMedia() {
    BindAudioRoutines(nullptr, nullptr);
    // The screen goes with the window; an image list given by the services
    // outlives it and must not reach its textures afterwards.
    if (VortanImageList1) {
        VortanImageList1->DropTextures();
        VortanImageList1->VortanScreen = nullptr;
    }
    if (MusicBox1) MusicBox1->StopAll();
    if (SFXPlayer1) SFXPlayer1->StopAll();
}
