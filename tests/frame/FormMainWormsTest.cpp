// The worms in the main window: the level's worm settings at the round's
// start, a wave after cleared fruits, worms burrowing into the board's fruits
// and the swap showing the worm inside, matches and bombs hitting worms,
// worms driven out of fruits, the dust of a tumbling worm, the worms leaving
// when the round ends or the board is shuffled, the eaten fruit's
// restoration, and the worms' layer among the effects.
#include "frame/FormHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The striped level with fruits in columns 3..6 of rows 2..6, and worms that
// come after every two fruits and burrow into the first fruit they reach.
TLevelRecord WormLevel() {
    TLevelRecord level = StripedFruitLevel(50);
    level.WormFruitsInterval = 2;
    level.MaxWormsOnBoard = 2;
    level.MaxEatenFruits = 4;
    level.OneEntryEveryProb = 1;
    return level;
}

struct TWormRound {
    TFormHarness H;
    TFormMain& F;
    TGameBoard& Board;
    TFruitWorms& Worms;

    TWormRound() : F(Started(H)), Board(F.Board.GameBoard1), Worms(F.Worms.FruitWorms1) {
        F.GameScene.SetValue(gsMainGame);
        while (F.Board.LockerFiller1.Active()) F.Board.LockerFiller1.UpdateAndDraw();
        RandomSeed(5);
    }
    static TFormMain& Started(TFormHarness& h) {
        h.Level(1, 1, WormLevel());
        h.Picture("Images/LateLoad/GameBG1.jpg", 8, 8);
        TFormMain& f = h.Create();
        EXPECT_TRUE(f.Round.StartLevel(1, 1));
        return f;
    }
    // Two fruits land: a wave starts.
    void StartWave() {
        F.Board.FallingFruits1.OnGroundHit(1, 3);
        F.Board.FallingFruits1.OnGroundHit(2, 4);
    }
    // Frames until a worm walks (its slot), or -1.
    int FramesUntilWalking(int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            for (int s = 0; s < TFruitWorms::PoolSize; ++s)
                if (Worms.Walker(s).State == wpWalking) return s;
            H.Frames(1);
        }
        return -1;
    }
    // Frames until a worm is inside a fruit; its tile, or (0, 0).
    TPoint FramesUntilEating(int limit) {
        for (int i = 0; i < limit; ++i) {
            for (int X = 1; X <= 10; ++X)
                for (int Y = 1; Y <= 10; ++Y)
                    if (Board.Tile(X, Y).WormState == wsEating) return {X, Y};
            H.Frames(1);
            EXPECT_EQ(F.Board.RuleViolation(), "");
        }
        return {};
    }
    int SoundCount(const std::string& name) const {
        return int(std::count(H.Sounds.begin(), H.Sounds.end(), name));
    }
};

} // namespace

TEST(FormMainWorms, TheLevelsWormSettingsHoldFromTheRoundsStart) {
    TWormRound r;
    EXPECT_EQ(r.Worms.FruitsInterval, 2);
    EXPECT_EQ(r.Worms.MaxWormsOnBoard, 2);
    EXPECT_EQ(r.Worms.MaxEatenFruits, 4);
    EXPECT_EQ(r.Worms.OneEntryEveryProb, 1);
    r.StartWave();
    EXPECT_EQ(r.Worms.WormsToCome(), 2);
    EXPECT_GE(r.FramesUntilWalking(), 0);

    // The next round starts clean, with its own level's values.
    TLevelRecord calm = WormLevel();
    calm.WormFruitsInterval = 0;
    r.H.Level(1, 1, calm);
    ASSERT_TRUE(r.F.Round.StartLevel(1, 1));
    EXPECT_EQ(r.Worms.FruitsInterval, 0);
    EXPECT_EQ(r.Worms.ActiveWormCount(), 0);
    EXPECT_EQ(r.Worms.WormsToCome(), 0);
    r.StartWave();
    EXPECT_EQ(r.Worms.WormsToCome(), 0);
}

