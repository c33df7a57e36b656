/*
 * Builds the garden's fixed slots from a table and draws the placed ones in slot order. PlaceItem,
 * ImportPlaced and Clear change only which slots are placed and their arrival highlight; positions
 * and images never change after construction. Update must run once per frame before drawing: it
 * advances the frame counter of the flags, the shimmer, shine and ripple values, the rainbow's
 * fade and gradient alphas, and fades the highlights. DrawTopParts is meant to follow whatever is
 * drawn over DrawObjects.
 */
#include "progress/QuennaIslandObjects.h"

#include <algorithm>
#include <cmath>

#include "engine/VortanImageList.h"

namespace {

// A table row fills one used slot; its place in the table is its slot number and so its drawing
// order. GroupIdx 0 marks a kind with a single object.
struct TSlotRow {
    TQuennaIslandItemType Type;
    int GroupIdx;
    int X, Y;
    const char* Image;
};

// Slots 1..41, back to front.
constexpr TSlotRow SlotTable[TQuennaIslandObjects::UsedSlots] = {
    {aiPalmTree, 2, 640, 18, "QuenPalmTree2"},
    {aiPalmTree, 1, 378, 35, "QuenPalmTree1"},
    {aiZigzagTree, 1, 127, 8, "QuenZigzagTree1"},
    {aiSpottedRoot, 1, 399, 79, "QuenSpottedRoot1"},
    {aiStandingRoot, 1, 14, 49, "QuenStandingRoot1"},
    {aiPineTree, 1, 201, 89, "QuenPineTree1"},
    {aiPineTree, 2, 78, 87, "QuenPineTree2"},
    {aiAppleTree, 1, 271, 150, "QuenAppleTree1"},
    {aiSakuraTree, 1, 105, 171, "QuenSakuraTree1"},
    {aiSakuraTree, 2, 5, 180, "QuenSakuraTree2"},
    {aiCastleBase, 0, 239, 259, "QuenCastleBase"},
    {aiBridgePath, 0, 296, 350, "QuenBridgePath"},
    {aiCastleTower, 1, 271, 203, "QuenCastleTower1"},
    {aiCastleRoof, 0, 263, 242, "QuenCastleRoof"},
    {aiCastleTower, 2, 255, 224, "QuenCastleTower2"},
    {aiCastleFlags, 0, 287, 180, "QuenCastleFlag"},
    {aiCastleLogo, 0, 297, 282, "QuenCastleLogo"},
    {aiStandingRoot, 2, 698, 80, "QuenStandingRoot2"},
    {aiBigTree, 1, 495, 165, "QuenBigTree1"},
    {aiBigTree, 2, 578, 195, "QuenBigTree2"},
    {aiAppleTree, 2, 0, 165, "QuenAppleTree2"},
    {aiSpottedRoot, 2, 41, 259, "QuenSpottedRoot2"},
    {aiFacedOakTree, 0, 418, 183, "QuenFacedOakTree"},
    {aiZigzagTree, 2, 675, 111, "QuenZigzagTree2"},
    {aiStandingRoot, 3, 613, 167, "QuenStandingRoot3"},
    {aiBerryBush, 1, 172, 346, "QuenBerryBush1"},
    {aiBerryBush, 2, 0, 377, "QuenBerryBush2"},
    {aiBonsai, 1, 146, 397, "QuenBonsai1"},
    {aiBonsai, 2, 0, 424, "QuenBonsai2"},
    {aiStone, 1, 439, 415, "QuenStone1"},
    {aiStone, 2, 322, 350, "QuenStone2"},
    {aiMushroom, 1, 623, 405, "QuenMushroom1"},
    {aiMushroom, 2, 380, 407, "QuenMushroom2"},
    {aiYellowBush, 1, 581, 470, "QuenYellowBush1"},
    {aiYellowBush, 2, 449, 446, "QuenYellowBush2"},
    {aiPinkFurballs, 0, 389, 455, "QuenPinkFurballs"},
    {aiBalloonCactus, 0, 685, 392, "QuenBalloonCactus"},
    {aiRainbow, 0, 0, 222, "QuenRainbow"},
    {aiPond, 0, 193, 442, "QuenPond"},
    {aiRedFlowers, 0, 548, 518, "QuenRedFlowers"},
    {aiSunFlowers, 0, 0, 508, "QuenSunFlowers"},
};

// The answer for any index outside 1..50: a default slot that is never placed, of kind aiNone at
// -999, -999.
const TGardenObjectSlot NoObject{};

// The highlight fades slowly while it is bright, then quickly.
double FadeHighlight(double h) {
    // Example: from 1.0 the glow loses 0.0018 a frame for about 167 frames until below 0.7, then
    // 0.03 a frame for about 22 more; under 0.05 it snaps to 0.
    if (h <= 0) return 0;
    h -= h >= 0.7 ? 0.0018 : 0.03;
    return h < 0.05 ? 0 : h;
}

uint8_t AlphaByte(double f) {
    // Fractions outside 0..1 are held, e.g. 1.2 gives 255 and -0.1 gives 0.
    return uint8_t(std::clamp(std::lround(255.0 * f), 0L, 255L));
}

// The two alphas of the rainbow's gradient bounce between 100 and 255.
void BounceAlpha(int& value, int& step) {
    // The step keeps its size and only flips sign, e.g. 254 with +2 is held to 255 and turns to
    // -2.
    value += step;
    if (value >= 255) {
        value = 255;
        step = -step;
    } else if (value <= 100) {
        value = 100;
        step = -step;
    }
}

} // namespace

