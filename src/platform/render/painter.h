#pragma once
// Paints art into RGBA images at start-up: anti-aliased shapes, strokes, gradients and noise.
// Built on Cairo, whose rasteriser gives clean anti-aliased edges, exact arcs and gradient
// sources for free; writing our own coverage rasteriser would buy nothing.
//
// Coordinates are image pixels, origin top-left, y down. Colours are straight alpha.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/image.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace kw {

struct GradientStop {
  float offset = 0;  // 0..1 along the gradient
  Color color;
};

// What a shape is filled or stroked with: a colour, or a linear gradient between two points.
class Paint {
 public:
  Paint(Color color) : _color(color) {}  // NOLINT: a colour is the common case
  static Paint Linear(Vector2 from, Vector2 to, Color a, Color b);
  static Paint Linear(Vector2 from, Vector2 to, std::vector<GradientStop> stops);

  bool IsGradient() const { return !_stops.empty(); }
  Color SolidColor() const { return _color; }
  Vector2 From() const { return _from; }
  Vector2 To() const { return _to; }
  const std::vector<GradientStop>& Stops() const { return _stops; }

 private:
  Paint() = default;
  Color _color;
  Vector2 _from, _to;
  std::vector<GradientStop> _stops;
};

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

struct StrokeStyle {
  float width = 1;
  LineCap cap = LineCap::Round;
  LineJoin join = LineJoin::Round;
};

// How new paint meets what is already there.
enum class Composite {
  Over,   // on top
  Atop,   // on top, but only where something is already painted (texture a shape)
  Erase,  // cut away: makes the covered area transparent
};

class Painter {
 public:
  Painter(int width, int height);  // starts transparent
  // A canvas of logical size drawn into pixels at another scale: the picture is laid out in
  // logical pixels (Width(), Height(), every coordinate and stroke width) and comes out
  // pixelSize large. How atlases paint recipes for the screen's scale.
  Painter(PixelSize logicalSize, PixelSize pixelSize);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Logical size, what a picture is laid out against.
  int Width() const { return _width; }
  int Height() const { return _height; }
  // Size of the image ToImage() gives.
  PixelSize OutputSize() const { return {_pixelWidth, _pixelHeight}; }

  void Clear(Color color = Color::clear());

  // State: transform and composite mode, saved and restored together.
  void Save();
  void Restore();
  void Translate(Vector2 offset);
  void Rotate(float degrees);  // clockwise on the image, about the current origin
  void Scale(Vector2 scale);
  void SetComposite(Composite mode);

  void FillRect(Rect rect, const Paint& paint);
  void StrokeRect(Rect rect, const Paint& paint, float width);
  void FillRoundedRect(Rect rect, float radius, const Paint& paint);
  void StrokeRoundedRect(Rect rect, float radius, const Paint& paint, float width);
  void FillCircle(Vector2 center, float radius, const Paint& paint);
  void StrokeCircle(Vector2 center, float radius, const Paint& paint, float width);
  void FillEllipse(Vector2 center, Vector2 radii, const Paint& paint);
  void StrokeEllipse(Vector2 center, Vector2 radii, const Paint& paint, float width);
  void FillPolygon(std::span<const Vector2> points, const Paint& paint);
  void StrokePolyline(std::span<const Vector2> points, const Paint& paint, StrokeStyle style, bool closed);
  void Line(Vector2 from, Vector2 to, const Paint& paint, float width, LineCap cap = LineCap::Round);

  // Value noise between two colours over a rectangle; cellSize is the noise's feature size in
  // pixels. With Composite::Atop it textures what is already painted and keeps its outline.
  void FillNoise(Rect rect, Color low, Color high, float cellSize, uint32_t seed, int octaves = 3);

  // Any picture given as a colour per point: colourAt is asked at the centre of every output
  // pixel of rect, in logical coordinates, and the result is painted like any fill.
  void FillField(Rect rect, const std::function<Color(Vector2)>& colourAt);

  Image ToImage() const;

 private:
  void SetSource(const Paint& paint);
  void RoundedRectPath(Rect rect, float radius);
  void EllipsePath(Vector2 center, Vector2 radii);
  void FillPath(const Paint& paint);
  void StrokePath(const Paint& paint, StrokeStyle style);
  // Paints rect from colours sampled once per output pixel: at logical point
  // (rect.x + (x + offset) / sx, rect.y + (y + offset) / sy) for output column x and row y.
  void FillSampled(Rect rect, float offset, const std::function<Color(Vector2)>& colourAt);

  int _width, _height;
  int _pixelWidth, _pixelHeight;
  cairo_surface_t* _surface = nullptr;
  cairo_t* _cr = nullptr;
};

}  // namespace kw
