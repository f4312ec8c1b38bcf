/*
 * Checks the editable sandbox level on its own: what a reset clears and what it leaves, how a
 * placed item gives its position and rotation, and which numbers the enums stand for. The reset
 * test takes the level from the fixture catalog, changes it in place and then resets it, so its
 * last checks rely on values authored in the fixture.
 */
#include <gtest/gtest.h>

#include "content/sandbox_level_data.h"
#include "content_test_support.h"

namespace kw {
namespace {

TEST(SandboxLevelDataTest, ResetToDefaultClearsTheLevelButKeepsTheGround) {
  auto catalog = test::LoadFixtureContent();
  ASSERT_TRUE(catalog);
  SandboxLevelData& level = catalog->SandboxLevelData();
  level.Name = "Hill 60";
  level.AIDifficulty = LevelData::AIDIFFICULTY::Aggresive;
  level.StartMoney = 9000;
  level.MoneyIncrease = 90;
  level.Weather = LevelData::WEATHER::Sandstorm;
  level.Terrain = SandboxLevelData::TERRAIN::Beach;
  level.MapSize = SandboxLevelData::MAP_SIZE::XL;
  // Fills the first and last slots, so a reset that stops short of either end is caught.
  level.Waves[0].Units[0] = {catalog->FindUnit("a_rifleman"), 3};
  level.Waves[0].Units[4] = {catalog->FindUnit("a_tank"), 9};
  level.PlayerUnits = {catalog->FindUnit("a_gunner")};
  level.PlayerSupportAttacks = {catalog->SandboxSupportAttacks()[0]};
  level.PlacedSandboxItems = {{1, 2.5f, -1.0f, true}};

  level.ResetToDefault();

  EXPECT_FALSE(level.Name.has_value());
  EXPECT_EQ(level.AIDifficulty, LevelData::AIDIFFICULTY::Balanced);
  EXPECT_EQ(level.StartMoney, 500);
  EXPECT_EQ(level.MoneyIncrease, 5);
  EXPECT_EQ(level.Weather, LevelData::WEATHER::Cloudy);
  // Default amounts by slot: slot 0 goes from 3 back to 20 and slot 4 from 9 back to 1, both
  // without a unit.
  const int amounts[] = {20, 15, 10, 5, 1};
  ASSERT_EQ(level.Waves[0].Units.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(level.Waves[0].Units[i].Unit, nullptr);
    EXPECT_EQ(level.Waves[0].Units[i].AmountToSpawn, amounts[i]);
  }
  EXPECT_TRUE(level.PlayerUnits.empty());
  EXPECT_TRUE(level.PlayerSupportAttacks.empty());
  EXPECT_TRUE(level.PlacedSandboxItems.empty());
  EXPECT_EQ(level.Terrain, SandboxLevelData::TERRAIN::Beach);
  EXPECT_EQ(level.MapSize, SandboxLevelData::MAP_SIZE::XL);
  // What the sandbox never writes keeps its authored value.
  EXPECT_EQ(level.EnemyLevel, 1);
  EXPECT_FLOAT_EQ(level.Waves[0].SpawnRate, 1.5f);
}

// Flipping is a half turn about y and not a negative scale.
TEST(SandboxLevelDataTest, AFlippedItemIsTurnedAboutTheVerticalAxis) {
  PlacedSandboxItem item{2, 3.5f, -1.25f, false};
  EXPECT_EQ(item.GetPosition(), Vector2(3.5f, -1.25f));
  EXPECT_EQ(item.GetRotation().y, 0);
  item.IsFlipped = true;
  EXPECT_EQ(item.GetRotation().x, 0);
  EXPECT_EQ(item.GetRotation().y, 180);
  EXPECT_EQ(item.GetRotation().z, 0);
}

// These numbers are stored, so inserting or reordering enumerators would change what existing data
// means.
TEST(SandboxLevelDataTest, EnumValuesAreTheStoredNumbers) {
  EXPECT_EQ(static_cast<int>(SandboxLevelData::TERRAIN::Beach), 5);
  EXPECT_EQ(static_cast<int>(SandboxLevelData::MAP_SIZE::XL), 3);
  EXPECT_EQ(static_cast<int>(LevelData::WEATHER::Sandstorm), 7);
  EXPECT_EQ(static_cast<int>(LevelData::AIDIFFICULTY::Aggresive), 2);
  EXPECT_STREQ(ToString(SandboxLevelData::MAP_SIZE::XL), "XL");
}

}  // namespace
}  // namespace kw
