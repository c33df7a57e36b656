#pragma once
// Helpers of the special-object tests: a board at the game's place with no
// special object spawning unless a test asks for it, and grids without any
// group.

#include <string>
#include <vector>

#include "board/BoardTestSupport.h"
#include "board/GameBoard.h"

// Fruits of colours 1, 2 and 4 where no two neighbours share a colour, so no
// pass finds anything and colour 3 is free for a test to place.
inline std::vector<std::string> NoGroupRows() {
    std::vector<std::string> rows;
    const char colours[3] = {'1', '2', '4'};
    for (int Y = 1; Y <= BoardRows; ++Y) {
        std::string r;
        for (int X = 1; X <= BoardColumns; ++X) r += colours[(X + 2 * Y) % 3];
        rows.push_back(r);
    }
    return rows;
}

inline std::vector<std::string> HoleRows() {
    return std::vector<std::string>(BoardRows, std::string(BoardColumns, '_'));
}

// Every spawn chance off: a test turns on what it is about.
inline void NoSpecialSpawns(TGameBoard& b) {
    b.OneUniFruitEveryProb = b.OneMultiBubbleEveryProb = b.OneHammerEveryProb = b.OneFruitBombEveryProb = 0;
    b.OneMagicKeyEveryProb = b.OneBroomEveryProb = b.OneAerosolEveryProb = 0;
}

inline void PlaceBoard(TGameBoard& b, int colours) {
    b.Left = 215;
    b.Top = 90;
    b.SetFruitColorCount(colours);
    NoSpecialSpawns(b);
}

// Presses the left button at the centre of a tile.
inline void ClickTile(TGameBoard& b, int X, int Y) {
    b.MouseDown(b.Left + 46 * (X - 1) + 23, b.Top + 46 * (Y - 1) + 23, mbLeft);
}

inline int CountTiles(const TGameBoard& b, auto predicate) {
    int n = 0;
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) n += predicate(b.Tile(X, Y)) ? 1 : 0;
    return n;
}

inline bool IsLockerOrFruit(const TTileRecord& t) {
    return t.ObjectKind == okLocker || t.ObjectKind == okFruit;
}

// Shake amplitudes of the whole grid counted by amplitude 0..9.
inline std::vector<int> ShakeCounts(const TGameBoard& b) {
    std::vector<int> counts(10, 0);
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) ++counts[size_t(b.ShakeAmplitude(X, Y))];
    return counts;
}
