#pragma once
// TBombEffect: a fruit bomb going off. A fireball flashes up with a burst of
// rays, burning debris ("BombParticle", top row) flies out and drops, and
// smoke (its bottom row) drifts up and thins out. Decoration: it reports
// nothing back.
//
// Fixed pools: explosions and particles, each taken round-robin (a new one
// replaces the oldest).

#include <array>
#include <cstdint>

#include "board/BoardTypes.h"

class TVortanImageList;

class TBombEffect {
public:
    static constexpr int BlastCount = 8;
    static constexpr int ParticleCount = 240;
    static constexpr int DebrisPerBlast = 16;
    static constexpr int SmokePerBlast = 12;
    // The blast's centre lies this many pixels right of and below the point
    // it is started at; the main window starts it 6 px inside the bomb
    // tile's top-left corner, so it bursts from the tile's centre.
    static constexpr int CenterShift = 17;

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;

    // An explosion whose centre is (X + CenterShift, Y + CenterShift).
    void Start(int X, int Y);
    void ClearAll();
    void UpdateAndDraw();
    bool Active() const;
    int ActiveBlasts() const;
    int ActiveParticles() const;

private:
    struct TBlast {
        bool Active = false;
        float X = 0, Y = 0; // centre
        int Tick = 0;
        float Turn = 0;
    };
    struct TParticle {
        bool Active = false;
        bool Smoke = false;
        double X = 0, Y = 0, Dx = 0, Dy = 0; // centre and speed
        double Scale = 1;
        float Angle = 0, Spin = 0;
        int Delay = 0;
        int Age = 0, Life = 1;
    };

    void AddParticle(float x, float y, bool smoke);
    void DrawBlast(const TBlast& b);
    void DrawParticle(const TParticle& p);

    std::array<TBlast, BlastCount> FBlasts{};
    int FNextBlast = 0;
    std::array<TParticle, ParticleCount> FParticles{};
    int FNextParticle = 0;
};
