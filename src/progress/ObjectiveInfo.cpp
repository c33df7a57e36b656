/*
 * Animates the objective window as a four-phase state machine that UpdateAndDraw advances once per
 * frame. Show places the window below the screen and starts phase 1, in which it fades and grows
 * in while accelerating up to RestY. Phase 2 counts ShowingTime, and phase 3 speeds the window
 * upward while it fades out. OnHidingComplete fires once the window is above -ShadowHeight. Three
 * poppers, set up from PopSprites, stagger the pops of the logo, title and description.
 */
#include "progress/ObjectiveInfo.h"

#include <algorithm>
#include <cmath>

#include "engine/General.h"
#include "engine/VortanImageList.h"

namespace {

struct TPopSprite {
    const char* Image;
    int OffsetX, OffsetY;
    float MaxRatio, UpStep, DownStep;
    int DelayFrames;
    double PreviewAlpha; // the most a sprite shows before its pop begins
};

constexpr TPopSprite PopSprites[3] = {
    {"ObjInfoLogo", 204, 26, 1.15f, 0.05f, 0.03f, 1, 0.3},
    {"ObjInfoTitle", 101, 121, 1.1f, 0.035f, 0.02f, 10, 0.2},
    {"ObjInfoDesc", 102, 160, 1.05f, 0.018f, 0.01f, 19, 0.1},
};

// Maps a 0..1 factor to a byte with rounding and clamping: 0.3 gives lround(76.5) = 77, and
// anything past 1 stays at 255.
uint8_t AlphaByte(double f) {
    return uint8_t(std::clamp(std::lround(255.0 * f), 0L, 255L));
}

} // namespace

TObjectiveInfo::TObjectiveInfo() {
    for (int i = 0; i < 3; ++i) {
        FPoppers[i].MaxRatio = PopSprites[i].MaxRatio;
        FPoppers[i].UpStep = PopSprites[i].UpStep;
        FPoppers[i].DownStep = PopSprites[i].DownStep;
    }
}

int TObjectiveInfo::ShowingTimeFor(int Island, int Level, TGameObjective Objective) {
    // Bonus stages and every island but 1 get 3000 ms. On island 1, levels 1 and 3 get 3750 ms,
    // levels 2 and 4..8 get 3250 ms, and later levels get 3000 ms.
    if (Island != 1 || Objective == goBonusStage) return 3000;
    if (Level == 1 || Level == 3) return 3750;
    if (Level == 2 || (Level >= 4 && Level <= 8)) return 3250;
    return 3000;
}

void TObjectiveInfo::ResolveSize() {
    if (VrtImgList) ShadowHeight = VrtImgList->PatternHeight("ObjInfoShadow", ShadowHeight);
}

void TObjectiveInfo::Reset() {
    FPhase = 0;
    FSpeed = OrigMoveStep;
    FAlphaFactor = 0;
    FScaleFactor = 0;
    FTimer = 0;
    for (TSpritePopper& p : FPoppers) p.Reset();
}

void TObjectiveInfo::Show(TGameObjective Objective) {
    Reset();
    FObjective = Objective;
    FX = RestX;
    FY = 600 + 2 * ShadowHeight;
    FPhase = 1;
    if (OnShowing) OnShowing();
}

void TObjectiveInfo::ArmPoppers() {
    // Delays are frame counts converted to milliseconds, so the logo starts after 1 frame, the
    // title after 10 and the description after 19.
    for (int i = 0; i < 3; ++i) FPoppers[i].PopAfter(PopSprites[i].DelayFrames * FrameMilliseconds);
}

void TObjectiveInfo::EndWait() {
    // Only phase 2 responds: setting the timer to ShowingTime makes the next frame's check start
    // hiding, and a press while the window is rising is ignored.
    if (FPhase == 2) FTimer = ShowingTime;
}

void TObjectiveInfo::UpdateAndDraw() {
    if (FPhase == 0) return;
    // The poppers step before the phase re-arms them, so the logo's pop of
    // one frame time begins one frame after the window is fully shown.
    for (TSpritePopper& p : FPoppers) p.Update();
    switch (FPhase) {
    case 1:
        // Alpha takes 21 frames to reach 1 (20*0.048 = 0.96) and scale takes 19, so phase 1 lasts
        // at least 21 frames whatever the starting height.
        FAlphaFactor = std::min(1.0, FAlphaFactor + 0.048);
        FScaleFactor = std::min(1.0, FScaleFactor + 0.055);
        if (FY > RestY) {
            FSpeed += 6;
            FY = std::max(double(RestY), FY - FSpeed);
        }
        // This runs on every phase-1 frame with the window at rest; the last arming is on the
        // frame phase 2 begins.
        if (FY <= RestY) ArmPoppers();
        if (FAlphaFactor >= 1.0 && FScaleFactor >= 1.0 && FY <= RestY) {
            FPhase = 2;
            FTimer = 0;
        }
        break;
    case 2:
        FTimer += FrameMilliseconds;
        if (FTimer >= ShowingTime) {
            FPhase = 3;
            FSpeed = OrigMoveStep;
            if (OnStartHiding) OnStartHiding();
        }
        break;
    case 3:
        FSpeed += 3;
        FY -= FSpeed;
        FAlphaFactor = std::max(0.0, FAlphaFactor - 0.12);
        FScaleFactor = std::max(0.0, FScaleFactor - 0.04);
        break;
    default:
        break;
    }
    Draw();
    // The test comes after Draw, so the last hiding frame is still drawn before OnHidingComplete
    // fires.
    if (FPhase == 3 && FY <= -ShadowHeight) {
        FPhase = 0;
        if (OnHidingComplete) OnHidingComplete();
    }
}

void TObjectiveInfo::Draw() {
    if (!Visible || !VrtImgList || FPhase == 0) return;
    const float x = float(FX), y = float(FY);
    const float shadowScale = float(2.0 * FScaleFactor);
    // The backdrop picture carries its own strength (a dark plate under the texts): full alpha.
    VrtImgList->DrawRGBA("ObjInfoShadow", x + float(ShadowHeight / 2), y, 0, 0.5f, 0, shadowScale,
                         shadowScale, 255, 255, 255, AlphaByte(FAlphaFactor), 0, 0);
    const int frame = int(FObjective);
    for (int i = 0; i < 3; ++i) {
        const TSpritePopper& p = FPoppers[i];
        double a;
        // While hiding, all three sprites follow the window's fade. Before that, a sprite whose
        // pop has not begun shows at most its PreviewAlpha, and one that has begun is fully
        // opaque.
        if (FPhase == 3)
            a = FAlphaFactor;
        else
            a = p.Begun() ? 1.0 : std::min(FAlphaFactor, PopSprites[i].PreviewAlpha);
        FPoppers[i].SetAlpha(float(a));
        VrtImgList->DrawRGBA(PopSprites[i].Image, x + PopSprites[i].OffsetX, y + PopSprites[i].OffsetY, 0,
                             0.5f, 0.5f, p.Scale(), p.Scale(), 255, 255, 255, AlphaByte(a), frame, 0);
    }
}
