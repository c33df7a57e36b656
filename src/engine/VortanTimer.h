#pragma once
// TVortanTimer: paces the game's frames. One pacing step looks at the clock
// and fires OnTimer when the next frame is due, at most TargetFPS times a
// second; a frame that took long delays the next one and frames are never
// doubled to catch up. Between frames the game waits (Idle sleeps until the
// next frame is due) instead of spinning, so an idle game costs almost no CPU.
//
// Ticks are microseconds of the clock (f = 1,000,000 per second).

#include <cstdint>
#include <functional>

class IClock;

class TVortanTimer {
public:
    explicit TVortanTimer(IClock* clock);

    // Published properties; the setters recompute the derived tick counts.
    void SetEnabled(bool enabled);
    bool Enabled() const { return FEnabled; }
    void SetTargetFPS(int fps);
    int TargetFPS() const { return FTargetFPS; }
    void SetMinFPS(int fps);
    int MinFPS() const { return FMinFPS; }
    void SetMaxFPS(int fps);
    int MaxFPS() const { return FMaxFPS; }
    int FPSWarningFrames = 10;
    // Lossy mode fires on every step without the rate limits (the game does not use it).
    bool LossyMode = false;

    std::function<void()> OnTimer;
    // How Idle waits; the game's loop waits for window events here so input
    // is handled while it waits. Unset: the clock's sleep.
    std::function<void(int64_t microseconds)> OnWait;

    // One pacing step: fires OnTimer when a frame is due; true when it fired.
    bool Step();
    // Microseconds until the next frame is due: 0 when due now, -1 when disabled.
    int64_t TimeUntilDue() const;
    // One step, and when no frame was due, a wait until one is.
    void Idle();

    // Read-only measurements; the game reads none of them.
    static constexpr int64_t TicksPerSecond = 1000000;
    int64_t TicksPerTargetFrame() const { return FTicksPerTarget; }
    int FramesPerSecond() const { return FFramesLastSecond; }
    int FramesInWindow() const { return FFrameCount; }
    int64_t WindowStart() const { return FWindowStart; }
    int64_t LastFrame() const { return FLastFrame; }
    double FrameRatio() const { return FFrameRatio; }
    double FrameSeconds() const { return FFrameSeconds; }
    bool LowFPSWarning() const { return FLowFPSWarning; }
    int SlowFrames() const { return FSlowFrames; }

private:
    void Fire(int64_t now, int64_t delta, int64_t ratioTicks);

    IClock* FClock;
    bool FEnabled = false;
    int FTargetFPS = 0, FMinFPS = 10, FMaxFPS = 120;
    int64_t FTicksPerTarget = 0, FTicksPerMin = 0, FTicksPerMax = 0;
    int64_t FLastFrame = 0, FWindowStart = 0;
    int FFrameCount = 0, FFramesLastSecond = 0, FSlowFrames = 0;
    bool FLowFPSWarning = false;
    double FFrameRatio = 0, FFrameSeconds = 0;
};
