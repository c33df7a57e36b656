/*
 * Holds a geometry row for every sliding window, panel mover and option check box, indexed by the
 * layout enums, and copies a row onto a widget on request.
 */
#include "widgets/WidgetLayout.h"

#include "widgets/GameCheckBox.h"
#include "widgets/PanelMover.h"

// Rows must stay in TWindowLayoutId order. The high-score and credits rows share one image but
// slide in from the right and from above. Only the stage-result window has its shown timer on, at
// 15000 ms.
const TWindowLayout WindowLayouts[WindowLayoutCount] = {
    {"NameListWindow", 80, 90, -380, 90, sdToRight, 60, false, 5000},
    {"AddNameWindow", 105, 258, -380, 258, sdToRight, 60, false, 5000},
    {"OptionsWindow", 217, 183, -360, 183, sdToRight, 65, false, 5000},
    {"InfoWindow", 271, 130, 800, 130, sdToLeft, 65, false, 5000},
    {"InfoWindow", 232, 145, 232, -350, sdToDown, 45, false, 5000},
    {"InGameMenuWindow", 320, 73, 320, -300, sdToDown, 45, false, 5000},
    {"StageResultWindow", 235, 119, 235, -400, sdToDown, 65, true, 15000},
    {"ShopWindow", 194, 32, 194, -400, sdToDown, 60, false, 5000},
    {"LeftPanel", 0, 0, -170, 0, sdToRight, 3, false, 5000},
    {"ConfirmWindow", 235, 226, 235, -150, sdToDown, 55, false, 5000},
};

// Rows follow TPanelLayoutId order. A step of 0 goes with an axis whose shown and hidden
// coordinates are equal, and the corner panels move 25 pixels on both axes.
const TPanelLayout PanelLayouts[PanelLayoutCount] = {
    {529, 0, 529, 20, 0, 1},    // menu top panel
    {0, 0, 0, -20, 0, 1},       // welcome panel
    {643, 0, 643, -25, 0, 1},   // money panel on the map and island
    {643, 0, 643, -70, 0, 1},   // money panel in a round
    {0, 0, 0, -25, 0, 1},       // island logo / level selection top panel
    {0, 519, -25, 544, 1, 1},   // lower-left corner panels
    {675, 519, 700, 544, 1, 1}, // lower-right corner panels
    {262, 567, 262, 597, 0, 1}, // island bottom panel
    {313, 556, 313, 581, 0, 1}, // level-selection shortcut panel
    {122, 3, 122, -16, 0, 1},   // trophy room panel
};

const TCheckBoxLayout CheckBoxLayouts[CheckBoxLayoutCount] = {
    {"CheckBoxMusic", 76, 24, 65, 78, false},
    {"CheckBoxSound", 56, 24, 85, 46, false},
    {"CheckBoxFullscreen", 112, 24, 29, 108, false},
    {"CheckBoxTutorial", 93, 24, 168, 108, true},
};

// Copies geometry only: phase, position, Tag and callbacks are left as they are.
void ApplyWindowLayout(TGameMenuWindow& Window, TWindowLayoutId Id) {
    const TWindowLayout& l = WindowLayouts[Id];
    Window.WindowImg = l.WindowImg;
    Window.Left = l.Left;
    Window.Top = l.Top;
    Window.HidingXPos = l.HidingXPos;
    Window.HidingYPos = l.HidingYPos;
    Window.ShowDir = l.ShowDir;
    Window.MoveStep = l.MoveStep;
    Window.ShownTimerEnabled = l.ShownTimerEnabled;
    Window.ShownTimeToTriggerEvent = l.ShownTimeToTriggerEvent;
}

void ApplyPanelLayout(TPanelMover& Mover, TPanelLayoutId Id) {
    const TPanelLayout& l = PanelLayouts[Id];
    Mover.Place(l.Left, l.Top, l.HideLeft, l.HideTop, l.HorzStep, l.VertStep);
}

// The offsets are not applied here; they stay in the table for the owner to read.
void ApplyCheckBoxLayout(TGameCheckBox& Box, TCheckBoxLayoutId Id) {
    const TCheckBoxLayout& l = CheckBoxLayouts[Id];
    Box.ImageName = l.ImageName;
    Box.Width = l.Width;
    Box.Height = l.Height;
    Box.Checked = l.Checked;
}
