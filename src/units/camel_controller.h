#pragma once
// The camel rider: a rifleman in the saddle who never enters a trench. A state machine: moving
// until a target is in range, then shooting from the saddle ("Shoot": OnAim holds the pose for
// an aim pause of 0.75 to 1.25 times _approxAimDuration, OnShoot fires through the Shooting
// component beside this controller, OnReloadFinished ends the reload). A rider who loses his
// target while aiming rides on at once; one who has just fired finishes his reload first. His
// range is 1 longer while he shoots. Death by kind: shot, gassed, or burnt (dark grey over the
// length of the fire-death clip, with flames).
#include "audio/audio_manager.h"
#include "platform/routine/routine.h"
#include "platform/tween/tween.h"
#include "units/unit_controller.h"

namespace kw {

class GameObject;
struct VehicleParts;

class CamelController : public UnitController {
 public:
  static void BuildTemplate(GameObject& root, const VehicleParts& parts);

  static constexpr int STATE_NONE = 0;
  static constexpr int STATE_DEAD = 1;
  static constexpr int STATE_MOVE = 2;
  static constexpr int STATE_SHOOT = 3;
  static constexpr const char* DeathAnimationDefault = "Death";
  static constexpr const char* DeathAnimationGas = "DeathGas";
  static constexpr const char* DeathAnimationFire = "DeathFire";
  static constexpr const char* MoveAnimation = "Move";
  static constexpr const char* ShootAnimation = "Shoot";

  AudioManager::SoundFX::Sound shootSound = AudioManager::SoundFX::Sound::StandardRifle;
  int currentState = STATE_NONE;
  // Content of the template.
  void SetApproxAimDuration(float seconds) { _approxAimDuration = seconds; }
  float ApproxAimDuration() const { return _approxAimDuration; }
  void SetFireDeathEffect(GameObject& flames) { _fireDeathEffect = &flames; }

  bool IsAiming() const { return static_cast<bool>(_aimCoroutine); }
  bool IsReloading() const { return _isReloading; }

  // Clip events of "Shoot".
  void OnAim();
  void OnShoot();
  void OnReloadFinished();

 protected:
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void _health_OnDeath(Damage::Type damageType) override;

 private:
  void ChangeState(int newState);
  void ExitState();
  void CheckIfShouldChangeState();
  void StopAim();
  Routine Aim();

  RoutineHandle _aimCoroutine;
  float _approxAimDuration = 1;
  bool _isReloading = false;
  GameObject* _fireDeathEffect = nullptr;
  Tween _scorchFireEffectTween;
  ScopedConnection _onAim, _onShoot, _onReloadFinished;
};

}  // namespace kw
