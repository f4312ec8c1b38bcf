/*
 * Ties the scene's colliders and bodies to shapes in _world. A collider reported through
 * ColliderChanged waits in _changed until a sync turns its change bits into world calls. A fixed
 * step finishes the bodies' moves first, then syncs, then steps the dispatcher, so contacts are
 * judged at this step's positions and come back through OnContact. Colliders and bodies store
 * their own place in the lists, so leaving one needs no search, but every reordering must update
 * those indices.
 */
#include "platform/physics/physics_2d_system.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace kw {

Physics2DSystem::Physics2DSystem() = default;

Physics2DSystem::~Physics2DSystem() {
  // The engine destroys its objects before its systems; anything left only forgets us.
  for (Collider2D* c : _colliders) {
    c->transform().RemoveObserver(*c);
    c->_system = nullptr;
    c->_shape = {};
  }
  for (Rigidbody2D* b : _bodies) b->_system = nullptr;
}

void Physics2DSystem::FixedStep() {
  // Moves first; handlers of the step below may queue new ones for the next step.
  for (size_t i = 0; i < _bodies.size(); ++i) {
    if (i + 4 < _bodies.size()) __builtin_prefetch(_bodies[i + 4]);  // bodies live all over the heap
    _bodies[i]->FinishStep();
  }
  SyncTransforms();
  _dispatcher.Step();
}

void Physics2DSystem::SyncTransforms() {
  _lastSyncCount = 0;
  for (size_t i = 0; i < _changed.size(); ++i) {
    if (Collider2D* c = _changed[i]) {
      // Unmarked before Sync, so a change reported during it joins the end of the list and is
      // handled by this same loop.
      c->_changedIndex = Collider2D::NotQueued;
      Sync(*c);
      ++_lastSyncCount;
    }
  }
  _changed.clear();
}

void Physics2DSystem::ColliderChanged(Collider2D& c) {
  if (c._changedIndex != Collider2D::NotQueued) return;
  c._changedIndex = _changed.size();
  _changed.push_back(&c);
}

void Physics2DSystem::SyncNow(Collider2D& c) {
  if (c._changedIndex == Collider2D::NotQueued) return;
  // Nulled rather than erased, as erasing would shift the places others have stored: after B
  // leaves [A, B, C], C still finds itself at 2.
  _changed[c._changedIndex] = nullptr;
  c._changedIndex = Collider2D::NotQueued;
  Sync(c);
}

void Physics2DSystem::Sync(Collider2D& c) {
  const uint8_t changes = c._changes;
  c._changes = 0;
  // Comes before the placement below because it resets _rigid; a parent change therefore always
  // passes through KeepRigidPlacement too.
  if (changes & TransformParents) ResolveBody(c);
  if (changes & (TransformPlacement | TransformParents | Collider2D::ShapeChanged)) {
    const Affine2D world = c.transform().WorldAffine2D();
    _world.SetGeometry(c._shape, c.Geometry(world));
    c.KeepRigidPlacement(world);
  }
  if (changes & TransformLayer) _world.SetLayer(c._shape, c.gameObject().Layer());
}

// The nearest active and enabled body wins, starting at the collider's own object; a disabled one
// is passed over for the next above. With none, body 0 makes the shape static.
void Physics2DSystem::ResolveBody(Collider2D& c) {
  c._body = nullptr;
  c._rigid = false;
  for (Transform* t = &c.transform(); t; t = t->Parent()) {
    if (auto* b = t->gameObject().GetComponent<Rigidbody2D>(); b && b->IsActiveAndEnabled()) {
      c._body = b;
      break;
    }
  }
  _world.SetBody(c._shape, c._body ? c._body->BodyId() : 0);
}

std::vector<Collider2D*> Physics2DSystem::CollidersOf(const std::vector<ShapeId>& ids) const {
  std::vector<Collider2D*> out;
  out.reserve(ids.size());
  // A dead id yields null, so the result always lines up with ids.
  for (ShapeId id : ids) out.push_back(ColliderOf(id));
  return out;
}

