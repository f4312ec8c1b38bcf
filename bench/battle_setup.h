#pragma once
// What the battle benchmarks share: one run for the whole program, as the game has, the armies
// they field and the battle they field them in.
#include <vector>

#include "battle/game_content.h"
#include "battle/level_manager.h"
#include "combat/explosive_templates.h"
#include "combat/health.h"
#include "content/unit_data.h"
#include "core/game_manager.h"
#include "core/game_run.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/core/scene_manager.h"
#include "platform/random/random.h"
#include "scenes/game_scenes.h"
#include "scenes/skirmish_director.h"
#include "scenes/skirmish_scene.h"
#include "units/emplacement.h"
#include "units/unit_controller.h"

namespace kw::bench {

inline GameRun& Run() {
  static GameRun run(1);
  if (!run.Content()) {
    run.SetContent(LoadGameContent().Catalog);
    GameManager::RegisterLayers();
    RegisterGameScenes(*run.Content());
  }
  return run;
}

// The units a side fields in turn: its own country's of each kind, another's where it has none.
struct Army {
  std::vector<const char*> player, enemy;
};
inline const Army Riflemen{{"aldmark_rifleman"}, {"ostvald_rifleman"}};
inline const Army Mixed{
    {"aldmark_rifleman", "aldmark_assault", "aldmark_rifleman", "aldmark_machinegunner", "aldmark_rifleman",
     "aldmark_sentry", "aldmark_rifleman", "verenne_flamethrower", "aldmark_assault", "aldmark_field_gun_crew"},
    {"ostvald_rifleman", "ostvald_assault", "ostvald_rifleman", "ostvald_machinegunner", "ostvald_rifleman",
     "verenne_sentry", "ostvald_rifleman", "ostvald_flamethrower", "ostvald_assault", "ostvald_field_gun_crew"}};

inline Army WithVehicles(const Army& army) {
  Army a = army;
  const char* player[] = {"aldmark_tank", "verenne_assault_vehicle", "carrow_camel_rider"};
  const char* enemy[] = {"ostvald_tank", "ostvald_assault_vehicle", "sarkan_camel_rider"};
  std::vector<const char*> p, e;
  for (int cycle = 0; cycle < 3; ++cycle) {
    for (size_t i = 0; i < a.player.size(); ++i) {
      p.push_back(a.player[i]);
      e.push_back(a.enemy[i]);
    }
    p.push_back(player[cycle]);
    e.push_back(enemy[cycle]);
  }
  a.player = p;
  a.enemy = e;
  return a;
}
// The mixed army with a vehicle in every eleven, and emplacements on both sides.
inline const Army Vehicles = WithVehicles(Mixed);

// The skirmish with its own spawning off and `perSide` units a side placed facing each other
// across the middle trench, every one in reach of the other side's front, too tough to die so
// the count stays while they fight; then three seconds into the fight.
inline void FieldArmies(Engine& engine, int perSide, const Army& army) {
  constexpr double FrameTime = 1.0 / 60.0;
  ContentCatalog& content = *Run().Content();
  Run().SetNextBattleSeed(1);
  RandomStream random(1);
  engine.Scenes().LoadNow(engine, SkirmishSceneName);
  auto* director = FindObjectOfType<SkirmishDirector>();
  director->SpawnInterval = 0;
  director->OrderInterval = 1e9f;
  engine.Tick(FrameTime);  // the spawn bands
  const LevelManager& level = *LevelManager::Instance;
  const float minY = level.UnitSpawnPointMinY(), maxY = level.SoldierSpawnPointMaxY();
  const float vehicleMaxY = level.VehicleSpawnPointMaxY();
  for (int i = 0; i < perSide; ++i) {
    for (bool player : {true, false}) {
      const auto& units = player ? army.player : army.enemy;
      UnitData& unit = *content.FindUnit(units[static_cast<size_t>(i) % units.size()]);
      const bool vehicle = dynamic_cast<const SoldierData*>(&unit) == nullptr;
      GameObject& o = Instantiate(unit.UnitPrefab(), {(player ? -1.0f : 1.0f) * random.Range(1.2f, 5.0f),
                                                      random.Range(minY, vehicle ? vehicleMaxY : maxY), 0});
      o.GetComponent<UnitController>()->IsPlayer = player;
    }
  }
  if (&army == &Vehicles) {
    for (bool player : {true, false}) {
      const float side = player ? -1.0f : 1.0f;
      const struct {
        const char* name;
        float x, y;
      } weapons[] = {{"artillery_cannon", 9, 0}, {"machinegun_nest", 6.5f, 1.5f}, {"rifle_post", 6.5f, -1.5f},
                     {"armoured_train", 15, -2.5f}};
      for (const auto& w : weapons)
        Instantiate(w.name, {side * w.x, w.y, 0}).GetComponent<Emplacement>()->IsPlayer = player;
    }
  }
  engine.Tick(FrameTime);
  for (UnitController* u : FindObjectsOfType<UnitController>()) u->Health->SetStartHealth(1e12f);
  for (Emplacement* e : FindObjectsOfType<Emplacement>()) e->Health().SetStartHealth(1e12f);
  if (&army != &Riflemen) {
    // Wire and mines between the trenches and out to both ends, once the soldiers can take them.
    for (int i = 0; i < 24; ++i) Instantiate(BarbedWireTemplateName, {-18 + 1.5f * i, random.Range(minY, maxY - 1), 0});
    for (int i = 0; i < 60; ++i) Instantiate(MineTemplateName, {random.Range(-19.0f, 19.0f), random.Range(minY, maxY), 0});
  }
  for (int i = 0; i < 180; ++i) engine.Tick(FrameTime);  // into the fight
}

}  // namespace kw::bench
