// What the special objects do to the grid: the hammer's blow and the struck
// tiles, the fruit bomb's explosion and the multi-bubble's star wave.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/BoardInvariants.h"
#include "board/GameBoard.h"
#include "board/SpecialsTestSupport.h"
#include "engine/General.h"

namespace {

std::vector<std::string> Rows(const TSimpleObjectArray& m) {
    return MaskRows(m);
}

} // namespace

// ---------------------------------------------------------------- the hammer

// The hammer tile and its free neighbours inside the grid are struck;
// unused, busy and outside neighbours are skipped; lockers, special objects
// and webbed tiles are struck like fruits. Only the neighbours fly off.
TEST(Hammer, TheBlowStrikesTheFreeNeighboursInsideTheGrid) {
    struct Case {
        const char* Name;
        TPoint Hammer;
        std::vector<std::string> Struck; // the mask of the request, 'o' for a neighbour struck
    } cases[] = {
        {"in the middle",
         {5, 5},
         {"..........", "..........", "..........", "....o.....", "...o.o....", "....o.....", "..........",
          "..........", "..........", ".........."}},
        {"in the corner",
         {1, 1},
         {".o........", "o.........", "..........", "..........", "..........", "..........", "..........",
          "..........", "..........", ".........."}},
        {"beside an unused tile",
         {1, 5},
         {"..........", "..........", "..........", "..........", ".o........", "o.........", "..........",
          "..........", "..........", ".........."}},
        {"beside a busy tile",
         {10, 3},
         {"..........", ".........o", "..........", ".........o", "..........", "..........", "..........",
          "..........", "..........", ".........."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TGameBoard b;
        PlaceBoard(b, 4);
        auto rows = NoGroupRows();
        rows[3][0] = '#'; // (1,4) unused
        rows[2][8] = 'a'; // (9,3) a locker
        rows[3][4] = 'b'; // (5,4) a locker
        TBoardData grid = GridFromRows(rows);
        grid.At(5, 6).Webbed = 1;
        grid.At(6, 5).FruitCode = fcUniFruit;
        grid.At(c.Hammer).FruitCode = fcHammer;
        b.LoadBoard(grid);
        b.SetTileState(9, 3, tsOpening);
        int requests = 0;
        TSimpleObjectArray mask;
        b.OnHammeredObjectsEffectRequest = [&](const TBoardData&, const TSimpleObjectArray& m) {
            ++requests;
            mask = m;
        };
        ClickTile(b, c.Hammer.X, c.Hammer.Y);
        ASSERT_EQ(b.TileState(c.Hammer.X, c.Hammer.Y), tsStruck);
        b.HammerHit(c.Hammer);
        ASSERT_EQ(requests, 1);
        EXPECT_EQ(Rows(mask), c.Struck);
        int struck = 0;
        for (int X = 1; X <= BoardColumns; ++X)
            for (int Y = 1; Y <= BoardRows; ++Y) struck += b.TileState(X, Y) == tsStruck ? 1 : 0;
        EXPECT_EQ(struck, mask.Count() + 1) << "the hammer tile too";
        EXPECT_EQ(b.TileState(1, 4), tsOutside);
        EXPECT_EQ(b.TileState(9, 3), tsOpening);
        EXPECT_EQ(BoardInvariantViolation(b), "");
    }
}

// Struck tiles leave the grid destroyed: no fruit of theirs reaches the
// ground, nothing is grouped, and the holes fill again.
TEST(Hammer, StruckTilesAreDestroyedNotCollected) {
    RandomSeed(9);
    TGameBoard b;
    PlaceBoard(b, 4);
    b.CanMatch = false;
    auto rows = NoGroupRows();
    rows[4][4] = 'c';
    TBoardData grid = GridFromRows(rows);
    grid.At(5, 6).FruitCode = fcHammer;
    grid.At(4, 6).FruitBomb = 1;
    b.LoadBoard(grid);
    int groups = 0, falling = 0;
    b.OnGroupedFruitsEffectRequest = [&](const TBoardData&, const TSimpleObjectArray&, bool, TPoint) {
        ++groups;
    };
    b.OnFallingFruitsEffectRequest = [&](const TBoardData&, const TSimpleObjectArray&) { ++falling; };
    ClickTile(b, 5, 6);
    b.HammerHit({5, 6});
    const TTileLedger before = b.Ledger();
    b.StruckTilesGone();
    EXPECT_EQ(b.Ledger().Removed - before.Removed, 5);
    EXPECT_EQ(b.Ledger().ToGround, before.ToGround);
    EXPECT_EQ(groups + falling, 0);
    for (TPoint p : {TPoint{5, 6}, TPoint{5, 5}, TPoint{6, 6}, TPoint{5, 7}, TPoint{4, 6}}) {
        EXPECT_EQ(b.Tile(p.X, p.Y).ObjectKind, okTempBlank);
        EXPECT_EQ(b.TileState(p.X, p.Y), tsFalling);
    }
    EXPECT_EQ(b.TileState(5, 4), tsFalling) << "the tiles above fall";
    EXPECT_EQ(BoardInvariantViolation(b), "");
    for (int frame = 0; frame < 200 && !b.IsSettled(); ++frame) b.UpdateAndDraw();
    EXPECT_TRUE(b.IsSettled());
    EXPECT_EQ(BoardInvariantViolation(b), "");
}

// The blow shakes the 3 x 3 square by 3 px, the next 28 tiles by 2 px and
// the rest of the board by 1 px; at the edge the rings are cut off.
TEST(Hammer, TheBlowShakesTheBoardInRings) {
    TGameBoard b;
    PlaceBoard(b, 4);
    b.LoadBoard(GridFromRows(NoGroupRows()));
    b.SetHammerShake({5, 5});
    std::vector<int> counts = ShakeCounts(b);
    EXPECT_EQ(counts[3], 9);
    EXPECT_EQ(counts[2], 28);
    EXPECT_EQ(counts[1], 63);
    struct Case {
        int X, Y, Shake;
    } tiles[] = {{5, 5, 3}, {6, 6, 3}, {7, 5, 2}, {7, 7, 2}, {8, 5, 2},
                 {8, 6, 2}, {8, 7, 1}, {9, 5, 1}, {1, 1, 1}};
    for (const Case& t : tiles) EXPECT_EQ(b.ShakeAmplitude(t.X, t.Y), t.Shake) << t.X << "," << t.Y;
    b.SetHammerShake({1, 1});
    counts = ShakeCounts(b);
    EXPECT_EQ(counts[3], 4);
    EXPECT_EQ(counts[2], 4 + 5);
}

// ---------------------------------------------------------------- the fruit bomb

namespace {

// A bomb collected the way the main window collects a grouped tile: the tile
// becomes a hole, then its bomb is checked.
struct TBombRig {
    TGameBoard Board;
    std::vector<TPoint> Explosions, Webs, WormBans;
    std::vector<TSimpleObjectArray> Banned, Falling;
    std::vector<TBoardData> FallingData;

    TBombRig() {
        PlaceBoard(Board, 4);
        Board.CanMatch = false;
        Board.OnExplossionEffectRequest = [this](TPoint p) { Explosions.push_back(p); };
        Board.OnWebEffectRequest = [this](TPoint p) { Webs.push_back(p); };
        Board.OnAFruitWormBanRequest = [this](TPoint p) { WormBans.push_back(p); };
        Board.OnEnemiesBanned = [this](const TSimpleObjectArray& m) { Banned.push_back(m); };
        Board.OnFallingFruitsEffectRequest = [this](const TBoardData& d, const TSimpleObjectArray& m) {
            FallingData.push_back(d);
            Falling.push_back(m);
        };
    }
    void Collect(TPoint p) {
        TSimpleObjectArray one;
        one.At(p.X, p.Y) = 1;
        Board.TilesCollected(one);
        Board.BombCheck(one);
    }
};

} // namespace

// In the corner only the area tiles inside the grid are banned and blasted.
TEST(FruitBomb, ABombInTheCornerBlastsOnlyInsideTheGrid) {
    TBombRig rig;
    TBoardData grid = GridFromRows(NoGroupRows());
    grid.At(1, 1).FruitBomb = 1;
    rig.Board.LoadBoard(grid);
    rig.Collect({1, 1});
    EXPECT_EQ(rig.Explosions, (std::vector<TPoint>{{1, 1}}));
    ASSERT_EQ(rig.Banned.size(), 1u);
    const std::vector<std::string> area = {"ooo.......", "ooo.......", "oo........", "..........",
                                           "..........", "..........", "..........", "..........",
                                           "..........", ".........."};
    EXPECT_EQ(Rows(rig.Banned[0]), area);
    ASSERT_EQ(rig.Falling.size(), 1u);
    std::vector<std::string> blasted = area;
    blasted[0][0] = '.';
    EXPECT_EQ(Rows(rig.Falling[0]), blasted);
    EXPECT_EQ(BoardInvariantViolation(rig.Board), "");
}

// The bomb blasts the plain fruits of its area, webbed, eaten or bombed ones
// too; lockers, special objects and busy tiles stay, and so does the column
// above the bomb, already falling into its hole. Eating worms are driven
// off, the blasted fruits fall whole, and a blasted bomb neither falls nor
// goes off.
TEST(FruitBomb, TheBlastTakesThePlainFruitsOfItsArea) {
    TBombRig rig;
    auto rows = NoGroupRows();
    rows[2][4] = 'a'; // (5,3) a locker
    TBoardData grid = GridFromRows(rows);
    grid.At(5, 5).FruitBomb = 1;
    grid.At(4, 4).FruitCode = fcUniFruit;
    grid.At(6, 4).FruitCode = fcHammer;
    grid.At(5, 7).FruitCode = fcMultiBubble;
    grid.At(3, 4).Webbed = 1;
    grid.At(4, 5).WormState = wsEating;
    grid.At(7, 5).WormState = wsEaten;
    grid.At(6, 5).FruitBomb = 1;
    rig.Board.LoadBoard(grid);
    rig.Board.SetTileState(3, 5, tsSwapping);
    const TTileLedger before = rig.Board.Ledger();
    rig.Collect({5, 5});

    EXPECT_EQ(rig.Explosions, (std::vector<TPoint>{{5, 5}})) << "the blasted bomb does not go off";
    EXPECT_EQ(rig.Webs, (std::vector<TPoint>{{3, 4}}));
    EXPECT_EQ(rig.WormBans, (std::vector<TPoint>{{4, 5}}));
    ASSERT_EQ(rig.Falling.size(), 1u);
    const std::vector<std::string> blasted = {"..........", "..........", "...o.o....", "..o...o...",
                                              "...o.oo...", "..ooooo...", "...o.o....", "..........",
                                              "..........", ".........."};
    EXPECT_EQ(Rows(rig.Falling[0]), blasted);
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            if (!rig.Falling[0].At(X, Y)) continue;
            EXPECT_EQ(rig.Board.Tile(X, Y).ObjectKind, okTempBlank) << X << "," << Y;
            EXPECT_EQ(rig.Board.TileState(X, Y), tsFalling) << X << "," << Y;
            EXPECT_EQ(rig.FallingData[0].At(X, Y).ObjectKind, okFruit);
            EXPECT_EQ(rig.FallingData[0].At(X, Y).WormState, wsNone);
        }
    // Lockers, special objects, busy and falling tiles are not touched.
    EXPECT_EQ(rig.Board.Tile(5, 3).ObjectKind, okLocker);
    EXPECT_EQ(rig.Board.Tile(4, 4).FruitCode, fcUniFruit);
    EXPECT_EQ(rig.Board.Tile(6, 4).FruitCode, fcHammer);
    EXPECT_EQ(rig.Board.Tile(5, 7).FruitCode, fcMultiBubble);
    EXPECT_EQ(rig.Board.Tile(3, 5).ObjectKind, okFruit);
    EXPECT_EQ(rig.Board.Tile(5, 4).ObjectKind, okFruit);
    EXPECT_EQ(rig.Board.TileState(5, 4), tsFalling);
    EXPECT_EQ(rig.Board.Tile(5, 5).ObjectKind, okTempBlank);
    EXPECT_EQ(rig.Board.WebbedCount(), 0);
    // The ledger: the plain fruits go to the ground, the two bombs are gone.
    EXPECT_EQ(rig.Board.Ledger().ToGround - before.ToGround, 13);
    EXPECT_EQ(rig.Board.Ledger().Removed - before.Removed, 2);
    EXPECT_EQ(BoardInvariantViolation(rig.Board), "");
    // The blast shakes the board in its rings.
    const std::vector<int> counts = ShakeCounts(rig.Board);
    EXPECT_EQ(counts[7], 9);
    EXPECT_EQ(counts[6], 12);
    EXPECT_EQ(counts[5], 16);
    EXPECT_EQ(counts[3], 20);
    EXPECT_EQ(counts[2], 43);
}

// With nothing to blast (lockers all round) the bomb still goes off, bans
// the enemies and leaves its hole, but sends no fruit down.
TEST(FruitBomb, ABombAmongLockersSendsNothingDown) {
    TBombRig rig;
    std::vector<std::string> rows(BoardRows, "abcabcabca");
    TBoardData grid = GridFromRows(rows);
    grid.At(5, 5).ObjectKind = okFruit;
    grid.At(5, 5).FruitBomb = 1;
    rig.Board.LoadBoard(grid);
    rig.Collect({5, 5});
    EXPECT_EQ(rig.Explosions.size(), 1u);
    EXPECT_EQ(rig.Banned.size(), 1u);
    EXPECT_TRUE(rig.Falling.empty());
    EXPECT_EQ(rig.Board.Tile(5, 5).ObjectKind, okTempBlank);
    EXPECT_EQ(BoardInvariantViolation(rig.Board), "");
    // A second check of the same hole finds the bomb spent.
    rig.Board.BombCheck([] {
        TSimpleObjectArray one;
        one.At(5, 5) = 1;
        return one;
    }());
    EXPECT_EQ(rig.Explosions.size(), 1u);
}

// ---------------------------------------------------------------- the star wave

namespace {

struct TWaveRig {
    TGameBoard Board;
    std::vector<TPoint> Stars, Webs;
    std::vector<TSimpleObjectArray> Groups, FramesRemoved;
    int NoMatchResets = 0;

    explicit TWaveRig(const TBoardData& grid) {
        PlaceBoard(Board, 5);
        Board.LoadBoard(grid);
        Board.OnMultiBubbleClicked = [this](TPoint p, int) { Board.StartStarWave(p); };
        Board.OnStarsEffectRequest = [this](TPoint p) { Stars.push_back(p); };
        Board.OnWebEffectRequest = [this](TPoint p) { Webs.push_back(p); };
        Board.OnGroupedFruitsEffectRequest = [this](const TBoardData&, const TSimpleObjectArray& m, bool,
                                                    TPoint) { Groups.push_back(m); };
        Board.OnRemoveLockerFrames = [this](const TSimpleObjectArray& m) { FramesRemoved.push_back(m); };
        Board.OnNoMatchTimerReset = [this] { ++NoMatchResets; };
    }
};

// A multi-bubble of colour 4 at (2,2) and five more fruits of colour 4 about
// the board, the one at (9,9) webbed and the one at (3,8) eaten by a worm.
TBoardData WaveGrid() {
    auto rows = NoGroupRows();
    for (auto& r : rows)
        for (char& c : r)
            if (c == '4') c = '5';
    TBoardData grid = GridFromRows(rows);
    grid.At(2, 2).FruitCode = fcMultiBubble;
    grid.At(2, 2).BlasterColor = 4;
    for (TPoint p : {TPoint{5, 2}, TPoint{8, 3}, TPoint{1, 7}, TPoint{6, 9}, TPoint{9, 9}, TPoint{3, 8}})
        grid.At(p).FruitCode = 4;
    grid.At(9, 9).Webbed = 1;
    grid.At(3, 8).WormState = wsEaten;
    return grid;
}

} // namespace

// Six fruits of colour 4 once the bubble is used, one of them webbed: five
// are collected, the webbed one loses its web; the eaten one stays. The
// blast comes when the wave has passed ring 7, sixteen frames after the
// click; until then the board takes no clicks.
TEST(StarWave, AMultiBubbleOfColourFourCollectsTheFreeFruitsOfColourFour) {
    TWaveRig rig(WaveGrid());
    ClickTile(rig.Board, 2, 2);
    ASSERT_TRUE(rig.Board.StarWaveBeforeBlast());
    EXPECT_EQ(rig.Board.ShakeAmplitude(2, 2), 7);
    EXPECT_EQ(rig.Stars, (std::vector<TPoint>{{2, 2}})) << "the centre at once";
    int frames = 0;
    while (rig.Groups.empty() && frames < 40) {
        rig.Board.UpdateAndDraw();
        ++frames;
        if (frames == 2) {
            EXPECT_EQ(rig.Board.ShakeAmplitude(3, 3), 7) << "ring 1 after two frames";
            EXPECT_LT(rig.Board.ShakeAmplitude(4, 4), 7);
        }
        if (rig.Groups.empty()) {
            ASSERT_TRUE(rig.Board.StarWaveBeforeBlast()) << "frame " << frames;
        }
    }
    EXPECT_EQ(frames, 16);
    EXPECT_FALSE(rig.Board.StarWaveBeforeBlast());
    ASSERT_EQ(rig.Groups.size(), 1u);
    const TSimpleObjectArray& mask = rig.Groups[0];
    EXPECT_EQ(mask.Count(), 5);
    for (TPoint p : {TPoint{2, 2}, TPoint{5, 2}, TPoint{8, 3}, TPoint{1, 7}, TPoint{6, 9}}) {
        EXPECT_TRUE(mask.At(p.X, p.Y)) << p.X << "," << p.Y;
        EXPECT_EQ(rig.Board.TileState(p.X, p.Y), tsGrouped);
    }
    EXPECT_EQ(rig.Webs, (std::vector<TPoint>{{9, 9}}));
    EXPECT_FALSE(rig.Board.IsWebbed(9, 9));
    EXPECT_EQ(rig.Board.TileState(9, 9), tsFree);
    EXPECT_EQ(rig.Board.TileState(3, 8), tsFree);
    EXPECT_EQ(rig.FramesRemoved.size(), 5u);
    // Once for clicking the multi-bubble, once for what its blast collected.
    EXPECT_EQ(rig.NoMatchResets, 2);
    // Stars rose over every free fruit the wave passed, never over the
    // webbed or the eaten one.
    auto starred = [&](TPoint p) {
        return std::find(rig.Stars.begin(), rig.Stars.end(), p) != rig.Stars.end();
    };
    for (TPoint p : {TPoint{2, 2}, TPoint{5, 2}, TPoint{8, 3}, TPoint{1, 7}, TPoint{6, 9}})
        EXPECT_TRUE(starred(p)) << p.X << "," << p.Y;
    EXPECT_FALSE(starred({9, 9}));
    EXPECT_FALSE(starred({3, 8}));
    // The wave runs out after ring 20 and never blasts twice.
    for (int frame = 0; frame < 40; ++frame) rig.Board.UpdateAndDraw();
    EXPECT_EQ(rig.Groups.size(), 1u);
    EXPECT_FALSE(rig.Board.StarWaveBeforeBlast());
}

// A new grid stops the wave: nothing blasts on the next level's board.
TEST(StarWave, LoadingAGridStopsTheWave) {
    TWaveRig rig(WaveGrid());
    ClickTile(rig.Board, 2, 2);
    rig.Board.UpdateAndDraw();
    rig.Board.LoadBoard(WaveGrid());
    EXPECT_FALSE(rig.Board.StarWaveBeforeBlast());
    for (int frame = 0; frame < 30; ++frame) rig.Board.UpdateAndDraw();
    EXPECT_TRUE(rig.Groups.empty());
}
