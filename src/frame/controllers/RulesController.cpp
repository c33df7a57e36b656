#include "frame/controllers/RulesController.h"

#include <algorithm>

#include "board/TileImages.h"
#include "engine/AudioRoutines.h"
#include "frame/FormMain.h"
#include "round/RoundScoring.h"

namespace {
// The frames the pass-through result stands before the menu returns.
constexpr int StageResultFrames = 66;
constexpr int MoneyPanelLeft = 643;
} // namespace

void TRulesController::Create() {
    TVortanImageList* images = FForm.VortanImageList1;
    TubeTimer1.VrtImgList = images;
    ProgressTube1.VrtImgList = images;
    FruitGather1.VrtImgList = images;
    ObjectiveLogo1.VrtImgList = images;
    IslandDigit1.VrtImgList = images;
    LevelDigit1.VrtImgList = images;
    GameComment1.VrtImgList = images;
    GameComment1.CenterAdjustX = 50;
    GameComment1.CenterAdjustY = -32;
    LostBoardEffect1.VrtImgList = images;
    FlowerCollection1.VrtImgList = images;
    FlowerCollection1.Visible = false;
    NewFlowerEffect1.VrtImgList = images;
    // The breaking board draws its tiles with the board's own pictures.
    LostBoardEffect1.TileDrawer = DrawWholeTile;
    PausedPulse1.Setup(100, 600, 14, 14);
    // The side panel's figures: island and level in their windows, the
    // score centred in its window, the money in the money panel's slot.
    IslandDigit1.Left = 35;
    IslandDigit1.Top = 33;
    LevelDigit1.Left = 89;
    LevelDigit1.Top = 33;
    LevelDigit1.MinDigits = 2;
    for (TJackpotScore* counter : {&Score1, &Money1}) {
        counter->VrtImgList = images;
        counter->AutoCentered = true;
        counter->ShowLeadingZeros = false;
        counter->Digits = 6;
    }
    Score1.DigitImg = "Score";
    Score1.DigitBlurImg = "ScoreBlur";
    Score1.Increment = 9;
    Score1.Left = 71;
    Score1.Top = 484;
    Money1.DigitImg = "Money";
    Money1.DigitBlurImg = "MoneyBlur";
    Money1.Increment = 3;
    Money1.Left = MoneyPanelLeft + 92;
    Money1.Top = 20;
    ProgressTube1.Visible = false;
    FruitGather1.Visible = false;

    TubeTimer1.OnAlmostTimeUp = [this] {
        GameComment1.Show(coTimeRunningOut);
        PlayMusic(12);
    };
    TubeTimer1.OnTimeUp = [this] { TimeUp(); };
    ProgressTube1.OnFull = [this] { WinRound(); };
    FruitGather1.OnComplete = [this] { WinRound(); };
    FlowerCollection1.OnFull = [this] { WinRound(); };
    NewFlowerEffect1.OnStretchingStarsEffectRequest = [](int) { PlaySound("FlowerFound"); };
    NewFlowerEffect1.OnStretchingFinished = [this](int) {
        if (!FRoundOver) Score1.Add(FlowerScore);
    };
    NewFlowerEffect1.OnRootPosQuestion = [this](int idx, TPoint& pos) {
        pos = FlowerCollection1.SlotCenter(idx);
    };
    NewFlowerEffect1.OnFlowerArrivedOnRoot = [this](int idx) { FlowerCollection1.MarkObtained(idx); };
    LostBoardEffect1.OnTimeForDialogWindow = [this] { FForm.Confirm.OpenConfirm(0); };
    GameComment1.OnWavingFinished = [this](TGameCommentType type) {
        // The round is cleared: the tiles are blown off the board.
        if (type != coGameRoundClear && type != coBossVictory) return;
        TBoardController& board = FForm.Board;
        // A hidden board keeps no selection: the tile the player had picked goes with it.
        board.GameBoard1.ClearSelection();
        board.GameBoard1.CanDraw = false;
        board.LockersAwayEffect1.UniFruitColorIndex = board.GameBoard1.UniFruitColor();
        board.LockersAwayEffect1.FlowerIdx = board.GameBoard1.LastFlowerIdx();
        board.LockersAwayEffect1.Start(board.GameBoard1.BoardData());
    };
    FForm.Board.LockersAwayEffect1.OnAboutSpreading = [this] {
        TubeTimer1.SlideOut();
        ProgressTube1.Hide();
        FruitGather1.Hide();
        FlowerCollection1.Hide();
    };
    FForm.Board.LockersAwayEffect1.OnFinished = [this] {
        FStageResultFrames = 0;
        FForm.GameScene.SetValue(gsStageResult);
    };
    FForm.Board.FallingFruits1.OnGroundHit = [this](int color, int) { GroundHit(color); };
}

