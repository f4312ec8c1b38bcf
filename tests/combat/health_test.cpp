/*
 * Applies damage to a Health and checks what it stores and announces. Each hit lowers the health,
 * reports the new value and then, at zero or below, reports the death with the kind of damage that
 * caused it. The fixture records both events in order, so tests can also prove that nothing was
 * raised. The last test hangs a health bar under the target and follows it through the same
 * events.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/health.h"
#include "combat/health_bar.h"
#include "harness/game_harness.h"
#include "platform/core/engine.h"

namespace kw {
namespace {

struct HealthTest : ::testing::Test {
  GameHarness h;
  std::vector<float> changes;
  std::vector<Damage::Type> deaths;

  Health& Make(float health, std::vector<Damage::Type> resistants = {}) {
    GameObject& o = CreateObject("Target");
    Health& hp = o.AddComponent<Health>();
    hp.SetStartHealth(health);
    hp.DamageResistants = std::move(resistants);
    (void)hp.OnHealthChanged.Subscribe([this](float v) { changes.push_back(v); });
    (void)hp.OnDeath.Subscribe([this](Damage::Type t) { deaths.push_back(t); });
    return hp;
  }
};

TEST_F(HealthTest, TheAuthoredHealthIsAlsoTheMaximum) {
  // The health is written between the two build calls, as when a template is built, so the maximum
  // has to be taken from it once the build ends.
  h.engine().BeginBuild();
  GameObject& o = CreateObject("Authored");
  Health& hp = o.AddComponent<Health>();
  hp.CurrentHealth = 40;
  h.engine().EndBuild();
  EXPECT_EQ(hp.MaxHealth, 40);
}

TEST_F(HealthTest, DamageEqualToWhatIsLeftKillsOnceAndLaterHitsRaiseNothing) {
  Health& hp = Make(50);
  hp.TakeDamage(20, Damage::Type::Normal);
  hp.TakeDamage(30, Damage::Type::Fire);
  hp.TakeDamage(5, Damage::Type::Normal);
  hp.TakeDamage(500, Damage::Type::Gas);
  // 50 - 20 leaves 30, and 30 - 30 leaves exactly 0, which counts as dead. The two later hits add
  // no entries.
  EXPECT_EQ(changes, (std::vector<float>{30, 0}));
  EXPECT_EQ(deaths, (std::vector<Damage::Type>{Damage::Type::Fire}));
  EXPECT_EQ(hp.CurrentHealth, 0);
}

TEST_F(HealthTest, OverkillGoesBelowZeroAndReportsTheKillingKind) {
  Health& hp = Make(10);
  hp.TakeDamage(25, Damage::Type::Gas);
  EXPECT_EQ(hp.CurrentHealth, -15);
  EXPECT_EQ(changes, (std::vector<float>{-15}));
  EXPECT_EQ(deaths, (std::vector<Damage::Type>{Damage::Type::Gas}));
}

TEST_F(HealthTest, AResistantKindIsIgnoredEntirely) {
  Health& hp = Make(10, {Damage::Type::Gas});
  for (int i = 0; i < 5; ++i) hp.TakeDamage(100, Damage::Type::Gas);
  EXPECT_EQ(hp.CurrentHealth, 10);
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(deaths.empty());
  hp.TakeDamage(10, Damage::Type::Normal);
  EXPECT_EQ(deaths.size(), 1u);
}

TEST_F(HealthTest, AListenerThatHealsOnTheHitPreventsTheDeath) {
  // The health event comes before the death check, so the listener's 1 replaces the 0 in time.
  Health& hp = Make(10);
  (void)hp.OnHealthChanged.Subscribe([&hp](float) { hp.CurrentHealth = 1; });
  hp.TakeDamage(10, Damage::Type::Normal);
  EXPECT_TRUE(deaths.empty());
}

TEST_F(HealthTest, TheBarShowsTheShareLeftAndHidesAtDeath) {
  Health& hp = Make(100);
  GameObject& barObject = CreateObject("Bar", &hp.transform());
  GameObject& fill = CreateObject("Fill", &barObject.transform());
  barObject.AddComponent<HealthBar>().SetBar(fill.transform());
  h.Step();
  hp.TakeDamage(50, Damage::Type::Normal);
  EXPECT_FLOAT_EQ(fill.transform().LocalScale().x, 0.5f);
  // 50 - 80 is below zero, so the bar hides rather than scale to a negative share.
  hp.TakeDamage(80, Damage::Type::Normal);
  EXPECT_FALSE(barObject.ActiveSelf());
}

}  // namespace
}  // namespace kw
