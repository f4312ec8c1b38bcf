#include "platform/physics/rigidbody_2d.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics_2d_system.h"

namespace kw {

// A body at the root of its tree (the common case) is placed by its local position alone: no
// world matrix to build.
Vector2 Rigidbody2D::Position() const {
  const Transform& t = _transform ? *_transform : transform();
  const Vector3 p = t.Parent() ? t.Position() : t.LocalPosition();
  return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 position) {
  Transform& t = _transform ? *_transform : transform();
  if (!t.Parent()) {
    t.SetLocalPosition({position.x, position.y, t.LocalPosition().z});
    return;
  }
  const Vector3 p = t.Position();
  t.SetPosition({position.x, position.y, p.z});
}

void Rigidbody2D::SetInterpolation(RigidbodyInterpolation2D interpolation) {
  if (_interpolation == interpolation) return;
  _interpolation = interpolation;
  _placed = true;
  _lagging = false;
  transform().ClearDrawLag();
}

void Rigidbody2D::FinishStep() {
  Transform& t = *_transform;
  const bool interpolate = _interpolation == RigidbodyInterpolation2D::Interpolate;
  // Anything but our own steps that changed the Transform placed the body anew.
  const bool placed = _placed || t.Version() != _stepVersion;
  if (_pendingMove) {
    const Vector2 to = *_pendingMove;
    _pendingMove.reset();
    // A glide starts from where the body stands, however it got there.
    if (placed && interpolate) _lastStepPosition = Position();
    _applying = true;
    _applyingTo = to;
    SetPosition(to);
    _applying = false;
    if (interpolate) {
      const Vector2 lag = _lastStepPosition - to;
      _lastStepPosition = to;
      t.SetDrawLag(lag);
      _lagging = lag != Vector2{};
    }
  } else if (interpolate) {
    if (placed) _lastStepPosition = Position();
    if (_lagging) {
      t.SetDrawLag({});  // stood still this step
      _lagging = false;
    }
  }
  _stepVersion = t.Version();
  _placed = false;
}

void Rigidbody2D::Awake() {
  _transform = &transform();
  _system = &gameObject().engine().System<Physics2DSystem>();
  _bodyId = _system->NewBodyId();
}

void Rigidbody2D::OnEnable() {
  _placed = true;
  if (_interpolation == RigidbodyInterpolation2D::Interpolate) transform().SetDrawLag({});
  if (_system) _system->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  transform().ClearDrawLag();
  _lagging = false;
  if (_system) _system->RemoveBody(*this);
}

void Rigidbody2D::OnDestroy() { _system = nullptr; }

}  // namespace kw
