/*
 * Checks how units and support attacks unlock, how upgrade indexes are kept in range and how an
 * upgrade is judged affordable. Tests that need a unit load their own fixture catalog and change
 * the unit found in it, so no state passes between them. An index from 0 to 5 selects a current
 * value, and the price at the same index is that of the next step.
 */
#include <gtest/gtest.h>

#include "content/support_attack_data.h"
#include "content/unit_data.h"
#include "content_test_support.h"

namespace kw {
namespace {

TEST(UnitDataTest, ShouldUnlockAtTheUnlockLevelAndNeverLocksAgain) {
  auto catalog = test::LoadFixtureContent();
  ASSERT_TRUE(catalog);
  UnitData& gunner = *catalog->FindUnit("a_gunner");  // unlocks at 2
  EXPECT_FALSE(gunner.ShouldUnlock(1));
  EXPECT_FALSE(gunner.Unlocked);
  EXPECT_TRUE(gunner.ShouldUnlock(2));
  EXPECT_TRUE(gunner.Unlocked);
  // The answer concerns the count passed in, while the flag remembers: a lower count returns false
  // but leaves the unit unlocked.
  EXPECT_FALSE(gunner.ShouldUnlock(1));
  EXPECT_TRUE(gunner.Unlocked);

  UnitData& fusilier = *catalog->FindUnit("b_rifleman");  // unlocks at 0
  EXPECT_TRUE(fusilier.ShouldUnlock(0));
  EXPECT_TRUE(fusilier.Unlocked);

  SupportAttackData& barrage = *catalog->FindSupportAttack("a_barrage");  // unlocks at 1
  EXPECT_FALSE(barrage.ShouldUnlock(0));
  EXPECT_FALSE(barrage.Unlocked);
  EXPECT_TRUE(barrage.ShouldUnlock(1));
  EXPECT_TRUE(barrage.Unlocked);
}

TEST(UnitDataTest, ValidateUpgradeIndexKeepsZeroToFive) {
  // An index out of range falls back to 0, not to the nearest bound, so 6 gives 0 and not 5.
  const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {3, 3}, {5, 5}, {6, 0}, {37, 0}, {-100, 0}};
  for (auto [in, out] : cases) EXPECT_EQ(UnitData::ValidateUpgradeIndex(in), out) << in;
}

TEST(UnitDataTest, PopulateTakesEachIndexThroughTheCheck) {
  auto catalog = test::LoadFixtureContent();
  ASSERT_TRUE(catalog);
  UnitData& unit = *catalog->FindUnit("a_rifleman");
  // Only the health index is in range; 7 and -2 both become 0.
  unit.Populate(3, 7, -2);
  EXPECT_EQ(unit.HealthDB().CurrentUpgradeIndex, 3);
  EXPECT_EQ(unit.DamageDB().CurrentUpgradeIndex, 0);
  EXPECT_EQ(unit.AccuracyDB().CurrentUpgradeIndex, 0);
  EXPECT_FLOAT_EQ(unit.HealthDB().CurrentValue(), 130);
}

TEST(UnitDataTest, CanAffordUpgradeNeedsTheNextPriceAndAStepLeft) {
  auto catalog = test::LoadFixtureContent();
  ASSERT_TRUE(catalog);
  UnitData& unit = *catalog->FindUnit("a_rifleman");  // health prices 2, 4, 6, 10, 16
  auto& health = unit.HealthDB();
  // Index 2 makes the third price, 6, the next one to pay.
  health.CurrentUpgradeIndex = 2;
  EXPECT_TRUE(UnitData::CanAffordUpgrade(health, 6));
  EXPECT_FALSE(UnitData::CanAffordUpgrade(health, 5));
  // The last step there is: the fifth price, 16, leads to index 5.
  health.CurrentUpgradeIndex = 4;
  EXPECT_TRUE(UnitData::CanAffordUpgrade(health, 16));
  // There is no sixth price, so no amount of money is enough.
  health.CurrentUpgradeIndex = 5;
  EXPECT_FALSE(UnitData::CanAffordUpgrade(health, 1'000'000));
}

TEST(UnitDataTest, AUnitIsAffordableWhenUnlockedAndAnyStatIs) {
  auto catalog = test::LoadFixtureContent();
  ASSERT_TRUE(catalog);
  UnitData& unit = *catalog->FindUnit("a_rifleman");
  unit.HealthDB().CurrentUpgradeIndex = 5;
  unit.DamageDB().CurrentUpgradeIndex = 5;
  // Health and damage are at the top, so accuracy alone decides the answer.
  unit.AccuracyDB().CurrentUpgradeIndex = 0;  // next step costs 4
  EXPECT_TRUE(unit.CanAffordUpgrade(4));
  EXPECT_FALSE(unit.CanAffordUpgrade(3));
  unit.Unlocked = false;
  EXPECT_FALSE(unit.CanAffordUpgrade(1'000'000));
}

TEST(UnitDataTest, AFreshUpgradeTableCoversEveryLevel) {
  UnitData::UpgradeDB db;
  EXPECT_EQ(db.Values().size(), 6u);
  EXPECT_EQ(db.Prices().size(), 5u);
  // The top index must still select one of the six values; there is one price fewer because a
  // price belongs to the step between two values.
  db.CurrentUpgradeIndex = UnitData::MaxUpgradeLevelIndex;
  EXPECT_EQ(db.CurrentValue(), 0);
}

}  // namespace
}  // namespace kw
