#pragma once
// The bonus stage: after a few fixed levels a won round leads, once the
// results have been seen, into a minute of clicking ladybugs over the
// island's empty field (gsBonusStage), announced by the objective window and
// closed by its own results in the results window (gsStageResult), before
// the level selection. The stage's money goes into the money counter as it
// is won, its tools into the player's tool counts, and the stage is marked
// played as it starts, so that leaving it half-way loses it.

#include <string>

#include "actors/AcquiredBonusLetters.h"
#include "actors/BonusAnimals.h"
#include "actors/BonusResultStats.h"
#include "actors/BonusStageManager.h"
#include "actors/BonusStageTimer.h"
#include "actors/FlowingBonusLetters.h"
#include "actors/FlowingTool.h"
#include "effects/ShineEffect.h"
#include "effects/SpriteTextEffect.h"
#include "engine/GameTypes.h"
#include "frame/GameScene.h"

class TFormMain;

class TBonusController {
public:
    explicit TBonusController(TFormMain& Form) : FForm(Form) {}

    // What a hit ladybug pays in score.
    static constexpr int ScorePerAnimal = 12;
    // Where the tools hang on the side panel (from its top-left).
    static constexpr TPoint MagicKeyHangs{32, 192}, BroomHangs{27, 227}, AerosolHangs{26, 278};

    TBonusStageManager BonusStageManager1;
    TBonusAnimals BonusAnimals1;
    TBonusStageTimer BonusStageTimer1;
    TAcquiredBonusLetters AcquiredBonusLetters1;
    TFlowingBonusLetters FlowingBonusLetters1;
    TBonusResultStats BonusResultStats1;
    TFlowingTool FlowingMagicKey1, FlowingBroom1, FlowingAerosol1;
    TShineEffect BonusShine1;
    TSpriteTextEffect HitWord1, HitWord2;

    void Create();
    void ResolveSizes();

    // The results of a won round have gone: when a bonus stage follows that
    // level and has not been played, it starts (true).
    bool StartIfDue();
    // Starts the stage after a level: it is played from now on; the objective
    // window announces it over the empty field.
    void StartStage(int Island, int Level);
    int StageIsland() const { return FIsland; }
    int StageLevel() const { return FLevel; }
    // The stage's minute of clicking runs (not its introduction or results).
    bool Playing() const;
    // The results window shows the stage's results.
    bool ResultShowing() const { return FResultShowing; }
    // Paused with the round: the clock holds, the ladybugs are hidden.
    void SetPaused(bool APaused);

    // Where a player does best to click now, in screen pixels: a letter
    // carrier, a ladybug with a bag or a tool, any ladybug; never on the side
    // panel. False while the stage takes no clicks or shows no ladybug.
    bool BestLadybugCentre(int& X, int& Y) const;

    // The stage's rules, checked every frame under the driver: the pool in
    // bounds and in valid states, each letter of the word in exactly one
    // place (still to find, flying or found), the stage's limits kept.
    // Empty when all hold.
    std::string RuleViolation() const;

    void TransitionStarting(TGameSceneValues OldScene, TGameSceneValues NewScene);
    void EnterScene(TGameSceneValues OldScene, TGameSceneValues NewScene);
    // The empty field and what plays on it (also under the objective window,
    // the in-game menu and the results).
    void DrawBonusStageScene();
    void FrameBonusStage();
    // The results window over the stage, with the stage's figures.
    void FrameStageResult();
    // The results window is in place: its sound and the money counting.
    void ResultWindowShown();

    void MouseDown(int X, int Y, TMouseButton Button);
    bool MouseMove(int X, int Y);
    void MouseUp(int X, int Y);

private:
    void AnimalHit(TPoint HitPos, TBonusKind Kind, int Amount, char Letter);
    void ToolArrived(int ToolCode);
    // The clock has run out and its comment has waved: the results.
    void StageOver();
    // The stage is left (its results seen, or the round left for the map).
    void EndStage();
    void PlaceFlowingTools();
    void DrawRoundPanel();

    TFormMain& FForm;
    int FIsland = 1, FLevel = 1;
    bool FActive = false;
    bool FResultShowing = false;
    bool FPaused = false;
};
