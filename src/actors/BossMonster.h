#pragma once
// TBossMonster: the boss of a monster round, standing on the ground below the
// board. It walks from side to side and now and then tries to absorb time:
// it roars, prepares (front view), glows while absorbing (fruits that fall on
// it then are swallowed without harm) and walks on. Every falling fruit or
// hammered object that lands on it, and every few frames of aerosol spray,
// takes one point of its energy; at 0 it is knocked out, falls to the ground
// with its limbs splayed and the round is won.
//
// The five bosses share this behaviour and differ in numbers (TBossTable:
// where they walk, their hit and spray boxes, how they fall) and in their
// puppet rig (actors/BossRigs.h). Each is a TBossMonster made from its table:
// TBirdBoss, TLizardBoss, TKongBoss, TFishBoss and TLionBoss.

#include <array>
#include <cstdint>
#include <functional>

#include "engine/GameTypes.h"
#include "engine/General.h"

class TVortanImageList;
struct TRigPose;
struct TBossRig;

// A range of the fruit's left edge: bx - FruitAvgSize + Left .. bx + Right
// for a hit box, bx + Left .. bx + Right for a spray box.
struct TBossSpan {
    int Left = 0, Right = 0;
};

// What differs from boss to boss, fixed for each kind.
struct TBossTable {
    TMonsterKind Kind = mkKong;
    int ShadowAlpha = 90;
    int TopPos = 420;
    int MaxLeftPos = 160, MaxRightPos = 560;
    float OneHitAngle = 8;
    int OneHitDownAdj = 5, MaxHitDownAdj = 20;
    int FrontViewAdjX = 39, FrontViewAdjY = 94;
    int RightDirViewAdjX = 32;
    int FrontDeadGroundPos = 470;
    float DeadMoveStep = 2.0f;
    int DisappearVertPos = 600;
    // Hit boxes: the fruit's Y has only a lower bound, by + the top.
    int WalkHitTop = 33;
    TBossSpan WalkLeftHit, WalkRightHit;
    TBossSpan FrontHit;
    int FrontHitTop = 37;
    // Spray boxes: the spray's left edge in the span, its top at least
    // by + the top, its bottom at most by + the bottom.
    int WalkSprayTop = 0, WalkSprayBottom = 173;
    TBossSpan WalkLeftSpray, WalkRightSpray;
    TBossSpan FrontSpray;
    int FrontSprayTop = 0, FrontSprayBottom = 166;
    // Offsets from (bx, by) of the energy bar, the aura and the KO stars.
    TPoint EnergyBarAt, AuraAt, KOStarsAt;
    // The fairy comes back once the monster has landed knocked out.
    bool FairyAfterKnockOut = true;
};

const TBossTable& BossTable(TMonsterKind Kind);
const TBossRig& BossRig(TMonsterKind Kind);

class TBossMonster {
public:
    // 0 walking, 1 preparing or finishing an attempt, 2 absorbing, 3 knocked out.
    enum TState { bsWalking, bsPreparing, bsAbsorbing, bsKnockedOut };
    enum TAttemptPhase { apNone, apPreparing, apAbsorbing, apFinishing };

    explicit TBossMonster(TMonsterKind Kind);
    virtual ~TBossMonster() = default;

    // Published (defaults from the kind's table).
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int FruitAvgSize = 50;
    int ShadowAlpha = 90;
    int NewDirTolerance = 100;
    int RefTimeForAbsorbAttempt = 10000; // ms
    int HitsToCancelAbsorbAttempt = 99999;
    int OneAbsorbedTime = 60; // seconds
    int PreparingTime = 3000, AbsorbingTime = 7000, FinishingTime = 3500;
    int HitSoundDelayTime = 1000;
    int AerosolCanHitInterval = 5;
    int TopPos = 420;
    int MaxLeftPos = 160, MaxRightPos = 560;
    float HitAngleRecoverStep = 1.2f, MaxHitAngle = 26, OneHitAngle = 8;
    int MaxHitDownAdj = 20, OneHitDownAdj = 5;
    int FrontViewAdjX = 39, FrontViewAdjY = 94;
    int RightDirViewAdjX = 32;
    int FrontDeadGroundPos = 470;
    float DeadMoveStep = 2.0f;
    float DisappearMoveStep = 0;
    int DisappearVertPos = 600;
    std::function<void()> OnDead;
    std::function<void()> OnDeadGrounded;
    std::function<void()> OnStartAbsorbing;
    std::function<void()> OnFinishAbsorbing;

