/*
 * Tests the per-kind game font tables: the glyph strips and their counts, conversion of font-code
 * text into the codes each font can draw, glyph advances under scale and spacing, and saving and
 * loading the tables as text. GameFont returns one shared table per kind, so a test that changes
 * it keeps a FontTablesGuard, whose destructor restores the built-in tables for every kind when
 * the test ends. That restore runs even when an ASSERT leaves the test early.
 */
#include "engine/GameFont.h"

#include <gtest/gtest.h>

#include "engine/GameFontCode.h"

namespace {

// Turns a readable UTF-8 literal into font-code bytes so that cases can be written in plain
// letters. The result of Utf8ToFontCode is ignored, so an unknown character simply leaves less
// output.
std::string Code(const char* utf8) {
    std::string out;
    Utf8ToFontCode(utf8, out);
    return out;
}

// Puts every font back to its built-in tables after a test changed them.
struct FontTablesGuard {
    ~FontTablesGuard() {
        // Resets all GameFontKindCount kinds, not only the one a test touched, so later tests
        // always start from the built-in tables.
        for (int k = 0; k < GameFontKindCount; ++k) GameFont(TGameFontKind(k)).ResetTables();
    }
};

} // namespace

TEST(GameFont, GlyphStripsHaveTheCountsOfTheTileTable) {
    struct Case {
        TGameFontKind kind;
        size_t glyphs, caps;
        const char* image;
    } cases[] = {{fkAirstripComment, 49, 0, "CommentFont"},
                 {fkAirstripNormal, 92, 0, "GlobalFontWhite"},
                 {fkComic, 91, 0, "ComicFont"},
                 {fkBlackadder, 49, 26, "StoryFont"},
                 {fkAirStripNormalEN, 57, 0, "GlobalFontWhiteEN"}};
    for (auto& c : cases) {
        const TGameFont& font = GameFont(c.kind);
        EXPECT_EQ(font.Glyphs().size(), c.glyphs) << font.KindName;
        EXPECT_EQ(font.CapsGlyphs().size(), c.caps) << font.KindName;
        // Only the story font has a second strip of capitals; every other kind expects zero caps
        // glyphs.
        EXPECT_EQ(font.WhiteImage, c.image);
        // Every glyph code is distinct and maps to its own pattern.
        for (size_t i = 0; i < font.Glyphs().size(); ++i)
            EXPECT_EQ(font.Pattern[font.Glyphs()[i].Code], int(i)) << font.KindName << " " << i;
    }
}

// Each case converts the text for one font and then turns the glyph codes back into UTF-8 for
// comparison. For example, the story font turns Ж into G: its capitals sit on the codes A..Z, and
// G is the seventh letter, which is pattern 6 of the caps strip.
TEST(GameFont, ConversionPerFont) {
    struct Case {
        TGameFontKind kind;
        const char* text;
        const char* converted; // as UTF-8 of the glyph codes
    } cases[] = {
        // The comment font has capitals only.
        {fkAirstripComment, "Вперёд!", "ВПЕРЁД!"},
        {fkAirstripComment, "go 12", "gО 12"}, // o looks like О; g has no glyph and stays
        {fkAirstripNormal, "Счёт: 1 250 $", "Счёт: 1 250 $"},
        {fkAirstripNormal, "TOP", "ТОР"}, // Latin capitals that look alike
        {fkComic, "Привет, друг!", "Привет, друг!"},
        {fkComic, "5*2", "5+2"}, // no star in the balloon font
        {fkAirStripNormalEN, "Art & Sound", "Art & Sound"},
        {fkAirStripNormalEN, "ТАКСИ", "TAKCИ"}, // И has no Latin twin and stays
        // The story font: 26 capitals on the codes A..Z, the others small.
        {fkBlackadder, "Жила-была", "Gила-была"},
        {fkBlackadder, "Юла Ёж Щи", "юла ёж щи"},
    };
    // The UTF-8 round trip lets a mismatch print as readable letters rather than raw code bytes.
    for (auto& c : cases) EXPECT_EQ(FontCodeToUtf8(ConvertText(c.kind, Code(c.text))), c.converted) << c.text;
}

// Every byte from 1 to 255 is fed to each font. A second conversion must change nothing, and no
// byte may be dropped, so the output stays exactly 255 long.
TEST(GameFont, ConversionIsIdempotentAndKeepsAtMost255Characters) {
    for (int k = 0; k < GameFontKindCount; ++k) {
        std::string all;
        for (int c = 1; c < 256; ++c) all += char(c);
        const std::string once = ConvertText(TGameFontKind(k), all);
        EXPECT_EQ(ConvertText(TGameFontKind(k), once), once) << k;
        EXPECT_EQ(once.size(), 255u);
    }
    // A longer input is cut to 255 bytes, as 400 'x' show here.
    EXPECT_EQ(ConvertText(fkAirstripNormal, std::string(400, 'x')).size(), 255u);
}

