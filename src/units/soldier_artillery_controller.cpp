/*
 * Turns the clip's fire event into a shell: the sound at once, then a routine that waits out the
 * flight and spawns the explosion. The scatter is worked out in Start from the range's accuracy,
 * while the target point and the damage are read when the shell lands. Entering and leaving the
 * attack state apply and remove the range increase as a pair.
 */
#include "units/soldier_artillery_controller.h"

#include "combat/explosion.h"
#include "combat/explosive_templates.h"
#include "combat/range.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "units/soldier_template_parts.h"
#include "util/my_extensions.h"

namespace kw {

void SoldierArtilleryController::BuildTemplate(GameObject& root, const SoldierParts& parts) {
  auto& crew = AddSoldierController<SoldierArtilleryController>(root, parts);
  crew.SetApproxAimDuration(2.5f);
  crew.SetWaitBeforeExplodeDuration(1.2f);
  crew.SetCannonExplosionPrefab(ShellExplosionTemplateName);
}

Vector2 ShellScatter(float accuracy) {
  const Vector2 most = SoldierArtilleryController::MaxExplosionOffset;
  // At accuracy 60 the factor is 0.4, which gives 0.8 by 0.6; at 100 the scatter is zero.
  return {most.x * (1 - accuracy / 100), most.y * (1 - accuracy / 100)};
}

void SoldierArtilleryController::Awake() {
  SoldierAimingController::Awake();
  if (animator) _onShoot = animator->AddEventHandler(ShootEvent, [this] { OnShoot(); });
}

void SoldierArtilleryController::Start() {
  SoldierAimingController::Start();
  const Vector2 scatter = ShellScatter(range->Accuracy);
  _explosionOffsetX = scatter.x;
  _explosionOffsetY = scatter.y;
}

void SoldierArtilleryController::EnterAttackState(int) {
  ApplyRangeDistanceIncrease();
  if (animator) animator->Play(ShootAnimation);
}

void SoldierArtilleryController::ExitState(int oldState, int) {
  // The range increase is applied on entering the attack, so leaving another state must not take
  // it off.
  if (oldState != STATE_SHOOT) return;
  RemoveRangeDistanceIncrease();
  StopAimPause();
}

void SoldierArtilleryController::OnShoot() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(shootSound);
  StartRoutine(Shell());
}

Routine SoldierArtilleryController::Shell() {
  co_await Wait(_waitBeforeExplodeDuration);
  if (_cannonExplosionPrefab.empty()) co_return;
  const Vector2 at = MyExtensions::RandomPositionNearTarget(range->LastKnownTargetPosition(),
                                                            {_explosionOffsetX, _explosionOffsetY}, LogicRandom());
  SpawnExplosion(_cannonExplosionPrefab, at, OpposingBlastLayers(IsPlayer), damage->CurrentDamage);
}

}  // namespace kw
