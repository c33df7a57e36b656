#pragma once
// TShuffleButton: the potion orb on the round's side panel. Every collected
// fruit pours a drop in; when FullRequiredFruits have been collected the orb
// is full (OnFull) and a click on it buys a shuffle (OnFullClick). A click
// on an orb not yet full gives OnNotFullClick. The shown liquid creeps after
// the counter (and drains ten times faster when the orb is emptied), with
// three waves riding its surface and bubbles rising in it; a full orb glows
// under its cover.

#include <array>
#include <functional>

#include "round/ShuffleBubbleEffect.h"

class TVortanImageList;

class TShuffleButton {
public:
    // Where the 68 x 62 liquid sits in the button, and the round glass it fills.
    static constexpr int LiquidLeft = 10, LiquidTop = 13;
    static constexpr double OrbCenterX = 44.5, OrbCenterY = 44, OrbRadius = 34;
    static constexpr int WaveCount = 3;
    static constexpr int WaveFrames = 6;
    static constexpr int WaveFrameTicks = 3; // frames each wave picture stays

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Enabled = true;
    bool Visible = true;
    int OrigWaveWidth = 28, OrigWaveHeight = 10;
    int EnergyWidth = 68, EnergyHeight = 62;
    int Left = 26, Top = 369;
    int Width = 89, Height = 87;
    int LiquidAdjustY = 5; // how far a wave dips below the liquid's surface
    int FruitsCounter = 0;
    int FullRequiredFruits = 200; // each level sets it
    int MaxPixelProgress = 62;
    int TempCounterIncDivFactor = 200;
    int TempCounterDecDivFactor = 20;
    std::function<void()> OnFull;
    std::function<void()> OnFullClick;
    std::function<void()> OnNotFullClick;

    // One collected fruit: the counter grows by 1, up to FullRequiredFruits.
    void AddFruit();
    // The shuffle was bought: counter 0, not full, not pressed; the shown
    // liquid drains.
    void Empty();
    // Round start: empty at once, no liquid shown, no bubbles.
    void Reset();
    // A left press inside the button (while Enabled) is taken; true then.
    bool MouseDown(int X, int Y, int AButton);
    void MouseMove(int X, int Y);
    // The release of a taken press: inside the button it is a click.
    bool MouseUp(int X, int Y);
    void UpdateAndDraw();

    bool Full() const { return FFull; }
    bool Hovered() const { return FHover; }
    bool Pressed() const { return FPressed; }
    double ShownFill() const { return FShown; }
    // Height of the liquid drawn for the shown fill; a button that needs no
    // fruits (FullRequiredFruits 0) is a full one.
    int LiquidPixels() const;
    bool Inside(int X, int Y) const;
    const TShuffleBubbleEffect& Bubbles() const { return FBubbles; }

private:
    void Draw();
    void DrawWaves(float ASurfaceY);

    double FShown = 0;
    bool FFull = false;
    bool FPressed = false;
    bool FHover = false;
    int FTick = 0;
    std::array<int, WaveCount> FWaveTick{0, 7, 13};
    TShuffleBubbleEffect FBubbles;
};
