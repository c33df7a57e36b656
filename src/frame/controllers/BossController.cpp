/*
 * Runs the boss of a monster round and the effects around it. Create gives every boss, the aura
 * and the effects the form's image list, and routes the bosses' callbacks and the hit questions of
 * falling fruits and hammered objects back here. StartRound hides and resets all five bosses, then
 * sets FBossRound, FKind and FGoSeen; every later method reads these three to find the one active
 * boss. When the aura peaks, time is drained from the tube timer and a stream flies from the
 * timer's level to the monster. The boss's death wins the round, its landing sets off stars and
 * confetti, and the results scene starts it sinking.
 */
#include "frame/controllers/BossController.h"

#include <algorithm>
#include <cmath>

#include "board/LevelFile.h"
#include "frame/FormMain.h"

namespace {
// The stream of time flies to this point beside the monster.
constexpr int StreamTargetAdjX = 180, StreamTargetAdjY = -10;
// It leaves the timer's level a little inside the tube; near the end of the
// time the level sits low in the tube's rounded foot.
constexpr int StreamSourceAdjX = 8, StreamSourceAdjY = 15, StreamLowAdjY = -22;
// Below this percentage of time left, the stream's source is raised by StreamLowAdjY; for example,
// with 10 percent left it starts 22 pixels higher.
constexpr int LowTimePercent = 11;
// A fruit's position is its top-left corner; the sparkles of a hit rise
// from its middle.
constexpr int FruitHalf = TileWidth / 2;
// The knock-out's confetti bursts from the left or the right edge, low on the screen.
constexpr int ConfettiLeftX = 0, ConfettiRightX = 800, ConfettiY = 550;
} // namespace

void TBossController::Create() {
    TVortanImageList* images = FForm.VortanImageList1;
    // Each boss is cast to the base class so the brace list has a single element type and one loop
    // can wire all five.
    for (TBossMonster* boss :
         {static_cast<TBossMonster*>(&BirdBoss1), static_cast<TBossMonster*>(&LizardBoss1),
          static_cast<TBossMonster*>(&KongBoss1), static_cast<TBossMonster*>(&FishBoss1),
          static_cast<TBossMonster*>(&LionBoss1)}) {
        boss->VrtImgList = images;
        boss->Visible = false;
        boss->OnDead = [this] { Dead(); };
        boss->OnDeadGrounded = [this] { DeadGrounded(); };
        // The aura is placed at the active boss's box plus that boss's table offset before it
        // starts; with no active boss it starts where it last stood.
        boss->OnStartAbsorbing = [this] {
            if (TBossMonster* b = ActiveBoss()) {
                MonsterAura1.Left = b->BoxX() + b->Table().AuraAt.X;
                MonsterAura1.Top = b->BoxY() + b->Table().AuraAt.Y;
            }
            MonsterAura1.Start();
        };
        boss->OnFinishAbsorbing = [this] { MonsterAura1.FadeOut(); };
    }
    MonsterAura1.VrtImgList = images;
    MonsterAura1.OnAuraPeak = [this] { AuraPeak(); };
    AbsorbedEnergy1.VrtImgList = images;
    KOStars1.VrtImgList = images;
    ConfettiFireworks1.VrtImgList = images;
    // Falling fruits and hammered objects share one answer, so both hit the monster by the same
    // rule.
    FForm.Board.FallingFruits1.OnMonsterHitCheck = [this](TPoint pos, bool& hitting, bool& absorbing) {
        MonsterHitCheck(pos, hitting, absorbing);
    };
    FForm.Board.HammeredObjectsEffect1.OnMonsterHitCheck =
        [this](TPoint pos, bool& hitting, bool& absorbing) { MonsterHitCheck(pos, hitting, absorbing); };
}

// mkKong and any value outside the listed kinds both return KongBoss1.
TBossMonster& TBossController::Boss(TMonsterKind Kind) {
    switch (Kind) {
    case mkBird:
        return BirdBoss1;
    case mkLizard:
        return LizardBoss1;
    case mkFish:
        return FishBoss1;
    case mkLion:
        return LionBoss1;
    case mkKong:
    default:
        return KongBoss1;
    }
}

TBossMonster* TBossController::ActiveBoss() {
    return FBossRound ? &Boss(FKind) : nullptr;
}

// Reuses the non-const lookup; that lookup only reads members.
const TBossMonster* TBossController::ActiveBoss() const {
    return const_cast<TBossController*>(this)->ActiveBoss();
}

