// Hints, the no-match timer and the no-more-moves timer of TGameBoard: the
// board watches the player and the grid. After a while without a click it
// shows a possible move; after a long while without anything collected it
// tells the main window; with no move left it says so once, and the main
// window shuffles.
#include "board/GameBoard.h"

#include "board/TileImages.h"
#include "engine/VortanImageList.h"

namespace {
constexpr int HintOffsetMax = 8;
constexpr float HintScale = 1.15f;
constexpr uint8_t HintShadowAlpha = 80;
constexpr int HintShadowX = 2, HintShadowY = 5;
// Where the lifted pictures sit against the tile's base point.
constexpr int HintLockerX = -6, HintLockerY = -6;
constexpr int HintFruitX = -1, HintFruitY = -1;
constexpr int AddHammerPicks = 1000;

// Uni-fruits, hammers, flowers and multi-bubbles are never part of a move.
bool BarredFromMoves(const TTileRecord& t) {
    return t.FruitCode == fcUniFruit || t.FruitCode == fcHammer || t.FruitCode == fcFlower ||
           t.FruitCode == fcMultiBubble;
}
} // namespace

// ---------------------------------------------------------------- the move search

// A tile that is busy cannot be clicked, so a pair with one is no move for
// the player; on a settled grid every tile that counts is free.
bool TGameBoard::QualifiesAsMove(TPoint a, TPoint b) const {
    if (!InsideGrid(a.X, a.Y) || !InsideGrid(b.X, b.Y)) return false;
    const TTileRecord& ta = FBoardData.At(a);
    const TTileRecord& tb = FBoardData.At(b);
    if (ta.ObjectKind != tb.ObjectKind || (ta.ObjectKind != okLocker && ta.ObjectKind != okFruit))
        return false;
    if (BarredFromMoves(ta) || BarredFromMoves(tb) || ta.Webbed || tb.Webbed) return false;
    if (FTileState.At(a.X, a.Y) != tsFree || FTileState.At(b.X, b.Y) != tsFree) return false;
    return SwapMakesGroup(a, b);
}

bool TGameBoard::FindMove(THintTilesPos& Move) const {
    const int startX = Random(BoardColumns) + 1;
    const int startY = Random(BoardRows) + 1;
    int X = startX, Y = startY;
    for (int visited = 0; visited < BoardTileCount; ++visited) {
        // Reading order from just after the start tile, which comes last.
        if (++X > BoardColumns) {
            X = 1;
            if (++Y > BoardRows) Y = 1;
        }
        const uint8_t kind = FBoardData.At(X, Y).ObjectKind;
        if (kind != okLocker && kind != okFruit) continue;
        const TPoint tile{X, Y};
        const TPoint partners[4] = {{X - 1, Y}, {X + 1, Y}, {X, Y - 1}, {X, Y + 1}};
        for (const TPoint& partner : partners)
            if (QualifiesAsMove(tile, partner)) {
                Move.Tile1 = tile;
                Move.Tile2 = partner;
                return true;
            }
    }
    return false;
}

void TGameBoard::AllMoves(TBoardMoves& Moves) const {
    Moves.Count = 0;
    for (int Y = 1; Y <= BoardRows; ++Y)
        for (int X = 1; X <= BoardColumns; ++X) {
            const TPoint tile{X, Y};
            for (const TPoint partner : {TPoint{X + 1, Y}, TPoint{X, Y + 1}})
                if (Moves.Count < MaxBoardMoves && QualifiesAsMove(tile, partner))
                    Moves.Items[size_t(Moves.Count++)] = {tile, partner};
        }
}

bool TGameBoard::MoveExists() const {
    THintTilesPos unused;
    if (FindMove(unused)) return true;
    for (const TTileRecord& t : FBoardData.Tiles)
        if (t.ObjectKind == okFruit && (t.FruitCode == fcHammer || t.FruitCode == fcMultiBubble)) return true;
    return false;
}

