#pragma once
// The rifleman's post: while a target is in reach its "Shoot" clip loops from its beginning, and
// each OnShoot of the clip is one aimed shot of its Shooting with the SniperRifle sound. At death
// it plays "Death" and fades out.
#include <string>

#include "platform/event/event.h"
#include "units/emplacement.h"

namespace kw {

class FadeoutSpriteRenderer;
class Shooting;

class BuildingRifle : public Emplacement {
 public:
  static inline const std::string DeathAnimation = "Death";
  static inline const std::string ShootAnimation = "Shoot";

 protected:
  void Awake() override;
  void Update() override;
  void _Health_OnDeath(Damage::Type damageType) override;

 private:
  void OnShoot();

  FadeoutSpriteRenderer* _fadeoutSpriteRenderer = nullptr;
  Shooting* _shooting = nullptr;
  ScopedConnection _onShoot;
};

}  // namespace kw
