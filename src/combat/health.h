#pragma once
// What can be hurt. TakeDamage is the only way health goes down; OnDeath is raised exactly once,
// by the hit that takes CurrentHealth to 0 or below. Handlers run inside TakeDamage and may
// destroy or disable objects: TakeDamage touches nothing after raising OnDeath.
//
// The template authors CurrentHealth; MaxHealth takes that value when the component wakes.
#include <cstdint>
#include <vector>

#include "combat/damage.h"
#include "platform/core/component.h"
#include "platform/event/event.h"

namespace kw {

class Collider2D;

class Health : public Component {
 public:
  Health() { ++_generation; }
  ~Health() override;

  // Healths about to be hit in turn, held as plain pointers: while the list is open, one that
  // is destroyed (by a handler of an earlier hit) is set to null in it. Lists nest.
  class HitList {
   public:
    explicit HitList(std::vector<Health*>& targets);
    ~HitList();
    HitList(const HitList&) = delete;
    HitList& operator=(const HitList&) = delete;

   private:
    friend class Health;
    std::vector<Health*>& _targets;
    HitList* _outer;
  };

  // The Health a hit on the collider reaches: on its object or the nearest above. Kept on the
  // collider and looked up again only once a Health was made or destroyed anywhere, the Health
  // found is being destroyed, or the collider's chain of parents changed.
  static Health* Above(const Collider2D& collider);
  float MaxHealth = 0;
  // Not clamped: it can go below 0.
  float CurrentHealth = 0;
  // Kinds of damage ignored entirely.
  std::vector<Damage::Type> DamageResistants;

  // The new CurrentHealth, after every accepted hit.
  Event<float> OnHealthChanged;
  // The kind of the killing hit.
  Event<Damage::Type> OnDeath;

  void TakeDamage(float damage, Damage::Type damageType);
  void SetStartHealth(float startHealth);
  bool IsDamageResistant(Damage::Type damageType) const;
  bool IsAlive() const { return CurrentHealth > 0; }

 protected:
  void Awake() override;

 private:
  // Bumped by every Health made or destroyed on this thread (an engine and its objects live on one).
  static thread_local uint64_t _generation;
  static thread_local HitList* _openHits;
};

}  // namespace kw
