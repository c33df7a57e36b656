// The request/complete pipeline of swap, grouping, falling and refill. The
// tests of the whole pipeline run on the main window's own wiring: a frame
// is a frame of the round scene, with the window's drawing order, and the
// events are counted on their way without changing where they go.
#include <gtest/gtest.h>

#include <cstring>

#include "board/BoardInvariants.h"
#include "board/BoardTestSupport.h"
#include "board/LockerFiller.h"
#include "board/LockerFrames.h"
#include "board/LockersAwayEffect.h"
#include "engine/General.h"
#include "frame/FormHarness.h"

namespace {

// Puts a counter in front of an event's handler; the handler still runs.
template <class... A> void Watch(std::function<void(A...)>& event, std::function<void()> note) {
    // The old handler is copied before the event is replaced. A lambda that referred to the event
    // itself would call its own wrapper over and over.
    auto handler = event;
    event = [handler, note](A... args) {
        // The counter runs before the original handler, so a count or frame number is recorded
        // before the board reacts.
        note();
        if (handler) handler(args...);
    };
}

struct TPipelineForm {
    TFormHarness H;
    TFormMain& F;
    TGameBoard& Board;
    TSwapEffect& Swaps;
    TGroupedFruitsEffect& Groups;
    TFallingFruits& Falling;
    TOpeningLockers& Opening;

    int GroupRequests = 0, GroupCompletions = 0, OpeningRequests = 0, GroundHits = 0;
    int SwapBacks = 0, SwapCompletions = 0;
    std::vector<int> CompletionFrames;
    int Frame = 0;

    // H is declared before F, so the harness exists before Created(H) builds the form from it. The
    // references then bind to the form's own board components.
    TPipelineForm()
        : F(Created(H)), Board(F.Board.GameBoard1), Swaps(F.Board.SwapEffect1),
          Groups(F.Board.GroupedFruitsEffect1), Falling(F.Board.FallingFruits1),
          Opening(F.Board.OpeningLockers1) {
        // The main-game scene makes each timer tick run a frame of the round.
        F.GameScene.SetValue(gsMainGame);
        Watch(Board.OnGroupedFruitsEffectRequest, [this] { ++GroupRequests; });
        Watch(Groups.OnGroupingEffectComplete, [this] {
            ++GroupCompletions;
            CompletionFrames.push_back(Frame);
        });
        Watch(Board.OnOpeningLockersEffectRequest, [this] { ++OpeningRequests; });
        Watch(Falling.OnGroundHit, [this] { ++GroundHits; });
        Watch(Swaps.OnSwapBackComplete, [this] { ++SwapBacks; });
        Watch(Swaps.OnEffectComplete, [this] { ++SwapCompletions; });
    }
    // Long runs: the form draws into its own list, and the round's
    // background is there so that nothing reports it missing.
    static TFormMain& Created(TFormHarness& h) {
        h.Picture("Images/LateLoad/GameBG1.jpg", 8, 8);
        TFormHarnessOptions options;
        options.RecordDraws = false;
        options.WithAudio = false;
        return h.Create(options);
    }

    void RunFrame() {
        ++Frame;
        // One timer tick of the form is one frame.
        F.VortanTimer1Timer();
    }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) RunFrame();
    }
    // A press and release where the player clicks.
    void Click(int X, int Y) { H.Click(X, Y); }
    bool Busy() const {
        return !Board.IsSettled() || Swaps.ActiveCount() > 0 || Groups.ActiveCount() > 0 ||
               Opening.ActiveCount() > 0;
    }
};

// Rows of a board with no group anywhere: the fruits alternate in a pattern
// that never puts three of a colour together.
std::vector<std::string> QuietRows() {
    std::vector<std::string> rows;
    for (int Y = 0; Y < BoardRows; ++Y) {
        std::string r;
        // Each step right adds 1 and each row down adds 2, modulo 4. Neighbours across differ by 1
        // and neighbours up or down by 2, so no two adjacent tiles ever match. Row 0 starts
        // "1234", row 1 starts "3412".
        for (int X = 0; X < BoardColumns; ++X) r += char('1' + (X + 2 * Y) % 4 + (Y % 2 ? 0 : 0));
        rows.push_back(r);
    }
    return rows;
}

