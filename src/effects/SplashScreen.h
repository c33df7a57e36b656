#pragma once
// The animated splash screen's decorations: drifting clouds, a rocking wave,
// glinting water, the heroine with her ponytail swinging in the breeze, the
// hovering florist, and the florist's sign and the game logo that drop in once
// the pictures are nearly loaded. The beach's standing objects (kiosk, palm,
// bushes) are a front layer over the sky, the clouds and the wave. Drawn in
// three layers so that the loading bar and the dust fit between them.

class TVortanImageList;

class TSplashScreen {
public:
    TVortanImageList* VrtImgList = nullptr;

    void Reset();
    // Clouds, wave, water glints, the front layer and the heroine.
    void UpdateAndDrawBack();
    // The florist's sign and the logo (called once the first loading stage is over).
    void UpdateAndDrawSignAndLogo();
    void UpdateAndDrawFlorist();
    // The logo has dropped in and stands at full strength.
    bool LogoAppeared() const { return FLogoAlpha >= 255 && FLogoDrop <= 0; }

private:
    int FFrame = 0;
    double FCloudX[3] = {20, 560, 380};
    int FLogoAlpha = 0;
    double FLogoDrop = 40;
    int FSignAlpha = 0;
};
