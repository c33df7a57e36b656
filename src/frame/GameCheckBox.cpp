/*
 * A check box widget: a left click over it toggles Checked, plays the click sound and calls
 * OnClick.
 */
#include "frame/GameCheckBox.h"

#include "engine/VortanImageList.h"
#include "frame/FrameCursor.h"
#include "frame/WidgetSound.h"

void TGameCheckBox::MouseDown(int, int, TMouseButton Button) {
    // FHover is the result of the last MouseMove, not a fresh hit test of X and Y.
    if (Button != mbLeft || !FHover) return;
    Checked = !Checked;
    PlayWidgetSound("Click");
    if (OnClick) OnClick();
}

void TGameCheckBox::MouseMove(int X, int Y) {
    FHover = Inside(X, Y);
    if (FHover) FrameCursor = fcHand;
}

void TGameCheckBox::UpdateAndDraw() {
    if (VrtImgList) VrtImgList->Draw(ImageName, float(Left), float(Top), CurrentPattern());
}
