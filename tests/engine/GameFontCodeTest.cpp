/*
 * Checks the conversion between UTF-8 and the game font's single-byte code. It covers the round
 * trip, the replacement of unknown characters and the case tests and case maps for Latin and
 * Cyrillic.
 */
#include "engine/GameFontCode.h"

#include <gtest/gtest.h>

// ASCII passes unchanged and each Cyrillic letter becomes one byte. Typographic quotes and dashes
// fold to ASCII, and an ellipsis becomes three dots.
TEST(GameFontCode, Utf8BecomesTheSingleByteCode) {
    struct Case {
        const char* utf8;
        std::string code;
    } cases[] = {
        {"A z 0 ~", "A z 0 ~"},
        {"А", "\xC0"},
        {"Я", "\xDF"},
        {"а", "\xE0"},
        {"я", "\xFF"},
        {"Ё", "\xA8"},
        {"ё", "\xB8"},
        {"Жук 5", "\xC6\xF3\xEA 5"},
        {"«Да» — нет…", "\"\xC4\xE0\" - \xED\xE5\xF2..."},
        {"‘x’ –", "'x' -"},
    };
    for (auto& c : cases) {
        std::string out;
        EXPECT_TRUE(Utf8ToFontCode(c.utf8, out)) << c.utf8;
        EXPECT_EQ(out, c.code) << c.utf8;
        const std::string utf8 = c.utf8;
        // Guillemets and curly quotes fold to ASCII and cannot come back, so those cases skip the
        // round trip.
        const bool folded = utf8.find("«") != std::string::npos || utf8.find("‘") != std::string::npos;
        if (!folded) {
            EXPECT_EQ(FontCodeToUtf8(out), c.utf8);
        }
    }
}

TEST(GameFontCode, UnknownCharactersAreReportedOnceAndReplaced) {
    std::string out;
    std::vector<std::string> unknown;
    // The euro sign appears twice but is listed once. The stray byte 0xFF is also replaced with
    // "?".
    EXPECT_FALSE(Utf8ToFontCode("a€b€ü\xFF", out, &unknown));
    EXPECT_EQ(out, "a?b??"
                   "?");
    ASSERT_EQ(unknown.size(), 3u);
    EXPECT_EQ(unknown[0], "€");
    EXPECT_EQ(unknown[1], "ü");
    // A truncated sequence is an unknown character too, never a read past the end.
    EXPECT_FALSE(Utf8ToFontCode("ok\xD0", out));
    EXPECT_EQ(out, "ok?");
}

TEST(GameFontCode, CaseMapsCoverBothScripts) {
    struct Case {
        unsigned char lower, upper;
    } cases[] = {{'a', 'A'}, {'z', 'Z'}, {0xE0, 0xC0}, {0xFF, 0xDF}, {0xB8, 0xA8}};
    for (auto c : cases) {
        EXPECT_EQ(FontCodeToUpper(c.lower), c.upper);
        EXPECT_EQ(FontCodeToLower(c.upper), c.lower);
        EXPECT_TRUE(FontCodeIsLower(c.lower));
        EXPECT_TRUE(FontCodeIsUpper(c.upper));
    }
    // Characters that are not letters map to themselves.
    EXPECT_EQ(FontCodeToUpper('5'), '5');
    EXPECT_FALSE(FontCodeIsCyrillic('A'));
    EXPECT_TRUE(FontCodeIsCyrillic(0xA8));
}
