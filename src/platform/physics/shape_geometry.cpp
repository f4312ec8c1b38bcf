/*
 * Tests circles against boxes and circles, and points against either shape, by comparing squared
 * distances, which spares a square root.
 */
#include "platform/physics/shape_geometry.h"

namespace kw {
namespace {

bool BoxCircle(const ShapeGeometry& box, const ShapeGeometry& circle) {
  Aabb b = box.Bounds();
  // The box point nearest the centre; a centre inside clamps to itself, giving distance 0.
  float cx = Mathf::Clamp(circle.center.x, b.minX, b.maxX);
  float cy = Mathf::Clamp(circle.center.y, b.minY, b.maxY);
  float dx = circle.center.x - cx, dy = circle.center.y - cy;
  return dx * dx + dy * dy <= circle.radius * circle.radius;
}

}  // namespace

bool ShapesOverlapMixed(const ShapeGeometry& a, const ShapeGeometry& b) {
  if (a.kind == ShapeKind::Circle && b.kind == ShapeKind::Circle) {
    float r = a.radius + b.radius;
    return (a.center - b.center).SqrMagnitude() <= r * r;
  }
  // At least one must be a circle: of two boxes, b would be measured by its radius.
  return a.kind == ShapeKind::Box ? BoxCircle(a, b) : BoxCircle(b, a);
}

bool ShapeContains(const ShapeGeometry& s, Vector2 p) {
  if (s.kind == ShapeKind::Box) return s.Bounds().Contains(p);
  return (p - s.center).SqrMagnitude() <= s.radius * s.radius;
}

}  // namespace kw
