/*
 * Runs the rifleman through his cycle in a simulated battle: aim with the clip frozen, shoot,
 * reload, walk on. Apart from the open duel, the tests set Shooter against a passive Target, step
 * until the wanted phase begins, then check state, animator speed and range widening. The two
 * lost-target tests pin the rule of the cycle: an aim is broken off at once, a reload runs to its
 * end.
 */
#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "combat/range.h"
#include "combat/range_manager.h"
#include "combat/shooting.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "units/soldier_rifleman_controller.h"

namespace kw::test {
namespace {

using Rifleman_ = SoldierRiflemanController;

struct RiflemanTest : BattleFixture {
  Rifleman_& Shooter() {
    auto& s = static_cast<Rifleman_&>(Rifleman(true, -3));
    h.Step();
    return s;
  }
  SoldierController& Target() {
    SoldierController& t = Rifleman(false, 2.5f);
    h.Step();
    t.SetEnabled(false);  // stands still and holds fire
    // So much health outlasts the shots of a test, so the target falls only when the test itself
    // kills it.
    t.Health->SetStartHealth(1e6f);
    return t;
  }
};

TEST_F(RiflemanTest, TwoRiflemenMeetFightAndOneDiesOfTheShot) {
  OpenTestField({});
  SoldierController& player = Rifleman(true, -4);
  SoldierController& enemy = Rifleman(false, 4);
  ASSERT_TRUE(h.RunUntil([&] { return player.IsDead() || enemy.IsDead(); }, 120));
  SoldierController& dead = player.IsDead() ? player : enemy;
  SoldierController& alive = player.IsDead() ? enemy : player;
  EXPECT_EQ(dead.animator->CurrentStateName(), "Death");
  EXPECT_GT(alive.Health->CurrentHealth, 0);
  // The sum covers either outcome of the duel: whichever side loses its man, exactly one loss may
  // be recorded.
  EXPECT_EQ(LevelManager::Instance->PlayerUnitsLost + LevelManager::Instance->EnemyUnitsKilled, 1);
  // The survivor walks on once nobody is in reach.
  ASSERT_TRUE(h.RunUntil([&] { return alive.CurrentState() == SoldierController::STATE_MOVE; }, 5));
}

TEST_F(RiflemanTest, AimFreezesTheClipThenTheShotAndTheReloadFollow) {
  OpenTestField({});
  Rifleman_& s = Shooter();
  Target();
  int shots = 0;
  auto counter = s.GetComponent<Shooting>()->OnShotFired.Subscribe([&](bool) { ++shots; });
  ASSERT_TRUE(h.RunUntil([&] { return s.IsAiming(); }, 10));
  EXPECT_EQ(s.CurrentState(), Rifleman_::STATE_SHOOT);
  EXPECT_EQ(shots, 0);
  EXPECT_TRUE(s.RangeDistanceIncreaseApplied());
  EXPECT_EQ(s.animator->Speed(), 0);
  // The limit is a quarter over the approximate aim plus half a second: an aim of about 2 s gets 3
  // s.
  ASSERT_TRUE(h.RunUntil([&] { return s.IsReloading(); }, 1.25 * s.ApproxAimDuration() + 0.5))
      << "aims about " << s.ApproxAimDuration() << " s";
  EXPECT_EQ(s.animator->Speed(), 1);
  EXPECT_EQ(shots, 1) << "the clip's shot and the controller's come at the same frame";
  ASSERT_TRUE(h.RunUntil([&] { return !s.IsReloading(); }, 5));
  EXPECT_EQ(s.CurrentState(), Rifleman_::STATE_SHOOT);
  // The lambda writes to the local shots by reference, so the subscription must not outlive this
  // function.
  counter.Disconnect();
}

TEST_F(RiflemanTest, ATargetLostWhileAimingEndsTheAimAtOnce) {
  OpenTestField({});
  Rifleman_& s = Shooter();
  SoldierController& target = Target();
  ASSERT_TRUE(h.RunUntil([&] { return s.IsAiming(); }, 10));
  Kill(target);
  h.Step(2);
  EXPECT_EQ(s.CurrentState(), SoldierController::STATE_MOVE);
  EXPECT_FALSE(s.IsAiming());
  EXPECT_EQ(s.animator->Speed(), 1);
  // The widening came with the shoot state, so breaking off the aim has to take it back as well as
  // restart the clip.
  EXPECT_FALSE(s.RangeDistanceIncreaseApplied());
}

TEST_F(RiflemanTest, ATargetLostDuringTheReloadWaitsForItsEnd) {
  OpenTestField({});
  Rifleman_& s = Shooter();
  SoldierController& target = Target();
  ASSERT_TRUE(h.RunUntil([&] { return s.IsReloading(); }, 10));
  Kill(target);
  // Five frames is longer than the two in which a broken aim ends, so still being in the shoot
  // state shows that the reload holds him.
  h.Step(5);
  EXPECT_EQ(s.CurrentState(), Rifleman_::STATE_SHOOT) << "the reload is finished first";
  ASSERT_TRUE(h.RunUntil([&] { return s.CurrentState() == SoldierController::STATE_MOVE; }, 5));
  EXPECT_FALSE(s.IsReloading());
}

}  // namespace
}  // namespace kw::test
