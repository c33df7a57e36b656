/*
 * Drives TShuffleButton only through its public calls: AddFruit feeds it, UpdateAndDraw advances
 * one frame, and MouseMove, MouseDown and MouseUp act as the mouse. TClicks counts the three
 * callbacks, so each test can check how often the button reported being full or clicked. Drawing
 * is checked by pointing VrtImgList at a TRecordingImageList and reading the recorded calls back
 * by pattern name. Each test sets FullRequiredFruits or the divisor factors before Reset, and adds
 * fruits only after it.
 */
#include "round/ShuffleButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameTypes.h"
#include "engine/General.h"
#include "engine/RecordingImageList.h"

namespace {

// The lambdas capture this, so the TClicks must stay alive while the button can fire them; each
// test keeps both in one scope.
struct TClicks {
    int Full = 0, FullClick = 0, NotFullClick = 0;
    void Connect(TShuffleButton& b) {
        b.OnFull = [this] { ++Full; };
        b.OnFullClick = [this] { ++FullClick; };
        b.OnNotFullClick = [this] { ++NotFullClick; };
    }
};

void Frames(TShuffleButton& b, int n) {
    for (int i = 0; i < n; ++i) b.UpdateAndDraw();
}

// Moves first so the button sees the pointer over it before the press, then presses and releases
// at the same point.
void Click(TShuffleButton& b, int x, int y) {
    b.MouseMove(x, y);
    b.MouseDown(x, y, mbLeft);
    b.MouseUp(x, y);
}

} // namespace

// The liquid rises one fruit's worth a frame (200 / 200) and the button is
// full only when it has reached all 200; 199 of 200 is not full.
TEST(ShuffleButton, FillsUpAndIsFullAtTheRequiredFruits) {
    struct Case {
        int Required, Fruits;
        bool Full;
        int FullFrame;
    };
    // The 199 case never becomes full, so FullFrame 0 means "never". The 250 case shows AddFruit
    // stopping at Required. With smaller requirements the liquid still becomes full at frame 200:
    // for Required 50, 50 fruits reach full in the same 200 frames as 200 fruits do for Required
    // 200.
    const Case cases[] = {{200, 200, true, 200}, {200, 199, false, 0}, {200, 250, true, 200},
                          {50, 50, true, 200},   {7, 7, true, 200},    {1, 1, true, 200}};
    for (const Case& c : cases) {
        TShuffleButton b;
        TClicks clicks;
        clicks.Connect(b);
        b.FullRequiredFruits = c.Required;
        b.Reset();
        for (int i = 0; i < c.Fruits; ++i) b.AddFruit();
        EXPECT_EQ(b.FruitsCounter, std::min(c.Fruits, c.Required));
        int fullAt = 0;
        // 400 frames is twice the expected fill time, so a late fill would still be seen; fullAt
        // keeps only the first full frame.
        for (int f = 1; f <= 400; ++f) {
            b.UpdateAndDraw();
            if (b.Full() && !fullAt) fullAt = f;
        }
        EXPECT_EQ(b.Full(), c.Full) << c.Required << " " << c.Fruits;
        // OnFull fires once, although Full stays true for about 200 more frames.
        EXPECT_EQ(clicks.Full, c.Full ? 1 : 0);
        EXPECT_EQ(fullAt, c.FullFrame) << c.Required << " " << c.Fruits;
        Click(b, 60, 400);
        EXPECT_EQ(clicks.FullClick, c.Full ? 1 : 0);
        EXPECT_EQ(clicks.NotFullClick, c.Full ? 0 : 1);
    }
}

TEST(ShuffleButton, EmptyingDrainsTenTimesFaster) {
    TShuffleButton b;
    TClicks clicks;
    clicks.Connect(b);
    b.Reset();
    for (int i = 0; i < 200; ++i) b.AddFruit();
    Frames(b, 200);
    ASSERT_TRUE(b.Full());
    // Empty clears FruitsCounter and Full at once, but the drawn liquid drains over the following
    // frames.
    b.Empty();
    EXPECT_FALSE(b.Full());
    EXPECT_EQ(b.FruitsCounter, 0);
    Frames(b, 1);
    // The fill drops 10 a frame, against a rise of 1: 200, then 190, then 10 after 19 frames in
    // all.
    EXPECT_DOUBLE_EQ(b.ShownFill(), 190);
    Frames(b, 18);
    EXPECT_DOUBLE_EQ(b.ShownFill(), 10);
    // Five frames where one would do: the drain stops at 0 and does not go below it.
    Frames(b, 5);
    EXPECT_DOUBLE_EQ(b.ShownFill(), 0);
    EXPECT_EQ(clicks.Full, 1);
    Click(b, 60, 400);
    EXPECT_EQ(clicks.NotFullClick, 1);
}

