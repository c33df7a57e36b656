// The boss monsters: where a fruit hits them in each state, their energy and
// knock-out, the absorb attempts and how hits cancel them, the spray, and
// the guards on odd level settings.
#include "actors/BossMonster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actors/BossRig.h"
#include "engine/AudioRoutines.h"
#include "engine/General.h"
#include "engine/RecordingImageList.h"

namespace {

std::unique_ptr<TBossMonster> MakeBoss(TMonsterKind kind) {
    switch (kind) {
    case mkBird:
        return std::make_unique<TBirdBoss>();
    case mkLizard:
        return std::make_unique<TLizardBoss>();
    case mkKong:
        return std::make_unique<TKongBoss>();
    case mkFish:
        return std::make_unique<TFishBoss>();
    case mkLion:
        return std::make_unique<TLionBoss>();
    }
    return nullptr;
}

constexpr TMonsterKind AllKinds[] = {mkBird, mkLizard, mkKong, mkFish, mkLion};

// Sounds played while it lives.
struct TSoundLog {
    std::vector<std::string> Names;
    TSoundLog() {
        PlaySoundListener = [this](const std::string& n) { Names.push_back(n); };
    }
    ~TSoundLog() { PlaySoundListener = nullptr; }
    int Count(const std::string& n) const { return int(std::count(Names.begin(), Names.end(), n)); }
};

void Frames(TBossMonster& b, int n) {
    for (int i = 0; i < n; ++i) b.UpdateAndDraw();
}

// A monster in the preparing state (attempt started by hand), standing at x.
void Prepare(TBossMonster& b) {
    b.StartAbsorbAttempt();
    ASSERT_EQ(b.State(), TBossMonster::bsPreparing);
}

// Frames until the monster leaves its current attempt phase; -1 when it does not.
int FramesInPhase(TBossMonster& b, int limit = 2000) {
    const auto phase = b.AttemptPhase();
    for (int i = 1; i <= limit; ++i) {
        b.UpdateAndDraw();
        if (b.AttemptPhase() != phase) return i;
    }
    return -1;
}

} // namespace

// Every edge of every hit box, for each monster and state: a fruit's left
// edge inside the span (both ends included) and its top at or below the
// box's top hits; one pixel out misses.
TEST(BossMonster, HitBoxesOfEachStateHaveInclusiveEdges) {
    for (TMonsterKind kind : AllKinds) {
        SCOPED_TRACE(int(kind));
        const TBossTable& t = BossTable(kind);
        struct Case {
            const char* Name;
            TBossSpan Span;
            int Top;
        };
        const Case cases[] = {{"walking left", t.WalkLeftHit, t.WalkHitTop},
                              {"walking right", t.WalkRightHit, t.WalkHitTop},
                              {"preparing", t.FrontHit, t.FrontHitTop},
                              {"absorbing", t.FrontHit, t.FrontHitTop}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Name);
            auto b = MakeBoss(kind);
            b->SetEnergy(1000);
            b->ResetBoss();
            // Walk a little away from the right end, turned the way the case asks.
            if (std::string(c.Name) == "walking right") {
                while (!b->FacingRight()) b->UpdateAndDraw();
                Frames(*b, 3);
            } else {
                Frames(*b, 3);
            }
            if (std::string(c.Name) == "preparing") Prepare(*b);
            if (std::string(c.Name) == "absorbing") {
                Prepare(*b);
                b->PreparingTime = 30;
                Frames(*b, 1);
                ASSERT_TRUE(b->IsAbsorbing());
            }
            const int bx = b->BoxX(), by = b->BoxY(), avg = b->FruitAvgSize;
            const int left = bx - avg + c.Span.Left, right = bx + c.Span.Right, top = by + c.Top;
            const struct {
                int X, Y;
                bool Hit;
            } points[] = {{left, top, true},
                          {right, top, true},
                          {left - 1, top, false},
                          {right + 1, top, false},
                          {left, top - 1, false},
                          {right, top + 400, true},
                          {(left + right) / 2, top + 30, true}};
            for (const auto& p : points) {
                const int before = b->CurrentEnergy();
                EXPECT_EQ(b->HitCheck(p.X, p.Y, false), p.Hit) << p.X << "," << p.Y;
                const bool damaged = p.Hit && !b->IsAbsorbing();
                EXPECT_EQ(b->CurrentEnergy(), before - (damaged ? 1 : 0)) << p.X << "," << p.Y;
            }
        }
    }
}

