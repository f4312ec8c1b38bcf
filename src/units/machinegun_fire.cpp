/*
 * Runs a gun's shot loop as a routine alongside its looping sound, with one flag turning repeated
 * starts and stops into no-ops. Awake has to fetch the shooting component and the audio source
 * first; if either is missing, the shots or the sound are simply left out.
 */
#include "units/machinegun_fire.h"

#include "combat/shooting.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"

namespace kw {

void MachinegunFire::Awake() {
  _shooting = GetComponent<Shooting>();
  _shootMachinegunAudioSource = GetComponent<AudioSource>();
}

void MachinegunFire::StartFiring() {
  if (_isMachinegunCoroutinePlaying) return;
  _isMachinegunCoroutinePlaying = true;
  _machinegunCoroutine = StartRoutine(MachinegunCoroutine());
  if (AudioManager::Instance && _shootMachinegunAudioSource)
    AudioManager::Instance->PlayLoopingSoundManaged(_shootMachinegunSound, *_shootMachinegunAudioSource);
}

void MachinegunFire::StopFiring() {
  if (!_isMachinegunCoroutinePlaying) return;
  _isMachinegunCoroutinePlaying = false;
  StopRoutine(_machinegunCoroutine);
  // The routine can be cut off in the half of its cycle that shows the flashes, so they are hidden
  // here too.
  ShowFlashes(false);
  if (AudioManager::Instance && _shootMachinegunAudioSource)
    AudioManager::Instance->StopLoopingSoundManaged(*_shootMachinegunAudioSource);
}

Routine MachinegunFire::MachinegunCoroutine() {
  for (;;) {
    if (_shooting) _shooting->OnShoot();
    ShowFlashes(true);
    co_await Wait(WaitBetweenShots);
    ShowFlashes(false);
    co_await Wait(WaitBetweenShots);
  }
}

void MachinegunFire::ShowFlashes(bool on) {
  for (GameObject* flash : _machinegunMuzzleFlashEffects) flash->SetActive(on);
}

}  // namespace kw
