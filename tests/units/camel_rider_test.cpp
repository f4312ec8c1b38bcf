/*
 * Checks how a camel rider leaves its shooting state and how it dies. The first two tests share
 * one setup and kill the target at different moments: while the rider aims it must move on at
 * once, but after a shot it must finish reloading first. The last test kills riders by damage type
 * and follows the clip, the sprite's colour and the position of the body.
 */
#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "combat/range.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/sprite/sprite_renderer.h"
#include "units/camel_controller.h"

namespace kw::test {
namespace {

using Rider = CamelController;

struct CamelRiderTest : BattleFixture {
  // Puts a player's rider at x -4 facing an enemy dummy at x 0. The dummy comes back through the
  // pointer reference, so the caller can kill it at the moment it chooses.
  Rider& RiderFacing(SoldierController*& target) {
    OpenTestField({});
    Rider& rider = Unit<Rider>("carrow_camel_rider", true, -4);
    target = &Dummy(false, 0);
    return rider;
  }
};

TEST_F(CamelRiderTest, RidesOnAtOnceWhenTheTargetIsLostWhileAiming) {
  SoldierController* target = nullptr;
  Rider& rider = RiderFacing(target);
  ASSERT_TRUE(h.RunUntil([&] { return rider.IsAiming(); }, 20));
  EXPECT_EQ(rider.currentState, Rider::STATE_SHOOT);
  EXPECT_EQ(rider.animator->Speed(), 0) << "the pose holds";
  EXPECT_TRUE(rider.RangeDistanceIncreaseApplied());
  Kill(*target);
  h.Step(2);  // the front-most target is named again after the frame's updates
  EXPECT_EQ(rider.currentState, Rider::STATE_MOVE);
  EXPECT_FALSE(rider.IsAiming());
  EXPECT_EQ(rider.animator->Speed(), 1);
  EXPECT_FALSE(rider.RangeDistanceIncreaseApplied());
  EXPECT_EQ(rider.animator->CurrentStateName(), Rider::MoveAnimation);
}

TEST_F(CamelRiderTest, OneThatHasJustFiredFinishesItsReloadBeforeRidingOn) {
  SoldierController* target = nullptr;
  Rider& rider = RiderFacing(target);
  ASSERT_TRUE(h.RunUntil([&] { return rider.IsReloading(); }, 20));
  Kill(*target);
  // One frame more than was enough to ride on from aiming, so still being in the shooting state
  // here is owed to the reload.
  h.Step(3);
  EXPECT_EQ(rider.currentState, Rider::STATE_SHOOT);
  ASSERT_TRUE(h.RunUntil([&] { return !rider.IsReloading(); }, 2));
  // The state may change only in the update after the reload has ended.
  h.Step();
  EXPECT_EQ(rider.currentState, Rider::STATE_MOVE);
}

TEST_F(CamelRiderTest, DiesByKindAndAFireDeathTurnsItDarkGreyOverItsClip) {
  const struct {
    Damage::Type type;
    const char* clip;
  } cases[] = {{Damage::Type::Normal, Rider::DeathAnimationDefault},
               {Damage::Type::Gas, Rider::DeathAnimationGas},
               {Damage::Type::Fire, Rider::DeathAnimationFire}};
  for (const auto& c : cases) {
    OpenTestField({});
    Rider& rider = Unit<Rider>("sarkan_camel_rider", false, 4);
    h.Step();
    // One point more than the health left, so a single hit kills whatever the unit's health is.
    rider.Health->TakeDamage(rider.Health->CurrentHealth + 1, c.type);
    EXPECT_EQ(rider.currentState, Rider::STATE_DEAD);
    EXPECT_EQ(rider.animator->CurrentStateName(), c.clip);
    const float length = rider.animator->ClipLength(c.clip);
    ASSERT_GT(length, 0.3f);
    h.RunFor(length / 2);
    const Color half = rider.spriteRenderer->GetColor();
    // Runs 0.1 s past the clip's end, so the last colour is read after the fade has finished.
    h.RunFor(length / 2 + 0.1);
    const Color end = rider.spriteRenderer->GetColor();
    if (c.type == Damage::Type::Fire) {
      // An even fade from 1 to 0.2 would stand at 0.6 halfway. The bound of 0.3 leaves room for
      // other curves but rules out a colour that jumps to its end value at once.
      EXPECT_GT(half.r, 0.3f) << "still darkening";
      EXPECT_NEAR(end.r, 0.2f, 0.01f);
      EXPECT_NEAR(end.g, 0.2f, 0.01f);
      EXPECT_NEAR(end.b, 0.2f, 0.01f);
    } else {
      EXPECT_EQ(end.r, 1) << c.clip;
    }
    const float x = rider.transform().Position().x;
    h.Step(10);
    EXPECT_EQ(rider.transform().Position().x, x) << "the dead do not ride";
  }
}

}  // namespace
}  // namespace kw::test
