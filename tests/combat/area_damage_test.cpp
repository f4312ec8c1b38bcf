#include <gtest/gtest.h>

#include "combat/area_damage.h"
#include "combat/health.h"
#include "harness/game_harness.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"

namespace kw {
namespace {

constexpr int PlayerLayer = 8, EnemyLayer = 9, ProximityLayer = 10;

struct AreaDamageTest : ::testing::Test {
  GameHarness h;

  // Health sits on the parent while the colliders and their layer sit on child parts, so a hit has
  // to find its way up from the part to the Health.
  Health& Target(float x, int layer, int colliders = 1) {
    GameObject& o = CreateObject("Target");
    o.transform().SetPosition({x, 0, 0});
    Health& hp = o.AddComponent<Health>();
    hp.SetStartHealth(100);
    for (int i = 0; i < colliders; ++i) {
      GameObject& part = CreateObject("Part", &o.transform());
      part.SetLayer(layer);
      part.AddComponent<BoxCollider2D>(Vector2{0.5f, 0.5f});
    }
    return hp;
  }
  // The circle of 3 covers the target positions used here, -1 to 1.5, so a target is spared by
  // mask, share or switched-off collider, not by distance.
  AreaDamage& Area(LayerMask mask, bool onStart = false) {
    h.engine().BeginBuild();
    GameObject& o = CreateObject("Blast");
    o.AddComponent<CircleCollider2D>(3.0f, Vector2{}, true);
    AreaDamage& area = o.AddComponent<AreaDamage>();
    area.CurrentDamage = 10;
    area.LayerMasks = mask;
    area.SetDamageOnStart(onStart);
    h.engine().EndBuild();
    return area;
  }
};

// A share of 75% of 5 is 3.75 and gives 4 hits; percentages below 0 count as none and above 100 as
// all.
TEST(AreaDamageShare, SeventyFivePercentRoundsUp) {
  struct Case {
    float percentage;
    int colliders, hit;
  } cases[] = {{75, 1, 1}, {75, 2, 2}, {75, 4, 3}, {75, 5, 4}, {75, 0, 0},
               {0, 4, 0},  {-5, 4, 0}, {100, 4, 4}, {250, 4, 4}};
  for (const Case& c : cases)
    EXPECT_EQ(AreaDamageHitCount(c.percentage, c.colliders), c.hit) << c.percentage << "% of " << c.colliders;
}

// A collider's Health is looked up once and kept: the hits must still land where a fresh
// look-up would send them once the collider moves to another object, a nearer Health is added,
// or the one it found is being destroyed.
TEST_F(AreaDamageTest, HitsFollowTheColliderAsItsHealthChanges) {
  Health& first = Target(0, EnemyLayer);
  Collider2D& part = *first.transform().GetChild(0).gameObject().GetComponent<Collider2D>();
  GameObject& other = CreateObject("Other");
  Health& second = other.AddComponent<Health>();
  second.SetStartHealth(100);
  AreaDamage& area = Area(LayerMask::Layer(EnemyLayer));
  area.DealDamage();
  EXPECT_EQ(first.CurrentHealth, 90);
  part.transform().SetParent(&other.transform());  // the collider changes hands
  area.DealDamage();
  EXPECT_EQ(second.CurrentHealth, 90);
  Health& nearer = part.gameObject().AddComponent<Health>();  // now its own object has one
  nearer.SetStartHealth(100);
  area.DealDamage();
  EXPECT_EQ(nearer.CurrentHealth, 90);
  Destroy(nearer);  // passed over at once, before it is gone
  area.DealDamage();
  EXPECT_EQ(second.CurrentHealth, 80);
  h.Step();
  area.DealDamage();
  EXPECT_EQ(second.CurrentHealth, 70);
  EXPECT_EQ(first.CurrentHealth, 90);
}

TEST_F(AreaDamageTest, EachColliderOnTheMaskCountsAsAHit) {
  Health& twoParts = Target(0, EnemyLayer, 2);
  Health& onePart = Target(1, ProximityLayer);
  Health& wrongSide = Target(-1, PlayerLayer);
  Area(LayerMask::Layer(EnemyLayer) | LayerMask::Layer(ProximityLayer)).DealDamage();
  // Two parts on the mask mean two hits of 10 on the one Health.
  EXPECT_EQ(twoParts.CurrentHealth, 80);
  EXPECT_EQ(onePart.CurrentHealth, 90);
  EXPECT_EQ(wrongSide.CurrentHealth, 100);
}

TEST_F(AreaDamageTest, APercentageHitsTheFirstCollidersFound) {
  Health& a = Target(0, EnemyLayer);
  Health& b = Target(0.5f, EnemyLayer);
  Health& c = Target(1, EnemyLayer);
  Health& d = Target(1.5f, EnemyLayer);
  Area(LayerMask::Layer(EnemyLayer)).DealDamage(75);
  // The sum holds whichever three are hit; the next check pins down which one is spared.
  EXPECT_EQ(a.CurrentHealth + b.CurrentHealth + c.CurrentHealth + d.CurrentHealth, 4 * 100 - 3 * 10);
  EXPECT_EQ(d.CurrentHealth, 100);  // found last
}

TEST_F(AreaDamageTest, DamageOnStartUsesTheMaskSetAfterCreation) {
  Health& player = Target(0, PlayerLayer);
  Health& enemy = Target(0, EnemyLayer);
  AreaDamage& area = Area(LayerMask::Layer(PlayerLayer), true);
  area.LayerMasks = LayerMask::Layer(EnemyLayer);  // the spawner's overwrite, before the first frame
  h.Step();
  EXPECT_EQ(player.CurrentHealth, 100);
  EXPECT_EQ(enemy.CurrentHealth, 90);
  h.Step(5);
  EXPECT_EQ(enemy.CurrentHealth, 90);  // once only
}

// Targets are taken before the first hit: one destroyed by an earlier victim's death is passed
// over, and the rest are still hit.
TEST_F(AreaDamageTest, ATargetDestroyedByAnEarlierDeathIsPassedOver) {
  Health& first = Target(0, EnemyLayer);
  Health& second = Target(0.5f, EnemyLayer);
  Health& third = Target(1, EnemyLayer);
  first.SetStartHealth(5);
  bool secondHit = false;
  ScopedConnection onHit = second.OnHealthChanged.Subscribe([&](float) { secondHit = true; });
  ScopedConnection onDeath = first.OnDeath.Subscribe([&](Damage::Type) { h.engine().DestroyImmediate(second.gameObject()); });
  Area(LayerMask::Layer(EnemyLayer)).DealDamage();
  EXPECT_FALSE(secondHit);
  EXPECT_EQ(third.CurrentHealth, 90);
}

TEST_F(AreaDamageTest, ASwitchedOffColliderIsNotHit) {
  Health& dead = Target(0, EnemyLayer);
  dead.gameObject().GetComponentInChildren<Collider2D>()->SetEnabled(false);
  Area(LayerMask::Layer(EnemyLayer)).DealDamage();
  EXPECT_EQ(dead.CurrentHealth, 100);
}

}  // namespace
}  // namespace kw
