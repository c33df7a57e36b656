// The special objects in the main window's own pipeline: a bomb collected
// with its group, a uni-fruit popped, a multi-bubble's blast and a hammer's
// blow, each run to rest with the driver's board rules checked after every
// frame and every frame's drawing. The effects that report back to the board
// (the star wave's start, the hammer's blow and the end of the hammered
// objects) are stood in for here by their bare timing.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/SpecialsTestSupport.h"
#include "engine/General.h"
#include "frame/FormHarness.h"

namespace {

struct TSpecialsForm {
    TFormHarness H;
    TFormMain& F;
    TGameBoard& Board;
    int Frame = 0;
    std::vector<int> GroundHits;
    std::string Broken;

    // Board operations due at a frame, as the hammer effects would call them.
    struct TDue {
        int Frame;
        std::function<void()> Call;
    };
    std::vector<TDue> Due;

    TSpecialsForm() : F(Created(H)), Board(F.Board.GameBoard1) {
        F.GameScene.SetValue(gsMainGame);
        PlaceBoard(Board, 4);
        Board.OnMultiBubbleClicked = [this](TPoint p, int) { Board.StartStarWave(p); };
        Board.OnHammerEffectRequest = [this](TPoint p) {
            Due.push_back({Frame + 17, [this, p] {
                               Board.SetHammerShake(p);
                               Board.HammerHit(p);
                           }});
        };
        Board.OnHammeredObjectsEffectRequest = [this](const TBoardData&, const TSimpleObjectArray&) {
            Due.push_back({Frame + 14, [this] { Board.StruckTilesGone(); }});
        };
        auto hit = F.Board.FallingFruits1.OnGroundHit;
        F.Board.FallingFruits1.OnGroundHit = [this, hit](int code, int column) {
            GroundHits.push_back(code);
            if (hit) hit(code, column);
        };
    }
    static TFormMain& Created(TFormHarness& h) {
        h.Picture("Images/LateLoad/GameBG1.jpg", 8, 8);
        TFormHarnessOptions options;
        options.WithAudio = false;
        return h.Create(options);
    }

    void RunFrame() {
        ++Frame;
        H.Images.Clear();
        F.VortanTimer1Timer();
        std::vector<TDue> now;
        std::erase_if(Due, [&](const TDue& d) {
            if (d.Frame > Frame) return false;
            now.push_back(d);
            return true;
        });
        for (const TDue& d : now) d.Call();
        const std::string why = F.Board.RuleViolation(&H.Images.Calls);
        if (Broken.empty() && !why.empty()) Broken = "frame " + std::to_string(Frame) + ": " + why;
    }
    bool Busy() const {
        const TBoardController& b = F.Board;
        return !Board.IsSettled() || !Due.empty() || Board.StarWaveBeforeBlast() ||
               b.SwapEffect1.ActiveCount() > 0 || b.GroupedFruitsEffect1.ActiveCount() > 0 ||
               b.OpeningLockers1.ActiveCount() > 0 || b.FallingFruits1.InFlight() > 0;
    }
    // Runs until everything rests, with a few frames more for the delayed
    // fruit check; false when it never comes to rest.
    bool Settle() {
        for (int rest = 0, i = 0; i < 3000; ++i) {
            RunFrame();
            rest = Busy() ? 0 : rest + 1;
            if (rest > 15) return true;
        }
        return false;
    }
    TPoint Find(uint8_t code) const {
        for (int X = 1; X <= BoardColumns; ++X)
            for (int Y = 1; Y <= BoardRows; ++Y)
                if (Board.Tile(X, Y).ObjectKind == okFruit && Board.Tile(X, Y).FruitCode == code)
                    return {X, Y};
        return {0, 0};
    }
};

} // namespace

TEST(SpecialsPipeline, EverySpecialObjectRunsItsCourseWithoutBreakingARule) {
    RandomSeed(21);
    TSpecialsForm h;
    auto rows = NoGroupRows();
    rows[9].replace(0, 3, "333"); // a group of three at the bottom left
    TBoardData grid = GridFromRows(rows);
    grid.At(2, 10).FruitBomb = 1;
    grid.At(9, 2).FruitCode = fcUniFruit;
    grid.At(6, 2).FruitCode = fcMultiBubble;
    grid.At(6, 2).BlasterColor = 1;
    grid.At(8, 8).FruitCode = fcHammer;
    h.Board.LoadBoard(grid);
    const TTileLedger start = h.Board.Ledger();

    // The bomb goes off with its group: its blasted fruits fall to the ground too.
    h.Board.FruitPass();
    ASSERT_TRUE(h.Settle());
    EXPECT_EQ(h.Broken, "");
    EXPECT_GT(h.Board.Ledger().ToGround - start.ToGround, 8) << "the group and the blasted fruits";
    EXPECT_EQ(int64_t(h.GroundHits.size()), h.Board.Ledger().ToGround - start.ToGround);

    // The uni-fruit pops into the colour it shows and stays a fruit of it.
    const TPoint bubble = h.Find(fcUniFruit);
    ASSERT_TRUE(InsideGrid(bubble.X, bubble.Y));
    const int shown = h.Board.UniFruitColor();
    ClickTile(h.Board, bubble.X, bubble.Y);
    EXPECT_EQ(h.Board.Tile(bubble.X, bubble.Y).FruitCode, shown);
    ASSERT_TRUE(h.Settle());
    EXPECT_EQ(h.Broken, "");

    // The multi-bubble blasts every free fruit of colour 1.
    const TPoint blaster = h.Find(fcMultiBubble);
    ASSERT_TRUE(InsideGrid(blaster.X, blaster.Y));
    const size_t hitsBefore = h.GroundHits.size();
    ClickTile(h.Board, blaster.X, blaster.Y);
    ASSERT_TRUE(h.Settle());
    EXPECT_EQ(h.Broken, "");
    EXPECT_GT(std::count(h.GroundHits.begin() + long(hitsBefore), h.GroundHits.end(), 1), 10);

    // The hammer knocks out itself and its neighbours; nothing of them reaches the ground.
    const TPoint hammer = h.Find(fcHammer);
    ASSERT_TRUE(InsideGrid(hammer.X, hammer.Y));
    const TTileLedger beforeHammer = h.Board.Ledger();
    ClickTile(h.Board, hammer.X, hammer.Y);
    // The blow, then the fall of the hammered objects.
    for (int i = 0; i < 100 && !h.Due.empty(); ++i) h.RunFrame();
    ASSERT_TRUE(h.Due.empty());
    EXPECT_EQ(h.Board.Ledger().ToGround, beforeHammer.ToGround);
    EXPECT_GE(h.Board.Ledger().Removed - beforeHammer.Removed, 3);
    ASSERT_TRUE(h.Settle());
    EXPECT_EQ(h.Broken, "");
    EXPECT_EQ(h.F.Board.FallingFruits1.Landed(), h.Board.Ledger().ToGround - start.ToGround);
}
