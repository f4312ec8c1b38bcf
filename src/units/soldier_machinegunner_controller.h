#pragma once
// The machine-gunner: the "Shoot" clip sets the gun up, then fires bursts, each round an
// OnShoot frame (the Shooting component beside this controller resolves it, this controller
// counts it off the magazine). An empty magazine sends him into the "Reload" clip, refilled from
// its first frame; he looks again only when the reload clip is over, or at once on a retreat.
// The gunfire loops on the soldier's own audio source while he shoots.
#include "util/timer.h"
#include "units/soldier_controller.h"

namespace kw {

class AudioSource;

class SoldierMachinegunnerController : public SoldierController {
 public:
  static constexpr int STATE_SHOOT = 6;
  static constexpr int STATE_RELOAD = 8;
  static constexpr const char* ShootAnimation = "Shoot";
  static constexpr const char* ReloadAnimation = "Reload";
  static constexpr const char* ShootEvent = "OnShoot";

  int CurrentAmmo() const { return _currentAmmo; }
  const Timer& ReloadAnimationTimer() const { return _reloadAnimationTimer; }

  // Clip event: one round off the magazine.
  void OnShoot() { --_currentAmmo; }

 protected:
  void Awake() override;
  void Start() override;
  int ChooseAttackState() override { return _currentAmmo != 0 ? STATE_SHOOT : STATE_RELOAD; }
  void EnterAttackState(int state) override;
  void ExitState(int oldState, int newState) override;
  void UpdateAttackState(int state) override;

 private:
  static bool IsAttackState(int state) { return state == STATE_SHOOT || state == STATE_RELOAD; }

  AudioSource* _shootAudioSource = nullptr;
  Timer _reloadAnimationTimer;
  int _currentAmmo = 0;
  ScopedConnection _onShoot;
};

// A fresh magazine: 20 to 30 rounds.
int RandomMagazineSize();

}  // namespace kw
