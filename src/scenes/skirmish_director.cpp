/*
 * Start hooks the two win colliders and launches two endless routines that run independently. One
 * counts the living through RangeManager and spawns through Spawner, the other reads the trenches'
 * garrisons. Both read the public settings afresh on each pass, so a change during play takes
 * effect.
 */
#include "scenes/skirmish_director.h"

#include "battle/level_manager.h"
#include "battle/player_spawner.h"
#include "battle/trench.h"
#include "combat/range_manager.h"
#include "combat/trigger_layer_filter.h"
#include "platform/core/engine.h"
#include "units/soldier_controller.h"

namespace kw {

void SkirmishDirector::Start() {
  if (LevelManager* level = LevelManager::Instance) {
    if (auto* win = level->PlayerWinCollider())
      _onPlayerWin = win->TriggerEntered.Subscribe([](GameObject& body) { TakeOff(body); });
    if (auto* lose = level->EnemyWinCollider())
      _onEnemyWin = lose->TriggerEntered.Subscribe([](GameObject& body) { TakeOff(body); });
  }
  StartRoutine(SpawnRoutine());
  StartRoutine(OrderRoutine());
}

void SkirmishDirector::TakeOff(GameObject& body) {
  // The collider that entered may belong to a child, so the whole unit is found from its root. A
  // unit with several colliders can enter more than once, hence the check before destroying.
  Transform& root = body.transform().Root();
  if (!root.gameObject().IsDestroying()) Destroy(root.gameObject());
}

Routine SkirmishDirector::SpawnRoutine() {
  for (;;) {
    // The spawn bands are known from the end of the first frame.
    co_await Wait(SpawnInterval > 0 ? SpawnInterval : 1.0);
    RangeManager* targets = RangeManager::Instance;
    // With spawning stopped the loop still waits a second per pass, so it never spins and resumes
    // if the interval is raised.
    if (SpawnInterval <= 0 || !Spawner || !targets) continue;
    if (!PlayerUnits.empty() && static_cast<int>(targets->Players().size()) < MaxAlivePerSide)
      Spawner->SpawnUnit(*PlayerUnits[_nextPlayerUnit++ % PlayerUnits.size()]);
    if (!EnemyUnits.empty() && static_cast<int>(targets->Enemies().size()) < MaxAlivePerSide)
      Spawner->TestSpawnEnemyUnit(*EnemyUnits[_nextEnemyUnit++ % EnemyUnits.size()]);
  }
}

Routine SkirmishDirector::OrderRoutine() {
  for (;;) {
    co_await Wait(OrderInterval);
    for (Trench* trench : FindObjectsOfType<Trench>()) {
      const Trench::Ownership holder = trench->CurrentOwnership();
      // Counts only soldiers of the holder's side: two of its own and one intruder make 2, below
      // the default 3. An unowned trench matches neither side and stays at 0.
      int holders = 0;
      for (SoldierController* s : trench->SoldiersInTrench)
        holders += (s->IsPlayer ? Trench::Ownership::PLAYER : Trench::Ownership::ENEMY) == holder;
      if (holders >= SoldiersToAttack) trench->Attack();
    }
  }
}

}  // namespace kw
