#include "platform/physics/physics_2d_system.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace kw {

Physics2DSystem::Physics2DSystem() = default;

Physics2DSystem::~Physics2DSystem() {
  // The engine destroys its objects before its systems; anything left only forgets us.
  for (Collider2D* c : _colliders) {
    c->_system = nullptr;
    c->_shape = {};
  }
  for (Rigidbody2D* b : _bodies) b->_system = nullptr;
}

void Physics2DSystem::FixedStep() {
  // Moves first; handlers of the step below may queue new ones for the next step.
  for (size_t i = 0; i < _bodies.size(); ++i) _bodies[i]->ApplyMove();
  SyncTransforms();
  _dispatcher.Step();
}

void Physics2DSystem::SyncTransforms() {
  for (Collider2D* c : _colliders) Sync(*c);
}

void Physics2DSystem::Sync(Collider2D& c) {
  Transform& t = c.transform();
  if (t.Parent() != c._bodyParentSeen) ResolveBody(c);
  if (c._shapeChanged || t.Version() != c._syncedVersion) {
    _world.SetGeometry(c._shape, c.Geometry(t.WorldAffine2D()));
    c._syncedVersion = t.Version();
    c._shapeChanged = false;
  }
  const int layer = c.gameObject().Layer();
  if (layer != c._syncedLayer) {
    _world.SetLayer(c._shape, layer);
    c._syncedLayer = layer;
  }
}

void Physics2DSystem::ResolveBody(Collider2D& c) {
  c._bodyParentSeen = c.transform().Parent();
  c._body = nullptr;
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
  for (ShapeId id : ids) out.push_back(ColliderOf(id));
  return out;
}

void Physics2DSystem::AddCollider(Collider2D& c) {
  c._system = this;
  c._syncedLayer = c.gameObject().Layer();
  c._shape = _world.Create({c.Geometry(c.transform().WorldAffine2D()), c._syncedLayer, c._isTrigger, false, 0, &c});
  c._syncedVersion = c.transform().Version();
  c._shapeChanged = false;
  ResolveBody(c);
  c._systemIndex = _colliders.size();
  _colliders.push_back(&c);
}

void Physics2DSystem::RemoveCollider(Collider2D& c) {
  if (!c._shape.Valid()) return;
  _dispatcher.Destroy(c._shape);
  c._shape = {};
  Collider2D* last = _colliders.back();
  _colliders[c._systemIndex] = last;
  last->_systemIndex = c._systemIndex;
  _colliders.pop_back();
}

void Physics2DSystem::SetColliderLive(Collider2D& c, bool live) {
  if (!c._shape.Valid()) return;
  if (live) Sync(c);
  _dispatcher.SetEnabled(c._shape, live);
}

void Physics2DSystem::ColliderTriggerChanged(Collider2D& c) { _world.SetTrigger(c._shape, c._isTrigger); }

void Physics2DSystem::AddBody(Rigidbody2D& b) {
  b._systemIndex = _bodies.size();
  _bodies.push_back(&b);
  BodyChanged(b);
}

void Physics2DSystem::RemoveBody(Rigidbody2D& b) {
  if (b._systemIndex >= _bodies.size() || _bodies[b._systemIndex] != &b) return;
  Rigidbody2D* last = _bodies.back();
  _bodies[b._systemIndex] = last;
  last->_systemIndex = b._systemIndex;
  _bodies.pop_back();
  BodyChanged(b);
}

void Physics2DSystem::BodyChanged(Rigidbody2D& b) {
  for (Collider2D* c : b.gameObject().GetComponentsInChildren<Collider2D>(true))
    if (c->_shape.Valid()) ResolveBody(*c);
}

void Physics2DSystem::OnContact(ContactPhase phase, ShapeId self, ShapeId other) {
  Collider2D* me = ColliderOf(self);
  Collider2D* them = ColliderOf(other);
  if (!me || !them) return;
  GameObject& obj = me->gameObject();
  if (!obj.ActiveInHierarchy() || obj.IsDestroying()) return;
  // By index: a handler may add components to this object.
  const auto& components = obj.Components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (!c->IsActiveAndEnabled() || c->IsDestroying()) continue;
    switch (phase) {
      case ContactPhase::Enter: c->OnTriggerEnter2D(*them); break;
      case ContactPhase::Stay: c->OnTriggerStay2D(*them); break;
      case ContactPhase::Exit: c->OnTriggerExit2D(*them); break;
    }
    // The handler may have ended the pair or destroyed either side outright.
    if (!_world.Alive(self) || !_world.Alive(other)) return;
    if (phase != ContactPhase::Exit && !_dispatcher.StillTouching(self, other)) return;
    if (!obj.ActiveInHierarchy()) return;
  }
}

}  // namespace kw
