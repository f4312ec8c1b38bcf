#include "units/soldier_assault_controller.h"

#include "combat/explosion.h"
#include "combat/grenade.h"
#include "combat/range.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/random/random.h"
#include "units/soldier_machinegunner_controller.h"
#include "util/my_extensions.h"

namespace kw {

void SoldierAssaultController::Awake() {
  SoldierController::Awake();
  _shootAudioSource = GetComponent<AudioSource>();
  if (!animator) return;
  _onShoot = animator->AddEventHandler(ShootEvent, [this] { OnShoot(); });
  _onThrow = animator->AddEventHandler(ThrowEvent, [this] { OnThrow(); });
}

void SoldierAssaultController::Start() {
  SoldierController::Start();
  _currentAmmo = RandomMagazineSize();
}

int SoldierAssaultController::ChooseAttackState() {
  if (_canThrowGrenade) return STATE_THROW;
  return _currentAmmo != 0 ? STATE_SHOOT : STATE_RELOAD;
}

void SoldierAssaultController::UpdateAttackState(int state) {
  if (state == STATE_THROW || state == STATE_RELOAD) {
    Timer& timer = state == STATE_THROW ? _throwAnimationTimer : _reloadAnimationTimer;
    timer.Tick();
    if (!timer.IsFinished() && !isRetreating) return;
  }
  CheckIfShouldChangeState();
}

void SoldierAssaultController::EnterAttackState(int state) {
  ApplyRangeDistanceIncrease();
  switch (state) {
    case STATE_SHOOT:
      if (animator) animator->Play(ShootAnimation);
      if (AudioManager::Instance && _shootAudioSource)
        AudioManager::Instance->PlayLoopingSoundManaged(shootSound, *_shootAudioSource);
      break;
    case STATE_THROW:
      StartRoutine(GrenadeCooldown());
      _throwAnimationTimer.TimeRemaining = animator ? MyExtensions::GetAnimationLength(ThrowAnimation, *animator) : 0;
      if (animator) animator->Play(ThrowAnimation, 0, 0);
      break;
    case STATE_RELOAD:
      _reloadAnimationTimer.TimeRemaining = animator ? MyExtensions::GetAnimationLength(ReloadAnimation, *animator) : 0;
      _currentAmmo = RandomMagazineSize();
      if (animator) animator->Play(ReloadAnimation, 0, 0);
      break;
  }
}

void SoldierAssaultController::ExitState(int oldState, int newState) {
  if (!IsAttackState(oldState)) return;
  if (!IsAttackState(newState)) RemoveRangeDistanceIncrease();
  if (oldState == STATE_SHOOT && AudioManager::Instance && _shootAudioSource)
    AudioManager::Instance->StopLoopingSoundManaged(*_shootAudioSource);
}

Routine SoldierAssaultController::GrenadeCooldown() {
  // Runs on through state changes and death: it only says when the next grenade is ready.
  _canThrowGrenade = false;
  co_await Wait(Random::Range(MinGrenadeCooldown, MaxGrenadeCooldown));
  _canThrowGrenade = true;
}

void SoldierAssaultController::OnThrow() {
  if (_grenadePrefab.empty() || !_grenadeSpawnPoint) return;
  const Vector3 hand = _grenadeSpawnPoint->Position();
  const Vector2 target = MyExtensions::RandomPositionNearTarget(range->LastKnownTargetPosition(), GrenadeScatter);
  ThrowGrenade(_grenadePrefab, {hand.x, hand.y}, OpposingBlastLayers(IsPlayer), range->Direction.x, target);
}

}  // namespace kw
