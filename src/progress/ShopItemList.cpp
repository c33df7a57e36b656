/*
 * Keeps the shop's fixed grid of tabs and slots with each item's state, and draws the visible part
 * of the current tab. The constructor fills the slots from the Catalogue table, and LoadTexts
 * gives each slot its name and caption from the game texts. Slots become available through level
 * unlocks or ImportFlags and bought through BuyRow; RefreshAffordability then derives Affordable
 * and Pending from the money and the purchases. Rebuild turns the current tab into FList, the slot
 * numbers to show, and scrolling picks which of them fill the visible rows. Callbacks report
 * row-button states, list changes and purchases to the owner.
 */
#include "progress/ShopItemList.h"

#include <algorithm>
#include <cmath>

#include "engine/GameTexts.h"
#include "engine/GlobalGameText.h"
#include "engine/VortanImageList.h"

namespace {

// One catalogue entry: an item kind placed in a single slot or in a run of variant slots of one
// tab.
struct TCatalogueRow {
    int Tab;
    int FirstSlot;
    int Variants; // 0: a single item in FirstSlot; else that many consecutive slots
    TQuennaIslandItemType Type;
    // VariantSet 0 lists each slot by itself; a nonzero set number makes Rebuild show only the
    // first unbought slot of that set.
    int Price, Points, VariantSet;
};

// Tabs and slots count from 1; e.g. {2, 10, 3, ...} fills tab 2 slots 10, 11 and 12 with
// aiStandingRoot variants 1 to 3. Set numbers must stay below 16, the size of Rebuild's setListed
// table.
constexpr TCatalogueRow Catalogue[] = {
    {1, 1, 2, aiSakuraTree, 650, 4, 3},
    {1, 3, 2, aiBerryBush, 450, 3, 6},
    {1, 5, 2, aiYellowBush, 500, 3, 7},
    {1, 7, 2, aiBigTree, 5000, 4, 5},
    {1, 9, 2, aiAppleTree, 1500, 3, 4},
    {1, 11, 2, aiPineTree, 3500, 3, 1},
    {1, 13, 2, aiPalmTree, 2500, 3, 2},
    {2, 1, 0, aiSunFlowers, 850, 5, 0},
    {2, 2, 0, aiRedFlowers, 1000, 4, 0},
    {2, 3, 0, aiFacedOakTree, 1250, 8, 0},
    {2, 4, 2, aiBonsai, 1100, 2, 11},
    {2, 6, 0, aiPinkFurballs, 3000, 5, 0},
    {2, 7, 0, aiBalloonCactus, 4000, 5, 0},
    {2, 8, 2, aiMushroom, 3000, 2, 12},
    {2, 10, 3, aiStandingRoot, 2650, 4, 8},
    {2, 13, 2, aiZigzagTree, 3000, 4, 9},
    {2, 15, 2, aiSpottedRoot, 4000, 4, 10},
    {3, 1, 0, aiCastleBase, 900, 3, 0},
    {3, 2, 0, aiCastleRoof, 750, 3, 0},
    {3, 3, 2, aiCastleTower, 500, 3, 13},
    {3, 5, 0, aiBridgePath, 1050, 4, 0},
    {3, 6, 2, aiStone, 400, 2, 14},
    {3, 8, 0, aiPond, 1250, 5, 0},
    {3, 9, 0, aiCastleLogo, 850, 3, 0},
    {3, 10, 0, aiCastleFlags, 750, 3, 0},
    {4, 1, 0, aiBlueButterflies, 950, 4, 0},
    {4, 2, 0, aiPinkButterflies, 1000, 4, 0},
    {4, 3, 0, aiSmallFairies, 5000, 6, 0},
    {4, 4, 0, aiRainbow, 7000, 6, 0},
};

// The requirement group of a kind that waits for others, or -1.
int PendingGroup(TQuennaIslandItemType Type) {
    // Groups 0..3 index FPendingLines and choose what RefreshAffordability waits for: 0 the castle
    // base, 1 the roof, 2 base, roof and tower, 3 the faced oak tree.
    switch (Type) {
    case aiCastleRoof:
    case aiBridgePath:
        return 0;
    case aiCastleTower:
        return 1;
    case aiCastleLogo:
    case aiCastleFlags:
        return 2;
    case aiSmallFairies:
        return 3;
    default:
        return -1;
    }
}

// Returned by Slot for coordinates outside the grid, so callers get a slot to test instead of an
// out-of-bounds read.
const TShopSlot NoSlot{};

// The text's first letter centre for the text to be centred on CentreX.
float CentredX(const TGlobalGameText& Text, const std::string& S, float CentreX, float Scale) {
    // Half the text width less half a letter cell is taken from CentreX; e.g. width 100 and cell
    // 20 at scale 1 give halfCell 10 and CentreX - 40.
    const int halfCell = int(std::nearbyint(double(Scale) / 2 * Text.OrigLetterWidth));
    return CentreX - float(Text.TextWidth(S, 0, Scale) / 2 - halfCell);
}

} // namespace

