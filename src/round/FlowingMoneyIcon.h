#pragma once
// TFlowingMoneyIcon: a money bag that flies from where it was won to the
// money panel, speeding up on the way. On arrival it raises OnArrive with the
// amount it carries; the owner pays it into the money counter. Several bags
// can fly at once (a fixed pool; the oldest gives way when all are busy).

#include <array>
#include <functional>

class TVortanImageList;

class TFlowingMoneyIcon {
public:
    static constexpr int PoolSize = 10;
    static constexpr double StartSpeed = 3.0;
    static constexpr double Acceleration = 0.7;
    static constexpr double MaxSpeed = 24.0;

    struct TIcon {
        bool Active = false;
        double X = 0, Y = 0;
        double Speed = 0;
        int Amount = 0;
        int Tick = 0;
    };

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int TargetPosX = 722, TargetPosY = 16;
    int PosAdjustX = 0, PosAdjustY = 0; // drawing offset of the bag from its flight point
    std::function<void(int ABonusAmount)> OnArrive;
    // Each frame, the flight point of every flying bag (a trail can follow it).
    std::function<void(int X, int Y)> OnPosUpdate;

    // A bag carrying AAmount starts at (X, Y).
    void Start(int X, int Y, int AAmount);
    // Every bag gone at once, nothing paid.
    void Clear();
    void UpdateAndDraw();

    const TIcon& Icon(int i) const { return FIcons[i]; }
    int ActiveCount() const;

private:
    std::array<TIcon, PoolSize> FIcons{};
    int FNext = 0;
};
