#pragma once
// TFlowingTool: a tool won in play flying to where it hangs on the side
// panel, in a straight line, 40 pixels a frame on the longer axis; on arrival
// it raises OnArrive and the owner counts the tool. One instance per tool.

#include <functional>

#include "engine/General.h"

class TVortanImageList;

class TFlowingTool {
public:
    static constexpr double Speed = 40.0;

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    int TargetPosX = 0, TargetPosY = 0; // the tool's hanging spot
    std::function<void()> OnArrive;
    std::function<void(TPoint APos)> OnPosUpdate;

    // A flight of tool Kind (1 key, 2 broom, 3 aerosol) from the top-left of
    // a board tile (Left, Top of the board given).
    void StartFlight(TPoint Tile, int Kind, int BoardLeft, int BoardTop);
    // A flight from a point of the screen. A flight still going arrives at
    // once first.
    void StartFlightFrom(int X, int Y, int Kind);
    // The flight is dropped without arriving.
    void StopFlight() { FFlying = false; }
    void UpdateAndDraw();

    bool Flying() const { return FFlying; }
    int Kind() const { return FKind; }
    double X() const { return FX; }
    double Y() const { return FY; }

private:
    bool FFlying = false;
    int FKind = 1;
    double FX = 0, FY = 0, FDX = 0, FDY = 0;
};
