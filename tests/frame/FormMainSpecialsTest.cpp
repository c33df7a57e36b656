// The main window's wiring of the special objects: each request of the
// board starts its effect, each effect's completion comes back once, and
// the board takes no clicks while a hammer, struck tiles or a blaster are
// on show. The board's requests are raised here directly, as the board
// raises them.
#include "frame/FormHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <type_traits>

namespace {

// More bananas than the twenty fruits can give: a blast never ends the round.
TLevelRecord StripedLevel() {
    return StripedFruitLevel(50);
}

// A round under way on the striped level, its board filled and taking clicks.
struct TRound {
    TFormHarness H;
    TFormMain& F;
    TBoardController& B;
    TGameBoard& Board;

    TRound() : F(Started(H)), B(F.Board), Board(F.Board.GameBoard1) {
        F.GameScene.SetValue(gsMainGame);
        while (B.LockerFiller1.Active()) B.LockerFiller1.UpdateAndDraw();
    }
    static TFormMain& Started(TFormHarness& h) {
        h.Level(1, 1, StripedLevel());
        h.Picture("Images/LateLoad/GameBG1.jpg", 8, 8);
        TFormMain& f = h.Create();
        EXPECT_TRUE(f.Round.StartLevel(1, 1));
        return f;
    }
    // A click on a free fruit selects it unless the board is blocked.
    bool ClickSelects(int X, int Y) {
        Board.ClearSelection();
        H.Click(TileCentreX(X), TileCentreY(Y));
        const bool selected = Board.Selected();
        Board.ClearSelection();
        return selected;
    }
    int SoundCount(const std::string& name) const {
        return int(std::count(H.Sounds.begin(), H.Sounds.end(), name));
    }
};

// Puts a counter in front of an event's handler; the handler still runs.
template <class... A>
void Watch(std::function<void(A...)>& event, std::type_identity_t<std::function<void(A...)>> note) {
    auto handler = event;
    event = [handler, note](A... args) {
        note(args...);
        if (handler) handler(args...);
    };
}

} // namespace

// Every request of the board starts its effect.
TEST(FormMainSpecials, EachRequestStartsItsEffect) {
    struct TCase {
        const char* Event;
        std::function<void(TGameBoard&)> Raise;
        std::function<bool(TBoardController&)> Started;
        const char* Sound;
    };
    const TPoint tile{4, 3};
    const TCase cases[] = {
        {"OnUniBubbleEffectRequest", [&](TGameBoard& b) { b.OnUniBubbleEffectRequest(tile); },
         [](TBoardController& c) { return c.UniBubbleEffect1.Active(); }, nullptr},
        {"OnHammerEffectRequest", [&](TGameBoard& b) { b.OnHammerEffectRequest(tile); },
         [](TBoardController& c) { return c.HammerEffect1.Active(); }, nullptr},
        {"OnHammeredObjectsEffectRequest",
         [&](TGameBoard& b) {
             TSimpleObjectArray mask;
             mask.At(tile.X, tile.Y) = 1;
             b.OnHammeredObjectsEffectRequest(b.BoardData(), mask);
         },
         [](TBoardController& c) { return c.HammeredObjectsEffect1.ActiveCount() == 1; }, nullptr},
        {"OnMultiBubbleClicked", [&](TGameBoard& b) { b.OnMultiBubbleClicked(tile, 3); },
         [](TBoardController& c) {
             return c.BlasterEffect1.Active() && c.StarsEffect1.ActiveCount() == TStarsEffect::StarsPerTile;
         },
         "FruitBlaster"},
        {"OnStarsEffectRequest", [&](TGameBoard& b) { b.OnStarsEffectRequest(tile); },
         [](TBoardController& c) { return c.StarsEffect1.ActiveCount() == TStarsEffect::StarsPerTile; },
         nullptr},
        {"OnExplossionEffectRequest", [&](TGameBoard& b) { b.OnExplossionEffectRequest(tile); },
         [](TBoardController& c) { return c.BombEffect1.Active(); }, "FruitBomb"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Event);
        TRound r;
        ASSERT_FALSE(c.Started(r.B));
        c.Raise(r.Board);
        EXPECT_TRUE(c.Started(r.B));
        if (c.Sound) {
            EXPECT_EQ(r.SoundCount(c.Sound), 1);
        }
        // A new round starts with none of them.
        ASSERT_TRUE(r.F.Round.StartLevel(1, 1));
        EXPECT_FALSE(c.Started(r.B));
    }
}

// The hammer comes back once, on its blow, which lights a shine on the
// tile; the struck objects come back once, when their shaking is over.
TEST(FormMainSpecials, HammerAndStruckObjectsCallBackOnce) {
    TRound r;
    std::vector<TPoint> hits;
    int finishes = 0;
    Watch(r.B.HammerEffect1.OnHit, [&](TPoint p) { hits.push_back(p); });
    Watch(r.B.HammeredObjectsEffect1.OnFinish, [&] { ++finishes; });
    r.Board.OnHammerEffectRequest({5, 4});
    for (int f = 1; f < r.B.HammerEffect1.HitAnimPos; ++f) r.H.Frames(1);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(r.B.ShineEffect1.ActiveCount(), 0);
    r.H.Frames(1);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], (TPoint{5, 4}));
    EXPECT_EQ(r.SoundCount("Hammer"), 1);
    EXPECT_EQ(r.B.ShineEffect1.ActiveCount(), 1);

    // The blow strikes the neighbours, and the board asks for their fall itself.
    ASSERT_TRUE(r.B.HammeredObjectsEffect1.Active());
    r.H.Frames(r.B.HammeredObjectsEffect1.MaxShakeCounter - 1);
    EXPECT_EQ(finishes, 0);
    r.H.Frames(1);
    EXPECT_EQ(finishes, 1);
    r.H.Frames(120);
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(r.B.HammerEffect1.Active());
    EXPECT_FALSE(r.B.HammeredObjectsEffect1.Active());
}

