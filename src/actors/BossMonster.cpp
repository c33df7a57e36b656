/*
 * Drives one boss each frame: UpdateAndDraw runs the automatic attempt timer, then moves the boss
 * by its state and eases the absorb and knock-out blends. Walking moves one pixel a frame between
 * MaxLeftPos and MaxRightPos. An attempt runs through StepAttempt's timed phases, and a
 * knocked-out boss falls and may sink. HitCheck and SprayHit take energy and can knock it out.
 * Drawing places each rig part through the TPlace chain of parents it hangs from, starting from a
 * tilt about the feet, then adds the energy bar. The constructor copies the kind's table into the
 * public fields before ResetBoss, which reads them.
 */
#include "actors/BossMonster.h"

#include <algorithm>
#include <cmath>

#include "actors/BossRig.h"
#include "engine/AudioRoutines.h"
#include "engine/VortanImageList.h"

namespace {
// The bobbing value runs between these in steps of BobStep; the rig's swing
// turns about its middle.
constexpr float BobLow = -8, BobHigh = 0, BobStep = 0.25f, BobMiddle = -4;
// The absorbing variant comes in over a few frames; the knock-out pose over
// 25 (1/25 of the way each frame).
constexpr float AbsorbBlendStep = 0.125f;
constexpr float KOBlendStep = 1.0f / 25;
constexpr int EnergyBarWidth = 50, EnergyBarHeight = 10;

// Both ends count as inside.
bool InSpan(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// A turn about a point, then a shift: the placement of one part relative to
// the part it hangs from.
struct TPlace {
    // An affine map with no scale, so Angle can be carried along as a plain sum of turns.
    double A = 1, B = 0, C = 0, D = 1, Tx = 0, Ty = 0; // x' = A x + C y + Tx, y' = B x + D y + Ty
    double Angle = 0;

    static TPlace Turn(double degrees, double px, double py, double dx, double dy) {
        TPlace p;
        const double r = degrees * M_PI / 180;
        p.A = std::cos(r);
        p.B = std::sin(r);
        p.C = -p.B;
        p.D = p.A;
        // Translation p - R·p + d keeps the pivot fixed and then shifts it by (dx, dy). A 90
        // degree turn about (10, 0) sends (10, 0) to (10 + dx, dy).
        p.Tx = px - p.A * px - p.C * py + dx;
        p.Ty = py - p.B * px - p.D * py + dy;
        p.Angle = degrees;
        return p;
    }
    // Composes the maps: inner is applied first, then this one. The child's angle is its own plus
    // its parent's.
    TPlace Then(const TPlace& inner) const {
        TPlace p;
        p.A = A * inner.A + C * inner.B;
        p.B = B * inner.A + D * inner.B;
        p.C = A * inner.C + C * inner.D;
        p.D = B * inner.C + D * inner.D;
        p.Tx = A * inner.Tx + C * inner.Ty + Tx;
        p.Ty = B * inner.Tx + D * inner.Ty + Ty;
        p.Angle = Angle + inner.Angle;
        return p;
    }
    void Apply(double x, double y, double& ox, double& oy) const {
        ox = A * x + C * y + Tx;
        oy = B * x + D * y + Ty;
    }
};

constexpr int MaxRigParts = 24;

} // namespace

// Only references to the table and rig are kept. ResetBoss must come after the copies, because it
// places the boss at MaxRightPos and TopPos.
TBossMonster::TBossMonster(TMonsterKind Kind) : FTable(BossTable(Kind)), FRig(BossRig(Kind)) {
    ShadowAlpha = FTable.ShadowAlpha;
    TopPos = FTable.TopPos;
    MaxLeftPos = FTable.MaxLeftPos;
    MaxRightPos = FTable.MaxRightPos;
    OneHitAngle = FTable.OneHitAngle;
    OneHitDownAdj = FTable.OneHitDownAdj;
    MaxHitDownAdj = FTable.MaxHitDownAdj;
    FrontViewAdjX = FTable.FrontViewAdjX;
    FrontViewAdjY = FTable.FrontViewAdjY;
    RightDirViewAdjX = FTable.RightDirViewAdjX;
    FrontDeadGroundPos = FTable.FrontDeadGroundPos;
    DeadMoveStep = FTable.DeadMoveStep;
    DisappearVertPos = FTable.DisappearVertPos;
    ResetBoss();
}

void TBossMonster::SetEnergy(int AEnergy) {
    FEnergy = std::max(0, AEnergy);
    FCurrentEnergy = FEnergy;
}

int TBossMonster::BoxX() const {
    return int(std::lround(FX));
}

int TBossMonster::BoxY() const {
    return int(std::lround(FY));
}

int64_t TBossMonster::DrawAttemptTime(int RefTime) {
    const int64_t base = std::max(0, RefTime);
    // With base 10000 and Random(5) giving 3, the next attempt comes at 10000 + 3000 = 13000 ms. A
    // negative RefTime becomes 0.
    return base + int64_t(std::llround(double(base) * Random(5) / 10.0));
}

void TBossMonster::ResetBoss() {
    FState = bsWalking;
    FPhase = apNone;
    FFacingRight = false;
    FCurrentEnergy = FEnergy;
    FX = MaxRightPos;
    FY = TopPos;
    FTilt = 0;
    FSink = 0;
    FAttemptTimer = FNextAttemptTime = FHitSoundTimer = FHits = FPhaseTimer = 0;
    FAerosolCounter = 0;
    FFlutter = 1;
    FBob = 0;
    FBobRising = false;
    // Attempts wait for the round to begin (SetAutoAttempts): a monster
    // reset with them on would roar at once, before the player can play.
    FAutoAttempts = false;
    FLanded = false;
    FSinking = false;
    FAbsorbBlend = FKOBlend = 0;
}

void TBossMonster::SetAutoAttempts(bool On) {
    FAutoAttempts = On;
    // Only the target is drawn; FAttemptTimer keeps what it has counted.
    if (On) FNextAttemptTime = DrawAttemptTime(RefTimeForAbsorbAttempt);
}

void TBossMonster::StartAbsorbAttempt() {
    // Starts only from walking (apNone) or the finishing phase; an attempt already preparing or
    // absorbing, or a knocked-out boss, is left alone.
    if (FState == bsKnockedOut || (FPhase != apNone && FPhase != apFinishing)) return;
    PlaySound("MonsterRoars");
    FPhase = apPreparing;
    FHits = 0;
    FPhaseTimer = 0;
    FState = bsPreparing;
    if (OnFinishAbsorbing) OnFinishAbsorbing();
}

void TBossMonster::ResumeWalking() {
    FPhase = apNone;
    FState = bsWalking;
    // Near an edge the boss turns round as it resumes. With MaxRightPos 560 and tolerance 100, a
    // boss facing right at x 480 walks left.
    if (FFacingRight && FX > MaxRightPos - NewDirTolerance)
        FFacingRight = false;
    else if (!FFacingRight && FX < MaxLeftPos + NewDirTolerance)
        FFacingRight = true;
}

void TBossMonster::StepAttempt() {
    // Each phase measures its time from its own start, because every phase change sets the timer
    // back to 0.
    FPhaseTimer += FrameMilliseconds;
    switch (FPhase) {
    case apPreparing:
        // Enough hits while it gathers itself and it gives up (the count is
        // 64-bit, so the largest setting never overflows to a cancel).
        if (FHits >= int64_t(HitsToCancelAbsorbAttempt) + 1) {
            ResumeWalking();
        } else if (FPhaseTimer >= PreparingTime) {
            FPhaseTimer = 0;
            FPhase = apAbsorbing;
            FState = bsAbsorbing;
            PlaySound("MonsterAbsorbing");
            if (OnStartAbsorbing) OnStartAbsorbing();
        }
        break;
    case apAbsorbing:
        if (FPhaseTimer >= AbsorbingTime) {
            FPhaseTimer = 0;
            FPhase = apFinishing;
            // Finishing shows the preparing state, so the front view stays until ResumeWalking.
            FState = bsPreparing;
            if (OnFinishAbsorbing) OnFinishAbsorbing();
        }
        break;
    case apFinishing:
        if (FPhaseTimer >= FinishingTime) ResumeWalking();
        break;
    case apNone:
        break;
    }
}

void TBossMonster::StepRecoveries() {
    // Bobbing is a triangle wave from -8 to 0 in 0.25 steps: 32 frames each way, 64 frames per
    // cycle.
    if (FBobRising) {
        FBob += BobStep;
        if (FBob >= BobHigh) {
            FBob = BobHigh;
            FBobRising = false;
        }
    } else {
        FBob -= BobStep;
        if (FBob <= BobLow) {
            FBob = BobLow;
            FBobRising = true;
        }
    }
    // Cycles 1, 2, 3, so the flutter angle shows one frame in three.
    FFlutter = FFlutter % 3 + 1;
    // Tilt and sink from hits wear off every frame, down to 0.
    FTilt = std::max(0.0f, FTilt - HitAngleRecoverStep);
    FSink = std::max(0, FSink - 1);
}

void TBossMonster::UpdateAndDraw() {
    // A hidden boss freezes entirely: no timers, movement or blends.
    if (!Visible) return;
    // The attempt clock runs only while walking; a hit while walking sets it back to 0 in
    // HitCheck.
    if (FAutoAttempts && FState == bsWalking) {
        FAttemptTimer += FrameMilliseconds;
        if (FAttemptTimer >= FNextAttemptTime) {
            FAttemptTimer = 0;
            FNextAttemptTime = DrawAttemptTime(RefTimeForAbsorbAttempt);
            StartAbsorbAttempt();
        }
    }
    FHitSoundTimer += FrameMilliseconds;
    switch (FState) {
    case bsWalking:
        StepRecoveries();
        FX += FFacingRight ? 1 : -1;
        if (FX <= MaxLeftPos) {
            FX = MaxLeftPos;
            FFacingRight = true;
        } else if (FX >= MaxRightPos) {
            FX = MaxRightPos;
            FFacingRight = false;
        }
        break;
    case bsPreparing:
    case bsAbsorbing:
        StepAttempt();
        // StepAttempt may have set the state back to walking; the recoveries still run this frame.
        StepRecoveries();
        break;
    case bsKnockedOut:
        if (!FSinking) {
            FY = std::min<double>(FY + DeadMoveStep, FrontDeadGroundPos);
            // FLanded makes OnDeadGrounded fire once. The fall is clamped at FrontDeadGroundPos,
            // so FY reaches it exactly.
            if (FY >= FrontDeadGroundPos && !FLanded) {
                FLanded = true;
                if (OnDeadGrounded) OnDeadGrounded();
            }
        } else {
            // With the default DisappearMoveStep of 0, a sinking boss stays where it is.
            FY = std::min<double>(FY + DisappearMoveStep, DisappearVertPos);
        }
        FKOBlend = std::min(1.0f, FKOBlend + KOBlendStep);
        break;
    }
    const float absorbTarget = FState == bsAbsorbing ? 1 : 0;
    // Eases over 8 frames at 0.125 towards 1 while absorbing, and back to 0 otherwise.
    FAbsorbBlend = float(Approach(double(FAbsorbBlend), double(absorbTarget), double(AbsorbBlendStep)));
    if (VrtImgList) Draw();
}

void TBossMonster::HitBox(int& Left, int& Right, int& Top) const {
    const int bx = BoxX(), by = BoxY();
    TBossSpan span;
    int top = 0;
    switch (FState) {
    case bsWalking:
        span = FFacingRight ? FTable.WalkRightHit : FTable.WalkLeftHit;
        top = FTable.WalkHitTop;
        break;
    case bsPreparing:
    case bsAbsorbing:
        span = FTable.FrontHit;
        top = FTable.FrontHitTop;
        break;
    case bsKnockedOut:
        // Left 1 > Right 0 gives an empty span that InSpan can never satisfy.
        Left = 1;
        Right = 0;
        Top = by;
        return;
    }
    // A fruit's left edge up to FruitAvgSize left of the span still overlaps. With bx 300, span
    // 10..80 and size 50, the left edge may lie in 260..380.
    Left = bx - FruitAvgSize + span.Left;
    Right = bx + span.Right;
    Top = by + top;
}

bool TBossMonster::HitCheck(int X, int Y, bool Forced) {
    if (!Visible || FState == bsKnockedOut) return false;
    // A forced hit skips the box test.
    bool inside = Forced;
    if (!inside) {
        int left = 0, right = 0, top = 0;
        HitBox(left, right, top);
        inside = InSpan(X, left, right) && Y >= top;
    }
    if (!inside) return false;
    // An absorbing boss still reports the hit but changes nothing.
    if (FState == bsWalking || FState == bsPreparing) {
        // A hit puts the next attempt off.
        FAttemptTimer = 0;
        if (FHitSoundTimer >= HitSoundDelayTime) {
            FHitSoundTimer = 0;
            PlaySound(Random(5) == 0 ? "MonsterRoars" : "MonsterHit");
        }
        // Only hits during the preparing phase count towards cancelling.
        if (FPhase == apPreparing) ++FHits;
        FCurrentEnergy = std::max(0, FCurrentEnergy - 1);
        // Each hit adds tilt and sink up to their maximums, which StepRecoveries then wears down.
        FTilt = std::min(MaxHitAngle, FTilt + OneHitAngle);
        FSink = std::min(MaxHitDownAdj, FSink + OneHitDownAdj);
        if (FCurrentEnergy == 0) {
            FState = bsKnockedOut;
            PlaySound("MonsterRoars");
            if (OnDead) OnDead();
        }
    }
    return true;
}

void TBossMonster::SprayHit(const TRect& Spray) {
    if (!Visible || (FState != bsWalking && FState != bsPreparing)) return;
    const int bx = BoxX(), by = BoxY();
    TBossSpan span;
    int top = 0, bottom = 0;
    if (FState == bsWalking) {
        span = FFacingRight ? FTable.WalkRightSpray : FTable.WalkLeftSpray;
        top = FTable.WalkSprayTop;
        bottom = FTable.WalkSprayBottom;
    } else {
        span = FTable.FrontSpray;
        top = FTable.FrontSprayTop;
        bottom = FTable.FrontSprayBottom;
    }
    // The spray's left edge must fall in the span and its whole height within the top and bottom
    // bounds.
    const bool inside = InSpan(Spray.Left, bx + span.Left, bx + span.Right) && Spray.Top >= by + top &&
                        Spray.Bottom <= by + bottom;
    if (!inside) return;
    // The counter is not reset when the spray misses, so sprayed frames add up across gaps. Every
    // 5th one with the default interval is a hit.
    if (++FAerosolCounter >= AerosolCanHitInterval) {
        FAerosolCounter = 0;
        // The forced hit goes through HitCheck, so sound, tilt, energy and knock-out all follow.
        HitCheck(0, 0, true);
    }
}

void TBossMonster::StartSinking() {
    if (FState == bsKnockedOut && Visible) FSinking = true;
}

void TBossMonster::Draw() {
    const int bx = BoxX(), by = BoxY();
    switch (FState) {
    case bsWalking:
        if (FFacingRight)
            DrawPose(FRig.Side, bx + RightDirViewAdjX, by + FBob + FSink, true, 0);
        else
            DrawPose(FRig.Side, bx, by + FBob + FSink, false, 0);
        break;
    case bsPreparing:
    case bsAbsorbing:
        DrawPose(FRig.Front, bx + FrontViewAdjX, by + FBob + FrontViewAdjY + FSink, false, 0);
        break;
    case bsKnockedOut:
        // Knocked out: no bob or sink offset, and variant 1 brings in the KO angles.
        DrawPose(FRig.Front, bx + FrontViewAdjX, by + FrontViewAdjY, false, 1);
        break;
    }
    DrawEnergyBar();
}

// Origin is where the pose's OriginX/Y lands on the screen. Every part is
// placed by the chain of parts it hangs from, the whole figure turned about
// its feet by the tilt; mirrored, the figure is flipped about MirrorWidth and
// the parts' second patterns (painted facing right) are drawn.
void TBossMonster::DrawPose(const TRigPose& Pose, double OriginX, double OriginY, bool Mirrored,
                            int Variant) {
    // The cap keeps part indices within the fixed arrays below.
    const int count = std::min(Pose.Count, MaxRigParts);
    const bool knockedOut = Variant == 1;
    const double ko = knockedOut ? FKOBlend : 0;
    // The bob measured from its middle gives -4..+4 of swing, fading to 0 as the KO blend reaches
    // 1.
    const double swing = (FBob - BobMiddle) * (1 - ko);
    const bool flutter = FFlutter == 3 && !knockedOut;
    // The shadow stays on the ground while the figure bobs, sinks or falls.
    if (!FSinking) {
        // Knocked out, the shadow stays at TopPos while FY falls away.
        const double groundY = (knockedOut ? TopPos : FY) + Pose.ShadowY;
        const double sx =
            OriginX + (Mirrored ? Pose.MirrorWidth - Pose.ShadowX : Pose.ShadowX - Pose.OriginX);
        const float w = float(VrtImgList->PatternWidth("MonsterShadow", 1));
        const float h = float(VrtImgList->PatternHeight("MonsterShadow", 1));
        VrtImgList->DrawSmooth("MonsterShadow", float(sx - w / 2), float(groundY - h / 2), 0, 0.5f, 0.5f,
                               Pose.ShadowScaleX, Pose.ShadowScaleY, 255, 255, 255,
                               uint8_t(std::clamp(ShadowAlpha, 0, 255)), 0);
    }

    std::array<TPlace, MaxRigParts> places;
    std::array<bool, MaxRigParts> placed{};
    const TPlace tilt = TPlace::Turn(FTilt, Pose.TiltX, Pose.TiltY, 0, 0);
    for (int i = 0; i < count; ++i) {
        // Parents first: walk up the chain, then place back down it.
        int chain[MaxRigParts];
        int depth = 0;
        // The walk stops at a part already placed, at a parent index outside 0..count-1, or at the
        // depth cap.
        for (int k = i; k >= 0 && k < count && !placed[k] && depth < MaxRigParts; k = Pose.Parts[k].Parent)
            chain[depth++] = k;
        for (int j = depth - 1; j >= 0; --j) {
            const int k = chain[j];
            const TRigPart& p = Pose.Parts[k];
            const double angle =
                p.Swing * swing + (flutter ? p.Flutter : 0) + p.AbsorbAngle * FAbsorbBlend + p.KOAngle * ko;
            const double dx = p.AbsorbDX * FAbsorbBlend + p.KODX * ko;
            const double dy = p.AbsorbDY * FAbsorbBlend + p.KODY * ko;
            const TPlace local = TPlace::Turn(angle, p.PivotX, p.PivotY, dx, dy);
            const bool hasParent = p.Parent >= 0 && p.Parent < count && placed[p.Parent];
            // A part with no placed parent hangs from the tilt about the pose's tilt point.
            places[k] = (hasParent ? places[p.Parent] : tilt).Then(local);
            placed[k] = true;
        }
    }
    for (int i = 0; i < count; ++i) {
        const TRigPart& p = Pose.Parts[i];
        // A part without size is not drawn, but it was still placed and can carry its children.
        if (p.W <= 0 || p.H <= 0) continue;
        double px = 0, py = 0;
        places[i].Apply(p.PivotX, p.PivotY, px, py);
        // The pivot as a share of the part's width and height.
        float fx = float(p.PivotX - p.X) / float(p.W);
        const float fy = float(p.PivotY - p.Y) / float(p.H);
        double angle = places[i].Angle;
        double sx = px - Pose.OriginX;
        // Mirrored, x is read from MirrorWidth, the pivot share and the angle flip, and the second
        // pattern is drawn.
        if (Mirrored) {
            sx = Pose.MirrorWidth - px;
            fx = 1 - fx;
            angle = -angle;
        }
        // Subtracting the pivot share of the size puts the part's pivot at the placed point.
        const double x = OriginX + sx - fx * p.W;
        const double y = OriginY + py - Pose.OriginY - fy * p.H;
        VrtImgList->DrawSmooth(p.Image, float(x), float(y), float(angle), fx, fy, 1, 1, 255, 255, 255, 255,
                               Mirrored ? 1 : 0);
    }
}

void TBossMonster::DrawEnergyBar() {
    const float x = float(BoxX() + FTable.EnergyBarAt.X);
    const float y = float(BoxY() + FTable.EnergyBarAt.Y);
    VrtImgList->DrawPart("MonsterEnergy", TRect{0, EnergyBarHeight, EnergyBarWidth, 2 * EnergyBarHeight}, x,
                         y, 0, 0, 0, 1, 1, 255, 255, 255, 255, false, false, 0);
    // An energy of 0 (a level that gives none) shows the empty bar.
    const int full =
        FEnergy > 0 ? int(std::lround(double(EnergyBarWidth) * FCurrentEnergy / double(FEnergy))) : 0;
    if (full > 0)
        VrtImgList->DrawPart("MonsterEnergy", TRect{0, 0, full, EnergyBarHeight}, x, y, 0, 0, 0, 1, 1, 255,
                             255, 255, 255, false, false, 0);
}
