#pragma once
// The engine's 2D physics: keeps a PhysicsWorld in step with the colliders and bodies of the
// scene and runs the physics step at each fixed step: pending MovePosition calls are applied,
// shapes follow their Transforms, then trigger callbacks go out.
//
// Shapes follow their colliders lazily: a collider that moved (its transform or one above it),
// was re-parented anywhere above, resized or given another layer waits in a short list, and a
// sync (every physics step, every query) places only those.
//
// Bodies moved in fixed steps are drawn between their last two steps (Transform::DrawOffset);
// their Transforms, and so every query and all logic, keep the true positions.
//
// Callbacks: OnTriggerEnter2D when a pair starts touching, OnTriggerStay2D at every physics
// step while it does, OnTriggerExit2D when it stops or one of its colliders is disabled,
// deactivated or destroyed (then at once, while both still exist). Each side's enabled
// components whose class overrides the callback hear it, the older collider's side first; within a step exits go out first,
// then enters and stays, pairs in the order of their colliders' age. A pair needs a trigger on one side and
// a Rigidbody2D moving at least one side; colliders of one body never sense each other.
// An object that is inactive or being destroyed hears nothing, and a component stops hearing
// about a pair once the pair has ended, even in the middle of the same event.
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/physics/contact_dispatcher.h"
#include "platform/physics/physics_world.h"

namespace kw {

class Collider2D;
class Rigidbody2D;

class Physics2DSystem : public EngineSystem, private ContactListener {
 public:
  Physics2DSystem();
  ~Physics2DSystem() override;

  void FixedStep() override;
  // Brings the shapes of colliders that changed since the last sync up to date; queries do
  // this first.
  void SyncTransforms();
  // How many colliders the latest sync placed.
  size_t LastSyncCount() const { return _lastSyncCount; }

  PhysicsWorld& World() { return _world; }
  Collider2D* ColliderOf(ShapeId id) const { return static_cast<Collider2D*>(_world.UserData(id)); }
  std::vector<Collider2D*> CollidersOf(const std::vector<ShapeId>& ids) const;
  size_t ColliderCount() const { return _colliders.size(); }

  // For Collider2D and Rigidbody2D.
  void AddCollider(Collider2D& c);
  // silently: nobody hears the exits (the collider is being torn down).
  void RemoveCollider(Collider2D& c, bool silently = false);
  void SetColliderLive(Collider2D& c, bool live);
  void ColliderTriggerChanged(Collider2D& c);
  void ColliderChanged(Collider2D& c);
  void AddBody(Rigidbody2D& b);
  void RemoveBody(Rigidbody2D& b);
  uint32_t NewBodyId() { return _nextBodyId++; }
  // Colliders below the body look their body up again.
  void BodyChanged(Rigidbody2D& b);

 private:
  void OnContact(ContactPhase phase, ShapeId self, ShapeId other) override;
  void Sync(Collider2D& c);
  void SyncNow(Collider2D& c);
  void ResolveBody(Collider2D& c);

  PhysicsWorld _world;
  ContactDispatcher _dispatcher{_world, *this};
  std::vector<Collider2D*> _colliders;  // awake ones, any order
  std::vector<Collider2D*> _changed;    // waiting for a sync; null where removed since
  size_t _lastSyncCount = 0;
  std::vector<Rigidbody2D*> _bodies;    // live ones, any order
  uint32_t _nextBodyId = 1;
};

}  // namespace kw
