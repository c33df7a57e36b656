#pragma once
// The rules a board must keep in every frame of play, whatever the effects
// are doing: the driver checks them after every frame and the soak tests
// after every step.

#include <string>
#include <vector>

class TFallingFruits;
class TGameBoard;
class TStarsEffect;
struct TDrawCall;
struct TLevelRecord;

// Empty when the board is sound; otherwise the first broken rule with its
// tile: every tile record valid for its kind and state; the lockers and
// fruits on the grid exactly what the board's ledger says came in and did not
// leave (none lost or copied by a fall); no selection and no swap while the
// board is hidden.
std::string BoardInvariantViolation(const TGameBoard& board);

// A round as the driver sees it after a frame: the board with the components
// that hold what left it or stand in for it. A component left out skips its rules.
struct TRoundView {
    const TGameBoard* Board = nullptr;
    const TFallingFruits* FallingFruits = nullptr; // collected fruits on their way to the ground
    const TStarsEffect* Stars = nullptr;           // sparkles over the board's tiles
    const std::vector<TDrawCall>* Drawn = nullptr; // every draw call of the frame, in order
    const TLevelRecord* Level = nullptr;           // the level the round started from
};

// BoardInvariantViolation, then: every fruit the board handed out as
// collected is falling or has landed or was swallowed, none vanished; the
// flowers sparkled at every opening request; in a frame that shows the
// board, every locker and fruit it holds was drawn where it is (by the board
// or by the effect that carries it); the level can be played and won.
std::string RoundInvariantViolation(const TRoundView& round);
