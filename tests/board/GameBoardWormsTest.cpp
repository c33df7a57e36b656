// The board's side of the worms: which fruits a worm may burrow into, the
// worm eating its fruit, the eaten fruit asking to be restored until the
// fairy restores it, and worms driven out of their fruits.
#include "board/GameBoard.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/BoardTestSupport.h"
#include "engine/General.h"

namespace {

// Fruits in five colours where two of a colour are always three or more
// steps apart: nothing groups and the timers run undisturbed.
TBoardData QuietGrid() {
    TBoardData grid;
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            TTileRecord& t = grid.At(X, Y);
            t.ObjectKind = okFruit;
            t.LockerColor = 1;
            t.FruitCode = uint8_t((X + 2 * Y) % 5 + 1);
            t.BlasterColor = 1;
        }
    return grid;
}

struct TWormBoard {
    TGameBoard Board;
    std::vector<TPoint> Requests, Bans;
    int Passes = 0;

    explicit TWormBoard(const TBoardData& grid = QuietGrid()) {
        Board.SetFruitColorCount(5);
        Board.LoadBoard(grid);
        Board.OnFruitRestoreEffectRequest = [this](TPoint p) { Requests.push_back(p); };
        Board.OnAFruitWormBanRequest = [this](TPoint p) { Bans.push_back(p); };
        Board.OnGroupedFruitsEffectRequest = [this](const TBoardData&, const TSimpleObjectArray&, bool,
                                                    TPoint) { ++Passes; };
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Board.UpdateAndDraw();
    }
};

// Frames until a timer of FrameMilliseconds steps reaches ms.
int FramesFor(int ms) {
    return (ms + FrameMilliseconds - 1) / FrameMilliseconds;
}

} // namespace

