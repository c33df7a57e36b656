/*
 * Tests a six-slot list of player names. Adding trims, upper-cases and selects the new name, and
 * deleting pulls the later names up. The selection is moved onto a filled slot when one exists, a
 * press picks a row, drawing lays a bar under the selected row, and Load and Save round-trip a
 * file. The helpers build a list, read every slot, and turn UTF-8 text into the font code the list
 * stores.
 */
#include "progress/NameList.h"

#include "engine/GameFontCode.h"
#include "engine/RecordingImageList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Names are added in order, and each add selects the newest, so the returned list has its last
// name selected.
TNameList ListOf(std::initializer_list<const char*> names) {
    TNameList list;
    for (const char* n : names) list.AddName(n);
    return list;
}

std::vector<std::string> Names(const TNameList& list) {
    std::vector<std::string> out;
    // Slots run from 1 to NameSlotCount and empty ones read as "", so the vector always has
    // NameSlotCount entries and trailing blanks show free slots.
    for (int i = 1; i <= NameSlotCount; ++i) out.push_back(list.Name(i));
    return out;
}

// Utf8ToFontCode writes into an out parameter; this wrapper lets expected values be written
// inline.
std::string Code(const std::string& utf8) {
    std::string code;
    Utf8ToFontCode(utf8, code);
    return code;
}

} // namespace

TEST(NameList, AddTrimsUpperCasesAndSelects) {
    TNameList list;
    EXPECT_TRUE(list.IsEmpty());
    list.AddName("  anna lee ");
    list.AddName(Code("мила"));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"ANNA LEE", Code("МИЛА"), "", "", "", ""}));
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(list.SelectedName(), Code("МИЛА"));
    // The argument is normalized the same way as an added name, so case and outer blanks don't
    // matter, but a mere prefix such as "ANNA" doesn't match.
    EXPECT_TRUE(list.ContainsName("Anna Lee"));
    EXPECT_TRUE(list.ContainsName(Code(" Мила")));
    EXPECT_FALSE(list.ContainsName("ANNA"));
    // An empty name matches an empty slot, as long as one is free.
    EXPECT_TRUE(list.ContainsName(""));
}

TEST(NameList, SixNamesFillIt) {
    TNameList list = ListOf({"A", "B", "C", "D", "E", "F"});
    EXPECT_TRUE(list.IsFull());
    // Adding to a full list is ignored: the count stays 6 and "G" is never found.
    list.AddName("G");
    EXPECT_EQ(list.Count(), 6);
    EXPECT_FALSE(list.ContainsName("G"));
    // With no free slot left, the empty name matches nothing.
    EXPECT_FALSE(list.ContainsName(""));
}

TEST(NameList, DeletingMovesTheLaterNamesUp) {
    TNameList list = ListOf({"A", "B", "C", "D", "E"});
    list.SetSelectedIndex(3);
    // Deleting slot 3 pulls D and E up, so index 3 now holds D.
    list.DeleteSelected();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"A", "B", "D", "E", "", ""}));
    EXPECT_EQ(list.ItemIndex(), 3);
    EXPECT_EQ(list.SelectedName(), "D");
    // The last name: the selection moves up to the one above.
    list.SetSelectedIndex(4);
    // Slot 4 is the last filled one; after deleting it, index 4 would be empty, so the selection
    // drops to 3.
    list.DeleteSelected();
    EXPECT_EQ(list.ItemIndex(), 3);
    TNameList one = ListOf({"A"});
    one.DeleteSelected();
    EXPECT_TRUE(one.IsEmpty());
    EXPECT_EQ(one.ItemIndex(), 1);
    EXPECT_EQ(one.SelectedName(), "");
}

TEST(NameList, TheSelectionNeverRestsOnAnEmptySlot) {
    TNameList list = ListOf({"A", "B", "C"});
    // Any index off the filled rows, whether past them (6) or below them (0), lands on the last
    // filled slot, here 3.
    list.SetSelectedIndex(6);
    EXPECT_EQ(list.ItemIndex(), 3);
    list.SetSelectedIndex(0);
    EXPECT_EQ(list.ItemIndex(), 3);
    list.SetSelectedIndex(2);
    EXPECT_EQ(list.ItemIndex(), 2);
    TNameList empty;
    empty.SetSelectedIndex(4); // nothing to rest on: kept
    EXPECT_EQ(empty.ItemIndex(), 4);
}