TShopItemList::TShopItemList() {
    for (const TCatalogueRow& row : Catalogue) {
        // A single item occupies one slot.
        const int count = row.Variants == 0 ? 1 : row.Variants;
        for (int v = 0; v < count; ++v) {
            TShopSlot& s = At(row.Tab, row.FirstSlot + v);
            s.Exists = true;
            s.ItemType = row.Type;
            s.Price = row.Price;
            s.Points = uint8_t(row.Points);
            // The item type's number doubles as the icon; DrawRow draws frame Icon - 1.
            s.Icon = uint8_t(row.Type);
            s.VariantSet = uint8_t(row.VariantSet);
            // GroupIdx 0 marks a single item and variants count from 1; LoadTexts and BuyRow use
            // it to tell the variants of one kind apart.
            s.GroupIdx = uint8_t(row.Variants == 0 ? 0 : v + 1);
        }
    }
}

void TShopItemList::LoadTexts() {
    for (int t = 1; t <= TabCount; ++t)
        for (int i = 1; i <= SlotsPerTab; ++i) {
            TShopSlot& s = At(t, i);
            if (!s.Exists) continue;
            // e.g. a slot with GroupIdx 2 reads the keys "Shop.<kind>2" and "Shop.<kind>2Caption".
            std::string key = "Shop." + GardenItemKey(s.ItemType);
            if (s.GroupIdx) key += std::to_string(s.GroupIdx);
            s.Name = GameText(key);
            s.Caption = GameText(key + "Caption");
        }
    FLockedWord = GameText("Shop.Locked");
    FEmptyLines[0] = GameText("Shop.EmptyTab1");
    FEmptyLines[1] = GameText("Shop.EmptyTab2");
    // In PendingGroup's order 0..3; each group has two lines of text.
    static const char* const groups[4] = {"NeedBase", "NeedRoof", "NeedCastle", "NeedOak"};
    for (int g = 0; g < 4; ++g)
        for (int l = 0; l < 2; ++l)
            FPendingLines[g][l] = GameText(std::string("Shop.") + groups[g] + std::to_string(l + 1));
}

const TShopSlot& TShopItemList::Slot(int ATab, int Index) const {
    // Indexes outside 1..TabCount or 1..SlotsPerTab give NoSlot.
    if (ATab < 1 || ATab > TabCount || Index < 1 || Index > SlotsPerTab) return NoSlot;
    return FSlots[size_t(ATab - 1)][size_t(Index - 1)];
}

// ----- The list of the shown tab ---------------------------------------------------

void TShopItemList::SetTab(int ATab) {
    // An out-of-range tab is clamped to the nearest one; the rebuild also resets the scroll to the
    // top.
    FTab = std::clamp(ATab, 1, TabCount);
    Rebuild();
}

// The lowest variant not bought stands for its set; bought items and empty
// slots are not listed.
void TShopItemList::Rebuild() {
    FListCount = 0;
    // Indexed by VariantSet, so set numbers must be below 16.
    bool setListed[16] = {};
    // FList has room for SlotsPerTab entries, and this bound stops it from filling past that.
    for (int i = 1; i <= SlotsPerTab && FListCount < SlotsPerTab; ++i) {
        const TShopSlot& s = Slot(FTab, i);
        if (!s.Exists || s.Bought) continue;
        if (s.VariantSet) {
            // Later variants of a set already listed are skipped; once the listed one is bought,
            // the next rebuild shows the following variant.
            if (setListed[s.VariantSet]) continue;
            setListed[s.VariantSet] = true;
        }
        FList[size_t(FListCount++)] = i;
    }
    // A new list starts scrolled to the top.
    FFirst = 1;
    RaiseRowEvents();
    if (OnListChange) OnListChange();
}

