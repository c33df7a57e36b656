// The fruit pass, the falls inside the grid, the refill and the delayed fruit
// check of TGameBoard (the effect pipeline).
#include "board/GameBoard.h"

// Collects the fruit groups and the flowers and tools; the pipeline fills it.
void TGameBoard::FruitPass() {}

// Marks the tiles above every hole as falling; the pipeline fills it.
void TGameBoard::MarkFalls() {}

// Moves falling tiles down by DroppingStep and spawns new lockers; the pipeline fills it.
void TGameBoard::AdvanceFalls() {}

// Runs the fruit pass 300 ms after the grid settled; the pipeline fills it.
void TGameBoard::UpdateDelayedFruitCheck() {}
