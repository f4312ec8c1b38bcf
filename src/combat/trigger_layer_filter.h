#pragma once
// Turns the trigger contacts of the collider on this object into three events, passing only
// contacts with colliders on LayerMasks. Each event carries the object owning the other
// collider. Used by trenches, obstacles and the win lines.
#include "platform/core/component.h"
#include "platform/core/layers.h"
#include "platform/event/event.h"

namespace kw {

class Collider2D;
class GameObject;

class TriggerLayerFilter : public Component {
 public:
  LayerMask LayerMasks;

  Event<GameObject&> TriggerEntered;
  Event<GameObject&> TriggerStayed;
  Event<GameObject&> TriggerExited;

  Collider2D* Collider() const { return _collider; }

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerStay2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

 protected:
  void Awake() override;

 private:
  bool Passes(const Collider2D& other) const;

  Collider2D* _collider = nullptr;
};

}  // namespace kw
