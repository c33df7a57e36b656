// TFormMain: mouse and keyboard. Each handler dispatches its event by the
// current scene to the controller that routes that scene's input; while the
// scene transition covers the screen the mouse reaches nothing.
#include "frame/FormMain.h"

// A press while the transition blocks input is dropped, not held for later. Scenes without a case
// here, such as the story, trophies or help, ignore the press. The map and the level selection
// share one controller, as do the profile scenes and the options scenes.
void TFormMain::FormMouseDown(int X, int Y, TMouseButton Button) {
    if (SceneTransition1.BlocksInput()) return;
    switch (GameScene.Value()) {
    case gsCompanyLogos:
        Start.LogosMouseDown();
        break;
    case gsSplash:
        Start.SplashClick();
        break;
    case gsMenu:
        Menu.MouseDown(X, Y, Button);
        break;
    case gsMainGame:
        Round.MouseDown(X, Y, Button);
        break;
    case gsBonusStage:
        Bonus.MouseDown(X, Y, Button);
        break;
    case gsObjectiveInfo:
        // One click on the objective window goes first to the round and then to the HUD, so both
        // see the same press.
        Round.ObjectiveMouseDown();
        Rules.HudMouseDown(X, Y, Button);
        break;
    case gsInGameMenu:
        InGameMenu.MouseDown(X, Y, Button);
        break;
    case gsMap:
    case gsLevelSel:
        Map.MouseDown(X, Y, Button);
        break;
    case gsStageResult:
        Results.MouseDown(X, Y, Button);
        break;
    case gsQuennaIsland:
        Garden.MouseDown(X, Y, Button);
        break;
    case gsShopItems:
        Shop.MouseDown(X, Y, Button);
        break;
    case gsConfirmWindow:
        Confirm.MouseDown(X, Y, Button);
        break;
    case gsPlayerSelect:
    case gsAddPlayer:
    case gsAddInitialPlayer:
        Profiles.MouseDown(X, Y, Button);
        break;
    case gsOptions:
    case gsInGameOptions:
    case gsHighScores:
    case gsCredits:
        Options.MouseDown(X, Y, Button);
        break;
    default:
        break;
    }
}

// The routing answers whether a widget under the mouse takes a click; the
// cursor is the hand then and the arrow otherwise.
void TFormMain::FormMouseMove(int X, int Y) {
    // Returning here also skips the cursor update below, so the cursor keeps the shape it had on
    // the last move made outside the transition.
    if (SceneTransition1.BlocksInput()) return;
    bool hand = false;
    switch (GameScene.Value()) {
    case gsMenu:
        hand = Menu.MouseMove(X, Y);
        break;
    case gsMainGame:
        // The round's own answer is not used: in the main game the hand comes from the HUD alone,
        // read after the round has seen the move.
        Round.MouseMove(X, Y);
        hand = Rules.HudHandCursor();
        break;
    case gsBonusStage:
        hand = Bonus.MouseMove(X, Y);
        break;
    case gsObjectiveInfo:
        Rules.HudMouseMove(X, Y);
        hand = Rules.HudHandCursor();
        break;
    case gsInGameMenu:
        hand = InGameMenu.MouseMove(X, Y);
        break;
    case gsStageResult:
        hand = Results.MouseMove(X, Y);
        break;
    case gsQuennaIsland:
        hand = Garden.MouseMove(X, Y);
        break;
    case gsShopItems:
        hand = Shop.MouseMove(X, Y);
        break;
    case gsMap:
    case gsLevelSel:
        hand = Map.MouseMove(X, Y);
        break;
    case gsConfirmWindow:
        hand = Confirm.MouseMove(X, Y);
        break;
    case gsPlayerSelect:
    case gsAddPlayer:
    case gsAddInitialPlayer:
        hand = Profiles.MouseMove(X, Y);
        break;
    case gsOptions:
    case gsInGameOptions:
    case gsHighScores:
    case gsCredits:
        hand = Options.MouseMove(X, Y);
        break;
    default:
        break;
    }
    // Every routed move sets the cursor, so a scene in the default case always gets the arrow, and
    // the cursor is shown again on each move.
    FServices.Window->SetHandCursor(hand);
    FServices.Window->SetCursorVisible(true);
}

// The button is not passed on. The company logos and the splash have no release handler here, so
// only the press reaches them.
void TFormMain::FormMouseUp(int X, int Y, TMouseButton) {
    if (SceneTransition1.BlocksInput()) return;
    switch (GameScene.Value()) {
    case gsMenu:
        Menu.MouseUp(X, Y);
        break;
    case gsMainGame:
        Round.MouseUp(X, Y);
        break;
    case gsBonusStage:
        Bonus.MouseUp(X, Y);
        break;
    case gsObjectiveInfo:
        Rules.HudMouseUp(X, Y);
        break;
    case gsInGameMenu:
        InGameMenu.MouseUp(X, Y);
        break;
    case gsStageResult:
        Results.MouseUp(X, Y);
        break;
    case gsQuennaIsland:
        Garden.MouseUp(X, Y);
        break;
    case gsShopItems:
        Shop.MouseUp(X, Y);
        break;
    case gsMap:
    case gsLevelSel:
        Map.MouseUp(X, Y);
        break;
    case gsConfirmWindow:
        Confirm.MouseUp(X, Y);
        break;
    case gsPlayerSelect:
    case gsAddPlayer:
    case gsAddInitialPlayer:
        Profiles.MouseUp(X, Y);
        break;
    case gsOptions:
    case gsInGameOptions:
    case gsHighScores:
    case gsCredits:
        Options.MouseUp(X, Y);
        break;
    default:
        break;
    }
}

// Typed characters reach the round (Space pauses and resumes it) and the
// name entry; everywhere else they are ignored.
void TFormMain::FormKeyPress(uint32_t Key) {
    // The two tests are independent. The bonus stage sends its keys to the round, not to a bonus
    // controller.
    const TGameSceneValues scene = GameScene.Value();
    if (scene == gsMainGame || scene == gsBonusStage) Round.KeyPress(Key);
    if (scene == gsAddPlayer || scene == gsAddInitialPlayer) Profiles.KeyPress(Key);
}

// Among the live buttons of this image list that have this image name and are visible and enabled,
// keeps the one with the latest draw stamp after FButtonDrawMark and writes its centre. For
// example, Left 100 and Width 41 give X = 100 + 41 / 2 = 120. Returns false and leaves X and Y
// untouched when no such button was drawn after the mark. On equal stamps the first button visited
// stays, since the test is strictly greater.
bool TFormMain::VisibleButtonCentre(const std::string& Image, int& X, int& Y) const {
    uint64_t topmost = FButtonDrawMark;
    TGameButton::ForEachLive([&](const TGameButton& b) {
        if (b.VrtImgList != VortanImageList1 || b.ImageName != Image || !b.Visible || !b.Enabled ||
            b.DrawnAt() <= topmost)
            return;
        topmost = b.DrawnAt();
        X = b.Left + b.Width / 2;
        Y = b.Top + b.Height / 2;
    });
    return topmost > FButtonDrawMark;
}
