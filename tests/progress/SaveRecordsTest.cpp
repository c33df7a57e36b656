/*
 * Checks the fixed-size byte layouts of the save records: the player list, the player save, the
 * game options and the high-score table. Each test builds raw bytes with the helpers here, reads
 * them with the Read functions, and often encodes the result again to compare byte for byte. A
 * record that is too short is not read. A value the reader had to bring into range shows through
 * the Repaired field or the optional repaired pointer. All 32-bit fields are little-endian.
 */
#include "progress/SaveRecords.h"

#include "engine/GameFontCode.h"
#include "progress/PlayerNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

// Names are stored in the game font's code, so non-ASCII test names go through Utf8ToFontCode
// first.
std::string Code(const std::string& utf8) {
    std::string code;
    Utf8ToFontCode(utf8, code);
    return code;
}

// A 102-byte "Names.dat" with raw slots: a length byte and up to 16 bytes each.
std::vector<uint8_t> NamesFile(const std::vector<std::pair<int, std::string>>& slots) {
    // Slots sit 17 bytes apart from offset 0. The length byte is written as given, even above 16,
    // while at most 16 name bytes are copied, so a case can give a length the slot cannot hold.
    std::vector<uint8_t> bytes(NameListRecordSize, 0);
    for (size_t i = 0; i < slots.size(); ++i) {
        bytes[i * 17] = uint8_t(slots[i].first);
        for (size_t k = 0; k < slots[i].second.size() && k < 16; ++k)
            bytes[i * 17 + 1 + k] = uint8_t(slots[i].second[k]);
    }
    return bytes;
}

int32_t ReadI32(const std::vector<uint8_t>& b, size_t at) {
    // Little-endian: bytes 01 02 00 00 read as 0x0201, 513.
    return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
                   uint32_t(b[at + 3]) << 24);
}

void WriteI32(std::vector<uint8_t>& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(uint32_t(v) >> (8 * i));
}

} // namespace

// The names of the player list as "Names.dat" holds them: what the list
// keeps, in which slots.
TEST(SaveRecords, NamesFileTable) {
    const struct {
        const char* What;
        std::vector<std::pair<int, std::string>> Slots;
        std::vector<std::string> Kept;
        bool Repaired;
    } cases[] = {
        {"two names", {{4, "ANNA"}, {3, "BOB"}}, {"ANNA", "BOB"}, false},
        {"a slash", {{3, "A/B"}, {3, "BOB"}}, {"BOB"}, true},
        {"a backslash", {{3, "A\\B"}}, {}, true},
        {"a way out",
         {{4, "..\\X"},
          {
              2,
              "..",
          }},
         {".."},
         true},
        {"a device", {{3, "CON"}, {3, "nul"}, {4, "COM1"}, {4, "ANNA"}}, {"ANNA"}, true},
        {"a control character", {{3, std::string("A\x01") + "B"}, {4, "ANNA"}}, {"ANNA"}, true},
        {"a tab", {{3, "A\tB"}}, {}, true},
        {"length 17 reads the slot's 16", {{17, "ABCDEFGHIJKLMNOP"}}, {"ABCDEFGHIJKLMNOP"}, false},
        {"length byte 200", {{200, "ABCDEFGHIJKLMNOP"}}, {"ABCDEFGHIJKLMNOP"}, false},
        {"Cyrillic", {{4, Code("МИЛА")}}, {Code("МИЛА")}, false},
        {"lower case is kept upper-cased", {{4, Code("мила")}}, {Code("МИЛА")}, true},
        {"the same name in another case",
         {{4, Code("МИЛА")}, {4, Code("мила")}, {3, "BOB"}},
         {Code("МИЛА"), "BOB"},
         true},
        {"gaps close", {{0, ""}, {4, "ANNA"}, {0, ""}, {3, "BOB"}}, {"ANNA", "BOB"}, true},
        {"blanks only", {{3, "   "}, {4, "ANNA"}}, {"ANNA"}, true},
    };
    // A name with a slash, backslash, control character or tab is dropped and marks the list
    // repaired. So is a device name, a blank name, or a repeat of an earlier name in another case.
    // A lower-case name is upper-cased, which also marks it. A length byte above 16 reads the
    // slot's 16 bytes with no repair, and ".." alone is kept.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const std::vector<uint8_t> bytes = NamesFile(c.Slots);
        const TNameListRead read = ReadNameList(bytes.data(), bytes.size());
        // The file is full length in every case, so it is always a whole record, repaired or not.
        EXPECT_TRUE(read.WholeRecord);
        EXPECT_EQ(read.Repaired, c.Repaired);
        for (int i = 0; i < NameSlotCount; ++i)
            EXPECT_EQ(read.Names[i], i < int(c.Kept.size()) ? c.Kept[i] : "") << i;
        for (const std::string& name : read.Names)
            if (!name.empty()) {
                EXPECT_EQ(PlayerNameProblem(name), npNone);
            }
    }
}

