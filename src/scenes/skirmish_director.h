#pragma once
// Runs the development skirmish: both sides keep spawning soldiers up to a number alive, each
// side taking its units in turn, and every few seconds each trench's garrison is sent forward
// once it is strong enough, standing in for the player's orders and the enemy's AI. A unit that
// breaks through at either end is taken off the field so the fight goes on (the skirmish never
// ends).
#include <vector>

#include "platform/core/component.h"
#include "platform/event/event.h"

namespace kw {

class PlayerSpawner;
class UnitData;

class SkirmishDirector : public Component {
 public:
  // Spawned in turn, one of each side per spawn; an empty side spawns nothing.
  std::vector<const UnitData*> PlayerUnits;
  std::vector<const UnitData*> EnemyUnits;
  PlayerSpawner* Spawner = nullptr;
  // Seconds between spawns on each side; 0 stops spawning.
  float SpawnInterval = 1.5f;
  int MaxAlivePerSide = 40;
  float OrderInterval = 4;
  int SoldiersToAttack = 3;

 protected:
  void Start() override;

 private:
  Routine SpawnRoutine();
  Routine OrderRoutine();
  static void TakeOff(GameObject& body);

  size_t _nextPlayerUnit = 0;
  size_t _nextEnemyUnit = 0;
  ScopedConnection _onPlayerWin;
  ScopedConnection _onEnemyWin;
};

}  // namespace kw
