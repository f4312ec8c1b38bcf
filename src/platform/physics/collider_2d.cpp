/*
 * Keeps a collider's shape in the physics world in step with its Transform. Changes arrive through
 * OnTransformChanged, gather as bits in _changes and are reported to the system for a later sync;
 * a plain move of the body skips that and shifts the shape directly. Awake hands the collider to
 * the system, enabling and disabling switch it, and OnDestroy removes it. The box and the circle
 * supply Geometry, which maps their size and offset through a matrix.
 */
#include "platform/physics/collider_2d.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics_2d_system.h"
#include "platform/physics/rigidbody_2d.h"

namespace kw {

Collider2D::~Collider2D() {
  // Normally gone with OnDestroy; this covers a collider torn down without one.
  if (_system && _shape.Valid()) _system->RemoveCollider(*this, true);
}

void Collider2D::OnTransformChanged(uint8_t changes) {
  changes &= ~TransformChildOrder;  // nothing of the shape
  if (!changes) return;
  if (changes & TransformParents) _memo.valid = false;
  // A pending change could make _rigidOffset or _rigidLink stale, so this path needs _changes
  // empty. With offset {1, 0}, link {0, 2} and the body going to {5, 5}, the centre becomes {6,
  // 7}.
  if (changes == TransformPlacement && _changes == 0 && _rigid && _body->_applying) {
    // Only the body moved, and only by a translation: follow it.
    const Vector2 t = _body->_applyingTo;
    _system->World().MoveShape(
        _shape, {_rigidOffset.x + (_rigidLink.x + t.x), _rigidOffset.y + (_rigidLink.y + t.y)});
    return;
  }
  if (changes & TransformTriggerCallbacks) {
    // The flag goes to the world at once, as it needs no new placement; other bits carry on below.
    if (_system && _shape.Valid()) _system->World().SetUserFlags(_shape, gameObject().TriggerCallbacks());
    changes &= ~TransformTriggerCallbacks;
    if (!changes) return;
  }
  _changes |= changes;
  if (_system && _shape.Valid()) _system->ColliderChanged(*this);
}

void Collider2D::KeepRigidPlacement(const Affine2D& world) {
  _rigid = false;
  if (!_body) return;
  const Transform& body = _body->transform();
  const Transform& own = transform();
  // The body must be a root and the collider on it or on a direct child: a deeper chain has
  // matrices in between that _rigidLink does not account for.
  if (body.Parent() || (&own != &body && own.Parent() != &body)) return;
  Affine2D turn = world;
  // Without the translation the centre is just the turned and scaled offset: {1, 0} under a
  // quarter turn gives {0, 1}.
  turn.tx = turn.ty = 0;
  _rigidOffset = Geometry(turn).center;
  _rigidLink = {};
  if (&own != &body) {
    // The child's world translation is the body's matrix times its local position, summed
    // term by term with the body's translation last.
    const Matrix3x4& m = body.WorldMatrix();
    const Vector3 l = own.LocalPosition();
    _rigidLink = {m.m[0][0] * l.x + m.m[0][1] * l.y + m.m[0][2] * l.z, m.m[1][0] * l.x + m.m[1][1] * l.y + m.m[1][2] * l.z};
  }
  _rigid = true;
}

void Collider2D::SetOffset(Vector2 offset) {
  _offset = offset;
  MarkShapeChanged();
}

void Collider2D::SetIsTrigger(bool isTrigger) {
  if (_isTrigger == isTrigger) return;
  _isTrigger = isTrigger;
  if (_system && _shape.Valid()) _system->ColliderTriggerChanged(*this);
}

kw::Bounds Collider2D::Bounds() const {
  Aabb box = Geometry(transform().WorldAffine2D()).Bounds();
  float z = transform().Position().z;
  return kw::Bounds::FromMinMax({box.minX, box.minY, z}, {box.maxX, box.maxY, z});
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
  for (Transform* t = &transform(); t; t = t->Parent()) {
    // A disabled body is passed over and the search goes on upwards.
    if (auto* b = t->gameObject().GetComponent<Rigidbody2D>(); b && b->IsActiveAndEnabled()) return b;
  }
  return nullptr;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  // Tests the Transform as it is now rather than the shape last placed in the world, so no sync is
  // needed first.
  return IsActiveAndEnabled() && ShapeContains(Geometry(transform().WorldAffine2D()), point);
}

void Collider2D::Awake() { gameObject().engine().System<Physics2DSystem>().AddCollider(*this); }

void Collider2D::OnEnable() {
  if (_system) _system->SetColliderLive(*this, true);
}

void Collider2D::OnDisable() {
  if (_system) _system->SetColliderLive(*this, false);
}

void Collider2D::OnDestroy() {
  if (_system) _system->RemoveCollider(*this);
}

// No system is set yet, so the setters just store their values and leave the ShapeChanged bit in
// _changes.
BoxCollider2D::BoxCollider2D(Vector2 size, Vector2 offset, bool isTrigger) : _size(size) {
  SetOffset(offset);
  SetIsTrigger(isTrigger);
}

void BoxCollider2D::SetSize(Vector2 size) {
  _size = size;
  MarkShapeChanged();
}

ShapeGeometry BoxCollider2D::Geometry(const Affine2D& m) const {
  // A negative size acts as its positive one. Size {4, 2} under a quarter turn gives half {1, 2},
  // a box 2 wide and 4 tall.
  const float hx = std::fabs(_size.x) * 0.5f, hy = std::fabs(_size.y) * 0.5f;
  // The bounds of the box as the matrix maps it: exact for mirrors and scale, and the
  // enclosing box for a turn.
  Vector2 half{std::fabs(m.a) * hx + std::fabs(m.c) * hy, std::fabs(m.b) * hx + std::fabs(m.d) * hy};
  return {ShapeKind::Box, m.Apply(Offset()), half, 0};
}

CircleCollider2D::CircleCollider2D(float radius, Vector2 offset, bool isTrigger) : _radius(radius) {
  SetOffset(offset);
  SetIsTrigger(isTrigger);
}

void CircleCollider2D::SetRadius(float radius) {
  _radius = radius;
  MarkShapeChanged();
}

ShapeGeometry CircleCollider2D::Geometry(const Affine2D& m) const {
  // Under uneven scale the longer axis wins, so the shape stays a circle: radius 0.5 scaled by {2,
  // 3} becomes 1.5.
  const float scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
  return ShapeGeometry::Circle(m.Apply(Offset()), std::fabs(_radius) * scale);
}

}  // namespace kw
