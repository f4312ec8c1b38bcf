#pragma once
// Commands the enemy's infantry once it sits in trenches, and in hard mode calls the enemy's
// support attacks.
//
// At its start (the battle's first frame) the AI sorts the scene's trenches left to right and
// listens to each one's OnEnemyEntered; unless OverwriteAI is set (the level's override, written
// by the level manager while the scene is built) it works out its three amounts once from the
// spawner's waves, the enemy units already on the map and the level's temperament. Each arrival
// is judged at the end of its frame, so every soldier that came in that frame is counted: a
// trench that holds enough sends all but its garrison (the first arrivals) on, with the attack
// amount when a player trench or the player's lines lie ahead, the move amount otherwise.
//
// In hard mode of a campaign level with enemy support attacks, every
// DurationBetweenEnemySupportAttacks seconds a marker goes onto the most advanced player trench
// that holds soldiers, the warning banner shows, and the attack lands WarningDuration seconds
// later: the marker is a copy of the attack's template turned to the enemy's side, dressed in the
// enemy's colours and placed through its Draggable as a player's drop would be.
//
// A switched-off AI (SetEnabled(false) before its first frame) never starts: no orders and no
// support attacks, for scenes that give the enemy's orders themselves.
#include <vector>

#include "content/enemy_wave.h"
#include "content/level_data.h"
#include "enemy/enemy_spawner.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/event/event.h"
#include "support/draggable.h"

namespace kw {

class GameObject;
class Trench;

class EnemyAI : public Component {
 public:
  // How long the banner and the marker stand before the attack lands.
  static constexpr float WarningDuration = 5;
  // Where a marker that keeps to one height stands (as the player's drag holds it), and the band
  // of the others.
  static constexpr float LockedMarkerY = Draggable::LockedY;
  static constexpr float MarkerMaxY = 1.5f;
  // The impact area of the enemy's markers, a warning yellow.
  static constexpr Color EnemyImpactAreaColor{1, 0.92156863f, 0.015686275f, 1};

  // When true the three amounts are used as they are and not worked out at start.
  bool OverwriteAI = false;
  int amountOfUnitsNeededToAttack = 0;
  int amountOfUnitsNeededToMove = 0;
  int amountOfUnitsToStayInTrench = 0;

  // Weights of the enemy's rate of units (per minute) in the two amounts, by temperament; the
  // scene may set others.
  struct Weights {
    float defensiveAttackMultiplier = 1;
    float defensiveMoveMultiplier = 0.5f;
    float balancedAttackMultiplier = 0.75f;
    float balancedMoveMultiplier = 0.375f;
    float aggressiveAttackMultiplier = 0.5f;
    float aggressiveMoveMultiplier = 0.25f;
  };
  Weights weights;

  struct Amounts {
    int attack = 0, move = 0, stay = 0;
    friend bool operator==(const Amounts&, const Amounts&) = default;
  };
  // What the waves (hard mode scaling amounts and the time between waves as the spawner does),
  // the enemy units already on the map and the temperament give. No waves, or waves that send
  // nobody, give a rate of 0, so both amounts equal the temperament's share of the units on the
  // map.
  using HardMode = EnemySpawner::HardMode;
  static Amounts ComputeAmounts(const std::vector<EnemySpawnerWave>& waves, HardMode hardMode, int enemyUnitsOnMap,
                                LevelData::AIDIFFICULTY temperament, const Weights& weights);

  // The scene's spawner, the source of the waves; found at start when not set.
  void SetEnemySpawner(EnemySpawner* spawner) { _enemySpawner = spawner; }

  // Every trench of the scene, left to right, from the start on.
  const std::vector<Ref<Trench>>& Trenches() const { return _trenches; }

 protected:
  void Start() override;

 private:
  void _trench_OnEnemyEntered(Trench& trench);
  Routine WaitForEndOfFrameToMakeDecision(Ref<Trench> trench);
  void MakeDecision(Trench& trench);
  Routine DoSupportAttack();
  // The rightmost player trench with soldiers in it, or none.
  Trench* SupportAttackTarget() const;
  // Puts the enemy's marker of a random entry on the target and shows the warning.
  Ref<GameObject> PlaceSupportAttackMarker(const Trench& target);

  EnemySpawner* _enemySpawner = nullptr;
  std::vector<Ref<Trench>> _trenches;
  std::vector<ScopedConnection> _onEnemyEntered;
};

}  // namespace kw
