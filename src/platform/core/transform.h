#pragma once
// Position, rotation and scale of a game object, composed through the parent chain.
// Euler angles are degrees; y = 180 mirrors the object and its children about the vertical
// axis, z turns it in the picture plane. Local angles read back exactly as they were set.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/affine.h"
#include "platform/core/math.h"

namespace kw {

class GameObject;

enum class Space { Self, World };

// What may have changed for a TransformObserver, as bits.
enum TransformChange : uint8_t {
  TransformPlacement = 1,  // the world matrix: a move, turn or scale here or above
  TransformParents = 2,    // the chain of parents above (comes with TransformPlacement)
  TransformLayer = 4,      // the object's layer
  TransformTriggerCallbacks = 8,  // the object gained a component that hears trigger callbacks
  TransformChildOrder = 16,       // its children were re-ordered (told to the parent alone)
};

// Told of changes to a transform, so caches (the physics' shapes) follow only what changed.
// Calls come in the middle of the change: read nothing of the tree, add or remove no observer.
class TransformObserver {
 public:
  virtual void OnTransformChanged(uint8_t changes) = 0;

 protected:
  ~TransformObserver() = default;
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : _owner(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *_owner; }

  Vector3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 p);
  // A root's world position is its local one: read where a move writes, no matrix built.
  Vector3 Position() const { return _parent ? WorldMatrix().Translation() : _localPosition; }
  void SetPosition(Vector3 p);

  Vector3 LocalEulerAngles() const { return _localEuler; }
  void SetLocalEulerAngles(Vector3 e);
  // World angles: the local ones when there is no parent, otherwise decomposed (0..360).
  Vector3 EulerAngles() const;
  // Sets the world rotation under any parent, mirrored and turned ones included; a parent scaled
  // unevenly or by a negative factor skews what it holds, and that skew stays.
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

  void AddObserver(TransformObserver& observer);
  void RemoveObserver(TransformObserver& observer);
  void NotifyObservers(uint8_t changes) const {
    if (!_observer) return;
    _observer->OnTransformChanged(changes);
    for (TransformObserver* o : _moreObservers) o->OnTransformChanged(changes);
  }

  // Drawing only: a body moved in fixed steps is drawn between its last two steps. The lag is
  // where the object stood one step ago relative to where it stands; its children share it.
  // It holds until the transform next changes.
  void SetDrawLag(Vector2 lag) {
    _drawLag = lag;
    _drawLagVersion = _version;
    _hasDrawLag = true;
  }
  void ClearDrawLag() {
    _drawLag = {};
    _hasDrawLag = false;
  }
  // Where drawing shows this object relative to where it is: the lag of this transform or its
  // nearest ancestor that has one, times the part of the fixed step still to come; nothing
  // once that transform has changed since its lag was set.
  Vector2 DrawOffset() const;

 private:
  friend class GameObject;
  friend class Engine;
  void MarkDirty(uint8_t changes = TransformPlacement);
  void DetachFromParent();

  // What a move reads and writes comes first, so it touches as few cache lines as it can.
  GameObject* _owner;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  TransformObserver* _observer = nullptr;  // most transforms have one at most: no list to visit
  Vector3 _localPosition;
  unsigned _version = 0;
  mutable bool _dirty = true;
  mutable bool _rotationScaleDirty = true;
  bool _hasDrawLag = false;
  Vector2 _drawLag;
  unsigned _drawLagVersion = 0;
  std::vector<TransformObserver*> _moreObservers;
  Vector3 _localEuler;
  Vector3 _localScale{1, 1, 1};
  mutable Matrix3x4 _world;
  mutable Matrix3x4 _localRotationScale;  // cached: most moves change only the position
};

}  // namespace kw
