/*
 * Drives the potion orb. AddFruit and Empty set the target counter. UpdateAndDraw eases the shown
 * fill FShown toward that counter, raises OnFull when it reaches FullRequiredFruits, advances the
 * animation ticks and draws. Draw picks the filling picture (clipped liquid, bubbles, waves) or
 * the full picture (hover/pressed pattern, cover, glow). MouseDown takes a press, and MouseUp
 * turns it into OnFullClick or OnNotFullClick according to FFull.
 */
#include "round/ShuffleButton.h"

#include <algorithm>
#include <cmath>

#include "engine/GameTypes.h"
#include "engine/General.h"
#include "engine/VortanImageList.h"
#include "round/RoundScoring.h"

void TShuffleButton::AddFruit() {
    // A negative requirement counts as 0. With 200 required, a counter already at 200 stays at
    // 200.
    FruitsCounter = std::min(SaturatingAdd(FruitsCounter, 1), std::max(0, FullRequiredFruits));
}

void TShuffleButton::Empty() {
    FruitsCounter = 0;
    // FShown is left as it is, so the drawn liquid drains at the down rate instead of vanishing.
    FFull = false;
    FPressed = false;
}

void TShuffleButton::Reset() {
    Empty();
    FShown = 0;
    FBubbles.Clear();
}

bool TShuffleButton::Inside(int X, int Y) const {
    return PointInRect(X, Y, TRect{Left, Top, Left + Width, Top + Height});
}

bool TShuffleButton::MouseDown(int X, int Y, int AButton) {
    if (!Enabled || !Visible || AButton != mbLeft || !Inside(X, Y)) return false;
    FPressed = true;
    return true;
}

void TShuffleButton::MouseMove(int X, int Y) {
    FHover = Visible && Inside(X, Y);
}

bool TShuffleButton::MouseUp(int X, int Y) {
    if (!FPressed) return false;
    FPressed = false;
    // A taken press released outside, or on a disabled button, is consumed without a click.
    if (!Enabled || !Inside(X, Y)) return true;
    if (FFull) {
        if (OnFullClick) OnFullClick();
    } else {
        if (OnNotFullClick) OnNotFullClick();
    }
    return true;
}

int TShuffleButton::LiquidPixels() const {
    const int maxPixels = std::clamp(MaxPixelProgress, 0, EnergyHeight);
    if (FullRequiredFruits <= 0) return maxPixels;
    const double f = std::clamp(FShown / double(FullRequiredFruits), 0.0, 1.0);
    // Example: FShown 100 of 200 with MaxPixelProgress 62 gives 31 px.
    return std::clamp(int(std::lround(f * MaxPixelProgress)), 0, maxPixels);
}

void TShuffleButton::UpdateAndDraw() {
    const int full = std::max(0, FullRequiredFruits);
    const double target = std::clamp(double(FruitsCounter), 0.0, double(full));
    // A divisor of 0 (or a button needing no fruits) moves the liquid at once.
    const double up = TempCounterIncDivFactor > 0 ? double(full) / TempCounterIncDivFactor : 0.0;
    const double down = TempCounterDecDivFactor > 0 ? double(full) / TempCounterDecDivFactor : 0.0;
    // Steps of a fraction add up with rounding error: the last one lands on
    // the counter exactly, so a full button is full on its frame.
    constexpr double Slack = 1e-9;
    // When the remaining gap is within one step, the fill snaps onto the target.
    if (FShown < target)
        FShown = up > 0 && target - FShown > up + Slack ? FShown + up : target;
    else if (FShown > target)
        FShown = down > 0 && FShown - target > down + Slack ? FShown - down : target;
    if (FShown < 0) FShown = 0;
    // OnFull fires once per filling, because FFull stays set until Empty or Reset. A requirement
    // of 0 makes the orb full on its first frame.
    if (!FFull && FShown >= full) {
        FFull = true;
        if (OnFull) OnFull();
    }
    ++FTick;
    // The waves start from different ticks, so their animations stay out of step.
    for (int& t : FWaveTick) ++t;
    Draw();
}

