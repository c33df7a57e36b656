#pragma once
// THammerEffect: the hammer the player clicked swings down on its own tile.
// It fades in over the tile, comes down and, when its animation reaches step
// HitAnimPos, plays "Hammer" and raises OnHit with the tile (the main window
// then shakes the board and strikes the tiles round it); it bounces back,
// lifts away fading and ends. Its shadow is a dark copy of the swing drawn
// a little lower right. The board takes no clicks while a hammer swings.
//
// A few slots taken by the first free one. Every hammer started is sure to
// strike once: a slot taken from a hammer still in the air strikes first,
// and a HitAnimPos past the end of the swing strikes on its last step.

#include <array>
#include <cstdint>
#include <functional>

#include "board/BoardTypes.h"

class TVortanImageList;

class THammerEffect {
public:
    static constexpr int SlotCount = 4;
    // The steps of one swing: the raised hammer while it fades in, the
    // downswing, the blow (pattern 4, at step 17), the bounce, a tap, and the
    // hammer a little raised again, held while it lifts away.
    static constexpr const char* SwingSeq = "11111111111112345567898";

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int Left = 215, Top = 90; // the board's top-left pixel
    int PointerAdjustX = -44, PointerAdjustY = -40;
    int HitAnimPos = 17;
    int AlphaStep = 30;
    int MinHammerAlpha = 60;
    int ShadowAlpha = 60;
    int ShadowAdjustX = 3, ShadowAdjustY = 6;
    std::function<void(TPoint HitTilePos)> OnHit;

    void Start(TPoint tile);
    void ClearAll();
    void UpdateAndDraw();
    // A hammer is in the air (the board takes no clicks meanwhile).
    bool Active() const { return ActiveCount() > 0; }
    int ActiveCount() const;

private:
    struct TSlot {
        bool Active = false;
        TPoint Tile;
        int Position = 0; // 1-based step of SwingSeq, 0 before the first frame
        int Alpha = 0;
        bool Hit = false;
        int Lift = 0; // pixels the hammer has risen while fading out
    };

    void Strike(TSlot& s);
    void Draw(const TSlot& s);

    std::array<TSlot, SlotCount> FSlots{};
    std::array<int64_t, SlotCount> FStartOrder{};
    int64_t FStarted = 0;
};
