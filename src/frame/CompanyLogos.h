#pragma once
// The company logos at start-up: each fades in over a white screen, holds,
// and gives way to the next while it fades out. A mouse press cuts the hold
// of the current logo short.

class TVortanImageList;

class TCompanyLogos {
public:
    static constexpr int MaxLogos = 3;

    TVortanImageList* VrtImgList = nullptr;
    int AlphaInc = 6;
    int AlphaDec = 12;
    int LogoCount = 2; // 2, or 3 when the logo folder holds a third logo

    void UpdateAndDraw();
    void MouseDown();
    bool Finished() const { return FCurrent > LogoCount; }

    int Current() const { return FCurrent; }
    int Alpha(int n) const { return FAlpha[n - 1]; }
    int HoldTimer() const { return FHoldTimer; }

private:
    static constexpr int HoldTimes[MaxLogos] = {750, 950, 200};
    int FCurrent = 1;
    int FAlpha[MaxLogos] = {0, 0, 0};
    int FHoldTimer = 0;
};
