/*
 * Drives the tank, its machine gun and its cannon from two range checks. Update makes the checks
 * each frame, switches between driving and standing and starts the fire; FixedUpdate moves the
 * tank by the stored results. A cannon shot starts separate routines for the smoke, the reload and
 * the delayed explosion, so none holds up the others.
 */
#include "units/tank_controller.h"

#include <cmath>

#include "combat/art/effects_art.h"
#include "combat/explosion.h"
#include "combat/explosive_templates.h"
#include "combat/movement.h"
#include "combat/range.h"
#include "combat/shooting.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/random/random.h"
#include "units/vehicle_template_parts.h"
#include "util/my_extensions.h"

namespace kw {

namespace {
// Start adds this distance to the main range: with an unscaled root, a main range of 10 becomes
// 11, and the stand-still range of 8 reaches 9 ahead of the tank.
constexpr float kStandStillRangeAhead = 1.0f;
}

void TankController::BuildTemplate(GameObject& root, const VehicleParts& parts) {
  MachinegunParts gun = AddMachinegun(root, parts.Point("muzzle"), 20);
  GameObject& ahead = CreateObject("ShootAndStandStillRange", &root.transform());
  ahead.transform().SetLocalPosition({kStandStillRangeAhead, 0, 0});
  Range& standStill = ahead.AddComponent<Range>();
  // The cannon's smoke and flash, a size larger than the machine gun's.
  GameObject& smoke = AddMuzzleFlash(root, "CannonShootSmoke", parts.Point("cannon"), 2.2f);
  smoke.AddComponent<Animator>().SetController(MuzzleFlashAnimations());
  auto& tank = root.AddComponent<TankController>();
  tank.unitData = parts.unit;
  tank.SetShootAndStandStillRange(standStill);
  tank.SetCannonShootSmokeEffect(smoke);
  tank.SetCannonExplosionPrefab(ShellExplosionTemplateName);
  tank.SetVehicleEngineAudioSource(*parts.engineAudioSource);
  tank.SetMachinegunMuzzleFlashEffects(gun.flashes);
}

void TankController::Awake() {
  UnitController::Awake();
  _machinegun.FindParts(*this);
}

void TankController::Start() {
  UnitController::Start();
  Range& standStill = *_shootAndStandStillRange;
  // Taken before the main range grows below. With a main range of 10 this gives 8; after growing
  // to 11 it would give 8.8.
  standStill.Distance = StandStillShare * range->Distance;
  standStill.Direction = range->Direction;
  standStill.IsPlayer = IsPlayer;
  standStill.Accuracy = range->Accuracy;
  range->Distance += std::fabs(standStill.transform().Position().x - transform().Position().x);
  if (AudioManager::Instance && _vehicleEngineAudioSource)
    AudioManager::Instance->PlayLoopingSoundManaged(AudioManager::SoundFX::Sound::VehicleEngine, *_vehicleEngineAudioSource);
}

// Stores the answer as well as returning it, so that FixedUpdate can use it without searching
// again.
bool TankController::IsTargetInRange() { return _isTargetInRange = range->IsTargetInRange(); }

bool TankController::ShootAndStandStillIsTargetInRange() {
  return _shootAndStandStillIsTargetInRange = _shootAndStandStillRange->IsTargetInRange();
}

void TankController::StartMoving() {
  // Cleared before the animator check, so a tank without an animator also leaves the standing
  // state.
  _standing = false;
  if (!animator) return;
  animator->SetEnabled(true);
  animator->Play(MoveAnimation);
}

void TankController::Update() {
  // This path skips the stand-still check and leaves its stored result as it was. That does not
  // hold the tank back, since FixedUpdate stops it only when both results are true.
  if (!IsTargetInRange()) {
    if (_standing) {
      // The target is gone (dead, most often): the stand-still reach goes back too, or every
      // stop would leave it a unit longer.
      RemoveRangeDistanceIncrease();
      StartMoving();
    }
    _machinegun.Stop(*this);
    return;
  }
  if (ShootAndStandStillIsTargetInRange()) {
    // Only the change to standing widens the reach, once per stop. With a reach of 8 widened to 9,
    // a target hovering around 8 does not make the tank start and stop.
    if (!_standing) {
      ApplyRangeDistanceIncrease();
      _standing = true;
      if (animator) animator->SetEnabled(false);
    }
  } else if (_standing) {
    RemoveRangeDistanceIncrease();
    StartMoving();
  }
  _machinegun.Start(*this);
  if (_canShootCannon) ShootCannon();
}

void TankController::FixedUpdate() {
  if (_isTargetInRange && _shootAndStandStillIsTargetInRange) return;
  movement->Move();
}



void TankController::ShootCannon() {
  // Cleared at once, so the next frame's Update cannot fire again before the cooldown routine sets
  // it back.
  _canShootCannon = false;
  if (_cannonShootSmokeEffect) {
    _cannonShootSmokeEffect->SetActive(true);
    // The same smoke object serves each shot, so its clip is rewound to the start.
    if (auto* smoke = _cannonShootSmokeEffect->GetComponent<Animator>())
      smoke->Play(smoke->CurrentStateName(), 0, 0);
    StartRoutine(DisableCannonSmokeEffectWhenAnimationFinished());
  }
  // The reload counts from the shot, not from the explosion: fired at 0 s, the shell bursts at
  // 0.25 s and the cannon is ready after 10 to 15 s.
  StartRoutine(ShootCannonCooldown());
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(AudioManager::SoundFX::Sound::SmallExplosion);
  StartRoutine(WaitBeforeExplosionSpawns());
}

Routine TankController::ShootCannonCooldown() {
  co_await Wait(LogicRandom().Range(MinCannonReload, MaxCannonReload));
  _canShootCannon = true;
}

Routine TankController::WaitBeforeExplosionSpawns() {
  co_await Wait(WaitBeforeExplosion);
  // With no explosion template set, the shot still has its smoke, sound and reload but does no
  // damage.
  if (_cannonExplosionPrefab.empty()) co_return;
  // The target's last known point is read after the delay, not at the shot. For a point at (5, 2)
  // the shell lands between 4 and 6 across and between 1.25 and 2.75 up.
  const Vector2 at = MyExtensions::RandomPositionNearTarget(range->LastKnownTargetPosition(), ShellScatter, LogicRandom());
  SpawnExplosion(_cannonExplosionPrefab, at, OpposingBlastLayers(IsPlayer));
}

Routine TankController::DisableCannonSmokeEffectWhenAnimationFinished() {
  GameObject* smoke = _cannonShootSmokeEffect;
  const auto* animator = smoke->GetComponent<Animator>();
  // ShootCannon starts the clip before this routine, so the length is that of the smoke clip now
  // playing. The local animator is the smoke's and hides the tank's own.
  co_await Wait(animator ? animator->CurrentStateLength() : 0);
  smoke->SetActive(false);
}

void TankController::_health_OnDeath(Damage::Type damageType) {
  UnitController::_health_OnDeath(damageType);
  _machinegun.Stop(*this);
  _standing = false;
  if (animator) {
    // A tank killed while standing has its animator switched off, and the death clip would not run
    // without this.
    animator->SetEnabled(true);
    animator->Play(DeathAnimation);
  }
  if (AudioManager::Instance) {
    if (_vehicleEngineAudioSource) AudioManager::Instance->StopLoopingSoundManaged(*_vehicleEngineAudioSource);
    AudioManager::Instance->PlayOneShotSoundManaged(AudioManager::SoundFX::Sound::VehicleExplosion);
  }
}

}  // namespace kw
