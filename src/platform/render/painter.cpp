/*
 * Draws vector shapes with cairo into an ARGB32 surface and reads the result back as an Image.
 * Shape methods build a path in logical units, then FillPath or StrokePath sets the source and
 * uses the path up. The transform and composite mode live in the cairo context and affect later
 * drawing until they are changed or restored. FillNoise and FillField compute a colour per sample
 * instead, through FillSampled. ToImage converts cairo's premultiplied words to straight alpha.
 */
#include "platform/render/painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/render/value_noise.h"

namespace kw {

Paint Paint::Linear(Vector2 from, Vector2 to, Color a, Color b) { return Linear(from, to, {{0, a}, {1, b}}); }

Paint Paint::Linear(Vector2 from, Vector2 to, std::vector<GradientStop> stops) {
  Paint p;
  p._from = from;
  p._to = to;
  p._stops = std::move(stops);
  // An empty list gets one transparent stop, so front() below has something to read.
  if (p._stops.empty()) p._stops.push_back({0, Color::clear()});
  p._color = p._stops.front().color;
  return p;
}

Painter::Painter(int width, int height) : Painter(PixelSize{width, height}, PixelSize{width, height}) {}

// Drawing uses logical units while the surface has its own pixel size. A logical 100 x 50 on 200 x
// 100 pixels gets a scale of 2, so a line of width 1 covers two pixels. Sizes below 1 are raised
// to 1, which also keeps the scale's divisor above zero.
Painter::Painter(PixelSize logicalSize, PixelSize pixelSize)
    : _width(std::max(1, logicalSize.width)),
      _height(std::max(1, logicalSize.height)),
      _pixelWidth(std::max(1, pixelSize.width)),
      _pixelHeight(std::max(1, pixelSize.height)) {
  _surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _pixelWidth, _pixelHeight);
  _cr = cairo_create(_surface);
  cairo_set_antialias(_cr, CAIRO_ANTIALIAS_GOOD);
  if (_pixelWidth != _width || _pixelHeight != _height)
    cairo_scale(_cr, static_cast<double>(_pixelWidth) / _width, static_cast<double>(_pixelHeight) / _height);
  Clear();
}

Painter::~Painter() {
  // The context holds its own reference to the surface, so both must be released before cairo
  // frees the pixels.
  cairo_destroy(_cr);
  cairo_surface_destroy(_surface);
}

