#pragma once
// The armoured car: a machine gun and a crate of grenades. It drives until a target is in its
// range, which reaches from a point ahead of it (the range offset), then stands (its range 1
// longer until the target is gone) and fires the machine gun (VehicleMachinegun); with a grenade
// ready its grenadier throws: the "Throw" clip, whose OnThrow frame lets the grenade go at the
// opposing side's layer and "Proximity", the next ready 7 to 10 s after the throw began. The car
// stands through the whole throw, even if its target dies meanwhile. Death as the tank's.
#include <string>

#include "platform/core/math.h"
#include "platform/routine/routine.h"
#include "units/unit_controller.h"
#include "units/vehicle_machinegun.h"
#include "util/timer.h"

namespace kw {

class AudioSource;
class GameObject;
class Transform;
struct VehicleParts;

class AssaultVehicleController : public UnitController {
 public:
  static void BuildTemplate(GameObject& root, const VehicleParts& parts);

  static constexpr const char* DeathAnimation = "Death";
  static constexpr const char* MoveAnimation = "Move";
  static constexpr const char* ThrowAnimation = "Throw";
  static constexpr const char* ThrowEvent = "OnThrow";
  static constexpr float MinGrenadeCooldown = 7;
  static constexpr float MaxGrenadeCooldown = 10;
  static constexpr Vector2 GrenadeScatter{0.75f, 0.5f};

  // Content of the template.
  void SetRangeOffset(Transform& offset) { _rangeOffset = &offset; }
  void SetGrenadePrefab(std::string templateName) { _grenadePrefab = std::move(templateName); }
  void SetGrenadeSpawnPoint(Transform& point) { _grenadeSpawnPoint = &point; }
  void SetVehicleEngineAudioSource(AudioSource& source) { _vehicleEngineAudioSource = &source; }
  void SetMachinegunMuzzleFlashEffects(std::vector<GameObject*> flashes) {
    _machinegun.muzzleFlashEffects = std::move(flashes);
  }

  bool CanThrowGrenade() const { return _canThrowGrenade; }
  bool IsThrowing() const { return !_throwAnimationTimer.IsFinished(); }
  bool IsMachinegunPlaying() const { return _machinegun.IsPlaying(); }
  bool IsStanding() const { return _standing; }

  // Clip event of "Throw".
  void OnThrow();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void _health_OnDeath(Damage::Type damageType) override;

 private:
  bool IsTargetInRange();
  Routine ThrowGrenadeCooldown();

  Transform* _rangeOffset = nullptr;
  VehicleMachinegun _machinegun;
  std::string _grenadePrefab;
  Transform* _grenadeSpawnPoint = nullptr;
  bool _canThrowGrenade = true;
  Timer _throwAnimationTimer;
  AudioSource* _vehicleEngineAudioSource = nullptr;
  bool _isTargetInRange = false;
  bool _standing = false;
  ScopedConnection _onThrow;
};

}  // namespace kw