// A button that needs no fruits is full at once, draws a full orb and never
// divides by zero; emptied, it is full again on the next frame.
TEST(ShuffleButton, NoRequiredFruitsIsFullAtOnce) {
    TRecordingImageList list;
    TShuffleButton b;
    b.VrtImgList = &list;
    TClicks clicks;
    clicks.Connect(b);
    b.FullRequiredFruits = 0;
    b.Reset();
    // With nothing required, the glass counts as full height from Reset on.
    EXPECT_EQ(b.LiquidPixels(), 62);
    b.UpdateAndDraw();
    EXPECT_TRUE(b.Full());
    EXPECT_EQ(clicks.Full, 1);
    EXPECT_GE(list.CountOf("ShuffleEdgeCover"), 1);
    // A full button draws the edge cover in place of the liquid pattern.
    EXPECT_EQ(list.CountOf("ShuffleButtonLiquid"), 0);
    b.AddFruit();
    // AddFruit stays capped at the requirement, here 0.
    EXPECT_EQ(b.FruitsCounter, 0);
    Click(b, 60, 400);
    EXPECT_EQ(clicks.FullClick, 1);
    b.Empty();
    b.UpdateAndDraw();
    EXPECT_TRUE(b.Full());
    EXPECT_EQ(clicks.Full, 2);
    // Divisors of 0 move the liquid at once instead of dividing.
    TShuffleButton d;
    d.TempCounterIncDivFactor = 0;
    d.TempCounterDecDivFactor = 0;
    d.Reset();
    for (int i = 0; i < 120; ++i) d.AddFruit();
    d.UpdateAndDraw();
    // With a factor of 0, one frame carries the whole 120.
    EXPECT_DOUBLE_EQ(d.ShownFill(), 120);
    d.Empty();
    d.UpdateAndDraw();
    EXPECT_DOUBLE_EQ(d.ShownFill(), 0);
}

// The liquid is clipped from the bottom to round(fill / required x 62)
// pixels, with three waves on its surface.
TEST(ShuffleButton, DrawsTheLiquidToItsHeightWithWaves) {
    struct Case {
        int Fruits, Pixels;
    };
    // Pixels are round(fruits / 200 x 62): 1 gives 0.31, so 0; 2 gives 0.62, so 1; 13 gives 4.03,
    // so 4; 199 gives 61.69, so 62. That last one is full height without being full, so no edge
    // cover is drawn.
    const Case cases[] = {{0, 0}, {1, 0}, {2, 1}, {100, 31}, {199, 62}, {13, 4}};
    for (const Case& c : cases) {
        TRecordingImageList list;
        TShuffleButton b;
        b.VrtImgList = &list;
        b.Left = 26;
        b.Top = 369;
        b.Reset();
        for (int i = 0; i < c.Fruits; ++i) b.AddFruit();
        // One frame per fruit lets the shown fill catch up, since it rises by one a frame when 200
        // are required.
        Frames(b, c.Fruits);
        list.Clear();
        b.UpdateAndDraw();
        EXPECT_EQ(b.LiquidPixels(), c.Pixels) << c.Fruits;
        EXPECT_EQ(list.Names().front(), "ShuffleButton");
        EXPECT_EQ(list.LastOf("ShuffleButton")->PatternIndex, 0);
        EXPECT_EQ(list.CountOf("ShuffleEdgeCover"), 0);
        const TDrawCall* liquid = list.LastOf("ShuffleButtonLiquid");
        if (!c.Pixels) {
            EXPECT_EQ(liquid, nullptr);
            EXPECT_EQ(list.CountOf("ShuffleWave"), 0);
            continue;
        }
        ASSERT_NE(liquid, nullptr) << c.Fruits;
        EXPECT_EQ(liquid->Kind, dkDrawClipped);
        // Only the bottom Pixels rows of the 68 x 62 liquid pattern are drawn, and they are
        // shifted down by the same amount, so the liquid stays on the glass floor at offset (10,
        // 13). For 100 fruits: source top 31, Y = 369 + 13 + 31 = 413.
        EXPECT_EQ(liquid->Source.Top, 62 - c.Pixels);
        EXPECT_EQ(liquid->Source.Bottom, 62);
        EXPECT_EQ(liquid->Source.Right, 68);
        EXPECT_EQ(liquid->X, 26 + 10);
        EXPECT_EQ(liquid->Y, 369 + 13 + 62 - c.Pixels);
        if (c.Pixels < 62) {
            const std::vector<TDrawCall> waves = list.CallsOf("ShuffleWave");
            // Near the bottom the glass is too narrow for the waves.
            if (!waves.empty()) {
                EXPECT_EQ(waves.size(), 3u);
                // The waves sit 5 pixels above the liquid surface.
                for (const TDrawCall& w : waves) EXPECT_EQ(w.Y, 369 + 13 + 62 - c.Pixels - 10 + 5);
            }
        } else {
            EXPECT_EQ(list.CountOf("ShuffleWave"), 0);
        }
    }
}

