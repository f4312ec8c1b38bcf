#include <gtest/gtest.h>

#include "battle/battle_report.h"
#include "battle/level_manager.h"
#include "combat/range_manager.h"
#include "content/game_content.h"
#include "core/game_manager.h"
#include "harness/game_harness.h"
#include "scenes/game_scenes.h"
#include "scenes/skirmish_scene.h"

namespace kw {
namespace {

struct SkirmishRun {
  uint64_t digest = 0;
  int lost = 0, killed = 0;
};

SkirmishRun RunSkirmish(uint64_t seed, double seconds) {
  GameHarness h(seed);
  auto loaded = LoadGameContent();
  EXPECT_TRUE(loaded) << loaded.Error;
  GameManager::RegisterLayers();
  RegisterGameScenes(*loaded.Catalog);
  h.LoadScene(SkirmishSceneName);
  h.RunFor(seconds);
  return {BattleDigest(), LevelManager::Instance->PlayerUnitsLost, LevelManager::Instance->EnemyUnitsKilled};
}

TEST(SkirmishTest, BothSidesLoseMenAndOneSeedGivesOneBattle) {
  const SkirmishRun a = RunSkirmish(11, 60);
  const SkirmishRun b = RunSkirmish(11, 60);
  const SkirmishRun c = RunSkirmish(12, 60);
  EXPECT_GT(a.lost, 0);
  EXPECT_GT(a.killed, 0);
  EXPECT_EQ(a.digest, b.digest);
  EXPECT_NE(a.digest, c.digest);
}

TEST(RunReportTest, BattleKeysOnlyWhereThereIsABattle) {
  GameHarness h(3);
  auto loaded = LoadGameContent();
  ASSERT_TRUE(loaded) << loaded.Error;
  RegisterGameScenes(*loaded.Catalog);
  h.LoadScene("Tutorial");
  h.Step(10);
  auto quiet = RunReport(h.engine());
  std::vector<std::string> keys;
  for (auto& [key, value] : quiet.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"scene", "frames", "gameTime"}));
  EXPECT_EQ(quiet["frames"], 10);

  h.LoadScene(SkirmishSceneName);
  h.RunFor(1);
  auto battle = RunReport(h.engine());
  keys.clear();
  for (auto& [key, value] : battle.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"scene", "level", "frames", "gameTime", "outcome", "money", "unitsLost",
                                            "unitsKilled", "alive", "digest"}));
  EXPECT_EQ(battle["scene"], "Skirmish");
  EXPECT_EQ(battle["outcome"], "running");
  EXPECT_EQ(battle["alive"]["player"], 3);
  EXPECT_EQ(battle["digest"].get<std::string>().size(), 16u);
}

}  // namespace
}  // namespace kw
