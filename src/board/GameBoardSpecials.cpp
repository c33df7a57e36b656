// Special fruits and objects of TGameBoard. No special object is placed or
// used yet, so each frame step here leaves the grid as it is.
#include "board/GameBoard.h"

// No uni-fruit is placed, so UniFruitColor stays where SetFruitColorCount left it.
void TGameBoard::AdvanceUniFruitColor() {}

// A click on a selected tile uses nothing: no clickable object is placed.
void TGameBoard::UseClickableObject(int, int) {}

// No multi-bubble is placed, so no star wave runs.
void TGameBoard::UpdateStarWave() {}

// No uni-fruit pops, so there is nothing to draw over the fruits.
void TGameBoard::DrawPoppingUniFruits() {}

// A new locker stays a plain locker: no spawn turns into a special object.
void TGameBoard::RollSpecialSpawn(int, int) {}
