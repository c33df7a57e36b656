/*
 * Runs the fruit-gather panel. Reset loads each slot's counter from its target. CountOne takes one
 * off a counter and raises OnComplete once all of them are 0. UpdateAndDraw slides the panel, ages
 * the idle timers, advances the pulses and draws. A slot whose target is 0 or less is inactive: it
 * takes no place in the layout, is skipped by the idle and pulse updates, and after Reset its
 * counter is 0, so it never holds back completion. Each slot counts with its own TJackpotScore,
 * which keeps updating with no image list whenever the panel is not being drawn.
 */
#include "round/FruitGather.h"

#include <algorithm>

#include "engine/AudioRoutines.h"
#include "engine/General.h"
#include "engine/VortanImageList.h"

// Every slot's digits use the fruit-gather number pictures, centred on their Left, with no leading
// zeros and two places.
TFruitGather::TFruitGather() {
    for (TSlot& s : FSlots) {
        s.Digits.DigitImg = "FruitGatherNumber";
        s.Digits.DigitBlurImg = "FruitGatherNumberBlur";
        s.Digits.ShowLeadingZeros = false;
        s.Digits.AutoCentered = true;
        s.Digits.Digits = 2;
        s.PulseSize = MinPulsingSize;
    }
}

// Any number outside 1..7 gives target 0, which also makes SlotActive false for it.
int TFruitGather::Target(int ASlot) const {
    switch (ASlot) {
    case 1:
        return TargetBananas;
    case 2:
        return TargetStrawberries;
    case 3:
        return TargetApples;
    case 4:
        return TargetGrapes;
    case 5:
        return TargetOranges;
    case 6:
        return TargetPlums;
    case 7:
        return TargetSpidersToHunt;
    default:
        return 0;
    }
}

int TFruitGather::Counter(int ASlot) const {
    return ValidSlot(ASlot) ? FSlots[ASlot - 1].Counter : 0;
}

int TFruitGather::IdleTime(int ASlot) const {
    return ValidSlot(ASlot) ? FSlots[ASlot - 1].IdleTime : 0;
}

bool TFruitGather::Pulsing(int ASlot) const {
    return ValidSlot(ASlot) && FSlots[ASlot - 1].PulsePhase != 0;
}

double TFruitGather::PulseSize(int ASlot) const {
    return ValidSlot(ASlot) ? FSlots[ASlot - 1].PulseSize : 0;
}

int TFruitGather::ActiveSlotCount() const {
    int n = 0;
    for (int s = 1; s <= SlotCount; ++s) n += SlotActive(s) ? 1 : 0;
    return n;
}

int TFruitGather::PanelLeft() const {
    const int n = ActiveSlotCount();
    // Example with three active slots: width 124 + 2 * 121 = 366, so with CenterPos 445 the panel
    // starts at 445 - 183 = 262. With no active slots the width is 0 and the left edge is
    // CenterPos.
    const int width = n == 0 ? 0 : LeftSlotWidth + (n - 1) * MiddleSlotWidth;
    return CenterPos - width / 2;
}

int TFruitGather::SlotLeft(int ASlot) const {
    if (!SlotActive(ASlot)) return -999;
    int k = 0; // place among the active slots
    // k counts the active slots before ASlot. If only slots 2, 4 and 7 are active, slot 7 has k =
    // 2 and sits at PanelLeft + 124 + 121.
    for (int s = 1; s < ASlot; ++s) k += SlotActive(s) ? 1 : 0;
    return PanelLeft() + (k == 0 ? 0 : LeftSlotWidth + (k - 1) * MiddleSlotWidth);
}

void TFruitGather::Reset() {
    for (int s = 1; s <= SlotCount; ++s) {
        TSlot& slot = FSlots[s - 1];
        slot.Counter = std::max(0, Target(s));
        slot.IdleTime = 0;
        slot.PendingPulses = 0;
        slot.PulsePhase = 0;
        slot.PulseSize = MinPulsingSize;
        slot.HoldTime = 0;
        // Set shows the target at once rather than rolling down to it from the old value.
        slot.Digits.Set(slot.Counter);
    }
    FCompleted = false;
    FSlide = 0;
    FY = HidingPosY;
}

void TFruitGather::Show() {
    FSlide = 1;
}

void TFruitGather::Hide() {
    FSlide = 2;
}

void TFruitGather::CountOne(int ASlot) {
    if (!ValidSlot(ASlot)) return;
    TSlot& slot = FSlots[ASlot - 1];
    slot.IdleTime = 0;
    // A slot already at 0 still has its idle time restarted, but it gets no pulse and no sound.
    if (slot.Counter > 0) {
        --slot.Counter;
        slot.Digits.Add(-1);
        if (slot.Counter == 0) PlaySound("FruitSlotTing");
        ++slot.PendingPulses;
    }
    if (FCompleted) return;
    // Completion is checked on every call, even when nothing was counted, until it has fired once.
    for (const TSlot& s : FSlots)
        if (s.Counter != 0) return;
    FCompleted = true;
    if (OnComplete) OnComplete();
}

