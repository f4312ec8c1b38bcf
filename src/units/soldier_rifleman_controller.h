#pragma once
// The rifleman: the "Shoot" clip loops aim, fire, reload. At its OnAim frame the clip freezes
// for about the aim duration (the aim pause); its OnShoot frame fires (this controller plays the
// sound, the Shooting component beside it resolves the shot); its OnReloadFinished frame ends
// the reload. He may break off while aiming, but once the shot is out he finishes the reload
// before he looks again.
#include "units/soldier_aiming_controller.h"

namespace kw {

struct SoldierParts;

class SoldierRiflemanController : public SoldierAimingController {
 public:
  // His own parts of a soldier's template (soldier_template_parts.h): aimed fire and this controller.
  static void BuildTemplate(GameObject& root, const SoldierParts& parts);

  static constexpr int STATE_SHOOT = 6;
  static constexpr const char* ShootAnimation = "Shoot";
  // The clip events the "Shoot" clip must carry, with AimEvent.
  static constexpr const char* ShootEvent = "OnShoot";
  static constexpr const char* ReloadFinishedEvent = "OnReloadFinished";

  bool IsReloading() const { return _isReloading; }

  // Clip events.
  void OnShoot();
  void OnReloadFinished();

 protected:
  void Awake() override;
  int ChooseAttackState() override { return STATE_SHOOT; }
  void EnterAttackState(int state) override;
  void ExitState(int oldState, int newState) override;
  void UpdateAttackState(int state) override;

 private:
  bool _isReloading = false;
  ScopedConnection _onShoot, _onReloadFinished;
};

}  // namespace kw
