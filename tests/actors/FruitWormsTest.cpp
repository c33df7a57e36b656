// The fruit worms on their own: waves after cleared fruits, the caps and the
// round-robin pool, walking the grid's last column and row without looking
// past them, burrowing, hits by tiles and rectangles, falling and its dust,
// the knocked-out pool, and what is drawn.
#include "actors/FruitWorms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "board/BoardTestSupport.h"
#include "engine/AudioRoutines.h"
#include "engine/General.h"
#include "engine/RecordingImageList.h"

namespace {

TBoardData AllFruits() {
    return GridFromRows(std::vector<std::string>(10, "1111111111"));
}

// Only the tiles of one column (or one row) exist.
TBoardData OnlyColumn(int X) {
    std::vector<std::string> rows(10, "##########");
    for (std::string& row : rows) row[size_t(X - 1)] = '1';
    return GridFromRows(rows);
}
TBoardData OnlyRow(int Y) {
    std::vector<std::string> rows(10, "##########");
    rows[size_t(Y - 1)] = "1111111111";
    return GridFromRows(rows);
}

struct TRig {
    TFruitWorms W;
    TRecordingImageList Images;
    bool Food = false;
    int Eating = 0, Eaten = 0;
    int Waves = 0, Hits = 0;
    std::vector<TPoint> Burrowed, Dust;
    std::vector<std::string> Sounds;

    explicit TRig(const TBoardData& grid = AllFruits(), uint32_t seed = 7) {
        RandomSeed(seed);
        W.VrtImgList = &Images;
        W.OnIfTileIsFruitQuestion = [this](TPoint, bool& fruit) { fruit = Food; };
        W.OnAFruitTileSelected = [this](TPoint p) { Burrowed.push_back(p); };
        W.OnParametersRequest = [this](int& eating, int& eaten) {
            eating = Eating;
            eaten = Eaten;
        };
        W.OnFruitsIntervalReached = [this] { ++Waves; };
        W.OnOneWormHit = [this] { ++Hits; };
        W.OnFallingPosUpdate = [this](TPoint p) { Dust.push_back(p); };
        PlaySoundListener = [this](const std::string& name) { Sounds.push_back(name); };
        W.ResetWorms();
        W.AssignBoard(grid);
    }
    ~TRig() { PlaySoundListener = nullptr; }

    // Steps frames; every frame keeps the pools' rules.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Images.Clear();
            W.UpdateAndDraw();
            ASSERT_EQ(W.RuleViolation(), "");
        }
    }
    // A wave of n worms, run until the last has come (a delay is at most 3.5 s).
    void Wave(int n) {
        W.MaxWormsOnBoard = n;
        W.StartWave();
        for (int i = 0; i < 118 * (n + 1) && W.WormsToCome() > 0; ++i) Frames(1);
        Frames(1);
    }
    // Frames until the first worm walks; its slot.
    int FirstWalker(int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            for (int s = 0; s < TFruitWorms::PoolSize; ++s)
                if (W.Walker(s).State == wpWalking) return s;
            Frames(1);
        }
        return -1;
    }
    int SoundCount(const std::string& name) const {
        return int(std::count(Sounds.begin(), Sounds.end(), name));
    }
};

// Tiles outside the grid are left out.
TSimpleObjectArray Mark(std::initializer_list<TPoint> tiles) {
    TSimpleObjectArray m;
    for (TPoint p : tiles)
        if (InsideGrid(p.X, p.Y)) m.At(p.X, p.Y) = 1;
    return m;
}

} // namespace

TEST(FruitWorms, AWaveComesAfterEveryIntervalOfClearedFruits) {
    struct TCase {
        int Interval, Fruits, Waves, CounterAfter;
    } cases[] = {
        {0, 200, 0, 0},  {-3, 200, 0, 0}, {1, 5, 5, 0},     {3, 7, 2, 1},
        {50, 49, 0, 49}, {50, 50, 1, 0},  {50, 120, 2, 20},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("interval " + std::to_string(c.Interval) + ", fruits " + std::to_string(c.Fruits));
        TRig r;
        r.W.FruitsInterval = c.Interval;
        for (int i = 0; i < c.Fruits; ++i) r.W.CountFruit();
        EXPECT_EQ(r.Waves, c.Waves);
        EXPECT_EQ(r.W.FruitCounter(), c.CounterAfter);
    }
    // A wave starts the count over.
    TRig r;
    r.W.FruitsInterval = 10;
    for (int i = 0; i < 6; ++i) r.W.CountFruit();
    r.W.StartWave();
    EXPECT_EQ(r.W.FruitCounter(), 0);
}

