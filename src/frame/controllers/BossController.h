#pragma once
// The bosses of the monster rounds on the main window: the five monsters (one
// per island, only the island's own shown in a goBeatMonster round), the aura
// of an absorbing monster, the stream of time it drains from the round timer
// and the stars of its knock-out. Falling fruits and hammered objects ask
// here whether they land on the monster; its knock-out wins the round.

#include <cstdint>
#include <string>

#include "actors/AbsorbedEnergy.h"
#include "actors/BossMonster.h"
#include "actors/KOStars.h"
#include "actors/MonsterAura.h"
#include "effects/ConfettiFireworks.h"
#include "engine/GameTypes.h"
#include "frame/GameScene.h"

struct TLevelRecord;
class TFormMain;

class TBossController {
public:
    explicit TBossController(TFormMain& Form) : FForm(Form) {}

    TBirdBoss BirdBoss1;
    TLizardBoss LizardBoss1;
    TKongBoss KongBoss1;
    TFishBoss FishBoss1;
    TLionBoss LionBoss1;
    TMonsterAura MonsterAura1;
    TAbsorbedEnergy AbsorbedEnergy1;
    TKOStars KOStars1;
    // Confetti shot up from an edge of the screen when the knocked-out
    // monster lands.
    TConfettiFireworks ConfettiFireworks1;

    // Pictures and the connections of the bosses, the aura and the hit
    // questions of the falling fruits and the hammered objects.
    void Create();
    // Round prepared: every boss reset and hidden, the aura, the stream and
    // the stars stopped; in a monster round the island's boss takes the
    // level's settings and shows, and its pictures are loaded.
    void StartRound(const TLevelRecord& Record, int Island);
    // The round's go comment has finished (or given way to another): the
    // monster starts its attempts, once a round.
    void RoundGo();
    // The time is up: no more attempts.
    void TimeUp();
    void EnterScene(TGameSceneValues OldScene, TGameSceneValues NewScene);

    // The boss of the round, or none outside a monster round.
    TBossMonster* ActiveBoss();
    const TBossMonster* ActiveBoss() const;
    TBossMonster& Boss(TMonsterKind Kind);
    // The answer to a flying object's question: it lands on the monster
    // (Hitting), and the monster swallows it (Absorbing).
    void MonsterHitCheck(TPoint Pos, bool& Hitting, bool& Absorbing);
    // The aerosol's spray rectangle of this frame.
    void SprayHit(const TRect& Spray);
    // The fairy comes back after this knock-out (not on the bird's island).
    bool FairyReturnsAfterKnockOut() const;

    // For a player (or the bot) aiming fruits at the monster: the board
    // columns 1..10 (bit c - 1) whose fruits, dropped now, fall into the
    // monster's hit box where it stands; 0 when no monster can be hurt now
    // (none in the round, knocked out, or absorbing: it would swallow them).
    uint16_t ColumnsOverBoss() const;
    // The hit box of the monster now, in screen pixels of a fruit's left
    // edge and top; false when no monster can be hit.
    bool BossHitBox(int& Left, int& Right, int& Top) const;

    // The monster, its aura and its stars in the board's layer; the stream
    // of time over the timer.
    void DrawBosses();
    void DrawAbsorbedEnergy();
    // The confetti over everything of the round.
    void DrawConfetti();

    // Empty while the bosses keep their rules, else the first broken one:
    // only the round's own boss shows, its energy and place stay in range, the
    // aura glows only round an absorbing monster.
    std::string RuleViolation() const;

private:
    void Dead();
    void DeadGrounded();
    void AuraPeak();
    void PlaceStream();

    TFormMain& FForm;
    bool FBossRound = false;
    bool FGoSeen = false;
    TMonsterKind FKind = mkBird;
};
