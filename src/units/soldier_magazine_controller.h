#pragma once
// The base of the kinds that fire bursts from a magazine (the machine-gunner, the assault
// trooper): each OnShoot frame of the "Shoot" clip is a round off the magazine (the Shooting
// component beside the controller resolves it), and the gunfire loops on the soldier's own audio
// source while he shoots. An empty magazine sends him into the "Reload" clip, refilled from its
// first frame; he looks again only when the reload clip is over, or at once on a retreat. The
// reach is widened from the first attack state to the last.
#include "units/soldier_controller.h"
#include "util/timer.h"

namespace kw {

class AudioSource;

class SoldierMagazineController : public SoldierController {
 public:
  static constexpr int STATE_SHOOT = 6;
  static constexpr int STATE_RELOAD = 8;
  static constexpr const char* ShootAnimation = "Shoot";
  static constexpr const char* ReloadAnimation = "Reload";
  static constexpr const char* ShootEvent = "OnShoot";

  int CurrentAmmo() const { return _currentAmmo; }

  // Clip event: one round off the magazine.
  void OnShoot() { --_currentAmmo; }

 protected:
  void Awake() override;
  void Start() override;
  int ChooseAttackState() override { return _currentAmmo != 0 ? STATE_SHOOT : STATE_RELOAD; }
  void EnterAttackState(int state) override;
  void ExitState(int oldState, int newState) override;
  void UpdateAttackState(int state) override;

  // A kind's attack states lie from STATE_SHOOT to STATE_RELOAD (the assault's throw between).
  static bool IsAttackState(int state) { return state >= STATE_SHOOT && state <= STATE_RELOAD; }

 private:
  AudioSource* _shootAudioSource = nullptr;
  Timer _reloadAnimationTimer;
  int _currentAmmo = 0;
  ScopedConnection _onShoot;
};

// A fresh magazine: 20 to 30 rounds.
int RandomMagazineSize();

}  // namespace kw
