#include "round/FruitGather.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AudioRoutines.h"
#include "engine/RecordingImageList.h"

namespace {

struct TTargets {
    int Bananas = 0, Strawberries = 0, Apples = 0, Grapes = 0, Oranges = 0, Plums = 0, Spiders = 0;
};

void SetTargets(TFruitGather& g, const TTargets& t) {
    g.TargetBananas = t.Bananas;
    g.TargetStrawberries = t.Strawberries;
    g.TargetApples = t.Apples;
    g.TargetGrapes = t.Grapes;
    g.TargetOranges = t.Oranges;
    g.TargetPlums = t.Plums;
    g.TargetSpidersToHunt = t.Spiders;
    g.Reset();
}

class SoundLog {
public:
    SoundLog() {
        PlaySoundListener = [this](const std::string& n) { Sounds.push_back(n); };
    }
    ~SoundLog() { PlaySoundListener = nullptr; }
    std::vector<std::string> Sounds;
};

} // namespace

// A sequence of landed fruits (colour codes as they come from the board,
// 'S' a hunted spider) and the one after which the round is complete.
TEST(FruitGather, CompletesOnceWhenEveryCounterIsZero) {
    struct Case {
        const char* Name;
        TTargets Targets;
        std::vector<int> Counted; // 1..6 fruit colours, 0 and others odd codes, -7 a spider
        int CompleteAfter;        // 1-based index into Counted; 0 never
    };
    const Case cases[] = {
        {"one colour", {.Bananas = 3}, {1, 1, 1, 1}, 3},
        {"slots at 0 ignore their colour", {.Bananas = 2, .Apples = 1}, {2, 4, 5, 6, 1, 2, 3, 1}, 8},
        {"a drained counter ignores its colour", {.Strawberries = 1, .Plums = 2}, {2, 2, 2, 6, 2, 6}, 6},
        {"codes outside 1..6 never count", {.Bananas = 1}, {0, 7, 101, 102, 103, 255, -1, 1}, 8},
        {"a spider hunt ignores fruits", {.Spiders = 2}, {1, 2, 3, 4, 5, 6, -7, 1, 2, -7}, 10},
        {"spiders count only in the spider slot", {.Grapes = 1, .Spiders = 1}, {-7, -7, 4}, 3},
        {"every target 0: the first count completes", {}, {3}, 1},
    };
    for (const Case& c : cases) {
        TFruitGather g;
        SetTargets(g, c.Targets);
        int complete = 0, completeAt = 0;
        int n = 0;
        g.OnComplete = [&] {
            ++complete;
            completeAt = n;
        };
        for (int code : c.Counted) {
            ++n;
            if (code == -7)
                g.CountSpider();
            else
                g.CountFruit(code);
        }
        // Anything after completion does not raise it again.
        g.CountFruit(1);
        g.CountSpider();
        EXPECT_EQ(complete, c.CompleteAfter ? 1 : 0) << c.Name;
        EXPECT_EQ(completeAt, c.CompleteAfter) << c.Name;
        for (int s = 1; s <= 7; ++s) EXPECT_GE(g.Counter(s), 0) << c.Name;
    }
}

TEST(FruitGather, CountingRestartsTheSlotsIdleTimeEvenWhenItIsInactive) {
    TFruitGather g;
    SetTargets(g, {.Bananas = 5});
    for (int i = 0; i < 10; ++i) g.UpdateAndDraw();
    EXPECT_EQ(g.IdleTime(1), 300);
    g.CountFruit(2); // strawberries are not wanted: their counter stays 0
    EXPECT_EQ(g.Counter(2), 0);
    EXPECT_EQ(g.Counter(1), 5);
    g.CountFruit(1);
    EXPECT_EQ(g.IdleTime(1), 0);
    EXPECT_EQ(g.Counter(1), 4);
    g.CountOne(0);
    g.CountOne(8);
    EXPECT_EQ(g.Counter(1), 4);
}

TEST(FruitGather, ResetPutsTheTargetsBack) {
    TFruitGather g;
    SetTargets(g, {.Apples = 2, .Spiders = -4});
    int complete = 0;
    g.OnComplete = [&] { ++complete; };
    g.CountFruit(3);
    g.CountFruit(3);
    EXPECT_EQ(complete, 1);
    g.Reset();
    EXPECT_EQ(g.Counter(3), 2);
    EXPECT_EQ(g.Counter(7), 0); // a negative target is no target
    EXPECT_FALSE(g.SlotActive(7));
    g.CountFruit(3);
    g.CountFruit(3);
    EXPECT_EQ(complete, 2);
}

TEST(FruitGather, ALastFruitRingsAndPulsesItsSlot) {
    SoundLog sounds;
    TFruitGather g;
    SetTargets(g, {.Oranges = 2});
    g.CountFruit(5);
    EXPECT_TRUE(sounds.Sounds.empty());
    g.UpdateAndDraw();
    EXPECT_TRUE(g.Pulsing(5));
    g.CountFruit(5);
    EXPECT_EQ(sounds.Sounds, std::vector<std::string>{"FruitSlotTing"});
    g.CountFruit(5);
    EXPECT_EQ(sounds.Sounds.size(), 1u);
}

