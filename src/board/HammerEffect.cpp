/*
 * Animates hammer strikes in a fixed pool of SlotCount slots. Start takes a free slot, or reuses
 * the slot started earliest, striking it first if it has not struck yet. Each frame a slot plays
 * SwingSeq one step at a time, fading in and settling. It strikes once, then lifts away while
 * fading out until it frees itself.
 */
#include "board/HammerEffect.h"

#include <algorithm>
#include <cstring>

#include "engine/AnimData.h"
#include "engine/AudioRoutines.h"
#include "engine/VortanImageList.h"

namespace {
// SwingSeq holds one character per frame, so its length is the swing's frame count.
const int SwingLength = int(std::strlen(THammerEffect::SwingSeq));
// While it fades in the hammer also settles down onto its place, and while
// it fades out it rises away.
constexpr int SettleStep = 2;
constexpr int LiftStep = 2;
} // namespace

void THammerEffect::Start(TPoint tile) {
    if (!InsideGrid(tile.X, tile.Y)) return;
    int k = 0;
    while (k < SlotCount && FSlots[k].Active) ++k;
    if (k == SlotCount) {
        // FStartOrder grows with each start, so its smallest entry is the slot started longest
        // ago.
        k = int(std::min_element(FStartOrder.begin(), FStartOrder.end()) - FStartOrder.begin());
        if (!FSlots[k].Hit) Strike(FSlots[k]);
    }
    TSlot& s = FSlots[k];
    s = TSlot{};
    s.Active = true;
    s.Tile = tile;
    s.Alpha = std::clamp(MinHammerAlpha, 0, 255);
    FStartOrder[k] = ++FStarted;
}

void THammerEffect::ClearAll() {
    for (TSlot& s : FSlots) s = TSlot{};
    FStartOrder.fill(0);
    FStarted = 0;
}

int THammerEffect::ActiveCount() const {
    int n = 0;
    for (const TSlot& s : FSlots) n += s.Active ? 1 : 0;
    return n;
}

void THammerEffect::Strike(TSlot& s) {
    s.Hit = true;
    PlaySound("Hammer");
    if (OnHit) OnHit(s.Tile);
}

void THammerEffect::UpdateAndDraw() {
    for (TSlot& s : FSlots) {
        if (!s.Active) continue;
        if (s.Position < SwingLength) {
            ++s.Position;
            s.Alpha = std::min(255, s.Alpha + AlphaStep);
            // Hit guards this, so each slot raises OnHit once. The end of the swing catches a
            // HitAnimPos that is never reached.
            if (!s.Hit && (s.Position == HitAnimPos || s.Position == SwingLength)) Strike(s);
        } else {
            // The swing is over: the hammer lifts away fading.
            s.Alpha -= std::max(1, AlphaStep);
            s.Lift += LiftStep;
            if (s.Alpha <= 0) {
                s.Active = false;
                continue;
            }
        }
        if (Visible && VrtImgList) Draw(s);
    }
}

void THammerEffect::Draw(const TSlot& s) {
    const int pattern = TAnimData::DecodeFrame(SwingSeq[s.Position - 1]);
    // Before the lift starts, the fade steps still left to reach full alpha raise the hammer by
    // SettleStep pixels each. For example, Alpha 155 with AlphaStep 50 gives 100 / 50 = 2 steps,
    // so 4 pixels.
    const int settle = s.Lift == 0 ? std::max(0, 255 - s.Alpha) / std::max(1, AlphaStep) : 0;
    const float x = float(Left + TileWidth * (s.Tile.X - 1) + PointerAdjustX);
    const float y = float(Top + TileHeight * (s.Tile.Y - 1) + PointerAdjustY - settle * SettleStep - s.Lift);
    const uint8_t alpha = uint8_t(std::clamp(s.Alpha, 0, 255));
    // The shadow fades with the hammer; at Alpha 255 it is drawn at exactly ShadowAlpha.
    const uint8_t shadow = uint8_t(std::clamp(ShadowAlpha * s.Alpha / 255, 0, 255));
    // The shadow is drawn black first, so the hammer lies over it.
    VrtImgList->DrawRGBA("HammerHitting", x + ShadowAdjustX, y + ShadowAdjustY, 0, 0, 0, 1, 1, 0, 0, 0,
                         shadow, pattern, 0);
    VrtImgList->DrawRGBA("HammerHitting", x, y, 0, 0, 0, 1, 1, 255, 255, 255, alpha, pattern, 0);
}
