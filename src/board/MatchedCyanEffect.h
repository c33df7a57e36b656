#pragma once
// TMatchedCyanEffect: a burst of glowing cyan sparks thrown from every tile
// of a collected group. Decoration only: it reports nothing. A pool of 300
// particles taken round-robin.

#include <array>

#include "board/BoardTypes.h"

class TVortanImageList;
class TVortanScreen;

class TMatchedCyanEffect {
public:
    static constexpr int PoolSize = 300;
    static constexpr int ParticlesPerTile = 6;

    TVortanImageList* VrtImgList = nullptr;
    TVortanScreen* VrtScreen = nullptr;
    bool Visible = true;
    int Left = 215, Top = 90;
    int OrigParticleWidth = 38, OrigParticleHeight = 38;

    void Start(const TSimpleObjectArray& mask);
    void ClearAll();
    void UpdateAndDraw();
    int ActiveCount() const;

private:
    struct TParticle {
        bool Active = false;
        double X = 0, Y = 0, Dx = 0, Dy = 0;
        double Scale = 1, Angle = 0, Spin = 0;
        int Alpha = 0, Frame = 0, Life = 0;
    };
    std::array<TParticle, PoolSize> FPool{};
    int FNext = 0;
};
