#pragma once
// TShopItemList: the garden shop's catalogue of 29 kinds of item in 4 tabs of
// 16 slots, which of them the player's progress has made available and which
// are bought, and the scrolled list of one tab that the shop window shows
// three rows of. Some kinds come in two or three variants; the list shows the
// lowest variant not bought, which stands for its set. A few kinds wait for
// others (the castle's parts for its base, the fairies for the faced oak).
//
// Buying raises OnItemBought; the owner takes the money and places the item.
// The list refuses what the player cannot afford even when asked to buy it,
// so no stale button and no odd stored money can take the money below 0.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "progress/GardenItems.h"

class TVortanImageList;
class TGlobalGameText;

struct TShopSlot {
    bool Exists = false; // the catalogue fills this slot
    TQuennaIslandItemType ItemType = aiNone;
    std::string Name, Caption; // font code
    int32_t Price = 0;
    uint8_t Icon = 0; // frame + 1 of "BuySlotIcons"
    bool Available = false;
    bool Affordable = false;
    bool Bought = false;
    bool Pending = false;   // a kind it waits for is not all bought
    uint8_t VariantSet = 0; // 0 single item; 1..14 the set of its variants
    uint8_t GroupIdx = 0;   // variant 1..3, 0 for single items
    uint8_t Points = 0;     // garden progress points
};

class TShopItemList {
public:
    static constexpr int TabCount = 4;
    static constexpr int SlotsPerTab = 16;
    static constexpr int VisibleRows = 3;
    static constexpr int TotalPoints = 160;

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    TGlobalGameText* GlobGameText = nullptr;
    // The first row's top-left; the window moves it with itself.
    int FirstSlotLeft = 250, FirstSlotTop = 154;
    int SlotGap = 98;
    // After every rebuild, once per visible row 1..3: whether the row shows
    // an item, whether its price is affordable and whether it waits for
    // another kind.
    std::function<void(int SlotIdx, bool BuyAvail, bool BuyEnabled, bool BuyPending)> OnUpdateSlotButtons;
    std::function<void(TQuennaIslandItemType AItemType, int AGroupIdx, int AItemPrice)> OnItemBought;
    std::function<void()> OnListChange;

    TShopItemList();

    // The names, captions and the window's words from the game texts (they
    // are read at start-up, after the components exist).
    void LoadTexts();

    // Tab 1..4, slot 1..16; any other gives an empty slot.
    const TShopSlot& Slot(int Tab, int Index) const;

    // The shown tab (clamped to 1..4); its list is rebuilt from the top.
    void SetTab(int ATab);
    int Tab() const { return FTab; }
    void ScrollUp() { ScrollTo(FFirst - 1); }
    void ScrollDown() { ScrollTo(FFirst + 1); }
    // The first visible row's list position, held within 1..LastScrollPos().
    void ScrollTo(int Position);
    int ScrollPos() const { return FFirst; }
    int LastScrollPos() const { return FListCount - 1 > 1 ? FListCount - 1 : 1; }
    int ListCount() const { return FListCount; }
    // The tracker's step count: the rows to scroll past; 0 or below when
    // everything fits.
    int StepCount() const { return FListCount - 2; }
    // The slot shown in visible row 1..3; nullptr for an empty row.
    const TShopSlot* VisibleSlot(int Row) const;

    // The buy button of visible row 1..3. Nothing happens (false) for an
    // empty row, one not available, bought, waiting for another kind, or
    // dearer than Money.
    bool BuyRow(int Row, int Money);
    // Affordable and Pending of every slot, for this money.
    void RefreshAffordability(int Money);

    // Every slot of the kind becomes available; the tab of the last slot
    // that was not before, or 0 when none was new.
    int MakeTypeAvailable(TQuennaIslandItemType Type);
    void MakeAllAvailable();
    // A won round of (Island, Level): every kind tied to a level of an
    // earlier island, or to levels 1..Level of this one, becomes available.
    // The tab of the last slot newly available (in the levels' order), or 0.
    int UnlockForLevel(int Island, int Level);

    bool AnyAvailable(TQuennaIslandItemType Type) const;
    bool AnyBought(TQuennaIslandItemType Type) const;
    // Every slot of the kind is bought (true for a kind without a slot).
    bool AllBought(TQuennaIslandItemType Type) const;
    bool TabAllBought(int ATab) const;
    // The tab holds an available item, not waiting and not bought, that Money buys.
    bool TabHasBuyable(int ATab, int Money) const;
    // The tab the shop opens on after LastTab was shown.
    int TabToOpen(int LastTab) const;
    // Bought points x 100 / TotalPoints, truncated.
    int GardenPercentage() const;

    // The 64 pairs of Available and Bought, tab-major; pairs of slots the
    // catalogue does not fill are kept as they were read.
    void ExportFlags(std::array<uint8_t, 128>& Flags) const;
    void ImportFlags(const std::array<uint8_t, 128>& Flags);

    // The visible rows, or the message of a tab with nothing to buy.
    void UpdateAndDraw();

private:
    void Rebuild();
    void RaiseRowEvents();
    void DrawRow(const TShopSlot& S, int X, int Y);
    TShopSlot& At(int Tab, int Index) { return FSlots[size_t(Tab - 1)][size_t(Index - 1)]; }
    const std::string& PendingLine(const TShopSlot& S, int Line) const;

    std::array<std::array<TShopSlot, SlotsPerTab>, TabCount> FSlots{};
    std::array<uint8_t, 128> FStored{};
    int FTab = 1;
    std::array<int, SlotsPerTab> FList{}; // slot indices of the shown tab
    int FListCount = 0;
    int FFirst = 1;
    std::string FLockedWord, FEmptyLines[2];
    // The two requirement lines of each group: roof and bridge; tower; logo
    // and flags; small fairies.
    std::string FPendingLines[4][2];
};
