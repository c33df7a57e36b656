#pragma once
// TFlowerCollection: the objective display of a find-flowers round, a row of
// planters at the top edge, one per flower the level hides (FlowerSlots,
// 1..6). A found flower that has flown to its planter is marked obtained;
// when flowers 1..FlowerSlots are all in, the round is won (OnFull). It also
// tells the board which flowers are still to be found.

#include <array>
#include <functional>

#include "board/BoardTypes.h"
#include "engine/General.h"

class TVortanImageList;

class TFlowerCollection {
public:
    static constexpr int MaxFlowers = 6;
    // Where flower i's rooted picture sits, from the panel's left edge and top.
    static constexpr std::array<TPoint, MaxFlowers> SlotOffsets = {
        {{-6, -6}, {76, -4}, {145, -5}, {216, -4}, {287, -4}, {358, 0}}};

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    int CenterPos = 445;
    int Top = 0;
    bool Visible = true;
    int FlowerSlots = 3; // each level sets it
    int LeftSlotWidth = 77;
    int MiddleSlotWidth = 71;
    int MoveStep = 1;
    int HidingPosY = -100;
    std::function<void()> OnFull;

    // Top-left of flower AFlowerIdx's rooted picture on screen, where the
    // panel rests (Top), so a flower flying there lands on its planter.
    TPoint SlotPos(int AFlowerIdx) const;
    // The middle of that picture ("FlowersRooted" pattern size).
    TPoint SlotCenter(int AFlowerIdx) const;
    // Flower AFlowerIdx (1..6; anything else is ignored) is in its planter;
    // OnFull once when flowers 1..FlowerSlots are all in.
    void MarkObtained(int AFlowerIdx);
    bool Obtained(int AFlowerIdx) const;
    // Flowers 1..FlowerSlots all obtained (a level without flowers has none
    // to find and counts as full).
    bool IsFull() const;
    // The flowers among 1..FlowerSlots not obtained yet (the board places only these).
    TFlowerIdxSet UnobtainedFlowers() const;
    // Slides down from HidingPosY to Top / back up.
    void Show();
    void Hide();
    // No flower obtained, OnFull re-armed, hidden at HidingPosY.
    void Reset();
    void UpdateAndDraw();

    int Slots() const;
    int PanelLeft() const;
    int Y() const { return FY; }

private:
    void Draw();

    std::array<bool, MaxFlowers + 1> FObtained{};
    bool FFullRaised = false;
    int FSlide = 0; // 0 resting, 1 sliding down, 2 sliding up
    int FY = -100;
};
