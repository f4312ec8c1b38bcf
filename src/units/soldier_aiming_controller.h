#pragma once
// The base of the kinds that lay their weapon before it fires (the rifleman, the field-gun crew):
// at the "Shoot" clip's OnAim frame the clip freezes for 0.75 to 1.25 times the aim duration
// (the aim pause), then plays on. A dead soldier takes no aim; leaving the attack ends the pause.
#include "platform/routine/routine.h"
#include "units/soldier_controller.h"

namespace kw {

class SoldierAimingController : public SoldierController {
 public:
  static constexpr const char* AimEvent = "OnAim";

  float ApproxAimDuration() const { return _approxAimDuration; }
  void SetApproxAimDuration(float seconds) { _approxAimDuration = seconds; }
  bool IsAiming() const { return static_cast<bool>(_aimCoroutine); }

  // Clip event.
  void OnAim();

 protected:
  void Awake() override;
  // Ends an aim pause under way and lets the clip run again.
  void StopAimPause();

 private:
  Routine AimPause(float seconds);

  RoutineHandle _aimCoroutine;
  float _approxAimDuration = 1;
  ScopedConnection _onAim;
};

}  // namespace kw