// An absorbing monster stops the fruit (it is swallowed) but loses nothing;
// a knocked-out one lets everything pass; a hidden one is never hit.
TEST(BossMonster, AbsorbingSwallowsKnockedOutAndHiddenIgnore) {
    TSoundLog sounds;
    TKongBoss b;
    b.SetEnergy(3);
    b.ResetBoss();
    b.PreparingTime = 30;
    b.StartAbsorbAttempt();
    Frames(b, 1);
    ASSERT_TRUE(b.IsAbsorbing());
    const int x = b.BoxX() + 50, y = b.BoxY() + 100;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(b.HitCheck(x, y, false));
    EXPECT_EQ(b.CurrentEnergy(), 3);
    EXPECT_EQ(sounds.Count("MonsterHit") + sounds.Count("MonsterRoars"), 1) << "only the attempt's roar";

    TKongBoss k;
    k.SetEnergy(1);
    k.ResetBoss();
    EXPECT_TRUE(k.HitCheck(0, 0, true));
    ASSERT_TRUE(k.IsKnockedOut());
    EXPECT_FALSE(k.HitCheck(k.BoxX() + 50, k.BoxY() + 100, false));
    EXPECT_FALSE(k.HitCheck(0, 0, true));

    TKongBoss hidden;
    hidden.Visible = false;
    EXPECT_FALSE(hidden.HitCheck(hidden.BoxX() + 50, hidden.BoxY() + 100, false));
    EXPECT_FALSE(hidden.HitCheck(0, 0, true));
    EXPECT_EQ(hidden.CurrentEnergy(), hidden.Energy());
}

// Energy runs down one point a hit; the last point knocks the monster out
// with a roar and OnDead exactly once; it falls to its ground, raises
// OnDeadGrounded once, and lies there until told to sink.
TEST(BossMonster, EnergyToZeroKnocksOutOnceAndLandsOnce) {
    for (TMonsterKind kind : AllKinds) {
        SCOPED_TRACE(int(kind));
        TSoundLog sounds;
        auto b = MakeBoss(kind);
        b->SetEnergy(4);
        b->ResetBoss();
        int dead = 0, grounded = 0;
        b->OnDead = [&] { ++dead; };
        b->OnDeadGrounded = [&] { ++grounded; };
        for (int i = 0; i < 10; ++i) b->HitCheck(0, 0, true);
        EXPECT_EQ(b->CurrentEnergy(), 0);
        EXPECT_TRUE(b->IsKnockedOut());
        EXPECT_EQ(dead, 1);
        EXPECT_GE(sounds.Count("MonsterRoars"), 1);
        const double fall = b->FrontDeadGroundPos - b->TopPos;
        const int frames = fall <= 0 ? 1 : int(std::ceil(fall / b->DeadMoveStep - 1e-9));
        Frames(*b, frames - 1);
        EXPECT_EQ(grounded, 0);
        Frames(*b, 1);
        EXPECT_EQ(grounded, 1);
        EXPECT_DOUBLE_EQ(b->Y(), b->FrontDeadGroundPos);
        Frames(*b, 200);
        EXPECT_EQ(grounded, 1);
        EXPECT_EQ(dead, 1);
        EXPECT_DOUBLE_EQ(b->Y(), b->FrontDeadGroundPos) << "DisappearMoveStep 0: it stays";
        b->DisappearMoveStep = 3;
        b->StartSinking();
        Frames(*b, 400);
        EXPECT_DOUBLE_EQ(b->Y(), b->DisappearVertPos);
    }
}

// Hits tilt the monster up to MaxHitAngle and sink it up to MaxHitDownAdj
// (the bird, the kong and the fish); both recover while it walks.
TEST(BossMonster, HitsTiltAndSinkWithinTheirMaxima) {
    for (TMonsterKind kind : AllKinds) {
        SCOPED_TRACE(int(kind));
        auto b = MakeBoss(kind);
        b->SetEnergy(100);
        b->ResetBoss();
        for (int i = 0; i < 8; ++i) b->HitCheck(0, 0, true);
        EXPECT_FLOAT_EQ(b->Tilt(), std::min(b->MaxHitAngle, 8 * b->OneHitAngle));
        const bool sinks = kind == mkBird || kind == mkKong || kind == mkFish;
        EXPECT_EQ(b->Sink(), sinks ? 20 : 0);
        Frames(*b, 30);
        EXPECT_FLOAT_EQ(b->Tilt(), 0);
        EXPECT_EQ(b->Sink(), 0);
    }
}

