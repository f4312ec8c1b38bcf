/*
 * Gathers a unit's components in Awake, gives them their side and stats in Start, and takes the
 * unit out of the fight once its health reports a death. Start uses range, myCollider, movement,
 * Health and rangeTarget without a null check, so a unit's object has to carry them, whereas
 * animator and fadeoutSpriteRenderer may be absent at death. Joining and leaving RangeManager both
 * pass IsPlayer, so the side has to stay as it was in Start for the two calls to match.
 */
#include "units/unit_controller.h"

#include "combat/health.h"
#include "combat/movement.h"
#include "combat/range.h"
#include "combat/range_manager.h"
#include "combat/range_target.h"
#include "core/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/random/random.h"
#include "platform/sprite/sprite_renderer.h"
#include "util/fadeout_sprite_renderer.h"

namespace kw {

void UnitController::Awake() {
  GameObject& root = gameObject();
  spriteRenderer = root.GetComponent<SpriteRenderer>();
  animator = root.GetComponent<Animator>();
  myCollider = root.GetComponentInChildren<Collider2D>(true);
  myRigidbody = root.GetComponent<Rigidbody2D>();
  movement = root.GetComponent<Movement>();
  range = root.GetComponentInChildren<Range>(true);
  rangeTarget = root.GetComponentInChildren<RangeTarget>(true);
  Health = root.GetComponent<kw::Health>();
  damage = root.GetComponent<Damage>();
  fadeoutSpriteRenderer = root.GetComponent<FadeoutSpriteRenderer>();
}

UnitController::StatLevels UnitController::StatLevelsForSide() const {
  const bool tutorial = GameManager::IsCurrentScene(GameManager::TutorialSceneName);
  if (IsPlayer) {
    if (tutorial || GameManager::IsCurrentScene(GameManager::SandboxSceneName)) return {};
    // The overwrite yields to the scene test above: with 3 set, a sandbox unit still gets {0, 0,
    // 0}, and elsewhere {3, 3, 3}. The default of -1 falls through to the player's own three
    // indices, which can differ from one another.
    if (_playerLevelOverwrite >= 0) return {_playerLevelOverwrite, _playerLevelOverwrite, _playerLevelOverwrite};
    if (!unitData) return {};
    return {unitData->HealthDB().CurrentUpgradeIndex, unitData->DamageDB().CurrentUpgradeIndex,
            unitData->AccuracyDB().CurrentUpgradeIndex};
  }
  if (tutorial) return {};
  return {_enemyLevel, _enemyLevel, _enemyLevel};
}

void UnitController::Start() {
  range->IsPlayer = IsPlayer;
  const Vector2 direction = IsPlayer ? Vector2{1, 0} : Vector2{-1, 0};
  myCollider->gameObject().SetLayer(IsPlayer ? GameManager::PlayerLayer : GameManager::EnemyLayer);
  transform().SetEulerAngles(IsPlayer ? Vector3{0, 0, 0} : Vector3{0, 180, 0});
  range->Direction = direction;
  movement->Direction = direction;

  if (unitData) {
    const StatLevels i = StatLevelsForSide();
    // The levels index the tables directly, so each has to lie between 0 and the table's size
    // minus one.
    Health->SetStartHealth(unitData->HealthDB().Values()[static_cast<size_t>(i.health)]);
    damage->CurrentDamage = unitData->DamageDB().Values()[static_cast<size_t>(i.damage)];
    range->Accuracy = unitData->AccuracyDB().Values()[static_cast<size_t>(i.accuracy)];
    // Each unit draws its own spread, so a Speed() of 1.0 gives something between 0.9 and 1.1 and
    // a group does not move in lockstep.
    movement->Speed = LogicRandom().Range(unitData->Speed() - 0.1f, unitData->Speed() + 0.1f);
    range->Distance = LogicRandom().Range(unitData->RangeDistance() - 0.25f, unitData->RangeDistance() + 0.25f);
  }

  // The lambda calls the virtual handler, so a subclass's override runs. It holds this, which is
  // why OnDestroy drops the connection.
  _onDeath = Health->OnDeath.Subscribe([this](Damage::Type type) { _health_OnDeath(type); });
  if (RangeManager::Instance) RangeManager::Instance->Add(*rangeTarget, IsPlayer);
}

void UnitController::OnDestroy() { _onDeath.Disconnect(); }

void UnitController::_health_OnDeath(Damage::Type) {
  _dead = true;
  _onDeath.Disconnect();
  if (RangeManager::Instance) RangeManager::Instance->Remove(*rangeTarget, IsPlayer);
  SetEnabled(false);
  // The animator may stand still at this moment, as a waiting tank's does, and the death clip
  // needs it running.
  if (animator) animator->SetSpeed(1);
  myCollider->SetEnabled(false);
  if (fadeoutSpriteRenderer) fadeoutSpriteRenderer->Fadeout();
  // Comes last so that listeners find IsDead() true and the unit already out of RangeManager with
  // its collider off.
  OnAnyUnitDied.Invoke(*this);
}

void UnitController::ApplyRangeDistanceIncrease() {
  if (_tempRangeDistanceIncreaseApplied) return;
  (_widenedRange ? _widenedRange : range)->Distance += _tempRangeDistanceIncrease;
  _tempRangeDistanceIncreaseApplied = true;
}

void UnitController::RemoveRangeDistanceIncrease() {
  // Removal subtracts the current increase from the current range, so neither may change while the
  // widening is on: 5 + 1 = 6, but with the increase then set to 2, removal would leave 4 instead
  // of 5.
  if (!_tempRangeDistanceIncreaseApplied) return;
  (_widenedRange ? _widenedRange : range)->Distance -= _tempRangeDistanceIncrease;
  _tempRangeDistanceIncreaseApplied = false;
}

}  // namespace kw
