/*
 * Draws a frame's sprites in order with few draw calls, and gives the UI single quads and
 * nine-slice pieces. Draw sorts indices, projects each item's corners, skips what is off screen
 * and asks LookOf for the texture, region and colour. Emit appends quads to shared buffers and
 * flushes them whenever the texture or blend changes, so only neighbours in draw order can share a
 * call.
 */
#include "platform/sprite/sprite_batch.h"

#include <algorithm>
#include <numeric>

#include "platform/core/transform.h"
#include "platform/render/draw_helpers.h"
#include "platform/sprite/sprite_atlas.h"
#include "platform/sprite/sprite_look.h"

namespace kw {

// A function that was set replaces the transform's own offset; the two are not added.
Vector2 SpriteBatch::DrawOffset(const Transform& transform) const {
  return _drawOffset ? _drawOffset(transform) : transform.DrawOffset();
}

// Alpha is kept. Pure red has luminance 0.299, so an amount of 0.5 gives about (0.65, 0.15, 0.15).
Color Desaturate(Color c, float amount) {
  float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  float t = Mathf::Clamp01(amount);
  return {c.r + (l - c.r) * t, c.g + (l - c.g) * t, c.b + (l - c.b) * t, c.a};
}

void DrawSpriteQuad(RenderDevice& device, const Sprite& sprite, const Vector2 screen[4], Rect uv, Color color,
                    const Material& material) {
  if (!sprite || color.a <= 0) return;
  SpriteLook look = LookOf(device, sprite, material, color);
  if (look.texture == kNoTexture) return;
  // uv is given on the sprite's page; a tinted copy is the sprite's region alone.
  if (look.uv != sprite.Uv()) {
    const Rect page = sprite.Uv();
    // Rescales from the page region to the look's region. If the sprite spans x 0.2 to 0.6 on the
    // page and uv covers 0.2 to 0.4, a copy spanning 0 to 1 is read from 0 to 0.5.
    uv = {(uv.x - page.x) / page.width * look.uv.width + look.uv.x, (uv.y - page.y) / page.height * look.uv.height + look.uv.y,
          uv.width / page.width * look.uv.width, uv.height / page.height * look.uv.height};
  }
  DrawQuad(device, look.texture, screen, uv, look.color);
}

std::vector<SpriteQuad> NineSliceQuads(const Sprite& sprite, Rect r, float scale) {
  std::vector<SpriteQuad> out;
  Rect uv = sprite.Uv();
  // An empty sprite also leaves here, before its size is used as a divisor.
  if (sprite.border.IsZero() || !sprite) {
    out.push_back({{{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}}, uv});
    return out;
  }
  const SpriteBorder& b = sprite.border;
  float w = static_cast<float>(sprite.size.width), h = static_cast<float>(sprite.size.height);
  // Screen columns and rows (y down, so the top border comes first).
  const auto xs = SliceCuts(r.xMin(), r.xMax(), b.left * scale, b.right * scale);
  // The scale changes only the cuts on screen; the texture cuts below use the plain borders, so
  // corners are resized, not cropped.
  const auto ys = SliceCuts(r.yMin(), r.yMax(), b.top * scale, b.bottom * scale);
  const float us[4] = {uv.xMin(), uv.xMin() + uv.width * b.left / w, uv.xMax() - uv.width * b.right / w, uv.xMax()};
  const float vs[4] = {uv.yMin(), uv.yMin() + uv.height * b.top / h, uv.yMax() - uv.height * b.bottom / h, uv.yMax()};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Borders of 20 and 40 in a span of 30 shrink to 10 and 20, which leaves a middle of no size
      // to skip.
      if (xs[col + 1] - xs[col] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
      SpriteQuad q{{{xs[col], ys[row]}, {xs[col + 1], ys[row]}, {xs[col + 1], ys[row + 1]}, {xs[col], ys[row + 1]}},
                   {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}};
      out.push_back(q);
    }
  }
  return out;
}

void SpriteBatch::Flush(RenderDevice& device) {
  if (!_indices.empty()) device.DrawTriangles(_batchTexture, _vertices, _indices, _batchBlend);
  _vertices.clear();
  _indices.clear();
}

void SpriteBatch::Emit(RenderDevice& device, TextureId texture, BlendMode blend, const Vector2 screen[4], Rect uv,
                       Color32 color) {
  if (texture != _batchTexture || blend != _batchBlend) {
    // The waiting quads belong to the old texture and blend, so they must go out before these are
    // replaced.
    Flush(device);
    _batchTexture = texture;
    _batchBlend = blend;
  }
  AppendQuad(_vertices, _indices, screen, uv, color);
}

void SpriteBatch::Draw(RenderDevice& device, const OrthoView& view, float desaturation) {
  _order.resize(_items.size());
  // Starting from submission order lets the stable sort keep it for ties.
  std::iota(_order.begin(), _order.end(), 0u);
  std::stable_sort(_order.begin(), _order.end(), [this](uint32_t a, uint32_t b) {
    const SpriteDrawItem& x = _items[a];
    const SpriteDrawItem& y = _items[b];
    if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
    // At equal order, y 3 is drawn before y 1, which then covers it.
    return x.sortY > y.sortY;
  });

  const float w = static_cast<float>(view.output.width), h = static_cast<float>(view.output.height);
  for (uint32_t index : _order) {
    const SpriteDrawItem& item = _items[index];
    if (!item.sprite || !*item.sprite || item.color.a <= 0) continue;
    Vector2 screen[4];
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (int i = 0; i < 4; ++i) {
      screen[i] = view.WorldToScreen(item.corners[i]);
      minX = std::min(minX, screen[i].x);
      maxX = std::max(maxX, screen[i].x);
      minY = std::min(minY, screen[i].y);
      maxY = std::max(maxY, screen[i].y);
    }
    // Tests the box around the corners, so a rotated quad may pass though none of it shows.
    if (maxX < 0 || maxY < 0 || minX > w || minY > h) continue;

    const SpriteLook look = LookOf(device, *item.sprite, item.material, item.color, desaturation);
    if (look.texture != kNoTexture) Emit(device, look.texture, BlendMode::Alpha, screen, look.uv, look.color);
  }
  // The last run is still in the buffers, since Emit flushes only on a change.
  Flush(device);
}

}  // namespace kw
