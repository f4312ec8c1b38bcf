#pragma once
// A kinematic body: moved by position, never by forces. Colliders on its object and its
// descendants move with it and never sense one another.
#include <cstdint>
#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace kw {

class Physics2DSystem;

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

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Physics2DSystem;
  // Takes the pending move, if any.
  void ApplyMove();

  Physics2DSystem* _system = nullptr;
  std::optional<Vector2> _pendingMove;
  size_t _systemIndex = 0;
  uint32_t _bodyId = 0;
};

}  // namespace kw
