/*
 * Keeps a bar's width in step with a Health found once on waking; the two subscriptions made at
 * start carry every later change, and disabling the object drops them.
 */
#include "combat/health_bar.h"

#include "combat/health.h"
#include "platform/core/game_object.h"

namespace kw {

void HealthBar::Awake() { _health = gameObject().GetComponentInParent<Health>(); }

void HealthBar::Start() {
  if (_bar) _bar->SetLocalScale({1, 1, 1});
  if (!_health) return;
  _onHealthChanged = _health->OnHealthChanged.Subscribe([this](float h) { _health_OnHealthChanged(h); });
  _onDeath = _health->OnDeath.Subscribe([this](Damage::Type) { _health_OnDeath(); });
}

void HealthBar::OnDisable() {
  _onHealthChanged.Disconnect();
  _onDeath.Disconnect();
}

void HealthBar::_health_OnHealthChanged(float currentHealth) {
  // A zero maximum would divide by zero, so the bar then keeps its scale. With 30 left of 120 the
  // scale is 0.25.
  if (_bar && _health->MaxHealth != 0) _bar->SetLocalScale({currentHealth / _health->MaxHealth, 1, 1});
}

void HealthBar::_health_OnDeath() { gameObject().SetActive(false); }

}  // namespace kw