TQuennaIslandObjects::TQuennaIslandObjects() {
    for (int i = 0; i < UsedSlots; ++i) {
        TGardenObjectSlot& s = FSlots[size_t(i)];
        s.ItemType = SlotTable[i].Type;
        s.GroupIdx = SlotTable[i].GroupIdx;
        s.X = SlotTable[i].X;
        s.Y = SlotTable[i].Y;
        s.ImageName = SlotTable[i].Image;
        // Only the kinds and variants HasTopPart names get a top image; the rest leave it empty,
        // which DrawTopParts skips.
        if (HasTopPart(s.ItemType, s.GroupIdx)) s.TopImage = s.ImageName + "_Top";
    }
    FShimmer.Setup(70, 230, 3, 2);
    FLogoShine.Setup(0, 170, 5, 3);
    FPondRipple.Setup(120, 255, 3, 3);
}

const TGardenObjectSlot& TQuennaIslandObjects::Slot(int Index) const {
    // Slots are 1-based; 42..50 exist but are of kind aiNone and never placed.
    if (Index < 1 || Index > SlotCount) return NoObject;
    return FSlots[size_t(Index - 1)];
}

bool TQuennaIslandObjects::HasTopPart(TQuennaIslandItemType Type, int GroupIdx) {
    switch (Type) {
    case aiStandingRoot:
    case aiSpottedRoot:
        return GroupIdx == 1;
    case aiPalmTree:
    case aiZigzagTree:
    case aiPineTree:
        return GroupIdx == 1 || GroupIdx == 2;
    default:
        return false;
    }
}

int TQuennaIslandObjects::PlaceItem(TQuennaIslandItemType Type, int GroupIdx) {
    int placed = 0;
    for (TGardenObjectSlot& s : FSlots)
        if (s.ItemType != aiNone && s.ItemType == Type && s.GroupIdx == GroupIdx) {
            s.Placed = true;
            s.Highlight = 1.0;
            ++placed;
        }
    return placed;
}

void TQuennaIslandObjects::StopHighlights() {
    // Placement stays; only the glow goes.
    for (TGardenObjectSlot& s : FSlots) s.Highlight = 0;
}

void TQuennaIslandObjects::RestartRainbow() {
    // The rainbow rises 0.025 a frame, fully shown after 40 frames; without this call it starts
    // fully shown, as the member starts at 1.0.
    FRainbowAlpha = 0;
    FRainbowA0 = 100;
    FRainbowA1 = 255;
    FRainbowStep0 = 2;
    FRainbowStep1 = -2;
}

void TQuennaIslandObjects::Clear() {
    // Kinds, places and images stay; only placement and glow are cleared.
    for (TGardenObjectSlot& s : FSlots) {
        s.Placed = false;
        s.Highlight = 0;
    }
}

bool TQuennaIslandObjects::AnyPlaced(TQuennaIslandItemType Type) const {
    return std::any_of(FSlots.begin(), FSlots.end(),
                       [&](const TGardenObjectSlot& s) { return s.Placed && s.ItemType == Type; });
}

int TQuennaIslandObjects::PlacedCount() const {
    return int(
        std::count_if(FSlots.begin(), FSlots.end(), [](const TGardenObjectSlot& s) { return s.Placed; }));
}

