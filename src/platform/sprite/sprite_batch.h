#pragma once
// Collects the sprites of a frame, puts them in draw order and sends them to a device in as
// few draw calls as their textures and materials allow.
//
// Draw order: sorting order ascending; within one order, higher world y first (behind), then
// submission order. Each sprite is one quad of its look (sprite_look.h): a page variant, or a
// tinted copy for a flash.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/ortho_view.h"
#include "platform/render/render_device.h"
#include "platform/sprite/sprite.h"
#include "platform/sprite/sprite_atlas.h"

namespace kw {

struct SpriteDrawItem {
  const Sprite* sprite = nullptr;  // must outlive the Draw call
  // World corners showing the sprite's top-left, top-right, bottom-right and bottom-left texels.
  Vector2 corners[4];
  Color color = Color::white();
  Material material;
  int sortingOrder = 0;
  float sortY = 0;  // world y of the object
};

class Transform;

class SpriteBatch {
 public:
  // Where an object is drawn relative to where its transform is, for everything drawn from it
  // (bodies moved in fixed steps are drawn between their last two steps). Drawables add
  // DrawOffset(transform) to their world corners; unset, it is the transform's own
  // (Transform::DrawOffset, which the physics keeps for bodies).
  using DrawOffsetFn = std::function<Vector2(const Transform&)>;
  void SetDrawOffset(DrawOffsetFn fn) { _drawOffset = std::move(fn); }
  Vector2 DrawOffset(const Transform& transform) const;

  void Clear() { _items.clear(); }
  void Add(const SpriteDrawItem& item) { _items.push_back(item); }
  size_t Count() const { return _items.size(); }

  // Sorts and draws everything added since Clear. desaturation is the active screen grade's.
  void Draw(RenderDevice& device, const OrthoView& view, float desaturation = 0);

  // The submission indices of the items in draw order, as the last Draw used them.
  const std::vector<uint32_t>& LastOrder() const { return _order; }

 private:
  void Flush(RenderDevice& device);
  void Emit(RenderDevice& device, TextureId texture, BlendMode blend, const Vector2 screen[4], Rect uv,
            Color32 color);

  DrawOffsetFn _drawOffset;
  std::vector<SpriteDrawItem> _items;
  std::vector<uint32_t> _order;
  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
  TextureId _batchTexture = kNoTexture;
  BlendMode _batchBlend = BlendMode::Alpha;
};

// A colour moved toward its luminance, as the grade's desaturation moves the sprites.
Color Desaturate(Color c, float amount);

// One sprite region drawn at once with its material, for the UI, which keeps its own order.
// screen: output-pixel corners showing uv's top-left, top-right, bottom-right, bottom-left.
void DrawSpriteQuad(RenderDevice& device, const Sprite& sprite, const Vector2 screen[4], Rect uv, Color color,
                    const Material& material = Material::Default());

// A sprite stretched over a screen rectangle by its nine-slice borders: corners keep their
// pixel size (times borderScale), edges stretch one way, the centre both. Without borders, one
// piece. Pieces of no size are left out.
struct SpriteQuad {
  Vector2 corners[4];  // TL, TR, BR, BL in output pixels
  Rect uv;
};
std::vector<SpriteQuad> NineSliceQuads(const Sprite& sprite, Rect screenRect, float borderScale = 1);

}  // namespace kw
