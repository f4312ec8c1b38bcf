#pragma once
// Marks a support attack's template as a marker that can be dragged onto the field. The level
// manager moves it while the player drags and raises OnPlaced once when it is dropped; the enemy
// AI creates markers and raises OnPlaced itself. What a placed marker then does is whatever the
// template bound to OnPlaced (the attack starting).
#include "platform/core/component.h"
#include "platform/event/event.h"

namespace kw {

class Draggable : public Component {
 public:
  // World y at which a marker that moves only sideways is held.
  static constexpr float LockedY = 0.5f;

  // The marker moves only along x, at world y LockedY.
  bool LockedOnYAxis() const { return _lockedOnYAxis; }
  void SetLockedOnYAxis(bool locked) { _lockedOnYAxis = locked; }

  Event<> OnPlaced;

 private:
  bool _lockedOnYAxis = false;
};

}  // namespace kw
