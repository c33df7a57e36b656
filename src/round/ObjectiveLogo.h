#pragma once
// TObjectiveLogo: the round objective's emblem in the side panel's round
// recess ("ObjectiveLogo", one frame per objective). The window moves it
// with the panel.

#include "engine/GameTypes.h"

class TVortanImageList;

class TObjectiveLogo {
public:
    // Published. The default place is the recess of the side panel resting at (0, 0).
    TVortanImageList* VrtImgList = nullptr;
    TGameObjective ObjectiveKind = goTargetFruits;
    int Left = 46, Top = 78;
    bool Visible = true;

    void UpdateAndDraw();
};
