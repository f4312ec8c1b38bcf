/*
 * Builds atlases from lists of recipes and paints the recurring shapes straight onto the caller's
 * painter.
 */
#include "ui/art/paint_parts.h"

#include <cmath>

namespace kw::paint_parts {

SpriteAtlas BuildCanvasAtlas(const std::vector<Recipe>& recipes) {
  AtlasBuilder b(ArtSpace::Canvas, 2048, 2);
  for (const auto& r : recipes) b.Add(r.name, r.size, r.paint, r.settings);
  return b.Build();
}

void SoftBlot(Painter& p, Vector2 centre, float radius, Color color, int rings) {
  // Discs share one centre and colour, so a translucent colour builds up inwards: with 10 rings
  // the middle is covered ten times, the rim once.
  for (int i = rings; i >= 1; --i) p.FillCircle(centre, radius * static_cast<float>(i) / rings, color);
}

void Star(Painter& p, Vector2 centre, float outer, float inner, const Paint& paint, float turnDegrees) {
  std::vector<Vector2> pts;
  for (int i = 0; i < 10; ++i) {
    // The first point is straight up; steps of 36 degrees then alternate outer and inner radius.
    float a = -Mathf::PI / 2 + (turnDegrees * Mathf::PI / 180) + i * Mathf::PI / 5;
    float r = i % 2 ? inner : outer;
    pts.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  p.FillPolygon(pts, paint);
}

}  // namespace kw::paint_parts
