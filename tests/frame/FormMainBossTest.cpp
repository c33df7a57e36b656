// The boss round on the main window: the island's monster shows and takes
// the level's settings, the go comment starts its attempts, falling fruits
// hit it, its aura drains the round timer once per absorbing, and its
// knock-out wins the round.
#include "frame/FormHarness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TLevelRecord BossLevel(int energy, int seconds = 300) {
    TLevelRecord level;
    level.Objective = goBeatMonster;
    level.RoundTime = seconds;
    level.MonsterEnergy = energy;
    level.MonsterRefTimeForAbsorbAttempt = 6000;
    level.MonsterHitsToCancelAbsorbAttempt = 3;
    level.MonsterOneAbsorbedTime = 20;
    level.MonsterPreparingTime = 900;
    level.MonsterFinishingTime = 600;
    StripeLockers(level);
    return level;
}

// The level started and the objective window gone: the round runs.
TFormMain& StartRound(TFormHarness& h, int island, const TLevelRecord& level) {
    h.Level(island, 20, level);
    TFormMain& f = h.Create({.RecordDraws = false});
    EXPECT_TRUE(f.Round.StartLevel(island, 20));
    f.Round.ShowObjectiveInfo(island, 20, TGameObjective(level.Objective));
    f.Round.ObjectiveMouseDown();
    EXPECT_GT(h.FramesUntil(gsMainGame, 400), 0);
    return f;
}

// Frames until the go comment, at its end or giving way to another comment,
// has started the monster's attempts.
int FramesUntilAttempts(TFormHarness& h, TBossMonster& boss) {
    for (int i = 1; i <= 400; ++i) {
        h.Frames(1);
        if (boss.AutoAttempts()) return i;
    }
    return -1;
}

} // namespace

// Each island's round shows its own monster with the level's settings; the
// others stay hidden; the round plays the monster music.
TEST(FormMainBoss, TheIslandsMonsterShowsWithTheLevelsSettings) {
    for (int island = 1; island <= 5; ++island) {
        SCOPED_TRACE(island);
        TFormHarness h;
        TFormMain& f = StartRound(h, island, BossLevel(12));
        TBossMonster* boss = f.Bosses.ActiveBoss();
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->MonsterKind(), TMonsterKind(island - 1));
        for (int k = 0; k < MonsterKindCount; ++k)
            EXPECT_EQ(f.Bosses.Boss(TMonsterKind(k)).Visible, k == island - 1) << k;
        EXPECT_EQ(boss->Energy(), 12);
        EXPECT_EQ(boss->RefTimeForAbsorbAttempt, 6000);
        EXPECT_EQ(boss->HitsToCancelAbsorbAttempt, 3);
        EXPECT_EQ(boss->OneAbsorbedTime, 20);
        EXPECT_EQ(boss->PreparingTime, 900);
        EXPECT_EQ(boss->FinishingTime, 600);
        EXPECT_EQ(boss->AbsorbingTime, 7000) << "keeps its own";
        EXPECT_TRUE(std::count(h.Music.begin(), h.Music.end(), 5) >= 1);
        EXPECT_TRUE(f.Bosses.RuleViolation().empty()) << f.Bosses.RuleViolation();
    }
}

// A board without moves replaces the go comment before it has waved to its
// end: the monster starts its attempts all the same.
TEST(FormMainBoss, AttemptsStartWhenTheGoCommentGivesWay) {
    TFormHarness h;
    TFormMain& f = StartRound(h, 1, BossLevel(5));
    TBossMonster& boss = *f.Bosses.ActiveBoss();
    ASSERT_GT(FramesUntilAttempts(h, boss), 0);
    EXPECT_NE(f.Rules.GameComment1.CommentType(), coGo);
    EXPECT_GT(boss.NextAttemptTime(), 0);
}

