#pragma once
// Queries and settings of the current engine's 2D physics.
//
// Query results come in the order in which the colliders first woke (for objects that start
// active, the order of creation), so runs repeat exactly. Only enabled colliders on active
// objects are found; positions are as the Transforms are now, not as of the last step.
#include <vector>

#include "platform/core/layers.h"
#include "platform/core/math.h"

namespace kw {

class Collider2D;

class Physics2D {
 public:
  // Colliders on the mask's layers that overlap collider, collider itself left out (others
  // of its object and body are included). Empty when collider is disabled or inactive.
  static std::vector<Collider2D*> OverlapCollider(const Collider2D& collider, LayerMask layerMask,
                                                  bool includeTriggers = true);
  // The same into out (emptied first), for callers that keep one list between queries.
  static void OverlapCollider(const Collider2D& collider, LayerMask layerMask, bool includeTriggers,
                              std::vector<Collider2D*>& out);
  // The first collider containing point (edges count).
  static Collider2D* OverlapPoint(Vector2 point, LayerMask layerMask = LayerMask::Everything(),
                                  bool includeTriggers = true);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask layerMask = LayerMask::Everything(),
                                                  bool includeTriggers = true);
  // An axis-aligned box of the given centre and size.
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size,
                                                LayerMask layerMask = LayerMask::Everything(),
                                                bool includeTriggers = true);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                   LayerMask layerMask = LayerMask::Everything(),
                                                   bool includeTriggers = true);

  // The layer collision matrix: which layers' colliders sense each other in the physics
  // step. Queries use their own mask instead.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  // The layers that sense layer.
  static LayerMask GetLayerCollisionMask(int layer);
};

}  // namespace kw
