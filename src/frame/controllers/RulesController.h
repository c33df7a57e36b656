#pragma once
// The rules of a round: its objective and what counts towards it, the round
// timer, the round comment, the head-up display, and how the round is won
// (gsRoundClear, lockers away, gsStageResult) or lost (gsTimeUp, the board
// breaking up, the play-again question); the score, the money and the combos
// a round earns.

#include <functional>

#include "board/LevelFile.h"
#include "effects/LostBoardEffect.h"
#include "effects/MoneyEffect.h"
#include "engine/GameTypes.h"
#include "frame/GameScene.h"
#include "round/Combos.h"
#include "round/FlowerCollection.h"
#include "round/FlowingMoneyIcon.h"
#include "round/FruitGather.h"
#include "round/GameComment.h"
#include "round/InfoDigit.h"
#include "round/JackpotScore.h"
#include "round/NewFlowerEffect.h"
#include "round/ObjectiveLogo.h"
#include "round/ProgressTube.h"
#include "round/TubeTimer.h"
#include "widgets/GameButton.h"
#include "widgets/GameMenuWindow.h"
#include "widgets/PanelMover.h"
#include "widgets/ValueUpDown.h"

class TFormMain;

class TRulesController {
public:
    explicit TRulesController(TFormMain& Form) : FForm(Form) {}

    TTubeTimer TubeTimer1;
    TProgressTube ProgressTube1;
    TFruitGather FruitGather1;
    TFlowerCollection FlowerCollection1;
    TNewFlowerEffect NewFlowerEffect1;
    TObjectiveLogo ObjectiveLogo1;
    TInfoDigit IslandDigit1, LevelDigit1;
    TJackpotScore Score1, Money1;
    TGameComment GameComment1;
    // The flower-name comment: a found flower's name while it stretches.
    TGameComment GameComment2;
    TLostBoardEffect LostBoardEffect1;
    TValueUpDown PausedPulse1;
    TCombos Combos1;
    TMoneyEffect MoneyEffect1;
    TFlowingMoneyIcon FlowingMoneyIcon1;
    // The side panel ("LeftPanel") slides in from the left and carries the
    // island and level numbers, the objective logo, the shuffle button, the
    // score and the menu button; the money panel drops in from above.
    TGameMenuWindow SidePanel1;
    TPanelMover MoneyPanelMover1;
    TGameButton MenuButton1;

    TGameObjective CurrentObjective = goTargetFruits;

    // Asked when a round is won, before anything else: a trophy earned on the
    // way is announced first, and its announcement resumes the win with
    // ResumeDeferredWin. Without an answer no trophy waits.
    std::function<bool()> OnTrophyWaitingQuestion;

    void Create();
    void ResolveSizes();
    // Round start from the level's record: the timer, the objective's display
    // and its targets start afresh, the win step may run again.
    void StartRound(const TLevelRecord& Record, int Island, int Level);
    // The objective window starts hiding: the round comment says go.
    void ObjectiveStartHiding();
    // The objective window has gone: the timer slides in and counts.
    void RoundBegins();
    // A collected fruit landed (colour 1..6, or a special code).
    void GroundHit(int FruitColorIdx);
    // The board collected a flower tile: the flower rises and flies to its
    // planter, where it counts.
    void NewFlowerFound(TPoint TilePos, int FlowerIdx);
    // The board asks before it places a flower: none in flight, the
    // collection not full.
    bool CanAddFlower() const;
    TFlowerIdxSet UnobtainedFlowers() const { return FlowerCollection1.UnobtainedFlowers(); }
    // A locker frame was cleared: it scores.
    void LockerFrameCleared();
    // Locker frames were cleared; the last one wins a clear-tiles round.
    void LockerFramesRemoved();
    // A grouped-fruits request that asks for the combo check (a swap or a
    // popped uni-fruit): the combos look at the group.
    void CheckCombos(const TBoardData& Data, const TSimpleObjectArray& Grouped, TPoint SwappedTilePos);
    // Every objective's win signal comes here; it acts once per round.
    void WinRound();
    // A trophy announcement held the win back and has finished: the win goes on.
    void ResumeDeferredWin();
    bool WinDeferred() const { return FWinDeferred; }
    void TimeUp();
    void SetPaused(bool APaused);

    bool RoundOver() const { return FRoundOver; }
    int WinStepsRun() const { return FWinStepsRun; }
    // The fruit points of this round (combos and bonuses not counted).
    int LevelScore() const { return FLevelScore; }

    // The side panel's top-left: what it carries moves with it.
    int SidePanelX() const { return SidePanel1.X(); }
    int SidePanelY() const { return SidePanel1.Y(); }
    // The side panel and the money panel leave (the round is left).
    void HideHud();
    // A scene away from the round (the menu, the map, the level selection):
    // the panels are gone, and the next round slides them in again.
    void EnterScene(TGameSceneValues OldScene, TGameSceneValues NewScene);
    // The menu button takes the round's presses; the hand shows over it.
    void HudMouseDown(int X, int Y, TMouseButton Button);
    void HudMouseMove(int X, int Y);
    void HudMouseUp(int X, int Y);
    bool HudHandCursor() const { return MenuButton1.HandCursor(); }

    // The round's displays below the pipeline's effects, and the head-up
    // display over them.
    void DrawObjectiveDisplays();
    void DrawCommentLayer();
    void DrawHud();
    // The won and the lost round play out over the round scene.
    void FrameRoundClear();
    void FrameTimeUp();

private:
    void RunWinStep();
    void ComboArrived(TComboItemKind Kind, int MatchXCount, TPoint Pos);
    void FlowerStretching(int FlowerIdx);
    // The side panel moved: its figures, logo and button go with it.
    void PlaceSidePanelContents(int X, int Y);

    TFormMain& FForm;
    // No round is running until the first one starts.
    bool FRoundOver = true;
    bool FPaused = false;
    bool FWinDeferred = false;
    int FWinStepsRun = 0;
    int FLevelScore = 0;
};