TEST(SaveRecords, ShortFilesReadAsNothing) {
    const std::vector<uint8_t> bytes(2000, 1);
    // Sizes 0, 1 and one byte under the record: none of them reads as a list, and no name comes
    // out.
    for (size_t size : {size_t(0), size_t(1), NameListRecordSize - 1}) {
        const TNameListRead read = ReadNameList(bytes.data(), size);
        EXPECT_FALSE(read.WholeRecord);
        EXPECT_EQ(read.Names[0], "");
    }
    TPlayerSaveRecord save;
    save.Score = 77;
    // 1000 bytes are short of the 1360-byte save, so reading fails and leaves the record as it
    // was, Score still 77.
    EXPECT_FALSE(ReadPlayerSave(bytes.data(), 1000, save));
    EXPECT_EQ(save.Score, 77);
    TGameOptionsRecord options;
    // Options need 16 bytes and the table 1300, so one byte short fails and the fresh table keeps
    // its default names.
    EXPECT_FALSE(ReadGameOptions(bytes.data(), 15, options));
    THighScoresRecord scores = FreshHighScores();
    EXPECT_FALSE(ReadHighScores(bytes.data(), 1299, scores));
    EXPECT_EQ(scores.Names[0], "ANONYMOUS");
}

// Each record's fields stand where the files have them.
TEST(SaveRecords, FieldOffsets) {
    EXPECT_EQ(RecordSize<TNameListRecord>(), NameListRecordSize);
    EXPECT_EQ(RecordSize<THighScoresRecord>(), HighScoresRecordSize);
    TPlayerSaveRecord save;
    save.BestTimes[SaveLevelIndex(2, 3)] = 111;
    save.Score = 600600;
    save.Money = 604604;
    save.TrophyCounters[4] = 700;
    save.LastIsland = 4;
    save.LastLevels[4] = 29;
    save.AerosolCount = 7;
    save.MaxUnlockedToolKind = 3;
    save.ShopItemStates[((3 - 1) * 16 + (5 - 1)) * 2 + 1] = 1; // tab 3, slot 5, bought
    save.ShopLastUnlockedTab = 4;
    save.TutorialShown[18] = 1;
    save.ShopReturnShown = true;
    save.Reserved = {0xAB, 0xCD};
    const std::vector<uint8_t> b = EncodePlayerSave(save);
    ASSERT_EQ(b.size(), 1360u);
    // Island 2 level 3 is read at byte (30 + 2) * 4 = 128.
    EXPECT_EQ(ReadI32(b, (30 + 2) * 4), 111);
    EXPECT_EQ(ReadI32(b, 600), 600600);
    EXPECT_EQ(ReadI32(b, 604), 604604);
    EXPECT_EQ(b[709], 1); // island 1 unlocked
    EXPECT_EQ(b[714], 1); // the heroine's island unlocked
    // Trophy counter 4 sits 16 bytes past the counters' start at 684; the last levels at 724 work
    // the same way.
    EXPECT_EQ(ReadI32(b, 684 + 16), 700);
    EXPECT_EQ(ReadI32(b, 720), 4);
    EXPECT_EQ(ReadI32(b, 724 + 16), 29);
    EXPECT_EQ(ReadI32(b, 744), 3);
    EXPECT_EQ(ReadI32(b, 752), 7);
    EXPECT_EQ(b[1206], 3);
    // The shop flags start at 1207, two bytes per slot (available, then bought), 16 slots per tab:
    // tab 3 slot 5 bought is index ((3 - 1) * 16 + 4) * 2 + 1 = 73, byte 1280.
    EXPECT_EQ(b[1207 + ((3 - 1) * 16 + (5 - 1)) * 2 + 1], 1);
    EXPECT_EQ(b[1335], 4);
    // Tutorial flags start at 1336, one byte each.
    EXPECT_EQ(b[1336 + 18], 1);
    EXPECT_EQ(b[1355], 1); // tutorial enabled
    EXPECT_EQ(b[1357], 1);
    EXPECT_EQ(b[1358], 0xAB);
    EXPECT_EQ(b[1359], 0xCD);

    TGameOptionsRecord options;
    const std::vector<uint8_t> o = EncodeGameOptions(options);
    // In a default options record, bytes 0, 1, 12 and 13 hold 1, and the SFX volume 80 and music
    // volume 70 sit as 32-bit values at 4 and 8.
    EXPECT_EQ(o, (std::vector<uint8_t>{1, 1, 0, 0, 80, 0, 0, 0, 70, 0, 0, 0, 1, 1, 0, 0}));

    THighScoresRecord scores = FreshHighScores();
    scores.Scores[4] = 5;
    const std::vector<uint8_t> h = EncodeHighScores(scores);
    ASSERT_EQ(h.size(), 1300u);
    // Each name takes 256 bytes, a length byte then the letters, so the fifth name starts at 1024.
    // The scores follow at 1280, so the fifth is at 1296.
    EXPECT_EQ(h[256 * 4], 9);
    EXPECT_EQ(std::memcmp(&h[256 * 4 + 1], "ANONYMOUS", 9), 0);
    EXPECT_EQ(h[256 * 4 + 10], 0); // unused slot bytes are zeros
    EXPECT_EQ(ReadI32(h, 1296), 5);
}

