#include "combat/area_damage.h"

#include <algorithm>
#include <cmath>

#include "combat/health.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"

namespace kw {

int AreaDamageHitCount(float percentage, int count) {
  if (percentage <= 0 || count <= 0) return 0;
  const float share = std::min(percentage, 100.0f) * static_cast<float>(count) / 100.0f;
  return std::min(count, static_cast<int>(std::ceil(share)));
}

void AreaDamage::Awake() { _collider = GetComponent<Collider2D>(); }

void AreaDamage::Start() {
  if (_damageOnStart) DealDamage();
}

std::vector<Collider2D*> AreaDamage::GetColliders() const {
  if (!_collider) return {};
  return Physics2D::OverlapCollider(*_collider, LayerMasks, true);
}

void AreaDamage::DealDamage() {
  auto colliders = GetColliders();
  Hit(colliders, colliders.size());
}

void AreaDamage::DealDamage(float percentage) {
  auto colliders = GetColliders();
  Hit(colliders, static_cast<size_t>(AreaDamageHitCount(percentage, static_cast<int>(colliders.size()))));
}

void AreaDamage::Hit(const std::vector<Collider2D*>& colliders, size_t count) {
  // Take the healths first: a death handler may switch later colliders off, or destroy them.
  std::vector<Health*> targets;
  targets.reserve(count);
  for (size_t i = 0; i < count; ++i) targets.push_back(Health::Above(*colliders[i]));
  const Health::HitList open(targets);
  for (Health* health : targets) {
    // A collider with no Health above it is scenery the content should not put there: skipped.
    if (health) health->TakeDamage(CurrentDamage, DamageType);
  }
}

}  // namespace kw
