#include "platform/sprite/sprite_batch.h"

#include <algorithm>
#include <numeric>

#include "platform/render/draw_helpers.h"
#include "platform/sprite/sprite_atlas.h"

namespace kw {

Color Desaturate(Color c, float amount) {
  float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  float t = Mathf::Clamp01(amount);
  return {c.r + (l - c.r) * t, c.g + (l - c.g) * t, c.b + (l - c.b) * t, c.a};
}

void SpriteBatch::Flush(RenderDevice& device) {
  if (!_indices.empty()) device.DrawTriangles(_batchTexture, _vertices, _indices, _batchBlend);
  _vertices.clear();
  _indices.clear();
}

void SpriteBatch::Emit(RenderDevice& device, TextureId texture, BlendMode blend, const Vector2 screen[4], Rect uv,
                       Color32 color) {
  if (texture != _batchTexture || blend != _batchBlend) {
    Flush(device);
    _batchTexture = texture;
    _batchBlend = blend;
  }
  AppendQuad(_vertices, _indices, screen, uv, color);
}

void SpriteBatch::Draw(RenderDevice& device, const OrthoView& view, float desaturation) {
  _order.resize(_items.size());
  std::iota(_order.begin(), _order.end(), 0u);
  std::stable_sort(_order.begin(), _order.end(), [this](uint32_t a, uint32_t b) {
    const SpriteDrawItem& x = _items[a];
    const SpriteDrawItem& y = _items[b];
    if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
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
    if (maxX < 0 || maxY < 0 || minX > w || minY > h) continue;

    const AtlasPage& page = *item.sprite->page;
    Rect uv = item.sprite->Uv();
    const Material& m = item.material;
    Color tint = desaturation > 0 ? Desaturate(item.color, desaturation) : item.color;
    SpriteVariant base = m.GetKind() == Material::Kind::Grayscale ? SpriteVariant::Grayscale : SpriteVariant::Normal;
    TextureId baseTexture = page.Texture(device, base, desaturation);
    if (m.GetKind() != Material::Kind::Flash || m.FlashAmount() <= 0) {
      Emit(device, baseTexture, BlendMode::Alpha, screen, uv, tint);
      continue;
    }
    float a = m.FlashAmount();
    Color flash = Desaturate(m.FlashColor(), desaturation);
    Emit(device, baseTexture, BlendMode::Alpha, screen, uv, Color(tint.r * (1 - a), tint.g * (1 - a), tint.b * (1 - a), tint.a));
    Emit(device, page.Texture(device, SpriteVariant::Silhouette), BlendMode::Additive, screen, uv,
         Color(flash.r * a, flash.g * a, flash.b * a, tint.a));
  }
  Flush(device);
}

}  // namespace kw
