#pragma once
// TNameList: the six player slots of "Names.dat" and the list that shows
// them in the player window. The names fill slots 1..k without gaps; each is
// a safe player name (progress/PlayerNames.h), upper-cased, and no two are
// the same name in any letter case. While the list has names, the selected
// slot is one of them.

#include <array>
#include <string>

#include "engine/GameTypes.h"
#include "progress/SaveFiles.h"
#include "progress/SaveRecords.h"

class TVortanImageList;
class TVortanFont;

class TNameList {
public:
    TVortanImageList* VrtImgList = nullptr;
    // The screen text font the names are drawn in.
    TVortanFont* Font = nullptr;
    int Left = 0, Top = 0;
    std::string FileName; // full path of Names.dat
    int VertGap = 28;
    int ListWidth = 238;

    // Stores the name (font code) trimmed, upper-cased and cut to 16
    // characters in the first empty slot and selects it; nothing when the
    // list is full. Callers check ContainsName and the name's rules first.
    void AddName(const std::string& Name);
    // Empties the selected slot, moves the later names up and selects the
    // nearest name at or above the old place; an emptied list keeps the index.
    void DeleteSelected();
    // The name as AddName would store it is in the list (any letter case).
    // An empty name matches an empty slot.
    bool ContainsName(const std::string& Name) const;
    bool IsFull() const;
    bool IsEmpty() const;
    int Count() const;
    // The selected slot's name; empty when that slot is empty.
    const std::string& SelectedName() const { return FNames[FItemIndex - 1]; }
    const std::string& Name(int Slot) const { return FNames[Slot - 1]; }
    int ItemIndex() const { return FItemIndex; }
    // Selects slot n (1..6); a slot past the last name selects the last name.
    void SetSelectedIndex(int n);
    // The slot holding the name, 0 when none.
    int IndexOf(const std::string& Name) const;

    // Over the list: a press on a name selects it; the hand shows over names.
    void MouseDown(int X, int Y, TMouseButton Button);
    bool MouseOver(int X, int Y) const;
    void UpdateAndDraw();

    // Reads the file (missing: an empty list and an empty file). Slots that
    // are not safe names, or repeat a name, count as empty and the names
    // move up; the file is then kept as "Names.dat.bak" before it is written.
    // False with a message when the empty file could not be made.
    bool Load(std::string& Error);
    // Writes the six slots (at program end). False with a message; the file
    // there is then untouched.
    bool Save(std::string& Error);
    // The slots as the file holds them.
    std::vector<uint8_t> Encode() const { return EncodeNameList(FNames); }

private:
    int RowAt(int X, int Y) const;

    std::array<std::string, NameSlotCount> FNames;
    int FItemIndex = 1;
    TRecordFile FFile;
};
