// The numbers that make each boss its own: where it walks, how it is hit and
// how it falls, with its hit and spray boxes (see TBossTable). Every range
// is inclusive.
#include "actors/BossMonster.h"

#include "actors/BossRigs.h"

namespace {

TBossTable MakeBird() {
    TBossTable t;
    t.Kind = mkBird;
    t.ShadowAlpha = 90;
    t.TopPos = 440;
    t.MaxLeftPos = 160;
    t.MaxRightPos = 495;
    t.OneHitAngle = 8;
    t.OneHitDownAdj = 5;
    t.MaxHitDownAdj = 20;
    // These repeat the front-pose origin (52, -3) of the bird's rig in BossRigs, which BossRig.h
    // defines as this pair; change both together.
    t.FrontViewAdjX = 52;
    t.FrontViewAdjY = -3;
    t.RightDirViewAdjX = 102;
    t.FrontDeadGroundPos = 480;
    t.DeadMoveStep = 2.2f;
    t.DisappearVertPos = 700;
    t.WalkHitTop = 26;
    // Both ends are included, so -2..229 covers 232 pixels.
    t.WalkLeftHit = {-2, 229};
    t.WalkRightHit = {26, 262};
    t.FrontHit = {3, 257};
    t.FrontHitTop = 30;
    t.WalkSprayTop = 0;
    t.WalkSprayBottom = 134;
    t.WalkLeftSpray = {0, 182};
    t.WalkRightSpray = {85, 259};
    t.FrontSpray = {57, 208};
    t.FrontSprayTop = 0;
    t.FrontSprayBottom = 135;
    t.EnergyBarAt = {30, 140};
    t.AuraAt = {72, 15};
    t.KOStarsAt = {138, -25};
    // Only the bird's table sets FairyAfterKnockOut here; the others keep whatever TBossTable
    // gives it.
    t.FairyAfterKnockOut = false;
    return t;
}

TBossTable MakeLizard() {
    TBossTable t;
    t.Kind = mkLizard;
    t.ShadowAlpha = 120;
    t.TopPos = 460;
    t.MaxLeftPos = 170;
    // At 585, the lizard has the widest walk of the five; the others stop at 495 to 570.
    t.MaxRightPos = 585;
    t.OneHitAngle = 10;
    t.OneHitDownAdj = 0; // the lizard does not sink when hit
    t.MaxHitDownAdj = 0;
    t.FrontViewAdjX = 22;
    t.FrontViewAdjY = -2;
    t.RightDirViewAdjX = 76;
    t.FrontDeadGroundPos = 460;
    t.DeadMoveStep = 0.7f;
    t.DisappearVertPos = 700;
    t.WalkHitTop = 32;
    t.WalkLeftHit = {-2, 153};
    t.WalkRightHit = {0, 153};
    t.FrontHit = {-6, 153};
    t.FrontHitTop = 28;
    t.WalkSprayTop = 0;
    t.WalkSprayBottom = 123;
    t.WalkLeftSpray = {0, 148};
    t.WalkRightSpray = {0, 142};
    t.FrontSpray = {0, 142};
    t.FrontSprayTop = 0;
    t.FrontSprayBottom = 124;
    t.EnergyBarAt = {20, 130};
    t.AuraAt = {12, 23};
    t.KOStarsAt = {58, -9};
    return t;
}

TBossTable MakeKong() {
    TBossTable t;
    t.Kind = mkKong;
    t.ShadowAlpha = 90;
    t.TopPos = 420;
    t.MaxLeftPos = 160;
    t.MaxRightPos = 560;
    t.OneHitAngle = 8;
    t.OneHitDownAdj = 5;
    t.MaxHitDownAdj = 20;
    t.FrontViewAdjX = 39;
    // The Kong's front pose is placed 94 pixels below its position, matching the (39, 94) front
    // origin of its rig.
    t.FrontViewAdjY = 94;
    t.RightDirViewAdjX = 32;
    t.FrontDeadGroundPos = 470;
    t.DeadMoveStep = 2.0f;
    // The Kong disappears at 600, where the other four use 700.
    t.DisappearVertPos = 600;
    t.WalkHitTop = 33;
    t.WalkLeftHit = {-1, 180};
    t.WalkRightHit = {11, 190};
    t.FrontHit = {10, 172};
    t.FrontHitTop = 37;
    t.WalkSprayTop = 0;
    t.WalkSprayBottom = 173;
    t.WalkLeftSpray = {0, 165};
    t.WalkRightSpray = {28, 178};
    t.FrontSpray = {0, 178};
    t.FrontSprayTop = 0;
    t.FrontSprayBottom = 166;
    t.EnergyBarAt = {20, 160};
    t.AuraAt = {33, 34};
    t.KOStarsAt = {111, 6};
    return t;
}

TBossTable MakeFish() {
    TBossTable t;
    t.Kind = mkFish;
    t.ShadowAlpha = 80;
    t.TopPos = 430;
    t.MaxLeftPos = 160;
    t.MaxRightPos = 570;
    t.OneHitAngle = 8;
    t.OneHitDownAdj = 5;
    t.MaxHitDownAdj = 20;
    t.FrontViewAdjX = 33;
    t.FrontViewAdjY = 0;
    t.RightDirViewAdjX = 62;
    t.FrontDeadGroundPos = 485;
    t.DeadMoveStep = 3.2f;
    t.DisappearVertPos = 700;
    t.WalkHitTop = 18;
    t.WalkLeftHit = {-2, 145};
    t.WalkRightHit = {35, 180};
    t.FrontHit = {9, 170};
    t.FrontHitTop = 18;
    // A negative top lets the spray box reach 28 pixels above the fish's position, where its side
    // hair sprite starts at y -32.
    t.WalkSprayTop = -28;
    t.WalkSprayBottom = 138;
    t.WalkLeftSpray = {0, 123};
    t.WalkRightSpray = {49, 179};
    t.FrontSpray = {0, 165};
    t.FrontSprayTop = -22;
    t.FrontSprayBottom = 141;
    t.EnergyBarAt = {20, 130};
    t.AuraAt = {26, 12};
    t.KOStarsAt = {66, -40};
    return t;
}

TBossTable MakeLion() {
    TBossTable t;
    t.Kind = mkLion;
    t.ShadowAlpha = 120;
    t.TopPos = 420;
    t.MaxLeftPos = 160;
    t.MaxRightPos = 560;
    t.OneHitAngle = 10;
    t.OneHitDownAdj = 0; // the lion does not sink when hit
    t.MaxHitDownAdj = 0;
    t.FrontViewAdjX = 3;
    t.FrontViewAdjY = 3;
    t.RightDirViewAdjX = 32;
    t.FrontDeadGroundPos = 430;
    t.DeadMoveStep = 0.7f;
    t.DisappearVertPos = 700;
    t.WalkHitTop = 40;
    t.WalkLeftHit = {-2, 182};
    t.WalkRightHit = {7, 190};
    t.FrontHit = {3, 169};
    t.FrontHitTop = 21;
    t.WalkSprayTop = 0;
    t.WalkSprayBottom = 159;
    t.WalkLeftSpray = {0, 158};
    t.WalkRightSpray = {28, 180};
    t.FrontSpray = {0, 159};
    t.FrontSprayTop = 0;
    t.FrontSprayBottom = 170;
    t.EnergyBarAt = {20, 160};
    t.AuraAt = {20, 33};
    t.KOStarsAt = {54, -15};
    return t;
}

} // namespace

const TBossTable& BossTable(TMonsterKind Kind) {
    // A function-local static, built once on the first call. Entry i comes from the i-th Make, so
    // the order must follow TMonsterKind: the same bird, lizard, kong, fish, lion order as the
    // BossRigs rows.
    static const TBossTable tables[MonsterKindCount] = {MakeBird(), MakeLizard(), MakeKong(), MakeFish(),
                                                        MakeLion()};
    // A kind at or past MonsterKindCount gets the Kong's table instead of reading past the array.
    return tables[Kind < MonsterKindCount ? Kind : mkKong];
}

const TBossRig& BossRig(TMonsterKind Kind) {
    // Uses the same fallback as BossTable, so an out-of-range kind gets the Kong's table and rig
    // together.
    return BossRigs[Kind < MonsterKindCount ? Kind : mkKong];
}
