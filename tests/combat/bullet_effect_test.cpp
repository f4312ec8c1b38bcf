/*
 * Checks the trace drawn for a shot, first as plain geometry, then in a running scene. The
 * geometry test calls the static end-point and angle functions directly. The scene test registers
 * an enemy as a target before it builds the shooter, then fires through Shooting and counts active
 * sprite renderers, which tells how many traces appear, when they land and whether landed ones are
 * reused.
 */
#include <gtest/gtest.h>

#include "combat/bullet_effect.h"
#include "combat/damage.h"
#include "combat/health.h"
#include "combat/range_target.h"
#include "combat/range.h"
#include "combat/range_manager.h"
#include "combat/shooting.h"
#include "combat/shot_effect_templates.h"
#include "harness/game_harness.h"
#include "platform/core/engine.h"
#include "platform/sprite/sprite_renderer.h"

namespace kw {
namespace {

TEST(BulletEffectTest, TheTraceStopsShortOfTheAimPointAndTiltsTowardsIt) {
  EXPECT_EQ(BulletEffect::TraceEndPoint({0, 0}, {31.12f, 0}), (Vector2{30, 0}));
  // Offsets of 3 and 4 give a distance of 5, so the trace covers 5 - 1.12 = 3.88 of it and ends
  // near (3.33, 4.10).
  const Vector2 end = BulletEffect::TraceEndPoint({1, 1}, {4, 5});  // 5 away
  EXPECT_NEAR(end.x, 1 + 3 * (5 - 1.12f) / 5, 1e-5f);
  EXPECT_NEAR(end.y, 1 + 4 * (5 - 1.12f) / 5, 1e-5f);
  EXPECT_NEAR(BulletEffect::TraceAngle({0, 1}, {1, 0}), -45, 1e-3f) << "from above: turned down";
  // Aiming left gives 45, not 135: the tilt is measured from the horizontal whichever way the shot
  // goes.
  EXPECT_NEAR(BulletEffect::TraceAngle({0, 0}, {-1, 1}), 45, 1e-3f) << "from below: turned up";
  EXPECT_EQ(BulletEffect::TraceEndPoint({0, 0}, {0.5f, 0}), (Vector2{0, 0})) << "too close: no flight";
}

TEST(BulletEffectTest, AShareOfShotsShowsTracesThatFlyAtThirtyUnitsASecond) {
  GameHarness h(5);
  RegisterShotEffectTemplates();
  auto& targets = CreateObject("RangeManager").AddComponent<RangeManager>();
  GameObject& enemy = CreateObject("Enemy");
  enemy.transform().SetPosition({31.12f, 0, 0});
  enemy.AddComponent<Health>().SetStartHealth(1e9f);
  targets.Add(enemy.AddComponent<RangeTarget>(), false);
  targets.FindClosestTargets();

  h.engine().BeginBuild();
  GameObject& shooter = CreateObject("Shooter");
  Range& range = shooter.AddComponent<Range>();
  range.Accuracy = 100;
  range.Distance = 40;
  shooter.AddComponent<Damage>();
  shooter.AddComponent<Shooting>();
  auto& effect = shooter.AddComponent<BulletEffect>();
  effect.SetWeaponEndPoint(shooter.transform());
  effect.SetBulletTracePrefab(BulletTraceTemplateName);
  effect.SetBulletTraceProbability(50);
  h.engine().EndBuild();
  h.Step();
  ASSERT_TRUE(range.IsTargetInRange());
  auto traces = [] { return FindObjectsOfType<SpriteRenderer>().size(); };
  for (int i = 0; i < 2020; ++i) shooter.GetComponent<Shooting>()->OnShoot();
  const size_t shown = traces();
  // The expected share is 2020 * 51 / 101 = 1020. One standard deviation is about 22 shots, so 90
  // leaves room for four.
  EXPECT_NEAR(static_cast<double>(shown), 1020, 90) << "51 shots in 101";
  // 31.12 away, stopping 1.12 short at 30 units a second: a flight of one second.
  h.RunFor(0.95);
  EXPECT_EQ(traces(), shown);
  h.RunFor(0.1);
  EXPECT_EQ(traces(), 0u);

  // Landed traces fly again, from the muzzle, without new objects.
  const size_t made = FindObjectsOfType<SpriteRenderer>(true).size();
  shooter.transform().SetPosition({0, 0.5f, 0});
  for (int i = 0; i < 200; ++i) shooter.GetComponent<Shooting>()->OnShoot();
  EXPECT_GT(traces(), 0u);
  // Passing true counts inactive renderers too. These 200 shots need fewer traces than the first
  // volley left behind.
  EXPECT_LE(FindObjectsOfType<SpriteRenderer>(true).size(), made);
  for (SpriteRenderer* trace : FindObjectsOfType<SpriteRenderer>()) EXPECT_EQ(trace->transform().Position(), (Vector3{0, 0.5f, 0}));
  h.RunFor(1.05);
  EXPECT_EQ(traces(), 0u);
}

}  // namespace
}  // namespace kw
