/*
 * Ties the trigger events of a wire to the slowdown of whoever stands in it. Awake finds the parts
 * and Start subscribes to them; a stay then applies the slowdown and an exit lifts it. The death
 * of the wire's Health ends this for good: the handlers are dropped, the box goes off, and a last
 * query of its area frees those still inside.
 */
#include "combat/barbed_wire.h"

#include "combat/health.h"
#include "combat/movement.h"
#include "combat/trigger_layer_filter.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/sprite/sprite_renderer.h"

namespace kw {

namespace {

// A soldier the wire slowed gets his full speed back; anyone else is left as he is.
void RestoreSpeed(GameObject& touched) {
  if (Movement* movement = touched.GetComponentInParent<Movement>()) movement->RemoveWireSlowdown();
}

}  // namespace

void BarbedWire::Awake() {
  _triggerLayerFilter = gameObject().GetComponentInChildren<TriggerLayerFilter>(true);
  _spriteRenderers = gameObject().GetComponentsInChildren<SpriteRenderer>(true);
  _myBoxCollider = gameObject().GetComponentInChildren<BoxCollider2D>(true);
  _health = GetComponent<Health>();
}

void BarbedWire::Start() {
  _onTriggerStayed =
      _triggerLayerFilter->TriggerStayed.Subscribe([this](GameObject& other) { _triggerLayerFilter_TriggerStayed(other); });
  _onTriggerExited =
      _triggerLayerFilter->TriggerExited.Subscribe([this](GameObject& other) { _triggerLayerFilter_TriggerExited(other); });
  _onDeath = _health->OnDeath.Subscribe([this](Damage::Type type) { _health_OnDeath(type); });
}

void BarbedWire::_triggerLayerFilter_TriggerStayed(GameObject& other) {
  // Applied at each stay, not once on entry, so a soldier whose slowdown was lifted by leaving
  // another wire is slowed again at the next stay here.
  if (Movement* movement = other.GetComponentInParent<Movement>()) movement->ApplyWireSlowdown();
}

void BarbedWire::_triggerLayerFilter_TriggerExited(GameObject& other) { RestoreSpeed(other); }

void BarbedWire::_health_OnDeath(Damage::Type) {
  // The handlers go first, so that no later stay can slow a soldier again once the loop below has
  // freed him.
  Unsubscribe();
  _cut = true;
  _myBoxCollider->SetEnabled(false);
  for (SpriteRenderer* sr : _spriteRenderers) sr->SetSprite(_deathSprite);
  // The soldiers inside hear no exit (the handlers are gone): they get their speed back here.
  const Vector3 centre = _myBoxCollider->transform().Position();
  for (Collider2D* inside : Physics2D::OverlapBoxAll({centre.x, centre.y}, _myBoxCollider->Size(), _triggerLayerFilter->LayerMasks))
    RestoreSpeed(inside->gameObject());
}

void BarbedWire::Unsubscribe() {
  _onTriggerStayed.Disconnect();
  _onTriggerExited.Disconnect();
  _onDeath.Disconnect();
}

void BarbedWire::OnDestroy() { Unsubscribe(); }

}  // namespace kw
