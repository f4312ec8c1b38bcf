/*
 * Checks the money a level starts with and what its timer adds, by writing figures to testLevel,
 * opening the field and letting battle time run. The figures go in before OpenTestField.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_fixture.h"
#include "platform/time/time.h"

namespace kw::test {
namespace {

struct MoneyTimerTest : BattleFixture {};

TEST_F(MoneyTimerTest, HardModeTruncatesItsFactorsAndAPauseHoldsTheTimer) {
  testLevel.StartMoney = 100;
  testLevel.MoneyIncrease = 7;
  testLevel.IsHardMode = true;
  testLevel.HardModeStartMoneyMultiplier = 1.5f;
  testLevel.HardModeMoneyIncreaseMultiplier = 1.5f;
  OpenTestField({});
  LevelManager& level = *LevelManager::Instance;
  EXPECT_EQ(level.CurrentMoney(), 150);
  EXPECT_EQ(level.MoneyIncrease(), 10);  // 10.5 truncated
  std::vector<std::pair<int, int>> changes;
  auto connection = level.OnMoneyChanged.Subscribe([&](int before, int now) { changes.push_back({before, now}); });

  // 1.9 and then 0.2 seconds put the checks either side of the tick at two seconds.
  h.RunFor(1.9);
  EXPECT_TRUE(changes.empty()) << "the first tick comes two seconds after set-up";
  h.RunFor(0.2);
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{150, 160}}));
  level.PauseGame();
  h.RunFor(10);
  EXPECT_EQ(level.CurrentMoney(), 160);
  level.ResumeGame();
  // 2.1 seconds had run before the pause, so this reaches 6.1 and crosses two ticks: 160 + 2 * 10
  // = 180.
  h.RunFor(4);
  EXPECT_EQ(level.CurrentMoney(), 180);
  connection.Disconnect();
}

TEST_F(MoneyTimerTest, NormalModeKeepsTheLevelsFigures) {
  testLevel.StartMoney = 100;
  testLevel.MoneyIncrease = 7;
  testLevel.HardModeStartMoneyMultiplier = 1.5f;
  OpenTestField({});
  EXPECT_EQ(LevelManager::Instance->CurrentMoney(), 100);
  // Ticks at 2, 4 and 6 seconds: 100 + 3 * 7 = 121.
  h.RunFor(6.1);
  EXPECT_EQ(LevelManager::Instance->CurrentMoney(), 121);
}

}  // namespace
}  // namespace kw::test
