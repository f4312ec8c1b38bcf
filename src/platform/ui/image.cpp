/*
 * Turns a sprite, or a plain colour without one, into triangles for the UI batch. Draw picks the
 * colour, texture and uv, DrawRect gives the area, and BuildMesh hands both to the builder for the
 * image's type. All of them write into one mesh member, which Draw clears, refills and submits
 * each time. Local y runs up while uv y runs down, so the builders flip the vertical direction
 * wherever they pair a position with a uv.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/sprite/sprite_atlas.h"
#include "platform/sprite/sprite_batch.h"
#include "platform/sprite/sprite_look.h"
#include "platform/ui/rect_transform.h"

namespace kw::ui {

// The amount goes through its setter, so it is clamped to 0..1. The sweep direction keeps its
// earlier setting.
void Image::SetFilled(kw::ui::FillMethod method, float amount, kw::ui::FillOrigin origin) {
  _type = ImageType::Filled;
  _fillMethod = method;
  _fillOrigin = origin;
  SetFillAmount(amount);
}

// A 64x32 sprite with a multiplier of 2 gives a 32x16 rectangle; without a sprite the size stays
// as it is.
void Image::SetNativeSize() {
  if (!_sprite) return;
  rectTransform().SetSize({_sprite.size.width / _ppuMultiplier, _sprite.size.height / _ppuMultiplier});
}

Rect Image::DrawRect() const {
  Rect r = rectTransform().GetRect();
  // Sliced images stretch by their borders, so aspect does not apply to them. The test for an
  // empty rectangle also keeps the aspect division below from dividing by zero.
  if (!_preserveAspect || !_sprite || _type == ImageType::Sliced || r.width <= 0 || r.height <= 0) return r;
  float spriteAspect = static_cast<float>(_sprite.size.width) / static_cast<float>(_sprite.size.height);
  float rectAspect = r.width / r.height;
  const Vector2 pivot = rectTransform().Pivot();
  // A sprite wider than the rectangle keeps the full width, and the pivot shares out the spare
  // height. A 200x100 sprite in a 100x100 rectangle is 50 high, and with pivot y 0.5 it starts 25
  // above the bottom edge.
  if (spriteAspect > rectAspect) {
    float h = r.width / spriteAspect;
    return {r.x, r.y + (r.height - h) * pivot.y, r.width, h};
  }
  float w = r.height * spriteAspect;
  return {r.x + (r.width - w) * pivot.x, r.y, w, r.height};
}

void Image::BuildMesh(UIMesh& mesh, Rect r, Rect uv, Color32 color) const {
  switch (_type) {
    case ImageType::Simple: mesh.AddQuad(r, uv, color); break;
    case ImageType::Sliced:
      if (_sprite && !_sprite.border.IsZero()) {
        BuildSliced(mesh, r, uv, color);
      } else {
        mesh.AddQuad(r, uv, color);
      }
      break;
    case ImageType::Filled: BuildFilled(mesh, r, uv, color); break;
  }
}

void Image::BuildSliced(UIMesh& mesh, Rect r, Rect uv, Color32 color) const {
  const SpriteBorder& b = _sprite.border;
  const float sw = static_cast<float>(_sprite.size.width), sh = static_cast<float>(_sprite.size.height);
  // Borders in local units (y up, so the bottom border comes first).
  const auto xs = SliceCuts(r.xMin(), r.xMax(), b.left / _ppuMultiplier, b.right / _ppuMultiplier);
  // The multiplier changes only how thick the borders are on the canvas; the uv cuts below use the
  // sprite's own pixels.
  const auto ys = SliceCuts(r.yMin(), r.yMax(), b.bottom / _ppuMultiplier, b.top / _ppuMultiplier);
  // uv y runs down: the sprite's top is uv.yMin.
  const std::array<float, 4> us{uv.xMin(), uv.xMin() + uv.width * b.left / sw, uv.xMax() - uv.width * b.right / sw,
                                uv.xMax()};
  // These fall while ys rises, so index j means the same edge in both. With uv 0..1, a height of
  // 100, a bottom border of 20 and a top border of 10 they are 1, 0.8, 0.1 and 0.
  const std::array<float, 4> vs{uv.yMax(), uv.yMax() - uv.height * b.bottom / sh, uv.yMin() + uv.height * b.top / sh,
                                uv.yMin()};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      // vs[j + 1] is the smaller value, so it is the cell's uv origin and the height stays
      // positive.
      Rect cellUv{us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
      mesh.AddQuad(cell, cellUv, color);
    }
  }
}

void Image::BuildFilled(UIMesh& mesh, Rect r, Rect uv, Color32 color) const {
  const float amount = _fillAmount;
  if (amount <= 0) return;
  if (amount >= 1) {
    mesh.AddQuad(r, uv, color);
    return;
  }
  if (_fillMethod == kw::ui::FillMethod::Horizontal) {
    // Left (Bottom = 0 stands for Left here) or Right.
    bool fromRight = _fillOrigin == kw::ui::FillOrigin::Right;
    // The rectangle and the uv are cut by the same fraction, so the fill uncovers the picture
    // instead of squeezing it.
    float w = r.width * amount, uw = uv.width * amount;
    Rect part = fromRight ? Rect{r.xMax() - w, r.y, w, r.height} : Rect{r.x, r.y, w, r.height};
    Rect partUv = fromRight ? Rect{uv.xMax() - uw, uv.y, uw, uv.height} : Rect{uv.x, uv.y, uw, uv.height};
    mesh.AddQuad(part, partUv, color);
    return;
  }
  if (_fillMethod == kw::ui::FillMethod::Vertical) {
    // Right counts as Top here; Bottom and Left both fill upwards.
    bool fromTop = _fillOrigin == kw::ui::FillOrigin::Top || _fillOrigin == kw::ui::FillOrigin::Right;
    float h = r.height * amount, vh = uv.height * amount;
    Rect part = fromTop ? Rect{r.x, r.yMax() - h, r.width, h} : Rect{r.x, r.y, r.width, h};
    Rect partUv = fromTop ? Rect{uv.x, uv.y, uv.width, vh} : Rect{uv.x, uv.yMax() - vh, uv.width, vh};
    mesh.AddQuad(part, partUv, color);
    return;
  }
  // Radial: a fan from the centre over the rectangle taken as a square, so a quarter of the
  // amount is always exactly one quadrant.
  constexpr float TwoPi = 2 * Mathf::PI;
  // Indexed by FillOrigin: Bottom, Right, Top, Left, as angles with y up. The mask keeps the index
  // within the table.
  static constexpr float startAngles[4] = {-Mathf::PI / 2, 0, Mathf::PI / 2, Mathf::PI};
  const float start = startAngles[static_cast<int>(_fillOrigin) & 3];
  const float sweep = amount * TwoPi;
  const float dir = _clockwise ? -1.0f : 1.0f;
  auto wrap = [&](float a) {
    // fmod keeps the sign of its input, so negative angles are moved up into one positive turn.
    a = std::fmod(a, TwoPi);
    return a < 0 ? a + TwoPi : a;
  };
  auto onSquare = [](float angle) {
    float dx = std::cos(angle), dy = std::sin(angle);
    // Dividing by the larger component pushes the direction out to the edge of the -1..1 square:
    // 45 degrees gives (1, 1).
    float s = 1.0f / std::max(std::fabs(dx), std::fabs(dy));
    return Vector2{dx * s, dy * s};
  };
  std::vector<std::pair<float, Vector2>> points;
  points.push_back({0.0f, onSquare(start)});
  const Vector2 corners[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  for (Vector2 c : corners) {
    // The corner's distance from the start, measured along the sweep. From Bottom, clockwise, at
    // amount 0.5, the corners (-1, -1) at 45 degrees and (-1, 1) at 135 are kept, while the
    // right-hand two at 225 and 315 lie beyond the 180 degree sweep.
    float rel = wrap((std::atan2(c.y, c.x) - start) * dir);
    if (rel > 1e-6f && rel < sweep) points.push_back({rel, c});
  }
  points.push_back({sweep, onSquare(start + dir * sweep)});
  // Corners were added in table order, not sweep order. The first and last points already stand in
  // their places, so only those between are sorted.
  std::sort(points.begin() + 1, points.end() - 1, [](auto& a, auto& b) { return a.first < b.first; });
  const Vector2 c = r.center();
  // Stretches the square onto the real rectangle and the uv, with y flipped for the uv.
  auto vertex = [&](Vector2 q) {
    Vector2 local{c.x + q.x * r.width * 0.5f, c.y + q.y * r.height * 0.5f};
    Vector2 f{(q.x + 1) * 0.5f, (q.y + 1) * 0.5f};
    return mesh.AddVertex(local, {uv.x + f.x * uv.width, uv.y + (1 - f.y) * uv.height}, color);
  };
  int centre = vertex({0, 0});
  int prev = vertex(points[0].second);
  for (size_t i = 1; i < points.size(); ++i) {
    int next = vertex(points[i].second);
    mesh.AddTriangle(centre, prev, next);
    prev = next;
  }
}

void Image::Draw(const UIDrawContext& ctx) {
  Color color = DrawColor();
  if (color.a <= 0) return;
  const kw::Material& m = Material();
  Rect r = DrawRect();
  _mesh.Clear();
  if (!_sprite) {
    // A plain coloured shape: the materials apply to the colour itself.
    Color c = color;
    if (m.GetKind() == kw::Material::Kind::Grayscale) c = Desaturate(c, 1);
    // The flash colour takes the image's own alpha, so a flash does not change how transparent the
    // shape is.
    if (m.GetKind() == kw::Material::Kind::Flash && m.FlashAmount() > 0)
      c = Color::Lerp(c, m.FlashColor().WithAlpha(c.a), m.FlashAmount());
    BuildMesh(_mesh, r, {0, 0, 1, 1}, c);
    _mesh.Submit(ctx, kNoTexture);
    return;
  }
  // One pass: a flash draws a tinted copy of the picture (sprite_look.h).
  const SpriteLook look = LookOf(ctx.batch.Device(), _sprite, m, color);
  if (look.texture == kNoTexture) return;
  BuildMesh(_mesh, r, look.uv, look.color);
  _mesh.Submit(ctx, look.texture);
}

}  // namespace kw::ui
