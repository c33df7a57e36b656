#pragma once
// The readable source form of a level (data/levels/<island>-<nn>.txt), which
// the level compiler turns into the 2276-byte record and back.
//
//   # a comment
//   grid
//   A  B  C  a3 b1 c2 #  X  _  A+
//   ... ten rows of ten cells ...
//   Objective = goCollectFruits
//   RoundTime = 180
//
// A cell is one token: its kind and colour first, then what it holds, then
// its marks.
//   A B C    a locker of colour 1, 2, 3
//   a b c    a fruit on an opened box of colour 1, 2, 3
//   #        an unused tile     X  a blocker     _  a hole
// What it holds (optional, default 1): a digit 1..6 (banana, strawberry,
// apple, grape, orange, plum), u uni-fruit, h hammer, f flower, m
// multi-bubble, k magic key, r broom, s aerosol. Fruits are rolled anew at
// every round start, so this matters only for special objects and tests.
// Marks: w spider web, * fruit bomb, + locker frame.
//
// Every other field is a "Name = value" line named as in TLevelRecord; a
// missing line keeps the default of TLevelRecord. Objective and LevelKind
// take their enumeration names (goFindFlowers, lkAction) or numbers.

#include <string>

#include "board/LevelFile.h"

struct TLevelTextError {
    int Line = 0; // 0 when the problem concerns the whole file
    std::string Message;
};

// Parses a level source. On failure returns false with the first problem.
// Refuses everything the game's reader refuses, and levels that cannot be
// played or won as written (objective needs, see the source).
bool ParseLevelText(const std::string& text, TLevelRecord& record, TLevelTextError& error);

// The source form of a record; ParseLevelText of it gives the same record for
// every record the compiler writes. Tile fields that the grid cannot show
// (timers, fall offsets, padding) are listed as "Tile X Y Field = value" lines.
std::string FormatLevelText(const TLevelRecord& record);
