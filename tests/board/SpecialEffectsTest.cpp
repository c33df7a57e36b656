// The special objects' effects on their own: the hammer's swing and blow,
// the struck objects shaking and falling off, the spinning blaster, the
// bomb's explosion, the bursting bubble and the shine. Each is stepped
// frame by frame into a recording image list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "board/BlasterEffect.h"
#include "board/BombEffect.h"
#include "board/HammerEffect.h"
#include "board/HammeredObjectsEffect.h"
#include "board/UniBubbleEffect.h"
#include "effects/ShineEffect.h"
#include "engine/AudioRoutines.h"
#include "engine/General.h"
#include "engine/RecordingImageList.h"

namespace {

// Every sound played while it lives.
struct TSoundLog {
    std::vector<std::string> Names;
    TSoundLog() {
        PlaySoundListener = [this](const std::string& n) { Names.push_back(n); };
    }
    ~TSoundLog() { PlaySoundListener = nullptr; }
    int Count(const std::string& name) const {
        int n = 0;
        for (const std::string& s : Names) n += s == name ? 1 : 0;
        return n;
    }
};

float TileLeft(int X) {
    return float(215 + 46 * (X - 1));
}
float TileTop(int Y) {
    return float(90 + 46 * (Y - 1));
}

const int SwingLength = int(std::strlen(THammerEffect::SwingSeq));

} // namespace

// ---- THammerEffect ----

TEST(HammerEffect, PublishedDefaults) {
    THammerEffect h;
    EXPECT_EQ(h.PointerAdjustX, -44);
    EXPECT_EQ(h.PointerAdjustY, -40);
    EXPECT_EQ(h.HitAnimPos, 17);
    EXPECT_EQ(h.AlphaStep, 30);
    EXPECT_EQ(h.MinHammerAlpha, 60);
    EXPECT_EQ(h.ShadowAlpha, 60);
    EXPECT_EQ(h.ShadowAdjustX, 3);
    EXPECT_EQ(h.ShadowAdjustY, 6);
}

// The blow lands once, on the frame the swing reaches HitAnimPos; a
// HitAnimPos the swing never reaches still strikes, on its last step.
TEST(HammerEffect, StrikesOnceAtHitAnimPos) {
    struct TCase {
        int HitAnimPos, HitFrame;
    };
    for (TCase c : {TCase{17, 17}, TCase{1, 1}, TCase{5, 5}, TCase{SwingLength, SwingLength},
                    TCase{99, SwingLength}, TCase{0, SwingLength}}) {
        SCOPED_TRACE(c.HitAnimPos);
        TSoundLog sounds;
        TRecordingImageList list;
        THammerEffect h;
        h.VrtImgList = &list;
        h.HitAnimPos = c.HitAnimPos;
        std::vector<int> hitFrames;
        TPoint hitTile;
        int frame = 0;
        h.OnHit = [&](TPoint tile) {
            hitFrames.push_back(frame);
            hitTile = tile;
        };
        h.Start({4, 7});
        for (frame = 1; frame <= 80 && h.Active(); ++frame) h.UpdateAndDraw();
        ASSERT_EQ(hitFrames.size(), 1u);
        EXPECT_EQ(hitFrames[0], c.HitFrame);
        EXPECT_EQ(hitTile, (TPoint{4, 7}));
        EXPECT_EQ(sounds.Count("Hammer"), 1);
        EXPECT_FALSE(h.Active());
    }
}

// With the defaults the blow is the swing's impact picture.
TEST(HammerEffect, BlowIsTheImpactPicture) {
    TRecordingImageList list;
    THammerEffect h;
    h.VrtImgList = &list;
    bool hit = false;
    h.OnHit = [&](TPoint) { hit = true; };
    h.Start({2, 2});
    while (!hit) {
        list.Clear();
        h.UpdateAndDraw();
    }
    ASSERT_NE(list.LastOf("HammerHitting"), nullptr);
    EXPECT_EQ(list.LastOf("HammerHitting")->PatternIndex, 4);
}

