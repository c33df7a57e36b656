// Special fruits and objects of TGameBoard: the uni-fruit colour cycle, the
// clickable objects and the multi-bubble star wave.
#include "board/GameBoard.h"

// Steps UniFruitColor every UniFruitInterval ms; the special objects' subject fills it.
void TGameBoard::AdvanceUniFruitColor() {}

// Uses a uni-fruit, hammer or multi-bubble; the special objects' subject fills it.
void TGameBoard::UseClickableObject(int, int) {}

// Spreads the multi-bubble wave ring by ring; the special objects' subject fills it.
void TGameBoard::UpdateStarWave() {}

void TGameBoard::StopStarWave() {
    FStarWaveRunning = false;
}

// Draws the uni-fruits that are popping into a fruit; the special objects' subject fills it.
void TGameBoard::DrawPoppingUniFruits() {}

// The spawn rolls that may turn a new locker into a special object; the
// special objects' subject decides them.
void TGameBoard::RollSpecialSpawn(int, int) {}
