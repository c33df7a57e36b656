#pragma once
// The rules a board must keep in every frame of play, whatever the effects
// are doing: the driver checks them after every frame and the soak tests
// after every step.

#include <string>

class TGameBoard;

// Empty when the board is sound; otherwise the first broken rule with its tile.
std::string BoardInvariantViolation(const TGameBoard& board);
