/*
 * Plays skirmish battles through the game harness and checks that a seed fixes the outcome, that
 * the run report gains its battle keys once a battle is loaded, and that a scene name decodes into
 * the kinds of soldier each side fields. RunSkirmish makes a new run and harness per call, plays
 * the scene for the given game time and hands back plain numbers, so battles can be compared after
 * their worlds are gone. The order inside it matters: content goes into the run first, then layers
 * and scenes are registered, and the scene is loaded last.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/battle_report.h"
#include "battle/game_content.h"
#include "battle/level_manager.h"
#include "combat/range_manager.h"
#include "content/unit_data.h"
#include "core/game_manager.h"
#include "core/game_run.h"
#include "harness/game_harness.h"
#include "scenes/game_scenes.h"
#include "scenes/skirmish_scene.h"

namespace kw {
namespace {

struct SkirmishRun {
  uint64_t digest = 0;
  int lost = 0, killed = 0;
};

// As `--scene <scene> --seed <seed>` runs it.
SkirmishRun RunSkirmish(uint64_t seed, double seconds, const std::string& scene = SkirmishSceneName) {
  // Declared before the harness, so it is destroyed after it, and the content it holds outlasts
  // the scene.
  GameRun run(seed);
  GameHarness h;
  auto loaded = LoadGameContent();
  // EXPECT rather than ASSERT, because gtest's fatal checks need a function that returns void.
  EXPECT_TRUE(loaded) << loaded.Error;
  run.SetContent(std::move(loaded.Catalog));
  GameManager::RegisterLayers();
  // Registers from the run's own catalog, as the local one has just been moved from.
  RegisterGameScenes(*run.Content());
  h.LoadScene(scene);
  h.RunFor(seconds);
  // The values are read while the harness still lives; the locals are destroyed only after the
  // result is built.
  return {BattleDigest(), LevelManager::Instance->PlayerUnitsLost, LevelManager::Instance->EnemyUnitsKilled};
}

TEST(SkirmishTest, BothSidesLoseMenAndOneSeedGivesOneBattle) {
  const SkirmishRun a = RunSkirmish(11, 60);
  const SkirmishRun b = RunSkirmish(11, 60);
  const SkirmishRun c = RunSkirmish(12, 60);
  // Losses on both sides show that the equal digests below come from a real fight and not from two
  // idle fields.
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
  // The tutorial builds the run's managers, so the save's state is reported from here on.
  EXPECT_EQ(keys, (std::vector<std::string>{"scene", "frames", "gameTime", "saved"}));
  EXPECT_EQ(quiet["frames"], 10);

  h.LoadScene(SkirmishSceneName);
  h.RunFor(1);
  auto battle = RunReport(h.engine());
  keys.clear();
  for (auto& [key, value] : battle.items()) keys.push_back(key);
  // Comparing vectors checks the order of the keys as well as their presence.
  EXPECT_EQ(keys, (std::vector<std::string>{"scene", "level", "frames", "gameTime", "saved", "seed", "outcome", "money", "unitsLost",
                                            "unitsKilled", "alive", "digest"}));
  EXPECT_EQ(battle["scene"], "Skirmish");
  EXPECT_EQ(battle["outcome"], "running");
  EXPECT_EQ(battle["alive"]["player"], 3);
  EXPECT_EQ(battle["digest"].get<std::string>().size(), 16u);
}

TEST(SkirmishTest, TheMixedSkirmishFieldsEveryKindAndOneSeedGivesOneBattle) {
  GameRun run;
  auto loaded = LoadGameContent();
  ASSERT_TRUE(loaded) << loaded.Error;
  SkirmishSetting setting;
  ASSERT_TRUE(ParseSkirmishSetting(MixedSkirmishSceneName, setting));
  std::set<std::string> kinds;
  // Both sides go into one set, so a kind they share counts once. The kind is what follows the
  // last slash: "unit/aldmark/rifleman" gives "rifleman".
  for (bool player : {true, false})
    for (const UnitData* unit : SkirmishUnits(*loaded.Catalog, player ? setting.playerKinds : setting.enemyKinds, player))
      kinds.insert(unit->UnitPrefab().substr(unit->UnitPrefab().rfind('/') + 1));
  EXPECT_EQ(kinds, (std::set<std::string>{"rifleman", "assault", "machinegunner", "sentry", "flamethrower",
                                          "field_gun_crew"}));

  const SkirmishRun a = RunSkirmish(5, 60, MixedSkirmishSceneName);
  const SkirmishRun b = RunSkirmish(5, 60, MixedSkirmishSceneName);
  EXPECT_GT(a.lost + a.killed, 0);
  EXPECT_EQ(a.digest, b.digest);
  EXPECT_EQ(a.lost, b.lost);
}

TEST(SkirmishTest, TheSceneNameChoosesTheSoldiers) {
  SkirmishSetting s;
  EXPECT_TRUE(ParseSkirmishSetting("Skirmish", s));
  EXPECT_EQ(s.playerKinds, std::vector<std::string>{"rifleman"});
  // The same setting is parsed into again, so each call has to replace the kinds left by the one
  // before.
  EXPECT_TRUE(ParseSkirmishSetting("Skirmish.flamethrower", s));
  EXPECT_EQ(s.playerKinds, std::vector<std::string>{"flamethrower"});
  EXPECT_EQ(s.enemyKinds, std::vector<std::string>{"rifleman"});
  EXPECT_TRUE(ParseSkirmishSetting("Skirmish.camel_rider", s));
  EXPECT_EQ(s.playerKinds, std::vector<std::string>{"camel_rider"});
  // An unknown kind, a dot with nothing after it, and a longer word that merely starts with the
  // scene's name are all refused.
  for (const char* bad : {"Skirmish.hovercraft", "Skirmish.", "Skirmishes", "Level"}) EXPECT_FALSE(ParseSkirmishSetting(bad, s)) << bad;
}

}  // namespace
}  // namespace kw
