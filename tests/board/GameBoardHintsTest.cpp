// The board watching the player and the grid: the move search, the hint and
// its drawing, the no-match and no-more-moves timers.
#include "board/GameBoard.h"

#include <gtest/gtest.h>

#include <functional>

#include "board/BoardTestSupport.h"
#include "engine/General.h"
#include "engine/RecordingImageList.h"

namespace {

constexpr int FramesPerSecond = 1000 / FrameMilliseconds;

// Ten rows of fruits in five colours where two tiles of one colour are
// always three or more steps apart: no swap makes a group.
TBoardData NoMoveGrid() {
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

void Load(TGameBoard& board, const TBoardData& grid, int colours = 6) {
    board.SetFruitColorCount(colours);
    board.LoadBoard(grid);
}

// The screen point in the middle of a tile of a board at (0, 0).
int Mid(int i) {
    return TileWidth * (i - 1) + TileWidth / 2;
}

bool SamePair(const THintTilesPos& h, TPoint a, TPoint b) {
    return (h.Tile1 == a && h.Tile2 == b) || (h.Tile1 == b && h.Tile2 == a);
}

} // namespace

TEST(GameBoardHints, TheNoMoveGridHasNoMove) {
    TGameBoard board;
    Load(board, NoMoveGrid(), 5);
    THintTilesPos move;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        RandomSeed(seed);
        EXPECT_FALSE(board.FindMove(move));
        EXPECT_FALSE(board.MoveExists());
    }
    EXPECT_FALSE(board.AnyGroup(board.BoardData()));
}

// Boards with one possible move or none; the search starts anywhere, so each
// is tried from many starting tiles.
TEST(GameBoardHints, FindsTheOneMoveAndNothingThatIsNone) {
    struct Case {
        const char* Name;
        std::vector<std::string> Rows;
        std::function<void(TBoardData&)> Adjust; // specials and webs
        std::function<void(TGameBoard&)> States; // busy tiles
        bool Pair;                               // FindMove finds (3,1)-(4,1)
        bool Exists;                             // MoveExists
    };
    auto code = [](int X, int Y, uint8_t c) { return [=](TBoardData& d) { d.At(X, Y).FruitCode = c; }; };
    const Case cases[] = {
        {"a fruit swap", {"1121"}, nullptr, nullptr, true, true},
        {"a locker swap", {"aaba"}, nullptr, nullptr, true, true},
        {"a bomb moves like its fruit",
         {"1121"},
         [](TBoardData& d) { d.At(4, 1).FruitBomb = 1; },
         nullptr,
         true,
         true},
        {"a tool in a locker moves like its locker", {"aaba"}, code(4, 1, fcMagicKey), nullptr, true, true},
        {"a hammer is a move", {"1213", "-1"}, code(2, 2, fcHammer), nullptr, false, true},
        {"a multi-bubble is a move", {"1213", "-1"}, code(2, 2, fcMultiBubble), nullptr, false, true},
        {"a hammer hidden in a locker is none", {"1213", "-a"}, code(2, 2, fcHammer), nullptr, false, false},
        {"a uni-fruit's swap is none", {"11x1"}, code(3, 1, fcUniFruit), nullptr, false, false},
        {"a flower's swap is none", {"11x1"}, code(3, 1, fcFlower), nullptr, false, false},
        {"a locker with a fruit is none", {"11a", "--1"}, nullptr, nullptr, false, false},
        {"a webbed partner is none",
         {"1121"},
         [](TBoardData& d) { d.At(4, 1).Webbed = 1; },
         nullptr,
         false,
         false},
        {"a webbed mover is none",
         {"1121"},
         [](TBoardData& d) { d.At(3, 1).Webbed = 1; },
         nullptr,
         false,
         false},
        {"a falling partner is none",
         {"1121"},
         nullptr,
         [](TGameBoard& b) { b.SetTileState(4, 1, tsFalling); },
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> rows = c.Rows;
        for (auto& r : rows)
            for (char& ch : r)
                if (ch == 'x') ch = '1';
        TBoardData grid = GridFromRows(rows);
        if (c.Adjust) c.Adjust(grid);
        TGameBoard board;
        Load(board, grid);
        if (c.States) c.States(board);
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            RandomSeed(seed);
            THintTilesPos move{};
            const bool found = board.FindMove(move);
            ASSERT_EQ(found, c.Pair) << "seed " << seed;
            if (found) {
                EXPECT_TRUE(SamePair(move, {3, 1}, {4, 1})) << "seed " << seed;
            }
            EXPECT_EQ(board.MoveExists(), c.Exists) << "seed " << seed;
        }
    }
}

