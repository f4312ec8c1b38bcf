#pragma once
// The machine-gun nest: while a target is in reach its "Shoot" clip loops with the looping
// Machinegun sound, and each OnShoot of the clip is one aimed shot of its Shooting. At death it
// plays "Death" (switching the animator on if it was idle, stopping the loop if it was firing)
// and fades out.
#include <string>

#include "units/emplacement.h"

namespace kw {

class AudioSource;
class FadeoutSpriteRenderer;
class Shooting;

class BuildingMachinegunner : public Emplacement {
 public:
  static inline const std::string DeathAnimation = "Death";
  static inline const std::string ShootAnimation = "Shoot";

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void _Health_OnDeath(Damage::Type damageType) override;

 private:
  FadeoutSpriteRenderer* _fadeoutSpriteRenderer = nullptr;
  AudioSource* _shootMachinegunAudioSource = nullptr;
  Shooting* _shooting = nullptr;
};

}  // namespace kw