void TBossController::StartRound(const TLevelRecord& Record, int Island) {
    FBossRound = Record.Objective == goBeatMonster;
    // The island is clamped to 1..MonsterKindCount and made zero-based: island 3 gives kind 2,
    // island 0 gives kind 0, and an island past the count gives the last kind.
    FKind = TMonsterKind(std::clamp(Island, 1, MonsterKindCount) - 1);
    FGoSeen = false;
    // Every boss is hidden and reset, even outside a boss round, so no boss from an earlier round
    // stays visible; RuleViolation reports any that does.
    for (int k = 0; k < MonsterKindCount; ++k) {
        TBossMonster& boss = Boss(TMonsterKind(k));
        boss.Visible = false;
        boss.ResetBoss();
    }
    MonsterAura1.Reset();
    AbsorbedEnergy1.Reset();
    KOStars1.Reset();
    ConfettiFireworks1.ClearAll();
    TImageLoader& loader = FForm.Media.ImageLoader1;
    // Monster pictures are freed every round and loaded again only for this round's kind.
    loader.FreeMonsterImages();
    if (!FBossRound) return;
    loader.LoadMonsterImages(FKind);
    TBossMonster& boss = Boss(FKind);
    boss.SetEnergy(Record.MonsterEnergy);
    boss.RefTimeForAbsorbAttempt = Record.MonsterRefTimeForAbsorbAttempt;
    boss.HitsToCancelAbsorbAttempt = Record.MonsterHitsToCancelAbsorbAttempt;
    boss.OneAbsorbedTime = Record.MonsterOneAbsorbedTime;
    boss.PreparingTime = Record.MonsterPreparingTime;
    boss.FinishingTime = Record.MonsterFinishingTime;
    boss.ResetBoss();
    boss.Visible = true;
    MonsterAura1.Visible = true;
}

// FGoSeen lets the attempts start once per round; StartRound clears it.
void TBossController::RoundGo() {
    if (FGoSeen) return;
    FGoSeen = true;
    if (TBossMonster* boss = ActiveBoss()) boss->SetAutoAttempts(true);
}

void TBossController::TimeUp() {
    if (TBossMonster* boss = ActiveBoss()) boss->SetAutoAttempts(false);
}

void TBossController::EnterScene(TGameSceneValues, TGameSceneValues NewScene) {
    if (NewScene != gsStageResult) return;
    // Sinking and the stars start only when the results scene opens over a knocked-out boss.
    if (TBossMonster* boss = ActiveBoss(); boss && boss->IsKnockedOut()) {
        boss->StartSinking();
        KOStars1.Go();
    }
}

void TBossController::MonsterHitCheck(TPoint Pos, bool& Hitting, bool& Absorbing) {
    TBossMonster* boss = ActiveBoss();
    // After the round is decided the monster is out of play.
    if (!boss || FForm.Rules.RoundOver()) return;
    // Hitting and Absorbing are written only on a hit; on a miss they keep whatever the caller put
    // in them.
    if (!boss->HitCheck(Pos.X, Pos.Y, false)) return;
    Hitting = true;
    Absorbing = boss->IsAbsorbing();
    // Pos is the fruit's top-left corner, so adding half a tile on each axis centres the sparkles
    // on the fruit.
    FForm.Board.StarsEffect1.StartAt(Pos.X + FruitHalf, Pos.Y + FruitHalf);
}

void TBossController::SprayHit(const TRect& Spray) {
    TBossMonster* boss = ActiveBoss();
    if (boss && !FForm.Rules.RoundOver()) boss->SprayHit(Spray);
}

bool TBossController::FairyReturnsAfterKnockOut() const {
    return FBossRound && BossTable(FKind).FairyAfterKnockOut;
}

bool TBossController::BossHitBox(int& Left, int& Right, int& Top) const {
    const TBossMonster* boss = ActiveBoss();
    if (!boss || !boss->Visible || boss->IsKnockedOut() || FForm.Rules.RoundOver()) return false;
    boss->HitBox(Left, Right, Top);
    // A hit box whose Left lies past its Right counts as no box.
    return Left <= Right;
}

uint16_t TBossController::ColumnsOverBoss() const {
    int left = 0, right = 0, top = 0;
    if (!BossHitBox(left, right, top) || ActiveBoss()->IsAbsorbing()) return 0;
    const TGameBoard& board = FForm.Board.GameBoard1;
    uint16_t columns = 0;
    // Bit c - 1 is set when column c's left edge, board.Left + TileWidth * (c - 1), lies inside
    // the box; for example, column 3 sets bit 2, value 4.
    for (int c = 1; c <= BoardColumns; ++c) {
        const int x = board.Left + TileWidth * (c - 1);
        if (x >= left && x <= right) columns |= uint16_t(1u << (c - 1));
    }
    return columns;
}

void TBossController::Dead() {
    FForm.Rules.WinRound();
}

void TBossController::DeadGrounded() {
    TBossMonster* boss = ActiveBoss();
    if (!boss) return;
    KOStars1.Left = boss->BoxX() + boss->Table().KOStarsAt.X;
    KOStars1.Top = boss->BoxY() + boss->Table().KOStarsAt.Y;
    KOStars1.DisappearMoveStep = boss->DisappearMoveStep;
    KOStars1.Start();
    // Random(2) picks the left or the right edge with equal odds.
    ConfettiFireworks1.Start(Random(2) == 0 ? ConfettiLeftX : ConfettiRightX, ConfettiY);
}

