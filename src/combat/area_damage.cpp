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

namespace {

// Lists kept between blasts: a blast finds hundreds of bodies, and a list that long is a large
// allocation each time. A hit that sets off another takes a second list, so they nest.
template <class T>
class Scratch {
 public:
  Scratch() {
    if (!Spares().empty()) {
      _list = std::move(Spares().back());
      Spares().pop_back();
    }
    _list.clear();
  }
  ~Scratch() { Spares().push_back(std::move(_list)); }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  std::vector<T>& operator*() { return _list; }

 private:
  static std::vector<std::vector<T>>& Spares() {
    static thread_local std::vector<std::vector<T>> spares;
    return spares;
  }
  std::vector<T> _list;
};

}  // namespace

std::vector<Collider2D*> AreaDamage::GetColliders() const {
  if (!_collider) return {};
  return Physics2D::OverlapCollider(*_collider, LayerMasks, true);
}

void AreaDamage::DealDamage() { DealDamage(100); }

void AreaDamage::DealDamage(float percentage) {
  if (!_collider) return;
  Scratch<Collider2D*> colliders;
  Physics2D::OverlapCollider(*_collider, LayerMasks, true, *colliders);
  const int found = static_cast<int>((*colliders).size());
  const auto count = static_cast<size_t>(percentage >= 100 ? found : AreaDamageHitCount(percentage, found));
  // Take the healths first: a death handler may switch later colliders off, or destroy them.
  Scratch<Health*> targets;
  // Hundreds of bodies all over the heap: each loop asks for the one a few ahead.
  for (size_t i = 0; i < count; ++i) {
    if (i + 4 < count) __builtin_prefetch((*colliders)[i + 4]);
    (*targets).push_back(Health::Above(*(*colliders)[i]));
  }
  const Health::HitList open(*targets);
  for (size_t i = 0; i < count; ++i) {
    if (i + 4 < count) __builtin_prefetch((*targets)[i + 4]);
    // A collider with no Health above it is scenery the content should not put there: skipped.
    if (Health* health = (*targets)[i]) health->TakeDamage(CurrentDamage, DamageType);
  }
}

}  // namespace kw
