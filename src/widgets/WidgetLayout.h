#pragma once
// Where the game's sliding windows, panels and option check boxes stand:
// every instance's geometry in one place, applied when the main window
// creates the widgets.

#include "widgets/GameMenuWindow.h"

class TPanelMover;
class TGameCheckBox;

enum TWindowLayoutId {
    wlNameList,
    wlAddName,
    wlOptions,
    wlHighScores,
    wlCredits,
    wlInGameMenu,
    wlStageResult,
    wlShop,
    wlLeftPanel,
    wlConfirm,
    WindowLayoutCount
};

struct TWindowLayout {
    const char* WindowImg;
    int Left, Top;
    int HidingXPos, HidingYPos; // only the coordinate on the axis of motion matters
    TShowDir ShowDir;
    int MoveStep;
    bool ShownTimerEnabled;
    int ShownTimeToTriggerEvent;
};

enum TPanelLayoutId {
    plMenuTop,
    plWelcome,
    plMoneyMapIsland,
    plMoneyRound,
    plTopLogo,
    plCornerLeft,
    plCornerRight,
    plIslandBottom,
    plLevelSelShortcut,
    plTrophyRoom,
    PanelLayoutCount
};

struct TPanelLayout {
    int Left, Top, HideLeft, HideTop, HorzStep, VertStep;
};

enum TCheckBoxLayoutId { clMusic, clSound, clFullscreen, clTutorial, CheckBoxLayoutCount };

struct TCheckBoxLayout {
    const char* ImageName;
    int Width, Height;
    int OffsetX, OffsetY; // from the options window's position
    bool Checked;         // at creation
};

struct TOffset {
    int X, Y;
};

extern const TWindowLayout WindowLayouts[WindowLayoutCount];
extern const TPanelLayout PanelLayouts[PanelLayoutCount];
extern const TCheckBoxLayout CheckBoxLayouts[CheckBoxLayoutCount];

// What the windows carry, as offsets from the window's position.
namespace WindowOffsets {
// Player select.
inline constexpr TOffset NameListNew{52, 261}, NameListDelete{133, 261}, NameListOK{221, 260},
    NameList{72, 65};
// Name entry.
inline constexpr TOffset AddNameOK{75, 135}, AddNameCancel{209, 135}, AddNameInput{79, 83};
// Options.
inline constexpr TOffset OptionsCredits{67, 155}, OptionsOK{196, 155};
inline constexpr TOffset OptionsVolumeBars[2]{{159, 45}, {159, 77}};
inline constexpr TOffset OptionsVolumeMinus[2]{{146, 48}, {146, 80}};
inline constexpr TOffset OptionsVolumePlus[2]{{300, 48}, {300, 80}};
// High scores and credits.
inline constexpr TOffset HighScoresOK{119, 259};
inline constexpr TOffset CreditLines{48, 54}, CreditsDone{119, 259};
// In-game menu: resume, restart, options and help one below the other, then to-map.
inline constexpr TOffset InGameMenuFirst{71, 124};
inline constexpr int InGameMenuGap = 51;
inline constexpr TOffset InGameToMap{71, 347};
// Confirm window.
inline constexpr TOffset ConfirmPositive{55, 102}, ConfirmNegative{178, 102};
// The title and the description lines are centred on the window's middle:
// the title above the window's rule, the lines between the rule and the buttons.
inline constexpr TOffset ConfirmTitle{165, 24}, ConfirmDescs{165, 74};
} // namespace WindowOffsets

void ApplyWindowLayout(TGameMenuWindow& Window, TWindowLayoutId Id);
void ApplyPanelLayout(TPanelMover& Mover, TPanelLayoutId Id);
void ApplyCheckBoxLayout(TGameCheckBox& Box, TCheckBoxLayoutId Id);
