#pragma once
// Colliders: an axis-aligned box or a circle placed by the object's Transform (parents,
// mirroring and scale included; a turn in the picture plane widens the box to the turned
// shape's bounds). A collider takes part in the physics step and in queries while it is
// enabled on an object active in the hierarchy; its object's layer is its layer.
//
// Trigger callbacks go to the enabled components of both objects, see Physics2DSystem.
#include <vector>

#include "platform/core/affine.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/transform.h"
#include "platform/physics/physics_world.h"

namespace kw {

class Physics2DSystem;
class Rigidbody2D;

class Collider2D : public Component, private TransformObserver {
 public:
  ~Collider2D() override;

  Vector2 Offset() const { return _offset; }
  void SetOffset(Vector2 offset);
  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool isTrigger);

  // World bounds from the Transform as it is now; z is the object's depth.
  kw::Bounds Bounds() const;
  // The Rigidbody2D on this object or its nearest ancestor that moves it, if any.
  Rigidbody2D* AttachedRigidbody() const;
  bool OverlapPoint(Vector2 point) const;

  // The world's handle; invalid before the collider first woke and after it is destroyed.
  ShapeId Shape() const { return _shape; }
  // World geometry for a world matrix.
  virtual ShapeGeometry Geometry(const Affine2D& world) const = 0;

  // Room for one look-up the game makes for this collider again and again (what a hit on it
  // reaches), so it is made once. Emptied here when the collider or an object above it changes
  // parent; the game checks `stamp` against whatever else may make it stale.
  struct LookupMemo {
    Component* found = nullptr;
    uint64_t stamp = 0;
    bool valid = false;
  };
  LookupMemo& Memo() const { return _memo; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Size or radius changed.
  void MarkShapeChanged() { OnTransformChanged(ShapeChanged); }

 private:
  friend class Physics2DSystem;
  static constexpr uint8_t ShapeChanged = 0x80;  // beside the TransformChange bits
  static constexpr size_t NotQueued = ~size_t{0};

  void OnTransformChanged(uint8_t changes) override;
  // After a full placement: whether the shape can follow its body's moves alone, and how.
  void KeepRigidPlacement(const Affine2D& world);

  // A body's move reads the first few, so they sit together.
  Physics2DSystem* _system = nullptr;
  Rigidbody2D* _body = nullptr;
  ShapeId _shape;
  uint8_t _changes = 0;  // since the last sync
  // Set while the shape sits on a root body's transform or a child of it: a move of the body
  // alone then shifts the shape without a world matrix. The centre is rebuilt in the order the
  // matrices add up, so it comes out exactly as a full placement would.
  bool _rigid = false;
  bool _isTrigger = false;
  Vector2 _rigidOffset;  // the offset as the collider's matrix turns it
  Vector2 _rigidLink;    // the collider's place on the body, as the body turns it
  Vector2 _offset;
  size_t _systemIndex = 0;
  size_t _changedIndex = NotQueued;  // place in the system's list of changed colliders
  mutable LookupMemo _memo;
};

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vector2 size, Vector2 offset = {}, bool isTrigger = false);
  Vector2 Size() const { return _size; }
  void SetSize(Vector2 size);
  ShapeGeometry Geometry(const Affine2D& world) const override;

 private:
  Vector2 _size{1, 1};
};

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float radius, Vector2 offset = {}, bool isTrigger = false);
  float Radius() const { return _radius; }
  void SetRadius(float radius);
  ShapeGeometry Geometry(const Affine2D& world) const override;

 private:
  float _radius = 0.5f;
};

}  // namespace kw
