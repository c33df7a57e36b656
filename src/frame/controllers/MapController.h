#pragma once
// The world map (gsMap) and the level selection (gsLevelSel), and the way a
// round is reached from them and left again: the islands, the level dots of
// the shown island read from the level files and the player's best times,
// the level's information panel, their panels and buttons. The player's
// record is what they show: its island flags, last levels and best times
// are read into the components whenever a scene of theirs begins, and what
// they change goes straight back into it.

#include "effects/MedalShine.h"
#include "engine/GameTypes.h"
#include "frame/GameScene.h"
#include "progress/LevelDots.h"
#include "progress/LevelInfoPanel.h"
#include "progress/MapIslands.h"
#include "round/GameComment.h"
#include "widgets/GameButton.h"
#include "widgets/PanelMover.h"

class TFormMain;

class TMapController {
public:
    explicit TMapController(TFormMain& Form) : FForm(Form) {}

    TMapIslands MapIslands1;
    TLevelDots LevelDots1;
    TLevelInfoPanel LevelInfoPanel1;
    TMedalShine LevelMedalShine1;
    // The announcement of a newly opened island on the map.
    TGameComment MapComment1;
    // The map's money panel and corner panels; the level selection's island
    // logo, corner panels and the garden shortcut.
    TPanelMover MapMoneyPanelMover1, MapCornerLeftMover1, MapCornerRightMover1;
    TPanelMover IslandLogoMover1, LevelSelCornerLeftMover1, LevelSelCornerRightMover1, ShortcutPanelMover1;
    TGameButton MapMenuButton1, MapEnterButton1;
    TGameButton LevelSelMapButton1, LevelSelPlayButton1, QuenShortcutButton1;

    // The components are wired and every level file is read.
    void Create();
    void ResolveSizes();

    // The menu's play button: the island to go on with is selected and the
    // map comes.
    void MenuPlayPressed();
    // The round is left: its results have been seen (Won) or the play-again
    // question was answered no. The level selection of its island follows
    // while the island goes on; after its last level the next island opens.
    void RoundLeft(bool Won);

    // Panels slide out while the iris closes.
    void TransitionStarting(TGameSceneValues OldScene, TGameSceneValues NewScene);
    void LeaveScene(TGameSceneValues OldScene, TGameSceneValues NewScene);
    void EnterScene(TGameSceneValues OldScene, TGameSceneValues NewScene);
    void FrameMap();
    void FrameLevelSel();

    void MouseDown(int X, int Y, TMouseButton Button);
    // True when the mouse is over something that takes a click.
    bool MouseMove(int X, int Y);
    void MouseUp(int X, int Y);

    // Where a player clicks island N (1..6) on the map, or the dot of level
    // N of the shown island; false when that scene is not showing or there
    // is no such island or level.
    bool IslandCentre(int N, int& X, int& Y) const;
    bool DotCentre(int Level, int& X, int& Y) const;

private:
    void ReadLevelFiles();
    // The player's record into the components, and their changes back.
    void RefreshFromRecord();
    void StoreIntoRecord();
    bool IslandEnterable(int Island) const;
    void EnterSelectedIsland();
    // Loads a level and closes the iris over it; the objective window rises
    // once it has covered the screen. A level that does not load leaves
    // everything as it was.
    void StartLevel(int Island, int Level);
    void FillInfoPanel();
    void UpdateButtons();
    void DrawMapBackdrop();

    TFormMain& FForm;
    // A level is loaded and its objective window waits for the iris.
    bool FLevelStarting = false;
};