int CountKind(const TGameBoard& b, uint8_t kind) {
    int n = 0;
    for (const TTileRecord& t : b.BoardData().Tiles) n += t.ObjectKind == kind ? 1 : 0;
    return n;
}

} // namespace

TEST(Pipeline, AGroupOfFiveGivesFiveCompletionsInOneFrameFiveHolesAndFiveFallingFruits) {
    RandomSeed(3);
    TPipelineForm h;
    auto rows = QuietRows();
    // With five colours the only group is the five 5s at X 1 to 5 of row 10.
    rows[9] = "5555512341"; // five 5s in the bottom row, nothing else groups
    h.Board.SetFruitColorCount(5);
    h.Board.LoadBoard(GridFromRows(rows));
    // The check guards the premise: without the new row the board has no group.
    ASSERT_FALSE(h.Board.AnyGroup(GridFromRows(QuietRows())));
    h.Board.FruitPass();
    // FruitPass asks for the grouping effect at once, before any frame has run.
    ASSERT_EQ(h.GroupRequests, 1);
    h.RunFrames(7);
    EXPECT_EQ(h.GroupCompletions, 0);
    // The flash completes in its eighth frame, every tile in that frame.
    h.RunFrame();
    EXPECT_EQ(h.GroupCompletions, 5);
    // Each collected tile becomes a temporary blank, and each sends one falling fruit.
    EXPECT_EQ(CountKind(h.Board, okTempBlank), 5);
    EXPECT_EQ(h.Falling.ActiveCount(), 5);
    for (int X = 1; X <= 5; ++X) EXPECT_EQ(h.Board.TileState(X, 10), tsFalling);
}

