#pragma once
// TFruitGather: the objective display of a collect-fruits round (and of a
// spider hunt, with only its spider slot). A wooden panel at the top edge
// holds one slot per wanted kind, in the fixed order bananas, strawberries,
// apples, grapes, oranges, plums, spiders; each slot counts down from its
// target. When every counter is 0 the round is won (OnComplete, once). A
// slot left untouched for long pulses to remind the player of it.

#include <array>
#include <functional>

#include "round/JackpotScore.h"

class TVortanImageList;

class TFruitGather {
public:
    static constexpr int SlotCount = 7;
    static constexpr int SpiderSlot = 7;
    // Inside a slot piece: where the fruit sits, the "left / done" mark and
    // the middle of the counter window. The first piece is 3 px wider than
    // the others, so its content sits 3 px further right.
    static constexpr int FruitX = 12, FruitY = 6;
    static constexpr int MarkX = 56, MarkY = 23;
    static constexpr int CounterX = 94, CounterY = 23;
    static constexpr int FirstSlotShift = 3;
    // The pattern size of "FruitGather"; the lit-up fruit is centred on it.
    static constexpr int GatherFruitSize = 50;

    TFruitGather();

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    int CenterPos = 445;
    int Top = 0;
    bool Visible = true;
    int IdleSlotNotifyTime = 45000;
    int SlotNotifyCount = 3;
    int OrigPulsingFruitWidth = 50, OrigPulsingFruitHeight = 50;
    int LeftSlotWidth = 124;
    int MiddleSlotWidth = 121;
    int MoveStep = 1;
    int HidingPosY = -80;
    int TargetBananas = 0, TargetStrawberries = 0, TargetApples = 0, TargetGrapes = 0, TargetOranges = 0,
        TargetPlums = 0, TargetSpidersToHunt = 0;
    int MinPulsingSize = 30, MaxPulsingSize = 45;
    double PulsingStepDown = 6.0, PulsingStepUp = 9.0;
    int BlownTime = 450;
    std::function<void()> OnComplete;

    // One collected thing on slot ASlot (1..6 the fruit colours, 7 a
    // spider); anything else is ignored. The slot's idle time restarts; its
    // counter drops by one unless it is already 0; then, once per round,
    // OnComplete when every counter is 0.
    void CountOne(int ASlot);
    // A landed fruit: only fruit colours 1..6 count.
    void CountFruit(int AFruitColor) {
        if (AFruitColor >= 1 && AFruitColor <= 6) CountOne(AFruitColor);
    }
    void CountSpider() { CountOne(SpiderSlot); }
    // Slides down from HidingPosY to Top / back up.
    void Show();
    void Hide();
    // Counters back to the targets, idle timers and pulses cleared,
    // completion re-armed, hidden at HidingPosY.
    void Reset();
    void UpdateAndDraw();

    int Target(int ASlot) const;
    bool SlotActive(int ASlot) const { return Target(ASlot) > 0; }
    int Counter(int ASlot) const;
    int ActiveSlotCount() const;
    bool Completed() const { return FCompleted; }
    int IdleTime(int ASlot) const;
    bool Pulsing(int ASlot) const;
    double PulseSize(int ASlot) const;
    int Y() const { return FY; }
    // The panel's left edge and the left edge of an active slot's piece.
    int PanelLeft() const;
    int SlotLeft(int ASlot) const;

private:
    struct TSlot {
        int Counter = 0;
        int IdleTime = 0;
        int PendingPulses = 0;
        int PulsePhase = 0; // 0 none, 1 growing, 2 held, 3 shrinking
        double PulseSize = 30;
        int HoldTime = 0;
        TJackpotScore Digits;
    };
    static bool ValidSlot(int s) { return s >= 1 && s <= SlotCount; }
    void UpdatePulse(TSlot& slot);
    void Draw();

    std::array<TSlot, SlotCount> FSlots;
    bool FCompleted = false;
    int FSlide = 0; // 0 resting, 1 sliding down, 2 sliding up
    int FY = -80;
};
