#pragma once
// A vehicle's or the train's machine gun: while firing, one Shooting.OnShoot with the muzzle
// flashes shown, 0.05 s, flashes hidden, 0.05 s, over and over (ten shots a second), with the
// looping sound on the gun's own audio source. StartFiring and StopFiring may be called every
// frame; each does something only when the gun is not yet firing, or is firing.
//
// Put it on the object whose Shooting resolves the shots (its Range chooses the target). The
// flash objects are children the owner hands over; they start hidden.
#include <vector>

#include "audio/audio_manager.h"
#include "platform/core/component.h"

namespace kw {

class AudioSource;
class GameObject;
class Shooting;

class MachinegunFire : public Component {
 public:
  static constexpr float WaitBetweenShots = 0.05f;

  void SetMuzzleFlashEffects(std::vector<GameObject*> flashes) { _machinegunMuzzleFlashEffects = std::move(flashes); }
  void SetShootMachinegunSound(AudioManager::SoundFX::Sound sound) { _shootMachinegunSound = sound; }

  void StartFiring();
  void StopFiring();
  bool IsFiring() const { return _isMachinegunCoroutinePlaying; }

 protected:
  void Awake() override;

 private:
  Routine MachinegunCoroutine();
  void ShowFlashes(bool on);

  Shooting* _shooting = nullptr;
  AudioSource* _shootMachinegunAudioSource = nullptr;
  std::vector<GameObject*> _machinegunMuzzleFlashEffects;
  AudioManager::SoundFX::Sound _shootMachinegunSound = AudioManager::SoundFX::Sound::Machinegun;
  RoutineHandle _machinegunCoroutine;
  bool _isMachinegunCoroutinePlaying = false;
};

}  // namespace kw
