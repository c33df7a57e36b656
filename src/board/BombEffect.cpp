/*
 * Runs fruit-bomb explosions over fixed rings of blasts and particles. Start claims the next blast
 * slot, overwriting the oldest when all are in use, and spawns its debris and smoke into the
 * particle ring the same way. Each UpdateAndDraw call moves every live particle and blast one
 * frame and draws smoke, then fireballs, then debris, so the layers stack in that order. Motion
 * and ageing continue while Visible is false or no image list is set; only drawing stops, so
 * hidden explosions still run out.
 */
#include "board/BombEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/General.h"
#include "engine/VortanImageList.h"

namespace {
// The fireball swells for a few frames, then fades as it spreads a little more.
constexpr int SwellFrames = 4, FlashFrames = 13;
constexpr double FlashStartScale = 0.35, FlashMaxScale = 1.0, FlashEndScale = 1.1;
constexpr int FlashSize = 160;
// The rays behind it turn slowly and fade a little sooner.
constexpr int RayFrames = 10;
constexpr double RayStartScale = 0.7, RayEndScale = 1.2;
constexpr int RaySize = 150;
constexpr int ParticleSize = 32;
// Debris uses patterns 0..4 of the sheet and smoke 5..9.
constexpr int ParticlePatterns = 5; // per row of "BombParticle"
// Debris: thrown out fast, slowed by the air, pulled down.
constexpr int DebrisMinSpeed = 60, DebrisSpeedRange = 50; // tenths of a pixel per frame
constexpr double DebrisDrag = 0.9, DebrisGravity = 0.45;
constexpr int DebrisMinLife = 12, DebrisLifeRange = 8;
// Smoke: rises slowly from round the centre once the fire has burst.
constexpr double SmokeRise = -0.35, SmokeDrag = 0.94;
constexpr int SmokeMinLife = 18, SmokeLifeRange = 8;
constexpr int SmokeMaxDelay = 4, SmokeFirstDelay = 2;
constexpr double SmokeGrowth = 0.012;
} // namespace

void TBombEffect::Start(int X, int Y) {
    TBlast& b = FBlasts[FNextBlast];
    FNextBlast = (FNextBlast + 1) % BlastCount;
    // Resetting the whole record restarts Tick, so a reused slot never inherits a half-played
    // flash.
    b = TBlast{};
    b.Active = true;
    b.X = float(X + CenterShift);
    b.Y = float(Y + CenterShift);
    b.Turn = float(Random(360));
    // Each blast adds 28 particles; 8 blasts need 224 of the 240 slots, and a ninth overwrites the
    // oldest particles even if they are still live.
    for (int k = 0; k < DebrisPerBlast; ++k) AddParticle(b.X, b.Y, false);
    for (int k = 0; k < SmokePerBlast; ++k) AddParticle(b.X, b.Y, true);
}

void TBombEffect::AddParticle(float x, float y, bool smoke) {
    TParticle& p = FParticles[FNextParticle];
    FNextParticle = (FNextParticle + 1) % ParticleCount;
    p = TParticle{};
    p.Active = true;
    p.Smoke = smoke;
    // The launch direction and the drawn rotation are rolled separately.
    const double a = Random(360) * std::numbers::pi / 180;
    p.Angle = float(Random(360));
    if (smoke) {
        const double speed = (10 + Random(15)) / 10.0;
        const double from = 6 + Random(10);
        p.X = x + from * std::cos(a);
        p.Y = y + from * std::sin(a);
        p.Dx = speed * std::cos(a);
        // Smoke's vertical speed is cut to 0.6 of its horizontal share, so the puff spreads wider
        // than tall.
        p.Dy = speed * std::sin(a) * 0.6;
        p.Spin = float(Random(5) - 2);
        p.Delay = SmokeFirstDelay + Random(SmokeMaxDelay + 1);
        p.Life = SmokeMinLife + Random(SmokeLifeRange + 1);
        p.Scale = 0.8 + Random(4) / 10.0;
    } else {
        const double speed = (DebrisMinSpeed + Random(DebrisSpeedRange + 1)) / 10.0;
        p.X = x + 4 * std::cos(a);
        p.Y = y + 4 * std::sin(a);
        p.Dx = speed * std::cos(a);
        p.Dy = speed * std::sin(a) - 1.5; // the burst throws upwards a little more
        p.Spin = float(Random(21) - 10);
        p.Life = DebrisMinLife + Random(DebrisLifeRange + 1);
        p.Scale = 0.6 + Random(5) / 10.0;
    }
}

void TBombEffect::ClearAll() {
    for (TBlast& b : FBlasts) b = TBlast{};
    for (TParticle& p : FParticles) p = TParticle{};
    FNextBlast = FNextParticle = 0;
}

int TBombEffect::ActiveBlasts() const {
    int n = 0;
    for (const TBlast& b : FBlasts) n += b.Active ? 1 : 0;
    return n;
}

int TBombEffect::ActiveParticles() const {
    int n = 0;
    for (const TParticle& p : FParticles) n += p.Active ? 1 : 0;
    return n;
}

