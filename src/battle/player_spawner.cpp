/*
 * Turns a unit's data into an object on the field: the template is copied, told its side and
 * level, and then moved to its starting place. SpawnUnit and TestSpawnEnemyUnit differ just in the
 * side and the pair of x positions they hand to Spawn. Start has to run before SpawnUnit, because
 * the spawn x is 0 until then.
 */
#include "battle/player_spawner.h"

#include "battle/level_manager.h"
#include "content/unit_data.h"
#include "platform/core/game_object.h"
#include "platform/core/object_templates.h"
#include "units/soldier_controller.h"
#include "units/unit_controller.h"

namespace kw {

void PlayerSpawner::Start() {
  if (LevelManager::Instance) _spawnPointX = LevelManager::Instance->TerrainLeftEdge();
}

GameObject& PlayerSpawner::Spawn(const UnitData& unit, bool isPlayer, float soldierX, float vehicleX) {
  const LevelManager* level = LevelManager::Instance;
  // Made far off the field, then put in place once its kind is known.
  GameObject& copy = Instantiate(unit.UnitPrefab(), {_spawnPointX - 1000, 0, 0});
  if (auto* controller = copy.GetComponent<UnitController>()) {
    controller->IsPlayer = isPlayer;
    if (isPlayer && level && level->TestMode()) controller->SetPlayerLevelOverwrite(level->TestPlayerLevel());
    if (!isPlayer && level) controller->SetEnemyLevel(level->EnemyLevel());
  }
  auto* soldierController = copy.GetComponent<SoldierController>();
  const bool soldier = soldierController != nullptr;
  if (soldier && isPlayer && level) soldierController->TrenchAttackMenuIndex = level->TrenchAttackMenuIndexOf(soldierController->unitData);
  // Without a level manager the unit stands at height 0, and the level and menu settings above are
  // skipped.
  const float y = level ? level->RandomSpawnY(soldier) : 0;
  copy.transform().SetPosition({soldier ? soldierX : vehicleX, y, 0});
  return copy;
}

GameObject& PlayerSpawner::SpawnUnit(const UnitData& unit) {
  // With the terrain's left edge at -10, a soldier starts at -10.5 and a vehicle at -11.25.
  return Spawn(unit, true, _spawnPointX - SoldierOffsetX, _spawnPointX - VehicleOffsetX);
}

GameObject& PlayerSpawner::TestSpawnEnemyUnit(const UnitData& unit) {
  return Spawn(unit, false, TestEnemySoldierX, TestEnemyVehicleX);
}

}  // namespace kw
