// The game's one UTF-8 decoder: well-formed text, and every way a sequence
// can be malformed.
#include "engine/Utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// DecodeUtf8 returns one code point and moves pos forward. The loop keeps calling it until every
// byte has been used. The cases below show that a malformed sequence yields one Bad value for each
// byte it moves past, so the output can be longer than the count of well-formed characters.
std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> out;
    size_t pos = 0;
    while (pos < text.size()) out.push_back(DecodeUtf8(text, pos));
    return out;
}
// Stands for the value DecodeUtf8 returns for each malformed byte.
constexpr char32_t Bad = Utf8Malformed;
} // namespace

TEST(Utf8, DecodesEachSequenceAndMovesPastIt) {
    const struct {
        const char* Name;
        std::string Text;
        std::vector<char32_t> Expected;
    } cases[] = {
        {"ascii", "Az", {U'A', U'z'}},
        {"two bytes", "\xD0\x96", {0x0416}},           // Ж
        {"three bytes", "\xE2\x80\xA6", {0x2026}},     // …
        {"four bytes", "\xF0\x9F\x8D\x8C", {0x1F34C}}, // a banana
        {"highest", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
        {"cut short at the end", "a\xD0", {U'a', Bad}},
        {"cut short before ascii",
         "\xE2\x80"
         "b",
         {Bad, Bad, U'b'}},
        {"stray continuation",
         "\x80"
         "c",
         {Bad, U'c'}},
        {"overlong two bytes", "\xC0\x80", {Bad, Bad}},
        {"overlong three bytes", "\xE0\x80\xAF", {Bad, Bad, Bad}},
        {"surrogate", "\xED\xA0\x80", {Bad, Bad, Bad}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {Bad, Bad, Bad, Bad}},
        {"invalid lead",
         "\xFF"
         "d",
         {Bad, U'd'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Decode(c.Text), c.Expected);
        bool valid = true;
        // The text should count as valid exactly when decoding it produces no Bad value. This ties
        // IsValidUtf8 to DecodeUtf8 for every case.
        for (char32_t cp : c.Expected) valid = valid && cp != Bad;
        EXPECT_EQ(IsValidUtf8(c.Text), valid);
    }
}

TEST(Utf8, ConvertsBothWaysAndReplacesWhatIsMalformed) {
    const std::string text = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xF0\x9F\x8D\x8C!";
    const std::u32string wide = Utf8ToUtf32(text);
    EXPECT_EQ(wide, U"Привет 🍌!");
    EXPECT_EQ(Utf32ToUtf8(wide), text);
    // Utf8ToUtf32 does not return Bad: it puts ReplacementCharacter in place of the truncated
    // sequence.
    EXPECT_EQ(Utf8ToUtf32("a\xC3"), std::u32string(U"a") + ReplacementCharacter);
    std::string out;
    AppendUtf8(out, 0xD800); // a surrogate has no UTF-8 form
    AppendUtf8(out, 0x110000);
    // AppendUtf8 adds nothing, both for a surrogate and for a value above 0x10FFFF.
    EXPECT_EQ(out, "");
}
