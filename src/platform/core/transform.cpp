/*
 * Keeps local placement as the stored truth and works out world matrices only when they are read.
 * A setter stores its local value and calls MarkDirty, which runs down through the children;
 * WorldMatrix later runs up through the parents and rebuilds what is marked. World-space setters
 * turn their argument into a local value first. Code that changes links or local values directly
 * has to call MarkDirty afterwards, or cached matrices go stale.
 */
#include "platform/core/transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace kw {

namespace {
// fmod keeps the sign, so -90 becomes 270 by adding a full turn. Values within 0.0001 of either
// end snap to 0: -0.00001 would otherwise come out as 360.
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f - 1e-4f) r = 0;
  return std::fabs(r) < 1e-4f ? 0.0f : r;
}

struct Rotation3 {
  float r[3][3];
};

// The rotation part of a matrix: its columns normalised, so scale drops out.
Rotation3 RotationOf(const Matrix3x4& w) {
  Rotation3 out;
  for (int j = 0; j < 3; ++j) {
    float len = std::sqrt(w.m[0][j] * w.m[0][j] + w.m[1][j] * w.m[1][j] + w.m[2][j] * w.m[2][j]);
    // An axis scaled to zero has no direction; dividing by 1 keeps NaN out of the result.
    if (len < 1e-8f) len = 1;
    for (int i = 0; i < 3; ++i) out.r[i][j] = w.m[i][j] / len;
  }
  return out;
}

// Angles of a rotation in the order Matrix3x4::TRS composes them (0..360).
Vector3 EulerFromRotation(const Rotation3& rot) {
  const auto& col = rot.r;
  const float sx = std::clamp(-col[1][2], -1.0f, 1.0f);
  const float x = std::asin(sx);
  float y, z;
  // Within about a degree of x = 90 or -90, y and z turn about the same axis and cannot be told
  // apart, so z becomes 0 and y carries the whole turn.
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(col[0][2], col[2][2]);
    z = std::atan2(col[1][0], col[1][1]);
  } else {
    y = std::atan2(-col[2][0], col[0][0]);
    z = 0;
  }
  return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}
}  // namespace

// Goes on even when already dirty, since observers and version readers follow each change.
// Observers run before the children are marked, so a child's matrix may still be stale then.
void Transform::MarkDirty(uint8_t changes) {
  _dirty = true;
  ++_version;
  NotifyObservers(changes);
  for (Transform* child : _children) child->MarkDirty(changes);
}

void Transform::AddObserver(TransformObserver& observer) {
  if (!_observer)
    _observer = &observer;
  else
    _moreObservers.push_back(&observer);
}

void Transform::RemoveObserver(TransformObserver& observer) {
  if (_observer == &observer) {
    _observer = nullptr;
    // NotifyObservers returns at once when _observer is null, so the first of the others has to
    // move up.
    if (!_moreObservers.empty()) {
      _observer = _moreObservers.front();
      _moreObservers.erase(_moreObservers.begin());
    }
    return;
  }
  std::erase(_moreObservers, &observer);
}

Vector2 Transform::DrawOffset() const {
  for (const Transform* t = this; t; t = t->_parent) {
    if (!t->_hasDrawLag) continue;
    // The nearest lag decides alone, even when stale. With a lag of (-2, 0) and a fraction of 0.25
    // the offset is (-1.5, 0).
    if (t->_version != t->_drawLagVersion) return {};
    return t->_drawLag * (1.0f - _owner->engine().Clock().fixedStepFraction);
  }
  return {};
}

const Matrix3x4& Transform::WorldMatrix() const {
  if (_dirty) {
    if (_rotationScaleDirty) {
      _localRotationScale = Matrix3x4::TRS({}, _localEuler, _localScale);
      _rotationScaleDirty = false;
    }
    // The cached part has no translation, so after a plain move only the last column is filled in
    // and no angles are recomputed.
    Matrix3x4 local = _localRotationScale;
    local.m[0][3] = _localPosition.x;
    local.m[1][3] = _localPosition.y;
    local.m[2][3] = _localPosition.z;
    _world = _parent ? _parent->WorldMatrix() * local : local;
    _dirty = false;
  }
  return _world;
}

