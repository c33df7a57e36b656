// Hints, the no-match timer and the no-more-moves timer of TGameBoard.
#include "board/GameBoard.h"

void TGameBoard::HideHint() {
    FHintShowing = false;
    FHintMarks = TSimpleObjectArray{};
}

// Shows a possible move after HintInterval ms without a click; the hints' subject fills it.
void TGameBoard::UpdateHintTimer() {}

// Raises OnNoMatchHint after NoMatchInterval ms without a collection; the hints' subject fills it.
void TGameBoard::UpdateNoMatchTimer() {}

// Runs the no-more-moves test on a settled grid; the hints' subject fills it.
void TGameBoard::UpdateNoMoreMovesTimer() {}

// Draws the two hinted tiles bouncing; the hints' subject fills it.
void TGameBoard::DrawHint() {}
