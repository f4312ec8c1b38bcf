/*
 * Runs riflemen in a small test battle and checks their stats, death, retreat, trench membership
 * and movement. The tests open a field or scene through the fixture, spawn soldiers, step the
 * harness so that they run their first frames, and then read the components the controller has
 * filled in. Upgrade indexes and level settings are set before the soldiers spawn, because the
 * expected stats follow from them. Several tests also read the counters of LevelManager, which a
 * freshly opened field starts anew.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/battle_fixture.h"
#include "combat/movement.h"
#include "combat/range.h"
#include "combat/range_manager.h"
#include "combat/range_target.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/time/time.h"
#include "units/soldier_rifleman_controller.h"

namespace kw::test {
namespace {

struct SoldierTest : BattleFixture {
  // The level is the index into the table, so 0 is the unupgraded value and the level must lie
  // within the table.
  static const float& Stat(const UnitData::UpgradeDB& db, int level) { return db.Values()[static_cast<size_t>(level)]; }
};

TEST_F(SoldierTest, StatsComeFromTheUpgradeLevelOfTheSideAndScene) {
  testLevel.EnemyLevel = 1;
  testLevel.HardModeEnemyLevel = 4;
  OpenTestField({});
  UnitData& mine = RiflemanData(true);
  UnitData& theirs = RiflemanData(false);
  // Health, damage and accuracy stand at three different levels (3, 1 and the untouched 0), so a
  // stat read with another stat's index would show.
  mine.HealthDB().CurrentUpgradeIndex = 3;
  mine.DamageDB().CurrentUpgradeIndex = 1;

  SoldierController& upgraded = Rifleman(true, -10);
  SoldierController& ally = Rifleman(true, -10);
  // The overwrite stands in for all three indexes at once: this soldier gets level 2 health
  // although the side's health upgrade is at 3.
  ally.SetPlayerLevelOverwrite(2);
  // As the enemy's spawner does: the level's enemy level, given at the spawn.
  SoldierController& enemy = Rifleman(false, 10);
  enemy.SetEnemyLevel(LevelManager::Instance->EnemyLevel());
  h.Step();
  EXPECT_EQ(upgraded.Health->MaxHealth, Stat(mine.HealthDB(), 3));
  EXPECT_EQ(upgraded.damage->CurrentDamage, Stat(mine.DamageDB(), 1));
  EXPECT_EQ(upgraded.range->Accuracy, Stat(mine.AccuracyDB(), 0));
  EXPECT_EQ(ally.Health->MaxHealth, Stat(mine.HealthDB(), 2));
  EXPECT_EQ(ally.damage->CurrentDamage, Stat(mine.DamageDB(), 2));
  EXPECT_EQ(ally.range->Accuracy, Stat(mine.AccuracyDB(), 2));
  EXPECT_EQ(enemy.Health->MaxHealth, Stat(theirs.HealthDB(), 1));

  // The flag is switched while the level runs, so EnemyLevel() has to answer 4 from here on where
  // it gave 1 for the enemy above.
  testLevel.IsHardMode = true;
  SoldierController& hardEnemy = Rifleman(false, 10);
  hardEnemy.SetEnemyLevel(LevelManager::Instance->EnemyLevel());
  h.Step();
  EXPECT_EQ(hardEnemy.Health->MaxHealth, Stat(theirs.HealthDB(), 4));
  EXPECT_EQ(hardEnemy.range->Accuracy, Stat(theirs.AccuracyDB(), 4));
}

TEST_F(SoldierTest, InTheTutorialEveryUnitFightsAtLevelZero) {
  RiflemanData(true).HealthDB().CurrentUpgradeIndex = 3;
  h.LoadScene("Tutorial");
  SoldierController& player = Rifleman(true, 0);
  // Both the upgrade index 3 set above and this overwrite of 2 have to lose against the tutorial's
  // level 0.
  player.SetPlayerLevelOverwrite(2);
  SoldierController& enemy = Rifleman(false, 30);
  h.Step();
  EXPECT_EQ(player.Health->MaxHealth, Stat(RiflemanData(true).HealthDB(), 0));
  EXPECT_EQ(enemy.Health->MaxHealth, Stat(RiflemanData(false).HealthDB(), 0));
}

TEST_F(SoldierTest, TwoSoldiersOfOneTypeDifferInSpeedAndReachWithinTheSpread) {
  OpenTestField({});
  const UnitData& data = RiflemanData(true);
  std::vector<SoldierController*> soldiers;
  for (int i = 0; i < 8; ++i) soldiers.push_back(&Rifleman(true, -15, -2.0f + 0.5f * static_cast<float>(i)));
  h.Step();
  for (SoldierController* s : soldiers) {
    // The spread is 0.1 either way for speed and 0.25 for reach; the extra 1e-6 leaves room for
    // float rounding at the very edge.
    EXPECT_NEAR(s->movement->Speed, data.Speed(), 0.1f + 1e-6f);
    EXPECT_NEAR(s->range->Distance, data.RangeDistance(), 0.25f + 1e-6f);
  }
  EXPECT_NE(soldiers[0]->movement->Speed, soldiers[1]->movement->Speed);
  EXPECT_NE(soldiers[0]->range->Distance, soldiers[1]->range->Distance);
}

TEST_F(SoldierTest, TheDeathPlaysTheClipOfTheKillingKindAndTheBodyFades) {
  struct Case {
    Damage::Type type;
    bool retreating;
    const char* clip;
  } cases[] = {{Damage::Type::Normal, false, "Death"},
               {Damage::Type::Normal, true, "DeathRetreat"},
               {Damage::Type::Gas, false, "DeathGas"},
               {Damage::Type::Fire, false, "DeathFire"}};
  // The field is opened again for each case, so the kill count of 1 and the empty enemy list speak
  // of this death alone.
  for (const Case& c : cases) {
    OpenTestField({});
    SoldierController& s = Rifleman(false, 12);
    h.Step();
    if (c.retreating) s.SetIsRetreating(true);
    // The Ref turns false once the object is destroyed. The reference s must not be used after
    // that, which is why the last check asks body.
    Ref<GameObject> body(s.gameObject());
    Kill(s, c.type);
    EXPECT_EQ(s.animator->CurrentStateName(), c.clip);
    EXPECT_EQ(s.CurrentState(), SoldierController::STATE_DEAD);
    EXPECT_FALSE(s.Enabled());
    EXPECT_FALSE(s.myCollider->Enabled());
    EXPECT_TRUE(RangeManager::Instance->Enemies().empty());
    EXPECT_EQ(LevelManager::Instance->EnemyUnitsKilled, 1);
    EXPECT_EQ(s.fireDeathEffect->ActiveSelf(), c.type == Damage::Type::Fire);
    const Vector3 where = s.transform().Position();
    h.RunFor(2);
    EXPECT_EQ(s.transform().Position().x, where.x) << "the body stays where it fell";
    if (c.type == Damage::Type::Fire) {
      EXPECT_NEAR(s.spriteRenderer->GetColor().r, 0.2f, 0.01f) << "scorched";
    }
    // Together with the 2 seconds above this makes 4.1 seconds after the death; at 2 seconds the
    // body still had to be there to be read.
    h.RunFor(2.1);
    EXPECT_FALSE(body) << c.clip << ": faded out and gone";
  }
}

TEST_F(SoldierTest, ARetreatingSoldierWalksPastTheEnemyAndAFighterOrderedBackTurns) {
  OpenTestField({});
  SoldierController& walker = Rifleman(true, -1, -1);
  SoldierController& enemy = Rifleman(false, 3, 1);
  h.Step();
  // A million health on both sides keeps a death from ending the walk early.
  enemy.Health->SetStartHealth(1e6f);
  walker.Health->SetStartHealth(1e6f);
  walker.SetIsRetreating(true);
  h.RunFor(3);
  EXPECT_EQ(walker.CurrentState(), SoldierController::STATE_MOVE);
  // The player's side retreats towards smaller x: from -1 the walker must have covered more than
  // one unit in the 3 seconds.
  EXPECT_LT(walker.transform().Position().x, -2.0f);

  SoldierController& fighter = Rifleman(true, -1, 0);
  h.Step();
  fighter.Health->SetStartHealth(1e6f);
  ASSERT_TRUE(h.RunUntil([&] { return fighter.CurrentState() == SoldierRiflemanController::STATE_SHOOT; }, 3));
  fighter.SetIsRetreating(true);
  // The target is dropped inside SetIsRetreating itself, as no step has run since; the change to
  // the move state may take longer and is waited for below.
  EXPECT_EQ(fighter.range->CurrentTarget.Get(), nullptr);
  ASSERT_TRUE(h.RunUntil([&] { return fighter.CurrentState() == SoldierController::STATE_MOVE; }, 5));
  const float x = fighter.transform().Position().x;
  h.RunFor(1);
  EXPECT_LT(fighter.transform().Position().x, x);
  EXPECT_TRUE(fighter.spriteRenderer->FlipX());
}

TEST_F(SoldierTest, TheDeadLeaveTheTrenchListThatHoldsThem) {
  OpenTestField({{0.0f, Trench::Ownership::PLAYER}});
  Trench& trench = *Trenches().front();
  SoldierController& sitting = Rifleman(true, -1.5f, -1);
  SoldierController& attacking = Rifleman(true, -1.5f, 1);
  ASSERT_TRUE(h.RunUntil([&] { return trench.SoldiersInTrench.Count() == 2; }, 10));
  // The assignment yields 7, so the order goes out under the same index the soldier carries.
  trench.Attack(attacking.TrenchAttackMenuIndex = 7);
  ASSERT_TRUE(h.RunUntil([&] { return trench.SoldiersInBattlefield.Contains(&attacking); }, 10));
  // One soldier dies while in the trench and the other while on the battlefield, so the removal
  // from both lists is tested.
  Kill(sitting);
  Kill(attacking);
  EXPECT_TRUE(trench.SoldiersInTrench.Empty());
  EXPECT_TRUE(trench.SoldiersInBattlefield.Empty());
  EXPECT_EQ(LevelManager::Instance->PlayerUnitsLost, 2);
}

TEST_F(SoldierTest, MoveTowardsLandsOnAPointWithinAStepAndSpeedZeroStays) {
  OpenTestField({});
  SoldierController& s = Rifleman(true, -10);
  h.Step();
  s.SetEnabled(false);  // the test drives the motor
  Rigidbody2D& body = *s.myRigidbody;
  s.movement->Speed = 1;
  s.movement->MoveTowards(body.Position() + Vector2{0.01f, 0.005f});
  // This repeats the sum passed to MoveTowards and relies on the body not moving before the next
  // step. The same float operations give the same bits, which lets the check below ask for exact
  // equality; an overshoot of the short way, about 0.011, would fail it.
  const Vector2 target = body.Position() + Vector2{0.01f, 0.005f};
  h.Step(2);
  EXPECT_EQ(body.Position(), target);
  s.movement->Speed = 0;
  s.movement->MoveTowards(body.Position() + Vector2{5, 0});
  h.Step(2);
  EXPECT_EQ(body.Position(), target);
}

}  // namespace
}  // namespace kw::test
