#pragma once
// TSwapEffect: slides two swapped tiles past each other. A matching swap ends
// with OnEffectComplete; a swap that makes no group slides back and ends with
// OnSwapBackComplete. The board marks both tiles tsSwapping meanwhile and
// leaves their drawing to this effect.
//
// Twenty slots used as a ring: a new swap takes the slot after the last one
// used, so nothing is allocated while playing.

#include <array>
#include <functional>

#include "board/BoardTypes.h"
#include "engine/AnimData.h"

class TVortanImageList;

class TSwapEffect {
public:
    static constexpr int SlotCount = 20;

    TSwapEffect();

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int Left = 215, Top = 90; // the board's top-left pixel
    int NormalPosShiftStep = 6;
    int QuickPosShiftStep = 8;
    int SwapBackPosShiftStep = 6;
    int BitingWormWidth = 55, BitingWormHeight = 65;
    int BitingWormPosAdjustX = 12, BitingWormPosAdjustY = 7;
    std::function<void(uint8_t SwapObjKind, TPoint Object1Pos, TPoint Object2Pos)> OnEffectComplete;
    std::function<void(uint8_t SwapObjKind, TPoint Object1Pos, TPoint Object2Pos)> OnSwapBackComplete;

    void Start(const TSwappedObjectsData& data, bool matchOccurs);
    void ClearAll();
    void UpdateAndDraw();

    // Swaps in flight (tests and the driver's invariants).
    int ActiveCount() const;

private:
    struct TSlot {
        bool Active = false;
        TSwappedObjectsData Data;
        int Direction = 0; // 0 horizontal, 1 vertical
        bool MatchOccurs = false;
        int Offset = 0;
        int Step = 0;
        bool SwappedBack = false;
    };

    enum TEnd { enNone, enComplete, enSwappedBack };
    TEnd Advance(TSlot& s);
    void Draw(const TSlot& s);
    void DrawObject(const TSlot& s, int index, float x, float y);

    std::array<TSlot, SlotCount> FSlots{};
    int FLastSlot = SlotCount - 1;
    TAnimData FWormAnim;
};
