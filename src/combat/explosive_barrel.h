#pragma once
// A barrel that blows up 0.175 s (game time) after its Health dies: its blast child (an
// AreaDamage with damage on start) hits, its animator plays the blast and ends on the burst
// wreck, and the sound SmallExplosion plays. Barrels in each other's blast therefore go off one
// after another, 0.175 s apart.
//
// The template puts the barrel's collider on "Proximity", so blasts find its Health. It has no
// operations for other code.
#include "combat/damage.h"
#include "platform/core/component.h"
#include "platform/event/event.h"

namespace kw {

class Animator;
class GameObject;
class Health;

class ExplosiveBarrel : public Component {
 public:
  static constexpr float DelayBeforeExplosion = 0.175f;

  // Content of the template: the inactive blast child.
  void SetAreaDamage(GameObject& areaDamage) { _areaDamage = &areaDamage; }

  bool HasExploded() const { return _exploded; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void _health_OnDeath(Damage::Type damageType);
  Routine Explode();

  Health* _health = nullptr;
  Animator* _animator = nullptr;
  GameObject* _areaDamage = nullptr;
  bool _exploded = false;
  ScopedConnection _onDeath;
};

}  // namespace kw