void Transform::SetLocalPosition(Vector3 p) {
  _localPosition = p;
  MarkDirty();
}

void Transform::SetPosition(Vector3 p) {
  SetLocalPosition(_parent ? _parent->WorldMatrix().Inverse().MultiplyPoint(p) : p);
}

void Transform::SetLocalEulerAngles(Vector3 e) {
  _localEuler = e;
  _rotationScaleDirty = true;
  MarkDirty();
}

Vector3 Transform::EulerAngles() const {
  if (!_parent) return _localEuler;
  return EulerFromRotation(RotationOf(WorldMatrix()));
}

void Transform::SetEulerAngles(Vector3 e) {
  if (!_parent) {
    SetLocalEulerAngles(e);
    return;
  }
  // local = parent's world rotation⁻¹ × the rotation asked for. Subtracting angles is wrong as
  // soon as a mirror sits above: a mirror turns a z-turn the other way.
  const Rotation3 parent = RotationOf(_parent->WorldMatrix());
  const Rotation3 asked = RotationOf(Matrix3x4::TRS({}, e, {1, 1, 1}));
  Rotation3 local;
  // The swapped indices multiply by the parent's transpose, which undoes a rotation. With a parent
  // at (0, 180, 30) and (0, 0, 0) asked, the local angles become (0, 180, 30), where subtraction
  // would give z = -30.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      local.r[i][j] = parent.r[0][i] * asked.r[0][j] + parent.r[1][i] * asked.r[1][j] + parent.r[2][i] * asked.r[2][j];
  SetLocalEulerAngles(EulerFromRotation(local));
}

void Transform::SetLocalScale(Vector3 s) {
  _localScale = s;
  _rotationScaleDirty = true;
  MarkDirty();
}

Vector3 Transform::LossyScale() const {
  Vector3 s = _localScale;
  for (const Transform* p = _parent; p; p = p->_parent) {
    s = {s.x * p->_localScale.x, s.y * p->_localScale.y, s.z * p->_localScale.z};
  }
  return s;
}

Vector3 Transform::TransformDirection(Vector3 v) const {
  Vector3 r = Matrix3x4::TRS({}, EulerAngles(), {1, 1, 1}).MultiplyVector(v);
  return r;
}

void Transform::Translate(Vector3 delta, Space space) {
  if (space == Space::World) {
    SetPosition(Position() + delta);
  } else {
    SetPosition(Position() + TransformDirection(delta));
  }
}

void Transform::DetachFromParent() {
  if (!_parent) return;
  std::erase(_parent->_children, this);
  _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  for (Transform* p = parent; p; p = p->_parent) {
    if (p == this) return;  // would make a cycle
  }
  // Read before the links change, while the old parent still defines it.
  const Vector3 world = Position();
  DetachFromParent();
  _parent = parent;
  if (parent) parent->_children.push_back(this);
  if (worldPositionStays) {
    _localPosition = parent ? parent->WorldMatrix().Inverse().MultiplyPoint(world) : world;
  }
  MarkDirty(TransformPlacement | TransformParents);
  _owner->RefreshActive();
}

int Transform::SiblingIndex() const {
  if (!_parent) return 0;
  auto& c = _parent->_children;
  return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& c = _parent->_children;
  std::erase(c, this);
  // Clamped after the erase, so the index counts the other siblings: of three children, 5 becomes
  // 2, the end.
  index = std::clamp(index, 0, static_cast<int>(c.size()));
  c.insert(c.begin() + index, this);
  _parent->NotifyObservers(TransformChildOrder);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::Find(std::string_view childName) const {
  for (Transform* child : _children) {
    if (child->gameObject().Name() == childName) return child;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* p = this; p; p = p->_parent) {
    if (p == &other) return true;
  }
  return false;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return *t;
}

}  // namespace kw
