#include "progress/PlayerNames.h"

#include "engine/GameFontCode.h"
#include "progress/SaveRecords.h"

#include <gtest/gtest.h>

namespace {

std::string Code(const std::string& utf8) {
    std::string code;
    Utf8ToFontCode(utf8, code);
    return code;
}

} // namespace

// Every name the rules meet, as the list would keep it (trimmed and
// upper-cased) and whether it may be a player's.
TEST(PlayerNames, RulesTable) {
    const struct {
        std::string Raw;
        std::string Kept; // font code
        TNameProblem Problem;
    } cases[] = {
        {"anna", "ANNA", npNone},
        {"  Anna Lee  ", "ANNA LEE", npNone},
        {"A/B", "A/B", npBadCharacter},
        {"A\\B", "A\\B", npBadCharacter},
        {"..\\X", "..\\X", npBadCharacter},
        {"..X", "..X", npNone},
        {"..", "..", npNone},
        {"A:B", "A:B", npBadCharacter},
        {"A*B", "A*B", npBadCharacter},
        {"CON", "CON", npReservedName},
        {"nul", "NUL", npReservedName},
        {"COM1", "COM1", npReservedName},
        {"lpt9", "LPT9", npReservedName},
        {"con.txt", "CON.TXT", npReservedName},
        {"CON .X", "CON .X", npReservedName},
        {"COM0", "COM0", npNone},
        {"COM10", "COM10", npNone},
        {"CONNOR", "CONNOR", npNone},
        {"ACON", "ACON", npNone},
        {std::string("A\x01") + "B", std::string("A\x01") + "B", npBadCharacter},
        {"A\tB", "A\tB", npBadCharacter},
        {std::string("A\x7F"), std::string("A\x7F"), npBadCharacter},
        {std::string("A\x98"), std::string("A\x98"), npBadCharacter}, // no character in the font code
        {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOP", npNone},            // cut to 16
        {"ABCDEFGHIJKLMNO Z", "ABCDEFGHIJKLMNO", npNone},             // cut, then its blank goes
        {Code("мила ёлкина"), Code("МИЛА ЁЛКИНА"), npNone},
        {Code("Жук"), Code("ЖУК"), npNone},
        {"   ", "", npEmpty},
        {"", "", npEmpty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(PlayerNameToUtf8(c.Raw));
        const std::string kept = NormalizePlayerName(c.Raw);
        EXPECT_EQ(kept, c.Kept);
        EXPECT_EQ(PlayerNameProblem(kept), c.Problem);
    }
    EXPECT_EQ(PlayerNameProblem("ABCDEFGHIJKLMNOPQ"), npTooLong);
}

TEST(PlayerNames, LetterCaseMakesNoOtherPlayer) {
    EXPECT_TRUE(SamePlayerName("anna", "ANNA"));
    EXPECT_TRUE(SamePlayerName(Code("мила ёлкина"), Code("МИЛА ЁЛКИНА")));
    EXPECT_FALSE(SamePlayerName(Code("ЕЛКА"), Code("ЁЛКА")));
    EXPECT_FALSE(SamePlayerName("ANNA", "ANNA "));
}

TEST(PlayerNames, TypedTextBecomesTheFontCodeAndBack) {
    EXPECT_EQ(PlayerNameFromUtf8("Мила"), Code("Мила"));
    EXPECT_EQ(PlayerNameToUtf8(Code("МИЛА")), "МИЛА");
    // A character without a code stays visible to the rules as a refused byte.
    EXPECT_EQ(PlayerNameProblem(NormalizePlayerName(PlayerNameFromUtf8("Zoë"))), npBadCharacter);
}

// A player's files lie in the save folder whatever the name; a name against
// the rules names no file at all.
TEST(PlayerNames, FilePathsNeverLeaveTheFolder) {
    const std::string folder = "/save/";
    EXPECT_EQ(PlayerFilePath(folder, "ANNA", ".sav"), "/save/ANNA.sav");
    EXPECT_EQ(PlayerFilePath(folder, Code("МИЛА"), ".bmp"), "/save/МИЛА.bmp");
    EXPECT_EQ(PlayerFilePath(folder, "..", ".sav"), "/save/...sav");
    const std::vector<std::string> refused = {
        "../X", "..\\X", "A/B", "/etc/passwd", "CON", "", std::string("A\0B", 3), std::string(17, 'A')};
    for (const std::string& name : refused) EXPECT_EQ(PlayerFilePath(folder, name, ".sav"), "") << name;
}
