#pragma once
// TNewFlowerEffect: a found flower's moment. The flower rises from its tile
// to the middle of the board, growing to its big picture with a shine behind
// it; it stretches there for StretchingTime (OnStretchingStarsEffectRequest
// when it gets there, OnStretchingFinished when it is done), then flies to
// its planter, shrinking to RootedFlowerSize, and arrives
// (OnFlowerArrivedOnRoot); its shine fades out on the planter over
// RootedTime. One record per flower index, so two flowers found close
// together each make their own way.

#include <array>
#include <functional>

#include "engine/General.h"

class TVortanImageList;

class TNewFlowerEffect {
public:
    static constexpr int MaxFlowers = 6;
    // Frames of the flight from the middle of the board to the planter.
    static constexpr int FlightFrames = 24;
    enum TPhase { fpIdle, fpRising, fpStretching, fpFlying, fpRooted };

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int Left = 215, Top = 90; // the board's top-left tile
    int TileWidth = 46;
    int StretchingTime = 1800;
    int AcquiredFlowerIdx = 1; // the flower last started
    int OrigBigFlowerWidth = 120, OrigBigFlowerHeight = 120;
    int OrigFlowerShineWidth = 202, OrigFlowerShineHeight = 202;
    int MaxResizeCount = 120; // the size, in pixels, the flower grows to
    int RootedFlowerSize = 80;
    int ResizeAddition = 8; // pixels of growth a frame while rising
    int MinShineAlpha = 45, MaxShineAlpha = 135;
    int ShadowAlpha = 90;
    int RootedTime = 4000;
    // The flower is in the middle (the window plays the find sound, starts
    // the stars and shows the flower's name).
    std::function<void(int AFlowerIdx)> OnStretchingStarsEffectRequest;
    // The flower is done stretching (the window scores it).
    std::function<void(int AFlowerIdx)> OnStretchingFinished;
    // The flower is in its planter (the window marks it obtained).
    std::function<void(int AFlowerIdx)> OnFlowerArrivedOnRoot;
    // Where the flower's planter is: the window answers with the middle of
    // the flower collection's slot (without an answer it stays in place).
    std::function<void(int AFlowerIdx, TPoint& APos)> OnRootPosQuestion;

    // Flower AFlowerIdx (1..6) leaves tile ATilePos (1-based). False, and
    // nothing starts, for another index or a flower that is already on its way.
    bool Start(TPoint ATilePos, int AFlowerIdx);
    void Clear();
    void UpdateAndDraw();

    // A flower is rising, stretching or flying (the board places no new one then).
    bool InFlight() const;
    TPhase Phase(int AFlowerIdx) const;
    double CenterX(int AFlowerIdx) const;
    double CenterY(int AFlowerIdx) const;
    double Size(int AFlowerIdx) const;

private:
    struct TRecord {
        int Phase = fpIdle;
        double X = 0, Y = 0; // the flower's middle
        double Dx = 0, Dy = 0;
        double Size = 0, SizeStep = 0;
        int StepsLeft = 0;
        int Timer = 0;
        int ShineAlpha = 0, ShineDir = 1;
        double ShineAngle = 0;
    };
    void Step(TRecord& r, int flowerIdx);
    void Draw(const TRecord& r, int flowerIdx) const;
    const TRecord* RecordOf(int AFlowerIdx) const;

    std::array<TRecord, MaxFlowers> FRecords{};
};
