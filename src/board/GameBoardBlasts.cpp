// What the special objects do to the grid of TGameBoard: the hammer's blow
// and its struck tiles, the multi-bubble's star wave and blast, the fruit
// bomb's explosion and the collected tools. The board only changes tiles and
// raises requests; the effects that show all this report back through the
// main window into the operations here.
#include "board/GameBoard.h"

#include <cstdlib>

namespace {

// The tiles a bomb destroys: the 5 x 5 square around it without its corners
// and without the bomb's own tile.
constexpr TPoint BlastArea[] = {{0, -2},  {-1, -1}, {0, -1}, {1, -1}, {-2, 0}, {-1, 0},  {1, 0},
                                {2, 0},   {-1, 1},  {0, 1},  {1, 1},  {0, 2},  {-1, -2}, {1, -2},
                                {-2, -1}, {2, -1},  {-2, 1}, {-1, 2}, {1, 2},  {2, 1}};

// The rings of tiles around a blow, from the centre out: the 3 x 3 square;
// the rest of the 5 x 5 square without its corners; those corners with the
// tiles three along a row or column; the ring at about four; everything else.
int BlowRing(int dx, int dy) {
    const int ax = std::abs(dx), ay = std::abs(dy);
    if (ax <= 1 && ay <= 1) return 0;
    if (ax <= 2 && ay <= 2 && !(ax == 2 && ay == 2)) return 1;
    if ((ax == 2 && ay == 2) || (ax == 3 && ay <= 1) || (ay == 3 && ax <= 1)) return 2;
    const int near = ax < ay ? ax : ay, far = ax < ay ? ay : ax;
    if ((far == 4 && near <= 1) || (far == 3 && near == 2)) return 3;
    return 4;
}

// Shake in pixels of each ring: a bomb shakes the board hard, a hammer lightly.
constexpr int BombShake[] = {7, 6, 5, 3, 2};
constexpr int HammerShake[] = {3, 2, 2, 1, 1};

// Tiles of the star wave shake this hard as the wave passes them; the stars
// show over the blast colour's fruits among them.
constexpr int StarWaveShake = 7;
// The wave moves one ring further every second frame; it blasts once it has
// passed ring 7 and has run out after ring 20.
constexpr int StarWaveStepTime = 2 * FrameMilliseconds;
constexpr int StarWaveBlastAfter = 7;
constexpr int StarWaveLastStep = 20;

int Chebyshev(TPoint a, TPoint b) {
    const int dx = std::abs(a.X - b.X), dy = std::abs(a.Y - b.Y);
    return dx > dy ? dx : dy;
}

bool IsTileKind(uint8_t kind) {
    return kind == okLocker || kind == okFruit;
}

} // namespace

// ---------------------------------------------------------------- leaving the grid

void TGameBoard::TileDestroyed(int index) {
    if (IsTileKind(FBoardData.Tiles[size_t(index)].ObjectKind)) ++FLedger.Removed;
}

void TGameBoard::ToolCollected(TPoint TilePos) {
    if (!InsideGrid(TilePos.X, TilePos.Y)) return;
    TSimpleObjectArray one;
    one.At(TilePos.X, TilePos.Y) = 1;
    TilesCollected(one);
}

// ---------------------------------------------------------------- the hammer

void TGameBoard::SetHammerShake(TPoint Center) {
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y)
            SetShake(X, Y, HammerShake[BlowRing(X - Center.X, Y - Center.Y)]);
}

// The hammer tile and its free neighbours are struck, lockers, fruits,
// special objects and webbed tiles alike; the neighbours fly off with the
// hammered-objects effect, whose end (StruckTilesGone) clears them all away.
// The request goes out even when no neighbour could be struck, so that the
// hammer tile itself is cleared too.
void TGameBoard::HammerHit(TPoint HammerPos) {
    if (!InsideGrid(HammerPos.X, HammerPos.Y)) return;
    const TPoint tiles[] = {HammerPos,
                            {HammerPos.X, HammerPos.Y - 1},
                            {HammerPos.X + 1, HammerPos.Y},
                            {HammerPos.X, HammerPos.Y + 1},
                            {HammerPos.X - 1, HammerPos.Y}};
    TSimpleObjectArray hammered;
    for (const TPoint& p : tiles) {
        if (!InsideGrid(p.X, p.Y) || !IsTileKind(FBoardData.At(p).ObjectKind)) continue;
        if (FTileState.At(p.X, p.Y) != tsFree) continue;
        FTileState.At(p.X, p.Y) = tsStruck;
        if (!(p == HammerPos)) hammered.At(p.X, p.Y) = 1;
    }
    Raise(OnHammeredObjectsEffectRequest, FBoardData, hammered);
}

// Struck tiles are destroyed, not collected: no fruit of theirs reaches the
// ground, so they score nothing and count for no objective.
void TGameBoard::StruckTilesGone() {
    for (int i = 0; i < BoardTileCount; ++i) {
        if (FTileState.Items[size_t(i)] != tsStruck) continue;
        TileDestroyed(i);
        TTileRecord& t = FBoardData.Tiles[size_t(i)];
        t.ObjectKind = okTempBlank;
        t.FallOffset = 0;
        t.FruitBomb = 0;
        FTileState.Items[size_t(i)] = tsFalling;
    }
    MarkFalls();
}

// ---------------------------------------------------------------- the fruit bomb

void TGameBoard::BombCheck(const TSimpleObjectArray& Mask) {
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            if (!Mask.At(X, Y)) continue;
            const TTileRecord& t = FBoardData.At(X, Y);
            // The collected tile is a hole by now; its record still says what it held.
            if (!t.FruitBomb || (t.ObjectKind != okTempBlank && t.ObjectKind != okFruit)) continue;
            ExplodeBomb({X, Y});
        }
}