TEST(Pipeline, SwapTimingsFollowTheStepsAndAFailedSwapLeavesTheGridAlone) {
    struct Case {
        const char* Name;
        uint8_t Kind;
        bool Match;
        int FramesToEnd;
    } cases[] = {{"matching fruits", okFruit, true, 6},
                 {"matching lockers", okLocker, true, 8},
                 {"failed fruits", okFruit, false, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TSwapEffect swaps;
        int done = 0, back = 0;
        swaps.OnEffectComplete = [&](uint8_t, TPoint a, TPoint b) {
            ++done;
            // Object1Pos is (4,4) and Object2Pos (3,4), yet the completion reports the left tile
            // first.
            EXPECT_EQ(a, (TPoint{3, 4})); // object 1 is the left tile
            EXPECT_EQ(b, (TPoint{4, 4}));
        };
        swaps.OnSwapBackComplete = [&](uint8_t, TPoint, TPoint) { ++back; };
        TSwappedObjectsData d;
        d.Object1Pos = {4, 4};
        d.Object2Pos = {3, 4};
        d.ObjectKind[0] = d.ObjectKind[1] = c.Kind;
        d.Color[0] = 1;
        d.Color[1] = 2;
        swaps.Start(d, c.Match);
        // FramesToEnd − 1 frames must pass without any callback; the next frame ends the swap.
        for (int f = 1; f < c.FramesToEnd; ++f) swaps.UpdateAndDraw();
        EXPECT_EQ(done + back, 0);
        swaps.UpdateAndDraw();
        EXPECT_EQ(done, c.Match ? 1 : 0);
        EXPECT_EQ(back, c.Match ? 0 : 1);
        EXPECT_EQ(swaps.ActiveCount(), 0);
    }

    // End to end: a swap that makes nothing comes back and changes nothing.
    TPipelineForm h;
    h.Board.SetFruitColorCount(4);
    h.Board.LoadBoard(GridFromRows(QuietRows()));
    const TBoardData before = h.Board.BoardData();
    // Tile (X,Y) starts at 215 + 46(X−1), 90 + 46(Y−1); the +10 inset clicks tile (3,4) and then
    // its right neighbour (4,4).
    h.Board.MouseDown(215 + 46 * 2 + 10, 90 + 46 * 3 + 10, mbLeft);
    h.Board.MouseDown(215 + 46 * 3 + 10, 90 + 46 * 3 + 10, mbLeft);
    ASSERT_EQ(h.Swaps.ActiveCount(), 1);
    // A failed swap takes 16 frames, as in the unit cases: nothing on frame 15, the swap back on
    // frame 16.
    h.RunFrames(15);
    EXPECT_EQ(h.SwapBacks, 0);
    h.RunFrame();
    EXPECT_EQ(h.SwapBacks, 1);
    // The whole board record, byte for byte, is the same as before the swap.
    EXPECT_EQ(0, memcmp(&before, &h.Board.BoardData(), sizeof(TBoardData)));
    EXPECT_TRUE(h.Board.IsSettled());
}

TEST(Pipeline, AColumnBelowAnUnusedTileRefillsFromTheRowUnderIt) {
    RandomSeed(5);
    TPipelineForm h;
    auto rows = QuietRows();
    // Row index 3, column 0 makes tile (1,4) unused.
    rows[3][0] = '#';
    h.Board.SetFruitColorCount(4);
    h.Board.LoadBoard(GridFromRows(rows));
    TSimpleObjectArray hole;
    hole.At(1, 7) = 1;
    // Collecting (1,7) makes rows 5 and 6 fall; the fall stops under the unused tile at row 4.
    h.Board.TilesCollected(hole);
    // Rows 5..6 fall, row 4 stays unused, rows 1..3 stay put.
    EXPECT_EQ(h.Board.TileState(1, 5), tsFalling);
    EXPECT_EQ(h.Board.TileState(1, 3), tsFree);
    EXPECT_EQ(h.Board.TileState(1, 4), tsOutside);
    h.RunFrames(5);
    EXPECT_EQ(h.Board.Tile(1, 4).ObjectKind, okUnused);
    EXPECT_EQ(h.Board.Tile(1, 5).ObjectKind, okLocker) << "the new tile is spawned under the unused tile";
    EXPECT_TRUE(h.Board.IsSettled());
    EXPECT_EQ(CountKind(h.Board, okTempBlank), 0);
}

TEST(Pipeline, AnOpeningTileDoesNotStopTheMarkingAboveItAndIsNeverOverwritten) {
    TPipelineForm h;
    h.Board.SetFruitColorCount(4);
    h.Board.LoadBoard(GridFromRows(QuietRows()));
    const TTileRecord opening = h.Board.Tile(2, 8);
    // The tile at (2,8) is marked as opening, between the hole at (2,10) and the tiles above it.
    h.Board.SetTileState(2, 8, tsOpening);
    TSimpleObjectArray hole;
    hole.At(2, 10) = 1;
    h.Board.TilesCollected(hole);
    EXPECT_EQ(h.Board.TileState(2, 7), tsFalling);
    EXPECT_EQ(h.Board.TileState(2, 1), tsFalling);
    EXPECT_EQ(h.Board.TileState(2, 9), tsFalling);
    h.RunFrames(10);
    // After ten frames the opening tile's record is unchanged, although tiles on both sides fell.
    EXPECT_EQ(0, memcmp(&opening, &h.Board.Tile(2, 8), sizeof(TTileRecord)));
    // Once the locker is free again the column closes the gap.
    h.Board.SetTileState(2, 8, tsFree);
    h.RunFrames(40);
    EXPECT_TRUE(h.Board.IsSettled());
    EXPECT_EQ(CountKind(h.Board, okTempBlank), 0);
}

TEST(Pipeline, AfterTheLastFallTheLockerPassRunsAtOnceAndTheFruitPassTenFramesLater) {
    RandomSeed(9);
    TPipelineForm h;
    auto rows = QuietRows();
    // Three 1s at X 1 to 3 of row 1 form a group that is collected only when a fruit pass runs.
    rows[0] = "1114123412"; // a fruit group that only a fruit pass will collect
    h.Board.SetFruitColorCount(4);
    h.Board.LoadBoard(GridFromRows(rows));
    int lockerPassFrame = -1, fruitPassFrame = -1, settledFrame = -1;
    // Only the first request of each kind is recorded, so later cascades do not move the recorded
    // frames.
    Watch(h.Board.OnOpeningLockersEffectRequest, [&] {
        if (lockerPassFrame < 0) lockerPassFrame = h.Frame;
    });
    Watch(h.Board.OnGroupedFruitsEffectRequest, [&] {
        if (fruitPassFrame < 0) fruitPassFrame = h.Frame;
    });
    TSimpleObjectArray hole;
    hole.At(9, 10) = 1;
    h.Board.TilesCollected(hole);
    // The loop stops at the first fruit pass, or after 60 frames if none comes.
    for (int f = 0; f < 60 && fruitPassFrame < 0; ++f) {
        h.RunFrame();
        if (settledFrame < 0 && h.Board.IsSettled()) settledFrame = h.Frame;
    }
    ASSERT_GT(settledFrame, 0);
    EXPECT_EQ(lockerPassFrame, settledFrame);
    EXPECT_EQ(fruitPassFrame, settledFrame + 10);
}

TEST(Pipeline, ABombedFruitSendsNoFallingFruitAndSpecialsNeverDrop) {
    TBoardData d = GridFromRows(QuietRows());
    d.At(1, 1).FruitBomb = 1;
    d.At(2, 1).FruitCode = fcFlower;
    d.At(3, 1).FruitCode = fcHammer;
    // Of the five marked tiles, (1,1) is bombed, (2,1) a flower, (3,1) a hammer and (4,1) has code
    // 9 with four colours; only (5,1) is plain.
    d.At(4, 1).FruitCode = 9; // outside the colours in play
    TSimpleObjectArray m;
    for (int X = 1; X <= 5; ++X) m.At(X, 1) = 1;
    TFallingFruits f;
    f.FruitColorCount = 4;
    f.Add(d, m, ffNormal);
    EXPECT_EQ(f.ActiveCount(), 1) << "only the plain fruit at (5,1) drops";
}

TEST(Pipeline, FallingFruitsLandOnTheGroundLineOnceAndRest) {
    RandomSeed(11);
    TFallingFruits f;
    std::vector<std::pair<int, int>> hits;
    f.OnGroundHit = [&](int code, int column) { hits.push_back({code, column}); };
    TBoardData d = GridFromRows(QuietRows());
    TSimpleObjectArray m;
    m.At(7, 2) = 1;
    f.Add(d, m, ffBlast);
    // 200 frames leave room for the fall to land and rest; exactly one ground hit must come from
    // it.
    for (int i = 0; i < 200; ++i) f.UpdateAndDraw();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].first, d.At(7, 2).FruitCode);
    EXPECT_EQ(hits[0].second, 7);
    EXPECT_EQ(f.ActiveCount(), 0);
    // Every path starts at offset (0,0), so a fruit begins its fall where its tile was.
    for (const auto& path : TFallingFruits::Paths()) EXPECT_EQ(path[0], (TPoint{0, 0}));
}

