#pragma once
// TMedalShine: the slowly turning, breathing glow behind a medal, in the
// medal's colour. The results window puts it behind the medal it judged;
// the level selection's info panel behind the level's best medal.

#include "engine/GameTypes.h"

class TVortanImageList;

class TMedalShine {
public:
    static constexpr int ShineSize = 110;   // one pattern of "MedalShine"
    static constexpr double TurnStep = 0.8; // degrees a frame

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int CenterX = 0, CenterY = 0;
    TMedalKind MedalKind = mdNone; // mdNone shows nothing
    float Scale = 1.0f;            // of the shine's breathing size

    void Reset() { FTick = 0; }
    void UpdateAndDraw();

    double Angle() const { return FTick * TurnStep; }

private:
    int FTick = 0;
};