TEST(ShuffleButton, FullOrbFramesAndClicks) {
    TRecordingImageList list;
    TShuffleButton b;
    b.VrtImgList = &list;
    TClicks clicks;
    clicks.Connect(b);
    b.FullRequiredFruits = 10;
    b.Reset();
    for (int i = 0; i < 10; ++i) b.AddFruit();
    Frames(b, 200);
    ASSERT_TRUE(b.Full());
    struct Step {
        int X, Y;
        bool Press;
        int Frame;
    };
    // The full orb's frame: 0 away from the button, 1 when hovered, 2 when pressed over it, and
    // back to 0 when dragged off while still held.
    const Step steps[] = {{0, 0, false, 0}, {60, 400, false, 1}, {60, 400, true, 2}, {300, 300, true, 0}};
    for (const Step& s : steps) {
        b.MouseMove(s.X, s.Y);
        // The press from the third step is kept for the fourth, so the last step checks a held
        // press that has moved outside.
        if (s.Press && !b.Pressed()) {
            EXPECT_TRUE(b.MouseDown(s.X, s.Y, mbLeft));
        }
        list.Clear();
        b.UpdateAndDraw();
        EXPECT_EQ(list.Names().front(), "ShuffleButton");
        EXPECT_EQ(list.CallsOf("ShuffleButton").front().PatternIndex, s.Frame) << s.X;
        EXPECT_GE(list.CountOf("ShuffleEdgeCover"), 2); // the cover and its glow
    }
    // Released outside: no click. A right press, or a press while disabled, is not taken.
    EXPECT_TRUE(b.MouseUp(300, 300));
    EXPECT_EQ(clicks.FullClick, 0);
    EXPECT_FALSE(b.MouseDown(60, 400, mbRight));
    b.Enabled = false;
    EXPECT_FALSE(b.MouseDown(60, 400, mbLeft));
    EXPECT_FALSE(b.MouseUp(60, 400));
    // Disabled between press and release: no click either.
    b.Enabled = true;
    EXPECT_TRUE(b.MouseDown(60, 400, mbLeft));
    b.Enabled = false;
    EXPECT_TRUE(b.MouseUp(60, 400));
    EXPECT_EQ(clicks.FullClick, 0);
    b.Enabled = true;
    // The hit area includes its top-left corner and excludes its bottom-right one, so only the
    // first of these two clicks counts.
    Click(b, 26, 369);  // the top-left corner is inside
    Click(b, 115, 456); // the bottom-right corner is outside
    EXPECT_EQ(clicks.FullClick, 1);
}

// Bubbles rise in the liquid and never leave it.
TEST(ShuffleButton, BubblesStayInTheLiquid) {
    // A fixed seed makes the bubble positions repeatable.
    RandomSeed(4);
    TRecordingImageList list;
    TShuffleButton b;
    b.VrtImgList = &list;
    b.Reset();
    for (int i = 0; i < 100; ++i) b.AddFruit();
    Frames(b, 100);
    for (int f = 0; f < 300; ++f) {
        list.Clear();
        b.UpdateAndDraw();
        const double surface = b.Top + 13 + 62 - b.LiquidPixels();
        for (const TDrawCall& c : list.CallsOf("TubeBubble")) {
            // The bubble's centre is taken as its position plus half of a 12-pixel pattern,
            // scaled.
            const double cx = c.X + 6 * c.ScaleX, cy = c.Y + 6 * c.ScaleY;
            EXPECT_GT(cy, surface);
            // The round glass is treated as a circle of radius 34 around (Left + 44.5, Top + 44).
            const double dx = cx - (b.Left + 44.5), dy = cy - (b.Top + 44);
            EXPECT_LE(dx * dx + dy * dy, 34.0 * 34.0);
        }
    }
    EXPECT_GT(b.Bubbles().ActiveCount(), 0);
    // Reset also clears every live bubble.
    b.Reset();
    EXPECT_EQ(b.Bubbles().ActiveCount(), 0);
}
