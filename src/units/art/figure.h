#pragma once
// A figure is a list of shapes in figure space (pixels of the sprite's logical canvas, y up, the
// origin at the feet) painted in two passes: first every outlined shape grown by the outline width
// in ink, which gives the whole silhouette one thin dark edge, then the fills in the order they
// were added. Building is cheap and paints nothing, so poses can be measured (anchors, bounds)
// without a canvas.
//
// Shapes are transformed when added, by the product of the pushed transforms; widths are scaled
// by the transform's scale.
#include <map>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/painter.h"

namespace kw::art {

// The ink of the silhouette's edge, which carries every outline (helmets included) against the
// ground.
inline constexpr Color OutlineInk{0.07f, 0.06f, 0.05f, 1};

// A rotation, uniform scale and translation: p' = R(angle) * s * p + t.
struct Xf {
  float angle = 0;  // degrees, counter-clockwise (y up)
  float scale = 1;
  Vector2 offset;

  static Xf Translate(Vector2 t) { return {0, 1, t}; }
  static Xf Rotate(float degrees, Vector2 about = {});
  Vector2 operator()(Vector2 p) const;
  // This transform applied after o.
  Xf operator*(const Xf& o) const;
};

// Rotates v counter-clockwise by degrees.
Vector2 Rotated(Vector2 v, float degrees);
// The unit vector at degrees from straight down, turning toward +x: 0 is (0, -1), 90 is (1, 0).
Vector2 FromDown(float degrees);

enum class Edge {
  Silhouette,  // takes part in the outline pass only
  Own,         // also draws its own thin edge, to read in front of the shapes behind it
  None,        // no outline at all: flashes, smoke, shadows, painted details
};

class Figure {
 public:
  void Push(const Xf& xf);
  void Pop();
  const Xf& Current() const { return _stack.back(); }

  // A thick stroke through points with round ends and joins: limbs, straps, barrels.
  void Limb(const std::vector<Vector2>& points, float width, Color color, Edge edge = Edge::Silhouette);
  void Polygon(const std::vector<Vector2>& points, Color color, Edge edge = Edge::Silhouette);
  // A polygon filled with a linear gradient from a (at from) to b (at to).
  void Polygon(const std::vector<Vector2>& points, Vector2 from, Color a, Vector2 to, Color b,
               Edge edge = Edge::Silhouette);
  void Ellipse(Vector2 center, Vector2 radii, float degrees, Color color, Edge edge = Edge::Silhouette);
  void Circle(Vector2 center, float radius, Color color, Edge edge = Edge::Silhouette) {
    Ellipse(center, {radius, radius}, 0, color, edge);
  }
  // Painted details: no outline, drawn in order over what came before.
  void Line(Vector2 a, Vector2 b, float width, Color color) { Limb({a, b}, width, color, Edge::None); }
  void Dot(Vector2 center, float radius, Color color) { Circle(center, radius, color, Edge::None); }
  // A soft round glow: stacked translucent discs.
  void Glow(Vector2 center, float radius, Color color);

  // Named points that move with the shapes (muzzles, hands, nozzles).
  void Mark(const std::string& name, Vector2 point);
  bool HasMark(const std::string& name) const { return _marks.count(name) != 0; }
  Vector2 MarkAt(const std::string& name) const;

  // Appends another figure's shapes and marks through xf (and the current transform).
  void Append(const Figure& other, const Xf& xf = {});
  // Shapes added from now on carry tag (0 by default), so a part can be measured on its own.
  void SetTag(int tag) { _tag = tag; }
  // The lowest point of the outlined shapes (their outline included), or only those tagged tag.
  float Bottom(int tag = -1) const;
  // Moves everything so that bottom is at y.
  void Ground(float y = 0, int tag = -1);
  // The bounds of every shape: x, y of the lower-left corner, width, height.
  Rect Bounds() const;
  bool Empty() const { return _shapes.empty(); }

  // Paints with the figure's origin at origin (canvas pixels, y down) and scale canvas pixels
  // per figure pixel.
  void Paint(Painter& painter, Vector2 origin, float scale = 1, float outline = 1.1f) const;

 private:
  enum class Kind { Stroke, Fill, Ellipse };
  struct Shape {
    Kind kind = Kind::Fill;
    std::vector<Vector2> points;  // stroke or polygon; ellipse: the centre
    float width = 0;              // stroke width
    Vector2 radii;
    float angle = 0;
    Color color;
    bool gradient = false;
    Vector2 from, to;
    Color color2;
    Edge edge = Edge::Silhouette;
    int tag = 0;
  };
  void Add(Shape shape);
  void Draw(Painter& p, const Shape& s, Vector2 origin, float scale, float grow, const Color* ink) const;

  std::vector<Shape> _shapes;
  std::map<std::string, Vector2> _marks;
  std::vector<Xf> _stack{Xf{}};
  int _tag = 0;
};

// Lighter or darker by k, keeping the alpha: k > 1 lightens toward white, k < 1 darkens.
Color Shade(Color c, float k);
// The same colour mixed toward other by t, keeping c's alpha.
Color Mix(Color c, Color other, float t);

}  // namespace kw::art
