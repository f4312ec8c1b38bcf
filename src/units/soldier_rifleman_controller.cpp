/*
 * Drives the rifleman's single attack state from the events of its looping clip. The shot raises a
 * reload flag and the end of the reload lowers it; the state update reads that flag to decide
 * whether he may look for something else to do.
 */
#include "units/soldier_rifleman_controller.h"

#include "platform/anim/animator.h"
#include "units/soldier_template_parts.h"

namespace kw {

void SoldierRiflemanController::BuildTemplate(GameObject& root, const SoldierParts& parts) {
  AddAimedFire(root, parts, 40);
  // Aim and the 1.2 s clip make about fifteen aimed rounds a minute.
  AddSoldierController<SoldierRiflemanController>(root, parts).SetApproxAimDuration(2.8f);
}

void SoldierRiflemanController::Awake() {
  SoldierAimingController::Awake();
  if (!animator) return;
  _onShoot = animator->AddEventHandler(ShootEvent, [this] { OnShoot(); });
  _onReloadFinished = animator->AddEventHandler(ReloadFinishedEvent, [this] { OnReloadFinished(); });
}

void SoldierRiflemanController::UpdateAttackState(int) {
  if (isRetreating || IsAiming() || !_isReloading) CheckIfShouldChangeState();
}

void SoldierRiflemanController::EnterAttackState(int) {
  ApplyRangeDistanceIncrease();
  if (animator) animator->Play(ShootAnimation);
}

void SoldierRiflemanController::ExitState(int oldState, int) {
  if (oldState != STATE_SHOOT) return;
  RemoveRangeDistanceIncrease();
  StopAimPause();
  // A retreat can end the clip before its OnReloadFinished frame, so the flag is cleared here;
  // left set, it would carry over into his next attack.
  _isReloading = false;
}

void SoldierRiflemanController::OnShoot() {
  _isReloading = true;
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(shootSound);
}

void SoldierRiflemanController::OnReloadFinished() { _isReloading = false; }

}  // namespace kw