// Files in range read back as the same bytes, every record.
TEST(SaveRecords, RoundTripsByteForByte) {
    std::mt19937 random(16);
    for (int run = 0; run < 20; ++run) {
        std::vector<uint8_t> save(PlayerSaveRecordSize);
        // Every byte starts at 0 or 1, which is in range for any flag; the wider fields are then
        // written over with values inside their ranges.
        for (uint8_t& b : save) b = uint8_t(random() % 2); // booleans and small values
        for (size_t at = 0; at < 600; at += 4) WriteI32(save, at, int32_t(random() % 5000));
        WriteI32(save, 600, int32_t(random() % 1000000));
        WriteI32(save, 604, int32_t(random() % 1000000));
        for (size_t at = 684; at < 704; at += 4) WriteI32(save, at, int32_t(random() % 20000));
        WriteI32(save, 720, int32_t(random() % 6));
        for (size_t at = 724; at < 744; at += 4) WriteI32(save, at, 1 + int32_t(random() % 30));
        for (size_t at = 744; at < 756; at += 4) WriteI32(save, at, int32_t(random() % 10));
        save[1206] = uint8_t(random() % 4);
        save[1335] = uint8_t(1 + random() % 4);
        save[1358] = uint8_t(random());
        save[1359] = uint8_t(random());
        TPlayerSaveRecord record;
        bool repaired = true;
        ASSERT_TRUE(ReadPlayerSave(save.data(), save.size(), record, &repaired));
        EXPECT_FALSE(repaired);
        EXPECT_EQ(EncodePlayerSave(record), save);

        // Bytes 2, 3, 14 and 15 take any value and must come back unchanged.
        std::vector<uint8_t> options = {uint8_t(random() % 2), uint8_t(random() % 2), uint8_t(random()),
                                        uint8_t(random())};
        options.resize(GameOptionsRecordSize);
        WriteI32(options, 4, int32_t(random() % 101));
        WriteI32(options, 8, int32_t(random() % 101));
        options[12] = uint8_t(random() % 2);
        options[13] = uint8_t(1 + random() % 6);
        options[14] = uint8_t(random());
        options[15] = uint8_t(random());
        TGameOptionsRecord o;
        ASSERT_TRUE(ReadGameOptions(options.data(), options.size(), o, &repaired));
        EXPECT_FALSE(repaired);
        EXPECT_EQ(EncodeGameOptions(o), options);

        std::vector<uint8_t> scores(HighScoresRecordSize, 0);
        int32_t score = 1000000;
        // Scores only fall from entry to entry, so the table is already ordered and reading must
        // not repair it; names take any length up to 255.
        for (int i = 0; i < HighScoreCount; ++i) {
            const int length = int(random() % 256);
            scores[i * 256] = uint8_t(length);
            for (int k = 0; k < length; ++k) scores[i * 256 + 1 + k] = uint8_t('A' + random() % 26);
            score -= int32_t(random() % 1000);
            WriteI32(scores, 1280 + 4 * i, score);
        }
        THighScoresRecord h;
        ASSERT_TRUE(ReadHighScores(scores.data(), scores.size(), h, &repaired));
        EXPECT_FALSE(repaired);
        EXPECT_EQ(EncodeHighScores(h), scores);

        std::array<std::string, NameSlotCount> names;
        for (int i = 0; i < int(random() % 7); ++i) names[i] = "PLAYER " + std::to_string(i);
        const std::vector<uint8_t> list = EncodeNameList(names);
        const TNameListRead read = ReadNameList(list.data(), list.size());
        EXPECT_FALSE(read.Repaired);
        EXPECT_EQ(EncodeNameList(read.Names), list);
    }
}

