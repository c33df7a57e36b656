#pragma once
// TQuennaIslandObjects: the heroine's garden as it is built: 50 object slots
// at fixed places on the island (41 used), each placed by one bought shop
// item (its kind and variant), drawn back to front in slot order. Some carry
// a living part of their own: the castle's shimmer, its emblem's shine, the
// ripples of the pond, the waving flags and the rainbow's breathing colours.
// A newly placed object glows for a while. The tall trees at the back also
// have a top part ("<image>_Top") that is laid again over whatever flies
// among them, so a butterfly passes behind their crowns.

#include <array>
#include <cstdint>
#include <string>

#include "progress/GardenItems.h"
#include "widgets/ValueUpDown.h"

class TVortanImageList;

struct TGardenObjectSlot {
    bool Placed = false;
    TQuennaIslandItemType ItemType = aiNone;
    int GroupIdx = 0;
    std::string ImageName;
    // "<image>_Top" for the tall trees at the back, else empty.
    std::string TopImage;
    int X = -999, Y = -999;
    // The arrival highlight's alpha factor; 0 when none shows.
    double Highlight = 0;
};

class TQuennaIslandObjects {
public:
    static constexpr int SlotCount = 50;
    static constexpr int UsedSlots = 41;
    // The flags' four poles from the flag object's place.
    static constexpr int FlagOffsets[4][2] = {{0, 0}, {68, 0}, {-16, 21}, {84, 21}};

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    // The glow of newly placed objects (the menu draws the garden without it).
    bool ShowHighlights = true;

    TQuennaIslandObjects();

    // Slot 1..50; any other gives an unused slot.
    const TGardenObjectSlot& Slot(int Index) const;
    // The object of a kind and variant has a top part over the flying creatures.
    static bool HasTopPart(TQuennaIslandItemType Type, int GroupIdx);

    // Places every slot of the kind and variant and starts its arrival
    // highlight; the number of slots placed.
    int PlaceItem(TQuennaIslandItemType Type, int GroupIdx);
    void StopHighlights();
    // The rainbow fades in again from nothing.
    void RestartRainbow();
    // Every placed object disappears (a new player's garden).
    void Clear();
    bool AnyPlaced(TQuennaIslandItemType Type) const;
    int PlacedCount() const;

    // One boolean per slot 1..50 (slots 42..50 stay 0).
    void ExportPlaced(std::array<uint8_t, SlotCount>& Placed) const;
    void ImportPlaced(const std::array<uint8_t, SlotCount>& Placed);

    // The animated parts move one frame (the scene calls this once a frame).
    void Update();
    // The placed objects in slot order with their living parts and highlights.
    void DrawObjects();
    // The top parts of the tall trees, over the creatures.
    void DrawTopParts();
    void UpdateAndDraw() {
        Update();
        DrawObjects();
    }

    double RainbowAlpha() const { return FRainbowAlpha; }
    int RainbowGradientAlpha(int Which) const { return Which == 0 ? FRainbowA0 : FRainbowA1; }

private:
    void DrawSlot(const TGardenObjectSlot& S);

    std::array<TGardenObjectSlot, SlotCount> FSlots{};
    // Frame counter of the looping parts.
    int FFrame = 0;
    TValueUpDown FShimmer, FLogoShine, FPondRipple;
    double FRainbowAlpha = 1.0;
    int FRainbowA0 = 100, FRainbowA1 = 255;
    int FRainbowStep0 = 2, FRainbowStep1 = -2;
};
