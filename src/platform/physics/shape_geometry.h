#pragma once
// World-space shapes the trigger world works with: axis-aligned boxes and circles.
// Shapes are closed: touching edges count as overlapping, a point on an edge is inside.
#include <cstdint>

#include "platform/core/math.h"

namespace kw {

struct Aabb {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  constexpr bool Overlaps(const Aabb& o) const {
    return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
  }
  constexpr bool Contains(Vector2 p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
};

enum class ShapeKind : uint8_t { Box, Circle };

struct ShapeGeometry {
  ShapeKind kind = ShapeKind::Box;
  Vector2 center;
  Vector2 halfExtents;  // boxes
  float radius = 0;     // circles

  static constexpr ShapeGeometry Box(Vector2 center, Vector2 size) {
    return {ShapeKind::Box, center, {size.x * 0.5f, size.y * 0.5f}, 0};
  }
  static constexpr ShapeGeometry Circle(Vector2 center, float radius) {
    return {ShapeKind::Circle, center, {radius, radius}, radius};
  }
  // For circles halfExtents mirrors the radius, so the box around either kind is the same sum.
  constexpr Aabb Bounds() const {
    return {center.x - halfExtents.x, center.y - halfExtents.y, center.x + halfExtents.x, center.y + halfExtents.y};
  }
};

bool ShapesOverlapMixed(const ShapeGeometry& a, const ShapeGeometry& b);
// Boxes, the common case, stay inline.
inline bool ShapesOverlap(const ShapeGeometry& a, const ShapeGeometry& b) {
  if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box) return a.Bounds().Overlaps(b.Bounds());
  return ShapesOverlapMixed(a, b);
}
bool ShapeContains(const ShapeGeometry& s, Vector2 p);

}  // namespace kw
