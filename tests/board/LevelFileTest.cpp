/*
 * Tests the level record: it encodes to a fixed little-endian layout of LevelRecordSize bytes,
 * decodes back byte for byte with reserved bytes kept, and damaged or missing files are refused
 * while the caller's record stays as it was. Other tests cover the adjustments made after reading:
 * flower slots clamped, quick levels, spider-hunt targets and raised chances, and a board loading
 * a level. SampleRecord gives fields distinct values so offsets and round trips show. Encode and
 * I32At let a test read any field at its byte offset. Each test writes into its own folder from
 * TempDir, which TempDirs deletes when the program exits.
 */
#include "board/LevelFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "board/GameBoard.h"

namespace {

// Folders the tests write, removed when the test program ends.
struct TTempDirs {
    std::vector<std::filesystem::path> Paths;
    // Runs during static destruction, so the error_code overload is used: a failed removal sets ec
    // instead of throwing.
    ~TTempDirs() {
        std::error_code ec;
        for (const auto& p : Paths) std::filesystem::remove_all(p, ec);
    }
} TempDirs;

// Must be called inside a running test, since the folder name uses the current test's name. A
// second call in the same test returns the same folder; its path is pushed again, which remove_all
// tolerates.
std::filesystem::path TempDir() {
    auto dir = std::filesystem::temp_directory_path() /
               ("qm-level-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    TempDirs.Paths.push_back(dir);
    return dir;
}

// A level with every field set to a value of its own, for round trips.
TLevelRecord SampleRecord() {
    TLevelRecord r;
    r.Objective = goFindFlowers;
    // Tile i is column i / 10 + 1, row i % 10 + 1. Tiles 0, 7, 14, … are unused, other multiples
    // of 3 are fruits and the rest are lockers. TileTimer makes tile 1 read -1000.
    for (int i = 0; i < BoardTileCount; ++i) {
        TTileRecord& t = r.Grid.Tiles[i];
        t.ObjectKind = uint8_t(i % 7 == 0 ? okUnused : (i % 3 == 0 ? okFruit : okLocker));
        t.LockerColor = uint8_t(i % 3 + 1);
        t.FruitCode = uint8_t(i % 5 + 1);
        t.Webbed = uint8_t(i % 11 == 0);
        t.FruitBomb = uint8_t(i % 13 == 0);
        t.BlasterColor = 1;
        t.TileTimer = -i * 1000;
    }
    r.LockerFrames[3] = 1;
    r.LockerFrames[47] = 1;
    r.FruitColorCount = 4;
    r.RoundTime = 240;
    r.ShuffleFruits = 150;
    r.OneUniFruitEveryProb = 11;
    r.OneMultiBubbleEveryProb = 12;
    r.OneFruitBombEveryProb = 13;
    r.OneHammerEveryProb = 14;
    r.MaxUniFruitOnBoard = 3;
    r.MaxMultiBubbleOnBoard = 4;
    r.MaxFruitBombsOnBoard = 5;
    r.MaxHammersOnBoard = 6;
    r.OneMagicKeyEveryProb = 21;
    r.OneBroomEveryProb = 22;
    r.OneAerosolEveryProb = 23;
    r.TargetFruitCount = 99;
    r.TargetBananas = 1;
    r.TargetStrawberries = 2;
    r.TargetApples = 3;
    r.TargetPlums = 4;
    r.TargetGrapes = 5;
    r.TargetOranges = 6;
    r.TargetSpiders = 7;
    r.MonsterEnergy = 300;
    r.MonsterRefTimeForAbsorbAttempt = 8000;
    r.MonsterHitsToCancelAbsorbAttempt = 3;
    r.MonsterOneAbsorbedTime = 400;
    r.MonsterPreparingTime = 2000;
    r.MonsterFinishingTime = 1500;
    r.FlowerSlots = 4;
    r.OneFlowerPerLockersMin = 2;
    r.OneFlowerPerLockersMax = 5;
    r.SpiderFruitsInterval = 30;
    r.MaxSpidersOnBoard = 2;
    r.MaxWebs = 8;
    r.OneWebEveryProb = 9;
    r.WormFruitsInterval = 25;
    r.MaxWormsOnBoard = 3;
    r.MaxEatenFruits = 4;
    r.OneEntryEveryProb = 10;
    r.LevelKind = lkChallenge;
    return r;
}

std::vector<uint8_t> Encode(const TLevelRecord& r) {
    std::vector<uint8_t> bytes(LevelRecordSize);
    EncodeLevelRecord(r, bytes.data());
    return bytes;
}

// Assembles four bytes low first; the final cast to int32_t lets negative values such as -1000
// read back correctly.
int32_t I32At(const std::vector<uint8_t>& b, size_t offset) {
    return int32_t(uint32_t(b[offset]) | uint32_t(b[offset + 1]) << 8 | uint32_t(b[offset + 2]) << 16 |
                   uint32_t(b[offset + 3]) << 24);
}

} // namespace

TEST(LevelFile, FileNamesUseTwoDigitLevels) {
    EXPECT_EQ(LevelFileName(1, 1), "1-01.fll");
    EXPECT_EQ(LevelFileName(5, 12), "5-12.fll");
    EXPECT_EQ(LevelFileName(3, 7), "3-07.fll");
}

// The 100 tile records of 20 bytes start at 4 and end at 2004, where one locker-frame byte per
// tile begins. The int32 fields start at 2104, except the byte-wide maxima at 2140 to 2152 and the
// level kind at 2272.
TEST(LevelFile, FieldsSitAtTheirOffsetsLittleEndian) {
    auto b = Encode(SampleRecord());
    ASSERT_EQ(b.size(), 2276u);
    EXPECT_EQ(b[0], goFindFlowers);
    // Tile 1 (column 1, row 2) starts at 4 + 20.
    EXPECT_EQ(b[4 + 20 + 1], 2); // LockerColor of tile index 1
    EXPECT_EQ(I32At(b, 4 + 20 + 8), -1000);
    EXPECT_EQ(b[2004 + 47], 1);
    EXPECT_EQ(I32At(b, 2104), 4);
    EXPECT_EQ(I32At(b, 2108), 240);
    EXPECT_EQ(I32At(b, 2112), 150);
    EXPECT_EQ(I32At(b, 2124), 11);
    EXPECT_EQ(I32At(b, 2136), 14);
    EXPECT_EQ(b[2140], 3);
    EXPECT_EQ(b[2152], 6);
    EXPECT_EQ(I32At(b, 2164), 23);
    EXPECT_EQ(I32At(b, 2184), 4); // plums
    EXPECT_EQ(I32At(b, 2196), 7);
    EXPECT_EQ(I32At(b, 2200), 300);
    EXPECT_EQ(I32At(b, 2224), 1500);
    EXPECT_EQ(I32At(b, 2228), 4);
    EXPECT_EQ(I32At(b, 2268), 10);
    EXPECT_EQ(b[2272], lkChallenge);
}

TEST(LevelFile, RecordRoundTripsByteForByte) {
    auto bytes = Encode(SampleRecord());
    // 2117 lies in Reserved2116 and 2274 in Reserved2273; the round trip only matches if decoding
    // keeps them.
    bytes[2117] = 0x5A; // reserved bytes survive too
    bytes[2274] = 0xA5;
    TLevelRecord read;
    std::string reason;
    ASSERT_EQ(ReadLevelRecord(bytes.data(), bytes.size(), read, reason), lrOk) << reason;
    EXPECT_EQ(Encode(read), bytes);
    EXPECT_EQ(read.TargetGrapes, 5);
    EXPECT_EQ(read.Grid.At(1, 2).TileTimer, -1000);
}

namespace {

// The sample with every byte the game does not read set too, as the level
// writer wrote it before the record stated its layout in one list
// (tests/board/levels/sample-record.hex): the bytes must stay the same.
TLevelRecord SampleWithReservedBytes() {
    // Fills every padding and reserved field, plus FallOffset and a BlasterColor whose four bytes
    // differ, so a swapped byte order or a dropped field changes the encoding.
    TLevelRecord r = SampleRecord();
    for (size_t i = 0; i < 3; ++i) r.Padding1[i] = uint8_t(0x11 + i);
    for (size_t i = 0; i < 8; ++i) r.Reserved2116[i] = uint8_t(0x21 + i);
    r.PaddingMaxUniFruit = {0x31, 0x32, 0x33};
    r.PaddingMaxMultiBubble = {0x41, 0x42, 0x43};
    r.PaddingMaxFruitBombs = {0x51, 0x52, 0x53};
    r.PaddingMaxHammers = {0x61, 0x62, 0x63};
    r.Reserved2220 = {0x71, 0x72, 0x73, 0x74};
    r.Reserved2273 = {0x81, 0x82, 0x83};
    r.Grid.At(3, 3).Padding[0] = 0x91;
    r.Grid.At(3, 3).Padding[1] = 0x92;
    r.Grid.At(4, 4).FallOffset = -7;
    r.Grid.At(5, 5).BlasterColor = 0x01020304;
    return r;
}

// Reads whitespace-separated hex numbers until the end or the first token that is not hex. Each
// number is cut to a byte, and a missing file gives an empty vector.
std::vector<uint8_t> ReadHex(const std::string& path) {
    std::ifstream in(path);
    std::vector<uint8_t> bytes;
    unsigned v;
    while (in >> std::hex >> v) bytes.push_back(uint8_t(v));
    return bytes;
}

} // namespace

TEST(LevelFile, BytesAreThoseOfFilesWrittenBefore) {
    const auto before = ReadHex(std::string(QM_SOURCE_DIR) + "/tests/board/levels/sample-record.hex");
    // Checked first so a missing or short fixture fails here rather than in the byte comparison.
    ASSERT_EQ(before.size(), LevelRecordSize);
    EXPECT_EQ(Encode(SampleWithReservedBytes()), before);
    TLevelRecord read;
    DecodeLevelRecord(before.data(), read);
    EXPECT_EQ(Encode(read), before);
    EXPECT_EQ(read.Reserved2220[3], 0x74);
    EXPECT_EQ(read.Grid.At(5, 5).BlasterColor, 0x01020304);
}

TEST(LevelFile, DamagedRecordsAreRefusedWithoutChange) {
    // Each case damages a fresh sample. Size cuts the buffer, and Width bytes of Value are written
    // at Offset.
    struct Case {
        const char* Name;
        size_t Size;
        size_t Offset;
        int32_t Value;
        int Width; // bytes written at Offset: 0 none, 1 a byte, 4 an int32
    } cases[] = {
        {"short", 2275, 0, 0, 0},
        {"empty", 0, 0, 0, 0},
        {"fruit colours 0", 2276, 2104, 0, 4},
        {"fruit colours 7", 2276, 2104, 7, 4},
        {"objective 7", 2276, 0, 7, 1},
        {"level kind 3", 2276, 2272, 3, 1},
        {"round time 0", 2276, 2108, 0, 4},
        {"round time negative", 2276, 2108, -5, 4},
        // Tile 5 (column 1, row 6) is a locker; its record starts at 4 + 5 * 20.
        {"a blocker", 2276, 104, okBlocker, 1},
        {"tile kind 9", 2276, 104, 9, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto bytes = Encode(SampleRecord());
        // Writes Value low byte first, matching the record's little-endian fields.
        for (int i = 0; i < c.Width; ++i) bytes[c.Offset + i] = uint8_t(uint32_t(c.Value) >> (8 * i));
        // Resizing after the write lets the short and empty cases drop the tail.
        bytes.resize(c.Size);
        TLevelRecord record;
        // Any value the sample lacks works here; it shows that a refused read leaves the record
        // untouched.
        record.RoundTime = 777;
        std::string reason;
        EXPECT_EQ(ReadLevelRecord(bytes.data(), bytes.size(), record, reason), lrDamaged);
        EXPECT_FALSE(reason.empty());
        EXPECT_EQ(record.RoundTime, 777);

        // Every case rewrites the same file in the same folder.
        auto path = (TempDir() / "9-01.fll").string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        std::string message;
        EXPECT_EQ(ReadLevelFile(path, record, message), lrDamaged);
        // rfind from position 0 checks a prefix, so the reason may follow the path.
        EXPECT_EQ(message.rfind("Level file is damaged: " + path, 0), 0u) << message;
        EXPECT_EQ(record.RoundTime, 777);
    }
}

TEST(LevelFile, MissingFileIsReportedWithItsPath) {
    auto path = (TempDir() / "4-22.fll").string();
    // Removing first makes the not-found case hold even if an earlier run left the file.
    std::filesystem::remove(path);
    TLevelRecord record;
    record.RoundTime = 55;
    std::string message;
    EXPECT_EQ(ReadLevelFile(path, record, message), lrNotFound);
    EXPECT_EQ(message, "Level file not found: " + path);
    EXPECT_EQ(record.RoundTime, 55);
}

TEST(LevelFile, FlowerSlotsAreHeldToSix) {
    // Values below 0 read as 0 and above 6 as 6: -3 gives 0, 9 and 2000000000 give 6. The read
    // still reports lrOk.
    for (int32_t stored : {-3, 0, 6, 9, 2000000000}) {
        TLevelRecord r = SampleRecord();
        r.FlowerSlots = stored;
        auto bytes = Encode(r);
        TLevelRecord read;
        std::string reason;
        ASSERT_EQ(ReadLevelRecord(bytes.data(), bytes.size(), read, reason), lrOk);
        EXPECT_EQ(read.FlowerSlots, stored < 0 ? 0 : (stored > 6 ? 6 : stored));
    }
}

TEST(LevelFile, RoundMillisecondsDoNotOverflow) {
    TLevelRecord r;
    // 2147483647 × 1000 is past the int32 range, so the result must be computed in 64 bits.
    r.RoundTime = 2147483647;
    EXPECT_EQ(r.RoundMilliseconds(), 2147483647000LL);
}

TEST(LevelFile, QuickLevelsKeepOnlyTheFirstFrameInReadingOrder) {
    TLevelRecord r = SampleRecord();
    r.LockerFrames.fill(0);
    // Tiles are stored column by column, so (2,5) has the lowest index. Keeping (7,3) shows the
    // scan goes row by row, then left to right.
    r.LockerFrames[TileIndex(2, 5)] = 1;
    r.LockerFrames[TileIndex(7, 3)] = 1; // row 3 comes first in reading order
    r.LockerFrames[TileIndex(9, 3)] = 1;
    ApplyQuickLevels(r);
    EXPECT_EQ(r.LockerFrames[TileIndex(7, 3)], 1);
    EXPECT_EQ(r.LockerFrames[TileIndex(9, 3)], 0);
    EXPECT_EQ(r.LockerFrames[TileIndex(2, 5)], 0);
    // Quick levels set the fruit target to 1 and the banana target to 1, zero grapes, and set
    // monster energy and flower slots to 1.
    EXPECT_EQ(r.TargetFruitCount, 1);
    EXPECT_EQ(r.TargetBananas, 1);
    EXPECT_EQ(r.TargetGrapes, 0);
    EXPECT_EQ(r.MonsterEnergy, 1);
    EXPECT_EQ(r.FlowerSlots, 1);

    TLevelRecord hunt = SampleRecord();
    hunt.Objective = goSpiderHunt;
    // A spider hunt zeroes the six fruit targets but keeps the spider target of 7, which quick
    // levels then set to 1 without bringing bananas back.
    ApplySpiderHuntTargets(hunt);
    EXPECT_EQ(hunt.TargetBananas + hunt.TargetStrawberries + hunt.TargetApples + hunt.TargetPlums +
                  hunt.TargetGrapes + hunt.TargetOranges,
              0);
    EXPECT_EQ(hunt.TargetSpiders, 7);
    ApplyQuickLevels(hunt);
    EXPECT_EQ(hunt.TargetSpiders, 1);
    EXPECT_EQ(hunt.TargetBananas, 0);
}

TEST(LevelFile, IntroducedChancesOnIslandOne) {
    TLevelRecord r = SampleRecord();
    // Island 1, level 5 sets the broom chance from 22 to 15 and the web chance from 9 to 6.
    RaiseIntroducedChance(r, 1, 5);
    EXPECT_EQ(r.OneBroomEveryProb, 15);
    EXPECT_EQ(r.OneWebEveryProb, 6);
    TLevelRecord other = SampleRecord();
    // On island 2 the uni-fruit chance stays 11; island 1, level 1 sets it to 15.
    RaiseIntroducedChance(other, 2, 1);
    EXPECT_EQ(other.OneUniFruitEveryProb, 11);
    RaiseIntroducedChance(other, 1, 1);
    EXPECT_EQ(other.OneUniFruitEveryProb, 15);
}

TEST(LevelFile, LoadingTheSameLevelTwiceKeepsLockersAndRollsNewFruits) {
    auto path = (TempDir() / "1-01.fll").string();
    TLevelRecord sample = SampleRecord();
    ASSERT_TRUE(WriteLevelFile(path, sample));
    TLevelRecord record;
    std::string message;
    ASSERT_EQ(ReadLevelFile(path, record, message), lrOk) << message;

    TGameBoard board;
    // Different seeds for the two loads: lockers, kinds and webs come from the file, while fruit
    // codes are rolled anew within the 4 colours.
    RandomSeed(1);
    board.ApplyLevel(record);
    TBoardData first = board.BoardData();
    RandomSeed(2);
    board.ApplyLevel(record);
    TBoardData second = board.BoardData();

    int differentFruits = 0;
    for (int i = 0; i < BoardTileCount; ++i) {
        const TTileRecord &a = first.Tiles[i], &b = second.Tiles[i];
        EXPECT_EQ(a.ObjectKind, sample.Grid.Tiles[i].ObjectKind);
        EXPECT_EQ(a.ObjectKind, b.ObjectKind);
        EXPECT_EQ(a.LockerColor, b.LockerColor);
        EXPECT_EQ(a.Webbed, b.Webbed);
        EXPECT_GE(a.FruitCode, 1);
        EXPECT_LE(a.FruitCode, 4);
        differentFruits += a.FruitCode != b.FruitCode;
        // Unused tiles are outside the board and every other tile starts free.
        EXPECT_EQ(board.TileState(i / 10 + 1, i % 10 + 1), a.ObjectKind == okUnused ? tsOutside : tsFree);
    }
    // 20 of 100 leaves room for chance matches, since two rolls of 4 colours agree about a quarter
    // of the time.
    EXPECT_GT(differentFruits, 20);
    // The goFindFlowers objective puts the board in amFindFlower mode.
    EXPECT_EQ(board.ActiveMode, amFindFlower);
    EXPECT_EQ(board.FruitColorCount(), 4);
    EXPECT_EQ(board.OneHammerEveryProb, 14);
}