// The hammer fades in from MinHammerAlpha by AlphaStep, over its shadow: a
// black copy moved by the shadow adjustment at ShadowAlpha of its alpha.
TEST(HammerEffect, FadesInOverItsShadowAndLiftsAwayFading) {
    TRecordingImageList list;
    THammerEffect h;
    h.VrtImgList = &list;
    h.Start({3, 5});
    std::vector<int> alphas;
    int frames = 0;
    while (h.Active() && frames < 100) {
        list.Clear();
        h.UpdateAndDraw();
        ++frames;
        std::vector<TDrawCall> calls = list.CallsOf("HammerHitting");
        if (calls.empty()) continue;
        ASSERT_EQ(calls.size(), 2u);
        const TDrawCall& shadow = calls[0];
        const TDrawCall& hammer = calls[1];
        EXPECT_EQ(shadow.Color() & 0xFFFFFF, 0u);
        EXPECT_EQ(shadow.Alpha(), 60 * hammer.Alpha() / 255);
        EXPECT_FLOAT_EQ(shadow.X - hammer.X, 3);
        EXPECT_FLOAT_EQ(shadow.Y - hammer.Y, 6);
        EXPECT_FLOAT_EQ(hammer.X, TileLeft(3) - 44);
        if (hammer.Alpha() == 255 && frames <= SwingLength) {
            EXPECT_FLOAT_EQ(hammer.Y, TileTop(5) - 40);
        }
        alphas.push_back(hammer.Alpha());
    }
    EXPECT_FALSE(h.Active());
    ASSERT_GE(alphas.size(), 3u);
    EXPECT_EQ(alphas[0], 90);
    EXPECT_EQ(alphas[1], 120);
    EXPECT_EQ(alphas[SwingLength - 1], 255);
    // After the swing it fades by AlphaStep a frame and is gone at 0.
    EXPECT_EQ(alphas[SwingLength], 225);
    EXPECT_EQ(int(alphas.size()), SwingLength + 255 / 30);
}

// More hammers than slots: the oldest one strikes before its slot is taken,
// so every hammer's tile is struck exactly once.
TEST(HammerEffect, EveryHammerStrikesOnceWhenTheSlotsRunOut) {
    THammerEffect h;
    std::vector<TPoint> hits;
    h.OnHit = [&](TPoint tile) { hits.push_back(tile); };
    for (int k = 1; k <= THammerEffect::SlotCount + 2; ++k) h.Start({k, 1});
    EXPECT_EQ(hits.size(), 2u);
    for (int f = 0; f < 100; ++f) h.UpdateAndDraw();
    ASSERT_EQ(int(hits.size()), THammerEffect::SlotCount + 2);
    for (int k = 1; k <= THammerEffect::SlotCount + 2; ++k)
        EXPECT_EQ(std::count(hits.begin(), hits.end(), TPoint{k, 1}), 1) << k;
    h.Start({1, 1});
    h.ClearAll();
    EXPECT_FALSE(h.Active());
}

// ---- THammeredObjectsEffect ----

namespace {

TBoardData StruckGrid() {
    TBoardData g;
    for (TTileRecord& t : g.Tiles) {
        t.ObjectKind = okLocker;
        t.LockerColor = 2;
        t.FruitCode = 1;
    }
    TTileRecord& fruit = g.At(5, 4);
    fruit.ObjectKind = okFruit;
    fruit.FruitCode = 3;
    fruit.FruitBomb = 1;
    fruit.WormState = wsEating;
    g.At(4, 5).Webbed = 1;
    return g;
}

// The hammer at (5,5) struck its four neighbours.
TSimpleObjectArray Neighbours() {
    TSimpleObjectArray m;
    for (TPoint p : {TPoint{5, 4}, TPoint{6, 5}, TPoint{5, 6}, TPoint{4, 5}}) m.At(p.X, p.Y) = 1;
    return m;
}

} // namespace

TEST(HammeredObjectsEffect, PublishedDefaults) {
    THammeredObjectsEffect e;
    EXPECT_EQ(e.LockerXAdjust, -6);
    EXPECT_EQ(e.LockerYAdjust, -3);
    EXPECT_EQ(e.MaxShakeCounter, 14);
    EXPECT_EQ(e.GroundVertPos, 550);
    EXPECT_EQ(e.ResizedEatingWormWidth, 50);
    EXPECT_EQ(e.ResizedEatingWormHeight, 50);
}

