#pragma once
// The rifleman: the "Shoot" clip loops aim, fire, reload. At its OnAim frame the clip freezes
// for about the aim duration (the aim pause); its OnShoot frame fires (this controller plays the
// sound, the Shooting component beside it resolves the shot); its OnReloadFinished frame ends
// the reload. He may break off while aiming, but once the shot is out he finishes the reload
// before he looks again.
#include "platform/routine/routine.h"
#include "units/soldier_controller.h"

namespace kw {

class SoldierRiflemanController : public SoldierController {
 public:
  static constexpr int STATE_SHOOT = 6;
  static constexpr const char* ShootAnimation = "Shoot";
  // The clip events the "Shoot" clip must carry.
  static constexpr const char* AimEvent = "OnAim";
  static constexpr const char* ShootEvent = "OnShoot";
  static constexpr const char* ReloadFinishedEvent = "OnReloadFinished";

  float ApproxAimDuration() const { return _approxAimDuration; }
  void SetApproxAimDuration(float seconds) { _approxAimDuration = seconds; }
  bool IsAiming() const { return static_cast<bool>(_aimCoroutine); }
  bool IsReloading() const { return _isReloading; }

  // Clip events.
  void OnAim();
  void OnShoot();
  void OnReloadFinished();

 protected:
  void Awake() override;
  int ChooseAttackState() override { return STATE_SHOOT; }
  void EnterAttackState(int state) override;
  void ExitState(int oldState, int newState) override;
  void UpdateAttackState(int state) override;

 private:
  Routine AimPause(float seconds);
  void StopAimPause();

  RoutineHandle _aimCoroutine;
  float _approxAimDuration = 1;
  bool _isReloading = false;
  ScopedConnection _onAim, _onShoot, _onReloadFinished;
};

}  // namespace kw
