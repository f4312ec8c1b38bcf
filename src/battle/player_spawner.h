#pragma once
// Puts the units the player buys onto the field, just left of the terrain at a random height in
// their band. It does not charge money; the unit bar does. TestSpawnEnemyUnit is the
// development aid that puts an enemy unit near the enemy's end (the skirmish uses it).
#include "platform/core/component.h"

namespace kw {

class GameObject;
class UnitData;

class PlayerSpawner : public Component {
 public:
  static constexpr float SoldierOffsetX = 0.5f;
  static constexpr float VehicleOffsetX = 1.25f;
  static constexpr float TestEnemySoldierX = 19.5f;
  static constexpr float TestEnemyVehicleX = 18.75f;

  GameObject& SpawnUnit(const UnitData& unit);
  GameObject& TestSpawnEnemyUnit(const UnitData& unit);
  float SpawnPointX() const { return _spawnPointX; }

 protected:
  void Start() override;

 private:
  // A copy of the unit's template on the given side, at the x of its kind and a random height
  // in its band.
  GameObject& Spawn(const UnitData& unit, bool isPlayer, float soldierX, float vehicleX);

  float _spawnPointX = 0;
};

}  // namespace kw
