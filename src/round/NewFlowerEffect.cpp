/*
 * Drives up to six flower records through rising, stretching, flying and rooted phases, one Step
 * per record each frame from UpdateAndDraw. Start places a record on its tile's centre and splits
 * the way to the board's middle into equal per-frame moves, so the rise ends there on the frame
 * the size reaches MaxResizeCount. When stretching ends, OnRootPosQuestion supplies the flight
 * target, and the flight's per-frame moves and size step are computed at that point. Each callback
 * fires inside Step, before that frame's drawing. Draw draws the shine in every phase, and the
 * flower with its shadow in every phase but the rooted one.
 */
#include "round/NewFlowerEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/VortanImageList.h"

namespace {

// The middle of the 10 x 10 board, where a found flower shows itself.
constexpr int BoardTiles = 10;

// Clamps an int into an alpha byte, so a computed alpha outside 0..255 still draws.
uint8_t Byte(int v) {
    return uint8_t(std::clamp(v, 0, 255));
}

} // namespace

// Maps a 1-based flower index to its record; outside 1..MaxFlowers it gives null, which the
// getters turn into fpIdle or 0.
const TNewFlowerEffect::TRecord* TNewFlowerEffect::RecordOf(int AFlowerIdx) const {
    return AFlowerIdx >= 1 && AFlowerIdx <= MaxFlowers ? &FRecords[AFlowerIdx - 1] : nullptr;
}

bool TNewFlowerEffect::Start(TPoint ATilePos, int AFlowerIdx) {
    if (AFlowerIdx < 1 || AFlowerIdx > MaxFlowers) return false;
    TRecord& r = FRecords[AFlowerIdx - 1];
    // A rooted or idle flower may be restarted, which cuts short a rooted flower's fading shine.
    if (r.Phase == fpRising || r.Phase == fpStretching || r.Phase == fpFlying) return false;
    AcquiredFlowerIdx = AFlowerIdx;
    // A fresh record drops any timer, size step and shine angle left from the flower's previous
    // run.
    r = TRecord{};
    r.Phase = fpRising;
    // Tiles are square and 1-based: with the defaults, tile (1, 1) centres at 215 + 23 = 238 and
    // 90 + 23 = 113.
    r.X = Left + (ATilePos.X - 1) * TileWidth + TileWidth / 2.0;
    r.Y = Top + (ATilePos.Y - 1) * TileWidth + TileWidth / 2.0;
    r.Size = TileWidth;
    // It grows by ResizeAddition a frame and reaches the middle on the frame it is full size.
    const int growth = std::max(0, MaxResizeCount - TileWidth);
    const int add = std::max(1, ResizeAddition);
    // Ceiling division: with the defaults growth is 120 - 46 = 74 and add is 8, giving 10 steps;
    // there is at least one step, so a tile already at full size still reaches the middle in one
    // frame.
    r.StepsLeft = std::max(1, (growth + add - 1) / add);
    // With the defaults, 10 tiles of 46 from (215, 90) put the middle at (445, 320).
    const double cx = Left + BoardTiles * TileWidth / 2.0, cy = Top + BoardTiles * TileWidth / 2.0;
    r.Dx = (cx - r.X) / r.StepsLeft;
    r.Dy = (cy - r.Y) / r.StepsLeft;
    r.ShineAlpha = MinShineAlpha;
    r.ShineDir = 1;
    return true;
}

void TNewFlowerEffect::Clear() {
    for (TRecord& r : FRecords) r = TRecord{};
}

bool TNewFlowerEffect::InFlight() const {
    return std::any_of(FRecords.begin(), FRecords.end(), [](const TRecord& r) {
        return r.Phase == fpRising || r.Phase == fpStretching || r.Phase == fpFlying;
    });
}

TNewFlowerEffect::TPhase TNewFlowerEffect::Phase(int AFlowerIdx) const {
    const TRecord* r = RecordOf(AFlowerIdx);
    return r ? TPhase(r->Phase) : fpIdle;
}

double TNewFlowerEffect::CenterX(int AFlowerIdx) const {
    const TRecord* r = RecordOf(AFlowerIdx);
    return r ? r->X : 0;
}

double TNewFlowerEffect::CenterY(int AFlowerIdx) const {
    const TRecord* r = RecordOf(AFlowerIdx);
    return r ? r->Y : 0;
}

double TNewFlowerEffect::Size(int AFlowerIdx) const {
    const TRecord* r = RecordOf(AFlowerIdx);
    return r ? r->Size : 0;
}

