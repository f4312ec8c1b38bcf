#pragma once
// The armoured train: a fixed weapon of a level's layout with a machine gun and two cannons.
// While a target is in reach the machine gun fires on (VehicleMachinegun), and whenever the cannons
// are loaded a salvo starts: the first cannon fires at once (its smoke, the SmallExplosion sound,
// a shell bursting 0.25 s later near the target, with the explosion
// template's own damage; the train's Damage is its machine gun's), the second 1 s later, and then the cannons
// reload for 7 to 10 s (logic stream). A salvo once started runs to its end while the train
// lives, target or not. At death it stops firing (a second shell not yet fired never is), blows
// up with the VehicleExplosion sound and fades out; shells already on their way still land.
//
// Unlike the emplacements, the class's side defaults to the enemy's; its template, like theirs,
// is the player's until placed otherwise.
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/routine/routine.h"
#include "units/emplacement.h"
#include "units/vehicle_machinegun.h"

namespace kw {

class FadeoutSpriteRenderer;
class GameObject;

class ArmoredTrain : public Emplacement {
 public:
  static inline const std::string DeathAnimation = "Death";
  static constexpr float WaitBeforeExplosion = 0.25f;
  static constexpr float WaitBetweenCannons = 1.0f;
  static constexpr float MinReload = 7, MaxReload = 10;
  static constexpr Vector2 MaxExplosionOffset{1.0f, 0.75f};

  ArmoredTrain() { IsPlayer = false; }

  // Content of the template: each cannon's muzzle smoke (an inactive child with an Animator whose
  // clip plays once) and the shell's explosion.
  void SetCannonSmokeEffects(GameObject& first, GameObject& second) {
    _cannonShootSmokeEffect1 = &first;
    _cannonShootSmokeEffect2 = &second;
  }
  void SetCannonExplosionPrefab(std::string name) { _cannonExplosionPrefab = std::move(name); }
  // The machine gun's flashes; its shots go through the train's Shooting, its loop plays on the
  // train's AudioSource.
  void SetMachinegunMuzzleFlashEffects(std::vector<GameObject*> flashes) { _machinegun.muzzleFlashEffects = std::move(flashes); }

  bool CanShootCannons() const { return _canShootCannons; }
  bool IsMachinegunFiring() const { return _machinegun.IsPlaying(); }

 protected:
  void Awake() override;
  void Update() override;
  void _Health_OnDeath(Damage::Type damageType) override;

 private:
  Routine ShootCannonsCoroutine();
  Routine ShootCannonCooldown();
  Routine DisableCannonSmokeEffectWhenAnimationFinished(GameObject* smoke);
  void FireCannon(GameObject* smoke);

  FadeoutSpriteRenderer* _fadeoutSpriteRenderer = nullptr;
  VehicleMachinegun _machinegun;
  GameObject* _cannonShootSmokeEffect1 = nullptr;
  GameObject* _cannonShootSmokeEffect2 = nullptr;
  std::string _cannonExplosionPrefab;
  RoutineHandle _shootCannonsCoroutine;
  bool _salvoStarted = false;
  bool _canShootCannons = true;
};

}  // namespace kw
