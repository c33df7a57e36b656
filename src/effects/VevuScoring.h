#pragma once
// TVevuScoring: the little fairy who flies across the results window when it
// has slid in. She rises on an arc from below the window's left edge and
// leaves the screen at the top right, shrinking to ShrinkTo of her size and
// beating her wings (frames 0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0 of "VevuScoring"),
// with a trail of sparkles ("LittleStars") that drift down and fade. Pure
// decoration: it reports nothing.

#include <array>

class TVortanImageList;

class TVevuScoring {
public:
    static constexpr int FlightFrames = 84;     // the arc from start to off screen
    static constexpr int TicksPerWingFrame = 2; // each wing frame shows this many frames
    static constexpr int DustPoolSize = 64;
    static constexpr int DustLife = 30; // frames a sparkle lives

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    double ShrinkTo = 0.65;

    // Starts a flight across the window whose top-left is (AWindowLeft,
    // AWindowTop) (330 x 360).
    void Start(int AWindowLeft, int AWindowTop);
    // Gone at once, the sparkles too.
    void Stop();
    void UpdateAndDraw();

    bool Flying() const { return FFlying; }
    // The wing frame of a tick of the flight.
    static int WingFrame(int ATick);
    // Where the fairy's centre is and how large she is at a tick of the flight.
    double X() const { return FX; }
    double Y() const { return FY; }
    double Scale() const { return FScale; }
    int ActiveDust() const;

private:
    struct TDust {
        bool Active = false;
        double X = 0, Y = 0, Dx = 0, Dy = 0;
        int Age = 0;
        int Pattern = 0;
    };
    void Place();
    void AddDust();

    bool FFlying = false;
    int FTick = 0;
    double FStartX = 0, FStartY = 0, FControlX = 0, FControlY = 0, FEndX = 0, FEndY = 0;
    double FX = 0, FY = 0, FScale = 1;
    std::array<TDust, DustPoolSize> FDust{};
    int FNextDust = 0;
};
