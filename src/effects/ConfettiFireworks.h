#pragma once
// TConfettiFireworks: a burst of paper confetti shot up from a point at the
// edge of the screen, arcing over and fluttering down as it fades (the
// celebration of a knocked-out boss). A fixed pool of pieces taken
// round-robin; a new burst takes over the oldest pieces when all fly.

#include <array>

class TVortanImageList;

class TConfettiFireworks {
public:
    static constexpr int PoolSize = 160;
    static constexpr int PiecesPerBurst = 80;

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;

    // A burst from (X, Y) flying towards the middle of the screen; its sound plays.
    void Start(int X, int Y);
    void ClearAll();
    void UpdateAndDraw();
    int ActiveCount() const;

private:
    struct TPiece {
        bool Active = false;
        double X = 0, Y = 0, Dx = 0, Dy = 0;
        double Angle = 0, Spin = 0;
        double Flip = 0, FlipStep = 0;
        int Pattern = 0;
        int Life = 0, Age = 0;
    };
    std::array<TPiece, PoolSize> FPool{};
    int FNext = 0;
};