void TRulesController::ResolveSizes() {
    TubeTimer1.ResolveSize();
}

void TRulesController::StartRound(const TLevelRecord& Record, int Island, int Level) {
    CurrentObjective = TGameObjective(Record.Objective);
    FRoundOver = false;
    FWinStepsRun = 0;
    SetPaused(false);
    TubeTimer1.Reset();
    TubeTimer1.Paused = true;
    TubeTimer1.Time = std::max(1, int(Record.RoundTime));
    GameComment1.Clear();
    LostBoardEffect1.Stop();

    ProgressTube1.FruitCountTarget = Record.TargetFruitCount;
    ProgressTube1.Reset();
    FruitGather1.TargetBananas = Record.TargetBananas;
    FruitGather1.TargetStrawberries = Record.TargetStrawberries;
    FruitGather1.TargetApples = Record.TargetApples;
    FruitGather1.TargetGrapes = Record.TargetGrapes;
    FruitGather1.TargetOranges = Record.TargetOranges;
    FruitGather1.TargetPlums = Record.TargetPlums;
    FruitGather1.TargetSpidersToHunt = Record.TargetSpiders;
    FruitGather1.Reset();
    FlowerCollection1.FlowerSlots = Record.FlowerSlots;
    FlowerCollection1.Reset();
    NewFlowerEffect1.Clear();

    // Only the objective's own display shows.
    ProgressTube1.Visible = CurrentObjective == goTargetFruits;
    FruitGather1.Visible = CurrentObjective == goCollectFruits || CurrentObjective == goSpiderHunt;
    if (ProgressTube1.Visible) ProgressTube1.Show();
    if (FruitGather1.Visible) FruitGather1.Show();
    FlowerCollection1.Visible = CurrentObjective == goFindFlowers;
    if (FlowerCollection1.Visible) FlowerCollection1.Show();
    ObjectiveLogo1.ObjectiveKind = CurrentObjective;
    IslandDigit1.Value = Island;
    LevelDigit1.Value = Level;
}

void TRulesController::ObjectiveStartHiding() {
    GameComment1.Show(coGo);
}

void TRulesController::RoundBegins() {
    TubeTimer1.Paused = FPaused;
    if (TubeTimer1.Phase() == TTubeTimer::tpHidden) TubeTimer1.SlideInAndStart();
}

// A round that is over counts nothing more; only codes 1..6 are fruit colours.
void TRulesController::GroundHit(int FruitColorIdx) {
    if (FRoundOver) return;
    Score1.Add(FruitScore);
    switch (CurrentObjective) {
    case goTargetFruits:
        ProgressTube1.AddOneFruit();
        break;
    case goCollectFruits:
        if (FruitColorIdx >= 1 && FruitColorIdx <= 6) FruitGather1.CountOne(FruitColorIdx);
        break;
    default:
        break;
    }
}

void TRulesController::NewFlowerFound(TPoint TilePos, int FlowerIdx) {
    NewFlowerEffect1.Start(TilePos, FlowerIdx);
}

