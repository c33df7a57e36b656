#pragma once
// TQuenProgressTube: the garden's progress tube on the island's bottom panel.
// It fills to the garden's completeness (0..100 %) and names the garden's
// stage on a caption beside the fill; when a purchase lifts the garden into
// a new stage, the caption pops three seconds later with a little sound.

#include "widgets/SpritePopper.h"

class TVortanImageList;

class TQuenProgressTube {
public:
    // Published.
    TVortanImageList* VrtImgList = nullptr;
    int Left = 262, Top = 567;
    int FillWidth = 251, FillHeight = 19;

    TQuenProgressTube();

    // The fill's size from "QuenProgressTubeFill" once the images are loaded.
    void ResolveSize();
    // After a purchase: the tube fills up to APosition (held to 0..100); a
    // new stage above 1 pops the caption 3000 ms later.
    void SetPosition(int APosition);
    // Entering the island or the menu: the tube stands at APosition at once.
    void SetAtOnce(int APosition);
    // A player without a save file: empty, stage 0.
    void Reset();
    void UpdateAndDraw();

    int Position() const { return FPosition; }
    double Shown() const { return FShown; }
    int Stage() const { return FStage; }
    // The fill's width in pixels for the shown value.
    int FillPixels() const;
    static int EdgeFrame(double Shown);
    static int StatusFrame(double Shown);
    // 0 when the position is 0, else the status frame of the position + 1.
    static int StageOf(int APosition);
    const TSpritePopper& StatusPopper() const { return FPopper; }

private:
    int FPosition = 0;
    double FShown = 0;
    int FStage = 0;
    TSpritePopper FPopper;
};
