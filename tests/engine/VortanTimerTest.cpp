/*
 * Tests TVortanTimer's pacing on a fake clock that moves only when the test advances it or the
 * timer sleeps on it. SetUp targets 33 fps, so a frame is 1000000 / 33 = 30303 us, with MinFPS 10
 * and no MaxFPS, and it counts OnTimer calls in Fired. Step reports whether a frame fired. Idle
 * either fires a due frame or waits out the rest of the frame through OnWait, falling back to the
 * clock's sleep.
 */
#include "engine/VortanTimer.h"

#include "engine/platform/FakePlatform.h"

#include <gtest/gtest.h>

namespace {
struct TimerFixture : ::testing::Test {
    TFakeClock Clock;
    TVortanTimer Timer{&Clock};
    int Fired = 0;
    void SetUp() override {
        Timer.SetTargetFPS(33);
        Timer.SetMinFPS(10);
        Timer.SetMaxFPS(0);
        Timer.OnTimer = [this] { ++Fired; };
    }
};

// One line of a pacing story: do something, then take one pacing step.
enum TOp { Advance, Disable, Enable };
// Each step applies Op, then advances the clock by Microseconds, then calls Step once and expects
// Fires.
struct TPaceStep {
    TOp Op;
    int64_t Microseconds;
    bool Fires;
};
struct TPaceCase {
    const char* Name;
    std::vector<TPaceStep> Steps;
};
} // namespace

TEST_F(TimerFixture, PacingTable) {
    // The 250 ms case shows there is no catch-up: the late frame fires once, and the next one is
    // due 30303 us after it.
    const TPaceCase cases[] = {
        {"33 fps fires at 30.3 ms", {{Advance, 30302, false}, {Advance, 1, true}, {Advance, 0, false}}},
        {"a 250 ms frame fires once, no catch-up burst",
         {{Advance, 30303, true},
          {Advance, 250000, true},
          {Advance, 0, false},
          {Advance, 30302, false},
          {Advance, 1, true}}},
        {"disabling stops at once", {{Advance, 30303, true}, {Disable, 0, false}, {Advance, 500000, false}}},
        {"re-enabling counts from the moment of enabling",
         {{Disable, 0, false},
          {Advance, 900000, false},
          {Enable, 0, false},
          {Advance, 30302, false},
          {Advance, 1, true}}},
    };
    for (const TPaceCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Disabling and then enabling restarts pacing at the current clock, so no case inherits
        // the previous case's last frame.
        Timer.SetEnabled(false);
        Timer.SetEnabled(true);
        for (size_t i = 0; i < c.Steps.size(); ++i) {
            const TPaceStep& s = c.Steps[i];
            if (s.Op == Disable) Timer.SetEnabled(false);
            if (s.Op == Enable) Timer.SetEnabled(true);
            Clock.Now += s.Microseconds;
            int before = Fired;
            EXPECT_EQ(Timer.Step(), s.Fires) << "step " << i;
            EXPECT_EQ(Fired - before, s.Fires ? 1 : 0) << "step " << i;
        }
    }
}

TEST_F(TimerFixture, ReEnablingRestartsTheOneSecondWindow) {
    Timer.SetEnabled(true);
    // Forty frames, so the first one-second window has closed; its 33 frames end at 33 * 30303 =
    // 999999 us.
    for (int i = 0; i < 40; ++i) {
        Clock.Now += Timer.TicksPerTargetFrame();
        ASSERT_TRUE(Timer.Step());
    }
    // 33 frames of 30,303 us fit into the first second.
    EXPECT_EQ(Timer.FramesPerSecond(), 33);
    Timer.SetEnabled(false);
    Clock.Now += 5000000;
    Timer.SetEnabled(true);
    // Re-enabling after 5 s puts the window start and the last frame at the moment of enabling and
    // zeroes both counters.
    EXPECT_EQ(Timer.WindowStart(), Clock.Now);
    EXPECT_EQ(Timer.LastFrame(), Clock.Now);
    EXPECT_EQ(Timer.FramesInWindow(), 0);
    EXPECT_EQ(Timer.FramesPerSecond(), 0);
}

TEST_F(TimerFixture, IdleSleepsUntilTheNextFrameInsteadOfSpinning) {
    Timer.SetEnabled(true);
    std::vector<int64_t> waits;
    Timer.OnWait = [&](int64_t us) {
        waits.push_back(us);
        Clock.Now += us;
    };
    Clock.Now += 10000;
    Timer.Idle(); // not due: one wait for the rest of the frame
    EXPECT_EQ(Fired, 0);
    Timer.Idle(); // due now: fires, no wait
    EXPECT_EQ(Fired, 1);
    // The only wait is 30303 - 10000 = 20303 us; the second Idle finds the frame due and fires
    // without waiting.
    EXPECT_EQ(waits, (std::vector<int64_t>{20303}));
    // Right after a frame fires, the full 30303 us remain; a disabled timer reports -1.
    EXPECT_EQ(Timer.TimeUntilDue(), 30303);
    Timer.SetEnabled(false);
    EXPECT_EQ(Timer.TimeUntilDue(), -1);
    // Without a wait handler the clock's sleep is used.
    Timer.OnWait = nullptr;
    Timer.SetEnabled(true);
    Timer.Idle();
    // Re-enabling starts a fresh frame, so the clock is slept for the full 30303 us.
    EXPECT_EQ(Clock.Slept, 30303);
}

TEST_F(TimerFixture, SlowFramesRaiseTheWarningAndHoldAtTheThreshold) {
    Timer.SetEnabled(true);
    for (int i = 1; i <= 12; ++i) {
        Clock.Now += 150000; // slower than MinFPS 10
        ASSERT_TRUE(Timer.Step());
        // Each 150000 us frame counts as 100 ms, the MinFPS 10 limit; SlowFrames climbs to 9 and
        // holds there once the tenth slow frame sets the warning.
        EXPECT_EQ(Timer.LowFPSWarning(), i >= 10) << i;
        EXPECT_EQ(Timer.SlowFrames(), i >= 10 ? 9 : i) << i;
        EXPECT_DOUBLE_EQ(Timer.FrameSeconds(), 0.1); // counted as one 100 ms frame
    }
    Clock.Now += 30303;
    // One frame at target speed clears both the warning and the count.
    ASSERT_TRUE(Timer.Step());
    EXPECT_FALSE(Timer.LowFPSWarning());
    EXPECT_EQ(Timer.SlowFrames(), 0);
}

TEST_F(TimerFixture, MaxFPSLimitsAnUnpacedTimer) {
    Timer.SetTargetFPS(0);
    // With no target, MaxFPS 100 alone paces the timer: a frame needs 10000 us, so 9999 does not
    // fire and one more microsecond does.
    Timer.SetMaxFPS(100);
    Timer.SetEnabled(true);
    Clock.Now += 9999;
    EXPECT_FALSE(Timer.Step());
    Clock.Now += 1;
    EXPECT_TRUE(Timer.Step());
}
