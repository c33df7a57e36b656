#pragma once
// TMovingClouds: a few clouds drifting slowly across a painted sky (the
// garden's, behind its island), each leaving on the right and coming back
// from the left. Decoration; it reports nothing.

#include <array>

class TVortanImageList;

class TMovingClouds {
public:
    static constexpr int MaxClouds = 4;

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    // Where a cloud comes back in once it has left on the right.
    int LeftEdge = -260, RightEdge = 820;

    // A cloud of "MovingClouds" (pattern 0 the long one, 1 the small one) at
    // (X, Y), drifting Speed pixels a frame, with its alpha; beyond MaxClouds
    // nothing is added.
    void Add(int Pattern, float X, float Y, float Speed, int Alpha);
    void Clear() { FCount = 0; }
    void UpdateAndDraw();

    int Count() const { return FCount; }
    float CloudX(int i) const { return FClouds[i].X; }

private:
    struct TCloud {
        int Pattern = 0;
        float X = 0, Y = 0, Speed = 0;
        int Alpha = 255;
    };
    std::array<TCloud, MaxClouds> FClouds{};
    int FCount = 0;
};