// Queued pulses play one at a time: a new one starts only when the phase is back at 0. With the
// defaults, growing goes 30, 39, then 48 clamped to 45; the hold lasts 450 ms; shrinking goes 39,
// 33, then 27 clamped to 30.
void TFruitGather::UpdatePulse(TSlot& slot) {
    if (slot.PulsePhase == 0 && slot.PendingPulses > 0) {
        --slot.PendingPulses;
        slot.PulsePhase = 1;
        slot.PulseSize = MinPulsingSize;
    }
    switch (slot.PulsePhase) {
    case 1:
        slot.PulseSize += PulsingStepUp;
        if (slot.PulseSize >= MaxPulsingSize) {
            slot.PulseSize = MaxPulsingSize;
            slot.PulsePhase = 2;
            slot.HoldTime = 0;
        }
        break;
    case 2:
        slot.HoldTime += FrameMilliseconds;
        if (slot.HoldTime >= BlownTime) slot.PulsePhase = 3;
        break;
    case 3:
        slot.PulseSize -= PulsingStepDown;
        if (slot.PulseSize <= MinPulsingSize) {
            slot.PulseSize = MinPulsingSize;
            slot.PulsePhase = 0;
        }
        break;
    default:
        break;
    }
}

void TFruitGather::UpdateAndDraw() {
    // The slide state returns to 0 only when FY equals its goal exactly. MoveStep is kept at least
    // 1.
    if (FSlide == 1) {
        FY = Approach(FY, Top, std::max(1, MoveStep));
        if (FY == Top) FSlide = 0;
    } else if (FSlide == 2) {
        FY = Approach(FY, HidingPosY, std::max(1, MoveStep));
        if (FY == HidingPosY) FSlide = 0;
    }
    for (int s = 1; s <= SlotCount; ++s) {
        TSlot& slot = FSlots[s - 1];
        if (!SlotActive(s)) continue;
        // The idle time is capped at IdleSlotNotifyTime, so a finished slot sits at the cap
        // without pulsing. A slot with items still to collect restarts its timer there and queues
        // SlotNotifyCount pulses, which by default is 3 pulses after 45 s untouched.
        slot.IdleTime = std::min(slot.IdleTime + FrameMilliseconds, std::max(0, IdleSlotNotifyTime));
        if (slot.Counter > 0 && slot.IdleTime >= IdleSlotNotifyTime) {
            slot.IdleTime = 0;
            slot.PendingPulses += std::max(0, SlotNotifyCount);
        }
        UpdatePulse(slot);
    }
    Draw();
}

void TFruitGather::Draw() {
    const int n = ActiveSlotCount();
    // While the panel is hidden at HidingPosY, invisible, without an image list or without an
    // active slot, nothing is painted. The digits are still updated, so their rolls keep running.
    const bool drawing = Visible && VrtImgList && n > 0 && FY != HidingPosY;
    int k = 0;
    for (int s = 1; s <= SlotCount; ++s) {
        TSlot& slot = FSlots[s - 1];
        if (!SlotActive(s)) {
            slot.Digits.VrtImgList = nullptr;
            slot.Digits.UpdateAndDraw();
            continue;
        }
        const int left = SlotLeft(s);
        const int content = left + (k == 0 ? FirstSlotShift : 0);
        const float y = float(FY);
        if (drawing) {
            // Piece frames: 3 for a lone slot, 0 for the first, 2 for the last and 1 for those
            // between.
            const int piece = n == 1 ? 3 : (k == 0 ? 0 : (k == n - 1 ? 2 : 1));
            VrtImgList->Draw("FruitPanel", float(left), y, piece);
            const float fx = float(content + FruitX), fy = y + float(FruitY);
            if (slot.PulsePhase != 0) {
                // The lit-up fruit grows about its middle from its original
                // size. The picture is painted at its largest shown size, so
                // the scale is taken from the picture's own size.
                const float grow = float(slot.PulseSize / std::max(1, MinPulsingSize));
                const int pw = VrtImgList->PatternWidth("PulsingFruits", OrigPulsingFruitWidth);
                const int ph = VrtImgList->PatternHeight("PulsingFruits", OrigPulsingFruitHeight);
                // The pattern's box is centred on the GatherFruitSize square, and the scale makes
                // its drawn size Orig * grow. Example: PulseSize 45 over MinPulsingSize 30 gives
                // grow 1.5, so a 75 px pattern is drawn at 1.5 * 50 / 75 = 1.0.
                VrtImgList->DrawSmooth(
                    "PulsingFruits", fx + (GatherFruitSize - pw) / 2.0f, fy + (GatherFruitSize - ph) / 2.0f,
                    0, 0.5f, 0.5f, grow * float(OrigPulsingFruitWidth) / float(std::max(1, pw)),
                    grow * float(OrigPulsingFruitHeight) / float(std::max(1, ph)), 255, 255, 255, 255, s - 1);
            } else {
                // The kind's frame is s - 1, and a finished slot's fruit is dimmed to alpha 80.
                VrtImgList->DrawRGBA("FruitGather", fx, fy, 0, 0, 0, 1, 1, 255, 255, 255,
                                     slot.Counter == 0 ? 80 : 255, s - 1, 0);
            }
            const bool done = slot.Counter == 0;
            // A done slot shows mark frame 1 at alpha 130; any other slot shows frame 0 fully
            // opaque.
            VrtImgList->DrawRGBA("FruitGatherLeftDone", float(content + MarkX), y + float(MarkY), 0, 0, 0, 1,
                                 1, 255, 255, 255, done ? 130 : 255, done ? 1 : 0, 0);
        }
        slot.Digits.VrtImgList = drawing ? VrtImgList : nullptr;
        // Since the digits are AutoCentered, Left is the middle of the counter window.
        slot.Digits.Left = content + CounterX;
        slot.Digits.Top = FY + CounterY;
        slot.Digits.UpdateAndDraw();
        // k advances only for active slots, so it matches the place SlotLeft and the piece choice
        // use.
        ++k;
    }
}
