#pragma once
// The five bitmap fonts of the game and the font routines every text drawer
// uses. A font is one or two glyph strips (sprite sheets of one row, one
// pattern a glyph) and three tables indexed by a font-code byte
// (engine/GameFontCode.h): the conversion to the font's glyph code, the
// glyph's pattern index, and the glyph's advance in pixels at scale 1; the
// story font also has a small vertical raise per glyph.
//
// The tables are made by the font generator together with the glyph strips
// (it measures every glyph it draws) and are read at start-up from the game
// folder's Fonts/ files. Until they are read, every font has built-in tables
// with the same conversion and patterns and an estimated advance, so text
// still lays out sensibly when a table file is missing.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum TGameFontKind : uint8_t {
    fkAirstripComment = 0,
    fkAirstripNormal = 1,
    fkComic = 2,
    fkBlackadder = 3,
    fkAirStripNormalEN = 4,
};
inline constexpr int GameFontKindCount = 5;

// One glyph of a strip: its glyph code and the character it shows.
struct TGlyphEntry {
    unsigned char Code = 0;
    char32_t Char = 0;
};

class TGameFont {
public:
    explicit TGameFont(TGameFontKind kind);

    TGameFontKind Kind;
    std::string KindName;    // "fkAirstripNormal" ...
    std::string TableFile;   // file name in the game's Fonts/ folder
    std::string WhiteImage;  // the glyph strip (all glyphs but the story capitals)
    std::string YellowImage; // same layout in yellow; empty when the font has none
    std::string CapsImage;   // the story capitals (glyph codes 'A'..'Z'); empty otherwise
    std::string ImageFolder; // "" for the main Images folder, else its subfolder
    int CellWidth = 19, CellHeight = 24;
    int CapsCellWidth = 0, CapsCellHeight = 0;
    bool ScalesAdvance = true; // the advance follows the drawing scale

    std::array<uint8_t, 256> Convert{};
    std::array<int16_t, 256> Pattern{}; // -1: no glyph (space and codes the font lacks)
    std::array<uint8_t, 256> Advance{};
    std::array<int8_t, 256> Raise{};

    // The glyphs of the main strip and of the capitals strip, in pattern order.
    const std::vector<TGlyphEntry>& Glyphs() const { return FGlyphs; }
    const std::vector<TGlyphEntry>& CapsGlyphs() const { return FCapsGlyphs; }

    // The image a glyph code is drawn from: ColorKind 1 takes the yellow strip
    // where the font has one; the story capitals come from their own strip.
    const std::string& ImageOf(unsigned char code, int colorKind) const;

    // Puts the built-in tables back (conversion, patterns, estimated advances).
    void ResetTables();
    // Reads the table text written by SaveTables. On an error nothing changes
    // and error says which line is wrong.
    bool LoadTables(std::string_view text, std::string& error);
    std::string SaveTables() const;

private:
    std::vector<TGlyphEntry> FGlyphs, FCapsGlyphs;
    uint8_t DefaultConversion(unsigned char code) const;
};

// The process-wide fonts.
TGameFont& GameFont(TGameFontKind kind);
// Reads every font's table file from folder (the game's Fonts/ folder). A
// missing or bad file is reported in errors (one line each, with the file
// name) and that font keeps its built-in tables; true when all were read.
bool LoadGameFonts(const std::string& folder, std::string& errors);

// The font routines. Text is font code; ConvertText keeps at most 255 characters.
std::string ConvertText(TGameFontKind FontKind, std::string_view Text);
int GlyphIndex(TGameFontKind FontKind, unsigned char Code);
// The glyph's width (times Scale and rounded for the fonts whose advance
// scales) plus Spacing.
int GlyphAdvance(TGameFontKind FontKind, unsigned char Code, int Spacing, float Scale);
// Sum of GlyphAdvance over Text, which is taken as already converted.
int TextAdvance(TGameFontKind FontKind, std::string_view Text, int Spacing, float Scale);
int GlyphRaise(TGameFontKind FontKind, unsigned char Code);