void TNewFlowerEffect::Step(TRecord& r, int flowerIdx) {
    // The shine breathes between its two alphas while the flower is on its way.
    const int shineStep = std::max(1, (MaxShineAlpha - MinShineAlpha) / 15);
    r.ShineAlpha += r.ShineDir * shineStep;
    if (r.ShineAlpha >= MaxShineAlpha) {
        r.ShineAlpha = MaxShineAlpha;
        r.ShineDir = -1;
    } else if (r.ShineAlpha <= MinShineAlpha) {
        r.ShineAlpha = MinShineAlpha;
        r.ShineDir = 1;
    }
    r.ShineAngle = std::fmod(r.ShineAngle + 1.5, 360.0);
    switch (r.Phase) {
    case fpRising:
        r.X += r.Dx;
        r.Y += r.Dy;
        // The size is capped here and snapped on the last step, because the step count was rounded
        // up and the final step would overshoot.
        r.Size = std::min(double(MaxResizeCount), r.Size + ResizeAddition);
        if (--r.StepsLeft <= 0) {
            r.Size = MaxResizeCount;
            r.Phase = fpStretching;
            r.Timer = 0;
            if (OnStretchingStarsEffectRequest) OnStretchingStarsEffectRequest(flowerIdx);
        }
        break;
    case fpStretching:
        r.Timer += FrameMilliseconds;
        if (r.Timer >= StretchingTime) {
            // OnStretchingFinished fires before the planter position is asked for.
            if (OnStretchingFinished) OnStretchingFinished(flowerIdx);
            // The target starts as the current position, so with no OnRootPosQuestion handler the
            // flower only shrinks during its flight.
            TPoint target{int(std::lround(r.X)), int(std::lround(r.Y))};
            if (OnRootPosQuestion) OnRootPosQuestion(flowerIdx, target);
            r.Phase = fpFlying;
            r.StepsLeft = FlightFrames;
            r.Dx = (target.X - r.X) / FlightFrames;
            r.Dy = (target.Y - r.Y) / FlightFrames;
            // The size changes linearly: from 120 to 80 over 24 frames it falls by 5/3 a frame.
            r.SizeStep = (RootedFlowerSize - r.Size) / FlightFrames;
        }
        break;
    case fpFlying:
        r.X += r.Dx;
        r.Y += r.Dy;
        r.Size += r.SizeStep;
        if (--r.StepsLeft <= 0) {
            // Snapping removes the drift that the summed fractional steps leave behind.
            r.Size = RootedFlowerSize;
            r.Phase = fpRooted;
            r.Timer = 0;
            if (OnFlowerArrivedOnRoot) OnFlowerArrivedOnRoot(flowerIdx);
        }
        break;
    case fpRooted:
        r.Timer += FrameMilliseconds;
        // Once RootedTime of frame time has passed, the record goes idle and UpdateAndDraw skips
        // it.
        if (r.Timer >= RootedTime) r.Phase = fpIdle;
        break;
    default:
        break;
    }
}

void TNewFlowerEffect::UpdateAndDraw() {
    for (int i = 1; i <= MaxFlowers; ++i) {
        TRecord& r = FRecords[i - 1];
        if (r.Phase == fpIdle) continue;
        Step(r, i);
        // Step can end the rooted phase, so the phase is checked again and a record that has just
        // gone idle is not drawn.
        if (r.Phase != fpIdle && Visible && VrtImgList) Draw(r, i);
    }
}

void TNewFlowerEffect::Draw(const TRecord& r, int flowerIdx) const {
    // The scale is relative to the big picture's own width; the max keeps a zero width from
    // dividing by zero.
    double scale = r.Size / std::max(1, OrigBigFlowerWidth);
    int shineAlpha = r.ShineAlpha;
    // In the rooted phase the fade is linear with integer division: at 2000 ms of 4000 the alpha
    // is 135 - 67 = 68.
    if (r.Phase == fpStretching) {
        // A slow breath while it shows itself.
        scale *= 1.0 + 0.05 * std::sin(r.Timer * 0.006);
    } else if (r.Phase == fpRooted) {
        // On the planter only the shine is left, fading out.
        shineAlpha = MaxShineAlpha - MaxShineAlpha * r.Timer / std::max(1, RootedTime);
    }
    const float s = float(scale);
    const float shineX = float(r.X - OrigFlowerShineWidth / 2.0),
                shineY = float(r.Y - OrigFlowerShineHeight / 2.0);
    VrtImgList->DrawSmoothBlend("FlowerShine", shineX, shineY, float(r.ShineAngle), 0.5f, 0.5f, s, s, 255,
                                255, 255, Byte(shineAlpha), 0, 2);
    if (r.Phase == fpRooted) return;
    // Both pictures are offset by their unscaled sizes from the record's centre.
    const float x = float(r.X - OrigBigFlowerWidth / 2.0), y = float(r.Y - OrigBigFlowerHeight / 2.0);
    const float lift = float(r.Size) / 12.0f; // the shadow falls further the bigger the flower
    // The shadow is the same frame drawn with colour 0, 0, 0 at ShadowAlpha, and it is drawn first
    // so that the flower covers it.
    VrtImgList->DrawSmooth("FlowersBig", x + lift, y + lift, 0, 0.5f, 0.5f, s, s, 0, 0, 0, Byte(ShadowAlpha),
                           flowerIdx - 1);
    VrtImgList->DrawSmooth("FlowersBig", x, y, 0, 0.5f, 0.5f, s, s, 255, 255, 255, 255, flowerIdx - 1);
}