TEST(FormMainBoss, OtherRoundsHaveNoMonsterAndFruitsPassThrough) {
    TFormHarness h;
    TLevelRecord level = BossLevel(10);
    level.Objective = goTargetFruits;
    level.TargetFruitCount = 20;
    TFormMain& f = StartRound(h, 3, level);
    EXPECT_EQ(f.Bosses.ActiveBoss(), nullptr);
    for (int k = 0; k < MonsterKindCount; ++k) EXPECT_FALSE(f.Bosses.Boss(TMonsterKind(k)).Visible);
    bool hitting = false, absorbing = false;
    f.Board.FallingFruits1.OnMonsterHitCheck({300, 500}, hitting, absorbing);
    EXPECT_FALSE(hitting);
    EXPECT_EQ(f.Bosses.ColumnsOverBoss(), 0);
}

// The go comment starts the attempts; a fruit landing on the monster hits it
// (sparkles rise), the columns over it are the ones a bot should aim at, and
// the last point of energy wins the round with the boss victory comment.
TEST(FormMainBoss, FruitsHitTheMonsterAndItsKnockOutWinsTheRound) {
    TFormHarness h;
    TFormMain& f = StartRound(h, 3, BossLevel(3));
    TBossMonster& boss = *f.Bosses.ActiveBoss();
    EXPECT_FALSE(boss.AutoAttempts());
    EXPECT_GT(FramesUntilAttempts(h, boss), 0);

    const uint16_t columns = f.Bosses.ColumnsOverBoss();
    ASSERT_NE(columns, 0);
    int left = 0, right = 0, top = 0;
    ASSERT_TRUE(f.Bosses.BossHitBox(left, right, top));
    for (int c = 1; c <= BoardColumns; ++c) {
        const int x = 215 + 46 * (c - 1);
        EXPECT_EQ((columns >> (c - 1)) & 1, x >= left && x <= right ? 1 : 0) << c;
    }
    const int stars = f.Board.StarsEffect1.ActiveCount();
    bool hitting = false, absorbing = false;
    f.Board.FallingFruits1.OnMonsterHitCheck({left + 10, top - 1}, hitting, absorbing);
    EXPECT_FALSE(hitting) << "still above the monster";
    f.Board.FallingFruits1.OnMonsterHitCheck({left + 10, top}, hitting, absorbing);
    EXPECT_TRUE(hitting);
    EXPECT_FALSE(absorbing);
    EXPECT_GT(f.Board.StarsEffect1.ActiveCount(), stars);
    EXPECT_EQ(boss.CurrentEnergy(), 2);
    // The hammered objects ask the same question.
    hitting = false;
    f.Board.HammeredObjectsEffect1.OnMonsterHitCheck({left + 10, top + 5}, hitting, absorbing);
    EXPECT_TRUE(hitting);
    EXPECT_EQ(boss.CurrentEnergy(), 1);
    EXPECT_EQ(f.GameScene.Value(), gsMainGame);
    f.Board.FallingFruits1.OnMonsterHitCheck({left + 10, top + 5}, hitting, absorbing);
    EXPECT_TRUE(boss.IsKnockedOut());
    EXPECT_EQ(f.GameScene.Value(), gsRoundClear);
    EXPECT_EQ(f.Rules.WinStepsRun(), 1);
    // Knocked out it is out of play: fruits pass, the aim is gone.
    hitting = false;
    f.Board.FallingFruits1.OnMonsterHitCheck({left + 10, top + 5}, hitting, absorbing);
    EXPECT_FALSE(hitting);
    EXPECT_EQ(f.Bosses.ColumnsOverBoss(), 0);
    // It falls to the ground; the stars start circling once it lands.
    EXPECT_FALSE(f.Bosses.KOStars1.Active());
    h.Frames(40);
    EXPECT_TRUE(boss.Landed());
    EXPECT_TRUE(f.Bosses.KOStars1.Active());
    EXPECT_EQ(f.Rules.WinStepsRun(), 1);
    EXPECT_TRUE(f.Bosses.RuleViolation().empty()) << f.Bosses.RuleViolation();
}