void TBossController::AuraPeak() {
    TBossMonster* boss = ActiveBoss();
    if (!boss) return;
    TTubeTimer& timer = FForm.Rules.TubeTimer1;
    // Each peak takes the boss's OneAbsorbedTime off the timer; the stream's colour then follows
    // the time left: under 41 percent red, 41 to 77 yellow, 78 and over green, so 50 percent gives
    // yellow.
    timer.Absorb(boss->OneAbsorbedTime);
    const int left = timer.PercentLeft();
    AbsorbedEnergy1.EnergyColor = left < 41 ? ecRed : left < 78 ? ecYellow : ecGreen;
    PlaceStream();
    AbsorbedEnergy1.Start();
}

// The stream leaves the timer where its level stands now and flies to the
// monster where it stands now.
void TBossController::PlaceStream() {
    TBossMonster* boss = ActiveBoss();
    if (!boss) return;
    const TTubeTimer& timer = FForm.Rules.TubeTimer1;
    // The floor of 1 keeps the division defined when Time is 0. Emptied pixels are the elapsed
    // share of MaxPixelProgress, capped at it: Time 60 with 30000 ms elapsed and a maximum of 200
    // gives 100.
    const double total = std::max(1.0, double(timer.Time) * 1000.0);
    const int emptied = std::min(
        timer.MaxPixelProgress, int(std::lround(double(timer.ElapsedMs()) / total * timer.MaxPixelProgress)));
    AbsorbedEnergy1.SourceX = timer.X() + StreamSourceAdjX;
    AbsorbedEnergy1.SourceY = timer.Top + timer.EnergyAdjustY + emptied + StreamSourceAdjY +
                              (timer.PercentLeft() < LowTimePercent ? StreamLowAdjY : 0);
    AbsorbedEnergy1.TargetX = boss->BoxX() + StreamTargetAdjX;
    AbsorbedEnergy1.TargetY = boss->BoxY() + StreamTargetAdjY;
}

void TBossController::DrawBosses() {
    if (!FBossRound) return;
    // The go comment may not wave to its end: a board without moves or a
    // shuffle replaces it with its own. The monster starts all the same once
    // the round is on and the go comment is gone.
    if (!FGoSeen && FForm.GameScene.Value() == gsMainGame && FForm.Rules.GameComment1.CommentType() != coGo)
        RoundGo();
    // All five bosses are updated, but only the round's own boss is visible.
    for (int k = 0; k < MonsterKindCount; ++k) Boss(TMonsterKind(k)).UpdateAndDraw();
    MonsterAura1.UpdateAndDraw();
    KOStars1.UpdateAndDraw();
}

void TBossController::DrawConfetti() {
    ConfettiFireworks1.UpdateAndDraw();
}

void TBossController::DrawAbsorbedEnergy() {
    if (!FBossRound) return;
    // While the stream emits it is re-aimed every frame, so it follows the moving monster and the
    // sinking timer level.
    if (AbsorbedEnergy1.Emitting()) PlaceStream();
    AbsorbedEnergy1.UpdateAndDraw();
}

std::string TBossController::RuleViolation() const {
    for (int k = 0; k < MonsterKindCount; ++k) {
        // const_cast reaches the non-const Boss lookup, which only reads.
        const TBossMonster& boss = const_cast<TBossController*>(this)->Boss(TMonsterKind(k));
        const bool own = FBossRound && k == FKind;
        if (boss.Visible && !own) return "boss " + std::to_string(k) + " shows outside its own monster round";
        if (!own) continue;
        if (boss.CurrentEnergy() < 0 || boss.CurrentEnergy() > boss.Energy())
            return "boss energy " + std::to_string(boss.CurrentEnergy()) + " outside 0.." +
                   std::to_string(boss.Energy());
        if (boss.X() < boss.MaxLeftPos || boss.X() > boss.MaxRightPos)
            return "boss X " + std::to_string(boss.X()) + " outside its walk";
        // A knocked-out boss must have exactly 0 energy. Any other boss must not be drained to 0,
        // unless its full energy is itself 0.
        const bool drained = boss.CurrentEnergy() == 0 && boss.Energy() > 0;
        if (boss.IsKnockedOut() ? boss.CurrentEnergy() != 0 : drained)
            return "boss energy " + std::to_string(boss.CurrentEnergy()) + " in state " +
                   std::to_string(int(boss.State()));
        // A growing or holding aura counts as glowing; other phases are not checked.
        const bool glowing = MonsterAura1.Phase() == TMonsterAura::apGrowing ||
                             MonsterAura1.Phase() == TMonsterAura::apHolding;
        if (glowing && !boss.IsAbsorbing()) return "the aura glows round a monster that does not absorb";
    }
    return {};
}
