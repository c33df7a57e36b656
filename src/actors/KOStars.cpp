/*
 * Four stars circle a point under a glowing four-cornered ring. Start sets the stars at 90, 180,
 * 270 and 360 degrees at full radius, with every corner dark. Each UpdateAndDraw tick turns the
 * stars, grows or shrinks each radius by the half of the circle the star is in, fades the corners
 * and relights one by a counter, steps the sway, then draws. Go only works after Start; it makes
 * everything sink until Top passes the screen bottom, which switches the stars off.
 */
#include "actors/KOStars.h"

#include <algorithm>
#include <cmath>

#include "engine/General.h"
#include "engine/VortanImageList.h"

namespace {
constexpr float StarScale = 0.7f;
constexpr float RadiusStep = 0.025f;
constexpr float TrackScale = 1.1f;
constexpr int TrackAdjX = -30, TrackAdjY = 30;
constexpr int ScreenBottom = 600;
} // namespace

void TKOStars::Start() {
    FActive = true;
    FGoing = false;
    for (int i = 0; i < StarCount; ++i) {
        FAngle[i] = 90 * (i + 1);
        FRadius[i] = MaxStarSize;
    }
    FCorner = {};
    FCounter = 1;
    // FSway's Value goes to DrawCorners in the place where the star draws pass their angle.
    FSway.Setup(-4, 4, 0.25f, 0.25f);
}

void TKOStars::Go() {
    // Go on stars that were never started does nothing.
    if (FActive) FGoing = true;
}

void TKOStars::Reset() {
    FActive = false;
    FGoing = false;
}

void TKOStars::UpdateAndDraw() {
    if (!FActive) return;
    if (FGoing) {
        Top += DisappearMoveStep;
        // Once past 600 the stars turn off without drawing this tick.
        if (Top > ScreenBottom) {
            FActive = false;
            return;
        }
    }
    // With a step of 6 a star spends 30 ticks in each half of its circle, so its radius swings by
    // 0.75 and returns each turn.
    for (int i = 0; i < StarCount; ++i) {
        FAngle[i] += StarAngleStep;
        if (FAngle[i] >= 360) FAngle[i] -= 360;
        // The circle leans: wider over the top, narrower under the head.
        if (FAngle[i] <= 90 || FAngle[i] > 270)
            FRadius[i] += RadiusStep;
        else
            FRadius[i] -= RadiusStep;
    }
    // A lit corner at 160 that loses 15 a tick goes dark in 11 ticks.
    for (int& alpha : FCorner) alpha = std::max(0, alpha - TrackAlphaDec);
    // The counter runs 3, 5 … 49, then 1, which is a 25-tick cycle. Corner 0 lights for counts 1
    // to 9, and 11 to 19 light nothing.
    FCounter += 2;
    if (FCounter > 50) FCounter -= 50;
    if (FCounter <= 10)
        FCorner[0] = MaxTrackAlpha;
    else if (FCounter >= 21 && FCounter <= 30)
        FCorner[1] = MaxTrackAlpha;
    else if (FCounter >= 31 && FCounter <= 40)
        FCorner[2] = MaxTrackAlpha;
    else if (FCounter >= 41)
        FCorner[3] = MaxTrackAlpha;
    FSway.Step();
    if (Visible && VrtImgList) Draw();
}

void TKOStars::Draw() {
    // The published alpha is clamped because it is a plain int.
    const uint8_t starAlpha = uint8_t(std::clamp(StarAlpha, 0, 255));
    // The radius goes where the centred draws pass 0.5, so it sets how far from Left, Top the star
    // turns.
    for (int i = 0; i < StarCount; ++i)
        VrtImgList->DrawSmoothBlend("KOStar", float(Left), float(Top), float(FAngle[i]), 0.5f, FRadius[i],
                                    StarScale, StarScale, 255, 255, 255, starAlpha, 0, 2);
    uint32_t colors[4];
    for (int i = 0; i < 4; ++i) colors[i] = ARGB(uint8_t(std::clamp(FCorner[i], 0, 255)), 255, 255, 255);
    VrtImgList->DrawCorners("KOStarTrack", float(Left + TrackAdjX), float(Top + TrackAdjY), FSway.Value, 0.5f,
                            0.5f, TrackScale, TrackScale, colors[0], colors[1], colors[2], colors[3], false,
                            false, 0, 2);
}
