#pragma once
// Shows the Health of its object or its nearest ancestor: the bar transform's horizontal scale
// is the share left. Hidden (its object deactivated) at death, never shown at a negative scale.
#include "platform/core/component.h"
#include "platform/event/event.h"

namespace kw {

class Health;
class Transform;

class HealthBar : public Component {
 public:
  // The filled part of the bar; set by the template.
  void SetBar(Transform& bar) { _bar = &bar; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  void _health_OnHealthChanged(float currentHealth);
  void _health_OnDeath();

  Health* _health = nullptr;
  Transform* _bar = nullptr;
  ScopedConnection _onHealthChanged;
  ScopedConnection _onDeath;
};

}  // namespace kw
