#include "actors/FlowingTool.h"

#include <cmath>

#include "engine/VortanImageList.h"

namespace {
constexpr int TileSize = 46;
} // namespace

void TFlowingTool::StartFlight(TPoint Tile, int Kind, int BoardLeft, int BoardTop) {
    StartFlightFrom(BoardLeft + (Tile.X - 1) * TileSize, BoardTop + (Tile.Y - 1) * TileSize, Kind);
}

void TFlowingTool::StartFlightFrom(int X, int Y, int Kind) {
    if (FFlying) {
        FFlying = false;
        if (OnArrive) OnArrive();
    }
    FFlying = true;
    FKind = Kind;
    FX = X;
    FY = Y;
    StepTowards(FX, FY, TargetPosX, TargetPosY, Speed, FDX, FDY);
}

void TFlowingTool::UpdateAndDraw() {
    if (!FFlying) return;
    // The spot moves with the side panel: an axis that had no way to go
    // takes the full speed when it has.
    FX = Approach(FX, double(TargetPosX), FDX != 0 ? std::fabs(FDX) : Speed);
    FY = Approach(FY, double(TargetPosY), FDY != 0 ? std::fabs(FDY) : Speed);
    if (VrtImgList)
        VrtImgList->Draw("FlowingToolIcons", float(std::lround(FX)), float(std::lround(FY)), FKind - 1);
    if (OnPosUpdate) OnPosUpdate(TPoint{int(std::lround(FX)), int(std::lround(FY))});
    if (FX == TargetPosX && FY == TargetPosY) {
        FFlying = false;
        if (OnArrive) OnArrive();
    }
}
