#pragma once
// What can be hurt. TakeDamage is the only way health goes down; OnDeath is raised exactly once,
// by the hit that takes CurrentHealth to 0 or below. Handlers run inside TakeDamage and may
// destroy or disable objects: TakeDamage touches nothing after raising OnDeath.
//
// The template authors CurrentHealth; MaxHealth takes that value when the component wakes.
#include <vector>

#include "combat/damage.h"
#include "platform/core/component.h"
#include "platform/event/event.h"

namespace kw {

class Health : public Component {
 public:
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
};

}  // namespace kw