void Physics2DSystem::AddCollider(Collider2D& c) {
  c._system = this;
  // Created disabled and static: it stays out of the index until SetColliderLive, and ResolveBody
  // fills in the body.
  c._shape = _world.Create(
      {c.Geometry(c.transform().WorldAffine2D()), c.gameObject().Layer(), c._isTrigger, false, 0, &c});
  c._changes = 0;
  // Must follow Create, which zeroes the flags; OnContact reads them to decide whether anyone
  // listens.
  _world.SetUserFlags(c._shape, c.gameObject().TriggerCallbacks());
  c.transform().AddObserver(c);
  ResolveBody(c);
  c.KeepRigidPlacement(c.transform().WorldAffine2D());
  c._systemIndex = _colliders.size();
  _colliders.push_back(&c);
}

void Physics2DSystem::RemoveCollider(Collider2D& c, bool silently) {
  if (!c._shape.Valid()) return;
  if (silently)
    _dispatcher.DestroySilently(c._shape);
  else
    _dispatcher.Destroy(c._shape);
  c._shape = {};
  c.transform().RemoveObserver(c);
  if (c._changedIndex != Collider2D::NotQueued) _changed[c._changedIndex] = nullptr;
  c._changedIndex = Collider2D::NotQueued;
  // The last collider fills the gap. If c is itself the last, the two writes change nothing and
  // the pop removes it.
  Collider2D* last = _colliders.back();
  _colliders[c._systemIndex] = last;
  last->_systemIndex = c._systemIndex;
  _colliders.pop_back();
}

void Physics2DSystem::SetColliderLive(Collider2D& c, bool live) {
  if (!c._shape.Valid()) return;
  // Pending changes go in first, so the shape is enabled at its present place rather than a stale
  // one.
  if (live) SyncNow(c);
  _dispatcher.SetEnabled(c._shape, live);
}

void Physics2DSystem::ColliderTriggerChanged(Collider2D& c) { _world.SetTrigger(c._shape, c._isTrigger); }

void Physics2DSystem::AddBody(Rigidbody2D& b) {
  b._systemIndex = _bodies.size();
  _bodies.push_back(&b);
  BodyChanged(b);
}

void Physics2DSystem::RemoveBody(Rigidbody2D& b) {
  // A body that is not listed has an index out of range or one whose place holds another body;
  // both end here.
  if (b._systemIndex >= _bodies.size() || _bodies[b._systemIndex] != &b) return;
  Rigidbody2D* last = _bodies.back();
  _bodies[b._systemIndex] = last;
  last->_systemIndex = b._systemIndex;
  _bodies.pop_back();
  BodyChanged(b);
}

void Physics2DSystem::BodyChanged(Rigidbody2D& b) {
  for (Collider2D* c : b.gameObject().GetComponentsInChildren<Collider2D>(true)) {
    if (!c->_shape.Valid()) continue;
    ResolveBody(*c);
    c->OnTransformChanged(TransformPlacement);  // placed again, so it may follow its new body
  }
}

void Physics2DSystem::OnContact(ContactPhase phase, ShapeId self, ShapeId other) {
  const uint8_t callback = phase == ContactPhase::Enter  ? TriggerEnterCallback
                           : phase == ContactPhase::Stay ? TriggerStayCallback
                                                         : TriggerExitCallback;
  // The shape knows whether anything on its object hears this; most bodies hear nothing.
  uint8_t heard = 0;
  auto* me = static_cast<Collider2D*>(_world.UserData(self, heard));
  if (!me || !(heard & callback)) return;
  GameObject& obj = me->gameObject();
  Collider2D* them = ColliderOf(other);
  if (!them) return;
  if (!obj.ActiveInHierarchy() || obj.IsDestroying()) return;
  // By index: a handler may add components to this object.
  const auto& components = obj.Components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (!(c->TriggerCallbacks() & callback) || !c->IsActiveAndEnabled() || c->IsDestroying()) continue;
    switch (phase) {
      case ContactPhase::Enter: c->OnTriggerEnter2D(*them); break;
      case ContactPhase::Stay: c->OnTriggerStay2D(*them); break;
      case ContactPhase::Exit: c->OnTriggerExit2D(*them); break;
    }
    // The handler may have ended the pair or destroyed either side outright.
    if (!_world.Alive(self) || !_world.Alive(other)) return;
    // Skipped for exits, whose pair is already over: the test would silence all components after
    // the first.
    if (phase != ContactPhase::Exit && !_dispatcher.StillTouching(self, other)) return;
    if (!obj.ActiveInHierarchy()) return;
  }
}

}  // namespace kw
