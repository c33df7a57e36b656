#pragma once
// Helpers of the board tests: grids written as pictures.

#include <string>
#include <vector>

#include "board/BoardTypes.h"

// A grid from ten rows of ten characters:
//   '1'..'6' a fruit of that colour (opened box colour 1)
//   'a' 'b' 'c' a locker of colour 1, 2, 3 (holding fruit 1)
//   '#' an unused tile, '-' a blocker (never groups), '_' a hole.
inline TBoardData GridFromRows(const std::vector<std::string>& rows) {
    TBoardData d;
    for (int Y = 1; Y <= BoardRows; ++Y)
        for (int X = 1; X <= BoardColumns; ++X) {
            char c = Y <= int(rows.size()) && X <= int(rows[Y - 1].size()) ? rows[Y - 1][X - 1] : '-';
            TTileRecord& t = d.At(X, Y);
            t = TTileRecord{};
            t.BlasterColor = 1;
            t.LockerColor = 1;
            t.FruitCode = 1;
            if (c >= '1' && c <= '6') {
                t.ObjectKind = okFruit;
                t.FruitCode = uint8_t(c - '0');
            } else if (c >= 'a' && c <= 'c') {
                t.ObjectKind = okLocker;
                t.LockerColor = uint8_t(c - 'a' + 1);
            } else if (c == '#') {
                t.ObjectKind = okUnused;
            } else if (c == '_') {
                t.ObjectKind = okTempBlank;
            } else {
                t.ObjectKind = okBlocker;
            }
        }
    return d;
}

// The mask as ten rows of '.' and 'o', for readable comparisons.
inline std::vector<std::string> MaskRows(const TSimpleObjectArray& m) {
    std::vector<std::string> rows;
    for (int Y = 1; Y <= BoardRows; ++Y) {
        std::string row;
        for (int X = 1; X <= BoardColumns; ++X) row += m.At(X, Y) ? 'o' : '.';
        rows.push_back(row);
    }
    return rows;
}
