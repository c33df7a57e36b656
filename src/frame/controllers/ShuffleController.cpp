#include "frame/controllers/ShuffleController.h"

#include "board/LevelFile.h"
#include "board/TileImages.h"
#include "engine/AudioRoutines.h"
#include "frame/FormMain.h"

namespace {
// Where the shuffled tiles take off and land: the board's top-left corner.
constexpr int BoardLeft = 215, BoardTop = 90;
} // namespace

void TShuffleController::Create() {
    TVortanImageList* images = FForm.VortanImageList1;
    ShuffleButton1.VrtImgList = images;
    ShuffleAwayEffect1.VrtImgList = images;
    ShuffleAwayEffect1.Left = BoardLeft;
    ShuffleAwayEffect1.Top = BoardTop;
    // The flying tiles are drawn with the board's own pictures.
    ShuffleAwayEffect1.TileDrawer = DrawWholeTile;

    TGameBoard& board = FForm.Board.GameBoard1;
    board.OnNoMoreMoves = [this] { NoMoreMoves(); };
    ShuffleAwayEffect1.OnFinished = [this](const TBoardData& grid) { ShuffleFinished(grid); };
    ShuffleButton1.OnFullClick = [this] { FullClick(); };
    ShuffleButton1.OnNotFullClick = [] { PlaySound("DisabledTile"); };
    // The orb is full: it rings once to say a shuffle is ready.
    ShuffleButton1.OnFull = [] { PlaySound("ShuffleNotify"); };
}

void TShuffleController::StartRound(const TLevelRecord& Record) {
    ShuffleAwayEffect1.Stop();
    ShuffleButton1.FullRequiredFruits = Record.ShuffleFruits;
    ShuffleButton1.Reset();
}

void TShuffleController::NoMoreMoves() {
    FForm.Rules.GameComment1.Show(coNoMoreMoves);
    StartShuffle();
}

void TShuffleController::FullClick() {
    // The orb stays full while no shuffle can start (the board still hidden
    // by its intro, a shuffle already running, or a hammer or a multi-bubble
    // still at work: the shuffle would throw their collection away).
    if (FForm.Board.BoardBlocked() || !StartShuffle()) {
        PlaySound("DisabledTile");
        return;
    }
    ShuffleButton1.Empty();
    PlaySound("Shuffle");
    FForm.Rules.GameComment1.Show(coShuffling);
}

bool TShuffleController::StartShuffle() {
    TGameBoard& board = FForm.Board.GameBoard1;
    if (Shuffling() || !board.CanDraw || FForm.Rules.RoundOver()) return false;
    FForm.Worms.BanAll();
    FForm.Board.LockerFrames1.FlyOut();
    board.CanDraw = false;
    FForm.Board.SwapEffect1.ClearAll();
    FForm.Board.OpeningLockers1.ClearAll();
    board.ShuffleStarting();
    ShuffleAwayEffect1.UniFruitColorIndex = board.UniFruitColor();
    ShuffleAwayEffect1.FlowerIdx = board.LastFlowerIdx();
    const TBoardData grid = board.ShuffledGrid();
    ShuffleAwayEffect1.Start(board.BoardData(), grid);
    return true;
}

void TShuffleController::StopShuffle() {
    if (!Shuffling()) return;
    ShuffleAwayEffect1.Stop();
    FForm.Board.GameBoard1.CanDraw = true;
    FForm.Board.LockerFrames1.FlyIn();
}

// The new grid takes the old one's place in one step; with no move in it a
// hammer is added, and the passes run on it as on any settled grid.
void TShuffleController::ShuffleFinished(const TBoardData& NewGrid) {
    TGameBoard& board = FForm.Board.GameBoard1;
    board.ShuffleFinished(NewGrid);
    board.CanDraw = true;
    FForm.Board.LockerFrames1.FlyIn();
    if (!board.MoveExists()) board.AddHammer();
    board.LockerPass();
    board.FruitPass();
}

void TShuffleController::DrawShuffleAway() {
    ShuffleAwayEffect1.UpdateAndDraw();
}

// A paused round and a round that is over take no shuffle.
bool TShuffleController::ButtonEnabled() const {
    return !FForm.Round.Paused() && !FForm.Rules.RoundOver();
}

void TShuffleController::PlaceButton(int X, int Y) {
    ShuffleButton1.Left = X;
    ShuffleButton1.Top = Y;
}

void TShuffleController::DrawShuffleButton() {
    ShuffleButton1.Enabled = ButtonEnabled();
    ShuffleButton1.UpdateAndDraw();
}

void TShuffleController::MouseDown(int X, int Y, TMouseButton Button) {
    ShuffleButton1.Enabled = ButtonEnabled();
    ShuffleButton1.MouseDown(X, Y, Button);
}

void TShuffleController::MouseMove(int X, int Y) {
    ShuffleButton1.MouseMove(X, Y);
}

void TShuffleController::MouseUp(int X, int Y) {
    ShuffleButton1.Enabled = ButtonEnabled();
    ShuffleButton1.MouseUp(X, Y);
}
