#pragma once
// The readable source form of a level (data/levels/<island>-<nn>.txt), which
// the level compiler turns into the 2276-byte record and back.
//
//   # a comment
//   grid
//   A  B  C  a3 b1 c2 #  _  A+ Bw
//   ... ten rows of ten cells ...
//   Objective = goCollectFruits
//   RoundTime = 180
//
// A cell is one token: its kind and colour first, then what it holds, then
// its marks.
//   A B C    a locker of colour 1, 2, 3
//   a b c    a fruit on an opened box of colour 1, 2, 3
//   #        an unused tile     _  a hole (filled from above when the round starts)
// What it holds (optional, default 1): a digit 1..6 (banana, strawberry,
// apple, grape, orange, plum), u uni-fruit, h hammer, f flower, m
// multi-bubble, k magic key, r broom, s aerosol. The round start rolls every
// tile's content anew, so none of this reaches play: it is kept for dumps of
// level files and for tests. Marks: w spider web, * fruit bomb (these two
// stay with the tile at the round start), + locker frame.
// X stands for a blocker in dumps; the board has no rules for blockers, so a
// level with one is refused, as is every level that cannot be won as written
// (see LevelPlayProblem), with the line of the cell or value at fault.
//
// Every other field is a "Name = value" line named as in TLevelRecord; a
// missing line keeps the default of TLevelRecord. Objective and LevelKind
// take their enumeration names (goFindFlowers, lkAction) or numbers; bytes the
// game does not read (Padding1, Reserved2116, ...) take hex bytes.

#include <string>

#include "board/LevelFile.h"

struct TLevelTextError {
    int Line = 0; // 0 when the problem concerns the whole file
    std::string Message;
};

// Parses a level source. On failure returns false with the first problem
// and its line (0 for the file as a whole). Refuses everything the game's
// reader refuses, and levels that cannot be played or won as written
// (LevelPlayProblem).
bool ParseLevelText(const std::string& text, TLevelRecord& record, TLevelTextError& error);

// The source form of a record; ParseLevelText of it gives the same record for
// every record the compiler writes. Tile fields that the grid cannot show
// (timers, fall offsets, padding) are listed as "Tile X Y Field = value" lines.
std::string FormatLevelText(const TLevelRecord& record);
