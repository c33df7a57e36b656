/*
 * Draws the objective's emblem frame for ObjectiveKind; any out-of-range kind shows frame 0.
 */
#include "round/ObjectiveLogo.h"

#include "engine/VortanImageList.h"

void TObjectiveLogo::UpdateAndDraw() {
    if (!Visible || !VrtImgList) return;
    const int frame = int(ObjectiveKind) < GameObjectiveCount ? int(ObjectiveKind) : 0;
    VrtImgList->Draw("ObjectiveLogo", float(Left), float(Top), frame);
}
