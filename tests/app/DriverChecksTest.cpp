// The driver's own check for things stuck: a tile that stays busy is
// reported once it has been busy for ten seconds of play.
#include "app/shared/DriverChecks.h"
#include "frame/FormHarness.h"

#include <gtest/gtest.h>

namespace {
// A round under way on the striped level, its board filled.
struct TPlayedRound {
    TFormHarness H;
    TFormMain* F = nullptr;
    TPlayedRound() {
        H.Level(2, 1, StripedFruitLevel(50));
        H.Picture("Images/LateLoad/GameBG2.jpg", 8, 8);
        F = &H.Create();
        EXPECT_TRUE(F->Round.StartLevel(2, 1));
        F->GameScene.SetValue(gsMainGame);
        while (F->Board.LockerFiller1.Active()) F->Board.LockerFiller1.UpdateAndDraw();
    }
    // Frames with the watch after each; what it said last, and in which frame.
    std::string Run(TStuckWatch& Watch, int Frames, int& At) {
        std::string said;
        for (int i = 1; i <= Frames; ++i) {
            H.Frames(1);
            std::string why = Watch.AfterFrame(*F);
            if (!why.empty()) {
                said = why;
                At = i;
            }
        }
        return said;
    }
};
} // namespace

// A tile left opening with no opening under way never comes free.
TEST(DriverChecks, ATileBusyForTenSecondsOfPlayIsReportedOnce) {
    TPlayedRound round;
    TFormMain& f = *round.F;
    TStuckWatch watch;
    int at = 0;
    ASSERT_EQ(round.Run(watch, 5, at), "");
    f.Board.GameBoard1.SetTileState(4, 4, tsOpening);
    EXPECT_EQ(round.Run(watch, TStuckWatch::StuckFrames - 1, at), "");
    // A pause stops the count; it goes on where it was.
    f.Round.SetPaused(true);
    EXPECT_EQ(round.Run(watch, 400, at), "");
    f.Round.SetPaused(false);
    EXPECT_EQ(round.Run(watch, 1, at), "the tile at (4,4), opening, has been busy for 330 frames of play");
    EXPECT_EQ(round.Run(watch, 100, at), "") << "reported once";
    // Free for a frame, the tile starts its count again.
    f.Board.GameBoard1.SetTileState(4, 4, tsFree);
    EXPECT_EQ(round.Run(watch, 1, at), "");
    f.Board.GameBoard1.SetTileState(4, 4, tsOpening);
    EXPECT_NE(round.Run(watch, TStuckWatch::StuckFrames, at), "");
    EXPECT_EQ(at, TStuckWatch::StuckFrames);
}
