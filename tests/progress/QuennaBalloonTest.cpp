#include "progress/QuennaBalloon.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/General.h"
#include "engine/RecordingImageList.h"

namespace {

struct TStatus {
    bool Unlocked = false, AnyBought = false, AllBought = false;
};

// A balloon answered by a table of item statuses (unlisted kinds: locked, none bought).
struct TBalloon {
    TQuennaBalloon Balloon;
    std::map<TQuennaIslandItemType, TStatus> Items;
    TBalloon() {
        Balloon.OnItemStatusQuestion = [this](TQuennaIslandItemType t, bool& u, bool& a, bool& all) {
            const TStatus s = Items.count(t) ? Items[t] : TStatus{};
            u = s.Unlocked;
            a = s.AnyBought;
            all = s.AllBought;
        };
    }
    std::vector<std::string> Candidates(int Stage) {
        std::array<std::string_view, 1 + TQuennaBalloon::ConditionCount> keys{};
        const int n = Balloon.CommentCandidates(Stage, keys);
        return {keys.begin(), keys.begin() + n};
    }
};

constexpr TStatus Unlocked{true, false, false}, SomeBought{true, true, false}, AllBought{true, true, true};

} // namespace

// Her comment: the stage's line, then each hint whose condition holds.
TEST(QuennaBalloon, HintsFollowTheShopsItems) {
    const struct {
        const char* Name;
        std::map<TQuennaIslandItemType, TStatus> Items;
        std::vector<std::string> Hints;
    } cases[] = {
        {"nothing unlocked", {}, {}},
        {"blue butterflies unlocked", {{aiBlueButterflies, Unlocked}}, {"Balloon.HintA", "Balloon.HintD"}},
        {"blue butterflies and the pond bought", {{aiBlueButterflies, SomeBought}, {aiPond, SomeBought}}, {}},
        {"the castle's base to buy", {{aiCastleBase, Unlocked}}, {"Balloon.HintB"}},
        {"the base bought", {{aiCastleBase, AllBought}}, {}},
        {"sunflowers and fairies unlocked",
         {{aiSunFlowers, Unlocked}, {aiSmallFairies, Unlocked}},
         {"Balloon.HintC"}},
        {"fairies bought", {{aiSunFlowers, Unlocked}, {aiSmallFairies, SomeBought}}, {}},
        {"roots but no poppies", {{aiStandingRoot, Unlocked}}, {"Balloon.HintE"}},
        {"roots and poppies", {{aiStandingRoot, Unlocked}, {aiRedFlowers, SomeBought}}, {}},
        {"oak bought, stones to buy", {{aiFacedOakTree, SomeBought}, {aiStone, Unlocked}}, {"Balloon.HintF"}},
        {"stones but no oak", {{aiStone, Unlocked}}, {}},
        {"furballs to buy, no apple tree", {{aiPinkFurballs, Unlocked}}, {"Balloon.HintG", "Balloon.HintH"}},
        {"furballs and an apple tree bought", {{aiPinkFurballs, SomeBought}, {aiAppleTree, SomeBought}}, {}},
        {"yellow bush, no pine", {{aiYellowBush, Unlocked}}, {"Balloon.HintI"}},
        {"berry bush to buy", {{aiBerryBush, Unlocked}}, {"Balloon.HintJ"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TBalloon b;
        b.Items = c.Items;
        std::vector<std::string> expected = {"Balloon.Stage3"};
        expected.insert(expected.end(), c.Hints.begin(), c.Hints.end());
        EXPECT_EQ(b.Candidates(3), expected);
    }
}

// With no hint the stage's line is said, even when it was the last line too;
// with hints she avoids repeating herself.
TEST(QuennaBalloon, CommentAvoidsTheLastLine) {
    TBalloon b;
    RandomSeed(7);
    b.Balloon.Comment(0);
    EXPECT_EQ(b.Balloon.LastKey(), "Balloon.Stage0");
    b.Balloon.Comment(0);
    EXPECT_EQ(b.Balloon.LastKey(), "Balloon.Stage0");
    b.Items[aiCastleBase] = Unlocked;
    std::string last = b.Balloon.LastKey();
    for (int i = 0; i < 20; ++i) {
        b.Balloon.Comment(0);
        EXPECT_NE(b.Balloon.LastKey(), last);
        last = b.Balloon.LastKey();
    }
    // A stage out of range says the nearest stage's line.
    b.Items.clear();
    b.Balloon.Comment(12);
    EXPECT_EQ(b.Balloon.LastKey(), "Balloon.Stage8");
}

// A completed kind: its own lines, the castle's emblem and flags together, or a general line.
TEST(QuennaBalloon, LinesForACompletedKind) {
    TBalloon b;
    RandomSeed(3);
    std::set<std::string> said;
    for (int i = 0; i < 30; ++i) {
        b.Balloon.SayCompletedType(aiRainbow);
        said.insert(b.Balloon.LastKey());
    }
    EXPECT_EQ(said, (std::set<std::string>{"Balloon.DoneRainbow1", "Balloon.DoneRainbow2"}));
    b.Balloon.SayCompletedType(aiPalmTree);
    EXPECT_EQ(b.Balloon.LastKey().rfind("Balloon.General", 0), 0u);
    b.Balloon.SayCompletedType(aiCastleLogo);
    EXPECT_NE(b.Balloon.LastKey(), "Balloon.DoneCastleLogoCastle");
    b.Items[aiCastleFlags] = AllBought;
    b.Balloon.SayCompletedType(aiCastleLogo);
    EXPECT_EQ(b.Balloon.LastKey(), "Balloon.DoneCastleLogoCastle");
    b.Balloon.SayGreeting(true);
    EXPECT_EQ(b.Balloon.LastKey(), "Balloon.GreetStory");
    b.Balloon.SayGreeting(false);
    EXPECT_EQ(b.Balloon.LastKey(), "Balloon.GreetNew");
}

// A line of 10 characters stays 3000 ms, one of 30 characters 5400 ms.
TEST(QuennaBalloon, ALineStaysByItsLength) {
    EXPECT_EQ(TQuennaBalloon::LineTimeFor(10, 180, 3000), 3000);
    EXPECT_EQ(TQuennaBalloon::LineTimeFor(30, 180, 3000), 5400);
    EXPECT_EQ(TQuennaBalloon::LineTimeFor(0, 180, 3000), 3000);
}

// A line waits, shows in its balloon for its time, fades and is gone; the
// balloon's box grows with the text.
TEST(QuennaBalloon, ALineWaitsShowsAndFades) {
    TRecordingImageList log;
    TBalloon b;
    b.Balloon.VrtImgList = &log;
    b.Balloon.ResolveSize();
    b.Balloon.SayKey("Balloon.Missing");
    EXPECT_EQ(b.Balloon.Phase(), bpWaiting);
    int frames = 0;
    while (b.Balloon.Phase() == bpWaiting) {
        b.Balloon.UpdateAndDraw();
        ++frames;
    }
    EXPECT_EQ(frames, 27); // 800 ms
    EXPECT_EQ(log.CountOf("QuennaBalloon"), 1);
    frames = 0;
    while (b.Balloon.Phase() == bpShowing) {
        b.Balloon.UpdateAndDraw();
        ++frames;
    }
    EXPECT_EQ(frames, 100); // an empty line stays the least time, 3000 ms
    EXPECT_EQ(b.Balloon.BalloonAlpha(), 200.0f);
    frames = 0;
    while (b.Balloon.Phase() == bpFading) {
        b.Balloon.UpdateAndDraw();
        ++frames;
    }
    EXPECT_EQ(frames, 34);
    EXPECT_EQ(b.Balloon.Phase(), bpIdle);
    // Ending a line fades it; a reset takes it at once.
    b.Balloon.SayKey("Balloon.Missing");
    b.Balloon.EndLine();
    EXPECT_EQ(b.Balloon.Phase(), bpIdle);
    EXPECT_EQ(b.Balloon.BoxWidth(), 56);
    EXPECT_EQ(b.Balloon.BoxHeight(), 19 + 54);
}
