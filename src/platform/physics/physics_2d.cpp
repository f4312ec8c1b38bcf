/*
 * Answers overlap queries by bringing the world up to date, collecting the ids of the shapes that
 * match and turning those into colliders. The queries go through Synced before they read the
 * world, and those that return several hits share one id list per thread. The layer functions go
 * straight to the collision matrix, which does not depend on where anything is placed, so they
 * skip the sync.
 */
#include "platform/physics/physics_2d.h"

#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d_system.h"

namespace kw {
namespace {

// The shapes a query found, before they become colliders: kept between queries, as a blast's
// query grows a fresh list a few times over.
std::vector<ShapeId>& Found() {
  // Clearing keeps the capacity, so later queries seldom allocate. The reference is to one shared
  // list: a caller must be done with it before another query runs on the same thread.
  static thread_local std::vector<ShapeId> found;
  found.clear();
  return found;
}

Physics2DSystem& Synced() {
  Physics2DSystem& s = Engine::Current().System<Physics2DSystem>();
  // Transform changes may still be queued in the system; without this a query would find colliders
  // at their old places.
  s.SyncTransforms();
  return s;
}

std::vector<Collider2D*> Geometry(const ShapeGeometry& g, LayerMask mask, bool includeTriggers) {
  Physics2DSystem& s = Synced();
  std::vector<ShapeId>& ids = Found();
  s.World().OverlapGeometry(g, {mask.value, includeTriggers}, ids);
  return s.CollidersOf(ids);
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapCollider(const Collider2D& collider, LayerMask layerMask,
                                                    bool includeTriggers) {
  Physics2DSystem& s = Synced();
  std::vector<ShapeId>& ids = Found();
  s.World().OverlapShape(collider.Shape(), {layerMask.value, includeTriggers}, ids);
  return s.CollidersOf(ids);
}

void Physics2D::OverlapCollider(const Collider2D& collider, LayerMask layerMask, bool includeTriggers,
                                std::vector<Collider2D*>& out) {
  Physics2DSystem& s = Synced();
  std::vector<ShapeId>& ids = Found();
  s.World().OverlapShape(collider.Shape(), {layerMask.value, includeTriggers}, ids);
  // Emptied only now and filled one by one, so the caller's list keeps its capacity and no second
  // vector is built.
  out.clear();
  for (ShapeId id : ids) out.push_back(s.ColliderOf(id));
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask layerMask, bool includeTriggers) {
  Physics2DSystem& s = Synced();
  return s.ColliderOf(s.World().OverlapPoint(point, {layerMask.value, includeTriggers}));
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, LayerMask layerMask, bool includeTriggers) {
  Physics2DSystem& s = Synced();
  std::vector<ShapeId>& ids = Found();
  s.World().OverlapPointAll(point, {layerMask.value, includeTriggers}, ids);
  return s.CollidersOf(ids);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, LayerMask layerMask,
                                                  bool includeTriggers) {
  // Size counts by magnitude: {-2, 3} asks for the same box as {2, 3}.
  return Geometry(ShapeGeometry::Box(center, {std::fabs(size.x), std::fabs(size.y)}), layerMask, includeTriggers);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, LayerMask layerMask,
                                                     bool includeTriggers) {
  return Geometry(ShapeGeometry::Circle(center, std::fabs(radius)), layerMask, includeTriggers);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  // Sets both directions: ignoring 3 and 5 clears bit 5 in row 3 and bit 3 in row 5.
  Engine::Current().System<Physics2DSystem>().World().Matrix().SetIgnore(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  // A layer outside 0 to 31 collides with nothing, so it reads as ignored here even though it
  // can't be set.
  return !Engine::Current().System<Physics2DSystem>().World().Matrix().Collides(layerA, layerB);
}

LayerMask Physics2D::GetLayerCollisionMask(int layer) {
  // An out-of-range layer gives an empty mask.
  return LayerMask(Engine::Current().System<Physics2DSystem>().World().Matrix().Mask(layer));
}

}  // namespace kw
