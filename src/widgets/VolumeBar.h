#pragma once
// A volume bar: a fill that glides towards the set position over the bar's
// frame. The fill image holds a disabled row above an enabled row.

class TVortanImageList;

class TVolumeBar {
public:
    TVortanImageList* VrtImgList = nullptr;
    int Left = 0, Top = 0;
    int FillWidth = 123, FillHeight = 11;
    bool Enabled = true;

    // Clamps to 0..100 and sets the fill's target; the shown fill glides there.
    void SetPosition(int APosition);
    // As SetPosition, and the shown fill jumps there at once.
    void SetPositionNow(int APosition);
    int Position() const { return FPosition; }
    void ResolveSize();
    void UpdateAndDraw();

    int TargetFill() const { return FTargetFill; }
    int ShownFill() const { return FShownFill; }

private:
    int FPosition = 0;
    int FTargetFill = 0;
    int FShownFill = 0;
};
