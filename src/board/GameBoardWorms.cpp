// Worm eating and fruit regrowth timers of TGameBoard.
#include "board/GameBoard.h"

// No worm eats on the board, so no fruit's TileTimer runs.
void TGameBoard::UpdateWormTimers() {}