// A cascade can collect more fruits at once than the ring has slots: each
// fruit pushed out of a full ring counts at once, so none is ever lost.
TEST(Pipeline, MoreFruitsThanSlotsAllCountAndTheOldestCountFirst) {
    RandomSeed(5);
    TFallingFruits f;
    std::vector<int> columns;
    f.OnGroundHit = [&](int, int column) { columns.push_back(column); };
    TBoardData d;
    TSimpleObjectArray m;
    // All 100 tiles are marked; columns are added in order, X outer and Y inner.
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            d.At(X, Y).ObjectKind = okFruit;
            d.At(X, Y).FruitCode = 1 + (X + Y) % 3;
            m.At(X, Y) = 1;
        }
    f.Add(d, m, ffNormal);
    // Columns 1..5 were started first (ten rows each) and gave up their slots.
    ASSERT_EQ(columns.size(), size_t(BoardTileCount - TFallingFruits::SlotCount));
    for (int column : columns) EXPECT_LE(column, 5);
    for (int i = 0; i < 300; ++i) f.UpdateAndDraw();
    // After the frames every tile has reported exactly once.
    EXPECT_EQ(columns.size(), size_t(BoardTileCount));
    EXPECT_EQ(f.ActiveCount(), 0);
}

TEST(Pipeline, AnAbsorbedFruitFadesAndNeverReachesTheGround) {
    TFallingFruits f;
    int hits = 0, questions = 0;
    f.OnGroundHit = [&](int, int) { ++hits; };
    f.OnMonsterHitCheck = [&](TPoint, bool& hitting, bool& absorbing) {
        ++questions;
        // Hitting and absorbing both set: the fruit is asked about once and fades without a ground
        // hit.
        hitting = absorbing = true;
    };
    TSimpleObjectArray m;
    m.At(1, 1) = 1;
    f.Add(GridFromRows(QuietRows()), m, ffNormal);
    for (int i = 0; i < 100; ++i) f.UpdateAndDraw();
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(f.ActiveCount(), 0);
}

