#pragma once
// The results of a won round: the medal by the time it took, the money bonus
// paid into the money, what is handed to the player's progress, and the
// results window of gsStageResult that shows them (sliding down over the
// cleared round, the money bonus counting up, the little fairy flying across)
// with its OK button that leaves the round.

#include <functional>

#include "board/LevelFile.h"
#include "effects/MedalShine.h"
#include "effects/VevuScoring.h"
#include "engine/GameTypes.h"
#include "frame/GameScene.h"
#include "round/ResultMedal.h"
#include "round/ResultStats.h"
#include "widgets/GameButton.h"
#include "widgets/GameMenuWindow.h"

class TFormMain;

// What a won round hands to the player's progress.
struct TRoundResult {
    int Island = 1, Level = 1;
    int PlayingTime = 1; // whole seconds, at least 1
    TMedalKind Medal = mdBronze;
    int LevelScore = 0;
    int MoneyBonus = 0; // with the combos' money
    // The playing time beats the level's stored best time (or none was stored).
    bool NewBestTime = false;
};

class TResultsController {
public:
    explicit TResultsController(TFormMain& Form) : FForm(Form) {}

    // Where the OK button sits in the results window (from its top-left).
    static constexpr int OKButtonX = 115, OKButtonY = 302;

    TGameMenuWindow StageResultWindow1;
    TResultMedal ResultMedal1;
    TResultStats ResultStats1;
    TMedalShine MedalShine1;
    TVevuScoring VevuScoring1;
    TGameButton ResultOKButton1;

    // The level's stored best time in seconds (0: none) as the round is won;
    // without an answer there is none.
    std::function<int(int Island, int Level)> OnBestTimeQuestion;
    // A won round's result for the player's progress: the time becomes the
    // level's best time when it beats it.
    std::function<void(const TRoundResult& Result)> OnRoundResult;

    void Create();
    void ResolveSizes();
    // Level start: the medal times from the round time, the counting step
    // from the island.
    void StartRound(const TLevelRecord& Record, int Island);
    // The win step: the medal is judged, the results are filled in, the money
    // bonus is paid and the result goes to the player's progress.
    void RoundWon();
    const TRoundResult& LastResult() const { return FLastResult; }

    void EnterScene(TGameSceneValues OldScene, TGameSceneValues NewScene);
    void FrameStageResult();
    void MouseDown(int X, int Y, TMouseButton Button);
    // True when the mouse is over the OK button.
    bool MouseMove(int X, int Y);
    void MouseUp(int X, int Y);
    // The results (and any garden announcement after them) are over: on to a
    // bonus stage that follows the level, or out of the round.
    void LeaveRound();

private:
    // The window moved: the medal, the figures and the button go with it.
    void PlaceWindowContents(int X, int Y);
    void WindowShown();
    void WindowHidden();

    TFormMain& FForm;
    TRoundResult FLastResult;
    TLevelKind FLevelKind = lkNormal;
};
