/*
 * Hover follows every mouse move. A left press inside the hit rectangle activates an inactive tab,
 * and the drawn pattern follows the state.
 */
#include "widgets/GameTab.h"

#include "engine/VortanImageList.h"

void TGameTab::MouseDown(int X, int Y, TMouseButton Button) {
    if (Button != mbLeft || Active || !Inside(X, Y)) return;
    Active = true;
    if (OnActivate) OnActivate();
}

void TGameTab::MouseMove(int X, int Y) {
    FHover = Inside(X, Y);
}

void TGameTab::UpdateAndDraw() {
    if (VrtImgList) VrtImgList->Draw(ImageName, float(Left), float(Top), CurrentPattern());
}
