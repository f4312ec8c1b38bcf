/*
 * Forwards trigger callbacks as events after testing the other object's layer afresh each time.
 * Nothing is remembered between callbacks, so an object that changes layer while inside can be
 * reported entering but not leaving, or the reverse.
 */
#include "combat/trigger_layer_filter.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

namespace kw {

void TriggerLayerFilter::Awake() { _collider = GetComponent<Collider2D>(); }

bool TriggerLayerFilter::Passes(const Collider2D& other) const {
  return LayerMasks.Contains(other.gameObject().Layer());
}

void TriggerLayerFilter::OnTriggerEnter2D(Collider2D& other) {
  if (Passes(other)) TriggerEntered.Invoke(other.gameObject());
}

void TriggerLayerFilter::OnTriggerStay2D(Collider2D& other) {
  if (Passes(other)) TriggerStayed.Invoke(other.gameObject());
}

void TriggerLayerFilter::OnTriggerExit2D(Collider2D& other) {
  if (Passes(other)) TriggerExited.Invoke(other.gameObject());
}

}  // namespace kw
