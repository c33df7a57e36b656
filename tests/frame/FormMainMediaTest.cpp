// The main window's pictures, loading bar and sound, with a game folder the
// test writes itself.
#include "frame/FormHarness.h"

#include <gtest/gtest.h>

namespace {

// Logos, a story picture, the splash's bar, four main pictures (three of them
// in the main folder proper, counted by the bar), two sounds and two tracks.
void WriteMediaFolder(TFormHarness& h) {
    h.Picture("Images/Logo/CompanyLogo1.jpg", 60, 20);
    h.Picture("Images/Logo/CompanyLogo2.jpg", 60, 20);
    h.Picture("Images/Story/StoryBG.png", 60, 20);
    h.Picture("Images/Splash/LoadingBarFill.png", 60, 20);
    for (auto name : {"LockerDoors", "Score", "TransDark"})
        h.Picture("Images/" + std::string(name) + ".png", 60, 20);
    h.Picture("Images/MenuBackdrop.jpg", 60, 20);
    for (auto name : {"Click", "FruitMatch"}) h.File("Sounds/" + std::string(name) + ".ogg");
    for (auto name : {"Splash", "Map"}) h.File("Music/" + std::string(name) + ".ogg");
}

} // namespace

TEST(FormMainMedia, StartImagesLoadingBarAndMainSet) {
    TFormHarness h;
    WriteMediaFolder(h);
    TFormMain& f = h.Create();
    ASSERT_FALSE(f.Terminated());
    TMediaController& m = f.Media;
    EXPECT_NE(f.VortanImageList1->Find("CompanyLogo2"), nullptr);
    EXPECT_NE(f.VortanImageList1->Find("StoryBG"), nullptr);
    EXPECT_EQ(f.VortanImageList1->Find("Score"), nullptr);
    EXPECT_EQ(m.LoadingBar1.ImageCountToLoad, 4 + 1);

    m.ImageLoader1.LoadSplashImages();
    m.LoadingBar1.Reset();
    m.LoadingBar1.ResolveFillSize();
    EXPECT_EQ(m.LoadingBar1.FillWidth, 60);

    const int64_t before = f.FramesRun();
    m.LoadMainImageSet();
    m.LoadMainImageSet();                 // once
    EXPECT_EQ(f.FramesRun() - before, 4); // one whole frame per picture
    EXPECT_EQ(m.LoadingBar1.LoadedCount(), 4);
    EXPECT_TRUE(m.LoadingBar1.LoadingMinusOneFinished());
    EXPECT_FALSE(m.LoadingBar1.LoadingFinished());
    EXPECT_EQ(f.VortanImageList1->Find("LockerDoors")->TileWidth, 20); // cut 3 x 1 by the table
    EXPECT_NE(f.VortanImageList1->Find("LockerDoors")->Texture(), 0u);
}

TEST(FormMainMedia, SoundAndMusicThroughTheGeneralRoutines) {
    TFormHarness h;
    WriteMediaFolder(h);
    TFormMain& f = h.Create();
    TMediaController& m = f.Media;
    ASSERT_TRUE(m.SFXPlayer1 && m.MusicBox1);
    EXPECT_EQ(m.SFXPlayer1->Count(), 6); // Click and five FruitMatch voices
    // Made at full volume, then the stored options' volumes (fresh: music 70, effects 80).
    EXPECT_EQ(m.MusicBox1->Volume(), 70);
    EXPECT_EQ(m.SFXPlayer1->Volume(), 80);
    PlaySound("Click");
    EXPECT_EQ(h.Audio.PlayLog.size(), 1u);
    PlayMusic(2);
    f.VortanTimer1Timer(); // the frame's music step switches at once from silence
    EXPECT_EQ(m.MusicBox1->PlayingTrack(), 2);
    EXPECT_EQ(m.MusicBox1->FadeVolume(), 0);
    f.VortanTimer1Timer();
    EXPECT_EQ(m.MusicBox1->FadeVolume(), 2);

    f.StopEngine(); // focus lost: silent at once
    EXPECT_EQ(m.MusicBox1->FadeVolume(), 0);
    EXPECT_EQ(m.SFXPlayer1->Volume(), 0);
    f.Options.GameOptions1.MusicVolume = 40;
    f.Options.GameOptions1.SFXVolume = 30;
    f.StartEngine();
    EXPECT_EQ(m.MusicBox1->Volume(), 40);
    EXPECT_EQ(m.SFXPlayer1->Volume(), 30);
    // Music switched off comes back silent.
    f.StopEngine();
    f.Options.GameOptions1.Music = false;
    f.StartEngine();
    EXPECT_EQ(m.MusicBox1->Volume(), 0);
    EXPECT_EQ(m.SFXPlayer1->Volume(), 30);

    f.FormClose();
    for (int i = 0; i < m.SFXPlayer1->Count(); ++i)
        EXPECT_FALSE(h.Audio.IsPlaying(m.SFXPlayer1->SlotStream(i)));
    h.Form.reset();
    PlaySound("Click"); // the routines forget a window that is gone
    EXPECT_EQ(h.Audio.PlayLog.size(), 2u);
}

TEST(FormMainMedia, WithoutAnAudioDeviceTheGameIsSilent) {
    TFormHarness h;
    WriteMediaFolder(h);
    TFormHarnessOptions options;
    options.WithAudio = false;
    TFormMain& f = h.Create(options);
    ASSERT_FALSE(f.Terminated());
    EXPECT_EQ(f.Media.SFXPlayer1->Count(), 0);
    PlaySound("Click");
    PlayMusic(2);
    h.Frames(2);
    EXPECT_EQ(h.Audio.Opens, 0);
    EXPECT_TRUE(h.Audio.PlayLog.empty());
}

TEST(FormMainMedia, UndecodableStartImageEndsTheProgram) {
    TFormHarness h;
    WriteMediaFolder(h);
    h.File("Images/Logo/CompanyLogo3.jpg", "broken");
    TFormMain& f = h.Create();
    EXPECT_TRUE(f.Terminated());
    EXPECT_EQ(f.ExitCode(), 1);
}
