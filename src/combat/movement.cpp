/*
 * Steps a unit's body by Speed times the fixed time step, and treats the wire penalty as a halving
 * of Speed that can be undone.
 */
#include "combat/movement.h"

#include "platform/core/game_object.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/time/time.h"

namespace kw {

void Movement::Awake() { _rigidbody2D = GetComponent<Rigidbody2D>(); }

bool Movement::ApplyWireSlowdown() {
  if (!SlowedByWire || SpeedDebufferApplied) return false;
  SpeedDebufferApplied = true;
  Speed /= 2;
  return true;
}

void Movement::RemoveWireSlowdown() {
  if (!SpeedDebufferApplied) return;
  // The flag pairs each doubling with one halving: 3 drops to 1.5 and returns to 3, and a second
  // call changes nothing.
  SpeedDebufferApplied = false;
  Speed *= 2;
}

void Movement::Move() {
  if (!_rigidbody2D) return;
  const Vector2 p = _rigidbody2D->Position();
  _rigidbody2D->MovePosition(p + Direction * (Speed * Time::FixedDeltaTime()));
}

void Movement::MoveTowards(Vector2 endPosition) {
  if (!_rigidbody2D) return;
  const Vector2 p = _rigidbody2D->Position();
  const float step = Speed * Time::FixedDeltaTime();
  const float d = Vector2::Distance(p, endPosition);
  // Testing d == 0 first keeps a negative step from reaching the division by zero below.
  if (d == 0 || (step >= 0 && d <= step)) {
    _rigidbody2D->MovePosition(endPosition);
    return;
  }
  _rigidbody2D->MovePosition(p + (endPosition - p) * step / d);
}

}  // namespace kw