void Painter::Clear(Color color) {
  cairo_save(_cr);
  cairo_identity_matrix(_cr);
  // SOURCE replaces what is there instead of blending over it, so a transparent colour really
  // empties the surface. The save and restore around it keep the caller's transform and composite
  // mode.
  cairo_set_operator(_cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(_cr, color.r, color.g, color.b, color.a);
  cairo_paint(_cr);
  cairo_restore(_cr);
}

// Saves nest and each Restore needs its own Save: an unmatched one puts the cairo context into an
// error state, after which it draws nothing. The composite mode is saved along with the transform.
void Painter::Save() { cairo_save(_cr); }
void Painter::Restore() { cairo_restore(_cr); }
void Painter::Translate(Vector2 offset) { cairo_translate(_cr, offset.x, offset.y); }
void Painter::Rotate(float degrees) { cairo_rotate(_cr, degrees * Mathf::Deg2Rad); }
void Painter::Scale(Vector2 scale) { cairo_scale(_cr, scale.x, scale.y); }

// Atop paints only where something is already drawn and keeps its alpha. Erase removes by the
// paint's alpha, and its colour does not matter.
void Painter::SetComposite(Composite mode) {
  switch (mode) {
    case Composite::Over: cairo_set_operator(_cr, CAIRO_OPERATOR_OVER); break;
    case Composite::Atop: cairo_set_operator(_cr, CAIRO_OPERATOR_ATOP); break;
    case Composite::Erase: cairo_set_operator(_cr, CAIRO_OPERATOR_DEST_OUT); break;
  }
}

void Painter::SetSource(const Paint& paint) {
  if (!paint.IsGradient()) {
    Color c = paint.SolidColor();
    cairo_set_source_rgba(_cr, c.r, c.g, c.b, c.a);
    return;
  }
  // The end points are read in the transform in force when the source is set, so a gradient moves,
  // turns and scales with the shape it fills.
  cairo_pattern_t* pattern = cairo_pattern_create_linear(paint.From().x, paint.From().y, paint.To().x, paint.To().y);
  for (const GradientStop& s : paint.Stops())
    cairo_pattern_add_color_stop_rgba(pattern, Mathf::Clamp01(s.offset), s.color.r, s.color.g, s.color.b, s.color.a);
  cairo_set_source(_cr, pattern);
  // The context keeps its own reference to the pattern, so only ours is dropped here.
  cairo_pattern_destroy(pattern);
}

void Painter::FillPath(const Paint& paint) {
  SetSource(paint);
  // Filling also clears the path, as stroking does, so the next shape starts from an empty one.
  cairo_fill(_cr);
}

void Painter::StrokePath(const Paint& paint, StrokeStyle style) {
  SetSource(paint);
  // Cairo applies the transform at stroke time to the width, so Scale thickens lines too.
  cairo_set_line_width(_cr, style.width);
  cairo_set_line_cap(_cr, style.cap == LineCap::Butt    ? CAIRO_LINE_CAP_BUTT
                          : style.cap == LineCap::Round ? CAIRO_LINE_CAP_ROUND
                                                        : CAIRO_LINE_CAP_SQUARE);
  cairo_set_line_join(_cr, style.join == LineJoin::Miter   ? CAIRO_LINE_JOIN_MITER
                           : style.join == LineJoin::Round ? CAIRO_LINE_JOIN_ROUND
                                                           : CAIRO_LINE_JOIN_BEVEL);
  cairo_stroke(_cr);
}

void Painter::RoundedRectPath(Rect r, float radius) {
  // The radius stops at half the shorter side: a 40 x 10 rectangle asked for 8 gets 5, which makes
  // its short ends half circles.
  radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
  if (radius <= 0) {
    cairo_rectangle(_cr, r.x, r.y, r.width, r.height);
    return;
  }
  const double pi = Mathf::PI;
  // Starts without a current point; otherwise the first arc would be joined by a line to whatever
  // came before. Cairo adds the straight sides between the arcs itself.
  cairo_new_sub_path(_cr);
  cairo_arc(_cr, r.xMax() - radius, r.yMin() + radius, radius, -pi / 2, 0);
  cairo_arc(_cr, r.xMax() - radius, r.yMax() - radius, radius, 0, pi / 2);
  cairo_arc(_cr, r.xMin() + radius, r.yMax() - radius, radius, pi / 2, pi);
  cairo_arc(_cr, r.xMin() + radius, r.yMin() + radius, radius, pi, 3 * pi / 2);
  cairo_close_path(_cr);
}

void Painter::EllipsePath(Vector2 c, Vector2 radii) {
  // A zero scale would put the context into an error state. With no path added, the fill or stroke
  // that follows draws nothing.
  if (radii.x <= 0 || radii.y <= 0) return;
  cairo_save(_cr);
  cairo_translate(_cr, c.x, c.y);
  cairo_scale(_cr, radii.x, radii.y);
  cairo_new_sub_path(_cr);
  cairo_arc(_cr, 0, 0, 1, 0, 2 * Mathf::PI);
  cairo_restore(_cr);  // the path keeps its shape; the stroke width stays in pixels
}

void Painter::FillRect(Rect rect, const Paint& paint) {
  cairo_rectangle(_cr, rect.x, rect.y, rect.width, rect.height);
  FillPath(paint);
}

void Painter::StrokeRect(Rect rect, const Paint& paint, float width) {
  cairo_rectangle(_cr, rect.x, rect.y, rect.width, rect.height);
  StrokePath(paint, {width, LineCap::Butt, LineJoin::Miter});
}

void Painter::FillRoundedRect(Rect rect, float radius, const Paint& paint) {
  RoundedRectPath(rect, radius);
  FillPath(paint);
}

void Painter::StrokeRoundedRect(Rect rect, float radius, const Paint& paint, float width) {
  RoundedRectPath(rect, radius);
  StrokePath(paint, {width, LineCap::Butt, LineJoin::Round});
}

void Painter::FillCircle(Vector2 center, float radius, const Paint& paint) { FillEllipse(center, {radius, radius}, paint); }

void Painter::StrokeCircle(Vector2 center, float radius, const Paint& paint, float width) {
  StrokeEllipse(center, {radius, radius}, paint, width);
}

void Painter::FillEllipse(Vector2 center, Vector2 radii, const Paint& paint) {
  EllipsePath(center, radii);
  FillPath(paint);
}

void Painter::StrokeEllipse(Vector2 center, Vector2 radii, const Paint& paint, float width) {
  EllipsePath(center, radii);
  StrokePath(paint, {width, LineCap::Butt, LineJoin::Round});
}

void Painter::FillPolygon(std::span<const Vector2> points, const Paint& paint) {
  if (points.size() < 3) return;
  cairo_move_to(_cr, points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(_cr, points[i].x, points[i].y);
  cairo_close_path(_cr);
  FillPath(paint);
}

void Painter::StrokePolyline(std::span<const Vector2> points, const Paint& paint, StrokeStyle style, bool closed) {
  if (points.size() < 2) return;
  cairo_move_to(_cr, points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(_cr, points[i].x, points[i].y);
  // Closing joins the last point to the first with a line join, where an open line would end in
  // two caps.
  if (closed) cairo_close_path(_cr);
  StrokePath(paint, style);
}

void Painter::Line(Vector2 from, Vector2 to, const Paint& paint, float width, LineCap cap) {
  cairo_move_to(_cr, from.x, from.y);
  cairo_line_to(_cr, to.x, to.y);
  StrokePath(paint, {width, cap, LineJoin::Round});
}

void Painter::FillNoise(Rect rect, Color low, Color high, float cellSize, uint32_t seed, int octaves) {
  // Keeps the division below away from zero.
  cellSize = std::max(cellSize, 0.5f);
  // Sampled at the logical points it always was, so it is the same picture at any scale, and as
  // fine as the pixels it is painted into.
  FillSampled(rect, 0, [&](Vector2 p) {
    return Color::Lerp(low, high, FractalNoise2D(p.x / cellSize, p.y / cellSize, seed, octaves));
  });
}

// The half offset samples at the centre of each field pixel, while FillNoise samples at its
// top-left corner.
void Painter::FillField(Rect rect, const std::function<Color(Vector2)>& colourAt) { FillSampled(rect, 0.5f, colourAt); }

// Computes the colours into a temporary surface about as fine as the target's pixels, then paints
// that through the current transform and composite mode. colourAt runs once per field pixel, row
// by row, and gets points in the same coordinates as rect.
void Painter::FillSampled(Rect rect, float offset, const std::function<Color(Vector2)>& colourAt) {
  if (std::ceil(rect.width) <= 0 || std::ceil(rect.height) <= 0) return;
  cairo_matrix_t m;
  cairo_get_matrix(_cr, &m);
  // The length of each transformed unit axis gives the pixels per logical unit even under
  // rotation. The floor keeps the divisions below finite.
  const double sx = std::max(1e-3, std::hypot(m.xx, m.yx)), sy = std::max(1e-3, std::hypot(m.xy, m.yy));
  // A width of 10.4 at scale 2 rounds up to 11 units and gives 22 columns. Taking off 1e-3 first
  // keeps rounding noise from adding one: 20.0000001 gives 20, not 21.
  const int w = std::max(1, static_cast<int>(std::ceil(std::ceil(rect.width) * sx - 1e-3)));
  const int h = std::max(1, static_cast<int>(std::ceil(std::ceil(rect.height) * sy - 1e-3)));
  cairo_surface_t* field = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_surface_flush(field);
  auto* data = cairo_image_surface_get_data(field);
  int stride = cairo_image_surface_get_stride(field);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      Color c = colourAt({rect.x + static_cast<float>((x + offset) / sx), rect.y + static_cast<float>((y + offset) / sy)});
      // Cairo wants premultiplied ARGB in a native-endian word.
      uint32_t a = c.A8();
      // Scaling by the rounded alpha keeps a channel from exceeding it, as premultiplied data
      // requires: full red at alpha 128 is stored as 128.
      auto pm = [a](float v) { return static_cast<uint32_t>(std::lround(Mathf::Clamp01(v) * a)); };
      row[x] = (a << 24) | (pm(c.r) << 16) | (pm(c.g) << 8) | pm(c.b);
    }
  }
  // Cairo has to be told that the pixels were written directly, or it may go on using what it held
  // before.
  cairo_surface_mark_dirty(field);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(field);
  // A pattern matrix runs from drawing coordinates to pattern pixels. The translation added last
  // applies first, so at scale 2 a point 5 units right of rect.x reads column 10.
  cairo_matrix_t toField;
  cairo_matrix_init_scale(&toField, sx, sy);
  cairo_matrix_translate(&toField, -rect.x, -rect.y);
  cairo_pattern_set_matrix(pattern, &toField);
  cairo_set_source(_cr, pattern);
  cairo_rectangle(_cr, rect.x, rect.y, std::ceil(rect.width), std::ceil(rect.height));
  cairo_fill(_cr);
  cairo_pattern_destroy(pattern);
  cairo_surface_destroy(field);
}

// The image has the surface's pixel size, not the logical one. The flush finishes pending drawing
// before the bytes are read.
Image Painter::ToImage() const {
  cairo_surface_flush(_surface);
  const auto* data = cairo_image_surface_get_data(_surface);
  int stride = cairo_image_surface_get_stride(_surface);
  Image out(_pixelWidth, _pixelHeight);
  uint8_t* dst = out.Data();
  for (int y = 0; y < _pixelHeight; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < _pixelWidth; ++x, dst += 4) {
      uint32_t px = row[x];
      uint32_t a = px >> 24;
      // Nothing of the colour is left at zero alpha, and the division below would fail.
      if (a == 0) {
        dst[0] = dst[1] = dst[2] = dst[3] = 0;
        continue;
      }
      // Divides the alpha back out, rounding to nearest: a stored 64 at alpha 128 becomes (16320 +
      // 64) / 128 = 128.
      auto un = [a](uint32_t v) { return static_cast<uint8_t>(std::min<uint32_t>(255, (v * 255 + a / 2) / a)); };
      dst[0] = un((px >> 16) & 0xFF);
      dst[1] = un((px >> 8) & 0xFF);
      dst[2] = un(px & 0xFF);
      dst[3] = static_cast<uint8_t>(a);
    }
  }
  return out;
}

}  // namespace kw
