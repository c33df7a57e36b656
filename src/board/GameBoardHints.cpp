// Hints, the no-match timer and the no-more-moves timer of TGameBoard.
#include "board/GameBoard.h"

void TGameBoard::HideHint() {
    FHintShowing = false;
    FHintMarks = TSimpleObjectArray{};
}

// No hint is searched for or shown; a click only hides one (HideHint).
void TGameBoard::UpdateHintTimer() {}

// No no-match wait is counted: OnNoMatchHint is not raised.
void TGameBoard::UpdateNoMatchTimer() {}

// No no-more-moves test runs: OnNoMoreMoves is not raised.
void TGameBoard::UpdateNoMoreMovesTimer() {}

// No hint is shown, so there are no hinted tiles to draw.
void TGameBoard::DrawHint() {}
