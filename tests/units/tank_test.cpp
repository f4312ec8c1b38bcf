/*
 * Drives tanks against dummies and against each other to check when they stand, drive on, fire the
 * cannon and stop after death. A tank has two ranges: the main one starts the machine gun, and a
 * shorter one, on an object ahead of the tank, makes it stand. Distances are worked out from the
 * drawn reach and not from fixed numbers, since the reach varies from tank to tank. Events without
 * a callback, such as shots and blasts, are found by polling inside RunUntil.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "battle/battle_fixture.h"
#include "combat/explosion.h"
#include "combat/range.h"
#include "combat/shooting.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/time/time.h"
#include "units/tank_controller.h"

namespace kw::test {
namespace {

struct TankTest : BattleFixture {
  // Moves the stand-still range's object before the tank's first frame.
  TankController& Tank(bool isPlayer, float x, float standStillAhead = 1.5f) {
    auto& tank = Unit<TankController>(isPlayer ? "aldmark_tank" : "ostvald_tank", isPlayer, x);
    tank.ShootAndStandStillRange().transform().SetLocalPosition({standStillAhead, 0, 0});
    return tank;
  }
  static float X(const Component& c) { return c.transform().Position().x; }
};

TEST_F(TankTest, StandsInsideItsStandStillRangeAndDrivesOnOnlyOnceTheTargetLeavesItsWidenedReach) {
  OpenTestField({});
  TankController& tank = Tank(true, -15);
  h.Step();
  Range& standStill = tank.ShootAndStandStillRange();
  // Main 10 with the object 1.5 ahead: stand-still 8, main 11.5; whatever the drawn main reach.
  const float base = standStill.Distance / TankController::StandStillShare;
  EXPECT_NEAR(tank.range->Distance, base + 1.5f, 1e-4f);
  EXPECT_EQ(standStill.IsPlayer, true);
  EXPECT_EQ(standStill.Accuracy, tank.range->Accuracy);

  // The target starts 3 beyond the stand-still reach. With a base of 10 that is x = -2.5, while
  // the main reach ends near -3.5, so the tank first drives about 1 to open fire and then 2 more
  // to stand.
  SoldierController& target = Dummy(false, -15 + 1.5f + 0.8f * base + 3);
  ASSERT_TRUE(h.RunUntil([&] { return tank.IsMachinegunPlaying(); }, 20));
  EXPECT_FALSE(tank.IsStanding()) << "it fires in its main range and drives on";
  ASSERT_TRUE(h.RunUntil([&] { return tank.IsStanding(); }, 20));
  const float gap = X(target) - X(standStill);
  EXPECT_LE(gap, 0.8f * base);
  EXPECT_GT(gap, 0.8f * base - 0.05f);
  // Standing widens the reach by 1, from 8 to 9 for a base of 10. Without that margin a target
  // right at the edge would make the tank stop and start again and again.
  EXPECT_NEAR(standStill.Distance, 0.8f * base + 1, 1e-4f);
  EXPECT_FALSE(tank.animator->Enabled()) << "its picture holds";

  // A main reach long enough that only the stand-still range lets go.
  tank.range->Distance = 30;
  const float stoodAt = X(tank);
  // The gap was between 7.95 and 8 for a base of 10, so this makes it at most 8.8, inside the
  // widened 9; the next move of 0.5 takes it to at least 9.25, outside.
  target.transform().SetPosition({X(target) + 0.8f, 0, 0});
  h.Step(30);
  EXPECT_TRUE(tank.IsStanding()) << "still inside the widened reach";
  EXPECT_EQ(X(tank), stoodAt);
  target.transform().SetPosition({X(target) + 0.5f, 0, 0});
  h.Step(2);
  EXPECT_FALSE(tank.IsStanding());
  EXPECT_NEAR(standStill.Distance, 0.8f * base, 1e-4f);
  EXPECT_TRUE(tank.IsMachinegunPlaying()) << "the main range still holds the target";
  h.Step(10);
  EXPECT_GT(X(tank), stoodAt);
}

TEST_F(TankTest, TheFirstShellGoesAtOnceItsBlastAQuarterSecondLaterTheNextNoSoonerThanTenSeconds) {
  OpenTestField({});
  TankController& tank = Tank(true, -9);
  Dummy(false, 0);
  std::vector<double> shots, blasts;
  std::set<uint64_t> seen;
  bool loaded = true;
  float reachAtFirstShot = 0;
  const bool done = h.RunUntil([&] {
    // A shot is the change from loaded to not loaded between two polls, so loaded must be updated
    // after this test.
    if (loaded && !tank.CanShootCannon()) {
      // This is the x where the main reach ends; the dummy stands at 0, so a shot fired the moment
      // it came in reach gives about 0.
      if (shots.empty()) reachAtFirstShot = X(tank) + tank.range->Distance;
      shots.push_back(Time::Now());
    }
    loaded = tank.CanShootCannon();
    for (const Explosion* e : FindObjectsOfType<Explosion>())
      if (seen.insert(e->gameObject().InstanceId()).second) blasts.push_back(Time::Now());
    return shots.size() >= 3 && blasts.size() >= 2;
  }, 60);
  ASSERT_TRUE(done);
  EXPECT_NEAR(reachAtFirstShot, 0, 0.02f) << "the first shell the moment the target came in reach";
  // Shots and blasts are paired by index, which works because a blast follows its shot long before
  // the next shell is ready. The times are sampled by polling, hence the tolerance of one frame.
  EXPECT_NEAR(blasts[0] - shots[0], TankController::WaitBeforeExplosion, GameHarness::FrameTime + 1e-6);
  EXPECT_NEAR(blasts[1] - shots[1], TankController::WaitBeforeExplosion, GameHarness::FrameTime + 1e-6);
  for (size_t i = 1; i < shots.size(); ++i) {
    EXPECT_GE(shots[i] - shots[i - 1], TankController::MinCannonReload - 1e-6);
    EXPECT_LE(shots[i] - shots[i - 1], TankController::MaxCannonReload + GameHarness::FrameTime + 1e-6);
  }
}

TEST_F(TankTest, TwoTanksDuelUntilOneIsAWreckThatStopsFiringAndStandsStill) {
  OpenTestField({});
  TankController& ours = Tank(true, -9, 1);
  TankController& theirs = Tank(false, 9, 1);
  ASSERT_TRUE(h.RunUntil([&] { return ours.IsDead() || theirs.IsDead(); }, 120));
  TankController& wreck = ours.IsDead() ? ours : theirs;
  TankController& winner = ours.IsDead() ? theirs : ours;
  h.Step();
  EXPECT_FALSE(wreck.IsMachinegunPlaying());
  EXPECT_EQ(wreck.animator->CurrentStateName(), TankController::DeathAnimation);
  // A standing tank has its animator switched off, so death must switch it on again or the death
  // clip would not play.
  EXPECT_TRUE(wreck.animator->Enabled());
  EXPECT_FALSE(winner.IsMachinegunPlaying()) << "nothing left in range";
  const float wreckX = X(wreck);
  h.Step(30);
  EXPECT_EQ(X(wreck), wreckX);
  // Either side may lose, so the two counters are added; the sum of 1 also rules out a death
  // counted twice.
  EXPECT_EQ(LevelManager::Instance->PlayerUnitsLost + LevelManager::Instance->EnemyUnitsKilled, 1);
}

}  // namespace
}  // namespace kw::test
