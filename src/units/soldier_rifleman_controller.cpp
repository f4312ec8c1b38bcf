#include "units/soldier_rifleman_controller.h"

#include "combat/health.h"
#include "platform/anim/animator.h"
#include "platform/random/random.h"

namespace kw {

void SoldierRiflemanController::Awake() {
  SoldierController::Awake();
  if (!animator) return;
  _onAim = animator->AddEventHandler(AimEvent, [this] { OnAim(); });
  _onShoot = animator->AddEventHandler(ShootEvent, [this] { OnShoot(); });
  _onReloadFinished = animator->AddEventHandler(ReloadFinishedEvent, [this] { OnReloadFinished(); });
}

void SoldierRiflemanController::UpdateAttackState(int) {
  if (isRetreating || _aimCoroutine || !_isReloading) CheckIfShouldChangeState();
}

void SoldierRiflemanController::EnterAttackState(int) {
  ApplyRangeDistanceIncrease();
  if (animator) animator->Play(ShootAnimation);
}

void SoldierRiflemanController::ExitState(int oldState, int) {
  if (oldState != STATE_SHOOT) return;
  RemoveRangeDistanceIncrease();
  StopAimPause();
  _isReloading = false;
}

void SoldierRiflemanController::StopAimPause() {
  if (!_aimCoroutine) return;
  StopRoutine(_aimCoroutine);
  _aimCoroutine = {};
  if (animator) animator->SetSpeed(1);
}

void SoldierRiflemanController::OnAim() {
  if (!(Health->CurrentHealth > 0)) return;
  const float seconds = Random::Range(0.75f * _approxAimDuration, 1.25f * _approxAimDuration);
  if (animator) animator->SetSpeed(0);  // the clip holds the aiming pose
  _aimCoroutine = StartRoutine(AimPause(seconds));
}

Routine SoldierRiflemanController::AimPause(float seconds) {
  co_await Wait(seconds);
  if (animator) animator->SetSpeed(1);
  _aimCoroutine = {};
}

void SoldierRiflemanController::OnShoot() {
  _isReloading = true;
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(shootSound);
}

void SoldierRiflemanController::OnReloadFinished() { _isReloading = false; }

}  // namespace kw
