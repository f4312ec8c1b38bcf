#include "platform/physics/rigidbody_2d.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics_2d_system.h"

namespace kw {

Vector2 Rigidbody2D::Position() const {
  Vector3 p = transform().Position();
  return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 position) {
  Vector3 p = transform().Position();
  transform().SetPosition({position.x, position.y, p.z});
}

void Rigidbody2D::ApplyMove() {
  if (!_pendingMove) return;
  Vector2 to = *_pendingMove;
  _pendingMove.reset();
  SetPosition(to);
}

void Rigidbody2D::Awake() {
  _system = &gameObject().engine().System<Physics2DSystem>();
  _bodyId = _system->NewBodyId();
}

void Rigidbody2D::OnEnable() {
  if (_system) _system->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  if (_system) _system->RemoveBody(*this);
}

void Rigidbody2D::OnDestroy() { _system = nullptr; }

}  // namespace kw