TEST(NameList, ThePressSelectsANameRowAndNothingElse) {
    TNameList list = ListOf({"A", "B", "C"});
    list.Left = 152;
    list.Top = 155;
    // Left 152 and Top 155 with rows 28 pixels tall: row 1 is y 155..182 and row 2 starts at 183.
    // The list spans x 152..390. y 240 falls in row 4, which is empty, so it neither selects nor
    // counts as over.
    const struct {
        int X, Y;
        int Selected;
        bool Over;
    } cases[] = {
        {160, 155, 1, true},  {160, 182, 1, true},  {160, 183, 2, true},  {390, 230, 3, true},
        {160, 240, 3, false}, {391, 160, 3, false}, {151, 160, 3, false}, {160, 154, 3, false},
    };
    for (const auto& c : cases) {
        // A press that misses keeps the selection from the previous case, which is why the misses
        // expect 3.
        list.MouseDown(c.X, c.Y, mbLeft);
        EXPECT_EQ(list.ItemIndex(), c.Selected) << c.X << "," << c.Y;
        EXPECT_EQ(list.MouseOver(c.X, c.Y), c.Over) << c.X << "," << c.Y;
    }
    list.MouseDown(160, 160, mbRight);
    EXPECT_EQ(list.ItemIndex(), 3);
}

TEST(NameList, DrawsTheBarUnderTheSelectedName) {
    TRecordingImageList images;
    TNameList list = ListOf({"A", "B"});
    list.VrtImgList = &images;
    list.Left = 152;
    list.Top = 155;
    list.UpdateAndDraw();
    const TDrawCall* bar = images.LastOf("NameListSelection");
    ASSERT_TRUE(bar);
    // The bar sits 25 pixels left of Left (152 - 25 = 127). Its y is Top plus one row for the
    // second, selected name, minus 10.
    EXPECT_EQ(bar->X, 127);
    EXPECT_EQ(bar->Y, 155 + 28 - 10);
    EXPECT_EQ(bar->Alpha(), 150);
    images.Clear();
    TNameList empty;
    empty.VrtImgList = &images;
    empty.UpdateAndDraw();
    EXPECT_FALSE(images.LastOf("NameListSelection"));
}

TEST(NameList, LoadAndSave) {
    // A folder per process id keeps parallel runs from sharing a file.
    const fs::path folder = fs::temp_directory_path() / ("qm-namelist-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string file = (folder / "Names.dat").string();
    TNameList list;
    list.FileName = file;
    std::string error;
    // Missing: an empty list and an empty file.
    ASSERT_TRUE(list.Load(error)) << error;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(fs::file_size(file), 0u);
    list.AddName(Code("Мила"));
    list.AddName("Bob");
    ASSERT_TRUE(list.Save(error)) << error;
    // The two names always give this fixed size; comparing Encode() confirms that every byte
    // survives the round trip.
    EXPECT_EQ(fs::file_size(file), 102u);
    TNameList again;
    again.FileName = file;
    ASSERT_TRUE(again.Load(error));
    EXPECT_EQ(Names(again), Names(list));
    EXPECT_EQ(again.Encode(), list.Encode());
    EXPECT_FALSE(fs::exists(file + ".bak"));
    // A short file is an empty list, kept as the backup when the list is written.
    std::ofstream(file, std::ios::binary) << "\x04"
                                             "ANNA";
    // The 5-byte file loads as an empty list without an error; saving over it moves the old bytes
    // to Names.dat.bak unchanged.
    TNameList damaged;
    damaged.FileName = file;
    ASSERT_TRUE(damaged.Load(error));
    EXPECT_TRUE(damaged.IsEmpty());
    damaged.AddName("ZED");
    ASSERT_TRUE(damaged.Save(error));
    EXPECT_EQ(fs::file_size(file + ".bak"), 5u);
    fs::remove_all(folder);
}
