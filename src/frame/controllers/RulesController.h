#pragma once
// The rules of a round: its objective and what counts towards it, the round
// timer, the round comment, the head-up display, and how the round is won
// (gsRoundClear, lockers away, gsStageResult) or lost (gsTimeUp, the board
// breaking up, the play-again question).

#include "board/LevelFile.h"
#include "effects/LostBoardEffect.h"
#include "engine/GameTypes.h"
#include "round/FlowerCollection.h"
#include "round/FruitGather.h"
#include "round/GameComment.h"
#include "round/InfoDigit.h"
#include "round/JackpotScore.h"
#include "round/NewFlowerEffect.h"
#include "round/ObjectiveLogo.h"
#include "round/ProgressTube.h"
#include "round/TubeTimer.h"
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
    TLostBoardEffect LostBoardEffect1;
    TValueUpDown PausedPulse1;

    TGameObjective CurrentObjective = goTargetFruits;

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
    // Every objective's win signal comes here; it acts once per round.
    void WinRound();
    void TimeUp();
    void SetPaused(bool APaused);

    bool RoundOver() const { return FRoundOver; }
    int WinStepsRun() const { return FWinStepsRun; }

    // The round's displays below the pipeline's effects, and the head-up
    // display over them.
    void DrawObjectiveDisplays();
    void DrawCommentLayer();
    void DrawHud();
    // The won and the lost round play out over the round scene.
    void FrameRoundClear();
    void FrameTimeUp();
    void FrameStageResult();

private:
    TFormMain& FForm;
    // No round is running until the first one starts.
    bool FRoundOver = true;
    bool FPaused = false;
    int FWinStepsRun = 0;
    int FStageResultFrames = 0;
};
