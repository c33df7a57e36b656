#pragma once
// A board whose requests are answered on a fixed schedule instead of by the
// effect components: an opening completes OpeningFrames frames after its
// request, a group flash FlashFrames frames after it, a swap after SwapFrames
// (a swap that makes nothing after twice that). Enough to drive the board's
// own rules frame by frame (falls, refills, passes) without any drawing, and
// to put two requests at exactly the frames a test needs.
//
// A frame is the board's update followed by the completions that are due,
// the order in which the round scene runs the board before its effects.

#include <vector>

#include "board/GameBoard.h"

struct TScriptedPipeline {
    static constexpr int OpeningFrames = 22;
    static constexpr int FlashFrames = 8;
    static constexpr int SwapFrames = 6;

    TGameBoard Board;
    int Frame = 0;
    // Tiles the board handed over as collected fruit, in completion order.
    std::vector<TTileRecord> Collected;

    TScriptedPipeline() {
        Board.Left = 215;
        Board.Top = 90;
        Board.OnOpeningLockersEffectRequest = [this](const TBoardData&, const TSimpleObjectArray& mask) {
            if (mask.Any()) FPending.push_back({Frame + OpeningFrames, kOpening, mask, {}, {}});
        };
        Board.OnGroupedFruitsEffectRequest = [this](const TBoardData&, const TSimpleObjectArray& mask, bool,
                                                    TPoint) {
            FPending.push_back({Frame + FlashFrames, kFlash, mask, {}, {}});
        };
        Board.OnSwapEffectRequest = [this](const TSwappedObjectsData& d, bool match) {
            FPending.push_back({Frame + (match ? SwapFrames : 2 * SwapFrames),
                                match ? kSwap : kSwapBack,
                                {},
                                d.Object1Pos,
                                d.Object2Pos});
        };
    }

    void RunFrame() {
        ++Frame;
        Board.UpdateAndDraw();
        // Completions raised by this frame's completions wait for a later frame.
        std::vector<TPending> due;
        for (size_t i = 0; i < FPending.size();) {
            if (FPending[i].Due <= Frame) {
                due.push_back(FPending[i]);
                FPending.erase(FPending.begin() + long(i));
            } else {
                ++i;
            }
        }
        for (const TPending& p : due) Complete(p);
    }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) RunFrame();
    }
    bool Busy() const { return !FPending.empty() || !Board.IsSettled(); }
    // Runs until nothing is pending and the grid is settled; false when it never comes to rest.
    bool Settle(int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && Busy(); ++i) RunFrame();
        return !Busy();
    }

private:
    enum TKind { kOpening, kFlash, kSwap, kSwapBack };
    struct TPending {
        int Due;
        TKind Kind;
        TSimpleObjectArray Mask;
        TPoint A, B;
    };

    void Complete(const TPending& p) {
        switch (p.Kind) {
        case kOpening: {
            Board.LockersOpened(p.Mask);
            bool last = true;
            for (const TPending& q : FPending) last = last && q.Kind != kOpening;
            if (last) Board.FruitPass();
            break;
        }
        case kFlash:
            for (int X = 1; X <= BoardColumns; ++X)
                for (int Y = 1; Y <= BoardRows; ++Y) {
                    if (!p.Mask.At(X, Y)) continue;
                    Collected.push_back(Board.Tile(X, Y));
                    TSimpleObjectArray one;
                    one.At(X, Y) = 1;
                    Board.TilesCollected(one);
                }
            break;
        case kSwap:
            Board.SwapCompleted(p.A, p.B);
            break;
        case kSwapBack:
            Board.SwapBackCompleted(p.A, p.B);
            break;
        }
    }

    std::vector<TPending> FPending;
};
