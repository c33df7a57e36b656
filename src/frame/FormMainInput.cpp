// TFormMain: mouse and keyboard. Each handler routes its event by the
// current scene to the widgets, the board and the tools of that scene.
#include "frame/FormMain.h"

#include "frame/FrameCursor.h"

void TFormMain::FormMouseDown(int X, int Y, TMouseButton Button) {
    if (SceneTransition1.BlocksInput()) return;
    RouteSceneMouseDown(X, Y, Button);
}

void TFormMain::FormMouseMove(int X, int Y) {
    FrameCursor = fcArrow;
    if (SceneTransition1.BlocksInput()) return;
    RouteSceneMouseMove(X, Y);
}

void TFormMain::FormMouseUp(int X, int Y, TMouseButton Button) {
    if (SceneTransition1.BlocksInput()) return;
    RouteSceneMouseUp(X, Y, Button);
}

void TFormMain::FormKeyPress(uint32_t) {}
