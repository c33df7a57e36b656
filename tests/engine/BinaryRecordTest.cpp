// Records that state their layout once: one list gives the size, the bytes
// both ways, the ranges and the "Name = value" text form.
#include "engine/BinaryRecord.h"

#include <gtest/gtest.h>

namespace {

// A Mode value is an index into this list: 0 is shown as mdWindowed and 1 as mdFullScreen.
const char* const ModeNames[] = {"mdWindowed", "mdFullScreen"};

// A record with a field of every kind, shaped like the small machine-wide
// files (a name slot, switches, volumes, padding kept as read).
struct TEntry {
    // An entry takes 4 bytes for Score and 1 for Medal, 5 in all, which is the 2 * 5 in the size
    // check below.
    int32_t Score = 0;
    uint8_t Medal = 0;
    // One Layout list drives every operation: each visitor V walks the same fields of record R in
    // the same order.
    template <class V, class R> static constexpr void Layout(V& v, R& r) {
        v.I32("Score", r.Score);
        v.U8("Medal", r.Medal, TFieldInfo::Range(0, 3));
    }
};

struct TSampleRecord {
    bool Sound = true;
    uint8_t Mode = 1;
    std::array<uint8_t, 2> Padding{};
    int32_t Volume = 80;
    int32_t Slots = 3;
    // A text field takes one length byte plus a fixed 16-byte slot, the 17 in the size check.
    std::string Name = "VODUZ";
    std::array<uint8_t, 4> Flags{};
    std::array<int32_t, 3> Times{};
    std::array<TEntry, 2> Entries{};
    template <class V, class R> static constexpr void Layout(V& v, R& r) {
        v.Bool("Sound", r.Sound);
        // Named fields show their value as a name from the list, and their upper bound is the
        // list's last index.
        v.U8("Mode", r.Mode, TFieldInfo::Named(ModeNames));
        // Reserved bytes are kept as read, shown as hex, and left out of the text form while they
        // are zero.
        v.Reserved("Padding", r.Padding);
        v.I32("Volume", r.Volume, TFieldInfo::Range(0, 100));
        // Held(1, 6) lets HoldRecordRanges clamp the value into range instead of reporting it.
        v.I32("Slots", r.Slots, TFieldInfo::Held(1, 6));
        v.Text("Name", r.Name, 16);
        v.Bytes("Flags", r.Flags);
        v.I32s("Times", r.Times);
        v.Records("Entries", r.Entries);
    }
};
// Offsets follow from this sum: Volume at 4, Slots at 8, the Name length at 12 and its slot at 13,
// Flags at 29, Times at 33 and Entries at 45, for 55 bytes in all.
static_assert(RecordSize<TSampleRecord>() == 1 + 1 + 2 + 4 + 4 + 17 + 4 + 12 + 2 * 5);

} // namespace

TEST(BinaryRecord, BytesFollowTheLayoutLittleEndianAndRoundTrip) {
    TSampleRecord r;
    r.Sound = true;
    r.Mode = 1;
    r.Padding = {0xAB, 0xCD};
    r.Volume = 0x01020304;
    r.Slots = -2;
    r.Name = "ANNA";
    r.Flags = {1, 0, 1, 1};
    r.Times = {7, -1, 300};
    r.Entries[1].Score = 5120;
    r.Entries[1].Medal = 2;
    const std::vector<uint8_t> b = EncodeRecord(r);
    ASSERT_EQ(b.size(), RecordSize<TSampleRecord>());
    // Volume 0x01020304 is written as 4 3 2 1. Slots -2 is written as FE FF FF FF. Then comes the
    // name length 4 and the letters ANNA.
    const std::vector<uint8_t> head = {1,    1,    0xAB, 0xCD, 4,   3,   2,   1,  0xFE,
                                       0xFF, 0xFF, 0xFF, 4,    'A', 'N', 'N', 'A'};
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + long(head.size())), head);
    // Byte 17 is the first byte after "ANNA" in the name slot.
    EXPECT_EQ(b[13 + 4], 0) << "the rest of the name slot is zero";
    EXPECT_EQ(b[29], 1);        // Flags[0]
    EXPECT_EQ(b[33 + 4], 0xFF); // Times[1] = -1
    // Entries[1] starts at 45 + 5 = 50. 5120 is written low byte first, giving 00 then 14.
    EXPECT_EQ(b[45 + 5], 0x00); // Entries[1].Score, 5120 = 0x1400
    EXPECT_EQ(b[45 + 6], 0x14);
    EXPECT_EQ(b[45 + 9], 2); // Entries[1].Medal
    TSampleRecord back;
    // Decoding replaces the earlier name rather than appending to it.
    back.Name = "OLD";
    DecodeRecord(b.data(), back);
    EXPECT_EQ(EncodeRecord(back), b);
    EXPECT_EQ(back.Name, "ANNA");
    EXPECT_EQ(back.Entries[1].Score, 5120);
}

