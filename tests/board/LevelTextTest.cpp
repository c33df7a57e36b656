/*
 * Checks the text form of levels against the binary level record. Text is parsed into a
 * TLevelRecord with ParseLevelText, encoded to bytes, read back with ReadLevelRecord, dumped with
 * FormatLevelText and parsed again. Two records count as equal only when their encoded bytes are
 * equal. Refused texts are checked for the line number the parser reports, and for leaving the
 * output record as it was. The last test compares the built .fll files with the sources they come
 * from, and is skipped when no built levels are present.
 */
#include "board/LevelText.h"

#include <gtest/gtest.h>

#include "TestGameDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Reads the whole file in one go through its stream buffer, so the parser sees every newline
// exactly as stored.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<uint8_t> Encode(const TLevelRecord& r) {
    // The buffer is sized to LevelRecordSize before encoding, so two records can be compared as
    // whole byte vectors.
    std::vector<uint8_t> bytes(LevelRecordSize);
    EncodeLevelRecord(r, bytes.data());
    return bytes;
}

std::vector<fs::path> LevelSources() {
    std::vector<fs::path> out;
    // Collects the shipped levels and the test-only levels under QM_SOURCE_DIR; only files ending
    // in .txt are taken.
    for (const char* dir : {"/data/levels", "/tests/board/levels"})
        for (const auto& e : fs::directory_iterator(std::string(QM_SOURCE_DIR) + dir))
            if (e.path().extension() == ".txt") out.push_back(e.path());
    return out;
}

const char* const PlainGrid = "grid\n"
                              "A B C A B C A B C A\n"
                              "B C A B C A B C A B\n"
                              "A B C A B C A B C A\n"
                              "B C A B C A B C A B\n"
                              "A B C A B C A B C A\n"
                              "B C A B C A B C A B\n"
                              "A B C A B C A B C A\n"
                              "B C A B C A B C A B\n"
                              "A B C A B C A B C A\n"
                              "B C A B C A B C A B\n";

// A grid body: `first` repeated `count` times, then rows of `fill` cells.
std::string Rows(const std::string& first, int count, const std::string& fill) {
    std::string out;
    for (int row = 1; row <= 10; ++row) {
        if (row <= count) {
            out += first + "\n";
            continue;
        }
        // Cells are joined by single spaces and the tenth cell ends the row. Rows("A B # # # # # #
        // # #", 1, "#") gives that row once, then nine rows of ten '#' cells.
        for (int X = 1; X <= 10; ++X) out += fill + (X < 10 ? " " : "\n");
    }
    return out;
}

} // namespace

TEST(LevelText, EverySourceRoundTripsThroughTheRecordAndBack) {
    auto sources = LevelSources();
    // Requiring at least five sources keeps an empty or misplaced directory from passing the loop
    // with no iterations.
    ASSERT_GE(sources.size(), 5u);
    for (const auto& path : sources) {
        SCOPED_TRACE(path.string());
        TLevelRecord record;
        TLevelTextError error;
        // The first parse must succeed; on failure the reported line and message are printed.
        ASSERT_TRUE(ParseLevelText(ReadText(path), record, error)) << error.Line << ": " << error.Message;
        auto bytes = Encode(record);
        TLevelRecord read;
        std::string reason;
        // Reading the bytes back must give lrOk, so every source also encodes to a record the
        // reader accepts.
        ASSERT_EQ(ReadLevelRecord(bytes.data(), bytes.size(), read, reason), lrOk) << reason;
        TLevelRecord again;
        ASSERT_TRUE(ParseLevelText(FormatLevelText(read), again, error))
            << error.Line << ": " << error.Message;
        // Comparing the second parse's bytes with the first encoding shows that the dump loses
        // nothing the encoding keeps.
        EXPECT_EQ(Encode(again), bytes);
    }
}

TEST(LevelText, UnusualTileValuesSurviveTheDump) {
    TLevelRecord record;
    TLevelTextError error;
    ASSERT_TRUE(ParseLevelText(std::string(PlainGrid) + "TargetFruitCount = 5\n", record, error))
        << error.Message;
    // These fields, padding and reserved bytes included, have values the grid letters cannot
    // express. The dump must still write them so that parsing it rebuilds the same bytes.
    record.Grid.At(2, 3).TileTimer = -4500;
    record.Grid.At(2, 3).WormState = wsEaten;
    record.Grid.At(7, 7).Padding[1] = 0x42;
    record.Grid.At(1, 1).BlasterColor = 9;
    record.Grid.At(5, 5).FruitCode = 77;
    record.LockerFrames[TileIndex(4, 4)] = 7;
    record.Reserved2116[5] = 0xEE;
    TLevelRecord again;
    ASSERT_TRUE(ParseLevelText(FormatLevelText(record), again, error)) << error.Line << ": " << error.Message;
    EXPECT_EQ(Encode(again), Encode(record));
}