// A worm burrows into a fruit of the board; swapped, the fruit shows the worm
// biting; a match on it drives the worm out, which falls without dust.
TEST(FormMainWorms, AWormInsideAFruitBitesInTheSwapAndIsDrivenOutByAMatch) {
    TWormRound r;
    r.StartWave();
    const TPoint tile = r.FramesUntilEating(3000);
    ASSERT_TRUE(InsideGrid(tile.X, tile.Y));
    EXPECT_EQ(r.Board.Tile(tile.X, tile.Y).ObjectKind, okFruit);
    EXPECT_TRUE(r.F.Worms.WormTiles().Marked(tile.X, tile.Y));

    // Swapped with its neighbour, the fruit travels with the worm biting out of it.
    TSwappedObjectsData data;
    data.Object1Pos = tile;
    data.Object2Pos = {tile.X, tile.Y == 10 ? tile.Y - 1 : tile.Y + 1};
    data.ObjectKind[0] = data.ObjectKind[1] = okFruit;
    data.Color[0] = data.Color[1] = 1;
    data.WormState[0] = r.Board.Tile(tile.X, tile.Y).WormState;
    r.F.Board.SwapEffect1.Start(data, false);
    EXPECT_TRUE(TFormHarness::Drew(r.H.FrameDraws(), "WormBiting"));
    r.F.Board.SwapEffect1.ClearAll();

    const int hitsBefore = r.F.Worms.WormsHit;
    r.Board.OnAFruitWormBanRequest(tile);
    EXPECT_EQ(r.F.Worms.WormsHit, hitsBefore + 1);
    EXPECT_EQ(r.Worms.KnockedOut(0).State, wpHit);
    r.H.Frames(80);
    EXPECT_EQ(r.Worms.KnockedOut(0).State, wpFree);
    EXPECT_EQ(r.F.Board.BounceDust1.ActiveCount(), 0);
}

// A match on a worm's tiles hits it: it bites, curls up and tumbles off with dust.
TEST(FormMainWorms, AMatchOnItsTilesHitsAWormAndItTumblesOffWithDust) {
    TWormRound r;
    r.Worms.OneEntryEveryProb = 0;
    r.StartWave();
    const int s = r.FramesUntilWalking();
    ASSERT_GE(s, 0);
    const TWorm& w = r.Worms.Walker(s);
    TSimpleObjectArray grouped;
    grouped.At(w.Tile.X, w.Tile.Y) = 1;
    r.Board.OnGroupedFruitsEffectRequest(r.Board.BoardData(), grouped, false, {0, 0});
    EXPECT_EQ(w.State, wpHit);
    EXPECT_EQ(r.F.Worms.WormsHit, 1);
    EXPECT_EQ(r.SoundCount("WormHit"), 1);
    bool dust = false;
    for (int i = 0; i < 30; ++i) {
        r.H.Frames(1);
        dust = dust || r.F.Board.BounceDust1.ActiveCount() > 0;
    }
    EXPECT_TRUE(dust);

    // A bomb's blast hits the worms in its area too.
    r.StartWave();
    const int t = r.FramesUntilWalking();
    ASSERT_GE(t, 0);
    TSimpleObjectArray blast;
    blast.At(r.Worms.Walker(t).Tile.X, r.Worms.Walker(t).Tile.Y) = 1;
    r.Board.OnEnemiesBanned(blast);
    EXPECT_EQ(r.Worms.Walker(t).State, wpHit);
}