    TMonsterKind MonsterKind() const { return FTable.Kind; }
    const TBossTable& Table() const { return FTable; }
    // The maximum energy; setting it also fills the current energy. Below 0
    // counts as 0: such a monster shows an empty bar and the first hit
    // knocks it out.
    void SetEnergy(int AEnergy);
    int Energy() const { return FEnergy; }
    int CurrentEnergy() const { return FCurrentEnergy; }

    // Round prepared: walking left from MaxRightPos at TopPos, full energy,
    // every timer and counter at 0, automatic attempts off until the round
    // begins.
    void ResetBoss();
    // On, it also draws the time until the next attempt.
    void SetAutoAttempts(bool On);
    bool AutoAttempts() const { return FAutoAttempts; }
    void UpdateAndDraw();
    // A fruit whose top-left is (X, Y), or a forced hit (the spray). True when
    // it lands on the monster while it is not knocked out: an absorbing
    // monster stops the fruit too (and swallows it) but takes no damage.
    bool HitCheck(int X, int Y, bool Forced);
    bool IsAbsorbing() const { return FState == bsAbsorbing; }
    bool IsKnockedOut() const { return FState == bsKnockedOut; }
    // The aerosol's spray rectangle this frame: walking or preparing, a
    // spray over the monster takes one point every AerosolCanHitInterval frames.
    void SprayHit(const TRect& Spray);
    // A knocked-out, visible monster sinks away.
    void StartSinking();
    // An attempt starts now (the automatic attempts call this when their
    // time comes); only while walking, preparing nothing.
    void StartAbsorbAttempt();

    // State, for the window, the driver's checks and the tests.
    TState State() const { return FState; }
    TAttemptPhase AttemptPhase() const { return FPhase; }
    double X() const { return FX; }
    double Y() const { return FY; }
    int BoxX() const;
    int BoxY() const;
    bool FacingRight() const { return FFacingRight; }
    float Tilt() const { return FTilt; }
    int Sink() const { return FSink; }
    float Bobbing() const { return FBob; }
    int64_t NextAttemptTime() const { return FNextAttemptTime; }
    int64_t AttemptTimer() const { return FAttemptTimer; }
    int64_t HitsCounted() const { return FHits; }
    bool Landed() const { return FLanded; }
    bool Sinking() const { return FSinking; }
    // The hit box of the current state as fruit positions: the fruit's left
    // edge in Left..Right and its top at least Top. Empty (Left > Right) when
    // knocked out.
    void HitBox(int& Left, int& Right, int& Top) const;

    // The next attempt time for a base time: 1.0 to 1.4 times it in steps of
    // 0.1, in 64 bits so that no base overflows.
    static int64_t DrawAttemptTime(int RefTime);

private:
    void StepAttempt();
    void ResumeWalking();
    void StepRecoveries();
    void Draw();
    void DrawPose(const TRigPose& Pose, double OriginX, double OriginY, bool Mirrored, int Variant);
    void DrawEnergyBar();

    const TBossTable& FTable;
    const TBossRig& FRig;
    int FEnergy = 60;
    int FCurrentEnergy = 60;
    TState FState = bsWalking;
    TAttemptPhase FPhase = apNone;
    double FX = 560, FY = 420;
    bool FFacingRight = false;
    float FTilt = 0;
    int FSink = 0;
    int64_t FAttemptTimer = 0, FNextAttemptTime = 0;
    int64_t FHitSoundTimer = 0;
    int64_t FHits = 0;
    int64_t FPhaseTimer = 0;
    int FAerosolCounter = 0;
    int FFlutter = 1;
    float FBob = 0;
    bool FBobRising = false;
    bool FAutoAttempts = false;
    bool FLanded = false;
    bool FSinking = false;
    // The absorbing variant and the knock-out pose ease in: 0 .. 1.
    float FAbsorbBlend = 0;
    float FKOBlend = 0;
};

class TBirdBoss : public TBossMonster {
public:
    TBirdBoss() : TBossMonster(mkBird) {}
};
class TLizardBoss : public TBossMonster {
public:
    TLizardBoss() : TBossMonster(mkLizard) {}
};
class TKongBoss : public TBossMonster {
public:
    TKongBoss() : TBossMonster(mkKong) {}
};
class TFishBoss : public TBossMonster {
public:
    TFishBoss() : TBossMonster(mkFish) {}
};
class TLionBoss : public TBossMonster {
public:
    TLionBoss() : TBossMonster(mkLion) {}
};
