/*
 * Drives an armoured car that stops to fire and throws a grenade when one is ready. Update decides
 * in a fixed order: a throw in progress first, then the range check, then the gun and the next
 * grenade. It stores the range result, which FixedUpdate reads to choose between driving and
 * standing. The grenade itself leaves in OnThrow, called by the clip's event, while a routine
 * counts down to the next.
 */
#include "units/assault_vehicle_controller.h"

#include <cmath>

#include "combat/explosion.h"
#include "combat/explosive_templates.h"
#include "combat/grenade.h"
#include "combat/movement.h"
#include "combat/range.h"
#include "combat/shooting.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/random/random.h"
#include "units/soldier_template_parts.h"
#include "units/vehicle_template_parts.h"
#include "util/my_extensions.h"

namespace kw {

namespace {
// Local x of the range offset point; Start turns it into extra reach.
constexpr float kRangeOffsetAhead = 0.7f;
}

void AssaultVehicleController::BuildTemplate(GameObject& root, const VehicleParts& parts) {
  MachinegunParts gun = AddMachinegun(root, parts.Point("muzzle"), 20);
  Transform& offset = AddSoldierPoint(root, "RangeOffset", {kRangeOffsetAhead, 0});
  Transform& hand = AddSoldierPoint(root, "GrenadeSpawnPoint", parts.Point("grenade"));
  auto& car = root.AddComponent<AssaultVehicleController>();
  car.unitData = parts.unit;
  car.SetRangeOffset(offset);
  car.SetGrenadePrefab(GrenadeTemplateName);
  car.SetGrenadeSpawnPoint(hand);
  car.SetVehicleEngineAudioSource(*parts.engineAudioSource);
  car.SetMachinegunMuzzleFlashEffects(gun.flashes);
}

void AssaultVehicleController::Awake() {
  UnitController::Awake();
  _machinegun.FindParts(*this);
  if (animator) _onThrow = animator->AddEventHandler(ThrowEvent, [this] { OnThrow(); });
}

void AssaultVehicleController::Start() {
  UnitController::Start();
  // The range grows by the horizontal gap between the car and its offset point: at scale 1, a
  // point 0.7 ahead turns a reach of 5 into 5.7. The absolute value gives a car facing left the
  // same gain.
  if (_rangeOffset) range->Distance += std::fabs(_rangeOffset->Position().x - transform().Position().x);
  if (AudioManager::Instance && _vehicleEngineAudioSource)
    AudioManager::Instance->PlayLoopingSoundManaged(AudioManager::SoundFX::Sound::VehicleEngine, *_vehicleEngineAudioSource);
}

bool AssaultVehicleController::IsTargetInRange() { return _isTargetInRange = range->IsTargetInRange(); }

void AssaultVehicleController::Update() {
  // Returning here skips the range check, so _isTargetInRange and _standing keep their values
  // through the throw and the move clip can't cut it short.
  if (!_throwAnimationTimer.IsFinished()) {
    _throwAnimationTimer.Tick();
    return;
  }
  if (!IsTargetInRange()) {
    // Acts only on the change from standing to driving; run every frame, it would restart the move
    // clip and take the range increase off again.
    if (_standing) {
      RemoveRangeDistanceIncrease();
      _standing = false;
      if (animator) {
        animator->SetEnabled(true);
        animator->Play(MoveAnimation);
      }
    }
    _machinegun.Stop(*this);
    return;
  }
  if (!_standing) {
    ApplyRangeDistanceIncrease();
    _standing = true;
    if (animator) animator->SetEnabled(false);
  }
  _machinegun.Start(*this);
  if (_canThrowGrenade) {
    StartRoutine(ThrowGrenadeCooldown());
    if (animator) {
      // The timer takes the clip's length, so Update holds the car for the whole throw. Without an
      // animator the cooldown still runs, but no clip event calls OnThrow.
      _throwAnimationTimer.TimeRemaining = MyExtensions::GetAnimationLength(ThrowAnimation, *animator);
      animator->SetEnabled(true);
      animator->Play(ThrowAnimation, 0, 0);
    }
  }
}

void AssaultVehicleController::FixedUpdate() {
  if (_isTargetInRange || !_throwAnimationTimer.IsFinished()) return;
  movement->Move();
}



Routine AssaultVehicleController::ThrowGrenadeCooldown() {
  // Runs on through death: it only says when the next grenade is ready.
  _canThrowGrenade = false;
  co_await Wait(LogicRandom().Range(MinGrenadeCooldown, MaxGrenadeCooldown));
  _canThrowGrenade = true;
}

void AssaultVehicleController::OnThrow() {
  if (IsDead() || _grenadePrefab.empty() || !_grenadeSpawnPoint) return;
  const Vector3 hand = _grenadeSpawnPoint->Position();
  const Vector2 target = MyExtensions::RandomPositionNearTarget(range->LastKnownTargetPosition(), GrenadeScatter, LogicRandom());
  ThrowGrenade(_grenadePrefab, {hand.x, hand.y}, OpposingBlastLayers(IsPlayer), range->Direction.x, target);
}

void AssaultVehicleController::_health_OnDeath(Damage::Type damageType) {
  UnitController::_health_OnDeath(damageType);
  _machinegun.Stop(*this);
  _throwAnimationTimer.TimeRemaining = 0;
  if (animator) {
    // A standing car has its animator switched off, and the death clip needs it on.
    animator->SetEnabled(true);
    animator->Play(DeathAnimation);
  }
  if (AudioManager::Instance) {
    if (_vehicleEngineAudioSource) AudioManager::Instance->StopLoopingSoundManaged(*_vehicleEngineAudioSource);
    AudioManager::Instance->PlayOneShotSoundManaged(AudioManager::SoundFX::Sound::VehicleExplosion);
  }
}

}  // namespace kw
