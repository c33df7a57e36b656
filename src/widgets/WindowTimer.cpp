/*
 * Keeps a due time from the clock in microseconds: enabling sets it one interval ahead, and each
 * firing Check moves it one interval past now.
 */
#include "widgets/WindowTimer.h"

#include "engine/platform/Clock.h"

void TWindowTimer::SetEnabled(bool enabled) {
    // Only an off-to-on change resets the due time, so enabling an already running timer does not
    // push its firing back.
    if (enabled && !FEnabled) FDue = FClock->NowMicroseconds() + int64_t(Interval) * 1000;
    FEnabled = enabled;
}

bool TWindowTimer::Check() {
    if (!FEnabled) return false;
    int64_t now = FClock->NowMicroseconds();
    if (now < FDue) return false;
    // Counting from now, not from the old due time, means a late check fires once rather than
    // catching up on missed intervals.
    FDue = now + int64_t(Interval) * 1000;
    if (OnTimer) OnTimer();
    return true;
}

int64_t TWindowTimer::TimeUntilDue() const {
    if (!FEnabled) return -1;
    int64_t wait = FDue - FClock->NowMicroseconds();
    return wait > 0 ? wait : 0;
}