// The capitals A..Z of the story font come from their own strip at patterns 0..25. The second
// argument of ImageOf picks the colour: 1 gives the yellow strip for the normal font, while the
// comment font has only one image.
TEST(GameFont, StoryCapitalsComeFromTheirOwnStrip) {
    const TGameFont& font = GameFont(fkBlackadder);
    EXPECT_EQ(font.ImageOf('A', 0), "StoryFont_Caps");
    EXPECT_EQ(font.ImageOf('Z', 1), "StoryFont_Caps");
    EXPECT_EQ(font.ImageOf(0xE0, 0), "StoryFont");
    EXPECT_EQ(GlyphIndex(fkBlackadder, 'A'), 0);
    EXPECT_EQ(GlyphIndex(fkBlackadder, 'Z'), 25);
    EXPECT_EQ(GameFont(fkAirstripNormal).ImageOf(0xC0, 1), "GlobalFontYellow");
    EXPECT_EQ(GameFont(fkAirstripComment).ImageOf(0xC0, 1), "CommentFont");
}

// Worked numbers for the cases: an advance of 15 at scale 0.75 is 11.25, which rounds to 11, and
// spacing -1 makes it 10. The comic and story fonts ignore the scale: 11 stays 11 (or 13 with
// spacing 2), and 13 plus 1 gives 14 even at 0.5.
TEST(GameFont, AdvanceScalesOnlyForTheScalableFonts) {
    FontTablesGuard guard;
    GameFont(fkAirstripNormal).Advance[0xC0] = 15;
    GameFont(fkComic).Advance[0xC0] = 11;
    GameFont(fkBlackadder).Advance[0xE0] = 13;
    struct Case {
        TGameFontKind kind;
        unsigned char code;
        int spacing;
        float scale;
        int expected;
    } cases[] = {
        {fkAirstripNormal, 0xC0, 1, 1.0f, 16}, {fkAirstripNormal, 0xC0, -1, 0.75f, 10}, // 11.25 -> 11
        {fkAirstripNormal, 0xC0, 0, 0.5f, 8},                                           // 7.5 rounds to even
        {fkAirstripNormal, 0xC0, 0, 0.7f, 10},                                          // 10.5 rounds to even
        {fkComic, 0xC0, 0, 0.5f, 11},          {fkComic, 0xC0, 2, 3.0f, 13},
        {fkBlackadder, 0xE0, 1, 0.5f, 14},
    };
    for (auto& c : cases)
        EXPECT_EQ(GlyphAdvance(c.kind, c.code, c.spacing, c.scale), c.expected)
            << int(c.kind) << " " << c.scale << " " << c.spacing;
    // TextAdvance sums GlyphAdvance over every byte, so two glyphs of 15+1 give 32, and empty text
    // gives 0.
    EXPECT_EQ(TextAdvance(fkAirstripNormal, "\xC0\xC0", 1, 1.0f), 32);
    EXPECT_EQ(TextAdvance(fkAirstripNormal, "", 1, 1.0f), 0);
    EXPECT_EQ(GlyphRaise(fkAirstripNormal, 0xC0), 0);
}

// Changes the advance and raise of 'A' and the advance of the space, then checks that all four
// tables survive a round trip through the SaveTables text.
TEST(GameFont, TablesSurviveSaveAndLoad) {
    FontTablesGuard guard;
    TGameFont source(fkBlackadder);
    source.Advance['A'] = 21;
    source.Raise['A'] = -3;
    source.Advance[' '] = 6;
    TGameFont target(fkBlackadder);
    std::string error;
    ASSERT_TRUE(target.LoadTables(source.SaveTables(), error)) << error;
    EXPECT_EQ(target.Advance, source.Advance);
    EXPECT_EQ(target.Raise, source.Raise);
    EXPECT_EQ(target.Pattern, source.Pattern);
    EXPECT_EQ(target.Convert, source.Convert);
}

TEST(GameFont, BadTablesAreRefusedWithTheLineAndChangeNothing) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"font fkComic\ncode 65 65 0 12 0\n", "line 1: the tables are for fkComic"},
        {"font fkAirstripNormal\ncode 300 65 0 12 0\n", "line 2: bad code"},
        {"font fkAirstripNormal\ncode 65 65 92 12 0\n", "line 2: pattern out of range"},
        {"font fkAirstripNormal\ncode 65 65 3 999 0\n", "line 2: advance out of range"},
        {"font fkAirstripNormal\ncode 65 65 3 9 100\n", "line 2: raise out of range"},
        {"font fkAirstripNormal\nglyph 1\n", "line 2: unknown entry"},
        {"code 65 65 3 9 0\n", "line 0: no font line"},
    };
    for (auto& c : cases) {
        TGameFont font(fkAirstripNormal);
        const auto before = font.Advance;
        std::string error;
        EXPECT_FALSE(font.LoadTables(c.text, error)) << c.text;
        // rfind with position 0 returns 0 only when the error starts with the expected prefix.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(font.Advance, before);
    }
}

// A missing folder is reported with the full path of each table file, and the built-in advances
// stay positive.
TEST(GameFont, MissingTableFilesAreReportedAndTheBuiltInTablesStay) {
    FontTablesGuard guard;
    std::string errors;
    EXPECT_FALSE(LoadGameFonts("/nonexistent/Fonts", errors));
    EXPECT_NE(errors.find("/nonexistent/Fonts/GlobalFont.txt"), std::string::npos);
    EXPECT_GT(GameFont(fkAirstripNormal).Advance[0xC0], 0);
}
