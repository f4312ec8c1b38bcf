/*
 * Freezes the attack clip by setting the animator's speed to zero and lets a routine start it
 * again after a random pause. The routine's handle doubles as the aiming flag, so both ways out of
 * the pause clear it and restore the speed.
 */
#include "units/soldier_aiming_controller.h"

#include "combat/health.h"
#include "platform/anim/animator.h"
#include "platform/random/random.h"

namespace kw {

void SoldierAimingController::Awake() {
  SoldierController::Awake();
  if (animator) _onAim = animator->AddEventHandler(AimEvent, [this] { OnAim(); });
}

void SoldierAimingController::OnAim() {
  if (!(Health->CurrentHealth > 0)) return;
  // An aim duration of 2.5 s gives a pause between 1.875 and 3.125 s.
  const float seconds = LogicRandom().Range(0.75f * _approxAimDuration, 1.25f * _approxAimDuration);
  if (animator) animator->SetSpeed(0);  // the clip holds the aim: the rifle shouldered, the gun laid
  _aimCoroutine = StartRoutine(AimPause(seconds));
}

Routine SoldierAimingController::AimPause(float seconds) {
  co_await Wait(seconds);
  if (animator) animator->SetSpeed(1);
  _aimCoroutine = {};
}

void SoldierAimingController::StopAimPause() {
  if (!_aimCoroutine) return;
  StopRoutine(_aimCoroutine);
  _aimCoroutine = {};
  if (animator) animator->SetSpeed(1);
}

}  // namespace kw
