#pragma once
// A buried charge. It goes off when a collider on its trigger filter's layers touches it, or when
// blasts or fire destroy its Health: its blast child (an AreaDamage with damage on start) hits
// at its next frame, its crater shows and fades, its animator plays the blast, and the sound
// SmallExplosion plays. It goes off once: after that neither contact nor damage sets it off
// again, its own blast included; once the blast is over its trigger switches off.
//
// The template puts the mine's collider (a trigger) on "Proximity", so blasts find its Health.
// It has no operations for other code.
#include "combat/damage.h"
#include "platform/core/component.h"
#include "platform/event/event.h"

namespace kw {

class Animator;
class GameObject;
class Health;
class TriggerLayerFilter;

class Mine : public Component {
 public:
  // Content of the template: the inactive blast and crater children.
  void SetAreaDamage(GameObject& areaDamage) { _areaDamage = &areaDamage; }
  void SetBombCrater(GameObject& bombCrater) { _bombCrater = &bombCrater; }

  bool HasExploded() const { return _exploded; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void _health_OnDeath(Damage::Type damageType);
  void _triggerLayerFilter_TriggerEntered(GameObject& other);
  void Explode();
  Routine Spend();

  Health* _health = nullptr;
  Animator* _animator = nullptr;
  GameObject* _areaDamage = nullptr;
  GameObject* _bombCrater = nullptr;
  TriggerLayerFilter* _triggerLayerFilter = nullptr;
  bool _exploded = false;
  ScopedConnection _onDeath;
  ScopedConnection _onTriggerEntered;
};

}  // namespace kw