// OnFinish comes once a blow, on its MaxShakeCounter-th frame, also for a
// blow that struck nothing but its hammer tile.
TEST(HammeredObjectsEffect, FinishesOnceAfterMaxShakeCounterFrames) {
    struct TCase {
        int MaxShakeCounter;
        bool Empty;
    };
    for (TCase c : {TCase{14, false}, TCase{14, true}, TCase{1, false}, TCase{3, true}}) {
        SCOPED_TRACE(testing::Message() << c.MaxShakeCounter << (c.Empty ? " empty" : ""));
        THammeredObjectsEffect e;
        e.MaxShakeCounter = c.MaxShakeCounter;
        std::vector<int> finishes;
        int frame = 0;
        e.OnFinish = [&] { finishes.push_back(frame); };
        e.Start(StruckGrid(), c.Empty ? TSimpleObjectArray{} : Neighbours());
        EXPECT_TRUE(e.Active());
        EXPECT_EQ(e.ActiveCount(), c.Empty ? 0 : 4);
        for (frame = 1; frame <= 200 && e.Active(); ++frame) e.UpdateAndDraw();
        ASSERT_EQ(finishes.size(), 1u);
        EXPECT_EQ(finishes[0], c.MaxShakeCounter);
        EXPECT_FALSE(e.Active());
    }
}

// While shaking every object stays within 2 px of its place; lockers are
// drawn at the locker adjustment, fruits with their bomb and their worm
// resized, and a web goes with its object.
TEST(HammeredObjectsEffect, ShakesInPlaceThenFallsToTheGround) {
    TSoundLog sounds;
    TRecordingImageList list;
    list.SetPatternSize("WormEating", 46, 46);
    THammeredObjectsEffect e;
    e.VrtImgList = &list;
    bool finished = false;
    e.OnFinish = [&] { finished = true; };
    e.Start(StruckGrid(), Neighbours());
    for (int f = 1; f < e.MaxShakeCounter; ++f) {
        list.Clear();
        e.UpdateAndDraw();
        ASSERT_EQ(list.CountOf("Lockers"), 3);
        for (const TDrawCall& c : list.CallsOf("Lockers")) {
            EXPECT_EQ(c.PatternIndex, 1);
            EXPECT_EQ(c.Angle, 0);
            // Which of the three lockers: the nearest of their places.
            bool near = false;
            for (TPoint p : {TPoint{6, 5}, TPoint{5, 6}, TPoint{4, 5}}) {
                const float dx = c.X - (TileLeft(p.X) - 6), dy = c.Y - (TileTop(p.Y) - 3);
                near = near || (std::fabs(dx) <= 2 && std::fabs(dy) <= 2);
            }
            EXPECT_TRUE(near) << c.X << "," << c.Y;
        }
        const TDrawCall* fruit = list.LastOf("FruitsInside");
        ASSERT_NE(fruit, nullptr);
        EXPECT_EQ(fruit->PatternIndex, 2);
        EXPECT_LE(std::fabs(fruit->X - TileLeft(5)), 2);
        EXPECT_LE(std::fabs(fruit->Y - TileTop(4)), 2);
        EXPECT_EQ(list.CountOf("FruitBomb"), 1);
        ASSERT_NE(list.LastOf("WormEating"), nullptr);
        EXPECT_FLOAT_EQ(list.LastOf("WormEating")->ScaleX, 50.0f / 46);
        ASSERT_EQ(list.CountOf("Web"), 1);
        EXPECT_LE(std::fabs(list.LastOf("Web")->X - (TileLeft(4) + 1)), 2);
        EXPECT_FALSE(finished);
    }
    // Knocked off: every object lands once on the ground line with a bounce
    // sound, then fades away.
    e.UpdateAndDraw();
    EXPECT_TRUE(finished);
    float lowest = 0;
    int frames = 0;
    while (e.Active() && frames < 200) {
        list.Clear();
        e.UpdateAndDraw();
        ++frames;
        for (const TDrawCall& c : list.CallsOf("FruitsInside")) lowest = std::max(lowest, c.Y);
    }
    EXPECT_FALSE(e.Active());
    EXPECT_FLOAT_EQ(lowest, 550);
    EXPECT_EQ(sounds.Count("LockerBounce"), 4);
}

