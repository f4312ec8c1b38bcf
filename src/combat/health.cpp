/*
 * Takes damage, announces it, and finds the Health behind a collider. Each Health made or
 * destroyed bumps a per-thread generation count, so Above can reuse a collider's memo while the
 * count stands still; the destructor also nulls its entries in the open hit lists.
 */
#include "combat/health.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

namespace kw {

thread_local uint64_t Health::_generation = 0;
thread_local Health::HitList* Health::_openHits = nullptr;

Health::~Health() {
  ++_generation;
  for (HitList* list = _openHits; list; list = list->_outer)
    std::replace(list->_targets.begin(), list->_targets.end(), this, static_cast<Health*>(nullptr));
}

// Open lists form a stack, so they must close in reverse order of opening.
Health::HitList::HitList(std::vector<Health*>& targets) : _targets(targets), _outer(_openHits) { _openHits = this; }
Health::HitList::~HitList() { _openHits = _outer; }

Health* Health::Above(const Collider2D& collider) {
  Collider2D::LookupMemo& memo = collider.Memo();
  if (memo.valid && memo.stamp == _generation) {
    // A remembered null counts too: it says no Health was found above this collider.
    auto* found = static_cast<Health*>(memo.found);
    if (!found || !found->IsDestroying()) return found;
  }
  Health* health = collider.gameObject().GetComponentInParent<Health>();
  memo = {health, _generation, true};
  return health;
}

void Health::Awake() { MaxHealth = CurrentHealth; }

void Health::TakeDamage(float damage, Damage::Type damageType) {
  if (IsDamageResistant(damageType)) return;
  if (!(CurrentHealth > 0)) return;  // already dead: never a second death
  // A hit of 55 on 40 leaves -15, and listeners receive that value.
  CurrentHealth -= damage;
  OnHealthChanged.Invoke(CurrentHealth);
  // Read again: a listener may have changed it.
  if (CurrentHealth <= 0) OnDeath.Invoke(damageType);
}

void Health::SetStartHealth(float startHealth) {
  MaxHealth = startHealth;
  CurrentHealth = startHealth;
}

bool Health::IsDamageResistant(Damage::Type damageType) const {
  return std::find(DamageResistants.begin(), DamageResistants.end(), damageType) != DamageResistants.end();
}

}  // namespace kw
