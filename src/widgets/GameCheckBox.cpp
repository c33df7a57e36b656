/*
 * Handles the check box. MouseMove keeps the hover flag, MouseDown toggles Checked only while
 * hovered, and the draw combines both into the pattern.
 */
#include "widgets/GameCheckBox.h"

#include "engine/AudioRoutines.h"
#include "engine/VortanImageList.h"

void TGameCheckBox::MouseDown(int, int, TMouseButton Button) {
    if (Button != mbLeft || !FHover) return;
    Checked = !Checked;
    PlaySound("Click");
    if (OnClick) OnClick();
}

void TGameCheckBox::MouseMove(int X, int Y) {
    FHover = Inside(X, Y);
}

void TGameCheckBox::UpdateAndDraw() {
    if (VrtImgList) VrtImgList->Draw(ImageName, float(Left), float(Top), CurrentPattern());
}