// Worms leave with one sound when the board is shuffled, when time is up and
// when the round-clear comment has waved.
TEST(FormMainWorms, TheWormsLeaveWhenTheBoardIsShuffledAndWhenTheRoundEnds) {
    struct TCase {
        const char* What;
        void (*End)(TWormRound& r);
    } cases[] = {
        {"shuffle", [](TWormRound& r) { EXPECT_TRUE(r.F.Shuffle.StartShuffle()); }},
        {"time up", [](TWormRound& r) { r.F.Rules.TimeUp(); }},
        {"round won",
         [](TWormRound& r) {
             r.F.Rules.WinRound();
             r.F.Rules.GameComment1.OnWavingFinished(coGameRoundClear);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TWormRound r;
        r.Worms.OneEntryEveryProb = 0;
        r.StartWave();
        ASSERT_GE(r.FramesUntilWalking(), 0);
        const int hits = r.F.Worms.WormsHit;
        r.H.Sounds.clear();
        c.End(r);
        EXPECT_EQ(r.Worms.ActiveWormCount(), 0);
        EXPECT_EQ(r.Worms.WormsToCome(), 0);
        EXPECT_EQ(r.SoundCount("WormHit"), 1);
        EXPECT_EQ(r.F.Worms.WormsHit, hits);
    }
}

// A round that is over counts no fruits towards a wave.
TEST(FormMainWorms, NoWaveStartsOnceTheRoundIsOver) {
    TWormRound r;
    r.F.Rules.TimeUp();
    r.StartWave();
    EXPECT_EQ(r.Worms.WormsToCome(), 0);
    EXPECT_EQ(r.Worms.FruitCounter(), 0);
}

// The fairy's restoring magic: only an eaten fruit that asked for it grows
// whole again, with stars over it. Until the fairy comes, a fruit that asks
// is restored at once.
TEST(FormMainWorms, AnEatenFruitIsRestoredWhenItAsks) {
    TWormRound r;
    const TPoint tile{4, 3};
    ASSERT_TRUE(r.Board.WormEntersFruit(tile));
    EXPECT_FALSE(r.F.Worms.RestoreEatenFruit(tile));
    const int eatFrames = (r.Board.WormEatingTime + FrameMilliseconds - 1) / FrameMilliseconds;
    r.H.Frames(eatFrames);
    ASSERT_EQ(r.Board.Tile(4, 3).WormState, wsEaten);
    EXPECT_FALSE(r.F.Worms.RestoreEatenFruit(tile));
    EXPECT_EQ(r.Board.Tile(4, 3).WormState, wsEaten);
    EXPECT_FALSE(r.F.Worms.RestoreEatenFruit({0, 3}));

    const int regrowFrames = (r.Board.FruitRegenerateTime + FrameMilliseconds - 1) / FrameMilliseconds;
    r.H.Frames(regrowFrames - 1);
    EXPECT_EQ(r.Board.Tile(4, 3).WormState, wsEaten);
    r.H.Frames(1);
    EXPECT_EQ(r.Board.Tile(4, 3).WormState, wsNone);
    EXPECT_EQ(r.Board.Tile(4, 3).TileTimer, 0);
    EXPECT_GT(r.F.Board.StarsEffect1.ActiveCount(), 0);
}

// The worms crawl over the board and its effects, under the comments.
TEST(FormMainWorms, TheWormsAreDrawnOverTheBoardAndTheFallingFruits) {
    TWormRound r;
    r.Worms.OneEntryEveryProb = 0;
    r.StartWave();
    ASSERT_GE(r.FramesUntilWalking(), 0);
    r.F.Board.BounceDust1.Start(400, 300, 3);
    const std::vector<std::string> names = r.H.FrameDraws();
    auto first = [&](const std::string& n) {
        return std::find(names.begin(), names.end(), n) - names.begin();
    };
    auto last = [&](const std::string& n) {
        return names.rend() - std::find(names.rbegin(), names.rend(), n) - 1;
    };
    const auto worm = std::min(first("WormWalkingHorz"), first("WormWalkingVert"));
    ASSERT_LT(worm, std::ssize(names));
    EXPECT_GT(worm, last("Lockers"));
    EXPECT_GT(worm, last("FruitsInside"));
    EXPECT_GT(worm, last("DustParticle"));

    // Paused, the worms are hidden and hold still.
    r.F.Round.SetPaused(true);
    const TWorm before = r.Worms.Walker(r.FramesUntilWalking());
    const std::vector<std::string> paused = r.H.FrameDraws();
    EXPECT_FALSE(TFormHarness::Drew(paused, "WormWalkingHorz") ||
                 TFormHarness::Drew(paused, "WormWalkingVert"));
    EXPECT_EQ(r.Worms.Walker(r.FramesUntilWalking()).X, before.X);
}