// One worm after each random delay of 350..3500 ms, until the wave's worms have come.
TEST(FruitWorms, AWaveSendsItsWormsOneAfterEachDelay) {
    TRig r;
    r.W.MaxWormsOnBoard = 3;
    r.W.StartWave();
    std::set<int> delays;
    for (int k = 1; k <= 10; ++k) delays.insert((k * 350 + FrameMilliseconds - 1) / FrameMilliseconds);
    int frames = 0, last = 0;
    std::vector<int> gaps;
    while (r.W.WormsToCome() > 0 && frames < 2000) {
        const int before = r.W.ActiveWormCount();
        r.Frames(1);
        ++frames;
        if (r.W.ActiveWormCount() > before) {
            gaps.push_back(frames - last);
            last = frames;
        }
    }
    ASSERT_EQ(gaps.size(), 3u);
    for (int gap : gaps) EXPECT_TRUE(delays.count(gap)) << gap;
    EXPECT_EQ(r.W.ActiveWormCount(), 3);
}

// Worms walking plus worms inside fruits never pass MaxWormsOnBoard; with the
// eaten fruits they never pass MaxEatenFruits. A refused worm is lost.
TEST(FruitWorms, TheCapsRefuseWormsOfAWave) {
    struct TCase {
        int Max, MaxEaten, Eating, Eaten, Walking;
    } cases[] = {
        {4, 4, 0, 0, 4},  {4, 4, 2, 0, 2}, {4, 4, 0, 3, 1},  {4, 2, 0, 0, 2},
        {4, 10, 0, 0, 4}, {6, 6, 1, 1, 4}, {0, 10, 0, 0, 0}, {4, 4, 4, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("max " + std::to_string(c.Max) + ", max eaten " + std::to_string(c.MaxEaten) +
                     ", eating " + std::to_string(c.Eating) + ", eaten " + std::to_string(c.Eaten));
        TRig r;
        r.W.MaxEatenFruits = c.MaxEaten;
        r.Eating = c.Eating;
        r.Eaten = c.Eaten;
        r.Wave(c.Max);
        EXPECT_EQ(r.W.WormsToCome(), 0);
        EXPECT_EQ(r.W.ActiveWormCount(), c.Walking);
    }
}

// The walking pool is taken round-robin: after slot 20 comes slot 1 again,
// whatever it holds. The knocked-out pool takes its first free slot and drops
// a worm it has no room for, silently.
TEST(FruitWorms, ThePoolsAreTakenRoundRobinAndByFirstFreeSlot) {
    TRig r;
    r.W.MaxEatenFruits = 100;
    r.W.MaxWormsOnBoard = 22;
    r.W.StartWave();
    std::vector<int> slots;
    for (int i = 0; i < 3000 && r.W.WormsToCome() > 0; ++i) {
        const int before = r.W.LastSlot();
        r.Frames(1);
        if (r.W.LastSlot() != before) slots.push_back(r.W.LastSlot());
    }
    std::vector<int> expected;
    for (int i = 0; i < 22; ++i) expected.push_back(i % TFruitWorms::PoolSize);
    EXPECT_EQ(slots, expected);
    EXPECT_EQ(r.W.ActiveWormCount(), TFruitWorms::PoolSize);

    TRig k;
    for (int i = 0; i < TFruitWorms::PoolSize + 1; ++i) k.W.KnockOutWorm({1 + i % 10, 1 + i / 10});
    EXPECT_EQ(k.Hits, TFruitWorms::PoolSize);
    EXPECT_EQ(k.SoundCount("WormHit"), TFruitWorms::PoolSize);
    for (int s = 0; s < TFruitWorms::PoolSize; ++s) EXPECT_EQ(k.W.KnockedOut(s).State, wpHit);
    // Knocked-out worms curl up, fall off the screen and raise no dust.
    k.Frames(80);
    for (int s = 0; s < TFruitWorms::PoolSize; ++s) EXPECT_EQ(k.W.KnockedOut(s).State, wpFree);
    EXPECT_TRUE(k.Dust.empty());
    k.W.KnockOutWorm({4, 4});
    EXPECT_EQ(k.W.KnockedOut(0).State, wpHit);
}

// A worm on the grid's last column (heading up or down) or last row (heading
// left or right) has no second tile beside or below it: nothing past the grid
// is read, and a match beside it elsewhere misses it. It never walks off.
TEST(FruitWorms, AWormWalksTheLastColumnAndTheLastRow) {
    struct TCase {
        const char* What;
        TBoardData Grid;
        bool Vertical;
    } cases[] = {{"column 10", OnlyColumn(10), true}, {"row 10", OnlyRow(10), false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TRig r(c.Grid);
        r.Wave(1);
        const int s = r.FirstWalker();
        ASSERT_GE(s, 0);
        std::set<int> headings;
        TSimpleObjectArray elsewhere;
        for (int X = 1; X <= 10; ++X)
            for (int Y = 1; Y <= 10; ++Y) elsewhere.At(X, Y) = c.Vertical ? X != 10 : Y != 10;
        for (int i = 0; i < 1500; ++i) {
            r.Frames(1);
            const TWorm& w = r.W.Walker(s);
            ASSERT_EQ(w.State, wpWalking);
            headings.insert(w.Direction);
            EXPECT_EQ(c.Vertical ? w.Tile.X : w.Tile.Y, 10);
            EXPECT_EQ(c.Vertical ? w.TargetTile.X : w.TargetTile.Y, 10);
            TPoint first, second;
            TFruitWorms::StandingTiles(w, first, second);
            EXPECT_EQ(second, (TPoint{0, 0}));
            // The walking sheet of its heading, flipped for up and left, its shadow first.
            const std::vector<TDrawCall>& calls = r.Images.Calls;
            ASSERT_EQ(calls.size(), 2u);
            EXPECT_EQ(calls[1].Name, c.Vertical ? "WormWalkingVert" : "WormWalkingHorz");
            EXPECT_EQ(calls[1].FlipVertical, w.Direction == wdUp);
            EXPECT_EQ(calls[1].FlipHorizontal, w.Direction == wdLeft);
            EXPECT_EQ(calls[0].Color(), ARGB(60, 0, 0, 0));
            EXPECT_NEAR(calls[0].X - calls[1].X, 4, 1e-3);
            EXPECT_NEAR(calls[0].Y - calls[1].Y, 4, 1e-3);
            r.W.HitWormsOnTiles(elsewhere);
            ASSERT_EQ(r.Hits, 0);
        }
        EXPECT_EQ(headings, c.Vertical ? (std::set<int>{wdUp, wdDown}) : (std::set<int>{wdLeft, wdRight}));
        const TWorm& w = r.W.Walker(s);
        r.W.HitWormsOnTiles(Mark({w.Tile}));
        EXPECT_EQ(r.Hits, 1);
        EXPECT_EQ(r.W.Walker(s).State, wpHit);
    }
}

// On a tile without a neighbour a worm has no way to go: it stays on its tile
// (never heading off the grid) until it burrows in.
TEST(FruitWorms, AWormWithNoWayToGoStaysOnItsTile) {
    TRig r(GridFromRows({"##########", "##########", "##########", "##########", "####1#####", "##########",
                         "##########", "##########", "##########", "##########"}));
    r.Wave(1);
    const int s = r.FirstWalker();
    ASSERT_GE(s, 0);
    r.Frames(600);
    EXPECT_EQ(r.W.Walker(s).State, wpWalking);
    EXPECT_EQ(r.W.Walker(s).Tile, (TPoint{5, 5}));
    EXPECT_EQ(r.W.Walker(s).TargetTile, (TPoint{5, 5}));
    r.Food = true;
    r.W.OneEntryEveryProb = 1;
    r.Frames(1);
    EXPECT_EQ(r.Burrowed, (std::vector<TPoint>{{5, 5}}));
    EXPECT_EQ(r.W.Walker(s).State, wpFree);
}

// A worm burrows into a fruit it reaches with a chance of 1 in
// OneEntryEveryProb; a chance of 0 or below means never.
TEST(FruitWorms, AWormBurrowsIntoAFruitByItsChance) {
    struct TCase {
        int Prob;
        bool Food;
        bool Burrows;
    } cases[] = {{1, true, true}, {1, false, false}, {0, true, false}, {-2, true, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE("chance 1 in " + std::to_string(c.Prob) + (c.Food ? ", fruit" : ", no fruit"));
        TRig r;
        r.Food = c.Food;
        r.W.OneEntryEveryProb = c.Prob;
        r.Wave(2);
        r.Frames(1500);
        EXPECT_EQ(r.Burrowed.size(), c.Burrows ? 2u : 0u);
        EXPECT_EQ(r.W.ActiveWormCount(), c.Burrows ? 0 : 2);
    }
}

// A worm heading up or down stands on its tile and the one to its right; one
// heading left or right on its tile and the one below.
TEST(FruitWorms, AMatchHitsTheWormsOnItsTiles) {
    TRig r(GridFromRows(std::vector<std::string>(10, "##11######")));
    r.Wave(1);
    const int s = r.FirstWalker();
    ASSERT_GE(s, 0);
    for (int i = 0; i < 3000; ++i) {
        const TWorm& w = r.W.Walker(s);
        if (w.Tile.X == 3 && (w.Direction == wdUp || w.Direction == wdDown)) break;
        r.Frames(1);
    }
    const TWorm& w = r.W.Walker(s);
    ASSERT_EQ(w.Tile.X, 3);
    ASSERT_TRUE(w.Direction == wdUp || w.Direction == wdDown);
    const int Y = w.Tile.Y;
    r.W.HitWormsOnTiles(Mark({{3, Y + 1}, {4, Y - 1}, {2, Y}}));
    EXPECT_EQ(r.Hits, 0);
    TTileState states;
    states.At(4, Y) = tsFalling;
    r.W.HitWormsOnEmptiedTiles(states);
    EXPECT_EQ(r.Hits, 1);
    EXPECT_EQ(r.SoundCount("WormHit"), 1);
    EXPECT_EQ(w.State, wpHit);
    EXPECT_EQ(w.HitPoint.X, int(std::lround(w.X)));
    // Hit once: a second match on the tile finds it gone.
    r.W.HitWormsOnTiles(Mark({{3, Y}}));
    EXPECT_EQ(r.Hits, 1);

    // It bites the air (shadow twice as far), curls up and rolls off the
    // screen, raising dust within 135 px below where it was hit.
    r.Frames(1);
    ASSERT_EQ(r.Images.CountOf("WormBiting"), 2);
    EXPECT_NEAR(r.Images.Calls[0].X - r.Images.Calls[1].X, 8, 1e-3);
    r.Frames(7);
    EXPECT_EQ(w.State, wpFalling);
    const size_t before = r.Dust.size();
    r.Frames(1);
    const TDrawCall* roll = r.Images.LastOf("WormWalkingVert");
    ASSERT_NE(roll, nullptr);
    EXPECT_TRUE(roll->Smooth);
    EXPECT_EQ(roll->PatternIndex, 7);
    EXPECT_FLOAT_EQ(roll->PivotX, 0.65f);
    EXPECT_FLOAT_EQ(roll->PivotY, 0.25f);
    EXPECT_EQ(roll->Angle, 12);
    r.Frames(60);
    EXPECT_EQ(w.State, wpFree);
    EXPECT_EQ(int(r.Dust.size() - before), 135 / 13);
    for (const TPoint& p : r.Dust) EXPECT_LE(p.Y - w.HitPoint.Y, 135);
}

TEST(FruitWorms, ASprayHitsTheWormsInItsRectangleEdgesIncluded) {
    TRig r;
    r.Wave(1);
    const int s = r.FirstWalker();
    ASSERT_GE(s, 0);
    const TWorm& w = r.W.Walker(s);
    const int x = int(std::lround(w.X)), y = int(std::lround(w.Y));
    r.W.HitWormsInRect({x + 1, y - 5, x + 9, y + 5});
    r.W.HitWormsInRect({x - 9, y + 1, x + 9, y + 9});
    EXPECT_EQ(r.Hits, 0);
    r.W.HitWormsInRect({x, y, x, y});
    EXPECT_EQ(r.Hits, 1);
}

// Banning ends the wave and sends every worm still about down at once, with
// one sound and no hit reported.
TEST(FruitWorms, BanningSendsEveryWormOffWithOneSound) {
    TRig r;
    r.W.MaxWormsOnBoard = 20;
    r.W.MaxEatenFruits = 20;
    r.W.StartWave();
    r.Frames(240);
    const int walking = r.W.ActiveWormCount();
    ASSERT_GE(walking, 2);
    ASSERT_GT(r.W.WormsToCome(), 0);
    r.Sounds.clear();
    r.W.BanAllWorms();
    EXPECT_EQ(r.W.WormsToCome(), 0);
    EXPECT_EQ(r.W.ActiveWormCount(), 0);
    EXPECT_EQ(r.Sounds, (std::vector<std::string>{"WormHit"}));
    EXPECT_EQ(r.Hits, 0);
    r.Frames(100);
    for (int s = 0; s < TFruitWorms::PoolSize; ++s) EXPECT_EQ(r.W.Walker(s).State, wpFree);
    r.Sounds.clear();
    r.W.BanAllWorms();
    EXPECT_TRUE(r.Sounds.empty());
}

// A worm crawls out at the edge with the appearing sheet of its way in, then
// walks on from the walking cycle's matching frame.
TEST(FruitWorms, AWormCrawlsOutBeforeItWalks) {
    TRig r(OnlyRow(10));
    r.Wave(1);
    int s = -1;
    for (int i = 0; i < TFruitWorms::PoolSize; ++i)
        if (r.W.Walker(i).State == wpAppearing) s = i;
    ASSERT_GE(s, 0);
    // Row 10 under unused tiles: every entry comes in from above.
    EXPECT_EQ(r.W.Walker(s).Direction, wdDown);
    int appearing = 0;
    while (r.W.Walker(s).State == wpAppearing && appearing < 100) {
        r.Frames(1);
        ++appearing;
    }
    EXPECT_LE(appearing, 45);
    EXPECT_EQ(r.Images.CountOf("WormAppearingVert"), 2);
    r.Frames(1);
    const TDrawCall* walk = r.Images.LastOf("WormWalkingHorz");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->PatternIndex, 8); // the cycle's ninth frame follows a vertical way in
}

// The tiles a match would hit worms on, and where the worms are on the screen.
TEST(FruitWorms, TheHittableWormsAreListedWithTheirTiles) {
    TRig r(OnlyColumn(10));
    r.Wave(1);
    const int s = r.FirstWalker();
    ASSERT_GE(s, 0);
    std::array<TWormTarget, TFruitWorms::PoolSize> targets;
    ASSERT_EQ(r.W.HittableWorms(targets), 1);
    const TWorm& w = r.W.Walker(s);
    EXPECT_EQ(targets[0].First, w.Tile);
    EXPECT_EQ(targets[0].Second, (TPoint{0, 0}));
    // The vertical worm lies along the column's right edge, over its row.
    EXPECT_NEAR(targets[0].Screen.X, w.X + 10 + 13, 1);
    EXPECT_NEAR(targets[0].Screen.Y, w.Y - 19 + 23, 1);
    const TSimpleObjectArray tiles = r.W.TilesUnderWorms();
    EXPECT_EQ(tiles.Count(), 1);
    EXPECT_TRUE(tiles.Marked(w.Tile.X, w.Tile.Y));
}
