#pragma once
// TGlobalGameText: the shared bitmap-font text object that windows use for
// their captions, figures and lines. It converts a text into its font's glyph
// code and draws it glyph by glyph from the font's strip, the point given
// being the centre of the first letter cell.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/GameFont.h"

class TVortanImageList;

class TGlobalGameText {
public:
    TGlobalGameText() = default;
    virtual ~TGlobalGameText() = default;

    TVortanImageList* VrtImgList = nullptr;
    TGameFontKind FontKind = fkAirstripNormal;
    int OrigLetterWidth = 19;
    int OrigLetterHeight = 24;

    // Width of Text once converted: the sum of its glyph advances.
    int TextWidth(std::string_view Text, int Spacing, float Scale) const;

    // Draws Text (font code) with the centre of its first letter cell at (X, Y).
    // ColorKind 0 white, 1 yellow, 2 the white strip tinted black; any other
    // kind draws nothing but still walks the text. With MaxWidth non-zero the
    // text stops before the first glyph that would end beyond MaxWidth pixels.
    // Returns the pen position reached (the drawn width). Nothing happens
    // unless Scale > 0.
    int DrawText(float X, float Y, std::string_view Text, float Scale, int Spacing, uint8_t Alpha,
                 int MaxWidth, int ColorKind);

    // Takes the letter cell from the white strip once the images are loaded.
    void LoadLetterSize();
};
