/*
 * Tests the text-file parser and the TGameTexts lookup, then checks the real Russian source texts
 * against the fonts. Every text must convert to font code, fit in 255 bytes, and use only glyphs
 * that the font named by its [font] section can draw. The texts built into the game folder must
 * read back equal to their converted sources. Random damaged input must always be refused with a
 * message and never crash either the text parser or the font-table loader.
 */
#include "engine/GameTexts.h"

#include <gtest/gtest.h>

#include "TestGameDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/GameFont.h"
#include "engine/GameFontCode.h"
#include "engine/General.h"

namespace fs = std::filesystem;

TEST(GameTexts, ParsesKeysTextsAndFontSections) {
    std::vector<TTextEntry> entries;
    std::string error;
    // This one input shows several rules at once: the BOM, the comment and the blank line are
    // skipped; trailing spaces are trimmed; CRLF is accepted; only the first '=' splits key from
    // text; a '#' inside the text is kept; and an empty text is allowed.
    ASSERT_TRUE(ParseTextFile(
        "\xEF\xBB\xBF# heading\n\nGo = Вперёд!  \n[font fkComic]\r\n  Two_2=a = b # c\nEmpty =\n", entries,
        error))
        << error;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Key, "Go");
    EXPECT_EQ(entries[0].Text, "Вперёд!");
    EXPECT_EQ(entries[0].Font, "");
    EXPECT_EQ(entries[0].Line, 3);
    EXPECT_EQ(entries[1].Key, "Two_2");
    EXPECT_EQ(entries[1].Text, "a = b # c");
    // A [font NAME] section applies to every entry after it, and entries before any section have
    // an empty font.
    EXPECT_EQ(entries[1].Font, "fkComic");
    EXPECT_EQ(entries[2].Text, "");
}

