#pragma once
// The common base of every unit that fights: soldiers (SoldierController) and vehicles.
//
// Whoever creates a unit (the player's spawner, the enemy's waves, a battlefield standing ready)
// sets IsPlayer, and where needed PlayerLevelOverwrite or the enemy's level, before the unit's
// first frame. At that first frame (Start) the unit takes its side: layer, facing, directions;
// its stats from the unit definition at the right upgrade level; speed and reach with a small
// random spread; and it registers as a target. At death it leaves the fight, tells
// OnAnyUnitDied (the battle counts the losses there) and fades away.
//
// Subclasses extend Awake, Start and _health_OnDeath, each calling the base version first.
#include "content/unit_data.h"
#include "combat/damage.h"
#include "platform/core/component.h"
#include "platform/event/event.h"

namespace kw {

class Animator;
class Collider2D;
class FadeoutSpriteRenderer;
class Health;
class Movement;
class Range;
class RangeTarget;
class Rigidbody2D;
class SpriteRenderer;

class UnitController : public Component {
 public:
  // The unit's definition (a SoldierData for soldiers); set by the template.
  UnitData* unitData = nullptr;

  // Found when the unit is created: on the root, the collider, range and target also on a child.
  SpriteRenderer* spriteRenderer = nullptr;
  Animator* animator = nullptr;
  Collider2D* myCollider = nullptr;
  Rigidbody2D* myRigidbody = nullptr;
  Movement* movement = nullptr;
  Range* range = nullptr;
  RangeTarget* rangeTarget = nullptr;
  kw::Health* Health = nullptr;
  Damage* damage = nullptr;
  FadeoutSpriteRenderer* fadeoutSpriteRenderer = nullptr;

  // The unit's side; written by the creator before the first frame.
  bool IsPlayer = true;

  // When 0 or more, a player unit uses this upgrade level instead of the player's own.
  int PlayerLevelOverwrite() const { return _playerLevelOverwrite; }
  void SetPlayerLevelOverwrite(int level) { _playerLevelOverwrite = level; }
  // The upgrade level of an enemy unit: the level's enemy level, set by whoever spawns it.
  int EnemyLevel() const { return _enemyLevel; }
  void SetEnemyLevel(int level) { _enemyLevel = level; }

  // Every unit's death, after it has left the fight.
  static inline Event<const UnitController&> OnAnyUnitDied;

  // The engagement widening of the reach (of `range`, or of the range a kind names with
  // SetWidenedRange), applied and removed once each (idempotent).
  void ApplyRangeDistanceIncrease();
  void RemoveRangeDistanceIncrease();
  bool RangeDistanceIncreaseApplied() const { return _tempRangeDistanceIncreaseApplied; }
  float TempRangeDistanceIncrease() const { return _tempRangeDistanceIncrease; }
  void SetTempRangeDistanceIncrease(float increase) { _tempRangeDistanceIncrease = increase; }

  // The upgrade levels the unit's health, damage and accuracy use, by the rules of its side and
  // scene; valid from the first frame on.
  struct StatLevels {
    int health = 0, damage = 0, accuracy = 0;
  };
  StatLevels StatLevelsForSide() const;

  // True from the death handler on.
  bool IsDead() const { return _dead; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  virtual void _health_OnDeath(Damage::Type damageType);
  // For a kind whose stand-still reach is another range than `range` (the tank's).
  void SetWidenedRange(Range& widened) { _widenedRange = &widened; }

 private:
  int _playerLevelOverwrite = -1;
  int _enemyLevel = 0;
  bool _tempRangeDistanceIncreaseApplied = false;
  Range* _widenedRange = nullptr;
  float _tempRangeDistanceIncrease = 1;
  bool _dead = false;
  ScopedConnection _onDeath;
};

}  // namespace kw