TEST(BinaryRecord, TextSlotsAndBooleansReadSafely) {
    std::vector<uint8_t> b = EncodeRecord(TSampleRecord{});
    b[0] = 7;    // any nonzero byte is true
    // The length byte is at offset 12. A length above 16 is read as the full slot, never past it.
    b[12] = 200; // a length beyond the slot reads the whole slot
    TSampleRecord r;
    DecodeRecord(b.data(), r);
    EXPECT_TRUE(r.Sound);
    EXPECT_EQ(r.Name.size(), 16u);
    // On encoding, a 40-character name is cut to 16, and 16 becomes the length byte.
    r.Name = std::string(40, 'Z'); // too long: written cut to the slot
    b = EncodeRecord(r);
    EXPECT_EQ(b[12], 16);
    EXPECT_EQ(b.size(), RecordSize<TSampleRecord>());
}

TEST(BinaryRecord, RangesAreCheckedOrHeld) {
    TSampleRecord r;
    // An empty string means every field is in range.
    EXPECT_EQ(RecordRangeProblem(r), "");
    r.Slots = 9;
    EXPECT_EQ(RecordRangeProblem(r), "Slots 9 is not 1..6") << "a held value out of range still counts";
    // Hold clamps Slots from 9 to 6 and reports nothing, since held fields are not errors there.
    EXPECT_EQ(HoldRecordRanges(r), "");
    EXPECT_EQ(r.Slots, 6);
    r.Volume = 101;
    // Range fields are still reported by HoldRecordRanges.
    EXPECT_EQ(HoldRecordRanges(r), "Volume 101 is not 0..100");
    r.Volume = 50;
    r.Mode = 2;
    // Mode has two names, so its bound is 1.
    EXPECT_EQ(RecordRangeProblem(r), "Mode 2 is above 1");
    r.Mode = 0;
    r.Entries[0].Medal = 4;
    EXPECT_EQ(RecordRangeProblem(r), "Medal 4 is above 3") << "nested records are checked too";
}

TEST(BinaryRecord, TextFormNamesEveryValue) {
    TSampleRecord r;
    r.Padding = {0, 0x0F};
    // Only the scalar and reserved fields appear here. Name, Flags, Times and Entries are not
    // listed.
    const auto values = RecordNamedValues(r);
    std::vector<std::string> lines;
    for (const TNamedValue& v : values) lines.push_back(v.Name + " = " + v.Value);
    // Reserved bytes appear as two-digit lower-case hex separated by spaces.
    const std::vector<std::string> expected = {"Sound = 1", "Mode = mdFullScreen", "Padding = 00 0f",
                                               "Volume = 80", "Slots = 3"};
    EXPECT_EQ(lines, expected);
    r.Padding = {0, 0};
    EXPECT_EQ(RecordNamedValues(r).size(), 4u) << "zero reserved bytes are left out";

    // SetRecordNamedValue has three results. svSet means the value was taken. svBadValue comes
    // with a problem text. svUnknownName is given for a name the text form does not list,
    // including text and array fields.
    struct Case {
        const char* Name;
        const char* Value;
        TSetValueResult Result;
        const char* Problem;
    } cases[] = {
        {"Mode", "mdWindowed", svSet, ""},
        {"Mode", "1", svSet, ""},
        {"Mode", "mdTiny", svBadValue, "Mode: not a value: mdTiny"},
        {"Volume", "101", svBadValue, "Volume must be 0..100, not 101"},
        {"Volume", "", svBadValue, "Volume: not a value: "},
        {"Slots", "7", svBadValue, "Slots must be 1..6, not 7"},
        {"Sound", "2", svBadValue, "Sound must be 0..1, not 2"},
        {"Padding", "1 ff", svSet, ""},
        {"Padding", "1 2 3", svBadValue, "Padding takes up to 2 hex bytes"},
        {"Padding", "zz", svBadValue, "Padding takes up to 2 hex bytes"},
        {"Colour", "1", svUnknownName, ""},
        {"Name", "ANNA", svUnknownName, ""}, // texts and arrays have their own notation
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " = " + c.Value);
        TSampleRecord s;
        std::string problem;
        EXPECT_EQ(SetRecordNamedValue(s, c.Name, c.Value, problem), c.Result);
        EXPECT_EQ(problem, c.Problem);
    }
    TSampleRecord s;
    std::string problem;
    // "1 ff" fills Padding[0] with 1 and Padding[1] with 0xFF.
    ASSERT_EQ(SetRecordNamedValue(s, "Padding", "1 ff", problem), svSet);
    EXPECT_EQ(s.Padding[0], 1);
    EXPECT_EQ(s.Padding[1], 0xFF);
}
