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

}  // namespace
}  // namespace kw
