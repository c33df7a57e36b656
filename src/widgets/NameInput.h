#pragma once
// The name being typed: at most 16 characters, with a blinking caret. Typed
// Cyrillic is accepted (the system text font draws it); characters that
// cannot stand in a file name, control characters and characters without a
// byte of the font code (engine/GameFontCode.h) are refused. A name too wide
// for the field is shown without its first characters.

#include <functional>
#include <string>

class TVortanImageList;

class TNameInput {
public:
    static constexpr int MaxLength = 16;

    TVortanImageList* VrtImgList = nullptr;
    int FontKind = 1; // fkAirstripNormal
    int Left = 0, Top = 0;
    int BlinkInterval = 350;
    float LetterSizeRatio = 0.95f;
    int MaxPrintEntryPixelLength = 285;
    // The pen advance of one character in FontKind at spacing 0 and the given
    // scale; its owner points it at the font routines. Unset, every
    // character counts as zero wide.
    std::function<float(char32_t Ch, float Scale)> GlyphAdvance;
    std::function<void()> OnEntryChange;
    std::function<void()> OnEntryConfirmed;

    // One typed character: 8 backspace, 13 Enter, anything else is appended
    // when allowed.
    void KeyPress(char32_t Ch);
    void SetText(const std::string& Utf8);
    bool IsBlank() const;
    void Update();

    // The entry as UTF-8.
    std::string Text() const;
    const std::u32string& Entry() const { return FEntry; }
    // What the owner draws: the visible tail of the entry and the caret.
    std::string DisplayText() const { return FDisplayText; }
    bool CaretVisible() const { return FCaretVisible; }

    static bool Refused(char32_t Ch);

private:
    void RebuildDisplay();

    std::u32string FEntry;
    bool FCaretVisible = true;
    int FBlinkTimer = 0;
    std::string FDisplayText = "|";
};
