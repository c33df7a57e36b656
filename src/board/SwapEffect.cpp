#include "board/SwapEffect.h"

#include <utility>

#include "board/TileImages.h"
#include "engine/AudioRoutines.h"
#include "engine/VortanImageList.h"

namespace {
constexpr float SwapScale = 1.15f;
constexpr uint8_t ShadowAlpha = 80;
constexpr int ShadowShiftX = 2, ShadowShiftY = 5;
constexpr int FlashShift = 26;

// Exchanges what the two objects show; their positions stay.
void ExchangeObjectData(TSwappedObjectsData& d) {
    std::swap(d.ObjectKind[0], d.ObjectKind[1]);
    std::swap(d.IsSpecial[0], d.IsSpecial[1]);
    std::swap(d.Color[0], d.Color[1]);
    std::swap(d.FruitBomb[0], d.FruitBomb[1]);
    std::swap(d.WormState[0], d.WormState[1]);
}
} // namespace

TSwapEffect::TSwapEffect() {
    FWormAnim.SetSeq("ABCD");
    FWormAnim.Looped = true;
}

void TSwapEffect::Start(const TSwappedObjectsData& data, bool matchOccurs) {
    FLastSlot = (FLastSlot + 1) % SlotCount;
    TSlot& s = FSlots[FLastSlot];
    s = TSlot{};
    s.Data = data;
    s.Direction = data.Object1Pos.Y == data.Object2Pos.Y ? 0 : 1;
    // Object 1 is always the left (or upper) tile, so it is the one that moves right (or down).
    bool firstIsLater =
        s.Direction == 0 ? data.Object1Pos.X > data.Object2Pos.X : data.Object1Pos.Y > data.Object2Pos.Y;
    if (firstIsLater) {
        std::swap(s.Data.Object1Pos, s.Data.Object2Pos);
        ExchangeObjectData(s.Data);
    }
    s.MatchOccurs = matchOccurs;
    bool fruits = s.Data.ObjectKind[0] == okFruit;
    s.Step = fruits && matchOccurs ? QuickPosShiftStep : NormalPosShiftStep;
    s.Active = true;
    PlaySound(fruits ? "FruitSwap" : "LockerSwap");
}

void TSwapEffect::ClearAll() {
    for (TSlot& s : FSlots) s = TSlot{};
    FLastSlot = SlotCount - 1;
}

int TSwapEffect::ActiveCount() const {
    int n = 0;
    for (const TSlot& s : FSlots) n += s.Active ? 1 : 0;
    return n;
}

void TSwapEffect::UpdateAndDraw() {
    FWormAnim.Next();
    for (TSlot& s : FSlots) {
        if (!s.Active) continue;
        const TEnd end = Advance(s);
        // A slot that ends still draws its tiles at their new places: the
        // board drew this frame with both tiles swapping, and they are its
        // own to draw only from the next frame.
        if (Visible && VrtImgList) Draw(s);
        if (end == enNone) continue;
        const uint8_t kind = s.Data.ObjectKind[0];
        const TPoint a = s.Data.Object1Pos, b = s.Data.Object2Pos;
        if (end == enComplete) {
            if (OnEffectComplete) OnEffectComplete(kind, a, b);
        } else if (OnSwapBackComplete) {
            OnSwapBackComplete(kind, a, b);
        }
    }
}

TSwapEffect::TEnd TSwapEffect::Advance(TSlot& s) {
    s.Offset += s.Step;
    if (s.Offset <= TileWidth) return enNone;
    s.Offset = TileWidth;
    if (s.MatchOccurs) {
        s.Active = false;
        return enComplete;
    }
    if (!s.SwappedBack) {
        // Nothing matched: the two tiles slide back to where they came from.
        // Object 1 stays the left (upper) slot and now carries what object 2 showed.
        ExchangeObjectData(s.Data);
        s.Offset = 0;
        s.Step = SwapBackPosShiftStep;
        s.SwappedBack = true;
        return enNone;
    }
    s.Active = false;
    return enSwappedBack;
}

void TSwapEffect::Draw(const TSlot& s) {
    const TPoint p1 = s.Data.Object1Pos, p2 = s.Data.Object2Pos;
    float x1 = float(Left + TileWidth * (p1.X - 1)), y1 = float(Top + TileHeight * (p1.Y - 1));
    float x2 = float(Left + TileWidth * (p2.X - 1)), y2 = float(Top + TileHeight * (p2.Y - 1));
    if (s.Direction == 0) {
        x1 += s.Offset;
        x2 -= s.Offset;
    } else {
        y1 += s.Offset;
        y2 -= s.Offset;
    }
    // In a matching fruit swap each fruit that is not eaten trails a flash.
    if (s.MatchOccurs && s.Data.ObjectKind[0] == okFruit) {
        const char* flash = s.Direction == 0 ? "FruitsFlashHorz" : "FruitsFlashVert";
        for (int i = 0; i < 2; ++i) {
            uint8_t code = s.Data.Color[i];
            if (s.Data.WormState[i] == wsEaten || code < 1 || code > MaxFruitColors) continue;
            float fx = i == 0 ? x1 : x2, fy = i == 0 ? y1 : y2;
            if (i == 0) {
                if (s.Direction == 0)
                    fx -= FlashShift;
                else
                    fy -= FlashShift;
            }
            VrtImgList->Draw(flash, fx, fy, code - 1);
        }
    }
    DrawObject(s, 0, x1, y1);
    DrawObject(s, 1, x2, y2);
}

// One travelling object at scale 1.15 about its centre: a soft black shadow
// first, then the locker or the fruit with what it carries.
void TSwapEffect::DrawObject(const TSlot& s, int i, float x, float y) {
    const TSwappedObjectsData& d = s.Data;
    auto drawScaled = [&](const char* name, float dx, float dy, int pattern, uint8_t r, uint8_t g, uint8_t b,
                          uint8_t a) {
        VrtImgList->DrawRGBA(name, x + dx, y + dy, 0, 0.5f, 0.5f, SwapScale, SwapScale, r, g, b, a, pattern,
                             0);
    };
    auto drawWithShadow = [&](const char* name, float dx, float dy, int pattern) {
        drawScaled(name, dx + ShadowShiftX, dy + ShadowShiftY, pattern, 0, 0, 0, ShadowAlpha);
        drawScaled(name, dx, dy, pattern, 255, 255, 255, 255);
    };
    uint8_t code = d.Color[i];
    if (d.ObjectKind[i] == okLocker) {
        if (code < 1 || code > LockerColors) return;
        drawWithShadow("Lockers", -6, -2, code - 1);
        if (d.IsSpecial[i])
            drawScaled("SpecialLockerMark", -SpecialMarkShift, -SpecialMarkShift, 0, 255, 255, 255, 255);
        return;
    }
    if (code >= 1 && code <= MaxFruitColors)
        drawWithShadow(d.WormState[i] == wsEaten ? "SwapEatenFruits" : "FruitsOutside", 0, 0, code - 1);
    if (d.FruitBomb[i]) drawScaled("FruitBomb", 3, 7, 0, 255, 255, 255, 255);
    if (d.WormState[i] == wsEating)
        drawScaled("WormBiting", float(BitingWormPosAdjustX), float(BitingWormPosAdjustY),
                   FWormAnim.CurrentFrame(), 255, 255, 255, 255);
}
