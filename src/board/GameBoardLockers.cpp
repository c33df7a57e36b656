// The locker pass and the flower counter of TGameBoard.
#include "board/GameBoard.h"

// Opens the locker groups; the lockers' subject fills it.
void TGameBoard::LockerPass() {}

// A flower is offered on every k-th locker pass, k drawn anew between the two limits.
void TGameBoard::RestartFlowerCounter() {
    FFlowerCounter = 0;
    FFlowerThreshold = Random(OneFlowerPerLockersMax - OneFlowerPerLockersMin + 1) + OneFlowerPerLockersMin;
}
