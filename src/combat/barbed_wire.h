#pragma once
// Wire that halves the speed of soldiers inside it until it is cut. Only soldiers are slowed
// (the Movement of the object that touched it, or of an ancestor, says SlowedByWire); vehicles
// drive through at full speed. The flag is the soldier's (Movement.SpeedDebufferApplied), so a soldier
// is slowed once however many wires he stands in, and he regains full speed when he leaves any
// one of them or when the wire is cut.
//
// The template puts the box collider (a trigger) and its trigger filter on a child on
// "Proximity", so blasts find the wire's Health on the root. Cut (its Health dead), the box goes
// off, every picture of the wire turns to the cut one, and the soldiers inside get their speed
// back at once. It has no operations for other code.
#include <vector>

#include "combat/damage.h"
#include "platform/core/component.h"
#include "platform/event/event.h"
#include "platform/sprite/sprite.h"

namespace kw {

class BoxCollider2D;
class GameObject;
class Health;
class Movement;
class SpriteRenderer;
class TriggerLayerFilter;

class BarbedWire : public Component {
 public:
  // Content of the template: the picture of cut wire.
  void SetDeathSprite(const Sprite& sprite) { _deathSprite = sprite; }

  bool IsCut() const { return _cut; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void _triggerLayerFilter_TriggerStayed(GameObject& other);
  void _triggerLayerFilter_TriggerExited(GameObject& other);
  void _health_OnDeath(Damage::Type damageType);
  void Unsubscribe();

  TriggerLayerFilter* _triggerLayerFilter = nullptr;
  // The root's picture and any further coils of the same wire.
  std::vector<SpriteRenderer*> _spriteRenderers;
  BoxCollider2D* _myBoxCollider = nullptr;
  Health* _health = nullptr;
  Sprite _deathSprite;
  bool _cut = false;
  ScopedConnection _onTriggerStayed;
  ScopedConnection _onTriggerExited;
  ScopedConnection _onDeath;
};

}  // namespace kw