// The explosion is started at (Left + 46X - 40, Top + 46Y - 40).
TEST(FormMainSpecials, ExplosionStartsAtTheBombTile) {
    TRound r;
    r.H.Images.SetPatternSize("BombFlash", 160, 160);
    r.Board.OnExplossionEffectRequest({3, 7});
    r.H.Images.Clear();
    r.H.Frames(1);
    const TDrawCall* flash = r.H.Images.LastOf("BombFlash");
    ASSERT_NE(flash, nullptr);
    EXPECT_FLOAT_EQ(flash->X + 80, 215 + 46 * 3 - 40 + TBombEffect::CenterShift);
    EXPECT_FLOAT_EQ(flash->Y + 80, 90 + 46 * 7 - 40 + TBombEffect::CenterShift);
}

// The board takes no press and no drag while a hammer swings, struck
// objects shake or fall, or a blaster shows; bubbles, bombs and stars do
// not hold it up.
TEST(FormMainSpecials, BoardTakesNoClickWhileTheBlockingEffectsRun) {
    struct TCase {
        const char* Effect;
        std::function<void(TGameBoard&)> Raise;
        bool Blocks;
    };
    const TCase cases[] = {
        {"hammer",
         [](TGameBoard& b) {
             b.OnHammerEffectRequest({8, 8});
         },
         true},
        {"hammered objects",
         [](TGameBoard& b) {
             TSimpleObjectArray mask;
             mask.At(8, 8) = 1;
             b.OnHammeredObjectsEffectRequest(b.BoardData(), mask);
         },
         true},
        {"blaster",
         [](TGameBoard& b) {
             b.OnMultiBubbleClicked({8, 8}, 2);
         },
         true},
        {"uni bubble",
         [](TGameBoard& b) {
             b.OnUniBubbleEffectRequest({8, 8});
         },
         false},
        {"bomb",
         [](TGameBoard& b) {
             b.OnExplossionEffectRequest({8, 8});
         },
         false},
        {"stars",
         [](TGameBoard& b) {
             b.OnStarsEffectRequest({8, 8});
         },
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Effect);
        TRound r;
        ASSERT_TRUE(r.ClickSelects(4, 4));
        c.Raise(r.Board);
        EXPECT_EQ(r.B.BoardBlocked(), c.Blocks);
        EXPECT_EQ(r.ClickSelects(4, 4), !c.Blocks);
        // A drag onto a tile is a press too.
        r.Board.ClearSelection();
        r.F.FormMouseDown(20, 20, mbLeft);
        r.F.FormMouseMove(TileCentreX(5), TileCentreY(4));
        EXPECT_EQ(r.Board.Selected(), !c.Blocks);
        r.F.FormMouseUp(TileCentreX(5), TileCentreY(4), mbLeft);
        r.Board.ClearSelection();
        // A press held from the block into the time after it drags nothing.
        if (c.Blocks) r.F.FormMouseDown(20, 20, mbLeft);
        // Once the effect is over the board takes clicks again.
        int frames = 0;
        while ((r.B.BoardBlocked() || !r.Board.IsSettled()) && frames < 300) {
            r.H.Frames(1);
            ++frames;
        }
        EXPECT_FALSE(r.B.BoardBlocked());
        if (c.Blocks) {
            r.F.FormMouseMove(TileCentreX(5), TileCentreY(4));
            EXPECT_FALSE(r.Board.Selected());
            r.F.FormMouseUp(TileCentreX(5), TileCentreY(4), mbLeft);
        }
        EXPECT_TRUE(r.ClickSelects(4, 4));
    }
}

// Drawn over the board and its pipeline: the hammer, then the blaster, then
// the explosion.
TEST(FormMainSpecials, EffectsDrawOverTheBoard) {
    TRound r;
    r.Board.OnHammerEffectRequest({4, 4});
    r.Board.OnMultiBubbleClicked({6, 6}, 1);
    r.Board.OnExplossionEffectRequest({2, 8});
    const std::vector<std::string> names = r.H.FrameDraws();
    auto first = [&](const std::string& n) {
        return std::find(names.begin(), names.end(), n) - names.begin();
    };
    auto last = [&](const std::string& n) {
        return names.rend() - std::find(names.rbegin(), names.rend(), n) - 1;
    };
    ASSERT_LT(first("HammerHitting"), std::ssize(names));
    EXPECT_GT(first("HammerHitting"), last("FruitsInside"));
    EXPECT_GT(first("HammerHitting"), last("Lockers"));
    EXPECT_GT(first("FruitBlasterWave"), last("HammerHitting"));
    EXPECT_GT(first("BombFlash"), last("FruitBlasterBlur"));
}
