#pragma once
// Hints and shuffles on the main window: the board's report that no move is
// left and its notices about a player who collects nothing, the shuffle that
// whips the tiles off the board and flies a new grid in, and the shuffle
// button on the side panel, which fills as fruits land and buys a shuffle
// when full.

#include "board/BoardTypes.h"
#include "effects/ShuffleAwayEffect.h"
#include "engine/GameTypes.h"
#include "round/ShuffleButton.h"

struct TLevelRecord;
class TFormMain;

class TShuffleController {
public:
    explicit TShuffleController(TFormMain& Form) : FForm(Form) {}

    TShuffleButton ShuffleButton1;
    TShuffleAwayEffect ShuffleAwayEffect1;

    // The button's place and pictures, the effect's tile drawing, and the
    // connections of the board's watch events, the button and the effect.
    void Create();
    // Round start: no shuffle runs, the button is empty and needs the level's
    // number of fruits.
    void StartRound(const TLevelRecord& Record);
    // The board has no move left: the round comment says so and the grid is shuffled.
    void NoMoreMoves();
    // The locker frames fly out, the board hides and drops its swaps and
    // openings, and the shuffle-away effect carries the old grid off and the
    // new one in. False (nothing happens) while a shuffle runs, the board is
    // hidden or the round is over.
    bool StartShuffle();
    // A won or lost round stops a running shuffle: the board shows its grid
    // again and the frames come back.
    void StopShuffle();
    bool Shuffling() const { return ShuffleAwayEffect1.Active(); }

    // The shuffle-away effect in the board's layer; the button in the side panel.
    void DrawShuffleAway();
    void DrawShuffleButton();
    // The button rides on the side panel.
    void PlaceButton(int X, int Y);

    // The round's mouse: the button takes a left press and its release.
    void MouseDown(int X, int Y, TMouseButton Button);
    void MouseMove(int X, int Y);
    void MouseUp(int X, int Y);

private:
    void ShuffleFinished(const TBoardData& NewGrid);
    void FullClick();
    bool ButtonEnabled() const;

    TFormMain& FForm;
};