bool TBombEffect::Active() const {
    return ActiveBlasts() > 0 || ActiveParticles() > 0;
}

void TBombEffect::UpdateAndDraw() {
    const bool draw = Visible && VrtImgList;
    // Smoke under the fire, the fire under its debris.
    for (TParticle& p : FParticles) {
        if (!p.Active || !p.Smoke) continue;
        // A delayed smoke puff neither moves nor ages until its delay runs out.
        if (p.Delay > 0) {
            --p.Delay;
            continue;
        }
        p.Dx *= SmokeDrag;
        p.Dy *= SmokeDrag;
        p.X += p.Dx;
        p.Y += p.Dy + SmokeRise;
        p.Scale += SmokeGrowth;
        p.Angle += p.Spin;
        if (++p.Age >= p.Life) {
            p.Active = false;
            continue;
        }
        if (draw) DrawParticle(p);
    }
    for (TBlast& b : FBlasts) {
        if (!b.Active) continue;
        // Tick is raised before the test, so the flash is drawn at ticks 1..13 and retired on tick
        // 14.
        if (++b.Tick > FlashFrames) {
            b.Active = false;
            continue;
        }
        if (draw) DrawBlast(b);
    }
    for (TParticle& p : FParticles) {
        if (!p.Active || p.Smoke) continue;
        p.Dx *= DebrisDrag;
        // Drag applies first and gravity after, so debris thrown upwards slows, turns and falls.
        p.Dy = p.Dy * DebrisDrag + DebrisGravity;
        p.X += p.Dx;
        p.Y += p.Dy;
        p.Angle += p.Spin;
        if (++p.Age >= p.Life) {
            p.Active = false;
            continue;
        }
        if (draw) DrawParticle(p);
    }
}

void TBombEffect::DrawBlast(const TBlast& b) {
    const double t = b.Tick;
    // The rays show only for the first ten ticks; their alpha reaches zero at tick 10.
    if (b.Tick <= RayFrames) {
        const double k = t / RayFrames;
        const float scale = float(RayStartScale + (RayEndScale - RayStartScale) * k);
        const int w = VrtImgList->PatternWidth("ComboShine", RaySize);
        const int h = VrtImgList->PatternHeight("ComboShine", RaySize);
        VrtImgList->DrawSmoothBlend("ComboShine", b.X - w / 2.0f, b.Y - h / 2.0f, b.Turn + float(t * 2), 0.5f,
                                    0.5f, scale, scale, 255, 210, 140, uint8_t(230 * (1 - k)), 0, 2);
    }
    double scale, alpha;
    if (b.Tick <= SwellFrames) {
        // At tick 2 the scale is 0.35 + 0.65 * 2 / 4 = 0.675.
        scale = FlashStartScale + (FlashMaxScale - FlashStartScale) * t / SwellFrames;
        alpha = 255;
    } else {
        // At tick 13, k is 1: scale 1.1 and alpha 0.
        const double k = (t - SwellFrames) / (FlashFrames - SwellFrames);
        scale = FlashMaxScale + (FlashEndScale - FlashMaxScale) * k;
        alpha = 255 * (1 - k);
    }
    const int w = VrtImgList->PatternWidth("BombFlash", FlashSize);
    const int h = VrtImgList->PatternHeight("BombFlash", FlashSize);
    VrtImgList->DrawSmooth("BombFlash", b.X - w / 2.0f, b.Y - h / 2.0f, b.Turn, 0.5f, 0.5f, float(scale),
                           float(scale), 255, 255, 255, uint8_t(std::clamp(alpha, 0.0, 255.0)), 0);
}

// A particle shows the row's patterns in turn as it ages and fades over its
// last third.
void TBombEffect::DrawParticle(const TParticle& p) {
    // A particle with Life 12 shows step 0 at ages 0..2, step 1 at 3 and 4, and so on; the min
    // caps the step at 4.
    const int step = std::min(ParticlePatterns - 1, p.Age * ParticlePatterns / p.Life);
    const int pattern = (p.Smoke ? ParticlePatterns : 0) + step;
    const int fadeFrom = p.Life * 2 / 3;
    int alpha = 255;
    // With Life 12, fading starts after age 8; at age 10 alpha is 255 * 2 / 4 = 127. The max keeps
    // the divisor at least 1 for very short lives.
    if (p.Age > fadeFrom) alpha = 255 * (p.Life - p.Age) / std::max(1, p.Life - fadeFrom);
    const int w = VrtImgList->PatternWidth("BombParticle", ParticleSize);
    const int h = VrtImgList->PatternHeight("BombParticle", ParticleSize);
    VrtImgList->DrawSmooth("BombParticle", float(p.X - w / 2.0), float(p.Y - h / 2.0), p.Angle, 0.5f, 0.5f,
                           float(p.Scale), float(p.Scale), 255, 255, 255, uint8_t(std::clamp(alpha, 0, 255)),
                           pattern);
}