TEST(GameBoardWorms, AWormBurrowsOnlyIntoAPlainWholeRestingFruit) {
    struct TCase {
        const char* What;
        void (*Change)(TTileRecord& t);
        bool Food;
    } cases[] = {
        {"a plain fruit", [](TTileRecord&) {}, true},
        {"a webbed fruit", [](TTileRecord& t) { t.Webbed = 1; }, false},
        {"a fruit with a bomb", [](TTileRecord& t) { t.FruitBomb = 1; }, false},
        {"a fruit with a worm", [](TTileRecord& t) { t.WormState = wsEating; }, false},
        {"an eaten fruit", [](TTileRecord& t) { t.WormState = wsEaten; }, false},
        {"a uni-fruit", [](TTileRecord& t) { t.FruitCode = fcUniFruit; }, false},
        {"a hammer", [](TTileRecord& t) { t.FruitCode = fcHammer; }, false},
        {"a flower", [](TTileRecord& t) { t.FruitCode = fcFlower; }, false},
        {"a multi-bubble", [](TTileRecord& t) { t.FruitCode = fcMultiBubble; }, false},
        {"an aerosol", [](TTileRecord& t) { t.FruitCode = fcAerosol; }, false},
        {"a locker", [](TTileRecord& t) { t.ObjectKind = okLocker; }, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TBoardData grid = QuietGrid();
        c.Change(grid.At(4, 4));
        TWormBoard b(grid);
        EXPECT_EQ(b.Board.IsWormFood({4, 4}), c.Food);
        EXPECT_EQ(b.Board.WormEntersFruit({4, 4}), c.Food);
        EXPECT_EQ(b.Board.Tile(4, 4).WormState, c.Food ? uint8_t(wsEating) : grid.At(4, 4).WormState);
    }
    TWormBoard b;
    // A fruit that is being collected or swapped would carry the worm off unseen.
    b.Board.SetTileState(4, 4, tsGrouped);
    EXPECT_FALSE(b.Board.IsWormFood({4, 4}));
    b.Board.SetTileState(4, 4, tsSwapping);
    EXPECT_FALSE(b.Board.WormEntersFruit({4, 4}));
    EXPECT_EQ(b.Board.Tile(4, 4).WormState, wsNone);
    EXPECT_FALSE(b.Board.IsWormFood({0, 4}));
    EXPECT_FALSE(b.Board.IsWormFood({11, 4}));
}

// A worm eats its fruit in WormEatingTime; 25 s later the eaten fruit asks to
// be restored, then every 3.5 s, until the fairy restores it.
TEST(GameBoardWorms, AnEatenFruitAsksToBeRestoredUntilItIs) {
    TWormBoard b;
    int eating = -1, eaten = -1;
    ASSERT_TRUE(b.Board.WormEntersFruit({3, 5}));
    b.Board.WormCounts(eating, eaten);
    EXPECT_EQ(eating, 1);
    EXPECT_EQ(eaten, 0);

    b.Frames(FramesFor(b.Board.WormEatingTime) - 1);
    EXPECT_EQ(b.Board.Tile(3, 5).WormState, wsEating);
    b.Frames(1);
    EXPECT_EQ(b.Board.Tile(3, 5).WormState, wsEaten);
    b.Board.WormCounts(eating, eaten);
    EXPECT_EQ(eating, 0);
    EXPECT_EQ(eaten, 1);

    // Not yet asked for: the fairy's magic finds nothing to restore.
    b.Board.RegrowFruit({3, 5});
    EXPECT_EQ(b.Board.Tile(3, 5).WormState, wsEaten);
    EXPECT_FALSE(b.Board.RestoreRequested({3, 5}));

    b.Frames(FramesFor(b.Board.FruitRegenerateTime) - 1);
    EXPECT_TRUE(b.Requests.empty());
    b.Frames(1);
    EXPECT_EQ(b.Requests, (std::vector<TPoint>{{3, 5}}));
    EXPECT_TRUE(b.Board.RestoreRequested({3, 5}));
    for (int again = 2; again <= 4; ++again) {
        b.Frames(FramesFor(b.Board.WaitingFairyRestoreInterval) - 1);
        EXPECT_EQ(int(b.Requests.size()), again - 1);
        b.Frames(1);
        EXPECT_EQ(int(b.Requests.size()), again);
    }

    b.Board.RegrowFruit({3, 5});
    EXPECT_EQ(b.Board.Tile(3, 5).WormState, wsNone);
    EXPECT_EQ(b.Board.Tile(3, 5).TileTimer, 0);
    EXPECT_FALSE(b.Board.RestoreRequested({3, 5}));
    b.Frames(FramesFor(b.Board.FruitRegenerateTime) + 10);
    EXPECT_EQ(b.Requests.size(), 4u);
}

// The request belongs to the fruit: swapped away, it goes on asking from its new tile.
TEST(GameBoardWorms, TheRestoreRequestTravelsWithTheFruit) {
    TBoardData grid = QuietGrid();
    grid.At(2, 2).WormState = wsEaten;
    TWormBoard b(grid);
    b.Frames(FramesFor(b.Board.FruitRegenerateTime));
    ASSERT_EQ(b.Requests.size(), 1u);
    b.Board.SetTileState(2, 2, tsSwapping);
    b.Board.SetTileState(3, 2, tsSwapping);
    b.Board.SwapCompleted({2, 2}, {3, 2});
    EXPECT_FALSE(b.Board.RestoreRequested({2, 2}));
    EXPECT_TRUE(b.Board.RestoreRequested({3, 2}));
    b.Frames(FramesFor(b.Board.WaitingFairyRestoreInterval));
    ASSERT_EQ(b.Requests.size(), 2u);
    EXPECT_EQ(b.Requests[1], (TPoint{3, 2}));
}

// A restored fruit that completes a group is collected at once.
TEST(GameBoardWorms, ARestoredFruitGroupsWhereItStands) {
    TBoardData grid = GridFromRows({"1121345345", "3453453453"});
    grid.At(3, 1).FruitCode = 1;
    grid.At(3, 1).WormState = wsEaten;
    grid.At(3, 1).TileTimer = 25000;
    TWormBoard b(grid);
    b.Board.RegrowFruit({3, 1});
    EXPECT_EQ(b.Passes, 1);
}

TEST(GameBoardWorms, ASprayDrivesTheWormsOutOfTheFruitsItCovers) {
    TWormBoard b;
    for (TPoint p : {TPoint{2, 2}, TPoint{3, 2}, TPoint{5, 5}}) ASSERT_TRUE(b.Board.WormEntersFruit(p));
    // Tile centres at 46 (X - 1) + 23: (2,2) at (69,69), (3,2) at (115,69).
    b.Board.DriveWormsOutOfRect({69, 69, 115, 69});
    EXPECT_EQ(b.Bans, (std::vector<TPoint>{{2, 2}, {3, 2}}));
    EXPECT_EQ(b.Board.Tile(2, 2).WormState, wsNone);
    EXPECT_EQ(b.Board.Tile(5, 5).WormState, wsEating);
    b.Board.DriveWormsOutOfRect({0, 0, 800, 600});
    EXPECT_EQ(b.Bans.size(), 3u);
}
