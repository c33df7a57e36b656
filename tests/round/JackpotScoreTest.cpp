/*
 * Checks a rolling score counter: Value takes a new target at once, while ShownValue steps toward
 * it by Increment each time the changed digits finish a three-frame roll. Every change is clamped
 * to 0..INT_MAX, and a plain set or reset moves the shown value along with it, whereas adds and
 * targets roll. OnValueUpdate reports changes, a counting sound can play until the counter catches
 * up, and each UpdateAndDraw both advances the roll and draws the digits into a
 * TRecordingImageList.
 */
#include "round/JackpotScore.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/AudioRoutines.h"
#include "engine/RecordingImageList.h"

namespace {

// Runs the given number of frames and records ShownValue after each, so both the steps and how
// long each is held can be compared.
std::vector<int> ShownPerFrame(TJackpotScore& s, int frames) {
    std::vector<int> shown;
    for (int i = 0; i < frames; ++i) {
        s.UpdateAndDraw();
        shown.push_back(s.ShownValue());
    }
    return shown;
}

} // namespace

// The shown value steps by Increment, and waits for the changed digits to
// roll (3 frames) before the next step.
TEST(JackpotScore, ShownValueStepsByIncrementBetweenRolls) {
    TJackpotScore s;
    s.Increment = 9;
    s.Set(0);
    s.Add(20);
    EXPECT_EQ(s.Value(), 20);
    EXPECT_EQ(s.ShownValue(), 0);
    // Each step holds for three frames while its digits roll: 0 to 9, 9 to 18, then 18 to 20
    // because a step never passes the target.
    const std::vector<int> expected = {9, 9, 9, 18, 18, 18, 20, 20, 20, 20};
    EXPECT_EQ(ShownPerFrame(s, 10), expected);
    EXPECT_FALSE(s.Rolling());

    s.Add(-15); // counts down the same way
    // Counting down: 20 - 9 = 11, held three frames, then 11 - 9 = 2 would pass 5, so the shown
    // value stops at 5.
    EXPECT_EQ(ShownPerFrame(s, 4), (std::vector<int>{11, 11, 11, 5}));
}

TEST(JackpotScore, OperationsOnTheValue) {
    struct Case {
        const char* Name;
        int Start;
        int Op; // 0 add, 1 set, 2 set target, 3 round to tens, 4 reset, 5 add partly (10 rolled)
        int Arg;
        int Value, ShownAtOnce;
    };
    // ShownAtOnce is ShownValue before any frame; 2000 frames must then always bring it to Value.
    // RoundToTens sends a 5 to the even ten (1225 to 1220, 2275 to 2280, while 1235 goes to 1240),
    // and INT_MAX rounds down to 2147483640 so the result stays an int. AddPartly(100, 10) moves
    // the shown value 90 at once and rolls the last 10; adding only 4 makes nothing jump.
    const Case cases[] = {
        {"add", 100, 0, 25, 125, 100},
        {"never below 0", 20, 0, -50, 0, 20},
        {"saturates at the maximum", INT_MAX - 5, 0, 1000, INT_MAX, INT_MAX - 5},
        {"set jumps", 20, 1, 7, 7, 7},
        {"set never below 0", 20, 1, -7, 0, 0},
        {"set target rolls", 20, 2, 70, 70, 20},
        {"round down to tens", 1234, 3, 0, 1230, 1234},
        {"round up to tens", 1235, 3, 0, 1240, 1235},
        {"a 5 rounds to the even ten, down", 1225, 3, 0, 1220, 1225},
        {"a 5 rounds to the even ten, up", 2275, 3, 0, 2280, 2275},
        {"round near the maximum stays an int", INT_MAX, 3, 0, INT_MAX / 10 * 10, INT_MAX},
        {"reset", 1235, 4, 0, 0, 0},
        {"add partly", 100, 5, 100, 200, 190},
        {"add partly, fewer than the rolled", 100, 5, 4, 104, 100},
    };
    for (const Case& c : cases) {
        TJackpotScore s;
        s.Set(c.Start);
        switch (c.Op) {
        case 0:
            s.Add(c.Arg);
            break;
        case 1:
            s.Set(c.Arg);
            break;
        case 2:
            s.SetTarget(c.Arg);
            break;
        case 3:
            s.RoundToTens();
            break;
        case 4:
            s.Reset();
            break;
        case 5:
            s.AddPartly(c.Arg, 10);
            break;
        }
        EXPECT_EQ(s.Value(), c.Value) << c.Name;
        EXPECT_EQ(s.ShownValue(), c.ShownAtOnce) << c.Name;
        for (int i = 0; i < 2000; ++i) s.UpdateAndDraw();
        EXPECT_EQ(s.ShownValue(), c.Value) << c.Name;
    }
}

TEST(JackpotScore, DigitsGrowToFitAndNeverShrink) {
    TJackpotScore s;
    s.Digits = 2;
    // Digits widens to fit any larger value set or targeted, 5 for 12345, and a later smaller
    // value leaves it wide.
    s.Set(12345);
    EXPECT_EQ(s.Digits, 5);
    s.Set(1);
    EXPECT_EQ(s.Digits, 5);
    s.SetTarget(1234567);
    EXPECT_EQ(s.Digits, 7);
}

TEST(JackpotScore, EveryChangeOfTheValueIsReported) {
    TJackpotScore s;
    std::vector<int> values;
    s.OnValueUpdate = [&](int v) { values.push_back(v); };
    // Only real changes are reported: Add(0) and Set(5) on a value already 5 stay silent, and
    // Add(-100) reports the clamped 0.
    s.Add(5);
    s.Add(0);
    s.Set(5);
    s.SetTarget(30);
    s.Add(-100);
    EXPECT_EQ(values, (std::vector<int>{5, 30, 0}));
}

