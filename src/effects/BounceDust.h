#pragma once
// TBounceDust: little clouds of dust kicked up where something lands or
// rolls by (a worm knocked off the board tumbling past its tile). Each puff
// is a few "DustParticle" flecks that drift apart, rise a little, swell and
// fade. Decoration; it reports nothing and draws its own random numbers, so
// it never changes the game's course.
//
// A fixed pool of flecks taken round-robin; a new fleck replaces the oldest.

#include <array>
#include <cstdint>

class TVortanImageList;

class TBounceDust {
public:
    static constexpr int PoolSize = 160;
    // Rows of "DustParticle": the stages of a fleck's life; columns: shapes.
    static constexpr int Stages = 7, Shapes = 3;
    static constexpr int TicksPerStage = 2;

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;

    // A puff of Size flecks (1..8) around (X, Y).
    void Start(int X, int Y, int Size);
    void ClearAll();
    void UpdateAndDraw();
    int ActiveCount() const;

private:
    struct TFleck {
        bool Active = false;
        float X = 0, Y = 0, VX = 0, VY = 0;
        int Shape = 0;
        int Tick = 0;
    };
    // A number in 0..n-1 from the effect's own generator.
    int Roll(int n);

    std::array<TFleck, PoolSize> FPool{};
    int FNext = 0;
    uint32_t FSeed = 12345;
};
