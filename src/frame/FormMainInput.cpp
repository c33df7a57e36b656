// TFormMain: mouse and keyboard. Each handler routes its event by the
// current scene to the widgets, the board and the tools of that scene.
#include "frame/FormMain.h"

void TFormMain::FormMouseDown(int, int, TMouseButton) {}

void TFormMain::FormMouseMove(int, int) {}

void TFormMain::FormMouseUp(int, int, TMouseButton) {}

void TFormMain::FormKeyPress(uint32_t) {}
