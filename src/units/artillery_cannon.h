#pragma once
// The field gun: while a target is in reach its "Attack" clip loops, and each OnShoot of the clip
// fires a shell (the SmallExplosion sound at the gun) that bursts 0.75 s later near where the
// target was last seen. No hit roll: the blast's area damage does the harm, with the template's
// Damage. At death it plays "Death" with the VehicleExplosion sound and its wreck stays on the
// field; a shell already on its way still lands.
#include <string>

#include "platform/core/math.h"
#include "platform/event/event.h"
#include "units/emplacement.h"

namespace kw {

class Damage;

class ArtilleryCannon : public Emplacement {
 public:
  static inline const std::string DeathAnimation = "Death";
  static inline const std::string ShootAnimation = "Attack";
  static constexpr float WaitBeforeExplosion = 0.75f;
  static constexpr Vector2 MaxExplosionOffset{1.25f, 1.0f};

  void SetCannonExplosionPrefab(std::string name) { _cannonExplosionPrefab = std::move(name); }

 protected:
  void Awake() override;
  void Update() override;
  void _Health_OnDeath(Damage::Type damageType) override;

 private:
  void OnShoot();

  std::string _cannonExplosionPrefab;
  Damage* _damage = nullptr;
  ScopedConnection _onShoot;
};

}  // namespace kw
