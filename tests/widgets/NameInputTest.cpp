/*
 * Drives TNameInput with single key codes and SetText, then checks Entry, Text, DisplayText and
 * the caret, and also the UTF-8 helpers it relies on. Characters arrive one code point at a time.
 * Code 8 removes the last character, and code 13 fires OnEntryConfirmed without changing the
 * entry. Each test builds a fresh input, so no state carries from one case to the next.
 */
#include "widgets/NameInput.h"

#include "engine/Utf8.h"

#include <gtest/gtest.h>

namespace {

// Feeds the string one code point per KeyPress, as typed keys would arrive; no Enter or backspace
// is added.
void Type(TNameInput& in, const std::u32string& s) {
    for (char32_t c : s) in.KeyPress(c);
}

} // namespace

TEST(NameInput, SixteenCharactersRefuseASeventeenth) {
    TNameInput in;
    Type(in, U"ABCDEFGHIJKLMNOP");
    EXPECT_EQ(in.Entry().size(), 16u);
    in.KeyPress(U'Q');
    EXPECT_EQ(in.Text(), "ABCDEFGHIJKLMNOP");
    // Removing P frees one slot under the 16-character cap, so the Z that follows is taken where Q
    // was refused.
    in.KeyPress(8);
    in.KeyPress(U'Z');
    EXPECT_EQ(in.Text(), "ABCDEFGHIJKLMNOZ");
}

TEST(NameInput, RefusedCharactersTable) {
    struct Case {
        char32_t Ch;
        bool Accepted;
    };
    const Case cases[] = {
        {U'"', false}, {U'*', false}, {U'/', false},  {U':', false},  {U'<', false},
        {U'>', false}, {U'?', false}, {U'\\', false}, {U'|', false},  {0, false},
        {9, false},    {27, false},   {31, false},    {127, false},   {U' ', true},
        {U'a', true},  {U'.', true},  {U'-', true},   {U'Ж', true},   {U'я', true},
        {U'ё', true},  {U'~', true},  {U'é', false},  {U'中', false}, {0xFFFD, false},
    };
    for (const Case& c : cases) {
        // A fresh input for each character keeps earlier accepted characters out of the count, and
        // the change counter shows that a refused key fires no OnEntryChange.
        TNameInput in;
        int changes = 0;
        in.OnEntryChange = [&] { ++changes; };
        in.KeyPress(c.Ch);
        EXPECT_EQ(in.Entry().size(), c.Accepted ? 1u : 0u) << uint32_t(c.Ch);
        EXPECT_EQ(changes, c.Accepted ? 1 : 0) << uint32_t(c.Ch);
    }
}

TEST(NameInput, EnterConfirmsBackspaceRemovesAndBlankness) {
    TNameInput in;
    int confirmed = 0;
    in.OnEntryConfirmed = [&] { ++confirmed; };
    EXPECT_TRUE(in.IsBlank());
    // Spaces alone still count as blank; only a visible character such as Ж ends blankness.
    Type(in, U"  ");
    EXPECT_TRUE(in.IsBlank());
    in.KeyPress(U'Ж');
    EXPECT_FALSE(in.IsBlank());
    EXPECT_EQ(in.Text(), "  Ж");
    in.KeyPress(13);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(in.Text(), "  Ж");
    in.KeyPress(8);
    in.KeyPress(8);
    in.KeyPress(8);
    in.KeyPress(8); // nothing left to remove
    EXPECT_EQ(in.Text(), "");
    // SetText filters as typing does: the refused * is dropped and the Cyrillic letters are kept.
    in.SetText("Мила*");
    EXPECT_EQ(in.Text(), "Мила");
}

TEST(NameInput, DisplayLosesCharactersAtTheFrontAndBlinks) {
    TNameInput in;
    in.MaxPrintEntryPixelLength = 100;
    in.LetterSizeRatio = 1.0f;
    in.GlyphAdvance = [](char32_t, float scale) { return 20.0f * scale; };
    // At 20 px per glyph and a 100 px limit, seven characters need 140 px; dropping A and B leaves
    // 5 x 20 = 100 px, which fits, and the caret | is appended while visible.
    Type(in, U"ABCDEFG"); // 140 px: the first two characters drop out
    EXPECT_EQ(in.DisplayText(), "CDEFG|");
    // The caret flips every 350 ms: on the 12th frame (360 ms).
    for (int f = 0; f < 11; ++f) in.Update();
    EXPECT_TRUE(in.CaretVisible());
    in.Update();
    EXPECT_FALSE(in.CaretVisible());
    EXPECT_EQ(in.DisplayText(), "CDEFG");
    // Removing G shortens the entry to 120 px, so only A drops now; the caret is in its hidden
    // phase, so no | follows.
    in.KeyPress(8);
    EXPECT_EQ(in.DisplayText(), "BCDEF");
}

TEST(NameInput, Utf8RoundTripAndMalformedBytes) {
    EXPECT_EQ(Utf32ToUtf8(Utf8ToUtf32("Ёлка ok")), "Ёлка ok");
    // A lone 0xD0 lead byte has no continuation byte and decodes to U+FFFD after the valid a.
    const std::u32string bad = Utf8ToUtf32(std::string("a\xD0", 2));
    EXPECT_EQ(bad, (std::u32string{U'a', 0xFFFD}));
    TNameInput in;
    // The malformed byte leaves nothing in the entry, which matches 0xFFFD being refused in the
    // table above.
    in.SetText(std::string("x\xFFy", 3));
    EXPECT_EQ(in.Text(), "xy");
}