// An object a monster absorbs on its way down fades by 95 a frame and never
// reaches the ground.
TEST(HammeredObjectsEffect, AbsorbedObjectsFadeOnTheWay) {
    TSoundLog sounds;
    TRecordingImageList list;
    THammeredObjectsEffect e;
    e.VrtImgList = &list;
    int questions = 0;
    e.OnMonsterHitCheck = [&](TPoint, bool& hitting, bool& absorbing) {
        ++questions;
        hitting = absorbing = true;
    };
    TSimpleObjectArray one;
    one.At(2, 2) = 1;
    e.Start(StruckGrid(), one);
    for (int f = 1; f < e.MaxShakeCounter; ++f) e.UpdateAndDraw();
    EXPECT_EQ(questions, 0); // not while it shakes on the board
    std::vector<int> alphas;
    while (e.Active()) {
        list.Clear();
        e.UpdateAndDraw();
        if (const TDrawCall* c = list.LastOf("Lockers")) alphas.push_back(c->Alpha());
    }
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(alphas, (std::vector<int>{160, 65}));
    EXPECT_EQ(sounds.Count("LockerBounce"), 0);
}

// When every blow is still shaking, a new one joins the latest: no OnFinish
// is lost and every object falls.
TEST(HammeredObjectsEffect, ExtraBlowJoinsTheLatest) {
    THammeredObjectsEffect e;
    int finishes = 0;
    e.OnFinish = [&] { ++finishes; };
    for (int k = 0; k <= THammeredObjectsEffect::BlowCount; ++k) {
        TSimpleObjectArray one;
        one.At(k + 1, 1) = 1;
        e.Start(StruckGrid(), one);
    }
    for (int f = 0; f < e.MaxShakeCounter; ++f) e.UpdateAndDraw();
    EXPECT_EQ(finishes, THammeredObjectsEffect::BlowCount);
    for (int f = 0; f < 200 && e.Active(); ++f) e.UpdateAndDraw();
    EXPECT_FALSE(e.Active());
    e.Start(StruckGrid(), Neighbours());
    e.ClearAll();
    EXPECT_FALSE(e.Active());
}

// ---- TBlasterEffect ----

TEST(BlasterEffect, PublishedDefaults) {
    TBlasterEffect b;
    EXPECT_EQ(b.SpinningTime, 1050);
    EXPECT_TRUE(b.Visible);
}

// Grows from 0.5 by 0.07 to 1, spins SpinningTime ms at 1, then grows on
// fading by 15 a frame and ends the frame its scale passes 4.
TEST(BlasterEffect, GrowsSpinsFadesAndEndsPastScaleFour) {
    for (int spinning : {1050, 300, 0}) {
        SCOPED_TRACE(spinning);
        TRecordingImageList list;
        TBlasterEffect b;
        b.VrtImgList = &list;
        b.SpinningTime = spinning;
        b.Start({6, 3}, 4);
        std::vector<TDrawCall> blurs;
        int ringFrames = 0;
        int frames = 0;
        while (b.Active() && frames < 300) {
            list.Clear();
            b.UpdateAndDraw();
            ++frames;
            if (const TDrawCall* c = list.LastOf("FruitBlasterBlur")) blurs.push_back(*c);
            ringFrames += list.CountOf("FruitBlasterWave") > 0 ? 1 : 0;
        }
        const int spinFrames = std::max(1, spinning / FrameMilliseconds);
        EXPECT_EQ(frames, 8 + spinFrames + 43);
        // The blaster itself is drawn until it has faded out (255 / 15 frames).
        ASSERT_EQ(int(blurs.size()), 8 + spinFrames + 16);
        EXPECT_NEAR(blurs[0].ScaleX, 0.57, 1e-5);
        EXPECT_NEAR(blurs[6].ScaleX, 0.99, 1e-5);
        for (int k = 7; k < 8 + spinFrames; ++k) {
            EXPECT_FLOAT_EQ(blurs[k].ScaleX, 1) << k;
            EXPECT_EQ(blurs[k].Alpha(), 255) << k;
        }
        for (size_t k = 8 + spinFrames; k < blurs.size(); ++k) {
            EXPECT_NEAR(blurs[k].ScaleX, blurs[k - 1].ScaleX + 0.07, 1e-5);
            EXPECT_EQ(blurs[k].Alpha(), blurs[k - 1].Alpha() - 15);
        }
        // Its rings are out to the last frame before its scale passes 4.
        EXPECT_EQ(ringFrames, frames - 1);
        // The blaster of colour 4 at the tile's top-left moved by (-20, -21),
        // turning about its centre.
        EXPECT_EQ(blurs[0].PatternIndex, 3);
        EXPECT_FLOAT_EQ(blurs[0].X, TileLeft(6) - 20);
        EXPECT_FLOAT_EQ(blurs[0].Y, TileTop(3) - 21);
        EXPECT_FLOAT_EQ(blurs[0].PivotX, 0.5f);
        EXPECT_FLOAT_EQ(blurs[0].PivotY, 0.5f);
        EXPECT_NE(blurs[10].Angle, blurs[11].Angle);
    }
}