TEST(JackpotScore, CountingSoundEverySecondFrameUntilCaughtUp) {
    std::vector<std::string> sounds;
    // PlaySoundListener is global, so it is reset to nullptr at the end to keep later tests from
    // writing into this vector.
    PlaySoundListener = [&](const std::string& n) { sounds.push_back(n); };
    for (int mode : {0, 1}) {
        sounds.clear();
        TJackpotScore s;
        s.Increment = 1;
        s.Set(0);
        // Mode 0 plays ScoreCount and mode 1 plays Click on the counting frames.
        s.AddWithCountingSound(2, mode);
        int frames = 0;
        while (s.Counting() && frames < 100) {
            s.UpdateAndDraw();
            ++frames;
        }
        // 0 -> 1 -> 2 with a 3-frame roll between: the sound plays on frames
        // 1 and 3 and stops on frame 4, where the counter catches up.
        EXPECT_EQ(frames, 4);
        EXPECT_EQ(sounds, std::vector<std::string>(2, mode == 0 ? "ScoreCount" : "Click"));
        s.Add(10); // a plain add counts in silence
        for (int i = 0; i < 100; ++i) s.UpdateAndDraw();
        EXPECT_EQ(sounds.size(), 2u);
    }
    PlaySoundListener = nullptr;
}

TEST(JackpotScore, DrawsRightAlignedWithZerosOrCentredWithout) {
    TRecordingImageList log;
    struct Case {
        bool Zeros, Centred;
        int Value;
        std::vector<int> Figures;
        float FirstX;
    };
    // Figures are 15 px apart over five places. With zeros they fill from Left; without, the blank
    // places still take room, so 42 starts 3 x 15 to the right. Centring puts the middle of the
    // drawn figures at Left: 12450 shifts back 5 x 15 / 2 = 37.5, a single figure 7.5, and 0 still
    // draws one figure.
    const Case cases[] = {
        {true, false, 42, {0, 0, 0, 4, 2}, 100},
        {false, false, 42, {4, 2}, 100 + 3 * 15},
        {false, true, 12450, {1, 2, 4, 5, 0}, 100 - 37.5f},
        {false, true, 7, {7}, 100 - 7.5f},
        {false, true, 0, {0}, 100 - 7.5f},
        {true, true, 42, {0, 0, 0, 4, 2}, 100}, // centring needs the zeros off
    };
    for (const Case& c : cases) {
        TJackpotScore s;
        s.VrtImgList = &log;
        s.DigitImg = "Score";
        s.DigitBlurImg = "ScoreBlur";
        s.Left = 100;
        s.Top = 484;
        s.ShowLeadingZeros = c.Zeros;
        s.AutoCentered = c.Centred;
        s.Set(c.Value);
        log.Clear();
        s.UpdateAndDraw();
        auto calls = log.CallsOf("Score");
        ASSERT_EQ(calls.size(), c.Figures.size()) << c.Value;
        for (size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].PatternIndex, c.Figures[i]);
            EXPECT_FLOAT_EQ(calls[i].X, c.FirstX + 15 * i);
            EXPECT_EQ(calls[i].Y, 484);
        }
        // A counter that is not rolling draws no blur.
        EXPECT_EQ(log.CountOf("ScoreBlur"), 0);
    }
}

TEST(JackpotScore, ARollingDigitShowsTheBlurOverTheNewFigure) {
    TRecordingImageList log;
    TJackpotScore s;
    s.VrtImgList = &log;
    s.DigitImg = "Money";
    s.DigitBlurImg = "MoneyBlur";
    s.Digits = 3;
    s.Increment = 3;
    s.Set(18);
    s.Add(3);
    log.Clear();
    s.UpdateAndDraw(); // 18 -> 21: both the tens and the units roll
    // Only the two rolling digits get a blur, at alpha 150; the unchanged hundreds digit has none.
    EXPECT_EQ(log.CountOf("MoneyBlur"), 2);
    auto blur = log.CallsOf("MoneyBlur");
    EXPECT_EQ(blur[0].Alpha(), 150);
    EXPECT_EQ(blur[0].PatternIndex, 0);
    // The roll lasts three frames; the fourth draws no blur and shows the figures 0, 2, 1.
    for (int i = 0; i < 2; ++i) s.UpdateAndDraw();
    log.Clear();
    s.UpdateAndDraw();
    EXPECT_EQ(log.CountOf("MoneyBlur"), 0);
    auto digits = log.CallsOf("Money");
    ASSERT_EQ(digits.size(), 3u);
    EXPECT_EQ(digits[1].PatternIndex, 2);
    EXPECT_EQ(digits[2].PatternIndex, 1);
}

// Adding parts near the 32-bit maximum saturates both the value and the part
// that jumps at once.
TEST(JackpotScore, AddPartlyNearTheMaximumSaturates) {
    TJackpotScore s;
    s.Set(INT_MAX - 100);
    s.AddPartly(1000, 15);
    EXPECT_EQ(s.Value(), INT_MAX);
    // The part that jumps lands between the start and INT_MAX, never beyond.
    EXPECT_LE(s.ShownValue(), INT_MAX);
    EXPECT_GE(s.ShownValue(), INT_MAX - 100);
    for (int i = 0; i < 200; ++i) s.UpdateAndDraw();
    EXPECT_EQ(s.ShownValue(), INT_MAX);
}
