#pragma once
// Battles over the real scenes and templates and the battle tests' own content, run by the harness. Either a
// campaign level opened as --level opens it, or a small field built for the test in the level
// manager's test mode, with soldiers placed where the test wants them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "battle/level_manager.h"
#include "battle/player_spawner.h"
#include "battle/trench.h"
#include "combat/health.h"
#include "content/campaign_level_data.h"
#include "content/content_catalog.h"
#include "core/game_run.h"
#include "harness/game_harness.h"
#include "units/soldier_controller.h"

namespace kw {
class LevelManagerUI;
namespace ui {
class Button;
}
}  // namespace kw

namespace kw::test {

// The battle tests' own content: the campaign, units and support attacks as these tests know them,
// frozen, so that balancing the shipped content never changes what a rule test sees.
std::string BattleContentDir();

class BattleFixture : public ::testing::Test {
 protected:
  explicit BattleFixture(uint64_t seed = 1) : run(seed), h(seed) {}
  // Briefings are skipped in this run; a test that wants one sets run.SetSkipBriefing(false).
  void SetUp() override;

  // Opens a campaign level the way --level does ("aldmark:1", "aldmark:2:hard") and runs until
  // its battle is on. Briefings are skipped.
  void OpenLevel(const std::string& launch);

  // A Medium field (-20..20) of grass with trenches at the given x; the level manager in test
  // mode with `testLevel` as its level (its waves are sent, none by default) and testBarUnits (the
  // player's rifleman when empty) on its bar. `place` runs inside the scene's build to add what the test
  // needs before the level manager sets up.
  void OpenTestField(std::vector<std::pair<float, Trench::Ownership>> trenches,
                     std::function<void()> place = {});

  // A rifleman of the battle content ("aldmark" for the player, "ostvald" for the enemy) at
  // (x, y), on a side; he starts fighting at the next frame.
  SoldierController& Rifleman(bool isPlayer, float x, float y = 0);
  // A soldier of the battle content's unit ("aldmark_machinegunner") at (x, y), on a side.
  template <class Controller = SoldierController>
  Controller& Soldier(const std::string& unitId, bool isPlayer, float x, float y = 0) {
    return static_cast<Controller&>(PlaceSoldier(unitId, isPlayer, x, y));
  }
  SoldierController& PlaceSoldier(const std::string& unitId, bool isPlayer, float x, float y);
  // Any unit of the battle content (a vehicle: "aldmark_tank") at (x, y), on a side.
  template <class Controller>
  Controller& Unit(const std::string& unitId, bool isPlayer, float x, float y = 0) {
    return static_cast<Controller&>(PlaceUnit(unitId, isPlayer, x, y));
  }
  UnitController& PlaceUnit(const std::string& unitId, bool isPlayer, float x, float y = 0);
  // A rifleman that stands still, never fires and is too tough to die; after one frame.
  SoldierController& Dummy(bool isPlayer, float x, float y = 0);
  UnitData& RiflemanData(bool isPlayer) const;
  std::vector<Trench*> Trenches() const;
  // No more enemy waves in this battle: for a test that wants the field to itself.
  void StopEnemyWaves() const;
  // An audio manager in the open scene, for what counts sounds; gone with the scene.
  AudioManager& Audio();
  // Copies of a sound counted as sounding, over its variants ("Machinegun").
  static int SoundsPlaying(AudioManager::SoundFX::Sound sound);
  PlayerSpawner& Spawner() const;

  // Taps the centre of a button as the finger would (press, a frame, release, a frame), then
  // runs one more frame. False, tapping nothing, when the button is hidden or off the screen.
  bool Tap(const ui::Button& button);
  LevelManagerUI& LevelUI() const { return *LevelManager::Instance->GetLevelManagerUI(); }

  // Kills with a hit of the kind.
  static void Kill(SoldierController& s, Damage::Type type = Damage::Type::Normal) {
    s.Health->TakeDamage(s.Health->CurrentHealth + 1000, type);
  }

  // Whether the test field's enemy AI gives orders (off: the test moves the enemy itself).
  bool testFieldEnemyAI = false;

  // The test's own run: its content, templates and scenes go with the test.
  GameRun run;
  GameHarness h;
  ContentCatalog* content = nullptr;
  CampaignLevelData testLevel;
  std::vector<UnitData*> testBarUnits;
  std::vector<SupportAttackData*> testBarSupportAttacks;
};

}  // namespace kw::test
