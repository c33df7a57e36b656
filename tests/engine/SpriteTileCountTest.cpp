/*
 * Checks TSpriteTileCount against the image manifest read from QM_IMAGE_MANIFEST. A fresh table
 * must hold the manifest's tile table row for row and in the same order, with no entry marked
 * Used. Lookup must answer every manifest name with its columns and rows, and answer any other
 * name with 1 by 1. Lookup marks only the entry it finds as Used, the first of two entries with
 * the same name wins, and Add cuts names to 80 characters.
 */
#include "engine/SpriteTileCount.h"

#include <gtest/gtest.h>

#include "ImageManifest.h"

namespace {

// The image manifest the table is generated from.
TImageManifest Manifest() {
    TImageManifest manifest;
    std::vector<std::string> errors;
    // The test fails here if the manifest cannot be loaded, and the first error is printed with
    // the failure.
    EXPECT_TRUE(LoadImageManifest(QM_IMAGE_MANIFEST, manifest, errors)) << errors.front();
    return manifest;
}

} // namespace

TEST(SpriteTileCount, HoldsTheManifestsTableInItsOrder) {
    TImageManifest manifest = Manifest();
    // The rows come in the manifest's own order, and the table must match that order position by
    // position.
    auto rows = manifest.TileTable();
    ASSERT_FALSE(rows.empty());
    TSpriteTileCount table;
    ASSERT_EQ(table.Count(), int(rows.size()));
    for (int i = 0; i < table.Count(); ++i) {
        const TSpriteTileCountEntry& e = table.Entry(i);
        EXPECT_EQ(e.Name, rows[i]->Name) << "place " << i + 1;
        EXPECT_EQ(e.Columns, rows[i]->Cols) << e.Name;
        EXPECT_EQ(e.Rows, rows[i]->Rows) << e.Name;
        // Nothing has been looked up yet, so no entry may be marked Used.
        EXPECT_FALSE(e.Used) << e.Name;
    }
}

TEST(SpriteTileCount, LooksUpEveryManifestPictureByExactName) {
    TSpriteTileCount table;
    for (const TManifestImage& image : Manifest().Images) {
        // Both values start at -1, which proves that Lookup writes both outputs.
        int cols = -1, rows = -1;
        table.Lookup(image.Name, cols, rows);
        EXPECT_EQ(cols, image.Cols) << image.Name;
        EXPECT_EQ(rows, image.Rows) << image.Name;
    }
    // Names match byte for byte; anything else is one pattern.
    const TSpriteTileCountEntry& first = table.Entry(0);
    // Three near misses are built from a real name: an all-lowercase copy, the name with one extra
    // letter, and an empty string.
    std::string lower = first.Name, longer = first.Name + "s";
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string& name : {lower, longer, std::string("NoSuchPicture"), std::string()}) {
        int cols = -1, rows = -1;
        table.Lookup(name, cols, rows);
        // A name that does not match falls back to 1 column and 1 row, meaning the picture is a
        // single pattern.
        EXPECT_EQ(cols, 1) << name;
        EXPECT_EQ(rows, 1) << name;
    }
}

TEST(SpriteTileCount, LookupMarksOnlyTheFoundEntryUsed) {
    TSpriteTileCount table;
    ASSERT_GE(table.Count(), 2);
    int c, r;
    table.Lookup(table.Entry(1).Name, c, r);
    EXPECT_FALSE(table.Entry(0).Used);
    EXPECT_TRUE(table.Entry(1).Used);
    for (int i = 2; i < table.Count(); ++i) EXPECT_FALSE(table.Entry(i).Used) << table.Entry(i).Name;
}

TEST(SpriteTileCount, FirstEntryOfADuplicateNameWins) {
    TSpriteTileCount table;
    const TSpriteTileCountEntry first = table.Entry(0);
    // The copy goes at the end of the table with different sizes, so a lookup that returned the
    // wrong entry would show up in the values.
    table.Add(first.Name, first.Columns + 1, first.Rows + 1);
    int c, r;
    table.Lookup(first.Name, c, r);
    EXPECT_EQ(c, first.Columns);
    EXPECT_EQ(r, first.Rows);
    // Lookup stops at the first match, so the later duplicate is never marked Used.
    EXPECT_FALSE(table.Entry(table.Count() - 1).Used);
}

TEST(SpriteTileCount, AddCutsNamesAtEightyCharacters) {
    TSpriteTileCount table;
    table.Add(std::string(90, 'N'), 2, 3);
    // 90 characters go in and the first 80 are kept.
    EXPECT_EQ(table.Entry(table.Count() - 1).Name, std::string(80, 'N'));
}
