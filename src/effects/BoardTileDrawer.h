#pragma once
// How the board-wide effects draw a whole tile. The board owns the one table
// from tile record to pictures; the main window hands its drawing routine to
// each effect that carries tiles, so the effects draw every tile exactly as
// the board would without knowing the board.

#include <functional>

#include "board/BoardTypes.h"

class TVortanImageList;

// Draws tile ATile with its cell's top-left at (X, Y): the locker or the
// opened box with its content, bomb, worm and web.
using TBoardTileDrawer = std::function<void(TVortanImageList& AImages, const TTileRecord& ATile, float X,
                                            float Y, int AUniFruitColor, int AFlowerIdx)>;