// The plain fruits around the bomb are blasted off the board and fall to the
// ground, where they count as collected; lockers and special objects stay. A
// blasted fruit that carries a bomb of its own is destroyed without falling
// and without going off.
void TGameBoard::ExplodeBomb(TPoint Center) {
    Raise(OnExplossionEffectRequest, Center);
    TSimpleObjectArray banned;
    banned.At(Center.X, Center.Y) = 1;
    for (const TPoint& d : BlastArea)
        if (InsideGrid(Center.X + d.X, Center.Y + d.Y)) banned.At(Center.X + d.X, Center.Y + d.Y) = 1;
    Raise(OnEnemiesBanned, banned);

    // The falling fruits start from the grid as it was, less the worms.
    TBoardData blasted = FBoardData;
    TSimpleObjectArray mask, wormsDrivenOff;
    for (const TPoint& d : BlastArea) {
        const TPoint p{Center.X + d.X, Center.Y + d.Y};
        if (!InsideGrid(p.X, p.Y) || FTileState.At(p.X, p.Y) != tsFree) continue;
        TTileRecord& t = FBoardData.At(p);
        if (t.ObjectKind != okFruit || t.FruitCode < 1 || t.FruitCode > FFruitColorCount) continue;
        if (t.Webbed) Raise(OnWebEffectRequest, p);
        if (t.WormState == wsEating) wormsDrivenOff.At(p.X, p.Y) = 1;
        blasted.At(p).WormState = wsNone;
        t.WormState = wsNone;
        const int i = TileIndex(p.X, p.Y);
        TileLeaves(i);
        t.ObjectKind = okTempBlank;
        t.FallOffset = 0;
        t.Webbed = 0;
        t.FruitBomb = 0;
        FTileState.Items[size_t(i)] = tsFalling;
        FPopping[size_t(i)] = 0;
        mask.At(p.X, p.Y) = 1;
    }
    // The bomb's own tile: a hole, and its bomb is spent.
    const int centre = TileIndex(Center.X, Center.Y);
    TileLeaves(centre);
    TTileRecord& bomb = FBoardData.Tiles[size_t(centre)];
    bomb.ObjectKind = okTempBlank;
    bomb.FallOffset = 0;
    bomb.FruitBomb = 0;
    FTileState.Items[size_t(centre)] = tsFalling;

    if (mask.Any()) {
        for (int X = 1; X <= BoardColumns; ++X)
            for (int Y = 1; Y <= BoardRows; ++Y)
                if (wormsDrivenOff.At(X, Y)) Raise(OnAFruitWormBanRequest, TPoint{X, Y});
        Raise(OnFallingFruitsEffectRequest, blasted, mask);
    }
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) SetShake(X, Y, BombShake[BlowRing(X - Center.X, Y - Center.Y)]);
    MarkFalls();
}

// ---------------------------------------------------------------- the star wave

void TGameBoard::StartStarWave(TPoint Center) {
    FStarWave = TStarWave{};
    FStarWave.Running = true;
    FStarWave.Center = Center;
    StarWaveRing();
}

bool TGameBoard::StarWaveBeforeBlast() const {
    return FStarWave.Running && !FStarWave.Blasted;
}

void TGameBoard::UpdateStarWave() {
    if (!FStarWave.Running) return;
    FStarWave.Time += FrameMilliseconds;
    if (FStarWave.Time < StarWaveStepTime) return;
    FStarWave.Time = 0;
    if (++FStarWave.Step > StarWaveLastStep) {
        FStarWave.Running = false;
        return;
    }
    StarWaveRing();
    if (FStarWave.Step > StarWaveBlastAfter && !FStarWave.Blasted) {
        FStarWave.Blasted = true;
        StarWaveBlast();
    }
}

// The ring of this step shakes; stars rise over every fruit of the blast
// colour that shakes hardest, where the wave has just passed.
void TGameBoard::StarWaveRing() {
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y)
            if (Chebyshev({X, Y}, FStarWave.Center) == FStarWave.Step) SetShake(X, Y, StarWaveShake);
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            const TTileRecord& t = FBoardData.At(X, Y);
            if (ShakeAmplitude(X, Y) != StarWaveShake || t.ObjectKind != okFruit ||
                t.FruitCode != FBlastColor || t.Webbed || t.WormState == wsEaten)
                continue;
            Raise(OnStarsEffectRequest, TPoint{X, Y});
        }
}

// Every free, whole fruit of the blast colour on the board is collected like
// a group; a webbed one only loses its web.
void TGameBoard::StarWaveBlast() {
    TSimpleObjectArray mask;
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            TTileRecord& t = FBoardData.At(X, Y);
            if (t.ObjectKind != okFruit || t.FruitCode != FBlastColor || t.WormState == wsEaten) continue;
            if (FTileState.At(X, Y) != tsFree) continue;
            if (t.Webbed) {
                t.Webbed = 0;
                Raise(OnWebEffectRequest, TPoint{X, Y});
                continue;
            }
            mask.At(X, Y) = 1;
            FTileState.At(X, Y) = tsGrouped;
            Raise(OnRemoveLockerFrames, mask);
        }
    if (!mask.Any()) return;
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y)
            if (mask.At(X, Y) && FBoardData.At(X, Y).WormState == wsEating)
                Raise(OnAFruitWormBanRequest, TPoint{X, Y});
    Raise(OnGroupedFruitsEffectRequest, FBoardData, mask, FCheckCombos, FSwappedTilePos);
    FCheckCombos = false;
    RestartNoMatchTimer();
}
