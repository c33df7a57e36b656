/*
 * Animates the objects on the tiles a hammer struck. Start copies each masked locker or fruit into
 * a ring of objects tagged with a blow slot. Each UpdateAndDraw call first counts every shaking
 * blow's frames and releases that blow's objects when its count is reached, then moves and draws
 * every live object. Advance carries an object through shaking, falling, one bounce and a fade,
 * and Draw builds it from layers through DrawPart.
 */
#include "board/HammeredObjectsEffect.h"

#include <algorithm>
#include <cmath>

#include "board/TileImages.h"
#include "engine/AudioRoutines.h"
#include "engine/General.h"
#include "engine/VortanImageList.h"

namespace {
constexpr int MaxShake = 2;
constexpr double Gravity = 1.62;
// Knocked off the board: a small hop up, a drift sideways and a slow turn.
constexpr int MinHop = 5, HopRange = 4;
constexpr int DriftRange = 7; // tenths of a pixel per frame, either way
constexpr int MinSpin = 3, SpinRange = 4;
// The one bounce on the ground keeps this much of the landing speed, and
// the object then fades where it lies.
constexpr double BounceKeep = 0.3;
constexpr double MaxBounceSpeed = 8;
constexpr int GroundFadeStep = 35;
constexpr int AbsorbFadeStep = 95;
constexpr float TileCentre = TileWidth / 2.0f;
} // namespace

void THammeredObjectsEffect::Start(const TBoardData& data, const TSimpleObjectArray& mask) {
    // Takes the first free blow slot. When all are busy, the latest blow is reused without
    // restarting its counter, so the new tiles fall when that blow finishes.
    int blow = 0;
    while (blow < BlowCount && FBlows[blow].Shaking) ++blow;
    if (blow == BlowCount) {
        blow = FLatestBlow;
    } else {
        FBlows[blow].Shaking = true;
        FBlows[blow].Counter = 0;
    }
    FLatestBlow = blow;
    // FNext wraps at ObjectCount, so a new object takes the oldest slot whether or not that object
    // is still shaking or falling. Resetting it to TObject{} restores Alpha 255 and the shaking
    // phase.
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            if (!mask.At(X, Y)) continue;
            const TTileRecord& t = data.At(X, Y);
            if (t.ObjectKind != okLocker && t.ObjectKind != okFruit) continue;
            TObject& o = FObjects[FNext];
            FNext = (FNext + 1) % ObjectCount;
            o = TObject{};
            o.Active = true;
            o.Blow = blow;
            o.Tile = t;
            o.X = Left + TileWidth * (X - 1);
            o.Y = Top + TileHeight * (Y - 1);
        }
}

void THammeredObjectsEffect::ClearAll() {
    for (TObject& o : FObjects) o.Active = false;
    for (TBlow& b : FBlows) b = TBlow{};
    FNext = 0;
    FLatestBlow = 0;
}

bool THammeredObjectsEffect::Active() const {
    for (const TBlow& b : FBlows)
        if (b.Shaking) return true;
    return ActiveCount() > 0;
}

int THammeredObjectsEffect::ActiveCount() const {
    int n = 0;
    for (const TObject& o : FObjects) n += o.Active ? 1 : 0;
    return n;
}

void THammeredObjectsEffect::UpdateAndDraw() {
    // Blows whose shaking is over: their objects fall first, so that they are
    // on their way when the board lets go of the tiles.
    for (int b = 0; b < BlowCount; ++b) {
        TBlow& blow = FBlows[b];
        // Start sets Counter to 0 and the count rises before the test. With MaxShakeCounter 14 the
        // blow finishes on the 14th call, and its objects take their first falling step in that
        // same call.
        if (!blow.Shaking || ++blow.Counter < MaxShakeCounter) continue;
        blow.Shaking = false;
        for (TObject& o : FObjects)
            if (o.Active && o.Blow == b && o.Phase == phShaking) FallOff(o);
        if (OnFinish) OnFinish();
    }
    for (TObject& o : FObjects) {
        if (!o.Active) continue;
        Advance(o);
        if (o.Active && Visible && VrtImgList) Draw(o);
    }
}

void THammeredObjectsEffect::FallOff(TObject& o) {
    o.Phase = phFalling;
    o.ShakeX = o.ShakeY = 0;
    o.Dy = -(MinHop + Random(HopRange));
    o.Dx = (Random(2 * DriftRange + 1) - DriftRange) / 10.0;
    o.Spin = (MinSpin + Random(SpinRange)) * (Random(2) == 0 ? 1 : -1);
}