// ---------------------------------------------------------------- the hint

void TGameBoard::ShowHint(TPoint Tile1, TPoint Tile2) {
    if (!InsideGrid(Tile1.X, Tile1.Y) || !InsideGrid(Tile2.X, Tile2.Y)) return;
    FHint = {Tile1, Tile2};
    FHintMarks = TSimpleObjectArray{};
    FHintMarks.At(Tile1.X, Tile1.Y) = 1;
    FHintMarks.At(Tile2.X, Tile2.Y) = 1;
    FHintKind = FBoardData.At(Tile1).ObjectKind;
    FHintOffset = 0;
    FHintRising = true;
    FHintShownTime = 0;
    FHintShowing = true;
    FHintTimer = 0;
}

// The player clicked: the hint goes and the wait for the next one starts over.
void TGameBoard::HideHint() {
    FHintShowing = false;
    FHintMarks = TSimpleObjectArray{};
    FHintTimer = 0;
}

void TGameBoard::RestartMoveWatch() {
    HideHint();
    FNoMatchTimer = 0;
    FNoMoreMovesTimer = 0;
    FNoMoreMovesReported = false;
}

// At every hint interval without a click a move is searched for and shown;
// the no-match timer starts over either way, so a player who does nothing
// gets hints rather than the no-match help.
void TGameBoard::UpdateHintTimer() {
    if (FHintShowing) UpdateHintBounce();
    FHintTimer += FrameMilliseconds;
    if (FHintTimer < HintInterval) return;
    FHintTimer = 0;
    THintTilesPos move;
    if (FindMove(move)) ShowHint(move.Tile1, move.Tile2);
    FNoMatchTimer = 0;
}

// The offset swings 0..8..0 a pixel a frame; the hint goes after its time,
// or at once when one of its tiles is taken by the pipeline or changes kind
// (a locker that opens under it).
void TGameBoard::UpdateHintBounce() {
    const TPoint tiles[2] = {FHint.Tile1, FHint.Tile2};
    for (const TPoint& p : tiles)
        if (FTileState.At(p.X, p.Y) != tsFree || FBoardData.At(p).ObjectKind != FHintKind) {
            FHintShowing = false;
            FHintMarks = TSimpleObjectArray{};
            return;
        }
    FHintOffset += FHintRising ? 1 : -1;
    if (FHintOffset >= HintOffsetMax) {
        FHintOffset = HintOffsetMax;
        FHintRising = false;
    } else if (FHintOffset <= 0) {
        FHintOffset = 0;
        FHintRising = true;
    }
    FHintShownTime += FrameMilliseconds;
    if (FHintShownTime >= ShowingHintTime) {
        FHintShowing = false;
        FHintMarks = TSimpleObjectArray{};
    }
}

void TGameBoard::DrawHint() {
    if (!FHintShowing) return;
    const TPoint a = FHint.Tile1, b = FHint.Tile2;
    // Pushed apart along the pair's line: tile 1 away from tile 2 and back.
    const int dx = (a.X > b.X) - (a.X < b.X), dy = (a.Y > b.Y) - (a.Y < b.Y);
    DrawHintedTile(a, dx * FHintOffset, dy * FHintOffset);
    DrawHintedTile(b, -dx * FHintOffset, -dy * FHintOffset);
}