// Every syntax error begins with the line number. A repeated key also names the line of its first
// appearance.
TEST(GameTexts, SyntaxErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"Go = a\nno equals sign\n", "line 2: expected Key = text"},
        {"Bad key = a\n", "line 1: a key is made of"},
        {" = a\n", "line 1: a key is made of"},
        {"[fnt x]\n", "line 1: expected [font NAME]"},
        {"[font ]\n", "line 1: expected [font NAME]"},
        {"A = 1\nB = 2\nA = 3\n", "line 3: key A repeated (first on line 1)"},
    };
    for (auto& c : cases) {
        std::vector<TTextEntry> entries;
        std::string error;
        EXPECT_FALSE(ParseTextFile(c.text, entries, error)) << c.text;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

TEST(GameTexts, LookupBySubjectAndKey) {
    TGameTexts texts;
    std::string error;
    // The subject given to AddFile becomes a prefix, so the key Go is stored as Comments.Go. The
    // text is kept as the bytes given, here already in font code.
    ASSERT_TRUE(texts.AddFile("Comments", "Go = \xC2\xCF\xC5\xD0\xA8\xC4!\n", error));
    EXPECT_TRUE(texts.Has("Comments.Go"));
    EXPECT_EQ(texts.Text("Comments.Go"), "\xC2\xCF\xC5\xD0\xA8\xC4!");
    EXPECT_FALSE(texts.Has("Go"));
    // A missing key reads as an empty string.
    EXPECT_EQ(texts.Text("Comments.Missing"), "");
    EXPECT_FALSE(texts.AddFile("Bad", "oops\n", error));
    // The failed AddFile added nothing, so the count stays at one.
    EXPECT_EQ(texts.Count(), 1);
}

TEST(GameTexts, AMissingFolderIsReported) {
    TGameTexts texts;
    std::string errors;
    EXPECT_FALSE(texts.LoadFolder("/nonexistent/Text", errors));
    EXPECT_NE(errors.find("/nonexistent/Text"), std::string::npos);
}

namespace {

std::vector<fs::path> SourceTextFiles() {
    std::vector<fs::path> files;
    // QM_SOURCE_DIR is a build definition. Only .txt files are taken, in whatever order the
    // directory iterator yields them.
    for (auto& e : fs::directory_iterator(fs::path(QM_SOURCE_DIR) / "data/text/ru"))
        if (e.path().extension() == ".txt") files.push_back(e.path());
    return files;
}

std::string ReadAll(const fs::path& p) {
    // The file is read in binary, so CR and LF bytes reach the parser exactly as they are written.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Finds the font kind whose KindName equals the section name. An empty name or "none" matches no
// kind.
bool FontByName(const std::string& name, TGameFontKind& kind) {
    for (int k = 0; k < GameFontKindCount; ++k)
        if (GameFont(TGameFontKind(k)).KindName == name) {
            kind = TGameFontKind(k);
            return true;
        }
    return false;
}

} // namespace

// Every game text converts to the font code, and the font it is drawn with
// has a glyph for each of its characters.
TEST(GameTexts, EveryTextConvertsAndItsFontCanDrawIt) {
    const auto files = SourceTextFiles();
    ASSERT_FALSE(files.empty());
    int checked = 0;
    for (auto& file : files) {
        std::vector<TTextEntry> entries;
        std::string error;
        ASSERT_TRUE(ParseTextFile(ReadAll(file), entries, error)) << file << ": " << error;
        for (auto& e : entries) {
            const std::string where = file.filename().string() + ":" + std::to_string(e.Line);
            std::string code;
            std::vector<std::string> unknown;
            // On failure, unknown holds the characters that have no font code, and the first of
            // them is printed.
            EXPECT_TRUE(Utf8ToFontCode(e.Text, code, &unknown))
                << where << " " << (unknown.empty() ? "" : unknown[0]);
            EXPECT_LE(code.size(), 255u) << where;
            TGameFontKind kind;
            // Entries with no font section, or with the font "none", have no glyph strip to check,
            // so only their conversion and length are tested.
            if (!FontByName(e.Font, kind)) {
                EXPECT_TRUE(e.Font.empty() || e.Font == "none") << where << " unknown font " << e.Font;
                continue;
            }
            const std::string glyphs = ConvertText(kind, code);
            for (char g : glyphs) {
                const unsigned char c = static_cast<unsigned char>(g);
                // The space and '|' need no glyph; the space, for instance, only advances. Every
                // other converted code must have a pattern in the font.
                EXPECT_TRUE(c == ' ' || c == '|' || GlyphIndex(kind, c) >= 0)
                    << where << " " << e.Font << " lacks " << FontCodeToUtf8(std::string(1, char(c)));
            }
            ++checked;
        }
    }
    // Guards against the loop passing while checking almost nothing, for example when the folder
    // holds no entries with a font.
    EXPECT_GT(checked, 10);
}

TEST(GameTexts, RoundCommentsFitAcrossTheScreen) {
    std::vector<TTextEntry> entries;
    std::string error;
    ASSERT_TRUE(
        ParseTextFile(ReadAll(fs::path(QM_SOURCE_DIR) / "data/text/ru/Comments.txt"), entries, error));
    const char* keys[] = {"Go",        "TimeUp",      "RoundClear",    "BossVictory",
                          "Shuffling", "NoMoreMoves", "TimeRunningOut"};
    for (const char* key : keys) {
        auto it = std::find_if(entries.begin(), entries.end(), [&](auto& e) { return e.Key == key; });
        ASSERT_NE(it, entries.end()) << key;
        std::string code;
        Utf8ToFontCode(it->Text, code);
        // 13 letters of 35 px with 8 px between them is about 560 px.
        EXPECT_LE(code.size(), 13u) << key;
        EXPECT_GT(code.size(), 0u) << key;
    }
}

// The converted texts of the built game folder read back to the sources.
TEST(GameTexts, BuiltTextsMatchTheirSources) {
    // The built folder exists only after the game data has been generated; without it the test is
    // skipped, not failed.
    const fs::path built = TestGameDir() / "Text";
    if (!fs::exists(built)) GTEST_SKIP() << "no generated texts in " << built;
    TGameTexts texts;
    std::string errors;
    ASSERT_TRUE(texts.LoadFolder(built.string(), errors)) << errors;
    for (auto& file : SourceTextFiles()) {
        std::vector<TTextEntry> entries;
        std::string error;
        ASSERT_TRUE(ParseTextFile(ReadAll(file), entries, error));
        for (auto& e : entries) {
            // The key is the file stem plus the entry key, the same subject prefix that AddFile
            // gives to each text file in the folder.
            const std::string key = file.stem().string() + "." + e.Key;
            std::string code;
            Utf8ToFontCode(e.Text, code);
            ASSERT_TRUE(texts.Has(key)) << key;
            EXPECT_EQ(texts.Text(key), code) << key;
        }
    }
}

// Text and font-table files come from the game folder; damaged ones are
// refused with a message and never crash the reader.
TEST(GameTexts, DamagedFilesNeverCrashTheReaders) {
    // A fixed seed makes every run build the same 300 inputs, so a failure can be reproduced.
    RandomSeed(2024);
    // The pieces mix syntax fragments of both file formats with bytes that are not valid UTF-8, a
    // number too large for int, and a BOM placed in the middle of the text.
    const std::string pieces[] = {
        "Key = ", "[font ",        "]",    "\n",   "=",  "#", "code ", "font ",        "fkComic",
        "-1 ",    "999999999999 ", "\xD0", "\xFF", "\r", " ", "A_1",   "\xEF\xBB\xBF", "255 "};
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int parts = Random(40);
        for (int i = 0; i < parts; ++i) {
            // About one part in three is a random byte instead of a piece.
            if (Random(3) == 0)
                text += char(Random(256));
            else
                text += pieces[Random(int(std::size(pieces)))];
        }
        std::vector<TTextEntry> entries;
        std::string error;
        // Damaged input may still parse. The only rule checked is that a refusal always comes with
        // a message.
        if (!ParseTextFile(text, entries, error)) {
            EXPECT_FALSE(error.empty());
        }
        TGameFont font(fkComic);
        error.clear();
        if (!font.LoadTables(text, error)) {
            EXPECT_FALSE(error.empty());
        }
        std::string code;
        Utf8ToFontCode(text, code);
        // Whatever the input, the converted text never grows past 255 bytes.
        EXPECT_LE(ConvertText(fkComic, code).size(), 255u);
    }
}
