/*
 * Checks the assault vehicle's grenade throw: whom the grenade may hit, that the vehicle stands
 * still for the whole throw animation, and when it may throw again. Each test places a vehicle and
 * an opposing dummy, then runs the battle until a grenade or a throw appears. Times are measured
 * in game time and compared with the clip length and the controller's cooldown limits.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/battle_fixture.h"
#include "combat/grenade.h"
#include "combat/range.h"
#include "core/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/layers.h"
#include "platform/time/time.h"
#include "units/assault_vehicle_controller.h"

namespace kw::test {
namespace {

using Car = AssaultVehicleController;

struct AssaultVehicleTest : BattleFixture {
  static float X(const Component& c) { return c.transform().Position().x; }
};

// Runs the same check with the sides swapped, so a mask fixed to one side would fail one of the
// two cases.
TEST_F(AssaultVehicleTest, ItsGrenadesHitTheOtherSideAndProximityNeverItsOwn) {
  const struct {
    bool isPlayer;
    const char* unit;
    int other, own;
  } cases[] = {{true, "verenne_assault_vehicle", GameManager::EnemyLayer, GameManager::PlayerLayer},
               {false, "ostvald_assault_vehicle", GameManager::PlayerLayer, GameManager::EnemyLayer}};
  for (const auto& c : cases) {
    OpenTestField({});
    Car& car = Unit<Car>(c.unit, c.isPlayer, c.isPlayer ? -6.0f : 6.0f);
    Dummy(!c.isPlayer, 0);
    ASSERT_TRUE(h.RunUntil([&] { return !FindObjectsOfType<Grenade>().empty(); }, 20)) << c.unit;
    const LayerMask mask = FindObjectsOfType<Grenade>().front()->LayerMasks;
    EXPECT_TRUE(mask.Contains(c.other)) << c.unit;
    EXPECT_TRUE(mask.Contains(GameManager::ProximityLayer)) << c.unit;
    EXPECT_FALSE(mask.Contains(c.own)) << c.unit;
    // The throw that made this grenade has already started the cooldown.
    EXPECT_FALSE(car.CanThrowGrenade());
  }
}

TEST_F(AssaultVehicleTest, StandsThroughTheWholeThrowEvenIfItsTargetDiesAndThrowsAgainAfterSevenToTenSeconds) {
  OpenTestField({});
  Car& car = Unit<Car>("verenne_assault_vehicle", true, -6);
  SoldierController& target = Dummy(false, 0);
  ASSERT_TRUE(h.RunUntil([&] { return car.IsThrowing(); }, 20));
  const double thrownAt = Time::Now();
  const float stoodAt = X(car);
  EXPECT_TRUE(car.IsMachinegunPlaying());
  // Killed as the throw begins, so nearly the whole clip plays without a target.
  Kill(target);
  const float clip = car.animator->ClipLength(Car::ThrowAnimation);
  ASSERT_GT(clip, 0.5f);
  h.RunUntil([&] { return !car.IsThrowing(); }, clip + 0.5);
  // The end of the throw is only noticed between frames, so it may be seen up to one frame early.
  EXPECT_GE(Time::Now() - thrownAt, clip - GameHarness::FrameTime - 1e-6);
  EXPECT_EQ(X(car), stoodAt) << "no move while the grenadier throws";
  h.Step(10);
  EXPECT_GT(X(car), stoodAt) << "drives on once the throw is over";
  EXPECT_FALSE(car.IsMachinegunPlaying());

  // The next target: the grenade is ready again 7 to 10 s after the first throw began.
  Dummy(false, X(car) + 3);
  ASSERT_TRUE(h.RunUntil([&] { return car.CanThrowGrenade(); }, 11));
  // Counted from the start of the throw, not its end. The 11 s limit above leaves room for the
  // longest cooldown of 10 s.
  const double readyAfter = Time::Now() - thrownAt;
  EXPECT_GE(readyAfter, Car::MinGrenadeCooldown - 1e-6);
  EXPECT_LE(readyAfter, Car::MaxGrenadeCooldown + GameHarness::FrameTime + 1e-6);
  ASSERT_TRUE(h.RunUntil([&] { return car.IsThrowing(); }, 1));
}

}  // namespace
}  // namespace kw::test