void THammeredObjectsEffect::Advance(TObject& o) {
    if (o.Phase == phShaking) {
        // A fresh offset is drawn each frame around the resting pixel rather than added up, so a
        // shaking tile never drifts from its place.
        o.ShakeX = Random(2 * MaxShake + 1) - MaxShake;
        o.ShakeY = Random(2 * MaxShake + 1) - MaxShake;
        return;
    }
    if (o.Phase == phFading) {
        // Starting from 255, seven steps leave 10 and the eighth ends the object. The position is
        // not updated here, so the object lies still on the ground.
        o.Alpha -= GroundFadeStep;
        if (o.Alpha <= 0) o.Active = false;
        return;
    }
    // Gravity is added before the move, so a hop with Dy -5 moves by -3.38 on its first frame.
    o.Dy += Gravity;
    o.X += o.Dx;
    o.Y += o.Dy;
    o.Angle += o.Spin;
    // The monster is asked only while the object is falling, about the tile's centre, until it
    // first answers hitting. A hit that does not absorb only stops the questions, and the object
    // keeps falling.
    if (o.Phase == phFalling && !o.StopMonsterQuestion && OnMonsterHitCheck) {
        bool hitting = false, absorbing = false;
        OnMonsterHitCheck({int(std::lround(o.X + TileCentre)), int(std::lround(o.Y + TileCentre))}, hitting,
                          absorbing);
        if (hitting) {
            o.StopMonsterQuestion = true;
            o.Absorbed = absorbing;
        }
    }
    if (o.Absorbed) {
        // Starting from 255 the alpha goes to 160, then 65, then below 0, so an absorbed object is
        // gone on its third frame.
        o.Alpha -= AbsorbFadeStep;
        if (o.Alpha <= 0) {
            o.Active = false;
            return;
        }
    }
    if (o.Y < GroundVertPos) return;
    o.Y = GroundVertPos;
    if (o.Phase == phFalling) {
        PlaySound("LockerBounce");
        o.Phase = phBounced;
        // Landing at Dy 20 gives -min(8, 6) = -6. Landing at Dy 30 is capped to -8.
        o.Dy = -std::min(MaxBounceSpeed, o.Dy * BounceKeep);
        o.Spin /= 2;
    } else {
        // The second landing, after the bounce, plays no sound and starts the fade.
        o.Phase = phFading;
    }
}

// One layer of the object, turned with the whole object about the tile's centre.
void THammeredObjectsEffect::DrawPart(const TObject& o, const char* name, float dx, float dy, int pattern,
                                      float scaleX, float scaleY) {
    const float w = float(VrtImgList->PatternWidth(name, TileWidth));
    const float h = float(VrtImgList->PatternHeight(name, TileHeight));
    const float x = float(o.X) + o.ShakeX + dx, y = float(o.Y) + o.ShakeY + dy;
    // The pivot is a fraction of the layer's size, and subtracting the layer's offset puts it at
    // the tile's centre. For the locker at dx -6 the pivot is (TileCentre + 6) / w, so every layer
    // turns about the same point.
    const float pivotX = (TileCentre - dx) / w, pivotY = (TileCentre - dy) / h;
    const uint8_t alpha = uint8_t(std::clamp(o.Alpha, 0, 255));
    // Turned while it tumbles, and smoothed then; square on the board, pixel for pixel.
    if (o.Angle != 0)
        VrtImgList->DrawSmooth(name, x, y, float(o.Angle), pivotX, pivotY, scaleX, scaleY, 255, 255, 255,
                               alpha, pattern);
    else
        VrtImgList->DrawRGBA(name, x, y, 0, pivotX, pivotY, scaleX, scaleY, 255, 255, 255, alpha, pattern, 0);
}

void THammeredObjectsEffect::Draw(const TObject& o) {
    const TTileRecord& t = o.Tile;
    if (t.ObjectKind == okLocker) {
        // A colour outside 1..LockerColors has no pattern, so such a locker draws nothing at all,
        // web included.
        if (t.LockerColor < 1 || t.LockerColor > LockerColors) return;
        DrawPart(o, "Lockers", float(LockerXAdjust), float(LockerYAdjust), t.LockerColor - 1);
        if (IsSpecialForFalling(t)) DrawPart(o, "SpecialLockerMark", -SpecialMarkShift, -SpecialMarkShift, 0);
    } else {
        const TTilePicture content = TileContentPicture(t, UniFruitColor, FlowerIdx);
        if (content.Name) DrawPart(o, content.Name, 0, 0, content.Pattern);
        if (t.FruitBomb) DrawPart(o, "FruitBomb", 4, 7, 0);
        if (t.WormState == wsEating) {
            // The worm is scaled to the resized size: if the pattern were 100 pixels wide, sx
            // would be 50 / 100 = 0.5.
            const float sx =
                float(ResizedEatingWormWidth) / float(VrtImgList->PatternWidth("WormEating", TileWidth));
            const float sy =
                float(ResizedEatingWormHeight) / float(VrtImgList->PatternHeight("WormEating", TileHeight));
            DrawPart(o, "WormEating", 0, 0, 0, sx, sy);
        }
    }
    // A web is caught on the object and goes with it.
    if (t.Webbed) DrawPart(o, "Web", 1, -2, 0);
}
