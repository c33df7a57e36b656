// Speed of the matching queries every pass relies on, of the move search
// and of building a shuffled grid.
#include <benchmark/benchmark.h>

#include "board/GameBoard.h"
#include "engine/General.h"

namespace {

// A full board of fruits and lockers in six colours without any group, the
// worst case for the searches (nothing ends them early).
TGameBoard& FullBoard() {
    static TGameBoard board = [] {
        TGameBoard b;
        b.SetFruitColorCount(6);
        TBoardData grid;
        for (int X = 1; X <= 10; ++X)
            for (int Y = 1; Y <= 10; ++Y) {
                TTileRecord& t = grid.At(X, Y);
                t.ObjectKind = (X + Y) % 4 == 0 ? okLocker : okFruit;
                t.LockerColor = uint8_t((X + 2 * Y) % 3 + 1);
                t.FruitCode = uint8_t((X + 2 * Y) % 6 + 1);
                t.BlasterColor = 1;
            }
        b.LoadBoard(grid);
        return b;
    }();
    return board;
}

void BM_GroupMask(benchmark::State& state) {
    TGameBoard& board = FullBoard();
    for (auto _ : state) benchmark::DoNotOptimize(board.GroupMask(board.BoardData(), okFruit, 3));
}
BENCHMARK(BM_GroupMask);

void BM_AnyGroup(benchmark::State& state) {
    TGameBoard& board = FullBoard();
    for (auto _ : state) benchmark::DoNotOptimize(board.AnyGroup(board.BoardData()));
}
BENCHMARK(BM_AnyGroup);

// All 180 neighbour pairs of the grid, as the move search tries them.
void BM_SwapMakesGroupAllPairs(benchmark::State& state) {
    TGameBoard& board = FullBoard();
    for (auto _ : state) {
        int found = 0;
        for (int X = 1; X <= 10; ++X)
            for (int Y = 1; Y <= 10; ++Y) {
                if (X < 10) found += board.SwapMakesGroup({X, Y}, {X + 1, Y});
                if (Y < 10) found += board.SwapMakesGroup({X, Y}, {X, Y + 1});
            }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_SwapMakesGroupAllPairs);

// A full board of fruits with no move: equal colours stand three steps apart
// or more (colour by X + 2Y in five colours), so the move search tries every
// pair and finds nothing, the worst case of the no-more-moves test that runs
// once a second on a settled board.
TGameBoard& StuckBoard() {
    static TGameBoard board = [] {
        TGameBoard b;
        b.SetFruitColorCount(5);
        TBoardData grid;
        for (int X = 1; X <= 10; ++X)
            for (int Y = 1; Y <= 10; ++Y) {
                TTileRecord& t = grid.At(X, Y);
                t.ObjectKind = okFruit;
                t.LockerColor = 1;
                t.FruitCode = uint8_t((X + 2 * Y) % 5 + 1);
                t.BlasterColor = 1;
            }
        b.LoadBoard(grid);
        return b;
    }();
    return board;
}

void BM_FindMoveNoMove(benchmark::State& state) {
    TGameBoard& board = StuckBoard();
    THintTilesPos move;
    for (auto _ : state) benchmark::DoNotOptimize(board.FindMove(move));
}
BENCHMARK(BM_FindMoveNoMove);

void BM_MoveExistsNoMove(benchmark::State& state) {
    TGameBoard& board = StuckBoard();
    for (auto _ : state) benchmark::DoNotOptimize(board.MoveExists());
}
BENCHMARK(BM_MoveExistsNoMove);

void BM_ShuffledGrid(benchmark::State& state) {
    TGameBoard& board = StuckBoard();
    SetClockReseedAllowed(false);
    for (auto _ : state) benchmark::DoNotOptimize(board.ShuffledGrid());
    SetClockReseedAllowed(true);
}
BENCHMARK(BM_ShuffledGrid);

} // namespace