void TShuffleButton::DrawWaves(float ASurfaceY) {
    // The waves ride the surface across the glass's width at that height.
    const double dy = ASurfaceY - (Top + OrbCenterY);
    // This is the half-chord of the orb at the surface height. If a wave plus 1 px does not fit,
    // no waves are drawn near the top or bottom of the glass.
    const double half = std::sqrt(std::max(0.0, OrbRadius * OrbRadius - dy * dy));
    const double room = half - OrigWaveWidth / 2.0 - 1;
    if (room < 0) return;
    const double spread = std::min(room, OrigWaveWidth * 0.7);
    const float y = ASurfaceY - float(OrigWaveHeight) + float(LiquidAdjustY);
    for (int i = 0; i < WaveCount; ++i) {
        // For i = 0, 1, 2 the waves sit at -spread, 0 and +spread around the orb's centre.
        const double cx = Left + OrbCenterX + (i - 1) * spread;
        // Example: tick 20 gives 20 / 3 = 6, and 6 % 6 = 0, the first picture.
        const int frame = (FWaveTick[i] / WaveFrameTicks) % WaveFrames;
        VrtImgList->Draw("ShuffleWave", float(cx - OrigWaveWidth / 2.0), y, frame);
    }
}

void TShuffleButton::Draw() {
    // The bubble effect follows the button's visibility but is still updated below, so its bubbles
    // keep moving.
    if (!Visible || !VrtImgList) {
        FBubbles.Visible = false;
    } else {
        FBubbles.Visible = true;
        FBubbles.VrtImgList = VrtImgList;
    }
    const float liquidTop = float(Top + LiquidTop);
    const int h = LiquidPixels();
    // Example: h 31 of 62 puts the surface at Top + 13 + 31.
    const float surface = liquidTop + float(EnergyHeight - h);
    const bool draw = Visible && VrtImgList;
    if (!FFull) {
        if (draw) {
            VrtImgList->Draw("ShuffleButton", float(Left), float(Top), 0);
            if (h > 0) {
                // Only the bottom h rows of the liquid picture are drawn, with their top at the
                // surface.
                const TRect part{0, EnergyHeight - h, EnergyWidth, EnergyHeight};
                VrtImgList->DrawClipped("ShuffleButtonLiquid", part, float(Left + LiquidLeft), surface);
            }
        }
        FBubbles.UpdateAndDraw(Left + OrbCenterX, Top + OrbCenterY, OrbRadius, surface);
        // Waves appear only on a partly filled orb.
        if (draw && h > 0 && h < MaxPixelProgress) DrawWaves(surface);
        return;
    }
    // The pressed pattern shows only while the press is held over the button.
    const bool pressed = FPressed && FHover;
    if (draw) VrtImgList->Draw("ShuffleButton", float(Left), float(Top), pressed ? 2 : (FHover ? 1 : 0));
    const float shift = pressed ? 1.0f : 0.0f;
    if (draw) VrtImgList->Draw("ShuffleEdgeCover", float(Left) + shift, float(Top) + shift, 0);
    // When full, the bubbles use a glass 6 px narrower, with its surface at the orb's top, so they
    // rise through the whole orb and move with the press shift.
    FBubbles.UpdateAndDraw(Left + OrbCenterX + shift, Top + OrbCenterY + shift, OrbRadius - 6,
                           Top + OrbCenterY - OrbRadius);
    if (draw) {
        // The glow of a full orb: the sparkling cover breathes over the calm one.
        const double pulse = 0.5 + 0.5 * std::sin(FTick * 0.12);
        VrtImgList->DrawRGBA("ShuffleEdgeCover", float(Left) + shift, float(Top) + shift, 0, 0, 0, 1, 1, 255,
                             255, 255, uint8_t(std::lround(60 + 195 * pulse)), 1, 0);
    }
}
