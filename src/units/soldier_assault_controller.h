#pragma once
// The assault trooper: a grenade first, then the sub-machine gun. Each engagement opens with a
// throw when a grenade is ready ("Throw", its OnThrow frame lets the grenade go at the hand);
// the next is ready 10 to 15 s after the start of that throw. Between throws he fires bursts from
// a magazine of 20 to 30 rounds ("Shoot", an OnShoot frame per round, resolved by the Shooting
// component beside this controller) and reloads when it is empty ("Reload", refilled from its
// first frame). He looks again every frame while shooting, and after a throw or a reload only
// once its clip is over (at once on a retreat). The gunfire loops on his own audio source.
#include <string>

#include "platform/routine/routine.h"
#include "util/timer.h"
#include "units/soldier_controller.h"

namespace kw {

class AudioSource;

class SoldierAssaultController : public SoldierController {
 public:
  static constexpr int STATE_SHOOT = 6;
  static constexpr int STATE_THROW = 7;
  static constexpr int STATE_RELOAD = 8;
  static constexpr const char* ShootAnimation = "Shoot";
  static constexpr const char* ThrowAnimation = "Throw";
  static constexpr const char* ReloadAnimation = "Reload";
  static constexpr const char* ShootEvent = "OnShoot";
  static constexpr const char* ThrowEvent = "OnThrow";
  // The grenade lands within this much of the target's last known point, each way.
  static constexpr Vector2 GrenadeScatter{0.75f, 0.5f};
  static constexpr float MinGrenadeCooldown = 10;
  static constexpr float MaxGrenadeCooldown = 15;

  // Content of the template: the grenade template and the hand it leaves from.
  void SetGrenadePrefab(std::string templateName) { _grenadePrefab = std::move(templateName); }
  void SetGrenadeSpawnPoint(Transform& point) { _grenadeSpawnPoint = &point; }

  int CurrentAmmo() const { return _currentAmmo; }
  bool CanThrowGrenade() const { return _canThrowGrenade; }

  // Clip events.
  void OnShoot() { --_currentAmmo; }
  void OnThrow();

 protected:
  void Awake() override;
  void Start() override;
  int ChooseAttackState() override;
  void EnterAttackState(int state) override;
  void ExitState(int oldState, int newState) override;
  void UpdateAttackState(int state) override;

 private:
  static bool IsAttackState(int state) { return state >= STATE_SHOOT && state <= STATE_RELOAD; }
  Routine GrenadeCooldown();

  std::string _grenadePrefab;
  Transform* _grenadeSpawnPoint = nullptr;
  bool _canThrowGrenade = true;
  Timer _throwAnimationTimer;
  AudioSource* _shootAudioSource = nullptr;
  Timer _reloadAnimationTimer;
  int _currentAmmo = 0;
  ScopedConnection _onShoot, _onThrow;
};

}  // namespace kw
