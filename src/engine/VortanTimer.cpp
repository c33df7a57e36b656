#include "engine/VortanTimer.h"

#include "engine/platform/Clock.h"

TVortanTimer::TVortanTimer(IClock* clock) : FClock(clock) {
    SetMinFPS(10);
    SetMaxFPS(120);
}

void TVortanTimer::SetEnabled(bool enabled) {
    if (enabled && !FEnabled) {
        // Enabling starts a new measuring window and counts the first frame
        // from this moment.
        FLastFrame = FWindowStart = FClock->NowMicroseconds();
        FFrameCount = FFramesLastSecond = 0;
    }
    FEnabled = enabled;
}

// A setter given 0 or less keeps the previous derived value; pacing looks at
// the property itself.
void TVortanTimer::SetTargetFPS(int fps) {
    FTargetFPS = fps;
    if (fps > 0) FTicksPerTarget = TicksPerSecond / fps;
}

void TVortanTimer::SetMinFPS(int fps) {
    FMinFPS = fps;
    if (fps > 0) FTicksPerMin = TicksPerSecond / fps;
}

void TVortanTimer::SetMaxFPS(int fps) {
    FMaxFPS = fps;
    if (fps > 0) FTicksPerMax = TicksPerSecond / fps;
}

void TVortanTimer::Fire(int64_t now, int64_t delta, int64_t ratioTicks) {
    FFrameRatio = ratioTicks > 0 ? double(delta) / double(ratioTicks) : double(delta) / TicksPerSecond;
    FFrameSeconds = double(delta) / TicksPerSecond;
    if (OnTimer) OnTimer();
    FLastFrame = now;
    ++FFrameCount;
}

bool TVortanTimer::Step() {
    if (!FEnabled) return false;
    int64_t now = FClock->NowMicroseconds();
    if (now - FWindowStart >= TicksPerSecond) {
        FFramesLastSecond = FFrameCount;
        FFrameCount = 0;
        FWindowStart = now;
    }
    int64_t delta = now - FLastFrame;
    if (LossyMode) {
        Fire(now, delta, FTargetFPS > 0 ? FTicksPerTarget : 0);
        return true;
    }
    if (FMinFPS > 0 && delta > FTicksPerMin) {
        // A long frame counts as one minimum-rate frame; a run of them raises
        // the low-rate warning, which holds while they go on.
        delta = FTicksPerMin;
        if (++FSlowFrames >= FPSWarningFrames) {
            FLowFPSWarning = true;
            --FSlowFrames;
        }
    } else {
        FLowFPSWarning = false;
        FSlowFrames = 0;
    }
    if (FMaxFPS != 0 && delta < FTicksPerMax) return false;
    if (FTargetFPS > 0) {
        if (delta < FTicksPerTarget) return false;
        Fire(now, delta, FTicksPerTarget);
    } else {
        Fire(now, delta, 0);
    }
    return true;
}

int64_t TVortanTimer::TimeUntilDue() const {
    if (!FEnabled) return -1;
    if (LossyMode) return 0;
    int64_t elapsed = FClock->NowMicroseconds() - FLastFrame;
    int64_t wait = 0;
    if (FTargetFPS > 0) wait = FTicksPerTarget - elapsed;
    if (FMaxFPS > 0 && FTicksPerMax - elapsed > wait) wait = FTicksPerMax - elapsed;
    return wait > 0 ? wait : 0;
}

void TVortanTimer::Idle() {
    if (Step()) return;
    int64_t wait = TimeUntilDue();
    if (wait <= 0) return;
    if (OnWait)
        OnWait(wait);
    else
        FClock->SleepMicroseconds(wait);
}
