#pragma once
// Damage over an area: every collider on LayerMasks that overlaps this object's own collider is
// hit, each collider once (an object with two such colliders is hit twice). Spawners set
// LayerMasks (and CurrentDamage, for a unit's weapon) between creating the object and its first
// frame; with damage on start the area hits once at that frame.
#include <vector>

#include "combat/damage.h"
#include "platform/core/layers.h"

namespace kw {

class Collider2D;

class AreaDamage : public Damage {
 public:
  LayerMask LayerMasks;

  bool DamageOnStart() const { return _damageOnStart; }
  void SetDamageOnStart(bool damageOnStart) { _damageOnStart = damageOnStart; }

  void DealDamage();
  // Hits only the first ceil(min(percentage, 100) * n / 100) of the n colliders found.
  void DealDamage(float percentage);
  // Overlapping colliders on LayerMasks, triggers included, in the physics engine's order.
  std::vector<Collider2D*> GetColliders() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  Collider2D* _collider = nullptr;
  bool _damageOnStart = false;
};

// How many of count colliders a percentage hits (the ceiling, in single precision).
int AreaDamageHitCount(float percentage, int count);

}  // namespace kw
