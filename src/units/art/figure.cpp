/*
 * Turns drawing calls into a list of shapes and later paints that list. Each shape passes through
 * Add, which applies the top of the transform stack at once, so what is stored is already in
 * figure space and later pushes or pops don't affect it. Marks go through the same stack, which
 * keeps them in step with the shapes around them. Measuring and grounding work on the stored lists
 * without a painter; only Paint and its helper Draw touch one, so Ground must come before Paint to
 * have an effect.
 */
#include "units/art/figure.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kw::art {

namespace {
constexpr float kDeg = 3.14159265f / 180.0f;
const Color kInk = OutlineInk;
}  // namespace

Vector2 Rotated(Vector2 v, float degrees) {
  const float c = std::cos(degrees * kDeg), s = std::sin(degrees * kDeg);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vector2 FromDown(float degrees) { return {std::sin(degrees * kDeg), -std::cos(degrees * kDeg)}; }

Xf Xf::Rotate(float degrees, Vector2 about) {
  // p' = R (p - about) + about
  return {degrees, 1, about - Rotated(about, degrees)};
}

Vector2 Xf::operator()(Vector2 p) const { return Rotated(p * scale, angle) + offset; }

// Angles add and scales multiply only because the scale is uniform; a separate x and y scale would
// not fit this form.
Xf Xf::operator*(const Xf& o) const { return {angle + o.angle, scale * o.scale, (*this)(o.offset)}; }

Color Shade(Color c, float k) {
  // The part of k above 1 is the share of white: 1.15 mixes in 15%, and from 2 up the result is
  // plain white.
  if (k >= 1) return Mix(c, Color::white(), std::min(1.0f, k - 1));
  return Color(c.r * k, c.g * k, c.b * k, c.a);
}

Color Mix(Color c, Color other, float t) {
  return Color(c.r + (other.r - c.r) * t, c.g + (other.g - c.g) * t, c.b + (other.b - c.b) * t, c.a);
}

// The new transform goes on the right, so it acts on points first and the outer ones follow.
void Figure::Push(const Xf& xf) { _stack.push_back(_stack.back() * xf); }

void Figure::Pop() {
  // The identity at the bottom stays, so back() is valid even after an extra Pop.
  if (_stack.size() > 1) _stack.pop_back();
}

void Figure::Add(Shape shape) {
  const Xf& xf = _stack.back();
  shape.tag = _tag;
  for (Vector2& p : shape.points) p = xf(p);
  shape.width *= xf.scale;
  shape.radii = shape.radii * xf.scale;
  shape.angle += xf.angle;
  if (shape.gradient) {
    shape.from = xf(shape.from);
    shape.to = xf(shape.to);
  }
  _shapes.push_back(std::move(shape));
}

void Figure::Limb(const std::vector<Vector2>& points, float width, Color color, Edge edge) {
  if (points.empty() || color.a <= 0) return;
  Shape s;
  s.kind = Kind::Stroke;
  s.points = points;
  s.width = width;
  s.color = color;
  s.edge = edge;
  Add(std::move(s));
}

void Figure::Polygon(const std::vector<Vector2>& points, Color color, Edge edge) {
  if (points.size() < 3 || color.a <= 0) return;
  Shape s;
  s.kind = Kind::Fill;
  s.points = points;
  s.color = color;
  s.edge = edge;
  Add(std::move(s));
}

void Figure::Polygon(const std::vector<Vector2>& points, Vector2 from, Color a, Vector2 to, Color b, Edge edge) {
  // No alpha test as in the flat version: a clear start colour can still run into a visible end.
  if (points.size() < 3) return;
  Shape s;
  s.kind = Kind::Fill;
  s.points = points;
  s.color = a;
  s.gradient = true;
  s.from = from;
  s.to = to;
  s.color2 = b;
  s.edge = edge;
  Add(std::move(s));
}

void Figure::Ellipse(Vector2 center, Vector2 radii, float degrees, Color color, Edge edge) {
  if (color.a <= 0 || radii.x <= 0 || radii.y <= 0) return;
  Shape s;
  s.kind = Kind::Ellipse;
  s.points = {center};
  s.radii = radii;
  s.angle = degrees;
  s.color = color;
  s.edge = edge;
  Add(std::move(s));
}

void Figure::Glow(Vector2 center, float radius, Color color) {
  // The discs have radii of 4/4 down to 1/4, so the centre lies under four layers and the rim
  // under one.
  for (int i = 4; i >= 1; --i) Circle(center, radius * i / 4.0f, color.WithAlpha(color.a * 0.3f), Edge::None);
}

void Figure::Mark(const std::string& name, Vector2 point) { _marks[name] = _stack.back()(point); }

Vector2 Figure::MarkAt(const std::string& name) const {
  auto it = _marks.find(name);
  // An unknown name gives (0, 0), the same as a mark at the origin; HasMark tells them apart.
  return it == _marks.end() ? Vector2{} : it->second;
}

void Figure::Append(const Figure& other, const Xf& xf) {
  Push(xf);
  // Add gives the copies this figure's current tag, replacing the one they had in other.
  for (const Shape& s : other._shapes) Add(s);
  // A mark of the same name is overwritten by the appended one.
  for (const auto& [name, p] : other._marks) _marks[name] = _stack.back()(p);
  Pop();
}

float Figure::Bottom(int tag) const {
  float bottom = std::numeric_limits<float>::max();
  for (const Shape& s : _shapes) {
    if (s.edge == Edge::None || (tag >= 0 && s.tag != tag)) continue;
    switch (s.kind) {
      case Kind::Stroke:
        for (Vector2 p : s.points) bottom = std::min(bottom, p.y - s.width / 2);
        break;
      case Kind::Fill:
        for (Vector2 p : s.points) bottom = std::min(bottom, p.y);
        break;
      case Kind::Ellipse: {
        // The lowest point of a rotated ellipse.
        const float c = std::cos(s.angle * kDeg), sn = std::sin(s.angle * kDeg);
        // With radii 3 and 1 turned by 90 degrees this gives 3, the long axis now pointing down.
        const float ext = std::sqrt(s.radii.x * s.radii.x * sn * sn + s.radii.y * s.radii.y * c * c);
        bottom = std::min(bottom, s.points[0].y - ext);
        break;
      }
    }
  }
  // The 1 allows for the outline, whatever width Paint is given later. With no matching outlined
  // shape the result is 0.
  return bottom == std::numeric_limits<float>::max() ? 0 : bottom - 1;
}

void Figure::Ground(float y, int tag) {
  // The tag only picks what is measured; all shapes and marks move by the same dy. A bottom of -4
  // and y of 0 lift everything by 4.
  const float dy = y - Bottom(tag);
  const Xf shift = Xf::Translate({0, dy});
  for (Shape& s : _shapes) {
    for (Vector2& p : s.points) p = shift(p);
    s.from = shift(s.from);
    s.to = shift(s.to);
  }
  for (auto& [name, p] : _marks) p = shift(p);
}

Rect Figure::Bounds() const {
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  auto take = [&](Vector2 p, float r) {
    x0 = std::min(x0, p.x - r);
    y0 = std::min(y0, p.y - r);
    x1 = std::max(x1, p.x + r);
    y1 = std::max(y1, p.y + r);
  };
  for (const Shape& s : _shapes) {
    // An ellipse counts as a circle of its larger radius, so the box may be too big but holds at
    // any angle.
    const float r = s.kind == Kind::Stroke ? s.width / 2 : s.kind == Kind::Ellipse ? std::max(s.radii.x, s.radii.y) : 0;
    for (Vector2 p : s.points) take(p, r);
  }
  if (x0 > x1) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

void Figure::Draw(Painter& p, const Shape& s, Vector2 origin, float scale, float grow, const Color* ink) const {
  auto canvas = [&](Vector2 v) { return Vector2{origin.x + v.x * scale, origin.y - v.y * scale}; };
  const Color color = ink ? *ink : s.color;
  switch (s.kind) {
    case Kind::Stroke: {
      std::vector<Vector2> pts;
      pts.reserve(s.points.size());
      for (Vector2 v : s.points) pts.push_back(canvas(v));
      // Grown on both sides, hence twice grow.
      const float width = (s.width + 2 * grow) * scale;
      if (pts.size() == 1) {
        p.FillCircle(pts[0], width / 2, color);
      } else {
        p.StrokePolyline(pts, color, {width, LineCap::Round, LineJoin::Round}, false);
      }
      break;
    }
    case Kind::Fill: {
      std::vector<Vector2> pts;
      pts.reserve(s.points.size());
      for (Vector2 v : s.points) pts.push_back(canvas(v));
      if (!ink && s.gradient) {
        p.FillPolygon(pts, Paint::Linear(canvas(s.from), canvas(s.to), s.color, s.color2));
      } else {
        p.FillPolygon(pts, color);
      }
      // The line is centred on the polygon's edge, so half of its 2 * grow width falls outside.
      if (grow > 0) p.StrokePolyline(pts, color, {2 * grow * scale, LineCap::Round, LineJoin::Round}, true);
      break;
    }
    case Kind::Ellipse: {
      p.Save();
      p.Translate(canvas(s.points[0]));
      // Negated because y points down on the canvas.
      p.Rotate(-s.angle);
      p.FillEllipse({0, 0}, {(s.radii.x + grow) * scale, (s.radii.y + grow) * scale}, color);
      p.Restore();
      break;
    }
  }
}

void Figure::Paint(Painter& painter, Vector2 origin, float scale, float outline) const {
  // All ink goes down before any fill, so fills hide the inner edges and only the outer rim shows.
  for (const Shape& s : _shapes)
    if (s.edge != Edge::None) Draw(painter, s, origin, scale, outline, &kInk);
  const Color edgeInk = kInk.WithAlpha(0.85f);
  for (const Shape& s : _shapes) {
    // Drawn just before its own fill, so this edge lies over earlier shapes.
    if (s.edge == Edge::Own) Draw(painter, s, origin, scale, outline * 0.8f, &edgeInk);
    Draw(painter, s, origin, scale, 0, nullptr);
  }
}

}  // namespace kw::art
