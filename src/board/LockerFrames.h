#pragma once
// TLockerFrames: the golden frames that mark the tiles to clear in a
// clear-the-tiles round. They fly in after the intro, sit on their tiles
// (now and then one spins), are removed when the fruit on their tile is
// collected (OnLockerFrameEffectRequest), and fly out to the centre during a
// shuffle or at time up.

#include <array>
#include <functional>

#include "board/BoardTypes.h"

class TVortanImageList;

class TLockerFrames {
public:
    static constexpr int FlyInSteps = 18;
    static constexpr int FlyOutSteps = 30;
    static constexpr int AnimFrames = 18;
    enum TFrameState { fsNone, fsFlyingIn, fsInPlace, fsFlyingOut, fsLoaded };

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int Left = 215, Top = 90;
    int CenterPosX = 425, CenterPosY = 300;
    int FrameAdjustX = -7, FrameAdjustY = -12;
    int RotaterInterval = 2500;
    int RotaterOnePerXProb = 3;
    int RotationAngleStep = 12;
    std::function<void(TPoint ATilePos)> OnLockerFrameEffectRequest;

    // Level start: every marked tile gets a frame that is loaded but not shown.
    void Load(const TSimpleObjectArray& frames);
    // Every frame that exists flies from the centre onto its tile.
    void FlyIn();
    // Every frame that exists flies to the centre and waits there unseen.
    void FlyOut();
    // The frames of the masked tiles are cleared.
    void RemoveFrames(const TSimpleObjectArray& mask);
    void ClearAll();
    void UpdateAndDraw();

    int FrameCount() const;
    TFrameState State(int X, int Y) const {
        return InsideGrid(X, Y) ? TFrameState(FTiles[TileIndex(X, Y)].State) : fsNone;
    }

private:
    struct TTile {
        int State = fsNone;
        double X = 0, Y = 0, TargetX = 0, TargetY = 0, Dx = 0, Dy = 0;
        int StepsLeft = 0;
        std::array<TPoint, 3> Trail{};
        int Angle = 0;
    };
    void StartFlight(TTile& t, int index, bool in);
    void UpdateRotater();

    std::array<TTile, BoardTileCount> FTiles{};
    int FAnimTick = 0;
    int FRotaterTime = 0;
};