void TShopItemList::RaiseRowEvents() {
    if (!OnUpdateSlotButtons) return;
    for (int row = 1; row <= VisibleRows; ++row) {
        const TShopSlot* s = VisibleSlot(row);
        // Rows past the end of the list report all false; affordable and pending only count for an
        // available item.
        const bool avail = s && s->Available;
        OnUpdateSlotButtons(row, avail, avail && s->Affordable, avail && s->Pending);
    }
}

void TShopItemList::ScrollTo(int Position) {
    const int clamped = std::clamp(Position, 1, LastScrollPos());
    // No row events are raised when the position does not change.
    if (clamped == FFirst) return;
    FFirst = clamped;
    RaiseRowEvents();
}

const TShopSlot* TShopItemList::VisibleSlot(int Row) const {
    if (Row < 1 || Row > VisibleRows) return nullptr;
    // Row 1 shows list position FFirst; e.g. with FFirst 3, row 2 shows FList entry 4.
    const int position = FFirst + Row - 1;
    if (position < 1 || position > FListCount) return nullptr;
    return &Slot(FTab, FList[size_t(position - 1)]);
}

// ----- Buying ------------------------------------------------------------------------

bool TShopItemList::BuyRow(int Row, int Money) {
    const TShopSlot* shown = VisibleSlot(Row);
    // Locked, already bought, pending or empty rows cannot be bought.
    if (!shown || !shown->Available || shown->Bought || shown->Pending) return false;
    // The button is disabled while the price is beyond the money; this
    // check holds even when a click reaches a stale button.
    if (shown->Price > Money || shown->Price < 0) return false;
    const TQuennaIslandItemType type = shown->ItemType;
    const int group = shown->GroupIdx, price = shown->Price;
    // Every slot of the same kind and variant number is marked, on any tab.
    for (int t = 1; t <= TabCount; ++t)
        for (int i = 1; i <= SlotsPerTab; ++i) {
            TShopSlot& s = At(t, i);
            if (s.Exists && s.ItemType == type && s.GroupIdx == group) s.Bought = true;
        }
    // Called before the rebuild, so the handler sees the new Bought flags with the old list still
    // in place.
    if (OnItemBought) OnItemBought(type, group, price);
    Rebuild();
    return true;
}

void TShopItemList::RefreshAffordability(int Money) {
    // Indexed by item type number 0..GardenItemTypeCount and worked out once, instead of scanning
    // all slots again for each slot.
    bool allBought[GardenItemTypeCount + 1];
    for (int t = 0; t <= GardenItemTypeCount; ++t) allBought[t] = AllBought(TQuennaIslandItemType(t));
    for (auto& tab : FSlots)
        for (TShopSlot& s : tab) {
            if (!s.Exists) continue;
            // Set for every existing slot, bought or not; Pending then follows the slot's group.
            s.Affordable = s.Price <= Money;
            switch (PendingGroup(s.ItemType)) {
            case 0:
                s.Pending = !allBought[aiCastleBase];
                break;
            case 1:
                s.Pending = !allBought[aiCastleRoof];
                break;
            case 2:
                s.Pending = !allBought[aiCastleBase] || !allBought[aiCastleRoof] || !allBought[aiCastleTower];
                break;
            case 3:
                s.Pending = !allBought[aiFacedOakTree];
                break;
            default:
                s.Pending = false;
                break;
            }
        }
}

// ----- Availability ------------------------------------------------------------------

int TShopItemList::MakeTypeAvailable(TQuennaIslandItemType Type) {
    // Returns the last tab where a slot became available, or 0 when nothing changed, e.g. because
    // the type was already available.
    int lastTab = 0;
    for (int t = 1; t <= TabCount; ++t)
        for (int i = 1; i <= SlotsPerTab; ++i) {
            TShopSlot& s = At(t, i);
            if (!s.Exists || s.ItemType != Type || s.Available) continue;
            s.Available = true;
            lastTab = t;
        }
    return lastTab;
}