// The attempt: a roar, preparing PreparingTime, absorbing AbsorbingTime,
// finishing FinishingTime, then walking on; the events at their moments.
TEST(BossMonster, AbsorbAttemptRunsItsThreePhases) {
    struct Case {
        int Preparing, Absorbing, Finishing;
    };
    for (const Case& c : {Case{3000, 7000, 3500}, Case{30, 60, 90}, Case{0, 0, 0}, Case{1000, 10, 2995}}) {
        SCOPED_TRACE(c.Preparing);
        TSoundLog sounds;
        TLizardBoss b;
        b.PreparingTime = c.Preparing;
        b.AbsorbingTime = c.Absorbing;
        b.FinishingTime = c.Finishing;
        std::vector<std::string> events;
        b.OnStartAbsorbing = [&] { events.push_back("start"); };
        b.OnFinishAbsorbing = [&] { events.push_back("finish"); };
        b.StartAbsorbAttempt();
        EXPECT_EQ(sounds.Count("MonsterRoars"), 1);
        EXPECT_EQ(events, std::vector<std::string>{"finish"}) << "an attempt begins by ending any aura";
        auto framesFor = [](int ms) { return std::max(1, (ms + FrameMilliseconds - 1) / FrameMilliseconds); };
        EXPECT_EQ(FramesInPhase(b), framesFor(c.Preparing));
        EXPECT_TRUE(b.IsAbsorbing());
        EXPECT_EQ(sounds.Count("MonsterAbsorbing"), 1);
        EXPECT_EQ(FramesInPhase(b), framesFor(c.Absorbing));
        EXPECT_EQ(b.State(), TBossMonster::bsPreparing);
        EXPECT_EQ(FramesInPhase(b), framesFor(c.Finishing));
        EXPECT_EQ(b.State(), TBossMonster::bsWalking);
        EXPECT_EQ(events, (std::vector<std::string>{"finish", "start", "finish"}));
    }
}

// Hits while it prepares count: HitsToCancelAbsorbAttempt + 1 of them cancel
// the attempt, even at the largest setting, where no count may overflow.
TEST(BossMonster, HitsDuringPreparationCancelTheAttempt) {
    struct Case {
        int ToCancel, Hits;
        bool Cancelled;
    };
    const Case cases[] = {
        {2, 2, false}, {2, 3, true}, {0, 1, true}, {99999, 50, false}, {INT_MAX, 60, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ToCancel);
        TKongBoss b;
        b.SetEnergy(100);
        b.ResetBoss();
        b.HitsToCancelAbsorbAttempt = c.ToCancel;
        Prepare(b);
        for (int i = 0; i < c.Hits; ++i) b.HitCheck(0, 0, true);
        EXPECT_EQ(b.HitsCounted(), c.Hits);
        Frames(b, 1);
        EXPECT_EQ(b.State() == TBossMonster::bsWalking, c.Cancelled);
    }
    // Hits while finishing do not count.
    TKongBoss b;
    b.SetEnergy(100);
    b.ResetBoss();
    b.HitsToCancelAbsorbAttempt = 0;
    b.PreparingTime = b.AbsorbingTime = 30;
    b.StartAbsorbAttempt();
    Frames(b, 2);
    ASSERT_EQ(b.AttemptPhase(), TBossMonster::apFinishing);
    b.HitCheck(0, 0, true);
    Frames(b, 1);
    EXPECT_EQ(b.AttemptPhase(), TBossMonster::apFinishing);
}

// The automatic attempts: off after a reset, on they wait the drawn time
// (1.0 to 1.4 times the base), and a hit while walking puts them off.
TEST(BossMonster, AutomaticAttemptsWaitTheirTimeAndHitsPutThemOff) {
    TBirdBoss b;
    b.SetEnergy(100);
    b.ResetBoss();
    EXPECT_FALSE(b.AutoAttempts());
    Frames(b, 500);
    EXPECT_EQ(b.State(), TBossMonster::bsWalking) << "no attempt before the round begins";
    RandomSeed(7);
    b.RefTimeForAbsorbAttempt = 3000;
    b.SetAutoAttempts(true);
    const int64_t next = b.NextAttemptTime();
    EXPECT_TRUE(next >= 3000 && next <= 4200 && next % 300 == 0) << next;
    const int frames = int((next + FrameMilliseconds - 1) / FrameMilliseconds);
    Frames(b, frames - 10);
    b.HitCheck(0, 0, true);
    EXPECT_EQ(b.AttemptTimer(), 0);
    Frames(b, 9);
    EXPECT_EQ(b.State(), TBossMonster::bsWalking);
    const int64_t second = b.NextAttemptTime();
    Frames(b, int((second + FrameMilliseconds - 1) / FrameMilliseconds) - 9);
    EXPECT_EQ(b.State(), TBossMonster::bsPreparing);
}

