#pragma once
// TProgressTube: the objective display of a target-fruits round, a glass
// tube hanging from the top edge that fills as fruits are collected. The
// shown level creeps after the count by EnergyUpdStep a frame, and the round
// is won when it reaches FruitCountTarget (OnFull), not when the last fruit
// lands.

#include <functional>

class TVortanImageList;

class TProgressTube {
public:
    // Published.
    TVortanImageList* VrtImgList = nullptr;
    int EnergyWidth = 337, EnergyHeight = 25;
    int Left = 263, Top = 0;
    bool Visible = true;
    bool Paused = false;
    int MoveStep = 1;
    int HidingPosY = -80;
    int EnergyAdjustX = 18, EnergyAdjustY = 11;
    int TubeGlassAdjX = 21, TubeGlassAdjY = 14;
    int TubeGlassWidth = 326, TubeGlassHeight = 21;
    int LeftCoverAdjX = 17, LeftCoverAdjY = 8;
    int RightCoverAdjX = 341, RightCoverAdjY = 8;
    int EdgeCoverWidth = 15, EdgeCoverHeight = 29;
    int FullEnergyPixel = 337;
    int FruitCountTarget = 50; // each round sets it from its level
    double EnergyUpdStep = 0.2;
    std::function<void()> OnFull;
    // The shown value first reached half the target (the window offers the
    // tube's tutorial message then).
    std::function<void()> OnHalfFull;

    // One collected fruit; the count never passes FruitCountTarget.
    void AddOneFruit();
    // Slides down from HidingPosY to Top / back up.
    void Show();
    void Hide();
    // Count and shown value 0, both flags cleared, hidden at HidingPosY.
    void Reset();
    void UpdateAndDraw();

    int Count() const { return FCount; }
    double ShownValue() const { return FShown; }
    // Pixels of the energy bar drawn for the shown value (0 for a target of 0).
    int EnergyPixels() const;
    int Y() const { return FY; }

private:
    void Draw();

    int FCount = 0;
    double FShown = 0;
    bool FFullRaised = false;
    bool FHalfRaised = false;
    int FSlide = 0; // 0 resting, 1 sliding down, 2 sliding up
    int FY = -80;
};
