/*
 * Keeps one frame per tile and moves it through its states: Load makes frames exist unseen, FlyIn
 * and FlyOut start straight flights that UpdateAndDraw steps and ends on the tile or unseen at the
 * centre, and RemoveFrames deletes frames and asks for a falling effect. UpdateAndDraw also drives
 * the animation image, the occasional spin of a resting frame and the trail behind flying frames.
 */
#include "board/LockerFrames.h"

#include "engine/General.h"
#include "engine/VortanImageList.h"

namespace {
constexpr uint8_t TrailAlpha[3] = {120, 90, 60};
constexpr float SpinScale = 1.2f;
} // namespace

void TLockerFrames::Load(const TSimpleObjectArray& frames) {
    ClearAll();
    for (int i = 0; i < BoardTileCount; ++i)
        if (frames.Items[i]) FTiles[i].State = fsLoaded;
}

void TLockerFrames::StartFlight(TTile& t, int index, bool in) {
    // Index 23 with ten rows gives column 3, row 4.
    int X = index / BoardRows + 1, Y = index % BoardRows + 1;
    double tileX = Left + TileWidth * (X - 1) + FrameAdjustX;
    double tileY = Top + TileHeight * (Y - 1) + FrameAdjustY;
    int steps = in ? FlyInSteps : FlyOutSteps;
    if (in) {
        t.X = CenterPosX;
        t.Y = CenterPosY;
    } else if (t.State == fsInPlace || t.State == fsLoaded) {
        t.X = tileX;
        t.Y = tileY;
    }
    t.TargetX = in ? tileX : CenterPosX;
    t.TargetY = in ? tileY : CenterPosY;
    // The step is a fixed fraction of the distance, so a frame arrives after exactly FlyInSteps or
    // FlyOutSteps updates whatever the distance.
    t.Dx = (t.TargetX - t.X) / steps;
    t.Dy = (t.TargetY - t.Y) / steps;
    t.StepsLeft = steps;
    for (TPoint& p : t.Trail) p = {int(t.X), int(t.Y)};
    t.State = in ? fsFlyingIn : fsFlyingOut;
}

void TLockerFrames::FlyIn() {
    for (int i = 0; i < BoardTileCount; ++i)
        if (FTiles[i].State != fsNone) StartFlight(FTiles[i], i, true);
}

void TLockerFrames::FlyOut() {
    for (int i = 0; i < BoardTileCount; ++i)
        if (FTiles[i].State != fsNone) StartFlight(FTiles[i], i, false);
}

void TLockerFrames::RemoveFrames(const TSimpleObjectArray& mask) {
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            TTile& t = FTiles[TileIndex(X, Y)];
            if (!mask.At(X, Y) || t.State == fsNone) continue;
            t = TTile{};
            if (OnLockerFrameEffectRequest) OnLockerFrameEffectRequest({X, Y});
        }
}

void TLockerFrames::ClearAll() {
    for (TTile& t : FTiles) t = TTile{};
    FRotaterTime = 0;
}

int TLockerFrames::FrameCount() const {
    int n = 0;
    for (const TTile& t : FTiles) n += t.State != fsNone ? 1 : 0;
    return n;
}

// Now and then one resting frame turns once around, to catch the eye.
void TLockerFrames::UpdateRotater() {
    FRotaterTime += FrameMilliseconds;
    if (FRotaterTime < RotaterInterval) return;
    FRotaterTime = 0;
    // After each interval a frame is picked only when Random returns 0.
    if (Random(RotaterOnePerXProb) != 0) return;
    std::array<int, BoardTileCount> candidates{};
    int n = 0;
    for (int i = 0; i < BoardTileCount; ++i)
        if (FTiles[i].State == fsInPlace && FTiles[i].Angle == 0) candidates[n++] = i;
    if (n == 0) return;
    // The angle starts at 360 - RotationAngleStep and loses one step per frame, so with step 12
    // the turn takes 29 frames and ends exactly at 0.
    FTiles[candidates[Random(n)]].Angle = 360 - RotationAngleStep;
}

void TLockerFrames::UpdateAndDraw() {
    ++FAnimTick;
    // The image advances every second call and wraps after AnimFrames images.
    int animFrame = (FAnimTick / 2) % AnimFrames;
    UpdateRotater();
    for (TTile& t : FTiles) {
        if (t.State == fsFlyingIn || t.State == fsFlyingOut) {
            t.Trail[2] = t.Trail[1];
            t.Trail[1] = t.Trail[0];
            t.Trail[0] = {int(t.X), int(t.Y)};
            t.X += t.Dx;
            t.Y += t.Dy;
            if (--t.StepsLeft <= 0) {
                t.X = t.TargetX;
                t.Y = t.TargetY;
                // A flight in ends resting on the tile; a flight out ends loaded, which is not
                // drawn.
                t.State = t.State == fsFlyingIn ? fsInPlace : fsLoaded;
            }
        } else if (t.Angle > 0) {
            t.Angle = t.Angle > RotationAngleStep ? t.Angle - RotationAngleStep : 0;
        }
        if (!Visible || !VrtImgList || t.State == fsNone || t.State == fsLoaded) continue;
        bool flying = t.State == fsFlyingIn || t.State == fsFlyingOut;
        if (flying)
            for (int k = 0; k < 3; ++k)
                VrtImgList->DrawRGBA("LockerFrame", float(t.Trail[k].X), float(t.Trail[k].Y), 0, 0.5f, 0.5f,
                                     1, 1, 255, 255, 255, TrailAlpha[k], animFrame, 2);
        float scale = t.Angle > 0 ? SpinScale : 1.0f;
        if (t.Angle > 0)
            VrtImgList->DrawSmooth("LockerFrame", float(t.X), float(t.Y), float(t.Angle), 0.5f, 0.5f, scale,
                                   scale, 255, 255, 255, 255, animFrame);
        else
            VrtImgList->Draw("LockerFrame", float(t.X), float(t.Y), animFrame);
    }
}
