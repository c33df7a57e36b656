#include "board/FallingFruits.h"

#include <cmath>

#include "engine/AudioRoutines.h"
#include "engine/General.h"
#include "engine/VortanImageList.h"

namespace {
constexpr double Gravity = 1.62;
constexpr double HorzDrag = 0.5;
constexpr double StartVertSpeed = 12;
constexpr double BounceSizeAdd = 0.008;
constexpr int AbsorbFade = 65;
constexpr TPoint PathEnd{-999, -999};

using TPath = std::array<TPoint, TFallingFruits::PathLength>;

// A path from hops: each hop travels dx pixels and rises to height h over n
// steps (a parabola). The path ends with the end marker when it is shorter
// than the table.
struct THop {
    int Dx, Height, Steps;
};

TPath MakePath(std::initializer_list<TPoint> lead, std::initializer_list<THop> hops) {
    TPath p;
    p.fill(PathEnd);
    // Every path starts on the landing point.
    int n = 0;
    TPoint at{0, 0};
    if (lead.size() == 0) p[n++] = at;
    for (TPoint q : lead) {
        if (n < TFallingFruits::PathLength) p[n++] = q;
        at = q;
    }
    for (const THop& h : hops) {
        // A hop that continues a lead-in starts from where the lead left off
        // and comes down to the ground line.
        double startY = at.Y;
        for (int i = 1; i <= h.Steps && n < TFallingFruits::PathLength; ++i) {
            double t = double(i) / h.Steps;
            double x = at.X + h.Dx * t;
            double y = startY * (1 - t) - 4.0 * h.Height * t * (1 - t);
            p[n++] = {int(std::lround(x)), int(std::lround(y))};
        }
        at = p[n - 1];
        at.Y = 0;
    }
    return p;
}

const std::array<TPath, TFallingFruits::PathCount> BouncePaths = {
    // 1: a high bounce straight up, drifting about 30 px right, then two small hops.
    MakePath({{0, 0}, {0, -10}, {0, -24}, {0, -38}, {1, -60}, {5, -77}, {9, -66}, {11, -52}},
             {{7, 0, 4}, {8, 16, 6}, {5, 6, 5}}),
    // 2: rises to (35, -63) and travels about 110 px right.
    MakePath({}, {{70, 63, 12}, {28, 22, 8}, {12, 7, 6}}),
    // 3: two long hops about 260 px right.
    MakePath({}, {{150, 70, 14}, {110, 40, 12}}),
    // 4: rises to (-5, -77) and drifts left.
    MakePath({{0, 0}, {0, -12}, {0, -28}, {-1, -44}, {-2, -62}, {-5, -77}, {-8, -68}, {-11, -52}},
             {{-8, 0, 4}, {-10, 15, 6}, {-6, 6, 5}}),
    // 5: a mirrored long bounce about 110 px left.
    MakePath({}, {{-70, 60, 12}, {-30, 24, 8}, {-12, 8, 6}}),
    // 6: two long hops about 240 px left.
    MakePath({}, {{-140, 66, 14}, {-100, 36, 12}}),
};

// Moves v towards 0 by step; 0 when it would cross.
double TowardsZero(double v, double step) {
    if (v > 0) return v - step > 0 ? v - step : 0;
    if (v < 0) return v + step < 0 ? v + step : 0;
    return 0;
}
} // namespace

TFallingFruits::TFallingFruits() = default;

const std::array<std::array<TPoint, TFallingFruits::PathLength>, TFallingFruits::PathCount>&
TFallingFruits::Paths() {
    return BouncePaths;
}

void TFallingFruits::Add(const TBoardData& data, const TSimpleObjectArray& mask, TFallingFruitsMode mode) {
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            if (!mask.At(X, Y)) continue;
            const TTileRecord& t = data.At(X, Y);
            // Only a fruit colour drops: everything that counts a landed fruit
            // counts it by its colour.
            if (t.ObjectKind != okFruit || IsSpecialForFalling(t) || t.FruitCode < 1 ||
                t.FruitCode > FruitColorCount || t.FruitCode > MaxFruitColors)
                continue;
            StartSlot(X, Y, t.FruitCode, mode);
        }
}