void TShopItemList::MakeAllAvailable() {
    for (auto& tab : FSlots)
        for (TShopSlot& s : tab)
            if (s.Exists) s.Available = true;
}

// In the order of the levels, so the tab reported is that of the latest level's item.
int TShopItemList::UnlockForLevel(int Island, int Level) {
    int lastTab = 0;
    // Earlier islands count all 30 levels and the given island counts up to Level; e.g. island 2,
    // level 3 walks island 1 levels 1..30, then island 2 levels 1..3.
    for (int i = 1; i <= Island; ++i)
        for (int l = 1; l <= (i < Island ? 30 : Level); ++l)
            if (const TQuennaIslandItemType type = ItemUnlockedBy(i, l); type != aiNone)
                if (const int tab = MakeTypeAvailable(type)) lastTab = tab;
    return lastTab;
}

// ----- Questions ---------------------------------------------------------------------

bool TShopItemList::AnyAvailable(TQuennaIslandItemType Type) const {
    for (const auto& tab : FSlots)
        for (const TShopSlot& s : tab)
            if (s.Exists && s.ItemType == Type && s.Available) return true;
    return false;
}

bool TShopItemList::AnyBought(TQuennaIslandItemType Type) const {
    for (const auto& tab : FSlots)
        for (const TShopSlot& s : tab)
            if (s.Exists && s.ItemType == Type && s.Bought) return true;
    return false;
}

// A type with no slots counts as all bought.
bool TShopItemList::AllBought(TQuennaIslandItemType Type) const {
    for (const auto& tab : FSlots)
        for (const TShopSlot& s : tab)
            if (s.Exists && s.ItemType == Type && !s.Bought) return false;
    return true;
}

bool TShopItemList::TabAllBought(int ATab) const {
    for (int i = 1; i <= SlotsPerTab; ++i) {
        const TShopSlot& s = Slot(ATab, i);
        if (s.Exists && !s.Bought) return false;
    }
    return true;
}

bool TShopItemList::TabHasBuyable(int ATab, int Money) const {
    for (int i = 1; i <= SlotsPerTab; ++i) {
        const TShopSlot& s = Slot(ATab, i);
        // The same tests as BuyRow except whether the row is visible.
        if (s.Exists && s.Available && !s.Pending && !s.Bought && s.Price <= Money) return true;
    }
    return false;
}

int TShopItemList::TabToOpen(int LastTab) const {
    // Prefers the last tab, then later tabs, then wraps to earlier ones; with every tab bought it
    // gives tab 1. E.g. LastTab 3, fully bought, with tab 4 not, gives 4.
    LastTab = std::clamp(LastTab, 1, TabCount);
    if (!TabAllBought(LastTab)) return LastTab;
    for (int t = LastTab + 1; t <= TabCount; ++t)
        if (!TabAllBought(t)) return t;
    for (int t = 1; t <= TabCount; ++t)
        if (!TabAllBought(t)) return t;
    return 1;
}

int TShopItemList::GardenPercentage() const {
    int points = 0;
    for (const auto& tab : FSlots)
        for (const TShopSlot& s : tab)
            if (s.Exists && s.Bought) points += s.Points;
    // Integer division truncates; e.g. 57 points out of 120 give 47.
    return points * 100 / TotalPoints;
}

// ----- The player's record -------------------------------------------------------------

void TShopItemList::ExportFlags(std::array<uint8_t, 128>& Flags) const {
    // Starting from the imported bytes keeps the pairs of empty slots as they were read, so they
    // pass through a load and save unchanged.
    Flags = FStored;
    for (int t = 1; t <= TabCount; ++t)
        for (int i = 1; i <= SlotsPerTab; ++i) {
            const TShopSlot& s = Slot(t, i);
            if (!s.Exists) continue;
            // Two bytes per slot, Available then Bought, tab-major; e.g. with 16 slots per tab,
            // tab 2 slot 3 uses bytes 36 and 37.
            const size_t pair = size_t(((t - 1) * SlotsPerTab + (i - 1)) * 2);
            Flags[pair] = s.Available ? 1 : 0;
            Flags[pair + 1] = s.Bought ? 1 : 0;
        }
}