// From a random tile, in reading order, wrapping at the end of a row and of
// the grid: the first tile visited of either move decides, and its partner
// is the one its own search finds.
TEST(GameBoardHints, SearchRunsInReadingOrderFromARandomTile) {
    TBoardData grid = GridFromRows({"1121", "--", "--", "--", "--", "--", "--", "--", "--", "-----3343"});
    TGameBoard board;
    Load(board, grid);
    const TPoint moveTiles[4] = {{3, 1}, {4, 1}, {8, 10}, {9, 10}};
    const TPoint partners[4] = {{4, 1}, {3, 1}, {9, 10}, {8, 10}};
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        RandomSeed(seed);
        const int startX = Random(10) + 1, startY = Random(10) + 1;
        const int start = (startY - 1) * 10 + (startX - 1);
        int best = -1, bestDistance = 1000;
        for (int k = 0; k < 4; ++k) {
            const int at = (moveTiles[k].Y - 1) * 10 + (moveTiles[k].X - 1);
            const int distance = (at - start + 99) % 100; // the start tile itself is visited last
            if (distance < bestDistance) bestDistance = distance, best = k;
        }
        RandomSeed(seed);
        THintTilesPos move{};
        ASSERT_TRUE(board.FindMove(move));
        EXPECT_EQ(move.Tile1, moveTiles[best]) << "seed " << seed << " start " << startX << "," << startY;
        EXPECT_EQ(move.Tile2, partners[best]) << "seed " << seed;
    }
}

// Twelve seconds without a click: the hint. It bounces 0..8..0, hides after
// its time, and a click hides it at once and starts the wait over.
TEST(GameBoardHints, HintComesAfterTheIntervalAndAClickHidesIt) {
    TGameBoard board;
    Load(board, GridFromRows({"1121", "3434"}));
    const int interval = board.HintInterval / FrameMilliseconds;
    for (int i = 1; i < interval; ++i) board.UpdateAndDraw();
    EXPECT_FALSE(board.HintShowing());
    board.UpdateAndDraw();
    ASSERT_TRUE(board.HintShowing());
    EXPECT_TRUE(SamePair(board.HintTiles(), {3, 1}, {4, 1}));
    EXPECT_EQ(board.HintTimer(), 0);

    std::vector<int> offsets;
    for (int i = 0; i < 18; ++i) {
        board.UpdateAndDraw();
        offsets.push_back(board.HintOffset());
    }
    EXPECT_EQ(offsets, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2}));

    // Shown for ShowingHintTime in all.
    const int shown = (board.ShowingHintTime + FrameMilliseconds - 1) / FrameMilliseconds;
    for (int i = 18; i < shown - 1; ++i) board.UpdateAndDraw();
    EXPECT_TRUE(board.HintShowing());
    board.UpdateAndDraw();
    EXPECT_FALSE(board.HintShowing());

    // The next one comes a full interval after the last one showed.
    for (int i = shown; i < interval - 1; ++i) board.UpdateAndDraw();
    EXPECT_FALSE(board.HintShowing());
    board.UpdateAndDraw();
    EXPECT_TRUE(board.HintShowing());

    board.MouseDown(Mid(1), Mid(2), mbLeft);
    EXPECT_FALSE(board.HintShowing());
    EXPECT_EQ(board.HintTimer(), 0);
    for (int i = 1; i < interval; ++i) board.UpdateAndDraw();
    EXPECT_FALSE(board.HintShowing());
}

