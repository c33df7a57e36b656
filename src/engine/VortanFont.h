#pragma once
// TVortanFont: the screen text font. Text the player types or that comes
// from files (player names, high-score rows, the name being typed) is drawn
// with a system face through the platform's text renderer, not with the
// bitmap fonts: any character the player can type, Cyrillic included, shows.
//
// Rendered lines are kept as textures (the same few names are drawn every
// frame); they are device resources, dropped before a device reset and made
// again on demand afterwards.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/VortanScreen.h"

class ISystemTextFont;

enum TFontStyleFlag : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

class TVortanFont {
public:
    TVortanFont();
    ~TVortanFont();
    TVortanFont(const TVortanFont&) = delete;
    TVortanFont& operator=(const TVortanFont&) = delete;

    TVortanScreen* VortanScreen = nullptr;

    // Stores face, size (points) and style (TFontStyleFlag bits), sets the
    // colour to opaque white and makes the device font again. The first call
    // with a screen also registers with the screen's device-reset hooks.
    void SetFont(const std::string& FaceName, int Size, uint8_t Style);
    void SetColor(uint32_t ARGB);
    uint32_t Color() const { return FColor; }
    const std::string& FaceName() const { return FFaceName; }
    int Size() const { return FSize; }
    uint8_t Style() const { return FStyle; }

    // Around the scene, once per frame: the screen's blend mode is kept and
    // given back, since text drawing sets its own.
    void BeginText();
    void EndText();

    // Draws Text (UTF-8; bytes that are not UTF-8 are read as font code)
    // with its top-left at (X, Y) in the current colour, one line, unclipped.
    // Nothing is drawn while there is no device font.
    void TextOut(int X, int Y, const std::string& Text);
    // Width and height of Text as TextOut would draw it; 0 without a device font.
    int TextWidth(const std::string& Text);
    int TextHeight(const std::string& Text);

    bool HasDeviceFont() const { return FDeviceFont != nullptr; }
    // The device font and every cached line go (before a reset) / the device
    // font is made again (after it).
    void ReleaseDeviceFont();
    void RestoreDeviceFont();

    // The last error of the text renderer (face not found ...), for messages.
    const std::string& LastError() const { return FError; }

private:
    struct TLine {
        std::string Text;
        TTextureId Texture = 0;
        int Width = 0, Height = 0;
        uint64_t LastUse = 0;
    };
    static constexpr size_t MaxLines = 32;

    std::string FFaceName = "Arial";
    int FSize = 8;
    uint8_t FStyle = fsBold;
    uint32_t FColor = 0xFFFFFFFF;
    int FSavedBlendMode = 0;
    bool FInText = false;
    std::unique_ptr<ISystemTextFont> FDeviceFont;
    std::vector<TLine> FLines;
    uint64_t FUseCounter = 0;
    std::string FError;
    TVortanScreen* FHookedScreen = nullptr;
    std::shared_ptr<TVortanFont*> FAlive; // the reset hooks hold a weak view of it

    TLine* LineOf(const std::string& Text);
    void DropLines();
};
