#pragma once
// TFlowingBonusLetters: a letter of the word BONUS flying from the ladybug
// that carried it to its place in the corner, in a straight line; on arrival
// it raises OnArrive. One flight per letter.

#include <array>
#include <functional>

#include "engine/General.h"

class TVortanImageList;

class TFlowingBonusLetters {
public:
    static constexpr double Speed = 20.0; // pixels a frame on the longer axis

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    std::function<void(char ALetter)> OnArrive;

    // The letter flies from From to To; a letter already flying starts again.
    void StartLetter(char Letter, TPoint From, TPoint To);
    // Every flight dropped, nothing arrives.
    void Clear();
    void UpdateAndDraw();
    bool Flying(char Letter) const;
    int FlyingCount() const;

private:
    struct TFlight {
        bool Active = false;
        double X = 0, Y = 0;
        double DX = 0, DY = 0;
        TPoint Target;
    };
    std::array<TFlight, 5> FFlights{};
};
