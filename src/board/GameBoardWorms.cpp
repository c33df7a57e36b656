// Worm eating and fruit regrowth timers of TGameBoard.
#include "board/GameBoard.h"

// Advances TileTimer of eaten and eating fruits; the worms' subject fills it.
void TGameBoard::UpdateWormTimers() {}
