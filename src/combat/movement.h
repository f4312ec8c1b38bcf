#pragma once
// A unit's motor: one physics step along its facing, or towards a point. Called from the unit's
// physics step (FixedUpdate); every move goes through the body, so the move lands in the
// physics step that follows.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace kw {

class Rigidbody2D;

class Movement : public Component {
 public:
  // World units per second.
  float Speed = 0;
  // (1, 0) for the player's side, (-1, 0) for the enemy's; reversed while retreating.
  Vector2 Direction{1, 0};
  // Barbed wire slows this body (soldiers; vehicles drive through at full speed).
  bool SlowedByWire = false;
  // Barbed wire has halved Speed.
  bool SpeedDebufferApplied = false;
  // Halves Speed once, however many wires the body stands in; false when it does not feel wire
  // or is already slowed.
  bool ApplyWireSlowdown();
  // Full speed back, when the wire had slowed it.
  void RemoveWireSlowdown();

  void Move();
  // Lands exactly on endPosition when it is within one step.
  void MoveTowards(Vector2 endPosition);

 protected:
  void Awake() override;

 private:
  Rigidbody2D* _rigidbody2D = nullptr;
};

}  // namespace kw
