#pragma once
// TMoneyEffect: a money amount ("+70") that appears where money was earned,
// floats up and fades. Several can float at once; they take the records of
// a fixed pool in turn, the oldest giving way when all are busy.

#include <array>
#include <cstdint>
#include <string>

class TVortanImageList;

class TMoneyEffect {
public:
    static constexpr int PoolSize = 20;
    static constexpr int MaxFigures = 10;
    static constexpr int PlusPattern = 10;  // the eleventh picture of the strip is "+"
    static constexpr double RiseStep = 0.8; // pixels a frame

    struct TAmount {
        bool Active = false;
        double X = 0, Y = 0;
        int Alpha = 0;
        int AlphaStep = 0;
        int FigureCount = 0;
        std::array<int8_t, MaxFigures> Figures{}; // most significant first
    };

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    std::string Image = "MoneyEffect";
    int DigitWidth = 15;
    float ScaleFactor = 1.0f; // 0.7 during rounds, 1.0 elsewhere
    int BeginAlphaIdx = 225;
    int EndAlphaIdx = 80;
    int MinAlphaStep = 2;
    int MaxAlphaStep = 4;

    // Shows "+AAmount" with its top-left at (X, Y); a negative amount shows nothing.
    void Show(int AAmount, int X, int Y);
    // Every amount gone at once.
    void Clear();
    void UpdateAndDraw();

    const TAmount& Amount(int i) const { return FAmounts[i]; }
    int ActiveCount() const;

private:
    std::array<TAmount, PoolSize> FAmounts{};
    int FNext = 0;
};
