#pragma once
// TKOStars: four stars circling a knocked-out boss's head, under a glowing
// ring whose four corners light in turn. Told to go, they sink with the
// monster and stop drawing below the screen.

#include <array>

#include "widgets/ValueUpDown.h"

class TVortanImageList;

class TKOStars {
public:
    static constexpr int StarCount = 4;

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    double Left = 0, Top = 0;
    double DisappearMoveStep = 3.0;
    int MaxTrackAlpha = 160;
    int TrackAlphaDec = 15;
    int StarAlpha = 180;
    float MaxStarSize = 3.0f;
    int StarAngleStep = 6;

    void Start();
    // The stars sink away.
    void Go();
    void Reset();
    void UpdateAndDraw();

    bool Active() const { return FActive; }
    bool Going() const { return FGoing; }
    int StarAngle(int i) const { return FAngle[i]; }
    float StarRadius(int i) const { return FRadius[i]; }
    int CornerAlpha(int i) const { return FCorner[i]; }

private:
    void Draw();

    bool FActive = false;
    bool FGoing = false;
    std::array<int, StarCount> FAngle{};
    std::array<float, StarCount> FRadius{};
    std::array<int, 4> FCorner{};
    int FCounter = 1;
    TValueUpDown FSway;
};
