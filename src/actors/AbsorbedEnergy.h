#pragma once
// TAbsorbedEnergy: the time a boss drains, seen as a stream of sparks that
// flies from the round timer's level to the monster. Started, it sends one
// spark a frame for AbsorbInterval ms; each flies straight to the target,
// turning, swelling and fading on the way. A pool of 100 sparks taken
// round-robin.

#include <array>
#include <cstdint>

class TVortanImageList;

// The colour of the stream follows the time left on the timer.
enum TEnergyColor { ecGreen, ecYellow, ecRed };

class TAbsorbedEnergy {
public:
    static constexpr int PoolSize = 100;

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    TEnergyColor EnergyColor = ecGreen;
    int AbsorbInterval = 1750; // ms

    // Where new sparks start and where they fly to; the window keeps the
    // source on the timer's falling level while the stream runs.
    double SourceX = 0, SourceY = 0, TargetX = 0, TargetY = 0;

    void Start();
    void Reset();
    void UpdateAndDraw();

    bool Emitting() const { return FEmitTime > 0; }
    int ActiveCount() const;

    // The steps of alpha and scale for a flight of Distance pixels: a spark
    // fades out over about 433 px whatever the distance, and no closer than
    // one pixel counts (a source on the target would divide by zero).
    static double AlphaStep(double Distance);

private:
    struct TParticle {
        bool Active = false;
        double X = 0, Y = 0, Dx = 0, Dy = 0;
        int StepsLeft = 0;
        double Angle = 0;
        double Alpha = 0, AlphaDec = 0;
        double Scale = 0.4, ScaleInc = 0;
        int Frame = 0;
    };
    void Emit();

    std::array<TParticle, PoolSize> FPool{};
    int FNext = 0;
    int64_t FEmitTime = 0;
};