TEST(BlasterEffect, TwentyRingsTurnAroundIt) {
    TRecordingImageList list;
    TBlasterEffect b;
    b.VrtImgList = &list;
    b.Start({1, 1}, 1);
    for (int f = 0; f < 20; ++f) b.UpdateAndDraw();
    list.Clear();
    b.UpdateAndDraw();
    std::vector<TDrawCall> rings = list.CallsOf("FruitBlasterWave");
    ASSERT_EQ(int(rings.size()), TBlasterEffect::RingCount);
    // Drawn under the blaster, glowing, not all of one colour.
    EXPECT_EQ(list.Names().back(), "FruitBlasterBlur");
    EXPECT_EQ(rings[0].BlendMode, 2);
    EXPECT_NE(rings[0].Color(), rings[1].Color());
    b.ClearAll();
    EXPECT_FALSE(b.Active());
}

// ---- TBombEffect, TUniBubbleEffect, TShineEffect: decoration ----

// Each runs out by itself and keeps to its pools however many are started.
TEST(DecorativeSpecialEffects, EndByThemselvesWithinTheirPools) {
    TRecordingImageList list;
    TBombEffect bomb;
    TUniBubbleEffect bubble;
    TShineEffect shine;
    bomb.VrtImgList = bubble.VrtImgList = shine.VrtImgList = &list;
    for (int k = 0; k < 30; ++k) {
        bomb.Start(200 + k, 300);
        bubble.Start({k % 10 + 1, 2});
        shine.Start(100, 100 + k);
    }
    EXPECT_EQ(bomb.ActiveBlasts(), TBombEffect::BlastCount);
    EXPECT_EQ(bomb.ActiveParticles(), TBombEffect::ParticleCount);
    EXPECT_EQ(bubble.ActiveBursts(), TUniBubbleEffect::BurstCount);
    EXPECT_EQ(bubble.ActiveDroplets(), TUniBubbleEffect::DropletCount);
    EXPECT_EQ(shine.ActiveCount(), TShineEffect::PoolSize);
    int frames = 0;
    while ((bomb.Active() || bubble.Active() || shine.ActiveCount() > 0) && frames < 100) {
        bomb.UpdateAndDraw();
        bubble.UpdateAndDraw();
        shine.UpdateAndDraw();
        ++frames;
    }
    EXPECT_LT(frames, 40);
    EXPECT_GT(list.CountOf("BombFlash"), 0);
    EXPECT_GT(list.CountOf("BombParticle"), 0);
    EXPECT_GT(list.CountOf("BubbleBurst"), 0);
    EXPECT_GT(list.CountOf("TubeBubble"), 0);
    EXPECT_GT(list.CountOf("ComboShine"), 0);
}

// The explosion bursts from CenterShift right of and below where it is
// started; the bubble bursts from the middle of the bubble on its tile.
TEST(DecorativeSpecialEffects, BurstWhereTheyAreStarted) {
    TRecordingImageList list;
    list.SetPatternSize("BombFlash", 160, 160);
    list.SetPatternSize("BubbleBurst", 104, 104);
    TBombEffect bomb;
    TUniBubbleEffect bubble;
    bomb.VrtImgList = bubble.VrtImgList = &list;
    bomb.Start(300, 200);
    bubble.Start({3, 4});
    bomb.UpdateAndDraw();
    bubble.UpdateAndDraw();
    const TDrawCall* flash = list.LastOf("BombFlash");
    ASSERT_NE(flash, nullptr);
    EXPECT_FLOAT_EQ(flash->X + 80, 300 + TBombEffect::CenterShift);
    EXPECT_FLOAT_EQ(flash->Y + 80, 200 + TBombEffect::CenterShift);
    const TDrawCall* burst = list.LastOf("BubbleBurst");
    ASSERT_NE(burst, nullptr);
    EXPECT_FLOAT_EQ(burst->X + 52, TileLeft(3) + 23);
    EXPECT_FLOAT_EQ(burst->Y + 52, TileTop(4) + 22.5f);
    bomb.ClearAll();
    bubble.ClearAll();
    EXPECT_FALSE(bomb.Active());
    EXPECT_FALSE(bubble.Active());
}
