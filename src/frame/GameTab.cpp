/*
 * A tab widget: a left click inside an inactive tab makes it active and raises OnActivate.
 */
#include "frame/GameTab.h"

#include "engine/VortanImageList.h"
#include "frame/FrameCursor.h"

void TGameTab::MouseDown(int X, int Y, TMouseButton Button) {
    if (Button != mbLeft || Active || !Inside(X, Y)) return;
    Active = true;
    if (OnActivate) OnActivate();
}

void TGameTab::MouseMove(int X, int Y) {
    FHover = Inside(X, Y);
    // An active tab shows no hand, because clicking it does nothing.
    if (FHover && !Active) FrameCursor = fcHand;
}

void TGameTab::UpdateAndDraw() {
    if (VrtImgList) VrtImgList->Draw(ImageName, float(Left), float(Top), CurrentPattern());
}
