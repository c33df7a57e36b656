#include "frame/controllers/RulesController.h"

#include <algorithm>

#include <string>

#include "board/TileImages.h"
#include "engine/AudioRoutines.h"
#include "engine/GameTexts.h"
#include "frame/FormMain.h"
#include "round/RoundScoring.h"
#include "widgets/WidgetLayout.h"

namespace {
// What the side panel carries, from its top-left: the island and level
// numbers in their windows, the objective logo in its recess, the score
// centred in its window, the menu button in its place.
constexpr TPoint ShuffleButtonAt{26, 369};
constexpr TPoint IslandDigitAt{35, 33}, LevelDigitAt{89, 33}, ObjectiveLogoAt{46, 78}, ScoreAt{71, 484},
    MenuButtonAt{41, 548};
// The money counter's centre in the money panel's slot.
constexpr TPoint MoneyAt{92, 20};
// A found flower stretches over the middle of the board: stars rise there.
constexpr TPoint FlowerStarTiles[] = {{5, 3}, {5, 4}, {6, 3}, {6, 4}};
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
    Money1.DigitImg = "Money";
    Money1.DigitBlurImg = "MoneyBlur";
    Money1.Increment = 3;
    // The side panel and the money panel rest hidden until a round starts;
    // what they carry follows them.
    SidePanel1.VrtImgList = images;
    ApplyWindowLayout(SidePanel1, wlLeftPanel);
    SidePanel1.OnPosUpdate = [this](int X, int Y) { PlaceSidePanelContents(X, Y); };
    SidePanel1.HideAtOnce();
    ApplyPanelLayout(MoneyPanelMover1, plMoneyRound);
    MoneyPanelMover1.OnPosUpdate = [this](int X, int Y) {
        Money1.Left = X + MoneyAt.X;
        Money1.Top = Y + MoneyAt.Y;
    };
    MoneyPanelMover1.HideAtOnce();
    MoneyPanelMover1.Update();
    MenuButton1.VrtImgList = images;
    MenuButton1.ImageName = "InGameMenuButton";
    MenuButton1.OnClick = [this] { FForm.InGameMenu.OpenMenu(); };
    // The flower-name comment: smaller letters, closer together, a shorter wave.
    GameComment2.VrtImgList = images;
    GameComment2.WavingTime = 1500;
    GameComment2.CenterAdjustX = 50;
    GameComment2.CenterAdjustY = 25;
    GameComment2.AdditionalHorzSpace = 4;
    GameComment2.LetterSizeRatio = 0.6;
    GameComment2.ShiftAdjListKind = slShorter;
    Combos1.VrtImgList = images;
    Combos1.OnAComboArrive = [this](TComboItemKind kind, int count, TPoint pos) {
        ComboArrived(kind, count, pos);
    };
    MoneyEffect1.VrtImgList = images;
    MoneyEffect1.ScaleFactor = 0.7f;
    FlowingMoneyIcon1.VrtImgList = images;
    // A money bag reaching the panel pays its amount, the last 15 counted.
    FlowingMoneyIcon1.OnArrive = [this](int amount) {
        PlaySound("ToolAcquired");
        Money1.AddPartly(amount, 15);
    };
    PlaceSidePanelContents(SidePanel1.Left, SidePanel1.Top);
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
    NewFlowerEffect1.OnStretchingStarsEffectRequest = [this](int idx) { FlowerStretching(idx); };
    NewFlowerEffect1.OnStretchingFinished = [this](int) {
        if (!FRoundOver) Score1.Add(FlowerScore);
    };
    NewFlowerEffect1.OnRootPosQuestion = [this](int idx, TPoint& pos) {
        pos = FlowerCollection1.SlotCenter(idx);
    };
    NewFlowerEffect1.OnFlowerArrivedOnRoot = [this](int idx) { FlowerCollection1.MarkObtained(idx); };
    LostBoardEffect1.OnTimeForDialogWindow = [this] { FForm.Confirm.OpenConfirm(0); };
    GameComment1.OnWavingFinished = [this](TGameCommentType type) {
        if (type == coGo) FForm.Bosses.RoundGo();
        // The round is cleared: the tiles are blown off the board.
        if (type != coGameRoundClear && type != coBossVictory) return;
        FForm.Worms.BanAll();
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
    FForm.Board.LockersAwayEffect1.OnFinished = [this] { FForm.GameScene.SetValue(gsStageResult); };
    // Every landed fruit counts for the round and pours a drop into the shuffle button.
    FForm.Board.FallingFruits1.OnGroundHit = [this](int color, int) {
        GroundHit(color);
        FForm.Shuffle.ShuffleButton1.AddFruit();
        FForm.Worms.FruitLanded();
    };
}

void TRulesController::ResolveSizes() {
    TubeTimer1.ResolveSize();
    MenuButton1.ResolveSize();
}

void TRulesController::PlaceSidePanelContents(int X, int Y) {
    FForm.Shuffle.PlaceButton(X + ShuffleButtonAt.X, Y + ShuffleButtonAt.Y);
    IslandDigit1.Left = X + IslandDigitAt.X;
    IslandDigit1.Top = Y + IslandDigitAt.Y;
    LevelDigit1.Left = X + LevelDigitAt.X;
    LevelDigit1.Top = Y + LevelDigitAt.Y;
    ObjectiveLogo1.Left = X + ObjectiveLogoAt.X;
    ObjectiveLogo1.Top = Y + ObjectiveLogoAt.Y;
    Score1.Left = X + ScoreAt.X;
    Score1.Top = Y + ScoreAt.Y;
    MenuButton1.SetPosition(X + MenuButtonAt.X, Y + MenuButtonAt.Y);
}

void TRulesController::StartRound(const TLevelRecord& Record, int Island, int Level) {
    CurrentObjective = TGameObjective(Record.Objective);
    FRoundOver = false;
    FWinDeferred = false;
    FWinStepsRun = 0;
    FLevelScore = 0;
    SetPaused(false);
    TubeTimer1.Reset();
    TubeTimer1.Paused = true;
    TubeTimer1.Time = std::max(1, int(Record.RoundTime));
    GameComment1.Clear();
    GameComment2.Clear();
    LostBoardEffect1.Stop();
    Combos1.Clear();
    Combos1.FruitColorCount = Record.FruitColorCount;
    Combos1.MoneyPerFruitCombo = MoneyPerFruitComboForIsland(Island);
    MoneyEffect1.Clear();
    // The panels slide in under the objective window; a panel already in
    // place (the round played again) stays.
    if (SidePanel1.Phase() == mwHidden || SidePanel1.Phase() == mwHiding) SidePanel1.Show();
    if (MoneyPanelMover1.Phase() == pmHidden || MoneyPanelMover1.Phase() == pmHiding) MoneyPanelMover1.Show();
    FForm.Results.StartRound(Record, Island);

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
    FLevelScore = SaturatingAdd(FLevelScore, FruitScore);
    Combos1.CountLandedFruit(FruitColorIdx);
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

void TRulesController::CheckCombos(const TBoardData& Data, const TSimpleObjectArray& Grouped,
                                   TPoint SwappedTilePos) {
    if (!FRoundOver) Combos1.CheckGroup(Data, Grouped, SwappedTilePos);
}

// An arriving combo pays its score at once; its money waits in the combos'
// TotalMoneyBonus and is paid with the money bonus of a won round.
void TRulesController::ComboArrived(TComboItemKind Kind, int MatchXCount, TPoint Pos) {
    if (FRoundOver) return;
    Score1.Add(Combos1.ArrivalScore(Kind, MatchXCount));
    const int money = Combos1.ArrivalMoney(Kind, MatchXCount);
    Combos1.AddToMoneyBonus(money);
    const TPoint at = TCombos::MoneyEffectPos(Kind, Pos);
    MoneyEffect1.Show(money, at.X, at.Y);
}

// The found flower stretches over the board: its sound, stars around it and
// its name.
void TRulesController::FlowerStretching(int FlowerIdx) {
    PlaySound("FlowerFound");
    for (TPoint tile : FlowerStarTiles) FForm.Board.StarsEffect1.Start(tile);
    if (FlowerIdx >= 1 && FlowerIdx <= 6)
        GameComment2.ShowText(GameText("Flowers.Flower" + std::to_string(FlowerIdx)));
}

void TRulesController::WinRound() {
    if (FRoundOver || FWinDeferred) return;
    if (OnTrophyWaitingQuestion && OnTrophyWaitingQuestion()) {
        FWinDeferred = true;
        return;
    }
    RunWinStep();
}

void TRulesController::ResumeDeferredWin() {
    if (!FWinDeferred) return;
    FWinDeferred = false;
    RunWinStep();
}

// Once per round: the round is over, the clock stops, the board matches no
// more; the results are judged and paid, and the round-clear comment waves.
void TRulesController::RunWinStep() {
    if (FRoundOver) return;
    FForm.Shuffle.StopShuffle();
    FRoundOver = true;
    ++FWinStepsRun;
    TubeTimer1.Paused = true;
    FForm.Board.GameBoard1.CanMatch = false;
    FForm.Results.RoundWon();
    FForm.GameScene.SetValue(gsRoundClear);
    PlayMusic(11);
    GameComment1.Show(CurrentObjective == goBeatMonster ? coBossVictory : coGameRoundClear);
}

void TRulesController::TimeUp() {
    if (FRoundOver) return;
    FForm.Shuffle.StopShuffle();
    FRoundOver = true;
    FForm.Bosses.TimeUp();
    FForm.GameScene.SetValue(gsTimeUp);
    PlayMusic(13);
    FForm.Worms.BanAll();
    TBoardController& board = FForm.Board;
    if (CurrentObjective == goClearTiles) board.LockerFrames1.ClearAll();
    board.GameBoard1.ClearSelection();
    // A swap under way goes no further: its tiles stay where they stood and
    // break up with the rest of the board.
    board.SwapEffect1.ClearAll();
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y)
            if (board.GameBoard1.TileState(X, Y) == tsSwapping) board.GameBoard1.SetTileState(X, Y, tsFree);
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
    GameComment2.UpdateAndDraw();
}

void TRulesController::HideHud() {
    SidePanel1.Hide();
    MoneyPanelMover1.Hide();
}

void TRulesController::EnterScene(TGameSceneValues, TGameSceneValues NewScene) {
    if (NewScene != gsMenu && NewScene != gsMap && NewScene != gsLevelSel) return;
    SidePanel1.HideAtOnce();
    MoneyPanelMover1.HideAtOnce();
}

void TRulesController::HudMouseDown(int X, int Y, TMouseButton Button) {
    MenuButton1.MouseDown(X, Y, Button);
}

void TRulesController::HudMouseMove(int X, int Y) {
    MenuButton1.MouseMove(X, Y);
}

void TRulesController::HudMouseUp(int X, int Y) {
    MenuButton1.MouseUp(X, Y);
}

// The money floating up and the combos, the timer, then the side panel with
// what it carries, the money panel and the pause sign over everything.
void TRulesController::DrawHud() {
    TVortanImageList& images = *FForm.VortanImageList1;
    // Like the board's effects, the combos and the money floating up stand
    // hidden while paused: a combo arriving then would pay during the pause.
    if (!FPaused) {
        MoneyEffect1.UpdateAndDraw();
        Combos1.UpdateAndDraw();
    }
    TubeTimer1.UpdateAndDraw();
    if (!FPaused) FForm.Bosses.DrawAbsorbedEnergy();
    SidePanel1.UpdateAndDraw();
    if (!SidePanel1.IsHidden()) {
        IslandDigit1.Draw();
        LevelDigit1.Draw();
        ObjectiveLogo1.UpdateAndDraw();
        FForm.Shuffle.DrawShuffleButton();
        Score1.UpdateAndDraw();
        MenuButton1.UpdateAndDraw();
    }
    MoneyPanelMover1.Update();
    if (MoneyPanelMover1.Phase() != pmHidden) {
        images.Draw("MoneyPanel", float(MoneyPanelMover1.X()), float(MoneyPanelMover1.Y()), 0);
        Money1.UpdateAndDraw();
    }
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
