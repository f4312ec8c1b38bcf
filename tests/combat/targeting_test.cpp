/*
 * Drives target selection, hit rolls, shots and a trigger filter through real components in a test
 * engine. Data flows one way: targets are registered with the RangeManager, FindClosestTargets
 * picks one per side, IsTargetInRange measures a shooter against that pick and stores
 * CurrentTarget, and OnShoot damages what is stored there. The tests keep that order, because a
 * shooter that has not yet tested its range has nothing to hit. The hit roll is checked apart from
 * this, on the shared logic random stream.
 */
#include <gtest/gtest.h>

#include "combat/damage.h"
#include "combat/health.h"
#include "combat/range.h"
#include "combat/range_manager.h"
#include "combat/range_target.h"
#include "combat/shooting.h"
#include "combat/trigger_layer_filter.h"
#include "harness/game_harness.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/random/random.h"

namespace kw {
namespace {

struct TargetingTest : ::testing::Test {
  GameHarness h;
  RangeManager* manager = nullptr;

  void SetUp() override { manager = &CreateObject("RangeManager").AddComponent<RangeManager>(); }

  // Registration is done by hand here, under the side given in isPlayer, so a test that calls
  // Remove has to pass the same side again.
  RangeTarget& Target(Vector2 at, bool isPlayer, float health = 100) {
    GameObject& o = CreateObject(isPlayer ? "Player" : "Enemy");
    o.transform().SetPosition(at);
    o.AddComponent<Health>().SetStartHealth(health);
    RangeTarget& t = o.AddComponent<RangeTarget>();
    manager->Add(t, isPlayer);
    return t;
  }
  // The shooter is not registered with the manager, so it cannot be picked as a target itself.
  // IsPlayer is the shooter's own side: true makes it look for enemies.
  Range& Shooter(Vector2 at, bool isPlayer, float distance, float accuracy = 100) {
    GameObject& o = CreateObject("Shooter");
    o.transform().SetPosition(at);
    Range& r = o.AddComponent<Range>();
    r.IsPlayer = isPlayer;
    r.Distance = distance;
    r.Accuracy = accuracy;
    return r;
  }
};

// Front-most depends on the side: the enemy with the lowest x wins (3 over 5), the player with the
// highest (-2 over -4). The two enemies at x = 3 differ only in y, which does not break the tie.
TEST_F(TargetingTest, TheFrontMostTargetOfEachSideWithTiesToTheFirstRegistered) {
  Target({5, 0}, false);
  RangeTarget& first = Target({3, 1}, false);
  Target({3, -1}, false);
  Target({-4, 0}, true);
  RangeTarget& player = Target({-2, 0}, true);
  manager->FindClosestTargets();
  EXPECT_EQ(manager->ClosestEnemy(), &first);
  EXPECT_EQ(manager->ClosestPlayer(), &player);
}

// The gap is the absolute difference in x. With the target at x = 4, a shooter at x = 6 has a gap
// of 2, and one at (0, 40) has a gap of 4 despite the height.
TEST_F(TargetingTest, OnlyTheHorizontalGapCountsAndReachIsInclusive) {
  Target({4, 0}, false);
  struct Case {
    Vector2 shooter;
    float distance;
    bool inRange;
  } cases[] = {
      {{0, 0}, 4.0f, true},           // exactly the gap
      {{0, 0}, 3.999f, false},        // a hair less
      {{0, 40}, 4.0f, true},          // far above, same x gap
      {{6, 0}, 2.0f, true},           // passed it: behind counts the same
      {{0, 0}, 0.0f, false},
  };
  manager->FindClosestTargets();
  for (const Case& c : cases) {
    Range& r = Shooter(c.shooter, true, c.distance);
    EXPECT_EQ(r.IsTargetInRange(), c.inRange) << c.shooter.x << "," << c.shooter.y << " reach " << c.distance;
    // The range test also writes CurrentTarget, so a failed test must leave it null.
    EXPECT_EQ(r.CurrentTarget.Get() != nullptr, c.inRange);
  }
}

TEST_F(TargetingTest, WithoutOpponentsTheTargetIsClearedAndTheLastPositionKept) {
  RangeTarget& enemy = Target({2, 1.5f}, false);
  manager->FindClosestTargets();
  Range& r = Shooter({0, 0}, true, 5);
  ASSERT_TRUE(r.IsTargetInRange());
  EXPECT_EQ(r.LastKnownTargetPosition(), (Vector2{2, 1.5f}));
  manager->Remove(enemy, false);
  manager->FindClosestTargets();
  EXPECT_FALSE(r.IsTargetInRange());
  EXPECT_EQ(r.CurrentTarget.Get(), nullptr);
  EXPECT_EQ(r.LastKnownTargetPosition(), (Vector2{2, 1.5f}));
}

TEST_F(TargetingTest, ATargetDestroyedWithoutDyingLeavesTheRegistry) {
  RangeTarget& enemy = Target({2, 0}, false);
  manager->FindClosestTargets();
  Range& r = Shooter({0, 0}, true, 5);
  ASSERT_TRUE(r.IsTargetInRange());
  // Neither Remove nor FindClosestTargets is called after this, so the destruction itself has to
  // empty the registry and make CurrentTarget read as null. The enemy reference dangles from here
  // on.
  h.engine().DestroyImmediate(enemy.gameObject());
  EXPECT_TRUE(manager->Enemies().empty());
  EXPECT_EQ(r.CurrentTarget.Get(), nullptr);
  EXPECT_FALSE(r.IsTargetInRange());
}

TEST(HitRoll, AccuracyAgainstAnIntegerDraw) {
  Engine engine;
  RandomStream& logic = LogicRandom();
  logic.Seed(7);
  const uint32_t next = logic.NextU32();
  // Seeding again replays the stream, so the draw after the two sure hits equals the first one
  // only if neither of them consumed a number.
  logic.Seed(7);
  EXPECT_TRUE(RollHit(100));
  EXPECT_TRUE(RollHit(150));
  EXPECT_EQ(logic.NextU32(), next) << "a sure hit draws nothing";
  // The roll hits when a whole number from 0 to 99 is not above the accuracy. At 99.5 even a 99
  // hits, at 50 the 51 values 0 to 50 hit (20000 x 0.51 = 10200), and at -1 nothing does.
  int hits995 = 0, hits0 = 0, hitsNegative = 0, hits50 = 0;
  for (int i = 0; i < 20000; ++i) {
    hits995 += RollHit(99.5f);
    hits0 += RollHit(0);
    hitsNegative += RollHit(-1);
    hits50 += RollHit(50);
  }
  EXPECT_EQ(hits995, 20000);
  EXPECT_EQ(hitsNegative, 0);
  EXPECT_NEAR(hits0, 200, 60);       // a draw of 0 only: 1 in 100
  EXPECT_NEAR(hits50, 10200, 400);   // 51 in 100
}

TEST_F(TargetingTest, AShotDamagesOnlyTheChosenTargetAndAlwaysReports) {
  RangeTarget& enemy = Target({3, 0}, false);
  manager->FindClosestTargets();
  Range& r = Shooter({0, 0}, true, 5, 100);
  Damage& damage = r.gameObject().AddComponent<Damage>();
  damage.CurrentDamage = 30;
  damage.DamageType = Damage::Type::Fire;
  Shooting& shooting = r.gameObject().AddComponent<Shooting>();
  std::vector<bool> fired;
  Damage::Type killedBy = Damage::Type::Normal;
  (void)shooting.OnShotFired.Subscribe([&](bool hit) { fired.push_back(hit); });
  (void)enemy.Health()->OnDeath.Subscribe([&](Damage::Type t) { killedBy = t; });

  shooting.OnShoot();  // no range test yet: no target
  EXPECT_EQ(enemy.Health()->CurrentHealth, 100);
  ASSERT_TRUE(r.IsTargetInRange());
  // Four hits of 30 take 100 health to -20, so health is not clamped at zero. With the earlier
  // shot that had no target, OnShotFired has reported five times, each time with true.
  for (int i = 0; i < 4; ++i) shooting.OnShoot();
  EXPECT_EQ(enemy.Health()->CurrentHealth, -20);
  EXPECT_EQ(killedBy, Damage::Type::Fire);
  EXPECT_EQ(fired, (std::vector<bool>{true, true, true, true, true}));
}

TEST_F(TargetingTest, TheFilterPassesOnlyItsLayers) {
  constexpr int PlayerLayer = 8, EnemyLayer = 9;
  GameObject& line = CreateObject("Line");
  line.AddComponent<BoxCollider2D>(Vector2{1, 10}, Vector2{}, true);
  TriggerLayerFilter& filter = line.AddComponent<TriggerLayerFilter>();
  filter.LayerMasks = LayerMask::Layer(PlayerLayer);
  std::vector<std::string> entered;
  (void)filter.TriggerEntered.Subscribe([&](GameObject& o) { entered.push_back(o.Name()); });
  for (auto [name, layer] : {std::pair{"enemy", EnemyLayer}, std::pair{"player", PlayerLayer}}) {
    GameObject& walker = CreateObject(name);
    walker.SetLayer(layer);
    walker.transform().SetPosition({-3, 0, 0});
    walker.AddComponent<Rigidbody2D>();
    walker.AddComponent<BoxCollider2D>(Vector2{0.4f, 0.8f});
  }
  // This step runs while both walkers are still at x = -3, clear of the line, so the overlap
  // begins only with the move that follows.
  h.Step();
  for (Rigidbody2D* body : FindObjectsOfType<Rigidbody2D>()) body->MovePosition({0, 0});
  h.Step(3);
  EXPECT_EQ(entered, (std::vector<std::string>{"player"}));
}

}  // namespace
}  // namespace kw
