/*
 * Runs the bonus stage clock: Restart sets the full time, paused and invisible, and Start lets it
 * run. Each UpdateAndDraw counts down by FrameMilliseconds, raises OnTimeUp once at 0 and re-aims
 * the hand whenever the whole seconds change. It then eases the hand, fades the alpha and draws.
 * Every piece is drawn turned by a sine sway about the clock's hanging point, and the hand's
 * middle is carried round that point as well.
 */
#include "actors/BonusStageTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/General.h"
#include "engine/VortanImageList.h"

namespace {
// The hand eases towards its place by this many degrees a frame.
constexpr double ArrowStep = 2.0;
// The clock hangs from the middle of its top edge and sways about it.
constexpr double SwayDegrees = 1.6, SwaySpeed = 0.05;
constexpr int DefaultClockWidth = 120;
constexpr int DefaultArrowWidth = 42, DefaultArrowHeight = 80;
} // namespace

void TBonusStageTimer::Restart() {
    // A negative Time gives 0 ms; with nothing left, the countdown branch never runs.
    FTimeLeft = std::max(0, Time) * 1000;
    FRunning = false;
    FPaused = true;
    FFadingOut = false;
    FTimeUpRaised = false;
    FAlpha = 0;
    // SecondsLeft is never negative, so -1 makes the first update take the target angle.
    FShownSeconds = -1;
    FArrowAngle = FTargetAngle = 0;
}

void TBonusStageTimer::Start() {
    FRunning = true;
    FPaused = false;
    FFadingOut = false;
}

void TBonusStageTimer::FadeOut() {
    FFadingOut = true;
}

void TBonusStageTimer::ReadDigitWidth() {
    if (VrtImgList) DigitWidth = VrtImgList->PatternWidth("BonusStageDigit", DigitWidth);
}

// The hand points at the share of the time gone.
void TBonusStageTimer::TakeTargetAngle() {
    // The floor of 1 second keeps the division off zero. With Time 61 and 30500 ms left, the hand
    // aims at (61000 - 30500) / 61000 * 360 = 180 degrees.
    const int total = std::max(1, Time) * 1000;
    FTargetAngle = double(total - FTimeLeft) / double(total) * 360.0;
}

void TBonusStageTimer::UpdateAndDraw() {
    ++FTick;
    if (FRunning && !FPaused && FTimeLeft > 0) {
        FTimeLeft = std::max(0, FTimeLeft - FrameMilliseconds);
        // FTimeUpRaised keeps OnTimeUp to one call, even if the clock is started again without
        // Restart.
        if (FTimeLeft == 0 && !FTimeUpRaised) {
            FTimeUpRaised = true;
            FRunning = false;
            TakeTargetAngle();
            if (OnTimeUp) OnTimeUp();
        }
    }
    // The target moves only when the whole seconds change, so the hand steps once a second and
    // eases over 2 degrees a frame.
    if (SecondsLeft() != FShownSeconds) {
        FShownSeconds = SecondsLeft();
        TakeTargetAngle();
    }
    FArrowAngle = Approach(FArrowAngle, FTargetAngle, ArrowStep);
    // Fading out wins over fading in. A clock neither running nor timed out keeps its alpha, so
    // before Start it stays at 0.
    if (FFadingOut)
        FAlpha = std::max(0, FAlpha - AlphaStep);
    else if (FRunning || FTimeUpRaised)
        FAlpha = std::min(255, FAlpha + AlphaStep);
    Draw();
}

// Every piece turns with the sway about the clock's hanging point; the hand
// turns about its own middle as well.
void TBonusStageTimer::Draw() {
    if (!VrtImgList || FAlpha <= 0) return;
    const uint8_t alpha = uint8_t(FAlpha);
    const int clockW = VrtImgList->PatternWidth("BonusStageClock", DefaultClockWidth);
    // The sway follows the frame counter: about 126 frames per swing cycle, at most 1.6 degrees
    // each way.
    const double sway = SwayDegrees * std::sin(FTick * SwaySpeed);
    const double pivotX = Left + clockW / 2.0, pivotY = double(Top);
    auto piece = [&](const char* name, double x, double y, int frame) {
        const double w = VrtImgList->PatternWidth(name, 1), h = VrtImgList->PatternHeight(name, 1);
        // The hanging point is passed as a share of the piece's width and height, measured from
        // its top-left.
        VrtImgList->DrawSmooth(name, float(x), float(y), float(sway), float((pivotX - x) / w),
                               float((pivotY - y) / h), 1, 1, 255, 255, 255, alpha, frame);
    };
    piece("BonusStageClock", Left, Top, 0);
    // The hand's middle, carried round by the sway.
    const double aw = VrtImgList->PatternWidth("BonusStageClockArrow", DefaultArrowWidth);
    const double ah = VrtImgList->PatternHeight("BonusStageClockArrow", DefaultArrowHeight);
    // The hand's middle, taken relative to the hanging point.
    const double cx = Left + ArrowAdjustX + aw / 2 - pivotX, cy = Top + ArrowAdjustY + ah / 2 - pivotY;
    // The same sway angle, in radians, turns that offset about the hanging point.
    const double r = sway * M_PI / 180.0;
    const double mx = pivotX + cx * std::cos(r) - cy * std::sin(r);
    const double my = pivotY + cx * std::sin(r) + cy * std::cos(r);
    VrtImgList->DrawSmooth("BonusStageClockArrow", float(mx - aw / 2), float(my - ah / 2),
                           float(FArrowAngle + sway), 0.5f, 0.5f, 1, 1, 255, 255, 255, alpha, 0);
    // Two digits only: the seconds are clamped to 0..99, and each digit picks the frame of its
    // value.
    const int seconds = std::clamp(SecondsLeft(), 0, 99);
    const int digits[2] = {seconds / 10, seconds % 10};
    for (int i = 0; i < 2; ++i)
        piece("BonusStageDigit", Left + DigitAdjustX + i * (DigitWidth + 1), Top + DigitAdjustY, digits[i]);
}
