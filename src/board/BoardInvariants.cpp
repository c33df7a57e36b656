#include "board/BoardInvariants.h"

#include <cstdio>

#include "board/GameBoard.h"

namespace {
std::string At(const char* what, int X, int Y) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s at (%d,%d)", what, X, Y);
    return buf;
}

bool ValidCode(uint8_t code, int colours) {
    return code <= colours || (code >= fcHammer && code <= fcAerosol);
}
} // namespace

std::string BoardInvariantViolation(const TGameBoard& board) {
    const int colours = board.FruitColorCount();
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            const TTileRecord& t = board.Tile(X, Y);
            const TTileStateValue state = board.TileState(X, Y);
            if (state > tsOutside) return At("unknown tile state", X, Y);
            switch (t.ObjectKind) {
            case okUnused:
                if (state != tsOutside) return At("an unused tile that is not outside", X, Y);
                continue;
            case okTempBlank:
                // A hole is always on its way to being filled.
                if (state != tsFalling) return At("a hole that is not falling", X, Y);
                continue;
            case okLocker:
            case okFruit:
                break;
            default:
                return At("a tile of unknown kind", X, Y);
            }
            if (state == tsOutside) return At("a tile marked outside", X, Y);
            if (t.LockerColor < 1 || t.LockerColor > LockerColors)
                return At("a locker colour out of range", X, Y);
            if (!ValidCode(t.FruitCode, colours)) return At("a fruit code out of range", X, Y);
            if (t.FallOffset < 0 || t.FallOffset > TileHeight + board.DroppingStep)
                return At("a fall offset out of range", X, Y);
            if (state != tsFalling && t.FallOffset != 0) return At("a resting tile with a fall offset", X, Y);
        }
    return {};
}