TEST(BossMonster, NextAttemptTimeIsOneToOnePointFourTimesTheBaseWithoutOverflow) {
    RandomSeed(3);
    std::set<int64_t> seen;
    for (int i = 0; i < 200; ++i) seen.insert(TBossMonster::DrawAttemptTime(10000));
    EXPECT_EQ(seen, (std::set<int64_t>{10000, 11000, 12000, 13000, 14000}));
    for (int i = 0; i < 50; ++i) {
        const int64_t t = TBossMonster::DrawAttemptTime(INT_MAX);
        EXPECT_GE(t, int64_t(INT_MAX));
        EXPECT_LE(t, int64_t(INT_MAX) * 14 / 10 + 1);
    }
    EXPECT_EQ(TBossMonster::DrawAttemptTime(-500), 0);
}

// The aerosol hurts only a walking or preparing (or finishing) monster:
// one point per AerosolCanHitInterval spray frames over its spray box.
TEST(BossMonster, SprayHitsOnlyInStatesZeroAndOne) {
    for (TMonsterKind kind : AllKinds) {
        SCOPED_TRACE(int(kind));
        const TBossTable& t = BossTable(kind);
        struct Case {
            const char* Name;
            int State;
            bool Hurts;
        };
        for (const Case& c : {Case{"walking", 0, true}, Case{"preparing", 1, true},
                              Case{"absorbing", 2, false}, Case{"knocked out", 3, false}}) {
            SCOPED_TRACE(c.Name);
            auto b = MakeBoss(kind);
            b->SetEnergy(c.State == 3 ? 1 : 10);
            b->ResetBoss();
            if (c.State >= 1 && c.State <= 2) Prepare(*b);
            if (c.State == 2) {
                b->PreparingTime = 30;
                Frames(*b, 1);
                ASSERT_TRUE(b->IsAbsorbing());
            }
            if (c.State == 3) b->HitCheck(0, 0, true);
            const int bx = b->BoxX(), by = b->BoxY();
            const TBossSpan span = c.State == 0 ? t.WalkLeftSpray : t.FrontSpray;
            const int top = c.State == 0 ? t.WalkSprayTop : t.FrontSprayTop;
            const int bottom = c.State == 0 ? t.WalkSprayBottom : t.FrontSprayBottom;
            const TRect over{bx + span.Left, by + top, bx + span.Left + 40, by + bottom};
            const int before = b->CurrentEnergy();
            for (int i = 0; i < 4; ++i) b->SprayHit(over);
            EXPECT_EQ(b->CurrentEnergy(), before);
            b->SprayHit(over);
            EXPECT_EQ(b->CurrentEnergy(), before - (c.Hurts ? 1 : 0));
            // A spray beside the box, or reaching past its top or bottom, does nothing.
            for (const TRect& miss : {TRect{bx + span.Right + 1, by + top, bx + span.Right + 41, by + bottom},
                                      TRect{bx + span.Left, by + top - 1, bx + span.Left + 40, by + bottom},
                                      TRect{bx + span.Left, by + top, bx + span.Left + 40, by + bottom + 1}})
                for (int i = 0; i < 10; ++i) b->SprayHit(miss);
            EXPECT_EQ(b->CurrentEnergy(), before - (c.Hurts ? 1 : 0));
        }
    }
}

// It walks one pixel a frame between its ends, turning at each; resuming
// after an attempt near an end it turns round at once.
TEST(BossMonster, WalksBetweenItsEndsAndTurnsNearAnEndAfterAnAttempt) {
    TFishBoss b;
    b.ResetBoss();
    EXPECT_DOUBLE_EQ(b.X(), b.MaxRightPos);
    EXPECT_FALSE(b.FacingRight());
    Frames(b, b.MaxRightPos - b.MaxLeftPos);
    EXPECT_DOUBLE_EQ(b.X(), b.MaxLeftPos);
    EXPECT_TRUE(b.FacingRight());
    Frames(b, 5);
    EXPECT_DOUBLE_EQ(b.X(), b.MaxLeftPos + 5);
    // Still facing right but within NewDirTolerance of the right end: after
    // the attempt it walks left.
    Frames(b, b.MaxRightPos - b.MaxLeftPos - 5 - 50);
    ASSERT_TRUE(b.FacingRight());
    b.PreparingTime = b.AbsorbingTime = b.FinishingTime = 30;
    b.StartAbsorbAttempt();
    Frames(b, 3);
    EXPECT_EQ(b.State(), TBossMonster::bsWalking);
    EXPECT_FALSE(b.FacingRight());
}