TEST(Lockers, AWebbedLockerInAGroupLosesItsWebAndStaysClosed) {
    TPipelineForm h;
    auto rows = QuietRows();
    // Tiles X 1 to 3 of row 1 hold the same letter, a group for the locker pass.
    rows[0] = "bbb1234123";
    h.Board.SetFruitColorCount(4);
    TBoardData d = GridFromRows(rows);
    d.At(2, 1).Webbed = 1;
    h.Board.LoadBoard(d);
    std::vector<TPoint> webs;
    h.Board.OnWebEffectRequest = [&](TPoint p) { webs.push_back(p); };
    h.Board.LockerPass();
    ASSERT_EQ(webs.size(), 1u);
    EXPECT_EQ(webs[0], (TPoint{2, 1}));
    // The web is removed and reported, but the tile stays closed and free.
    EXPECT_EQ(h.Board.Tile(2, 1).Webbed, 0);
    // The opening effect took the other two.
    EXPECT_TRUE(h.Opening.Opening(1, 1));
    EXPECT_FALSE(h.Opening.Opening(2, 1));
    EXPECT_TRUE(h.Opening.Opening(3, 1));
    EXPECT_EQ(h.Board.TileState(2, 1), tsFree);
}

TEST(Lockers, TwoGroupsOpenInOnePassAndOnlyTheLastCompletionIsLast) {
    TPipelineForm h;
    auto rows = QuietRows();
    // Two groups, three tiles at X 1 to 3 and four at X 5 to 8, give seven openings in one pass.
    rows[0] = "bbb1cccc12";
    h.Board.SetFruitColorCount(4);
    h.Board.LoadBoard(GridFromRows(rows));
    std::vector<bool> lasts;
    auto complete = h.Opening.OnOpeningEffectComplete;
    h.Opening.OnOpeningEffectComplete = [&](const TSimpleObjectArray& m, bool last) {
        lasts.push_back(last);
        complete(m, last);
    };
    h.Board.LockerPass();
    EXPECT_EQ(h.Opening.ActiveCount(), 7);
    h.RunFrames(21);
    EXPECT_TRUE(lasts.empty());
    h.RunFrame(); // 22 frames to open
    // All seven complete in frame 22, and only the final callback carries last = true.
    ASSERT_EQ(lasts.size(), 7u);
    for (size_t i = 0; i + 1 < lasts.size(); ++i) EXPECT_FALSE(lasts[i]);
    EXPECT_TRUE(lasts.back());
    for (int X = 1; X <= 8; ++X)
        if (X != 4) {
            EXPECT_EQ(h.Board.Tile(X, 1).ObjectKind, okFruit);
        }
    // The opened fruits hold random colours, so a group may or may not form;
    // the pass runs at most once.
    EXPECT_LE(h.GroupRequests, 1);
}

