#pragma once
// Position, rotation and scale of a game object, composed through the parent chain.
// Euler angles are degrees; y = 180 mirrors the object and its children about the vertical
// axis, z turns it in the picture plane. Local angles read back exactly as they were set.
#include <string_view>
#include <vector>

#include "platform/core/affine.h"
#include "platform/core/math.h"

namespace kw {

class GameObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject& owner) : _owner(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *_owner; }

  Vector3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 p);
  Vector3 Position() const { return WorldMatrix().Translation(); }
  void SetPosition(Vector3 p);

  Vector3 LocalEulerAngles() const { return _localEuler; }
  void SetLocalEulerAngles(Vector3 e);
  // World angles: the local ones when there is no parent, otherwise decomposed (0..360).
  Vector3 EulerAngles() const;
  void SetEulerAngles(Vector3 e);

  Vector3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vector3 s);
  Vector3 LossyScale() const;

  Transform* Parent() const { return _parent; }
  // Keeps the world position when worldPositionStays (rotation and scale are kept local).
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Transform& GetChild(int i) const { return *_children[static_cast<size_t>(i)]; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  Transform* Find(std::string_view childName) const;
  bool IsChildOf(const Transform& other) const;
  Transform& Root();

  Vector3 TransformPoint(Vector3 p) const { return WorldMatrix().MultiplyPoint(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return WorldMatrix().Inverse().MultiplyPoint(p); }
  Vector3 TransformDirection(Vector3 v) const;
  // World +x of this object: (1, 0) for the player's side, (-1, 0) when mirrored.
  Vector3 Right() const { return TransformDirection({1, 0, 0}); }
  Vector3 Up() const { return TransformDirection({0, 1, 0}); }
  void Translate(Vector3 delta, Space space = Space::Self);

  const Matrix3x4& WorldMatrix() const;
  Affine2D WorldAffine2D() const { return WorldMatrix().ToAffine2D(); }
  // Bumped whenever this transform's world matrix may have changed.
  unsigned Version() const { return _version; }

 private:
  friend class GameObject;
  friend class Engine;
  void MarkDirty();
  void DetachFromParent();

  GameObject* _owner;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  Vector3 _localPosition;
  Vector3 _localEuler;
  Vector3 _localScale{1, 1, 1};
  mutable Matrix3x4 _world;
  mutable Matrix3x4 _localRotationScale;  // cached: most moves change only the position
  mutable bool _dirty = true;
  mutable bool _rotationScaleDirty = true;
  unsigned _version = 0;
};

}  // namespace kw
