#include "engine/SpriteTileCount.h"

#include <gtest/gtest.h>

TEST(SpriteTileCount, LookupTable) {
    TSpriteTileCount table;
    struct Case {
        const char* name;
        int columns, rows;
    } cases[] = {
        {"SpecialLockerMark", 6, 1}, {"ShuffleWave", 1, 6},        {"LockerPieces", 6, 3},
        {"GlobalFontWhite", 92, 1},  {"LoadingBarFillEdge", 4, 1}, {"BuySlotIcons", 10, 3},
        {"Trophies", 7, 3},          {"FlowerButterfly3", 1, 5},   {"LadyBug", 10, 3},
        {"TutorialIcons", 1, 10},    {"WhiteRect", 1, 1},          {"lockers", 1, 1}, // case matters
    };
    for (const Case& c : cases) {
        int cols = -1, rows = -1;
        table.Lookup(c.name, cols, rows);
        EXPECT_EQ(cols, c.columns) << c.name;
        EXPECT_EQ(rows, c.rows) << c.name;
    }
}

TEST(SpriteTileCount, FixedOrderAndUsedFlag) {
    TSpriteTileCount table;
    ASSERT_EQ(table.Count(), 229);
    EXPECT_EQ(table.Entry(0).Name, "SpecialLockerMark");
    EXPECT_EQ(table.Entry(93).Name, "ChangePlayerLink");
    EXPECT_EQ(table.Entry(158).Name, "LoadingBarFillEdge");
    EXPECT_EQ(table.Entry(228).Name, "FlowerButterfly3");
    for (int i = 0; i < table.Count(); ++i) {
        EXPECT_FALSE(table.Entry(i).Used);
        EXPECT_LE(table.Entry(i).Name.size(), 80u);
        EXPECT_GE(table.Entry(i).Columns, 1);
        EXPECT_GE(table.Entry(i).Rows, 1);
    }
    int c, r;
    table.Lookup("Score", c, r);
    EXPECT_TRUE(table.Entry(52).Used);
    EXPECT_EQ(table.Entry(52).Name, "Score");
    EXPECT_FALSE(table.Entry(53).Used);
}

TEST(SpriteTileCount, FirstEntryOfADuplicateNameWins) {
    TSpriteTileCount table;
    table.Add("Score", 2, 2);
    int c, r;
    table.Lookup("Score", c, r);
    EXPECT_EQ(c, 10);
    EXPECT_EQ(r, 1);
}
