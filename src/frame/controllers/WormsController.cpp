/*
 * Wires the crawling worms to the game board through callbacks set in Create, so each side asks
 * the other for what it needs instead of reading its state. Round start loads the level's worm
 * settings and starting grid. Landed fruits count toward a wave, and each wave first takes a copy
 * of the board's current grid. The board's ban and restore requests are routed back here, and
 * WormTiles merges tiles under crawling worms with fruits that have a worm eating inside.
 */
#include "frame/controllers/WormsController.h"

#include "board/LevelFile.h"
#include "frame/FormMain.h"

namespace {
// Where a tumbling worm's dust rises from its position, and how much.
constexpr int DustAdjX = 15, DustAdjY = 15, DustSize = 4;
} // namespace

void TWormsController::Create() {
    TGameBoard& board = FForm.Board.GameBoard1;
    FruitWorms1.VrtImgList = FForm.VortanImageList1;
    // The board's position is copied once here, so the worms only follow the board if these are
    // set again.
    FruitWorms1.Left = board.Left;
    FruitWorms1.Top = board.Top;

    FruitWorms1.OnIfTileIsFruitQuestion = [this](TPoint tile, bool& isFruit) {
        isFruit = FForm.Board.GameBoard1.IsWormFood(tile);
    };
    FruitWorms1.OnAFruitTileSelected = [this](TPoint tile) { FForm.Board.GameBoard1.WormEntersFruit(tile); };
    FruitWorms1.OnParametersRequest = [this](int& eating, int& eaten) {
        FForm.Board.GameBoard1.WormCounts(eating, eaten);
    };
    FruitWorms1.OnFruitsIntervalReached = [this] {
        // Each wave works on the grid as it stands now, not on the level's starting grid given at
        // round start.
        FruitWorms1.AssignBoard(FForm.Board.GameBoard1.BoardData());
        FruitWorms1.StartWave();
    };
    FruitWorms1.OnOneWormHit = [this] { ++WormsHit; };
    FruitWorms1.OnFallingPosUpdate = [this](TPoint at) {
        // With the offsets and size above, a worm falling past (100, 40) raises dust of size 4 at
        // (115, 55).
        FForm.Board.BounceDust1.Start(at.X + DustAdjX, at.Y + DustAdjY, DustSize);
    };

    board.OnAFruitWormBanRequest = [this](TPoint tile) { FruitWorms1.KnockOutWorm(tile); };
    // The fruit regrows where the worm left it as soon as it asks.
    board.OnFruitRestoreEffectRequest = [this](TPoint tile) { RestoreEatenFruit(tile); };
}

void TWormsController::StartRound(const TLevelRecord& Record) {
    FruitWorms1.FruitsInterval = Record.WormFruitsInterval;
    FruitWorms1.MaxWormsOnBoard = Record.MaxWormsOnBoard;
    FruitWorms1.MaxEatenFruits = Record.MaxEatenFruits;
    FruitWorms1.OneEntryEveryProb = Record.OneEntryEveryProb;
    // The level's settings are set first, then the reset, then the starting grid.
    FruitWorms1.ResetWorms();
    FruitWorms1.AssignBoard(Record.Grid);
    WormsHit = 0;
}

void TWormsController::FruitLanded() {
    // Once the round is over, landing fruits add nothing toward a wave.
    if (!FForm.Rules.RoundOver()) FruitWorms1.CountFruit();
}

void TWormsController::BanAll() {
    FruitWorms1.BanAllWorms();
}

void TWormsController::TilesHit(const TSimpleObjectArray& Tiles) {
    FruitWorms1.HitWormsOnTiles(Tiles);
}

void TWormsController::TilesEmptied() {
    FruitWorms1.HitWormsOnEmptiedTiles(FForm.Board.GameBoard1.TileStates());
}

bool TWormsController::RestoreEatenFruit(TPoint Tile) {
    TGameBoard& board = FForm.Board.GameBoard1;
    // A tile with no pending restore request is left as it is, and false tells the caller nothing
    // happened.
    if (!board.RestoreRequested(Tile)) return false;
    board.RegrowFruit(Tile);
    FForm.Board.StarsEffect1.Start(Tile);
    return true;
}

void TWormsController::DrawWorms() {
    FruitWorms1.UpdateAndDraw();
}

TSimpleObjectArray TWormsController::WormTiles() const {
    TSimpleObjectArray tiles = FruitWorms1.TilesUnderWorms();
    const TGameBoard& board = FForm.Board.GameBoard1;
    // The loops are 1-based over columns and rows. A tile that is in both sets simply stays 1.
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            const TTileRecord& t = board.Tile(X, Y);
            if (t.ObjectKind == okFruit && t.WormState == wsEating) tiles.At(X, Y) = 1;
        }
    return tiles;
}

std::string TWormsController::RuleViolation() const {
    return FruitWorms1.RuleViolation();
}