// A dump shows every tile, also those the game has no rules for; compiled
// again, the source is refused at the line that says it.
TEST(LevelText, ADumpShowsWhatTheCompilerRefuses) {
    struct Case {
        const char* Name;
        void (*Spoil)(TLevelRecord&);
        const char* Line; // the text of the line at fault
    } cases[] = {
        {"a blocker", [](TLevelRecord& r) { r.Grid.At(3, 4).ObjectKind = okBlocker; },
         "B   C   X   B   C   A   B   C   A   B"},
        {"tile kind 9", [](TLevelRecord& r) { r.Grid.At(7, 7).ObjectKind = 9; }, "Tile 7 7 ObjectKind = 9"},
        {"a locker without colour", [](TLevelRecord& r) { r.Grid.At(1, 1).LockerColor = 0; },
         "Tile 1 1 LockerColor = 0"},
        {"a fall offset", [](TLevelRecord& r) { r.Grid.At(2, 10).FallOffset = 12; },
         "Tile 2 10 FallOffset = 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TLevelRecord record;
        TLevelTextError error;
        ASSERT_TRUE(ParseLevelText(std::string(PlainGrid) + "TargetFruitCount = 5\n", record, error));
        c.Spoil(record);
        const std::string text = FormatLevelText(record);
        // The trailing newline is part of the search, so only a whole line matches. "Tile 7 7
        // ObjectKind = 9" cannot match inside a longer value such as "= 90".
        const size_t at = text.find(std::string(c.Line) + "\n");
        ASSERT_NE(at, std::string::npos) << text;
        const int line = 1 + int(std::count(text.begin(), text.begin() + long(at), '\n'));
        TLevelRecord again;
        // The dump must be refused, and at the very line that shows the spoiled tile.
        EXPECT_FALSE(ParseLevelText(text, again, error));
        EXPECT_EQ(error.Line, line) << error.Message << "\n" << text;
    }
}

TEST(LevelText, CellsMeanWhatTheLegendSays) {
    TLevelRecord r;
    TLevelTextError error;
    ASSERT_TRUE(
        ParseLevelText(ReadText(std::string(QM_SOURCE_DIR) + "/tests/board/levels/specials.txt"), r, error))
        << error.Line << ": " << error.Message;
    EXPECT_EQ(r.Grid.At(1, 1).ObjectKind, okUnused);
    EXPECT_EQ(r.Grid.At(3, 1).ObjectKind, okLocker);
    EXPECT_EQ(r.Grid.At(3, 1).LockerColor, 1);
    EXPECT_EQ(r.Grid.At(2, 2).ObjectKind, okFruit);
    EXPECT_EQ(r.Grid.At(2, 2).FruitCode, 2);
    EXPECT_EQ(r.Grid.At(3, 2).LockerColor, 2);
    EXPECT_EQ(r.Grid.At(3, 2).Webbed, 1);
    EXPECT_EQ(r.Grid.At(4, 2).FruitBomb, 1);
    EXPECT_EQ(r.LockerFrames[TileIndex(5, 2)], 1);
    EXPECT_EQ(r.Grid.At(7, 2).FruitCode, fcUniFruit);
    EXPECT_EQ(r.Grid.At(8, 2).FruitCode, fcHammer);
    EXPECT_EQ(r.Grid.At(9, 2).FruitCode, fcFlower);
    EXPECT_EQ(r.Grid.At(1, 4).ObjectKind, okUnused);
    EXPECT_EQ(r.Grid.At(2, 4).ObjectKind, okTempBlank);
    EXPECT_EQ(r.Grid.At(3, 4).FruitCode, fcMultiBubble);
    EXPECT_EQ(r.Grid.At(3, 4).BlasterColor, 4);
    EXPECT_EQ(r.Grid.At(4, 4).FruitCode, fcMagicKey);
    EXPECT_EQ(r.Grid.At(5, 4).FruitCode, fcBroom);
    EXPECT_EQ(r.Grid.At(6, 4).FruitCode, fcAerosol);
    EXPECT_EQ(r.Objective, goClearTiles);
    EXPECT_EQ(r.LevelKind, lkChallenge);
    EXPECT_EQ(r.FruitColorCount, 6);
    EXPECT_EQ(r.RoundTime, 99);
    EXPECT_EQ(r.OneHammerEveryProb, 40); // a missing line keeps the default
}

TEST(LevelText, RefusesWhatTheGameCannotPlayWithTheLine) {
    std::string grid = PlainGrid;
    struct Case {
        const char* Name;
        std::string Text;
        int Line;
    } cases[] = {
        {"no grid", "RoundTime = 10\n", 0},
        {"short row", "grid\nA B C\n", 2},
        {"nine rows", grid.substr(0, grid.rfind('\n', grid.size() - 2) + 1), 10},
        {"bad cell", "grid\nA B C A B C A B C Q\n", 2},
        {"bad mark", "grid\nA B C A B C A B C Aq\n", 2},
        {"unknown field", grid + "Colours = 5\n", 12},
        {"objective 7", grid + "Objective = 7\n", 12},
        {"fruit colours 0", grid + "FruitColorCount = 0\n", 12},
        {"fruit colours 7", grid + "FruitColorCount = 7\n", 12},
        {"kind 3", grid + "LevelKind = 3\n", 12},
        {"time 0", grid + "RoundTime = 0\n", 12},
        {"not a number", grid + "RoundTime = soon\n", 12},
        {"byte too big", grid + "MaxHammersOnBoard = 256\n", 12},
        {"no target", grid + "Objective = goTargetFruits\nTargetFruitCount = 0\n", 13},
        {"clear tiles without frames", grid + "Objective = goClearTiles\n", 12},
        {"bonus stage", grid + "Objective = goBonusStage\n", 12},
        {"flowers without slots", grid + "Objective = goFindFlowers\n", 12},
        {"a blocker", "grid\nA B C A B C A B C A\nB C X B C A B C A B\n" + grid.substr(45) /* rows 3..10 */,
         3},
        {"plums with four colours",
         grid + "Objective = goCollectFruits\nFruitColorCount = 4\nTargetBananas = 5\nTargetPlums = 5\n", 15},
        {"grapes with three colours",
         grid + "FruitColorCount = 3\nObjective = goCollectFruits\nTargetGrapes = 1\n", 14},
        {"a negative target", grid + "Objective = goCollectFruits\nTargetBananas = 3\nTargetApples = -1\n",
         14},
        {"four fruit targets: more than the panel shows",
         grid +
             "Objective = goCollectFruits\nFruitColorCount = 5\nTargetBananas = 1\nTargetStrawberries = 1\n"
             "TargetApples = 1\nTargetGrapes = 1\n",
         12},
        {"the only frame on an unused tile",
         "grid\nA B C A B C A B C A\nB C A B #+ A B C A B\n" + grid.substr(45) /* rows 3..10 */ +
             "Objective = goClearTiles\n",
         3},
        {"a kind set on a tile line", grid + "TargetFruitCount = 5\nTile 2 2 ObjectKind = 9\n", 13},
        // A grid that can never make a group is refused at its "grid" line.
        {"two used tiles", "# two lockers only\ngrid\n" + Rows("A B # # # # # # # #", 1, "#"), 2},
        {"holes only", "grid\n" + Rows("_ _ _ _ _ _ _ _ _ _", 3, "#"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TLevelRecord record;
        // The sentinel shows that a refused parse leaves the output record untouched, including
        // fields set before the call.
        record.RoundTime = 4321;
        TLevelTextError error;
        EXPECT_FALSE(ParseLevelText(c.Text, record, error));
        EXPECT_EQ(error.Line, c.Line) << error.Message;
        EXPECT_FALSE(error.Message.empty());
        EXPECT_EQ(record.RoundTime, 4321);
    }
}

TEST(LevelText, FirstLevelHasFruitsWhereTheTutorialWritesThem) {
    TLevelRecord r;
    TLevelTextError error;
    // The tiles listed below are those the first level places fruit on.
    ASSERT_TRUE(ParseLevelText(ReadText(std::string(QM_SOURCE_DIR) + "/data/levels/1-01.txt"), r, error));
    const int tiles[][2] = {{4, 5}, {5, 4}, {6, 4}, {4, 4}, {5, 5}, {6, 5},
                            {5, 6}, {5, 3}, {4, 3}, {5, 2}, {3, 4}};
    for (auto t : tiles) EXPECT_EQ(r.Grid.At(t[0], t[1]).ObjectKind, okFruit) << t[0] << "," << t[1];
}

TEST(LevelText, BuiltLevelFilesMatchTheirSources) {
    fs::path levels = TestGameDir() / "Levels";
    // The built files live under TestGameDir()/Levels; without 1-01.fll the comparison is skipped,
    // not failed.
    if (!fs::exists(levels / "1-01.fll")) GTEST_SKIP() << "levels not built";
    for (const auto& e : fs::directory_iterator(std::string(QM_SOURCE_DIR) + "/data/levels")) {
        if (e.path().extension() != ".txt") continue;
        SCOPED_TRACE(e.path().string());
        TLevelRecord source, built;
        TLevelTextError error;
        ASSERT_TRUE(ParseLevelText(ReadText(e.path()), source, error));
        std::string message;
        // Each built file is matched by stem: 1-01.txt against Levels/1-01.fll.
        ASSERT_EQ(ReadLevelFile((levels / (e.path().stem().string() + ".fll")).string(), built, message),
                  lrOk)
            << message;
        EXPECT_EQ(Encode(built), Encode(source));
    }
}
