#pragma once
// The tank: it drives on while it fires at a target in its main range, and stands once a target
// is inside its stand-still range, a second, shorter range on an object ahead of it. Set up at
// the first frame: the stand-still range reaches 0.8 of the main range, and the main range then
// grows by the distance to that object (main 10 with the object 1.5 ahead: stand-still 8, main
// 11.5). Standing, the stand-still range reaches 1 further until the target leaves it or the
// main range loses every target.
//
// While a target is in range the machine gun fires (VehicleMachinegun) and the cannon, when
// loaded, fires a shell: its smoke at the muzzle, the explosion 0.25 s later near the target,
// and the reload of 10 to 15 s; the first shell goes the moment the first target is in range.
// The cannon needs no hit roll: the explosion's area damage does the harm. At death the machine
// gun and the engine stop, the wreck burns and the hull explodes; a shell on its way still lands.
#include <string>

#include "platform/core/math.h"
#include "platform/routine/routine.h"
#include "units/unit_controller.h"
#include "units/vehicle_machinegun.h"

namespace kw {

class AudioSource;
class GameObject;
class Shooting;
struct VehicleParts;

class TankController : public UnitController {
 public:
  static void BuildTemplate(GameObject& root, const VehicleParts& parts);

  static constexpr const char* DeathAnimation = "Death";
  static constexpr const char* MoveAnimation = "Move";
  static constexpr const char* ShootAnimation = "Shoot";
  static constexpr float StandStillShare = 0.8f;
  static constexpr float MinCannonReload = 10;
  static constexpr float MaxCannonReload = 15;
  static constexpr double WaitBeforeExplosion = 0.25;
  // The shell lands within this much of the target's last known point, each way.
  static constexpr Vector2 ShellScatter{1, 0.75f};

  // Content of the template.
  // Its reach is the one widened while the tank stands.
  void SetShootAndStandStillRange(Range& range) {
    _shootAndStandStillRange = &range;
    SetWidenedRange(range);
  }
  void SetCannonShootSmokeEffect(GameObject& smoke) { _cannonShootSmokeEffect = &smoke; }
  void SetCannonExplosionPrefab(std::string templateName) { _cannonExplosionPrefab = std::move(templateName); }
  void SetVehicleEngineAudioSource(AudioSource& source) { _vehicleEngineAudioSource = &source; }
  void SetMachinegunMuzzleFlashEffects(std::vector<GameObject*> flashes) {
    _machinegun.muzzleFlashEffects = std::move(flashes);
  }

  Range& ShootAndStandStillRange() const { return *_shootAndStandStillRange; }
  bool CanShootCannon() const { return _canShootCannon; }
  bool IsMachinegunPlaying() const { return _machinegun.IsPlaying(); }
  bool IsStanding() const { return _standing; }


 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void _health_OnDeath(Damage::Type damageType) override;

 private:
  bool IsTargetInRange();
  bool ShootAndStandStillIsTargetInRange();
  void StartMoving();
  void ShootCannon();
  Routine ShootCannonCooldown();
  Routine WaitBeforeExplosionSpawns();
  Routine DisableCannonSmokeEffectWhenAnimationFinished();

  Range* _shootAndStandStillRange = nullptr;
  VehicleMachinegun _machinegun;
  bool _canShootCannon = true;
  GameObject* _cannonShootSmokeEffect = nullptr;
  std::string _cannonExplosionPrefab;
  AudioSource* _vehicleEngineAudioSource = nullptr;
  bool _isTargetInRange = false;
  bool _shootAndStandStillIsTargetInRange = false;
  // The animator switched off: the tank stands and its picture holds.
  bool _standing = false;
};

}  // namespace kw
