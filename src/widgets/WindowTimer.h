#pragma once
// TWindowTimer: an ordinary message timer of the main window (the 100 ms
// timer of the delayed switch out of full screen). The message loop checks it
// between frames; it fires once per interval while enabled.

#include <cstdint>
#include <functional>

class IClock;

class TWindowTimer {
public:
    explicit TWindowTimer(IClock* clock) : FClock(clock) {}

    int Interval = 100; // milliseconds
    std::function<void()> OnTimer;

    void SetEnabled(bool enabled);
    bool Enabled() const { return FEnabled; }
    // Fires OnTimer when the interval has passed; true when it fired.
    bool Check();
    // Microseconds until it fires; -1 when disabled.
    int64_t TimeUntilDue() const;

private:
    IClock* FClock;
    bool FEnabled = false;
    int64_t FDue = 0;
};
