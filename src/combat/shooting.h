#pragma once
// Aimed fire, one shot at a time: one hit roll against the shooter's accuracy and, on a hit, the
// full damage of its Damage to the Health of the target its Range chose last. No projectile and
// no stray hits. Firing frames of the object's animation clips call OnShoot (the "OnShoot"
// clip event); vehicles and emplacements call it from their own routines.
#include "platform/core/component.h"
#include "platform/event/event.h"

namespace kw {

class Damage;
class Range;

class Shooting : public Component {
 public:
  // The roll's result, for every shot, target or not.
  Event<bool> OnShotFired;

  void OnShoot();

 protected:
  void Awake() override;

 private:
  Range* _range = nullptr;
  Damage* _damage = nullptr;
  ScopedConnection _onShootEvent;
};

}  // namespace kw
