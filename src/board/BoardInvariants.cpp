/*
 * Checks a board and a round for broken rules and returns the first one found as a message, naming
 * the tile for tile faults; an empty string means nothing was found. BoardInvariantViolation runs
 * the tile, ledger, hidden-input and worm checks in that order. RoundInvariantViolation first asks
 * whether the level can be played, then runs the board checks, then the falling-fruit counts, the
 * flower sparkles and, given the frame's recorded draw calls, whether every resting locker and
 * fruit was drawn near its cell. Each check stops at its first fault.
 */
#include "board/BoardInvariants.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "board/FallingFruits.h"
#include "board/GameBoard.h"
#include "board/LevelFile.h"
#include "board/StarsEffect.h"
#include "engine/RecordingImageList.h"

namespace {
// Gives messages like "a hole that is not falling at (3,5)"; snprintf cuts anything past the
// 128-byte buffer.
std::string At(const char* what, int X, int Y) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%s at (%d,%d)", what, X, Y);
    return buf;
}

// Any code from 0 up to the level's colour count passes, as does the range fcHammer to fcAerosol;
// with 4 colours, code 5 passes only if it lies in that range.
bool ValidCode(uint8_t code, int colours) {
    return code <= colours || (code >= fcHammer && code <= fcAerosol);
}

bool IsTile(uint8_t kind) {
    return kind == okLocker || kind == okFruit;
}

// Scans column by column and returns at the first bad tile, so one call reports at most one fault.
std::string TileViolation(const TGameBoard& board) {
    const int colours = board.FruitColorCount();
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            const TTileRecord& t = board.Tile(X, Y);
            const TTileStateValue state = board.TileState(X, Y);
            // Any state value above tsOutside is treated as unknown.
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
            // Negative offsets are refused here; a resting tile must have an offset of exactly 0,
            // checked next.
            if (t.FallOffset < 0 || t.FallOffset > TileHeight + board.DroppingStep)
                return At("a fall offset out of range", X, Y);
            if (state != tsFalling && t.FallOffset != 0) return At("a resting tile with a fall offset", X, Y);
        }
    return {};
}

// Records on the grid against the board's account of records in and out.
std::string LedgerViolation(const TGameBoard& board) {
    int64_t onGrid = 0;
    // Counts every locker and fruit record in the board data's Tiles array.
    for (const TTileRecord& t : board.BoardData().Tiles) onGrid += IsTile(t.ObjectKind) ? 1 : 0;
    const TTileLedger& l = board.Ledger();
    // Example: 100 entered, 10 went to the ground and 20 were removed, so 70 are expected; 69 on
    // the grid reports a lost record, 71 a copied one.
    const int64_t expected = l.Entered - l.ToGround - l.Removed;
    if (onGrid == expected) return {};
    return std::to_string(onGrid) + " lockers and fruits on the grid where " + std::to_string(expected) +
           " came in and did not leave: " +
           (onGrid < expected ? "a tile record was lost" : "a tile record was copied");
}

// A worm lives only in a plain fruit, and its timers stay in their ranges.
std::string WormViolation(const TGameBoard& board) {
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            const TTileRecord& t = board.Tile(X, Y);
            if (t.ObjectKind != okLocker && t.ObjectKind != okFruit) continue;
            if (t.WormState > wsEaten) return At("an unknown worm state", X, Y);
            if (t.WormState == wsNone) continue;
            if (t.ObjectKind != okFruit) return At("a worm in a locker", X, Y);
            if (IsSpecialTile(t)) return At("a worm in a special object", X, Y);
            if (t.TileTimer < 0) return At("a worm's timer below 0", X, Y);
            if (t.WormState == wsEating && t.TileTimer >= board.WormEatingTime)
                return At("a worm inside a fruit it has eaten up", X, Y);
        }
    return {};
}

std::string HiddenInputViolation(const TGameBoard& board) {
    // Only a board that cannot draw is checked; on it neither a selection nor a swapping tile may
    // exist.
    if (board.CanDraw) return {};
    if (board.Selected()) return "a selection on the hidden board";
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y)
            if (board.TileState(X, Y) == tsSwapping) return At("a swap on the hidden board", X, Y);
    return {};
}

std::string GroundViolation(const TGameBoard& board, const TFallingFruits& fruits) {
    // Example: 10 started, 4 in flight, 5 landed and none swallowed add up to 9, so one fruit is
    // reported as vanished.
    if (fruits.Started() != board.Ledger().ToGround)
        return "the board handed out " + std::to_string(board.Ledger().ToGround) + " collected fruits and " +
               std::to_string(fruits.Started()) + " started to fall";
    if (fruits.Started() != fruits.InFlight() + fruits.Landed() + fruits.Swallowed())
        return "a falling fruit vanished before it reached the ground";
    return {};
}

// ---- Drawing -------------------------------------------------------------------

enum : uint8_t { LockerPicture = 1, FruitPicture = 2 };