// Each absorbing drains OneAbsorbedTime seconds once, 15 frames into the
// absorbing phase, and the stream of time flies from the timer.
TEST(FormMainBoss, EachAbsorbingDrainsTheTimerOnce) {
    TFormHarness h;
    TFormMain& f = StartRound(h, 2, BossLevel(50, 100));
    TBossMonster& boss = *f.Bosses.ActiveBoss();
    ASSERT_GT(FramesUntilAttempts(h, boss), 0);
    TTubeTimer& timer = f.Rules.TubeTimer1;
    for (int i = 0; i < 200 && !timer.Running(); ++i) h.Frames(1);
    ASSERT_TRUE(timer.Running());
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        boss.StartAbsorbAttempt();
        int guard = 0;
        while (!boss.IsAbsorbing() && guard++ < 100) h.Frames(1);
        ASSERT_TRUE(boss.IsAbsorbing());
        // That was the phase's first frame; the 15th brings the peak.
        h.Frames(13);
        EXPECT_FALSE(timer.Absorbing());
        const int64_t before = timer.ElapsedMs();
        h.Frames(1);
        EXPECT_TRUE(timer.Absorbing());
        EXPECT_TRUE(f.Bosses.AbsorbedEnergy1.Emitting());
        // 20 s at 1.5 s a frame (and the frame's own 30 ms).
        h.Frames(20);
        EXPECT_FALSE(timer.Absorbing());
        EXPECT_GE(timer.ElapsedMs(), before + 20000);
        EXPECT_LE(timer.ElapsedMs(), before + 20000 + 21 * 30);
        // The rest of the absorbing drains nothing more.
        const int64_t after = timer.ElapsedMs();
        while (boss.IsAbsorbing()) h.Frames(1);
        EXPECT_LE(timer.ElapsedMs(), after + 240 * 30);
        EXPECT_TRUE(f.Bosses.RuleViolation().empty()) << f.Bosses.RuleViolation();
        while (boss.State() != TBossMonster::bsWalking) h.Frames(1);
    }
}

// An absorbing monster swallows what lands on it and loses nothing; the
// drained time never runs past the round's time, and time up ends the
// attempts.
TEST(FormMainBoss, AbsorbingSwallowsAndTheDrainStopsAtTheRoundsEnd) {
    TFormHarness h;
    TLevelRecord level = BossLevel(10, 40);
    level.MonsterOneAbsorbedTime = 500;
    TFormMain& f = StartRound(h, 4, level);
    TBossMonster& boss = *f.Bosses.ActiveBoss();
    ASSERT_GT(FramesUntilAttempts(h, boss), 0);
    TTubeTimer& timer = f.Rules.TubeTimer1;
    for (int i = 0; i < 200 && !timer.Running(); ++i) h.Frames(1);
    boss.StartAbsorbAttempt();
    while (!boss.IsAbsorbing()) h.Frames(1);
    int left = 0, right = 0, top = 0;
    ASSERT_TRUE(f.Bosses.BossHitBox(left, right, top));
    EXPECT_EQ(f.Bosses.ColumnsOverBoss(), 0) << "no column worth aiming at a monster that swallows";
    bool hitting = false, absorbing = false;
    f.Board.FallingFruits1.OnMonsterHitCheck({left + 5, top + 5}, hitting, absorbing);
    EXPECT_TRUE(hitting);
    EXPECT_TRUE(absorbing);
    EXPECT_EQ(boss.CurrentEnergy(), 10);
    int frames = 0;
    while (f.GameScene.Value() != gsTimeUp && frames++ < 200) {
        h.Frames(1);
        EXPECT_LE(timer.ElapsedMs(), 40000);
    }
    EXPECT_EQ(f.GameScene.Value(), gsTimeUp);
    EXPECT_FALSE(boss.AutoAttempts());
    EXPECT_FALSE(boss.IsKnockedOut());
}
