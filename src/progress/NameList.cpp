/*
 * Keeps the six name slots in memory, edits and selects them, hit-tests and draws them as a list,
 * and reads and writes them through a record file. AddName and DeleteSelected keep the names
 * packed into the first slots, which Count, RowAt and SetSelectedIndex rely on. FItemIndex is
 * 1-based throughout, and Load and Save each set the file's path from FileName before using it.
 */
#include "progress/NameList.h"

#include "engine/VortanFont.h"
#include "engine/VortanImageList.h"
#include "progress/PlayerNames.h"

void TNameList::AddName(const std::string& Name) {
    // Slots fill in order, so the first empty slot is the one just after the last name; a full
    // list leaves both the names and the selection unchanged.
    for (int slot = 1; slot <= NameSlotCount; ++slot)
        if (FNames[slot - 1].empty()) {
            FNames[slot - 1] = NormalizePlayerName(Name);
            FItemIndex = slot;
            return;
        }
}

void TNameList::DeleteSelected() {
    // Every later name shifts up one, and then the last slot is always emptied. Example: with
    // A,B,C and slot 3 selected, the list becomes A,B and the selection falls back to slot 2.
    for (int i = FItemIndex - 1; i < NameSlotCount - 1; ++i) FNames[i] = FNames[i + 1];
    FNames[NameSlotCount - 1].clear();
    for (int slot = FItemIndex; slot >= 1; --slot)
        if (!FNames[slot - 1].empty()) {
            FItemIndex = slot;
            return;
        }
}

bool TNameList::ContainsName(const std::string& Name) const {
    const std::string name = NormalizePlayerName(Name);
    // Empty slots are compared too, so a name that normalizes to nothing reports true while any
    // slot is free.
    for (const std::string& stored : FNames)
        if (SamePlayerName(stored, name)) return true;
    return false;
}

int TNameList::IndexOf(const std::string& Name) const {
    for (int slot = 1; slot <= NameSlotCount; ++slot)
        if (!FNames[slot - 1].empty() && SamePlayerName(FNames[slot - 1], Name)) return slot;
    return 0;
}

bool TNameList::IsFull() const {
    return Count() == NameSlotCount;
}

bool TNameList::IsEmpty() const {
    return Count() == 0;
}

int TNameList::Count() const {
    int count = 0;
    for (const std::string& name : FNames) count += !name.empty();
    return count;
}

void TNameList::SetSelectedIndex(int n) {
    if (n < 1 || n > NameSlotCount) return;
    FItemIndex = n;
    // The selection never rests on an empty slot while there are names.
    const int count = Count();
    if (count > 0 && FItemIndex > count) FItemIndex = count;
}

int TNameList::RowAt(int X, int Y) const {
    // The area ends Count()*VertGap below Top, so a point on that bottom edge gives row Count()+1,
    // which is an empty slot or 7, and the result is 0. Example: Top 100, gap 28 and Y 157 give
    // 57/28+1 = row 3.
    if (X < Left || X > Left + ListWidth || Y < Top || Y > Top + Count() * VertGap) return 0;
    const int row = (Y - Top) / VertGap + 1;
    return row >= 1 && row <= NameSlotCount && !FNames[row - 1].empty() ? row : 0;
}

bool TNameList::MouseOver(int X, int Y) const {
    return X >= Left && X <= Left + ListWidth && Y >= Top && Y <= Top + Count() * VertGap;
}

void TNameList::MouseDown(int X, int Y, TMouseButton Button) {
    if (Button != mbLeft) return;
    if (const int row = RowAt(X, Y)) FItemIndex = row;
}

void TNameList::UpdateAndDraw() {
    // An empty list has nothing to highlight.
    if (VrtImgList && !IsEmpty())
        VrtImgList->DrawRGBA("NameListSelection", float(Left - 25),
                             float((FItemIndex - 1) * VertGap + Top - 10), 0, 0, 0, 1, 1, 255, 255, 255, 150,
                             0, 0);
    if (!Font) return;
    Font->BeginText();
    for (int slot = 1; slot <= NameSlotCount; ++slot)
        if (!FNames[slot - 1].empty())
            Font->TextOut(Left - 8, (slot - 1) * VertGap + Top + 4, PlayerNameToUtf8(FNames[slot - 1]));
    Font->EndText();
}

bool TNameList::Load(std::string& Error) {
    FFile.Path = FileName;
    FNames = {};
    std::vector<uint8_t> bytes;
    const TFileReadStatus status = FFile.Read(NameListRecordSize, bytes);
    if (status == frMissing) {
        // The list starts empty, and so does its file.
        if (!FFile.Write({}, Error)) return false;
        return true;
    }
    const TNameListRead read = ReadNameList(bytes.data(), bytes.size());
    FNames = read.Names;
    if (read.Repaired) FFile.MarkRepaired();
    SetSelectedIndex(FItemIndex);
    return true;
}

bool TNameList::Save(std::string& Error) {
    FFile.Path = FileName;
    return FFile.Write(Encode(), Error);
}
