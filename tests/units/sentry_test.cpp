/*
 * Checks when the sentry fires walking and when standing, and what the two firing states share.
 * Between the inner and the main reach he walks and shoots; within the inner reach, or in a
 * trench, he stands. The range widening and the gunfire loop belong to the whole spell of firing,
 * so they are applied once and taken back when the target is gone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/battle_fixture.h"
#include "combat/range.h"
#include "combat/shooting.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "units/soldier_sentry_controller.h"

namespace kw::test {
namespace {

using Sentry = SoldierSentryController;
using Sound = AudioManager::SoundFX::Sound;

struct SentryTest : BattleFixture {
  // Distance along x only; a difference in y does not count.
  static float Gap(const SoldierController& a, const SoldierController& b) {
    return std::fabs(a.transform().Position().x - b.transform().Position().x);
  }
};

TEST_F(SentryTest, FiresOnTheMoveUntilTheTargetIsWithinHalfHisReachThenStands) {
  OpenTestField({});
  Audio();
  Sentry& s = Soldier<Sentry>("aldmark_sentry", true, -4);
  SoldierController& target = Dummy(false, 4);
  // Read before the first step, so it is the plain reach without the temporary widening that is
  // added to it further down.
  const float reach = s.range->Distance;
  EXPECT_FLOAT_EQ(s.ShootAndStandStillRange().Distance, 0.5f * reach);

  int shotsWalking = 0;
  // Each shot adds 1 if he is in the walking state at that moment and 0 otherwise, so standing
  // shots leave the count alone.
  auto counter = s.GetComponent<Shooting>()->OnShotFired.Subscribe([&](bool) {
    shotsWalking += s.CurrentState() == Sentry::STATE_SHOOT_AND_MOVE;
  });
  ASSERT_TRUE(h.RunUntil([&] { return s.CurrentState() == Sentry::STATE_SHOOT_AND_MOVE; }, 20));
  EXPECT_LE(Gap(s, target), reach);
  EXPECT_EQ(s.animator->CurrentStateName(), "ShootAndMove");
  ASSERT_TRUE(h.RunUntil([&] { return s.CurrentState() == Sentry::STATE_SHOOT_AND_STAND_STILL; }, 20));
  EXPECT_GT(shotsWalking, 0) << "he fires as he walks";
  EXPECT_LE(Gap(s, target), 0.5f * reach + 0.02f);
  EXPECT_EQ(s.animator->CurrentStateName(), "Shoot");
  // One widening and one loop for both firing states.
  EXPECT_FLOAT_EQ(s.range->Distance, reach + s.TempRangeDistanceIncrease());
  EXPECT_EQ(SoundsPlaying(Sound::Machinegun), 1);

  const float x = s.transform().Position().x;
  h.RunFor(2);
  EXPECT_EQ(s.CurrentState(), Sentry::STATE_SHOOT_AND_STAND_STILL);
  EXPECT_FLOAT_EQ(s.transform().Position().x, x) << "stands while the target is within the inner reach";
}

TEST_F(SentryTest, InATrenchHeAlwaysStandsAndKeepsTheInnerReachOfHisStart) {
  OpenTestField({{0, Trench::Ownership::PLAYER}});
  Sentry& s = Soldier<Sentry>("aldmark_sentry", true, -0.1f);
  h.Step();
  // Noted before the wait for the trench, so the end of the test can show that the trench leaves
  // the inner reach as it was.
  const float inner = s.ShootAndStandStillRange().Distance;
  ASSERT_TRUE(h.RunUntil([&] { return s.IsInTrench; }, 5));
  // The inner reach starts as half the main one, so a ratio above two means that only the main one
  // grew: from 4 and 2, a trench reach of 5 passes as 5 > 4.
  ASSERT_GT(s.range->Distance, s.ShootAndStandStillRange().Distance * 2) << "the trench lengthens the reach";
  // Beyond the inner reach, within the main one.
  SoldierController& target = Dummy(false, 0.5f * (inner + s.range->Distance));
  bool walked = false;
  // The predicate never returns true, so this is a plain three-second run that notes on the way
  // whether he ever walked while shooting.
  h.RunUntil([&] {
    walked |= s.CurrentState() == Sentry::STATE_SHOOT_AND_MOVE;
    return false;
  }, 3);
  EXPECT_FALSE(walked);
  EXPECT_EQ(s.CurrentState(), Sentry::STATE_SHOOT_AND_STAND_STILL);
  EXPECT_FLOAT_EQ(s.ShootAndStandStillRange().Distance, inner);
  EXPECT_TRUE(target.Health->CurrentHealth < target.Health->MaxHealth);
}

TEST_F(SentryTest, ANewTargetAfterAPauseStartsTheLoopAndTheWideningAgain) {
  OpenTestField({});
  Audio();
  Sentry& s = Soldier<Sentry>("aldmark_sentry", true, -2);
  SoldierController& first = Dummy(false, 1);
  h.Step();
  // He is already firing after one step, so the distance includes the widening; taking it off
  // gives the plain reach that must come back after the kill.
  const float reach = s.range->Distance - s.TempRangeDistanceIncrease();
  ASSERT_TRUE(s.IsShooting());
  Kill(first);
  h.Step(2);  // the front-most target is named once a frame
  EXPECT_EQ(s.CurrentState(), SoldierController::STATE_MOVE);
  EXPECT_FALSE(s.IsShooting());
  EXPECT_FLOAT_EQ(s.range->Distance, reach);
  EXPECT_EQ(s.GetComponent<AudioSource>()->Clip(), nullptr);
  EXPECT_EQ(SoundsPlaying(Sound::Machinegun), 0);

  // Placed relative to where he stands now, since he may have walked on after the first target
  // fell.
  Dummy(false, s.transform().Position().x + 2);
  h.Step(2);
  EXPECT_TRUE(s.IsShooting());
  EXPECT_FLOAT_EQ(s.range->Distance, reach + s.TempRangeDistanceIncrease());
  EXPECT_EQ(SoundsPlaying(Sound::Machinegun), 1);
}

}  // namespace
}  // namespace kw::test