void TQuennaIslandObjects::ExportPlaced(std::array<uint8_t, SlotCount>& Placed) const {
    for (int i = 0; i < SlotCount; ++i) Placed[size_t(i)] = FSlots[size_t(i)].Placed ? 1 : 0;
}

// A flag of an unused slot places nothing: slots 42..50 have no object.
void TQuennaIslandObjects::ImportPlaced(const std::array<uint8_t, SlotCount>& Placed) {
    for (int i = 0; i < SlotCount; ++i) {
        TGardenObjectSlot& s = FSlots[size_t(i)];
        // A loaded garden shows without the arrival glow.
        s.Placed = s.ItemType != aiNone && Placed[size_t(i)] != 0;
        s.Highlight = 0;
    }
}

void TQuennaIslandObjects::Update() {
    ++FFrame;
    FShimmer.Step();
    FLogoShine.Step();
    FPondRipple.Step();
    FRainbowAlpha = std::min(1.0, FRainbowAlpha + 0.025);
    BounceAlpha(FRainbowA0, FRainbowStep0);
    BounceAlpha(FRainbowA1, FRainbowStep1);
    // Every slot's highlight fades, placed or not.
    for (TGardenObjectSlot& s : FSlots) s.Highlight = FadeHighlight(s.Highlight);
}

void TQuennaIslandObjects::DrawSlot(const TGardenObjectSlot& S) {
    // Both callers test VrtImgList before drawing, which this relies on.
    TVortanImageList& images = *VrtImgList;
    const float x = float(S.X), y = float(S.Y);
    switch (S.ItemType) {
    case aiCastleFlags:
        // Four flags, each a beat behind the one before, so they never wave in step.
        for (int k = 0; k < 4; ++k)
            images.Draw(S.ImageName, x + float(FlagOffsets[k][0]), y + float(FlagOffsets[k][1]),
                        (FFrame / 3 + k * 2) % 6);
        break;
    case aiRainbow: {
        const double a = FRainbowAlpha;
        // Both gradient alphas are scaled by the fade-in, e.g. a fade of 0.5 with an alpha of 200
        // gives a byte of 100.
        const uint32_t left = ARGB(AlphaByte(a * FRainbowA0 / 255.0), 255, 255, 255);
        const uint32_t right = ARGB(AlphaByte(a * FRainbowA1 / 255.0), 255, 255, 255);
        images.DrawCorners(S.ImageName, x, y, 0, 0, 0, 1, 1, left, right, right, left, false, false, 0, 0);
        break;
    }
    default:
        images.Draw(S.ImageName, x, y, 0);
        break;
    }
    // The living parts are laid over the object's image, each with its own animated alpha.
    switch (S.ItemType) {
    case aiCastleBase:
        images.DrawRGBA("QuenCastleRiffle", x + 25, y + 44, 0, 0, 0, 1, 1, 255, 255, 255,
                        uint8_t(FShimmer.RoundedValue()), 0, 0);
        break;
    case aiCastleLogo:
        images.DrawRGBA("QuenCastleLogoShine", x + 16, y - 6, 0, 0, 0, 1, 1, 255, 255, 255,
                        uint8_t(FLogoShine.RoundedValue()), 0, 2);
        break;
    case aiPond:
        images.DrawRGBA("QuenPondRiffle", x + 16, y + 22, 0, 0, 0, 1, 1, 255, 255, 255,
                        uint8_t(FPondRipple.RoundedValue()), 0, 0);
        break;
    default:
        break;
    }
    // The glow draws the same image again over itself with the highlight's alpha; the flags are
    // left out as they are four images at other places.
    if (ShowHighlights && S.Highlight > 0 && S.ItemType != aiCastleFlags)
        images.DrawRGBA(S.ImageName, x, y, 0, 0, 0, 1, 1, 255, 255, 255, AlphaByte(S.Highlight), 0, 2);
}

void TQuennaIslandObjects::DrawObjects() {
    if (!Visible || !VrtImgList) return;
    // Slot order is back to front, so later slots cover earlier ones.
    for (const TGardenObjectSlot& s : FSlots)
        if (s.Placed) DrawSlot(s);
}

void TQuennaIslandObjects::DrawTopParts() {
    if (!Visible || !VrtImgList) return;
    for (const TGardenObjectSlot& s : FSlots)
        if (s.Placed && !s.TopImage.empty()) VrtImgList->Draw(s.TopImage, float(s.X), float(s.Y), 0);
}
