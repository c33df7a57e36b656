/*
 * Tracks which flowers of the round's planter panel are obtained, and draws the panel sliding
 * between HidingPosY and Top. Slots clamps FlowerSlots and sets the panel's centred left edge, the
 * slot positions and which flags IsFull and UnobtainedFlowers count. Show and Hide set a slide
 * that UpdateAndDraw moves on by one step each frame before drawing. Reset clears the flags and
 * the one-time full event, and parks the panel hidden.
 */
#include "round/FlowerCollection.h"

#include <algorithm>

#include "engine/VortanImageList.h"

int TFlowerCollection::Slots() const {
    return std::clamp(FlowerSlots, 0, MaxFlowers);
}

int TFlowerCollection::PanelLeft() const {
    const int n = Slots();
    const int width = n == 0 ? 0 : LeftSlotWidth + (n - 1) * MiddleSlotWidth;
    // The panel is centred on CenterPos. Three slots, for example, span LeftSlotWidth + 2 x
    // MiddleSlotWidth, and zero slots leave the left edge at CenterPos.
    return CenterPos - width / 2;
}

TPoint TFlowerCollection::SlotPos(int AFlowerIdx) const {
    // -999 marks an index outside 1..MaxFlowers; SlotCenter returns it unchanged.
    if (AFlowerIdx < 1 || AFlowerIdx > MaxFlowers) return {-999, -999};
    const TPoint& o = SlotOffsets[AFlowerIdx - 1];
    return {PanelLeft() + o.X, Top + o.Y};
}

TPoint TFlowerCollection::SlotCenter(int AFlowerIdx) const {
    TPoint p = SlotPos(AFlowerIdx);
    if (p.X == -999) return p;
    const int w = VrtImgList ? VrtImgList->PatternWidth("FlowersRooted", 60) : 60;
    const int h = VrtImgList ? VrtImgList->PatternHeight("FlowersRooted", 60) : 60;
    return {p.X + w / 2, p.Y + h / 2};
}

void TFlowerCollection::MarkObtained(int AFlowerIdx) {
    if (AFlowerIdx < 1 || AFlowerIdx > MaxFlowers) return;
    FObtained[AFlowerIdx] = true;
    // OnFull fires only once until Reset. The Slots() check stops a panel with no slots, which
    // IsFull calls full, from raising it. A flag past Slots() is stored but never counted.
    if (!FFullRaised && Slots() > 0 && IsFull()) {
        FFullRaised = true;
        if (OnFull) OnFull();
    }
}

bool TFlowerCollection::Obtained(int AFlowerIdx) const {
    return AFlowerIdx >= 1 && AFlowerIdx <= MaxFlowers && FObtained[AFlowerIdx];
}

bool TFlowerCollection::IsFull() const {
    for (int i = 1; i <= Slots(); ++i)
        if (!FObtained[i]) return false;
    return true;
}

TFlowerIdxSet TFlowerCollection::UnobtainedFlowers() const {
    TFlowerIdxSet set;
    for (int i = 1; i <= Slots(); ++i)
        if (!FObtained[i]) set.set(i);
    return set;
}

void TFlowerCollection::Show() {
    FSlide = 1;
}

void TFlowerCollection::Hide() {
    FSlide = 2;
}

void TFlowerCollection::Reset() {
    FObtained.fill(false);
    FFullRaised = false;
    FSlide = 0;
    FY = HidingPosY;
}

void TFlowerCollection::UpdateAndDraw() {
    if (FSlide == 1) {
        // The step is at least one pixel, so the slide always reaches its end.
        FY = Approach(FY, Top, std::max(1, MoveStep));
        if (FY == Top) FSlide = 0;
    } else if (FSlide == 2) {
        FY = Approach(FY, HidingPosY, std::max(1, MoveStep));
        if (FY == HidingPosY) FSlide = 0;
    }
    Draw();
}

void TFlowerCollection::Draw() {
    const int n = Slots();
    if (!Visible || !VrtImgList || n == 0 || FY == HidingPosY) return;
    const int left = PanelLeft();
    const float y = float(FY);
    if (n == 1) {
        // A single planter has both ends: the left piece up to three
        // quarters of its width, with its tag, and the last quarter of the
        // right piece, so the join runs through plain wood.
        const int w = VrtImgList->PatternWidth("FlowerRoot", LeftSlotWidth);
        const int h = VrtImgList->PatternHeight("FlowerRoot", 72);
        // The three frames lie side by side. With w = 80, join is 60: source 0..60 of the left
        // frame is drawn, then 220..240 of the right frame at left + 60.
        const int join = w - w / 4;
        VrtImgList->DrawClipped("FlowerRoot", TRect{0, 0, join, h}, float(left), y);
        VrtImgList->DrawClipped("FlowerRoot", TRect{2 * w + join, 0, 3 * w, h}, float(left + join), y);
    }
    for (int k = 0; k < n && n > 1; ++k) {
        const int x = left + (k == 0 ? 0 : LeftSlotWidth + (k - 1) * MiddleSlotWidth);
        const int piece = k == 0 ? 0 : (k == n - 1 ? 2 : 1);
        VrtImgList->Draw("FlowerRoot", float(x), y, piece);
    }
    for (int i = 1; i <= n; ++i)
        if (FObtained[i]) {
            const TPoint& o = SlotOffsets[i - 1];
            // The flowers are placed from FY, so they slide with the panel.
            VrtImgList->Draw("FlowersRooted", float(left + o.X), y + float(o.Y), i - 1);
        }
}
