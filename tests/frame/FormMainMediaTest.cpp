// The main window's pictures, loading bar and sound, on the headless window
// with a game folder the test writes itself and a fake audio device.
#include "frame/FormMain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/AudioRoutines.h"
#include "engine/FakeAudioDevice.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HeadlessWindow.h"
#include "engine/platform/ImageDecoder.h"

namespace fs = std::filesystem;

namespace {

struct TMediaForm {
    fs::path Root;
    THeadlessWindow Window;
    TSteadyClock Clock;
    TFakeAudioDevice Audio;
    std::unique_ptr<TFormMain> Form;

    TMediaForm() {
        static int counter = 0;
        Root = fs::temp_directory_path() /
               ("qm-formmedia-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(Root);
        TPixelImage p;
        p.Width = 60;
        p.Height = 20;
        p.Pixels.assign(60 * 20, 0xFF406080);
        for (auto folder : {"Images/Logo", "Images/Story", "Images/Splash", "Sounds", "Music", "save"})
            fs::create_directories(Root / folder);
        SavePictureJpg(p, (Root / "Images/Logo/CompanyLogo1.jpg").string());
        SavePictureJpg(p, (Root / "Images/Logo/CompanyLogo2.jpg").string());
        SavePicturePng(p, (Root / "Images/Story/StoryBG.png").string());
        SavePicturePng(p, (Root / "Images/Splash/LoadingBarFill.png").string());
        for (auto name : {"LockerDoors", "Score", "TransDark"})
            SavePicturePng(p, (Root / "Images" / (std::string(name) + ".png")).string());
        SavePictureJpg(p, (Root / "Images/MenuBackdrop.jpg").string());
        for (auto name : {"Click", "FruitMatch"})
            std::ofstream(Root / "Sounds" / (std::string(name) + ".ogg")) << "";
        for (auto name : {"Splash", "Map"})
            std::ofstream(Root / "Music" / (std::string(name) + ".ogg")) << "";
    }
    void Create() {
        TFormMainServices services;
        services.Window = &Window;
        services.Clock = &Clock;
        services.GameFolder = Root.string() + "/";
        services.SaveFolder = (Root / "save").string();
        services.MakeGameFolderCurrent = false;
        services.Audio = &Audio;
        Form = std::make_unique<TFormMain>(services);
        Form->FormCreate();
    }
    ~TMediaForm() {
        Form.reset();
        fs::remove_all(Root);
    }
};

} // namespace

TEST(FormMainMedia, StartImagesLoadingBarAndMainSet) {
    TMediaForm m;
    m.Create();
    ASSERT_FALSE(m.Form->Terminated());
    TFormMain& f = *m.Form;
    EXPECT_NE(f.VortanImageList1->Find("CompanyLogo2"), nullptr);
    EXPECT_NE(f.VortanImageList1->Find("StoryBG"), nullptr);
    EXPECT_EQ(f.VortanImageList1->Find("Score"), nullptr);
    EXPECT_EQ(f.LoadingBar1.ImageCountToLoad, 4 + 1);

    f.ImageLoader1.LoadSplashImages();
    f.LoadingBar1.Reset();
    f.LoadingBar1.ResolveFillSize();
    EXPECT_EQ(f.LoadingBar1.FillWidth, 60);

    const int64_t before = f.FramesRun;
    f.LoadMainImageSet();
    f.LoadMainImageSet();               // once
    EXPECT_EQ(f.FramesRun - before, 4); // one whole frame per picture
    EXPECT_EQ(f.LoadingBar1.LoadedCount(), 4);
    EXPECT_TRUE(f.LoadingBar1.LoadingMinusOneFinished());
    EXPECT_FALSE(f.LoadingBar1.LoadingFinished());
    EXPECT_EQ(f.VortanImageList1->Find("LockerDoors")->TileWidth, 20); // cut 3 x 1 by the table
    EXPECT_NE(f.VortanImageList1->Find("LockerDoors")->Texture(), 0u);
}

TEST(FormMainMedia, SoundAndMusicThroughTheGeneralRoutines) {
    TMediaForm m;
    m.Create();
    TFormMain& f = *m.Form;
    ASSERT_TRUE(f.SFXPlayer1 && f.MusicBox1);
    EXPECT_EQ(f.SFXPlayer1->Count(), 6); // Click and five FruitMatch voices
    EXPECT_EQ(f.MusicBox1->Volume(), 100);
    EXPECT_EQ(f.SFXPlayer1->Volume(), 100);
    PlaySound("Click");
    EXPECT_EQ(m.Audio.PlayLog.size(), 1u);
    PlayMusic(2);
    f.VortanTimer1Timer(); // the frame's music step switches at once from silence
    EXPECT_EQ(f.MusicBox1->PlayingTrack(), 2);
    EXPECT_EQ(f.MusicBox1->FadeVolume(), 0);
    f.VortanTimer1Timer();
    EXPECT_EQ(f.MusicBox1->FadeVolume(), 2);

    f.StopEngine(); // focus lost: silent at once
    EXPECT_EQ(f.MusicBox1->FadeVolume(), 0);
    EXPECT_EQ(f.SFXPlayer1->Volume(), 0);
    f.StoreVolumes(40, 30);
    f.StartEngine();
    EXPECT_EQ(f.MusicBox1->Volume(), 40);
    EXPECT_EQ(f.SFXPlayer1->Volume(), 30);

    f.FormClose();
    for (int i = 0; i < f.SFXPlayer1->Count(); ++i)
        EXPECT_FALSE(m.Audio.IsPlaying(f.SFXPlayer1->SlotStream(i)));
    m.Form.reset();
    PlaySound("Click"); // the routines forget a window that is gone
    EXPECT_EQ(m.Audio.PlayLog.size(), 2u);
}

TEST(FormMainMedia, UndecodableStartImageEndsTheProgram) {
    TMediaForm m;
    std::ofstream(m.Root / "Images/Logo/CompanyLogo3.jpg") << "broken";
    m.Create();
    EXPECT_TRUE(m.Form->Terminated());
    EXPECT_EQ(m.Form->ExitCode(), 1);
}
