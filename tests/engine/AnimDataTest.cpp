#include "engine/AnimData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// The frames shown when each tick first advances and then reads the frame.
std::vector<int> RunTicks(TAnimData& a, int ticks) {
    std::vector<int> out;
    for (int i = 0; i < ticks; ++i) {
        a.Next();
        out.push_back(a.CurrentFrame());
    }
    return out;
}
} // namespace

TEST(AnimData, Sequences) {
    struct Case {
        const char* seq;
        bool looped;
        int ticks;
        std::vector<int> frames;
    } cases[] = {
        {"1234", true, 7, {0, 1, 2, 0, 1, 2, 0}}, // the last character never shows
        {"1234", false, 6, {0, 1, 2, 3, 3, 3}},   // holds the last character
        {"AB", true, 4, {0, 0, 0, 0}},            // a looped two-character sequence shows A only
        {"ab-c", false, 5, {0, 1, -999, 2, 2}},   // lower case is stored upper case; "-" is blank
        {"19AZ", false, 4, {0, 8, 0, 25}},
        {"1", true, 3, {0, 0, 0}},
        {"", true, 2, {-999, -999}},
    };
    for (const Case& c : cases) {
        TAnimData a;
        a.SetSeq(c.seq);
        a.Looped = c.looped;
        EXPECT_EQ(RunTicks(a, c.ticks), c.frames) << c.seq << (c.looped ? " looped" : "");
    }
}

TEST(AnimData, DefaultsPositionAndQueries) {
    TAnimData a;
    EXPECT_EQ(a.Seq(), "1");
    EXPECT_TRUE(a.Looped);
    EXPECT_EQ(a.Position(), 0);

    a.SetSeq("12-4");
    a.Looped = false;
    EXPECT_EQ(a.CurrentFrame(), 0); // position 0 reads as 1
    EXPECT_EQ(a.Position(), 1);
    a.SetPosition(3);
    EXPECT_TRUE(a.IsBlank());
    a.SetPosition(0); // out of range: ignored
    a.SetPosition(5);
    EXPECT_EQ(a.Position(), 3);
    a.Next();
    EXPECT_TRUE(a.AtEnd());
    EXPECT_EQ(a.CurrentFrame(), 3);
    a.Restart();
    EXPECT_EQ(a.Position(), 0);
    EXPECT_FALSE(a.AtEnd());
}