void TGameBoard::DrawHintedTile(TPoint Tile, int dx, int dy) {
    const TTileRecord& t = FBoardData.At(Tile);
    const TPoint base = FBasePoint[TileIndex(Tile.X, Tile.Y)];
    const float x = float(base.X + dx), y = float(base.Y + dy);
    const bool locker = t.ObjectKind == okLocker;
    const char* image = locker ? "Lockers" : "FruitsOutside";
    const int pattern = locker ? t.LockerColor - 1 : t.FruitCode - 1;
    if (pattern < 0 || pattern >= (locker ? LockerColors : MaxFruitColors)) return;
    const float px = x + float(locker ? HintLockerX : HintFruitX);
    const float py = y + float(locker ? HintLockerY : HintFruitY);
    VrtImgList->DrawRGBA(image, px + HintShadowX, py + HintShadowY, 0, 0.5f, 0.5f, HintScale, HintScale, 0, 0,
                         0, HintShadowAlpha, pattern, 0);
    VrtImgList->DrawRGBA(image, px, py, 0, 0.5f, 0.5f, HintScale, HintScale, 255, 255, 255, 255, pattern, 0);
    if (locker) {
        if (IsSpecialForFalling(t))
            VrtImgList->Draw("SpecialLockerMark", x - SpecialMarkShift, y - SpecialMarkShift, 0);
        return;
    }
    if (t.FruitBomb) VrtImgList->Draw("FruitBomb", x + 4, y + 7, FBombAnimFrame);
    if (t.WormState == wsEating) VrtImgList->Draw("WormEating", x, y, FWormEatingAnimFrame);
}

// ---------------------------------------------------------------- no match

void TGameBoard::RestartNoMatchTimer() {
    FNoMatchTimer = 0;
    Raise(OnNoMatchTimerReset);
}

void TGameBoard::UpdateNoMatchTimer() {
    FNoMatchTimer += FrameMilliseconds;
    if (FNoMatchTimer < NoMatchInterval) return;
    FNoMatchTimer = 0;
    Raise(OnNoMatchHint);
}

// ---------------------------------------------------------------- no more moves

void TGameBoard::UpdateNoMoreMovesTimer() {
    if (!CanMatch || !IsSettled() || ObjectInUse()) return;
    FNoMoreMovesTimer += FrameMilliseconds;
    if (FNoMoreMovesTimer < NoMoreMovesInterval || FHintShowing) return;
    NoMoreMovesTest();
}

// A grid in motion is not judged: what falls in may well make a move, and
// the timer tests it again once it has settled. Nor is a grid where a used
// object is still at work: a multi-bubble's wave before its blast or a
// popping uni-fruit will collect, and a shuffle now would throw that away.
void TGameBoard::NoMoreMovesTest() {
    FNoMoreMovesTimer = 0;
    if (FNoMoreMovesReported || !CanMatch || !IsSettled() || ObjectInUse()) return;
    if (MoveExists()) return;
    FNoMoreMovesReported = true;
    Raise(OnNoMoreMoves);
}

bool TGameBoard::ObjectInUse() const {
    if (StarWaveBeforeBlast()) return true;
    for (uint8_t popping : FPopping)
        if (popping) return true;
    return false;
}

// ---------------------------------------------------------------- the fairy's and the shuffle's helpers

void TGameBoard::AddHammer() {
    for (int pick = 0; pick < AddHammerPicks; ++pick) {
        const int X = Random(BoardColumns) + 1;
        const int Y = Random(BoardRows) + 1;
        TTileRecord& t = FBoardData.At(X, Y);
        if (t.ObjectKind != okLocker && t.ObjectKind != okFruit) continue;
        // A hammer that a web, a bomb or a worm kept from use would be no move.
        t.ObjectKind = okFruit;
        t.FruitCode = fcHammer;
        t.Webbed = 0;
        t.FruitBomb = 0;
        t.WormState = wsNone;
        t.TileTimer = 0;
        return;
    }
}

TPoint TGameBoard::TopTileOfRandomColumn() const {
    int columns[BoardColumns];
    int count = 0;
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y)
            if (FBoardData.At(X, Y).ObjectKind != okUnused) {
                columns[count++] = X;
                break;
            }
    if (count == 0) return {0, 0};
    const int X = columns[Random(count)];
    for (int Y = 1; Y <= BoardRows; ++Y)
        if (FBoardData.At(X, Y).ObjectKind != okUnused) return {X, Y};
    return {0, 0};
}