TEST(Lockers, ASpecialInsideMakesTheWaveSparkleFirst) {
    TOpeningLockers o;
    TBoardData d = GridFromRows(QuietRows());
    d.At(1, 1).ObjectKind = okLocker;
    d.At(1, 1).FruitCode = fcHammer;
    TSimpleObjectArray m;
    m.At(1, 1) = 1;
    int done = 0;
    o.OnOpeningEffectComplete = [&](const TSimpleObjectArray&, bool) { ++done; };
    o.Start(d, m);
    // A plain locker opens in 22 frames; with a hammer inside, the completion comes on frame 33.
    for (int i = 0; i < 32; ++i) o.UpdateAndDraw();
    EXPECT_EQ(done, 0);
    o.UpdateAndDraw();
    EXPECT_EQ(done, 1);
}

TEST(Lockers, FlowersAreOfferedOnEveryPassWithTheLimitsAtOne) {
    TGameBoard b;
    auto rows = QuietRows();
    rows[0] = "aaa1234123";
    rows[2] = "bbb1234123";
    b.SetFruitColorCount(4);
    // The per-lockers limits are both 1 and the answer is always yes, yet two groups still give
    // one flower in the pass.
    b.OneFlowerPerLockersMin = b.OneFlowerPerLockersMax = 1;
    b.ResetRound();
    b.LoadBoard(GridFromRows(rows));
    b.ActiveMode = amFindFlower;
    bool answer = true;
    b.OnCanAddFlowerQuestion = [&](bool& can) { can = answer; };
    // Bit 4 is the only flower not yet obtained, so the flower placed takes index 4.
    b.OnUnobtainedFlowerIdxSetRequest = [](TFlowerIdxSet& s) { s.set(4); };
    b.LockerPass();
    int flowers = 0;
    for (const TTileRecord& t : b.BoardData().Tiles) flowers += t.FruitCode == fcFlower ? 1 : 0;
    EXPECT_EQ(flowers, 1) << "one flower per pass";
    EXPECT_EQ(b.LastFlowerIdx(), 4);
}

TEST(Lockers, FramesAreClearedOnlyWhereTheyAre) {
    TLockerFrames frames;
    TSimpleObjectArray marked;
    marked.At(2, 2) = marked.At(5, 5) = 1;
    frames.Load(marked);
    EXPECT_EQ(frames.State(2, 2), TLockerFrames::fsLoaded);
    frames.FlyIn();
    // FlyInSteps updates move the loaded frames from loaded to in place.
    for (int i = 0; i < TLockerFrames::FlyInSteps; ++i) frames.UpdateAndDraw();
    EXPECT_EQ(frames.State(2, 2), TLockerFrames::fsInPlace);
    std::vector<TPoint> cleared;
    frames.OnLockerFrameEffectRequest = [&](TPoint p) { cleared.push_back(p); };
    TSimpleObjectArray pass;
    pass.At(2, 2) = pass.At(3, 3) = 1;
    // Of (2,2) and (3,3), only (2,2) has a frame; it alone is cleared and reported, and (5,5)
    // keeps its frame.
    frames.RemoveFrames(pass);
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_EQ(cleared[0], (TPoint{2, 2}));
    EXPECT_EQ(frames.FrameCount(), 1);
}

TEST(Lockers, TheFillerStartsAtTheLastUsedTileAndFinishesWhenAllLanded) {
    auto rows = QuietRows();
    // Tile (10,10) is made unused, so the filler starts at (9,10), the last used tile.
    rows[9][9] = '#';
    TLockerFiller filler;
    int finished = 0;
    filler.OnFinish = [&] { ++finished; };
    filler.Start(GridFromRows(rows));
    EXPECT_EQ(filler.Cursor(), (TPoint{9, 10}));
    int frames = 0;
    while (finished == 0 && frames < 500) {
        filler.UpdateAndDraw();
        ++frames;
    }
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(filler.Active());
    // 99 tiles one per frame, the last one dropping from above the board.
    EXPECT_GE(frames, 98);
    // The 500-frame cap only stops a filler that never finishes.
    EXPECT_LT(frames, 140);
}

