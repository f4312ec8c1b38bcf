#include "battle/player_spawner.h"

#include "battle/level_manager.h"
#include "content/unit_data.h"
#include "platform/core/game_object.h"
#include "platform/core/object_templates.h"
#include "platform/random/random.h"
#include "units/soldier_controller.h"
#include "units/unit_controller.h"

namespace kw {

void PlayerSpawner::Start() {
  if (LevelManager::Instance) _spawnPointX = LevelManager::Instance->TerrainLeftEdge();
}

GameObject& PlayerSpawner::Copy(const UnitData& unit, bool isPlayer) {
  GameObject& copy = Instantiate(unit.UnitPrefab(), {_spawnPointX - 1000, 0, 0});
  if (auto* controller = copy.GetComponent<UnitController>()) {
    controller->IsPlayer = isPlayer;
    if (isPlayer && LevelManager::Instance && LevelManager::Instance->TestMode())
      controller->SetPlayerLevelOverwrite(LevelManager::Instance->TestPlayerLevel());
  }
  return copy;
}

float PlayerSpawner::RandomY(bool soldier) const {
  const LevelManager* level = LevelManager::Instance;
  if (!level) return 0;
  return Random::Range(level->UnitSpawnPointMinY(),
                       soldier ? level->SoldierSpawnPointMaxY() : level->VehicleSpawnPointMaxY());
}

GameObject& PlayerSpawner::SpawnUnit(const UnitData& unit) {
  GameObject& copy = Copy(unit, true);
  const bool soldier = copy.GetComponent<SoldierController>() != nullptr;
  const float y = RandomY(soldier);
  copy.transform().SetPosition({_spawnPointX - (soldier ? SoldierOffsetX : VehicleOffsetX), y, 0});
  return copy;
}

GameObject& PlayerSpawner::TestSpawnEnemyUnit(const UnitData& unit) {
  GameObject& copy = Copy(unit, false);
  const bool soldier = copy.GetComponent<SoldierController>() != nullptr;
  const float y = RandomY(soldier);
  copy.transform().SetPosition({soldier ? TestEnemySoldierX : TestEnemyVehicleX, y, 0});
  return copy;
}

}  // namespace kw