// A hinted tile the pipeline takes (here: it starts to fall) loses its hint.
TEST(GameBoardHints, HintGoesWhenItsTileIsTaken) {
    TGameBoard board;
    Load(board, GridFromRows({"1121", "3434"}));
    board.ShowHint({3, 1}, {4, 1});
    board.UpdateAndDraw();
    EXPECT_TRUE(board.HintShowing());
    board.SetTileState(4, 1, tsGrouped);
    board.UpdateAndDraw();
    EXPECT_FALSE(board.HintShowing());
}

// Clicks every few seconds keep the hint away, and after thirty seconds with
// nothing collected the main window hears of it; a player who does nothing
// gets hints instead, and the no-match notice never comes.
TEST(GameBoardHints, NoMatchHintAfterThirtySecondsOfClicksWithoutCollecting) {
    struct Case {
        const char* Name;
        int ClickEvery; // frames; 0 no clicks
        int Expected;   // frame of the first notice, 0 none in 60 s
    };
    const Case cases[] = {
        {"clicks every 5 s", 5 * FramesPerSecond, 30000 / FrameMilliseconds},
        {"clicks every 11 s", 11 * FramesPerSecond, 30000 / FrameMilliseconds},
        {"no clicks", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TGameBoard board;
        Load(board, GridFromRows({"1121", "3434"}));
        int first = 0, resets = 0, frame = 0;
        board.OnNoMatchHint = [&] {
            if (!first) first = frame;
        };
        board.OnNoMatchTimerReset = [&] { ++resets; };
        for (frame = 1; frame <= 60 * FramesPerSecond; ++frame) {
            if (c.ClickEvery && frame % c.ClickEvery == 0) board.MouseDown(Mid(1), Mid(2), mbLeft);
            board.UpdateAndDraw();
        }
        EXPECT_EQ(first, c.Expected);
        EXPECT_EQ(resets, 0);
    }
}

// Collecting, opening a locker and opening one locker alone restart the
// no-match wait and say so.
TEST(GameBoardHints, CollectingRestartsTheNoMatchWait) {
    struct Case {
        const char* Name;
        std::vector<std::string> Rows;
        std::function<void(TGameBoard&)> Act;
    };
    const Case cases[] = {
        {"fruit pass", {"111"}, [](TGameBoard& b) { b.FruitPass(); }},
        {"locker pass", {"aaa"}, [](TGameBoard& b) { b.LockerPass(); }},
        {"one locker opened", {"a"}, [](TGameBoard& b) { b.OpenOneLocker(1, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TGameBoard board;
        Load(board, GridFromRows(c.Rows));
        int resets = 0;
        board.OnNoMatchTimerReset = [&] { ++resets; };
        for (int i = 0; i < 100; ++i) board.UpdateAndDraw();
        EXPECT_EQ(board.NoMatchTimer(), 100 * FrameMilliseconds);
        c.Act(board);
        EXPECT_EQ(resets, 1);
        EXPECT_EQ(board.NoMatchTimer(), 0);
    }
}

// A stuck board is reported once after NoMoreMovesInterval; never again until
// a shuffle ends (or the round starts over), and then again if still stuck.
TEST(GameBoardHints, NoMoreMovesIsReportedOnceUntilTheShuffleEnds) {
    TGameBoard board;
    Load(board, NoMoveGrid(), 5);
    int reports = 0, frame = 0, firstFrame = 0;
    board.OnNoMoreMoves = [&] {
        if (!reports) firstFrame = frame;
        ++reports;
    };
    const int interval = (board.NoMoreMovesInterval + FrameMilliseconds - 1) / FrameMilliseconds;
    for (frame = 1; frame <= 10 * interval; ++frame) board.UpdateAndDraw();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(firstFrame, interval);
    EXPECT_TRUE(board.NoMoreMovesReported());
    board.NoMoreMovesTest();
    EXPECT_EQ(reports, 1);

    board.ShuffleFinished(NoMoveGrid());
    EXPECT_FALSE(board.NoMoreMovesReported());
    for (int i = 0; i < 3 * interval; ++i) board.UpdateAndDraw();
    EXPECT_EQ(reports, 2);

    board.ResetRound();
    EXPECT_FALSE(board.NoMoreMovesReported());
    board.NoMoreMovesTest();
    EXPECT_EQ(reports, 3);
}

// Nothing is reported while the round is won, while the grid moves, or on a
// board that still has a move.
TEST(GameBoardHints, NoMoreMovesIsNotReportedWhenItIsNotTrue) {
    struct Case {
        const char* Name;
        std::function<void(TGameBoard&)> Set;
    };
    const Case cases[] = {
        {"round won", [](TGameBoard& b) { b.CanMatch = false; }},
        {"a tile in flight", [](TGameBoard& b) { b.SetTileState(5, 5, tsGrouped); }},
        {"a hammer to use",
         [](TGameBoard& b) {
             TBoardData g = NoMoveGrid();
             g.At(5, 5).FruitCode = fcHammer;
             b.LoadBoard(g);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TGameBoard board;
        Load(board, NoMoveGrid(), 5);
        int reports = 0;
        board.OnNoMoreMoves = [&] { ++reports; };
        c.Set(board);
        board.NoMoreMovesTest();
        for (int i = 0; i < 100; ++i) board.UpdateAndDraw();
        EXPECT_EQ(reports, 0);
    }
}

// A used object that has not finished is no stuck board: the last
// multi-bubble's wave or a popping uni-fruit will still collect, and a
// shuffle started now would throw that away.
TEST(GameBoardHints, NoMoreMovesWaitsForAnObjectAtWork) {
    for (uint8_t code : {fcMultiBubble, fcUniFruit}) {
        SCOPED_TRACE(int(code));
        TGameBoard board;
        TBoardData g = NoMoveGrid();
        g.At(5, 5).FruitCode = code;
        g.At(5, 5).BlasterColor = 1; // the colour the no-move grid has there
        Load(board, g, 5);
        int reports = 0;
        board.OnNoMoreMoves = [&] { ++reports; };
        board.UseClickableObject(5, 5);
        if (code == fcMultiBubble) board.StartStarWave({5, 5});
        ASSERT_FALSE(board.MoveExists());
        board.NoMoreMovesTest();
        for (int i = 0; i < 10; ++i) board.UpdateAndDraw();
        EXPECT_EQ(reports, 0);
    }
}

// The hinted tiles lifted at 1.15 over a black shadow at alpha 80 moved by
// (+2,+5), pushed apart along their line by the bounce; the board leaves out
// what the hint draws.
TEST(GameBoardHints, HintIsDrawnLiftedWithItsShadowAndPushedApart) {
    struct Case {
        const char* Name;
        std::vector<std::string> Rows;
        TPoint A, B;
        const char* Image;      // the hint's picture
        float ShiftX, ShiftY;   // the picture against the tile's base point
        const char* BoardImage; // what the board draws there otherwise
        float BoardX, BoardY;
    };
    const Case cases[] = {
        {"fruits side by side", {"1121"}, {3, 1}, {4, 1}, "FruitsOutside", -1, -1, "FruitsInside", 0, 0},
        {"lockers one above the other",
         {"a", "a", "b", "a"},
         {1, 3},
         {1, 4},
         "Lockers",
         -6,
         -6,
         "Lockers",
         -6,
         -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TRecordingImageList list;
        TGameBoard board;
        board.VrtImgList = &list;
        Load(board, GridFromRows(c.Rows));
        board.ShowHint(c.A, c.B);
        for (int i = 0; i < 3; ++i) board.UpdateAndDraw();
        list.Clear();
        board.UpdateAndDraw();
        ASSERT_EQ(board.HintOffset(), 4);
        const int dx = c.A.X < c.B.X ? -4 : 0, dy = c.A.Y < c.B.Y ? -4 : 0;
        const TPoint tiles[2] = {c.A, c.B};
        const int sign[2] = {1, -1};
        for (int k = 0; k < 2; ++k) {
            const TTileRecord& t = board.Tile(tiles[k].X, tiles[k].Y);
            const int pattern = t.ObjectKind == okLocker ? t.LockerColor - 1 : t.FruitCode - 1;
            const float x = float(TileWidth * (tiles[k].X - 1) + sign[k] * dx) + c.ShiftX;
            const float y = float(TileHeight * (tiles[k].Y - 1) + sign[k] * dy) + c.ShiftY;
            int shadow = -1, full = -1;
            for (int i = 0; i < int(list.Calls.size()); ++i) {
                const TDrawCall& d = list.Calls[size_t(i)];
                if (d.Name != c.Image || d.PatternIndex != pattern) continue;
                if (d.X == x + 2 && d.Y == y + 5) shadow = i;
                if (d.X == x && d.Y == y) full = i;
            }
            ASSERT_GE(shadow, 0) << k;
            ASSERT_GE(full, 0) << k;
            EXPECT_LT(shadow, full) << "the shadow goes first";
            const TDrawCall& s = list.Calls[size_t(shadow)];
            const TDrawCall& f = list.Calls[size_t(full)];
            EXPECT_FLOAT_EQ(s.ScaleX, 1.15f);
            EXPECT_FLOAT_EQ(f.ScaleY, 1.15f);
            EXPECT_EQ(s.Color(), 0x50000000u);
            EXPECT_EQ(f.Color(), 0xFFFFFFFFu);
            // The board itself does not draw the lifted picture at the cell.
            for (const TDrawCall& d : list.Calls)
                EXPECT_FALSE(d.Name == c.BoardImage && d.PatternIndex == pattern && d.ScaleX == 1.0f &&
                             d.X == float(TileWidth * (tiles[k].X - 1)) + c.BoardX &&
                             d.Y == float(TileHeight * (tiles[k].Y - 1)) + c.BoardY)
                    << k;
        }
    }
}

TEST(GameBoardHints, AddHammerRegrowAndTopTile) {
    // A grid with one locker among unused tiles: that is where the hammer goes.
    TBoardData grid = GridFromRows({"##########", "####a#####"});
    for (int Y = 3; Y <= 10; ++Y)
        for (int X = 1; X <= 10; ++X) grid.At(X, Y).ObjectKind = okUnused;
    grid.At(5, 2).Webbed = 1;
    TGameBoard board;
    Load(board, grid);
    RandomSeed(3);
    board.AddHammer();
    const TTileRecord& t = board.Tile(5, 2);
    EXPECT_EQ(t.ObjectKind, okFruit);
    EXPECT_EQ(t.FruitCode, fcHammer);
    EXPECT_EQ(t.Webbed, 0);
    EXPECT_TRUE(board.MoveExists());
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        RandomSeed(seed);
        EXPECT_EQ(board.TopTileOfRandomColumn(), (TPoint{5, 2}));
    }

    TBoardData eaten = GridFromRows({"12"});
    eaten.At(2, 1).WormState = wsEaten;
    eaten.At(2, 1).TileTimer = board.FruitRegenerateTime; // its restore was asked for
    board.LoadBoard(eaten);
    board.RegrowFruit({2, 1});
    EXPECT_EQ(board.Tile(2, 1).WormState, wsNone);
    EXPECT_EQ(board.Tile(2, 1).TileTimer, 0);
    board.RegrowFruit({0, 1}); // outside: nothing
}