TEST(Lockers, LockersAwayShakesThenSpreadsAndFinishes) {
    TLockersAwayEffect away;
    int spreading = 0, finished = 0;
    away.OnAboutSpreading = [&] { ++spreading; };
    away.OnFinished = [&] { ++finished; };
    away.Start(GridFromRows(QuietRows()));
    for (int i = 0; i < 33; ++i) away.UpdateAndDraw();
    EXPECT_EQ(spreading, 0);
    away.UpdateAndDraw(); // 34 x 30 ms passes the 1000 ms shake
    EXPECT_EQ(spreading, 1);
    for (int i = 0; i < 200 && !finished; ++i) away.UpdateAndDraw();
    EXPECT_EQ(finished, 1);
    for (int i = 0; i < TLockersAwayEffect::EdgePointCount; ++i) {
        TPoint p = TLockersAwayEffect::EdgePoint(i);
        // Every edge point lies outside an 800 × 600 area.
        EXPECT_TRUE(p.X < 0 || p.X >= 800 || p.Y < 0 || p.Y >= 600) << i;
    }
}

// Thousands of frames of random presses: every frame the board keeps its
// rules, and once the presses stop everything comes to rest.
TEST(Pipeline, SoakOfRandomSwapsKeepsTheInvariantsAndSettles) {
    RandomSeed(2024);
    TPipelineForm h;
    std::vector<std::string> rows(BoardRows, std::string(BoardColumns, '1'));
    for (auto& r : rows)
        for (char& c : r) c = Random(10) < 7 ? char('1' + Random(4)) : char('a' + Random(3));
    rows[4][3] = '#';
    h.Board.SetFruitColorCount(4);
    h.Board.LoadBoard(GridFromRows(rows));
    // A hammer's blow comes back from its effects; this soak is about swaps,
    // groups and falls, so no hammer spawns.
    h.Board.OneHammerEveryProb = 0;
    int swaps = 0;
    for (int frame = 0; frame < 10000; ++frame) {
        if (frame % 7 == 0) {
            int X = Random(BoardColumns) + 1, Y = Random(BoardRows) + 1;
            int dir = Random(4);
            // dir 0 to 3 moves one step right, left, down or up; the neighbour can lie outside the
            // board.
            int X2 = X + (dir == 0) - (dir == 1), Y2 = Y + (dir == 2) - (dir == 3);
            // The +20 inset clicks inside each tile; every seventh frame gets one pair of clicks.
            h.Click(215 + 46 * (X - 1) + 20, 90 + 46 * (Y - 1) + 20);
            h.Click(215 + 46 * (X2 - 1) + 20, 90 + 46 * (Y2 - 1) + 20);
        }
        int before = h.Swaps.ActiveCount();
        h.RunFrame();
        // This counts frames in which the number of active swaps dropped, not the exact number of
        // swaps finished.
        swaps += before > h.Swaps.ActiveCount();
        std::string why = BoardInvariantViolation(h.Board);
        // The invariants are checked after every frame, so a failure names the first frame that
        // broke them.
        ASSERT_TRUE(why.empty()) << "frame " << frame << ": " << why;
    }
    EXPECT_GT(swaps, 100);
    EXPECT_GT(h.GroupCompletions, 50) << "the soak must really collect fruits";
    EXPECT_GT(h.GroundHits, 50);
    int frames = 0;
    // Once the clicks stop, up to 2000 more frames are run until nothing is busy.
    while (h.Busy() && frames < 2000) {
        h.RunFrame();
        ++frames;
    }
    EXPECT_FALSE(h.Busy()) << "the board did not come to rest";
    EXPECT_TRUE(BoardInvariantViolation(h.Board).empty());
}