bool TRulesController::CanAddFlower() const {
    return !NewFlowerEffect1.InFlight() && !FlowerCollection1.IsFull();
}

void TRulesController::LockerFrameCleared() {
    if (!FRoundOver) Score1.Add(LockerFrameScore);
}

void TRulesController::LockerFramesRemoved() {
    if (CurrentObjective == goClearTiles && FForm.Board.LockerFrames1.FrameCount() == 0) WinRound();
}

void TRulesController::WinRound() {
    if (FRoundOver) return;
    FForm.Shuffle.StopShuffle();
    FRoundOver = true;
    ++FWinStepsRun;
    TubeTimer1.Paused = true;
    FForm.Board.GameBoard1.CanMatch = false;
    FForm.GameScene.SetValue(gsRoundClear);
    PlayMusic(11);
    GameComment1.Show(CurrentObjective == goBeatMonster ? coBossVictory : coGameRoundClear);
}

void TRulesController::TimeUp() {
    if (FRoundOver) return;
    FForm.Shuffle.StopShuffle();
    FRoundOver = true;
    FForm.GameScene.SetValue(gsTimeUp);
    PlayMusic(13);
    TBoardController& board = FForm.Board;
    if (CurrentObjective == goClearTiles) board.LockerFrames1.ClearAll();
    board.GameBoard1.ClearSelection();
    board.GameBoard1.CanDraw = false;
    board.GameBoard1.CanMatch = false;
    LostBoardEffect1.UniFruitColorIndex = board.GameBoard1.UniFruitColor();
    LostBoardEffect1.FlowerIdx = board.GameBoard1.LastFlowerIdx();
    LostBoardEffect1.Start(board.GameBoard1.BoardData());
    GameComment1.Show(coTimeUp);
}

void TRulesController::SetPaused(bool APaused) {
    FPaused = APaused;
    const bool counting = TubeTimer1.Phase() != TTubeTimer::tpHidden;
    if (counting && !FRoundOver) TubeTimer1.Paused = APaused;
    ProgressTube1.Paused = APaused;
    if (APaused) PausedPulse1.Setup(100, 600, 14, 14);
}

void TRulesController::DrawObjectiveDisplays() {
    LostBoardEffect1.UpdateAndDraw();
    ProgressTube1.UpdateAndDraw();
    FruitGather1.UpdateAndDraw();
    FlowerCollection1.UpdateAndDraw();
}

void TRulesController::DrawCommentLayer() {
    NewFlowerEffect1.UpdateAndDraw();
    GameComment1.UpdateAndDraw();
}

void TRulesController::DrawHud() {
    TVortanImageList& images = *FForm.VortanImageList1;
    TubeTimer1.UpdateAndDraw();
    images.Draw("LeftPanel", 0, 0, 0);
    IslandDigit1.Draw();
    LevelDigit1.Draw();
    ObjectiveLogo1.UpdateAndDraw();
    FForm.Shuffle.DrawShuffleButton();
    Score1.UpdateAndDraw();
    images.Draw("MoneyPanel", MoneyPanelLeft, 0, 0);
    Money1.UpdateAndDraw();
    if (FPaused) {
        PausedPulse1.Step();
        const int alpha = std::min(PausedPulse1.RoundedValue(), 255);
        images.DrawRGBA("Paused", 387, 258, 0, 0, 0, 1, 1, 255, 255, 255, uint8_t(std::max(alpha, 0)), 0, 0);
    }
}

void TRulesController::FrameRoundClear() {
    FForm.Round.DrawRoundScene();
}

void TRulesController::FrameTimeUp() {
    FForm.Round.DrawRoundScene();
}

// The results window is not shown yet: the cleared round stands a moment and
// the menu returns.
void TRulesController::FrameStageResult() {
    FForm.Round.DrawRoundScene();
    if (++FStageResultFrames >= StageResultFrames) FForm.GameScene.SetValue(gsMenu);
}
