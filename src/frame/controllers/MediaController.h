#pragma once
// Pictures, sound and texts: the tile-count table and the image loader with
// its record of loaded groups, the loading bar of the splash, the music box
// and the sound-effect player behind PlaySound and PlayMusic, and the window
// captions' bitmap-font text.

#include <memory>
#include <string>

#include "engine/GlobalGameText.h"
#include "engine/LoadedImageList.h"
#include "engine/MusicBox.h"
#include "engine/SFXPlayer.h"
#include "engine/SpriteTileCount.h"
#include "frame/ImageLoader.h"
#include "frame/LoadingBar.h"

class TFormMain;

class TMediaController {
public:
    explicit TMediaController(TFormMain& Form) : FForm(Form) {}

    TSpriteTileCount SpriteTileCount1;
    TLoadedImageList LoadedImageList1;
    TImageLoader ImageLoader1;
    TLoadingBar LoadingBar1;
    std::unique_ptr<TMusicBox> MusicBox1;
    std::unique_ptr<TSFXPlayer> SFXPlayer1;
    TGlobalGameText GlobalGameText1;

    // The loader is wired and the logo and story images load (before any
    // other component exists).
    void LoadStartImages();
    // The loading bar, the music box and the sound-effect player with the
    // general sound routines, the game's texts and the bitmap fonts' tables.
    void Create();
    // The main image set, once; every picture advances the loading bar and
    // runs a whole frame so that the splash keeps moving.
    void LoadMainImageSet();
    // The same without the frames: the pictures only count on the bar.
    void LoadMainImagesAtOnce();
    // The main image set has started loading (set once, never cleared).
    bool MainImagesLoading() const { return FMainImagesLoading; }
    // Focus loss mutes music (at once) and effects; regaining it restores the stored volumes.
    void MuteAudio();
    void RestoreAudio();
    void StopAllSound();
    // Before the window's components go: the general sound routines forget
    // the players and the image list lets go of the screen.
    void Release();

private:
    // "Error creating texture <name>" and the end of the program.
    void TextureError(const std::string& name);
    void LoadTexts();

    TFormMain& FForm;
    bool FMainImagesLoading = false;
    bool FTextureErrorShown = false;
};
