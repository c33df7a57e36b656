/*
 * Connects a TGameBoard to its swap, grouping, falling and opening effects through their
 * callbacks. Each board request starts an effect, and each effect completion calls back into the
 * board. Grouping completions both collect the tiles and send falling fruits. The counters only
 * ever increase, so tests read them as totals since construction.
 */
#pragma once
// The board and its pipeline effects wired together the way the main window
// wires them, without a window: a frame is the effects' and the board's
// update in the round's drawing order. Tests count the events on the way.

#include <vector>

#include "board/FallingFruits.h"
#include "board/GameBoard.h"
#include "board/GroupedFruitsEffect.h"
#include "board/OpeningLockers.h"
#include "board/SwapEffect.h"

struct TPipelineHarness {
    TGameBoard Board;
    TSwapEffect Swaps;
    TGroupedFruitsEffect Groups;
    TFallingFruits Falling;
    TOpeningLockers Opening;

    int GroupRequests = 0, GroupCompletions = 0, OpeningRequests = 0, GroundHits = 0;
    int SwapBacks = 0, SwapCompletions = 0;
    std::vector<int> CompletionFrames;
    int Frame = 0;

    TPipelineHarness() {
        // Board origin in pixels; tests derive click points from it and a 46-pixel tile pitch.
        Board.Left = 215;
        Board.Top = 90;
        Board.OnSwapEffectRequest = [this](const TSwappedObjectsData& d, bool match) {
            Swaps.Start(d, match);
        };
        Swaps.OnEffectComplete = [this](uint8_t, TPoint a, TPoint b) {
            ++SwapCompletions;
            Board.SwapCompleted(a, b);
        };
        Swaps.OnSwapBackComplete = [this](uint8_t, TPoint a, TPoint b) {
            ++SwapBacks;
            Board.SwapBackCompleted(a, b);
        };
        Board.OnGroupedFruitsEffectRequest = [this](const TBoardData& d, const TSimpleObjectArray& m, bool,
                                                    TPoint) {
            ++GroupRequests;
            Groups.Start(d, m);
        };
        Groups.OnGroupingEffectComplete = [this](const TBoardData& d, const TSimpleObjectArray& m) {
            ++GroupCompletions;
            CompletionFrames.push_back(Frame);
            Board.TilesCollected(m);
            Falling.Add(d, m, ffNormal);
        };
        // A tool or flower is collected as a one-tile mask built by Single.
        Groups.OnNewToolAcquired = [this](TPoint p, int) { Board.TilesCollected(Single(p)); };
        Groups.OnNewFlowerAcquired = [this](TPoint p) { Board.TilesCollected(Single(p)); };
        Board.OnOpeningLockersEffectRequest = [this](const TBoardData& d, const TSimpleObjectArray& m) {
            ++OpeningRequests;
            Opening.Start(d, m);
        };
        Opening.OnOpeningEffectComplete = [this](const TSimpleObjectArray& m, bool last) {
            Board.LockersOpened(m);
            // Only the completion flagged last starts a fruit pass, so one locker pass gives at
            // most one fruit pass.
            if (last) Board.FruitPass();
        };
        Falling.OnGroundHit = [this](int, int) { ++GroundHits; };
    }

    static TSimpleObjectArray Single(TPoint p) {
        TSimpleObjectArray m;
        m.At(p.X, p.Y) = 1;
        return m;
    }

    // Frame is bumped first, so completions record the number of the frame they happen in.
    void RunFrame() {
        ++Frame;
        Board.UpdateAndDraw();
        Opening.UpdateAndDraw();
        Swaps.UpdateAndDraw();
        Groups.UpdateAndDraw();
        Falling.UpdateAndDraw();
    }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) RunFrame();
    }
    // Busy looks at the board and at the swap, grouping and opening effects; fruits still falling
    // do not count.
    bool Busy() const {
        return !Board.IsSettled() || Swaps.ActiveCount() > 0 || Groups.ActiveCount() > 0 ||
               Opening.ActiveCount() > 0;
    }
};
