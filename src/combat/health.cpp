#include "combat/health.h"

#include <algorithm>

namespace kw {

void Health::Awake() { MaxHealth = CurrentHealth; }

void Health::TakeDamage(float damage, Damage::Type damageType) {
  if (IsDamageResistant(damageType)) return;
  if (!(CurrentHealth > 0)) return;  // already dead: never a second death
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