void TFallingFruits::StartSlot(int X, int Y, uint8_t code, TFallingFruitsMode mode) {
    // The next slot in the ring whose fruit is not still falling. With all
    // fifty falling the oldest gives up its slot, but it was collected: it
    // counts as landed at once, so a big cascade never loses a fruit.
    int slot = (FLastSlot + 1) % SlotCount;
    for (int k = 0; k < SlotCount && FSlots[size_t(slot)].Phase == 0; ++k) slot = (slot + 1) % SlotCount;
    if (FSlots[size_t(slot)].Phase == 0) {
        slot = (FLastSlot + 1) % SlotCount;
        TSlot& evicted = FSlots[size_t(slot)];
        evicted.Phase = 2;
        if (evicted.Absorbed) {
            ++FSwallowed;
        } else {
            ++FLanded;
            if (OnGroundHit) OnGroundHit(evicted.FruitCode, evicted.Column);
        }
    }
    FLastSlot = slot;
    ++FStarted;
    TSlot& s = FSlots[size_t(FLastSlot)];
    s = TSlot{};
    s.Phase = 0;
    s.FruitCode = code;
    s.Column = X;
    s.Row = Y;
    s.X = Left + TileWidth * (X - 1);
    s.Y = Top + TileHeight * (Y - 1);
    s.VertSpeed = StartVertSpeed;
    s.Path = Random(PathCount) + 1;
    s.RotationDir = s.Path <= 3 ? 1 : -1;
    if (mode == ffNormal) {
        s.HorzSpeed = Random(2) == 0 ? Random(8) : -Random(8);
        s.Kick = -(Random(8) + 20);
    } else {
        s.HorzSpeed = Random(2) == 0 ? Random(10) + 10 : -(Random(10) + 10);
        s.Kick = Random(2) == 0 ? Random(20) + 20 : -(Random(20) + 20);
    }
}

void TFallingFruits::ClearAll() {
    for (TSlot& s : FSlots) s = TSlot{};
    FLastSlot = SlotCount - 1;
    FStarted = FLanded = FSwallowed = 0;
}

int TFallingFruits::InFlight() const {
    int n = 0;
    for (const TSlot& s : FSlots) n += s.Phase == 0 ? 1 : 0;
    return n;
}

int TFallingFruits::ActiveCount() const {
    int n = 0;
    for (const TSlot& s : FSlots) n += s.Phase != 2 ? 1 : 0;
    return n;
}

void TFallingFruits::UpdateAndDraw() {
    for (TSlot& s : FSlots) {
        if (s.Phase == 0)
            Fall(s);
        else if (s.Phase == 1)
            Bounce(s);
        if (s.Phase != 2 && Visible && VrtImgList) Draw(s);
    }
}

void TFallingFruits::PlayBounceSound() {
    static const char* const Sounds[3] = {"FruitBounce1", "FruitBounce2", "FruitBounce3"};
    PlaySound(Sounds[Random(3)]);
}

void TFallingFruits::Fall(TSlot& s) {
    s.VertSpeed += Gravity;
    s.HorzSpeed = TowardsZero(s.HorzSpeed, HorzDrag);
    s.Kick = TowardsZero(s.Kick, Gravity);
    s.X += s.HorzSpeed;
    s.Y += s.VertSpeed + s.Kick;
    s.Scale += FallSizeAdd;
    if (!s.StopMonsterQuestion && OnMonsterHitCheck) {
        bool hitting = false, absorbing = false;
        OnMonsterHitCheck({int(std::lround(s.X)), int(std::lround(s.Y))}, hitting, absorbing);
        if (hitting) {
            s.StopMonsterQuestion = true;
            s.Absorbed = absorbing;
        }
    }
    if (s.Absorbed) {
        s.Alpha -= AbsorbFade;
        if (s.Alpha <= 0) {
            s.Alpha = 0;
            if (s.Y < GroundVertPos) {
                s.Phase = 2; // swallowed before it reached the ground
                ++FSwallowed;
                return;
            }
        }
    }
    if (s.Y >= GroundVertPos) {
        s.Y = GroundVertPos;
        s.Phase = 1;
        s.Step = 0;
        s.LandX = s.X;
        s.LandY = s.Y;
        PlayBounceSound();
        ++FLanded;
        if (OnGroundHit) OnGroundHit(s.FruitCode, s.Column);
        if (s.Alpha <= 0) s.Phase = 2;
    }
}

void TFallingFruits::Bounce(TSlot& s) {
    if (s.Step < PathLength) ++s.Step;
    const TPoint p = BouncePaths[s.Path - 1][s.Step - 1];
    if (p == PathEnd || s.Step >= PathLength) {
        s.Phase = 2;
        return;
    }
    s.X = s.LandX + p.X;
    s.Y = s.LandY + p.Y;
    s.Scale += BounceSizeAdd;
    s.Angle += RollAngleStep * s.RotationDir;
    if (s.Angle < 0) s.Angle += 360;
    if (s.Angle > 360) s.Angle -= 360;
    if (s.Step == 10) PlayBounceSound();
    if (OnDustEffectRequest) OnDustEffectRequest(int(std::lround(s.X)), int(std::lround(s.Y)));
}

void TFallingFruits::Draw(const TSlot& s) {
    VrtImgList->DrawSmooth("FruitsOutsideBig", float(s.X + AdjustX), float(s.Y + AdjustY), float(s.Angle),
                           0.5f, 0.5f, float(s.Scale), float(s.Scale), 255, 255, 255,
                           uint8_t(s.Alpha < 0 ? 0 : s.Alpha), s.FruitCode - 1);
}
