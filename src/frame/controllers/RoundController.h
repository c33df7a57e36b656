#pragma once
// A round: starting it from its level file, the objective window that
// announces it, the round scene, the pause, and the round's input.

#include <cstdint>

#include "board/LevelFile.h"
#include "engine/GameTypes.h"
#include "progress/ObjectiveInfo.h"

class TFormMain;

class TRoundController {
public:
    explicit TRoundController(TFormMain& Form) : FForm(Form) {}

    TObjectiveInfo ObjectiveInfo1;
    // Debug switch of two special player names: every level trivially short.
    bool QuickLevels = false;
    // The current player's tutorial switch: island 1 level 1 presets its fruits.
    bool TutorialEnabled = true;

    void Create();
    void ResolveSizes();
    // Starts the round of a level. A missing or damaged file shows its message
    // and changes nothing (false).
    bool StartLevel(int Island, int Level);
    // The round's level starts again from its file, announced by the
    // objective window (play again, the in-game menu's restart). A missing
    // or damaged file changes nothing (false).
    bool PlayAgain();
    // Announces a round: the objective window rises over the round scene.
    void ShowObjectiveInfo(int Island, int Level, TGameObjective Objective);

    // The round's level record as read from its file; the tutorial restores
    // a raised chance from it.
    const TLevelRecord& LevelRecord() const { return FLevelRecord; }
    int RoundIsland() const { return FRoundIsland; }
    int RoundLevel() const { return FRoundLevel; }
    TGameObjective RoundObjective() const { return FRoundObjective; }

    // The round can pause in gsMainGame, gsObjectiveInfo and a bonus stage
    // being played; paused, the objective window holds still.
    bool RoundCanPause() const;
    bool Paused() const { return FPaused; }
    // Pausing holds the round timer and the progress tube, and the board
    // takes no swaps.
    void SetPaused(bool APaused);

    // The round scene: the island's background, the board and the effects.
    void DrawRoundScene();
    void FrameMainGame();
    void FrameObjectiveInfo();

    void MouseDown(int X, int Y, TMouseButton Button);
    void MouseMove(int X, int Y);
    void MouseUp(int X, int Y);
    // A press while the objective window is up: it leaves at once.
    void ObjectiveMouseDown();
    // Space pauses and resumes a round that can pause; Escape presses the
    // menu button.
    void KeyPress(uint32_t Key);

private:
    TFormMain& FForm;
    TLevelRecord FLevelRecord;
    int FRoundIsland = 1, FRoundLevel = 1;
    TGameObjective FRoundObjective = goTargetFruits;
    bool FPaused = false;
};
