#include "progress/CreditLines.h"

#include <gtest/gtest.h>

// Each line starts once the one before has risen LineGap pixels, rises a
// pixel a frame, fades out over its last LineGap pixels and stops at the
// top; then the list starts again.
TEST(CreditLines, LinesRiseOneAfterAnotherAndTheListStartsAgain) {
    TCreditLines lines;
    lines.MaxVertPos = 40;
    lines.LineGap = 10;
    lines.SetLines({"A", "B"}, {true, false});
    ASSERT_EQ(lines.LineCount(), 2);
    EXPECT_TRUE(lines.LineRunning(0));
    EXPECT_FALSE(lines.LineRunning(1));
    for (int i = 0; i < 9; ++i) lines.UpdateAndDraw();
    EXPECT_EQ(lines.LineY(0), 31);
    EXPECT_FALSE(lines.LineRunning(1));
    lines.UpdateAndDraw(); // the first has risen 10 px: the second starts
    EXPECT_TRUE(lines.LineRunning(1));
    EXPECT_EQ(lines.LineY(1), 39);
    EXPECT_EQ(lines.LineAlpha(0), 45 + 10 * 15);
    for (int i = 0; i < 30; ++i) lines.UpdateAndDraw();
    EXPECT_EQ(lines.LineY(0), 0);
    EXPECT_FALSE(lines.LineRunning(0));           // stopped at the top, faded
    EXPECT_EQ(lines.LineAlpha(0), 240 - 11 * 20); // falling from the 10th pixel above the top
    for (int i = 0; i < 8; ++i) lines.UpdateAndDraw();
    EXPECT_TRUE(lines.LineRunning(1));
    lines.UpdateAndDraw(); // the last one stops: the list starts again
    EXPECT_TRUE(lines.LineRunning(0));
    EXPECT_FALSE(lines.LineRunning(1));
    EXPECT_EQ(lines.LineY(0), 40);
}
