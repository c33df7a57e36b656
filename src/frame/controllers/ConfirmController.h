#pragma once
// The yes/no questions of the game (scene gsConfirmWindow): which kind is
// asked, the scene it is asked over, and what each answer does once the
// window has slid away.

#include "engine/GameTypes.h"
#include "widgets/GameConfirmWindow.h"

class TFormMain;

class TConfirmController {
public:
    explicit TConfirmController(TFormMain& Form) : FForm(Form) {}

    TGameConfirmWindow ConfirmWindow1;

    void Create();
    void ResolveSizes();
    // Opens the question of a kind over its underlying scene (gsConfirmWindow).
    void OpenConfirm(int Kind);
    // Kind of the question asked last (7: quit during a round).
    int ConfirmKind() const { return FConfirmKind; }
    void FrameConfirmWindow();
    void MouseDown(int X, int Y, TMouseButton Button);
    // True when the mouse is over a button that takes a click.
    bool MouseMove(int X, int Y);
    void MouseUp(int X, int Y);

private:
    void LoadConfirmTexts();
    void ConfirmHidingComplete(bool PositiveAnswer);

    TFormMain& FForm;
    int FConfirmKind = 0;
};
