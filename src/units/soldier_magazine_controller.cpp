/*
 * Runs the cycle of firing and reloading for soldiers with a magazine. Entering the firing state
 * starts the clip and the looped sound, clip events count the rounds down, and a count of zero
 * makes the next state check choose the reload, which refills it on entry.
 */
#include "units/soldier_magazine_controller.h"

#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/random/random.h"
#include "util/my_extensions.h"

namespace kw {

int RandomMagazineSize() { return LogicRandom().Range(20, 31); }

void SoldierMagazineController::Awake() {
  SoldierController::Awake();
  _shootAudioSource = GetComponent<AudioSource>();
  if (animator) _onShoot = animator->AddEventHandler(ShootEvent, [this] { OnShoot(); });
}

void SoldierMagazineController::Start() {
  SoldierController::Start();
  _currentAmmo = RandomMagazineSize();
}

void SoldierMagazineController::UpdateAttackState(int state) {
  if (state == STATE_RELOAD) {
    _reloadAnimationTimer.Tick();
    // A retreat may cut the reload short; the count was already refilled on entry, so he leaves
    // with a full magazine.
    if (!_reloadAnimationTimer.IsFinished() && !isRetreating) return;
  }
  CheckIfShouldChangeState();
}

void SoldierMagazineController::EnterAttackState(int state) {
  ApplyRangeDistanceIncrease();
  if (state == STATE_SHOOT) {
    if (animator) animator->Play(ShootAnimation);
    if (AudioManager::Instance && _shootAudioSource)
      AudioManager::Instance->PlayLoopingSoundManaged(shootSound, *_shootAudioSource);
  } else if (state == STATE_RELOAD) {
    _reloadAnimationTimer.TimeRemaining = animator ? MyExtensions::GetAnimationLength(ReloadAnimation, *animator) : 0;
    _currentAmmo = RandomMagazineSize();
    if (animator) animator->Play(ReloadAnimation, 0, 0);
  }
}

void SoldierMagazineController::ExitState(int oldState, int newState) {
  if (!IsAttackState(oldState)) return;
  // Going from firing (6) to reloading (8) keeps the widened reach but still silences the gunfire
  // below.
  if (!IsAttackState(newState)) RemoveRangeDistanceIncrease();
  if (oldState == STATE_SHOOT && AudioManager::Instance && _shootAudioSource)
    AudioManager::Instance->StopLoopingSoundManaged(*_shootAudioSource);
}

}  // namespace kw
