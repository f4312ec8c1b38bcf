/*
 * Runs a gun's fire as an endless routine on its owner, with _isPlaying keeping a second Start
 * from launching another routine and a Stop without a Start from doing anything.
 */
#include "units/vehicle_machinegun.h"

#include "combat/shooting.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"

namespace kw {

void VehicleMachinegun::ShowFlashes(bool shown) {
  for (GameObject* flash : muzzleFlashEffects)
    if (flash) flash->SetActive(shown);
}

Routine VehicleMachinegun::Fire() {
  for (;;) {
    if (shooting) shooting->OnShoot();
    ShowFlashes(true);
    co_await _waitBetweenShots;
    ShowFlashes(false);
    co_await _waitBetweenShots;
  }
}

void VehicleMachinegun::FindParts(Component& owner) {
  shooting = owner.GetComponent<Shooting>();
  audioSource = owner.GetComponent<AudioSource>();
}

void VehicleMachinegun::Start(Component& owner) {
  if (_isPlaying) return;
  _isPlaying = true;
  _coroutine = owner.StartRoutine(Fire());
  if (AudioManager::Instance && audioSource) AudioManager::Instance->PlayLoopingSoundManaged(sound, *audioSource);
}

void VehicleMachinegun::Stop(Component& owner) {
  if (!_isPlaying) return;
  _isPlaying = false;
  owner.StopRoutine(_coroutine);
  // The routine may be stopped during the first wait, while the flashes are lit, and would then
  // never reach its own call that hides them.
  ShowFlashes(false);
  if (AudioManager::Instance && audioSource) AudioManager::Instance->StopLoopingSoundManaged(*audioSource);
}

}  // namespace kw
