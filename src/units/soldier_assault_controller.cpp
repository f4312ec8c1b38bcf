/*
 * Adds a grenade throw to the magazine soldier: the throw state is handled here and other attack
 * states are passed on to the base. Entering the throw starts a cooldown routine, which holds down
 * the flag that ChooseAttackState reads, and sets a timer to the clip's length that keeps him in
 * the state. The grenade itself leaves on the clip's event.
 */
#include "units/soldier_assault_controller.h"

#include "combat/explosion.h"
#include "combat/explosive_templates.h"
#include "combat/grenade.h"
#include "combat/range.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/random/random.h"
#include "units/soldier_template_parts.h"
#include "util/my_extensions.h"

namespace kw {

void SoldierAssaultController::BuildTemplate(GameObject& root, const SoldierParts& parts) {
  AddAimedFire(root, parts, 25);
  root.AddComponent<AudioSource>();
  Transform& hand = AddSoldierPoint(root, "GrenadeSpawnPoint", parts.points->grenadeSpawn);
  auto& trooper = AddSoldierController<SoldierAssaultController>(root, parts);
  trooper.SetGrenadePrefab(GrenadeTemplateName);
  trooper.SetGrenadeSpawnPoint(hand);
}

void SoldierAssaultController::Awake() {
  SoldierMagazineController::Awake();
  if (animator) _onThrow = animator->AddEventHandler(ThrowEvent, [this] { OnThrow(); });
}

int SoldierAssaultController::ChooseAttackState() {
  return _canThrowGrenade ? STATE_THROW : SoldierMagazineController::ChooseAttackState();
}

void SoldierAssaultController::UpdateAttackState(int state) {
  if (state != STATE_THROW) {
    SoldierMagazineController::UpdateAttackState(state);
    return;
  }
  _throwAnimationTimer.Tick();
  // Until the timer runs out he stays in the throw even if the target is gone; a retreat skips the
  // wait.
  if (!_throwAnimationTimer.IsFinished() && !isRetreating) return;
  CheckIfShouldChangeState();
}

void SoldierAssaultController::EnterAttackState(int state) {
  if (state != STATE_THROW) {
    SoldierMagazineController::EnterAttackState(state);
    return;
  }
  ApplyRangeDistanceIncrease();
  // Started on entry and not at the release, so a throw broken off before its event still costs
  // the full cooldown.
  StartRoutine(GrenadeCooldown());
  // Without an animator there is no clip to wait for, and no event that would release a grenade
  // either.
  _throwAnimationTimer.TimeRemaining = animator ? MyExtensions::GetAnimationLength(ThrowAnimation, *animator) : 0;
  // The start time of 0 begins the clip at its first frame, in step with the timer set above.
  if (animator) animator->Play(ThrowAnimation, 0, 0);
}

Routine SoldierAssaultController::GrenadeCooldown() {
  // Runs on through state changes and death: it only says when the next grenade is ready.
  _canThrowGrenade = false;
  co_await Wait(LogicRandom().Range(MinGrenadeCooldown, MaxGrenadeCooldown));
  _canThrowGrenade = true;
}

void SoldierAssaultController::OnThrow() {
  if (_grenadePrefab.empty() || !_grenadeSpawnPoint) return;
  const Vector3 hand = _grenadeSpawnPoint->Position();
  const Vector2 target = MyExtensions::RandomPositionNearTarget(range->LastKnownTargetPosition(), GrenadeScatter, LogicRandom());
  ThrowGrenade(_grenadePrefab, {hand.x, hand.y}, OpposingBlastLayers(IsPlayer), range->Direction.x, target);
}

}  // namespace kw
