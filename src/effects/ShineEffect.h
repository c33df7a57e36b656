#pragma once
// TShineEffect: a short golden flash of rays where something good or mighty
// happened (a hammer blow on its tile): the rays ("ComboShine") open up
// turning, and fade. Decoration; it reports nothing.
//
// A fixed pool taken round-robin; a new shine replaces the oldest.

#include <array>

class TVortanImageList;

class TShineEffect {
public:
    static constexpr int PoolSize = 10;
    static constexpr int ShineFrames = 14;

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;

    // A shine centred on (X, Y).
    void Start(int X, int Y);
    void ClearAll();
    void UpdateAndDraw();
    int ActiveCount() const;

private:
    struct TShine {
        bool Active = false;
        float X = 0, Y = 0;
        int Tick = 0;
        float Turn = 0;
    };
    std::array<TShine, PoolSize> FPool{};
    int FNext = 0;
};
