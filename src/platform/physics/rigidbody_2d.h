#pragma once
// A kinematic body: moved by position, never by forces. Colliders on its object and its
// descendants move with it and never sense one another.
//
// Interpolation: fixed steps do not fall on frames (at 60 frames a second with 0.02 s steps a
// frame in six has none), so a body moved with MovePosition is drawn between where its last
// two steps left it, one step behind. Only drawing sees it (Transform::DrawOffset); the
// Transform, and so every query and all logic, keeps the true position. A body placed any
// other way (SetPosition, its Transform or a parent moved) is drawn where it is at once.
#include <cstdint>
#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/transform.h"

namespace kw {

class Physics2DSystem;

enum class RigidbodyInterpolation2D : uint8_t { None, Interpolate };

class Rigidbody2D : public Component {
 public:
  // The body's world position (x, y) as it is now; a MovePosition still pending does not
  // show here until the physics step applies it.
  Vector2 Position() const;
  // Places the body at once.
  void SetPosition(Vector2 position);
  // Moves the body to position in the next physics step; the last call before it wins.
  void MovePosition(Vector2 position) { _pendingMove = position; }
  bool IsKinematic() const { return true; }
  uint32_t BodyId() const { return _bodyId; }

  RigidbodyInterpolation2D Interpolation() const { return _interpolation; }
  void SetInterpolation(RigidbodyInterpolation2D interpolation);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Physics2DSystem;
  friend class Collider2D;
  // At each physics step: takes the pending move, if any, and keeps the drawing lag.
  void FinishStep();

  Physics2DSystem* _system = nullptr;
  Transform* _transform = nullptr;  // from Awake on
  std::optional<Vector2> _pendingMove;
  size_t _systemIndex = 0;
  uint32_t _bodyId = 0;
  Vector2 _lastStepPosition;  // where the last step left the body
  Vector2 _applyingTo;        // while _applying
  unsigned _stepVersion = 0;  // the Transform's version when the last step left it
  RigidbodyInterpolation2D _interpolation = RigidbodyInterpolation2D::Interpolate;
  bool _applying = false;     // our own move is being applied
  bool _placed = true;        // no step has placed the body since it was enabled
  bool _lagging = false;      // a nonzero drawing lag is set
};

}  // namespace kw