// A level that gives the monster no energy: the bar is empty (no division
// by zero) and the first hit knocks it out, so the round can be won.
TEST(BossMonster, ZeroEnergyShowsAnEmptyBarAndTheFirstHitKnocksOut) {
    for (int energy : {0, -5}) {
        TRecordingImageList images;
        TLionBoss b;
        b.VrtImgList = &images;
        b.SetEnergy(energy);
        b.ResetBoss();
        EXPECT_EQ(b.Energy(), 0);
        Frames(b, 1);
        const auto bars = images.Calls;
        int parts = 0;
        for (const TDrawCall& c : bars)
            if (c.Name == "MonsterEnergy") {
                ++parts;
                EXPECT_EQ(c.Source.Top, 10) << "only the empty bar";
            }
        EXPECT_EQ(parts, 1);
        int dead = 0;
        b.OnDead = [&] { ++dead; };
        EXPECT_TRUE(b.HitCheck(b.BoxX() + 50, b.BoxY() + 100, false));
        EXPECT_TRUE(b.IsKnockedOut());
        EXPECT_EQ(dead, 1);
    }
}

// The bar: the empty row under the full row cut to the energy left.
TEST(BossMonster, EnergyBarShowsTheEnergyLeft) {
    TRecordingImageList images;
    TKongBoss b;
    b.VrtImgList = &images;
    b.SetEnergy(60);
    b.ResetBoss();
    for (int i = 0; i < 20; ++i) b.HitCheck(0, 0, true);
    images.Clear();
    Frames(b, 1);
    std::vector<TDrawCall> bar;
    for (const TDrawCall& c : images.Calls)
        if (c.Name == "MonsterEnergy") bar.push_back(c);
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[0].Source.Top, 10);
    EXPECT_EQ(bar[0].Source.Right, 50);
    EXPECT_EQ(bar[1].Source.Top, 0);
    EXPECT_EQ(bar[1].Source.Right, 33); // round(50 * 40 / 60)
    EXPECT_FLOAT_EQ(bar[1].X, float(b.BoxX() + 20));
    EXPECT_FLOAT_EQ(bar[1].Y, float(b.BoxY() + 160));
}

// Each pose draws the shadow and every part of its rig; facing right the
// side parts' second (mirrored) patterns.
TEST(BossMonster, PosesDrawTheirRigParts) {
    for (TMonsterKind kind : AllKinds) {
        SCOPED_TRACE(int(kind));
        const TBossRig& rig = BossRig(kind);
        TRecordingImageList images;
        auto b = MakeBoss(kind);
        b->VrtImgList = &images;
        b->SetEnergy(10);
        b->ResetBoss();
        auto partsDrawn = [&](int pattern) {
            std::vector<std::string> names;
            for (const TDrawCall& c : images.Calls)
                if (c.Name != "MonsterShadow" && c.Name != "MonsterEnergy") {
                    names.push_back(c.Name);
                    EXPECT_EQ(c.PatternIndex, pattern) << c.Name;
                }
            return names;
        };
        auto rigNames = [](const TRigPose& pose) {
            std::vector<std::string> names;
            for (int i = 0; i < pose.Count; ++i) names.push_back(pose.Parts[i].Image);
            return names;
        };
        images.Clear();
        Frames(*b, 1);
        EXPECT_EQ(images.Calls.front().Name, "MonsterShadow");
        EXPECT_EQ(partsDrawn(0), rigNames(rig.Side));
        while (!b->FacingRight()) b->UpdateAndDraw();
        images.Clear();
        Frames(*b, 1);
        EXPECT_EQ(partsDrawn(1), rigNames(rig.Side));
        b->StartAbsorbAttempt();
        images.Clear();
        Frames(*b, 1);
        EXPECT_EQ(partsDrawn(0), rigNames(rig.Front));
        b->HitCheck(0, 0, true);
        for (int i = 0; i < 20; ++i) b->HitCheck(0, 0, true);
        images.Clear();
        Frames(*b, 1);
        EXPECT_EQ(partsDrawn(0), rigNames(rig.Front));
    }
}
