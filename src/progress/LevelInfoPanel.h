#pragma once
// TLevelInfoPanel: the level selection's panel about the selected level: its
// island and level number, its objective, its kind when that is not a
// normal level, and once it has been won the best time and the medal. It
// drops in from above the screen, sways gently about a point far to its
// left, and rises out again when the scene is left.

#include <functional>

#include "engine/GameTypes.h"
#include "widgets/ValueUpDown.h"

class TVortanImageList;

class TLevelInfoPanel {
public:
    // Published.
    TVortanImageList* VrtImgList = nullptr;
    int Left = 456, Top = 10;
    int HideYPos = -40;
    int MoveStep = 1;
    // The panel's place while it moves (the medal shine follows it).
    std::function<void(int X, int Y)> OnPanelPosUpdate;
    // The medal of a won level is about to be drawn on the panel at (X, Y):
    // what glows behind it goes now.
    std::function<void(int X, int Y)> OnMedalDrawing;

    TLevelInfoPanel();

    // What the panel shows. A best time counts only when Played.
    void Fill(int Island, int Level, TGameObjective Objective, bool Played, int BestTime, TMedalKind Medal,
              TLevelKind LevelKind);
    // Drops in from HideYPos (from where it is, when it is on its way).
    void Show();
    void Hide();
    // At HideYPos at once, not moving.
    void HideAtOnce();
    void UpdateAndDraw();

    int X() const { return Left; }
    int Y() const { return FY; }
    bool Moving() const { return FY != FTargetY; }
    TMedalKind Medal() const { return FPlayed ? FMedal : mdNone; }
    // The best time's minutes and seconds as drawn ("%2.2d" each, minutes held to 99).
    static void SplitTime(int Seconds, int& Minutes, int& SecondsPart);

private:
    void DrawPiece(const char* Name, float X, float Y, float PivotX, float PivotY, float Angle, int Pattern,
                   float Scale = 1.0f, uint8_t Shade = 255, uint8_t Alpha = 255);
    void DrawDigit(const char* Name, float X, float Y, float PivotX, float Angle, int Digit);

    int FY = -40, FTargetY = -40;
    int FIsland = 1, FLevel = 1;
    TGameObjective FObjective = goTargetFruits;
    bool FPlayed = false;
    int FBestTime = 0;
    TMedalKind FMedal = mdNone;
    TLevelKind FLevelKind = lkNormal;
    TValueUpDown FSwing;
};
