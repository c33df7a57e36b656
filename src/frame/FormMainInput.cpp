// TFormMain: mouse and keyboard. Each handler routes its event by the
// current scene to the widgets, the board and the tools of that scene.
#include "frame/FormMain.h"

void TFormMain::FormMouseDown(int X, int Y, TMouseButton Button) {
    if (SceneTransition1.BlocksInput()) return;
    if (GameScene.Value() == gsMainGame) {
        RoundMouseDown(X, Y, Button);
        return;
    }
    RouteSceneMouseDown(X, Y, Button);
}

// The routing answers whether a widget under the mouse takes a click; the
// cursor is the hand then and the arrow otherwise.
void TFormMain::FormMouseMove(int X, int Y) {
    if (SceneTransition1.BlocksInput()) return;
    bool hand = false;
    if (GameScene.Value() == gsMainGame)
        RoundMouseMove(X, Y);
    else
        hand = RouteSceneMouseMove(X, Y);
    if (IPlatformWindow* window = Services().Window) {
        window->SetHandCursor(hand);
        window->SetCursorVisible(true);
    }
}

void TFormMain::FormMouseUp(int X, int Y, TMouseButton Button) {
    if (SceneTransition1.BlocksInput()) return;
    if (GameScene.Value() == gsMainGame) {
        RoundMouseUp(X, Y);
        return;
    }
    RouteSceneMouseUp(X, Y, Button);
}

// Characters: Space pauses and resumes a round that can pause; every other
// scene ignores them until its widgets take text.
void TFormMain::FormKeyPress(uint32_t Key) {
    const TGameSceneValues scene = GameScene.Value();
    if (scene != gsMainGame && scene != gsBonusStage) return;
    if (Key == 32 && RoundCanPause()) {
        Paused = !Paused;
        ApplyPaused();
    }
}

// ----- Round routing (gsMainGame) ---------------------------------------------
// The board takes presses and drags while nothing holds it: a press sets the
// drag flag first, and a move with the flag set reaches the board as a left
// press, which is how dragging onto a neighbour swaps.

// The hammer, hammered-objects and blaster effects hold the board while they
// run; they add their checks here as they join the window.
bool TFormMain::BoardTakesInput() const {
    return true;
}

void TFormMain::RoundMouseDown(int X, int Y, TMouseButton Button) {
    if (Button == mbLeft) GameBoard1.StartDrag();
    if (BoardTakesInput()) GameBoard1.MouseDown(X, Y, Button);
}

void TFormMain::RoundMouseMove(int X, int Y) {
    GameBoard1.MouseMove(X, Y);
    if (GameBoard1.Dragging() && BoardTakesInput()) GameBoard1.MouseDown(X, Y, mbLeft);
}

void TFormMain::RoundMouseUp(int X, int Y) {
    GameBoard1.MouseUp(X, Y);
}