// A slot left alone for IdleSlotNotifyTime pulses SlotNotifyCount times:
// up by 9 to 45, held 450 ms, down by 6 to 30 (20 frames a pulse).
TEST(FruitGather, AnIdleSlotPulsesThreeTimes) {
    TFruitGather g;
    SetTargets(g, {.Bananas = 3, .Grapes = 1});
    g.CountFruit(4); // grapes done: never reminded
    for (int i = 0; i < 200; ++i) g.UpdateAndDraw();
    ASSERT_FALSE(g.Pulsing(4));
    std::vector<double> sizes;
    int pulsingFrames = 0, frames = 0;
    // 45000 ms = 1500 frames from the start (the grapes' pulse is long over).
    while (frames < 1500 + 100) {
        g.UpdateAndDraw();
        ++frames;
        if (g.Pulsing(1)) {
            ++pulsingFrames;
            if (sizes.size() < 21) sizes.push_back(g.PulseSize(1));
        }
        EXPECT_FALSE(g.Pulsing(4));
    }
    EXPECT_EQ(pulsingFrames, 3 * 19); // the frame a pulse settles shows the plain fruit
    const std::vector<double> first = {39, 45, 45, 45, 45, 45, 45, 45, 45, 45,
                                       45, 45, 45, 45, 45, 45, 45, 39, 33};
    ASSERT_GE(sizes.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_DOUBLE_EQ(sizes[i], first[i]) << i;
}

TEST(FruitGather, DrawsOnlyTheActiveSlotsCentredOnItsPosition) {
    TRecordingImageList log;
    TFruitGather g;
    g.VrtImgList = &log;
    SetTargets(g, {.Bananas = 12, .Apples = 1, .Spiders = 4});
    g.Show();
    for (int i = 0; i < 80; ++i) g.UpdateAndDraw();
    ASSERT_EQ(g.Y(), 0);
    g.CountFruit(3); // apples done
    log.Clear();
    g.UpdateAndDraw();

    // 124 + 2 x 121 = 366 wide, centred on 445.
    const int left = 445 - 183;
    EXPECT_EQ(g.PanelLeft(), left);
    auto panels = log.CallsOf("FruitPanel");
    ASSERT_EQ(panels.size(), 3u);
    const int pieceX[3] = {left, left + 124, left + 245}, piece[3] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(panels[i].X, pieceX[i]);
        EXPECT_EQ(panels[i].Y, 0);
        EXPECT_EQ(panels[i].PatternIndex, piece[i]);
    }
    auto fruits = log.CallsOf("FruitGather");
    ASSERT_EQ(fruits.size(), 2u); // the apples pulse after their last one
    EXPECT_EQ(fruits[0].PatternIndex, 0);
    EXPECT_EQ(fruits[0].X, left + 3 + 12); // the first piece is 3 px wider
    EXPECT_EQ(fruits[0].Y, 6);
    EXPECT_EQ(fruits[0].Alpha(), 255);
    EXPECT_EQ(fruits[1].PatternIndex, 6);
    EXPECT_EQ(fruits[1].X, left + 245 + 12);
    auto pulsing = log.CallsOf("PulsingFruits");
    ASSERT_EQ(pulsing.size(), 1u);
    EXPECT_EQ(pulsing[0].PatternIndex, 2);
    EXPECT_EQ(pulsing[0].X, left + 124 + 12);
    EXPECT_EQ(pulsing[0].PivotX, 0.5f);
    // Painted larger (75 px), the lit-up fruit stays centred on the slot and
    // is drawn smaller, so it shows at the same size.
    log.SetPatternSize("PulsingFruits", 75, 75);
    log.Clear();
    g.UpdateAndDraw();
    pulsing = log.CallsOf("PulsingFruits");
    ASSERT_EQ(pulsing.size(), 1u);
    EXPECT_FLOAT_EQ(pulsing[0].X, left + 124 + 12 - 12.5f);
    EXPECT_FLOAT_EQ(pulsing[0].ScaleX, float(g.PulseSize(3) / 30 * 50 / 75));
    auto marks = log.CallsOf("FruitGatherLeftDone");
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].PatternIndex, 0);
    EXPECT_EQ(marks[1].PatternIndex, 1);
    EXPECT_EQ(marks[1].Alpha(), 130);
    EXPECT_EQ(marks[2].PatternIndex, 0);
    // Counters: "12", "0" (after its roll) and "4", centred in their windows.
    auto digits = log.CallsOf("FruitGatherNumber");
    ASSERT_GE(digits.size(), 4u);
    EXPECT_EQ(digits[0].X, left + 3 + 94 - 15);
    EXPECT_EQ(digits[0].PatternIndex, 1);
    EXPECT_EQ(digits[1].X, left + 3 + 94);
    EXPECT_EQ(digits[1].PatternIndex, 2);
    EXPECT_EQ(digits[0].Y, 23);

    // Once its pulse is over the finished slot's fruit is faded.
    for (int i = 0; i < 30; ++i) g.UpdateAndDraw();
    log.Clear();
    g.UpdateAndDraw();
    fruits = log.CallsOf("FruitGather");
    ASSERT_EQ(fruits.size(), 3u);
    EXPECT_EQ(fruits[1].Alpha(), 80);
}

TEST(FruitGather, ASingleSlotUsesTheWholePanelPiece) {
    TRecordingImageList log;
    TFruitGather g;
    g.VrtImgList = &log;
    SetTargets(g, {.Spiders = 3});
    g.Show();
    for (int i = 0; i < 81; ++i) g.UpdateAndDraw();
    log.Clear();
    g.UpdateAndDraw();
    auto panels = log.CallsOf("FruitPanel");
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].PatternIndex, 3);
    EXPECT_EQ(panels[0].X, 445 - 62);
    // Nothing is drawn where no slot is wanted.
    TFruitGather none;
    none.VrtImgList = &log;
    SetTargets(none, {});
    none.Show();
    log.Clear();
    for (int i = 0; i < 100; ++i) none.UpdateAndDraw();
    EXPECT_TRUE(log.Calls.empty());
}
