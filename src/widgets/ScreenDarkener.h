#pragma once
// The full-screen dimming layer drawn between an underlying scene and the
// window over it. Windows start it darkening when they start showing and
// lightening when they start hiding.

class TVortanImageList;

class TScreenDarkener {
public:
    TVortanImageList* VrtImgList = nullptr;
    int AlphaStep = 20;
    int MinAlpha = 20;
    int MaxAlpha = 140;

    void StartDarkening();
    void ShowDark();
    void StartLightening();
    void Stop();
    void UpdateAndDraw();

    bool Active() const { return FActive; }
    bool Darkening() const { return FDarkening; }
    int Alpha() const { return FAlpha; }

private:
    bool FActive = false;
    bool FDarkening = true;
    int FAlpha = 0;
};
