#pragma once
// The frame cursor: one shared value that the mouse-move routing resets to
// the arrow, that a widget under the mouse may turn into the hand (or that a
// tool in the hand hides), and that the window applies at the end of the move.

#include <cstdint>

enum TFrameCursorKind : uint8_t { fcArrow, fcHand, fcHidden };

extern TFrameCursorKind FrameCursor;
