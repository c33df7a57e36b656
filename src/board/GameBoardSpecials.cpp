// Special fruits and objects of TGameBoard. No special object is placed or
// used yet, so each frame step here leaves the grid as it is.
#include "board/GameBoard.h"

// No uni-fruit is placed, so UniFruitColor stays where SetFruitColorCount left it.
void TGameBoard::AdvanceUniFruitColor() {}

// A click on a selected tile uses nothing: no clickable object is placed.
void TGameBoard::UseClickableObject(int, int) {}

// No multi-bubble is placed, so no star wave runs.
void TGameBoard::UpdateStarWave() {}

// No uni-fruit pops, so there is nothing to draw over the fruits.
void TGameBoard::DrawPoppingUniFruits() {}

// A new locker stays a plain locker: no spawn turns into a special object.
void TGameBoard::RollSpecialSpawn(int, int) {}

// Nothing is struck: no hammer is placed.
void TGameBoard::HammerHit(TPoint) {}
void TGameBoard::SetHammerShake(TPoint) {}
void TGameBoard::StruckTilesGone() {}
// No bomb is placed, so nothing explodes.
void TGameBoard::BombCheck(const TSimpleObjectArray&) {}
void TGameBoard::ToolCollected(TPoint TilePos) {
    TSimpleObjectArray one;
    one.At(TilePos.X, TilePos.Y) = 1;
    TilesCollected(one);
}
void TGameBoard::StartStarWave(TPoint) {}
bool TGameBoard::StarWaveBeforeBlast() const {
    return false;
}
