#pragma once
// TLoadingBar: the splash screen's bar that fills while the main pictures
// load. It counts one step per loaded picture; the last step is given by the
// splash scene itself once its logo is up, and only then does the bar invite
// the player to click on.

#include <string>

class TVortanImageList;

class TLoadingBar {
public:
    // Published.
    TVortanImageList* VrtImgList = nullptr;
    int Left = 256, Top = 526;
    int FillWidth = 0, FillHeight = 0;
    // Pictures of the main folder plus one (the splash's own last step).
    int ImageCountToLoad = 1;

    TLoadingBar();

    bool LoadingFinished() const { return FLoadingFinished; }
    bool LoadingMinusOneFinished() const { return FLoadingMinusOneFinished; }
    int LoadedCount() const { return FLoaded; }
    // Rounded percentage 0..100 and the edge pattern it selects (0..3).
    int Percent() const;
    int EdgePattern() const;
    // Filled width in pixels.
    int FilledWidth() const;

    // One picture more; held at ImageCountToLoad.
    void Step();
    // Back to empty and shown at (Left, Top), with the loading pulse.
    void Reset();
    // Takes FillWidth and FillHeight from the pattern size of "LoadingBarFill".
    void ResolveFillSize();
    // After the click that leaves the splash: the bar sinks by 10 pixels.
    void SlideAway();
    // No more drawing.
    void Hide();

    int X() const { return FX; }
    int Y() const { return FY; }

    void UpdateAndDraw();

private:
    // An alpha bouncing between two bounds, one step per frame.
    struct TPulse {
        double Min = 0, Max = 100, Inc = 1, Dec = 1;
        double Internal = 0;
        bool Rising = false;
        double Value = 0;
        void Setup(double min, double max, double inc, double dec);
        void Step();
    };
    enum TPhase { phShown, phSlidingAway, phGone };

    int FLoaded = 0;
    bool FLoadingFinished = false, FLoadingMinusOneFinished = false;
    int FX = 256, FY = 526;
    TPhase FPhase = phShown;
    TPulse FLoadingPulse, FClickPulse;
};
