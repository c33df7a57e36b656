/*
 * Tests TGlobalGameText drawing and measuring through a TRecordingImageList, which records every
 * draw call. The fixture sets known advances for a few glyphs so that each position can be
 * computed exactly. TearDown restores the built-in tables of every font kind, because GameFont
 * tables are shared between tests.
 */
#include "engine/GlobalGameText.h"

#include <gtest/gtest.h>

#include "engine/GameFontCode.h"
#include "engine/GlobalGameTextEN.h"
#include "engine/RecordingImageList.h"

namespace {

std::string Code(const char* utf8) {
    std::string out;
    Utf8ToFontCode(utf8, out);
    return out;
}

// Known advances for the glyphs the tests draw, so the layout can be checked
// exactly; the built-in tables come back afterwards.
class GlobalGameTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        TGameFont& font = GameFont(fkAirstripNormal);
        // Д, а, ! and 1 each get an advance of 10, and the space gets 6. The comic а gets 9.
        for (const char* ch : {"Д", "а", "!", "1"})
            font.Advance[static_cast<unsigned char>(Code(ch)[0])] = 10;
        font.Advance[' '] = 6;
        GameFont(fkComic).Advance[static_cast<unsigned char>(Code("а")[0])] = 9;
        // Drawing goes to the recording list, so each glyph can be checked by its position,
        // pattern and colour.
        Text.VrtImgList = &List;
    }
    void TearDown() override {
        for (int k = 0; k < GameFontKindCount; ++k) GameFont(TGameFontKind(k)).ResetTables();
    }
    TRecordingImageList List;
    TGlobalGameText Text;
};

} // namespace

TEST_F(GlobalGameTextTest, GlyphsFollowTheAdvanceFromTheCentreOfTheFirstCell) {
    const std::string text = Code("Да а!");
    // The arguments are x, y, text, scale, spacing, alpha, maximum width and colour kind. With
    // spacing 1 each glyph advances 11 and the space 7, so the total is 11+11+7+11+11 = 51. An
    // alpha of 200 shows as 0xC8 in the colour.
    EXPECT_EQ(Text.DrawText(100, 50, text, 1.0f, 1, 200, 0, 0), 11 + 11 + 7 + 11 + 11);
    // The space advances without a draw.
    ASSERT_EQ(List.Calls.size(), 4u);
    // The first cell starts half a letter left of x: 19/2 = 9.5 rounds to the even 10, and half
    // the height is 12. The later cells follow by 11 for Д, then by 11 + 7 + 11 = 29 up to the
    // second а.
    const float xs[] = {100 - 10, 100 - 10 + 11, 100 - 10 + 29, 100 - 10 + 40};
    const int patterns[] = {GlyphIndex(fkAirstripNormal, 0xC4), GlyphIndex(fkAirstripNormal, 0xE0),
                            GlyphIndex(fkAirstripNormal, 0xE0), GlyphIndex(fkAirstripNormal, '!')};
    for (size_t i = 0; i < 4; ++i) {
        const TDrawCall& c = List.Calls[i];
        EXPECT_EQ(c.Kind, dkDrawSmooth);
        EXPECT_EQ(c.Name, "GlobalFontWhite");
        EXPECT_FLOAT_EQ(c.X, xs[i]) << i;
        EXPECT_FLOAT_EQ(c.Y, 50 - 12);
        EXPECT_EQ(c.PatternIndex, patterns[i]);
        EXPECT_FLOAT_EQ(c.ScaleX, 1.0f);
        EXPECT_FLOAT_EQ(c.ScaleY, 1.0f);
        EXPECT_FLOAT_EQ(c.PivotX, 0);
        EXPECT_FLOAT_EQ(c.Angle, 0);
        EXPECT_EQ(c.Color(), 0xC8FFFFFFu);
    }
}

TEST_F(GlobalGameTextTest, ScaleShrinksCellAndAdvances) {
    // halfW = round(0.75 / 2 * 19) = 7, halfH = round(0.75 / 2 * 24) = 9;
    // the advance is round(10 * 0.75) - 1 = 8 - 1 (7.5 rounds to the even 8).
    Text.DrawText(200, 100, Code("аа"), 0.75f, -1, 255, 0, 0);
    ASSERT_EQ(List.Calls.size(), 2u);
    EXPECT_FLOAT_EQ(List.Calls[0].X, 200 - 7);
    EXPECT_FLOAT_EQ(List.Calls[0].Y, 100 - 9);
    // The second glyph lands one advance of 7 after the first.
    EXPECT_FLOAT_EQ(List.Calls[1].X, 200 - 7 + 7);
    EXPECT_FLOAT_EQ(List.Calls[1].ScaleX, 0.75f);
}

TEST_F(GlobalGameTextTest, ColourKinds) {
    struct Case {
        int colorKind;
        const char* image;
        uint32_t color;
    } cases[] = {{0, "GlobalFontWhite", 0x80FFFFFF},
                 {1, "GlobalFontYellow", 0x80FFFFFF},
                 {2, "GlobalFontWhite", 0x80000000}};
    for (auto& c : cases) {
        List.Clear();
        Text.DrawText(10, 10, Code("1"), 1.0f, 1, 128, 0, c.colorKind);
        ASSERT_EQ(List.Calls.size(), 1u);
        EXPECT_EQ(List.Calls[0].Name, c.image);
        EXPECT_EQ(List.Calls[0].Color(), c.color);
    }
}