// What indexes a table or counts something is brought into range on
// reading, and the record says it was repaired.
TEST(SaveRecords, SaveValuesAreHeldToTheirRanges) {
    const struct {
        size_t At;
        int32_t Value;
        int Width; // 4: a 32-bit value, 1: a byte
        int32_t Read;
    } cases[] = {
        {720, 6, 4, 5},         {720, -3, 4, 0},   {724, 0, 4, 1},    {724 + 16, 31, 4, 30}, {744, 10, 4, 9},
        {748, -1, 4, 0},        {752, 1000, 4, 9}, {1206, 4, 1, 3},   {1206, 255, 1, 3},     {600, -5, 4, 0},
        {604, INT32_MIN, 4, 0}, {0, -1, 4, 0},     {684, -9, 4, 0},   {1335, 0, 1, 1},       {1335, 9, 1, 4},
        {608, 2, 1, 1},         {1355, 7, 1, 1},   {1207, 200, 1, 1}, {1336, 3, 1, 1},
    };
    // Each case writes one out-of-range value into a default save and checks what it encodes to
    // after reading. A last island of 6 becomes 5 and -3 becomes 0, and a last level of 0 becomes
    // 1 and 31 becomes 30. Negative scores, money and times become 0, and flag bytes above 1
    // become 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.At) + " = " + std::to_string(c.Value));
        std::vector<uint8_t> bytes = EncodePlayerSave(TPlayerSaveRecord{});
        if (c.Width == 4)
            WriteI32(bytes, c.At, c.Value);
        else
            bytes[c.At] = uint8_t(c.Value);
        TPlayerSaveRecord record;
        bool repaired = false;
        ASSERT_TRUE(ReadPlayerSave(bytes.data(), bytes.size(), record, &repaired));
        EXPECT_TRUE(repaired);
        const std::vector<uint8_t> again = EncodePlayerSave(record);
        EXPECT_EQ(c.Width == 4 ? ReadI32(again, c.At) : int32_t(again[c.At]), c.Read);
    }
    // A longer file is read from its first 1360 bytes.
    std::vector<uint8_t> longer = EncodePlayerSave(TPlayerSaveRecord{});
    // Bytes past the record are ignored and do not count as a repair.
    longer.resize(5000, 0xEE);
    TPlayerSaveRecord record;
    bool repaired = true;
    ASSERT_TRUE(ReadPlayerSave(longer.data(), longer.size(), record, &repaired));
    EXPECT_FALSE(repaired);
}

TEST(SaveRecords, OptionsAndScoresAreHeldAndOrdered) {
    std::vector<uint8_t> o = EncodeGameOptions(TGameOptionsRecord{});
    // SFX volume 250 and music volume -4 are held to 0..100; a sound byte of 9 reads as on and a
    // player index of 0 becomes 1.
    WriteI32(o, 4, 250);
    WriteI32(o, 8, -4);
    o[0] = 9;
    o[13] = 0;
    TGameOptionsRecord options;
    bool repaired = false;
    ASSERT_TRUE(ReadGameOptions(o.data(), o.size(), options, &repaired));
    EXPECT_TRUE(repaired);
    EXPECT_EQ(options.SFXVolume, 100);
    EXPECT_EQ(options.MusicVolume, 0);
    EXPECT_TRUE(options.Sound);
    EXPECT_EQ(options.PlayerIndex, 1);

    THighScoresRecord table;
    table.Names = {"A", "B", "C", "D", "E"};
    // Reading sorts the table by score, highest first, and raises -7 to 0; the two 5s keep their
    // order, A before D.
    table.Scores = {5, -7, 900, 5, 100};
    const std::vector<uint8_t> h = EncodeHighScores(table);
    THighScoresRecord read;
    ASSERT_TRUE(ReadHighScores(h.data(), h.size(), read, &repaired));
    EXPECT_TRUE(repaired);
    EXPECT_EQ(read.Names, (std::array<std::string, 5>{"C", "E", "A", "D", "B"}));
    EXPECT_EQ(read.Scores, (std::array<int32_t, 5>{900, 100, 5, 5, 0}));
}