// What a picture shows of a tile, and where the tile's base point lies
// relative to the picture.
uint8_t PictureKind(const TDrawCall& c, float& dx, float& dy) {
    // The tile's base point is the picture's position plus (dx, dy); for lockers it lies 6 px
    // right and 2 px down.
    dx = dy = 0;
    if (c.Name == "Lockers") {
        dx = 6;
        dy = 2;
        // The closed locker (also how the intro shows every tile), or the box
        // of an opening locker. The open box under a fruit shows no fruit.
        if (c.PatternIndex >= 0 && c.PatternIndex <= 2) return LockerPicture | FruitPicture;
        // Any other locker pattern shows neither, so it marks no tile as drawn.
        if (c.PatternIndex >= 6 && c.PatternIndex <= 8) return LockerPicture;
        return 0;
    }
    static const char* const Contents[] = {"FruitsInside",     "FruitsEaten",   "UniFruitInside",
                                           "Hammer",           "FlowersInside", "FruitBlastersInside",
                                           "SmallToolIcons",   "FruitsOutside", "SwapEatenFruits",
                                           "FruitsOutsideBig", "FlowersRooted", "FlowingToolIcons"};
    // Names must match exactly; a picture from any other image is ignored.
    for (const char* name : Contents)
        if (c.Name == name) return FruitPicture;
    return 0;
}

// A tile drawn by the board sits at its cell, moved by a shake of up to 6 px,
// a landing bounce of 2 px or an effect's tremble of 3 px.
constexpr float DrawTolerance = 12;

std::string DrawingViolation(const TGameBoard& board, const std::vector<TDrawCall>& calls) {
    // A hidden board, or one that cannot draw, is not checked.
    if (!board.Visible || !board.CanDraw) return {};
    std::array<uint8_t, BoardTileCount> drawn{};
    bool any = false;
    for (const TDrawCall& c : calls) {
        float dx, dy;
        const uint8_t kind = PictureKind(c, dx, dy);
        if (!kind) continue;
        any = true;
        const float x = c.X + dx - float(board.Left), y = c.Y + dy - float(board.Top);
        // The column is the nearest cell, kept only when the picture lies within DrawTolerance of
        // it: x = 2 * TileWidth + 5 rounds to X = 3 and passes, being 5 px off.
        const int X = int(std::lround(x / TileWidth)) + 1;
        if (X < 1 || X > BoardColumns || std::fabs(x - float(TileWidth * (X - 1))) > DrawTolerance) continue;
        // A falling tile is drawn up to a cell lower than its own.
        const int lowest = int(std::floor((y + DrawTolerance) / TileHeight)) + 1;
        for (int Y = lowest; Y >= lowest - 1; --Y) {
            if (Y < 1 || Y > BoardRows) continue;
            const TTileRecord& t = board.Tile(X, Y);
            const int offset = board.TileState(X, Y) == tsFalling ? t.FallOffset : 0;
            if (std::fabs(y - float(TileHeight * (Y - 1) + offset)) <= DrawTolerance)
                drawn[size_t(TileIndex(X, Y))] |= kind;
        }
    }
    // No tile picture at all: the frame does not show the board.
    if (!any) return {};
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            const TTileRecord& t = board.Tile(X, Y);
            const TTileStateValue state = board.TileState(X, Y);
            // A swapping or struck tile travels with its effect, away from its cell.
            if (!IsTile(t.ObjectKind) || state == tsSwapping || state == tsStruck) continue;
            const uint8_t need = t.ObjectKind == okLocker ? LockerPicture : FruitPicture;
            if (!(drawn[size_t(TileIndex(X, Y))] & need))
                return At(t.ObjectKind == okLocker ? "a locker nobody drew" : "a fruit nobody drew", X, Y);
        }
    return {};
}

} // namespace

std::string BoardInvariantViolation(const TGameBoard& board) {
    // Each check runs only when the earlier ones found nothing, so the worm check sees tile kinds
    // and states already found valid.
    std::string why = TileViolation(board);
    if (why.empty()) why = LedgerViolation(board);
    if (why.empty()) why = HiddenInputViolation(board);
    if (why.empty()) why = WormViolation(board);
    return why;
}

std::string RoundInvariantViolation(const TRoundView& round) {
    // The level check runs even when the round has no board.
    if (round.Level) {
        const TLevelProblem problem = LevelPlayProblem(*round.Level);
        if (!problem.Message.empty()) return "the level cannot be played or won: " + problem.Message;
    }
    if (!round.Board) return {};
    const TGameBoard& board = *round.Board;
    std::string why = BoardInvariantViolation(board);
    if (why.empty() && round.FallingFruits) why = GroundViolation(board, *round.FallingFruits);
    if (why.empty() && round.Stars && round.Stars->FlowerSparkles() < board.FlowerSparklesOwed())
        why = "flowers without their sparkles at an opening request";
    // The drawing check runs last, and only when the round carries a recording of the frame.
    if (why.empty() && round.Drawn) why = DrawingViolation(board, *round.Drawn);
    return why;
}