TEST_F(GlobalGameTextTest, ColourKindThreeWalksTheWholeTextWithoutDrawing) {
    // Kind 3 returns the full width, 3 × 11 = 33, and draws nothing.
    EXPECT_EQ(Text.DrawText(10, 10, Code("Да!"), 1.0f, 1, 255, 0, 3), 33);
    EXPECT_TRUE(List.Calls.empty());
}

TEST_F(GlobalGameTextTest, MaxWidthStopsBeforeTheGlyphThatWouldPassIt) {
    struct Case {
        int maxWidth;
        size_t drawn;
    } cases[] = {{0, 10}, {100, 9}, {99, 9}, {98, 8}, {11, 1}, {10, 0}};
    // Ten glyphs of advance 11: the ninth ends at 99, the tenth at 110.
    const std::string text = Code("аааааааааа");
    for (auto& c : cases) {
        List.Clear();
        Text.DrawText(0, 0, text, 1.0f, 1, 255, c.maxWidth, 0);
        EXPECT_EQ(List.Calls.size(), c.drawn) << c.maxWidth;
    }
}

TEST_F(GlobalGameTextTest, NothingHappensAtScaleZeroOrBelow) {
    // A scale of zero or below returns 0 at once and records no draw.
    EXPECT_EQ(Text.DrawText(0, 0, Code("Да"), 0.0f, 1, 255, 0, 0), 0);
    EXPECT_EQ(Text.DrawText(0, 0, Code("Да"), -1.0f, 1, 255, 0, 0), 0);
    EXPECT_TRUE(List.Calls.empty());
}

TEST_F(GlobalGameTextTest, TextWidthConvertsThenSumsAdvances) {
    EXPECT_EQ(Text.TextWidth("", 1, 1.0f), 0);
    EXPECT_EQ(Text.TextWidth(Code("Да а"), 1, 1.0f), 40);
    // At scale 0.5, each glyph of advance 10 becomes 5 and the space of 6 becomes 3, and spacing
    // -1 takes one off each, so the width is 4+4+2+4 = 14.
    EXPECT_EQ(Text.TextWidth(Code("Да а"), -1, 0.5f), 5 - 1 + 5 - 1 + 3 - 1 + 5 - 1);
    // Latin capitals that look like Cyrillic ones are measured as those.
    GameFont(fkAirstripNormal).Advance[0xC0] = 12;
    // TextWidth converts its input first, so the Latin A is measured as the Cyrillic А at 0xC0.
    EXPECT_EQ(Text.TextWidth("A", 0, 1.0f), 12);
}

TEST_F(GlobalGameTextTest, ComicTextMeasuresTheSameAtAnyScale) {
    Text.FontKind = fkComic;
    const std::string text = Code("ааа");
    EXPECT_EQ(Text.TextWidth(text, 1, 0.5f), Text.TextWidth(text, 1, 1.0f));
    // The comic font ignores the scale, so each а is 9 + 1 and three of them give 30.
    EXPECT_EQ(Text.TextWidth(text, 1, 1.0f), 30);
}

TEST_F(GlobalGameTextTest, StoryCapitalsDrawFromTheirStripWithTheirRaise) {
    Text.FontKind = fkBlackadder;
    TGameFont& font = GameFont(fkBlackadder);
    // Ж converts to G, pattern 6 of the caps strip. Its raise of -3, doubled at scale 2, puts it 6
    // px above the small ж.
    font.Raise['G'] = -3;
    Text.DrawText(0, 0, Code("Жж"), 2.0f, 0, 255, 0, 0);
    ASSERT_EQ(List.Calls.size(), 2u);
    EXPECT_EQ(List.Calls[0].Name, "StoryFont_Caps");
    EXPECT_EQ(List.Calls[0].PatternIndex, 6);
    EXPECT_EQ(List.Calls[1].Name, "StoryFont");
    EXPECT_FLOAT_EQ(List.Calls[0].Y, List.Calls[1].Y - 6);
}

TEST_F(GlobalGameTextTest, LetterSizeComesFromTheWhiteStrip) {
    // Before the white strip has a pattern size in the list, the defaults of 19 by 24 stay.
    Text.LoadLetterSize(); // not loaded: unchanged
    EXPECT_EQ(Text.OrigLetterWidth, 19);
    EXPECT_EQ(Text.OrigLetterHeight, 24);
    List.SetPatternSize("GlobalFontWhite", 20, 26);
    Text.LoadLetterSize();
    EXPECT_EQ(Text.OrigLetterWidth, 20);
    EXPECT_EQ(Text.OrigLetterHeight, 26);
    TGlobalGameTextEN en;
    // The English variant draws with its own font kind but starts from the same default letter
    // size.
    EXPECT_EQ(en.FontKind, fkAirStripNormalEN);
    EXPECT_EQ(en.OrigLetterWidth, 19);
    EXPECT_EQ(en.OrigLetterHeight, 24);
}