void TShopItemList::ImportFlags(const std::array<uint8_t, 128>& Flags) {
    FStored = Flags;
    for (int t = 1; t <= TabCount; ++t)
        for (int i = 1; i <= SlotsPerTab; ++i) {
            TShopSlot& s = At(t, i);
            const size_t pair = size_t(((t - 1) * SlotsPerTab + (i - 1)) * 2);
            // A slot with no item is never available or bought, whatever its bytes hold.
            s.Available = s.Exists && Flags[pair] != 0;
            s.Bought = s.Exists && Flags[pair + 1] != 0;
        }
}

// ----- Drawing -------------------------------------------------------------------------

const std::string& TShopItemList::PendingLine(const TShopSlot& S, int Line) const {
    // Items with no group fall back to group 0's lines.
    const int group = std::max(0, PendingGroup(S.ItemType));
    return FPendingLines[group][Line];
}

void TShopItemList::DrawRow(const TShopSlot& S, int X, int Y) {
    const float x = float(X), y = float(Y);
    VrtImgList->Draw("BuySlotIconMask", x, y, S.Available ? 0 : 1);
    // An item still locked shows as a dark silhouette of itself.
    const uint8_t shade = S.Available ? 255 : 24, blue = S.Available ? 255 : 30;
    // Locked icons are drawn in a near-black tint with some transparency.
    VrtImgList->DrawRGBA("BuySlotIcons", x + 12, y + 12, 0, 0, 0, 1, 1, shade, shade, blue,
                         S.Available ? 255 : 200, S.Icon - 1, 0);
    VrtImgList->Draw("BuySlotIconMask", x, y, 2);
    VrtImgList->Draw("BuySlotIconMask", x, y, 3);
    if (!GlobGameText) return;
    TGlobalGameText& text = *GlobGameText;
    text.DrawText(x + 132, y + 19, S.Name, 0.85f, 0, S.Available ? 255 : 100, 0, 0);
    if (S.Available) {
        const std::string price = "$" + std::to_string(S.Price);
        // The price is drawn twice, first one pixel down and right in a darker tone, which leaves
        // a shadow under it.
        const float px = CentredX(text, price, x + 43, 0.9f);
        text.DrawText(px + 1, y + 73, price, 0.9f, 0, 160, 0, 2);
        text.DrawText(px, y + 72, price, 0.9f, 0, 255, 0, 1);
        if (S.Pending) {
            text.DrawText(x + 132, y + 33, PendingLine(S, 0), 0.67f, 0, 190, 0, 0);
            text.DrawText(x + 132, y + 45, PendingLine(S, 1), 0.67f, 0, 190, 0, 0);
        } else {
            text.DrawText(x + 132, y + 33, S.Caption, 0.67f, 0, 190, 0, 0);
        }
    } else {
        // A locked item shows the locked word where the price would be, and no caption.
        text.DrawText(CentredX(text, FLockedWord, x + 43, 0.8f), y + 72, FLockedWord, 0.8f, 0, 200, 0, 0);
    }
}

void TShopItemList::UpdateAndDraw() {
    if (!VrtImgList) return;
    // An empty tab shows the two empty-tab lines in place of rows.
    if (FListCount == 0) {
        if (GlobGameText) {
            GlobGameText->DrawText(float(FirstSlotLeft + 54), float(FirstSlotTop + 39), FEmptyLines[0], 0.8f,
                                   0, 255, 0, 0);
            GlobGameText->DrawText(float(FirstSlotLeft + 54), float(FirstSlotTop + 58), FEmptyLines[1], 0.8f,
                                   0, 255, 0, 0);
        }
        return;
    }
    // Rows with no list entry are left blank.
    for (int row = 1; row <= VisibleRows; ++row)
        if (const TShopSlot* s = VisibleSlot(row))
            DrawRow(*s, FirstSlotLeft, FirstSlotTop + (row - 1) * SlotGap);
}
