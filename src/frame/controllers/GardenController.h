#pragma once
// The heroine's island garden (gsQuennaIsland): the garden itself with its
// placed objects, drifting clouds, butterflies and fairies, the small
// heroine and her balloon, the progress tube, the island's five panels with
// the shop button and the way back; the same garden behind the main menu;
// and the announcement, after a won round, of the item the level has made
// available. The player's record holds the shop's flags, the placed objects
// and the announced levels: they are read into the components whenever the
// garden is shown anew, and written back whenever they change.

#include <string>

#include "effects/GardenCreatures.h"
#include "effects/MovingClouds.h"
#include "engine/GameTypes.h"
#include "frame/GameScene.h"
#include "progress/PlantAnnouncer.h"
#include "progress/QuenProgressTube.h"
#include "progress/QuennaBalloon.h"
#include "progress/QuennaIslandObjects.h"
#include "widgets/GameButton.h"
#include "widgets/PanelMover.h"

class TFormMain;

class TGardenController {
public:
    explicit TGardenController(TFormMain& Form) : FForm(Form) {}

    // Where the small heroine stands in her garden (the menu's too), and her
    // balloon beside her.
    static constexpr int HeroineX = 455, HeroineY = 428;
    static constexpr int BalloonLeft = 368, BalloonTop = 398;

    TQuennaIslandObjects QuennaIslandObjects1;
    TGardenCreatures GardenCreatures1;
    TMovingClouds GardenClouds1;
    TQuenProgressTube QuenProgressTube1;
    TQuennaBalloon QuennaBalloon1;
    TPlantAnnouncer PlantAnnouncer1;
    // The island's logo and money panels at the top, the corner panels with
    // the shop button and the way back, and the bottom panel with the tube.
    TPanelMover LogoMover1, MoneyMover1, CornerLeftMover1, CornerRightMover1, BottomMover1;
    TGameButton ShopButton1, IslandPlayButton1;
    // Where the way back leads: 0 the map, 2 the level selection.
    int IslandReturn = 0;

    void Create();
    void ResolveSizes();

    // The ways in: the map's island 6, the level selection's shortcut.
    void EnterFromMap();
    void EnterFromLevelSel();
    // A won round of (Island, Level): the items of the levels up to it become
    // available in the shop (before the player's file is written).
    void RoundWon(int Island, int Level);
    // The full-money switch: every item of the shop is for sale.
    void MakeEverythingAvailable();
    // After the results: announces the item the level made available, if it
    // is new; true when the announcement shows (the round is left when it
    // has gone), false when the round may be left at once.
    bool AnnouncePlant(int Island, int Level);

    // The player's record into the components, and their state back.
    void RefreshFromRecord();
    void StoreIntoRecord();
    // The garden's completeness, 0..100.
    int GardenPercentage() const;
    // The shop bought an item: it is placed, the heroine cheers a completed
    // kind, the tube fills and the creatures come.
    void ItemBought(TQuennaIslandItemType Type, int GroupIdx);
    // The five panels slide out (further for the shop) and back in.
    void HidePanels(bool ForShop);
    void ShowPanels();

    void TransitionStarting(TGameSceneValues OldScene, TGameSceneValues NewScene);
    void LeaveScene(TGameSceneValues OldScene, TGameSceneValues NewScene);
    void EnterScene(TGameSceneValues OldScene, TGameSceneValues NewScene);
    void FrameQuennaIsland();
    // The island under the shop window or a trophy announcement.
    void DrawIslandScene();
    // The garden behind the main menu: no glow on new objects, no panels.
    void DrawMenuBackdrop();
    // The announcement over the results.
    void DrawPlantAnnouncer();

    void MouseDown(int X, int Y, TMouseButton Button);
    bool MouseMove(int X, int Y);
    void MouseUp(int X, int Y);

private:
    void PlacePanels(bool ForShop);
    // The garden and what lives in it, without the panels.
    void DrawGarden(bool Island);
    void DrawSmallHeroine();
    void RefreshCreatures();
    void CommentOrGreet(bool Greet);

    TFormMain& FForm;
    // The player whose garden the components hold.
    std::string FGardenPlayer;
};
