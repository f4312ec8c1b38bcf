#pragma once
// The machine gun of the vehicles (and of anything else that mounts one): while it fires, one
// shot through its Shooting (hit or miss by accuracy) every 0.1 s, the muzzle flashes shown for
// the first half of each tenth, and its sound looping on its own audio source.
//
// The owner sets the parts when it is created and calls Start and Stop from its own steps; the
// firing routine runs on the owner, so it ends with it. Stop is safe to call at any time.
#include <vector>

#include "audio/audio_manager.h"
#include "platform/core/component.h"
#include "platform/routine/routine.h"

namespace kw {

class AudioSource;
class GameObject;
class Shooting;

class VehicleMachinegun {
 public:
  static constexpr double WaitBetweenShots = 0.05;

  Shooting* shooting = nullptr;
  std::vector<GameObject*> muzzleFlashEffects;
  AudioSource* audioSource = nullptr;
  AudioManager::SoundFX::Sound sound = AudioManager::SoundFX::Sound::Machinegun;

  // Takes the gun's Shooting and audio source from the owner's object.
  void FindParts(Component& owner);
  bool IsPlaying() const { return _isPlaying; }
  // Starts firing unless it is; the routine runs on owner.
  void Start(Component& owner);
  void Stop(Component& owner);

 private:
  Routine Fire();
  void ShowFlashes(bool shown);

  bool _isPlaying = false;
  RoutineHandle _coroutine;
  // Made once with the gun and awaited for every half of every shot.
  WaitAwaiter _waitBetweenShots = Wait(WaitBetweenShots);
};

}  // namespace kw
