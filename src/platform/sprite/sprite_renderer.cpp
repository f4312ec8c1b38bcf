/*
 * Places a sprite in the world and hands it to the batch as one draw item. Enabling registers the
 * renderer with the render system and disabling takes it out again. WorldCorners does the geometry
 * for both WorldBounds and SubmitDraws, so flips and rotation affect the two alike.
 */
#include "platform/sprite/sprite_renderer.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/render_system.h"
#include "platform/sprite/sprite_batch.h"

namespace kw {

void SpriteRenderer::OnEnable() { gameObject().engine().System<RenderSystem>().Register(*this); }
void SpriteRenderer::OnDisable() { gameObject().engine().System<RenderSystem>().Unregister(*this); }

void SpriteRenderer::WorldCorners(Vector2 out[4]) const {
  Rect r = _sprite.LocalRect();
  // A flip mirrors the picture about the pivot.
  float left = r.xMin(), right = r.xMax(), bottom = r.yMin(), top = r.yMax();
  // With x from -0.25 to 0.75, a flip gives left 0.25 and right -0.75. The corner order stays the
  // same, which is what mirrors the picture.
  if (_flipX) left = -left, right = -right;
  if (_flipY) bottom = -bottom, top = -top;
  const Affine2D m = transform().WorldAffine2D();
  out[0] = m.Apply({left, top});
  out[1] = m.Apply({right, top});
  out[2] = m.Apply({right, bottom});
  out[3] = m.Apply({left, bottom});
}

Bounds SpriteRenderer::WorldBounds() const {
  Vector3 p = transform().Position();
  if (!_sprite) return {p, {}};
  Vector2 c[4];
  WorldCorners(c);
  Vector2 mn = c[0], mx = c[0];
  for (const Vector2& v : c) {
    mn = {std::min(mn.x, v.x), std::min(mn.y, v.y)};
    mx = {std::max(mx.x, v.x), std::max(mx.y, v.y)};
  }
  return Bounds::FromMinMax({mn.x, mn.y, p.z}, {mx.x, mx.y, p.z});
}

void SpriteRenderer::SubmitDraws(SpriteBatch& batch, const OrthoView&) {
  if (!_sprite || _color.a <= 0) return;
  SpriteDrawItem item;
  // The item points at this renderer's own sprite instead of holding a copy.
  item.sprite = &_sprite;
  WorldCorners(item.corners);
  // The offset shifts the drawn corners alone; sortY and WorldBounds keep using the unshifted
  // transform.
  const Vector2 offset = batch.DrawOffset(transform());
  if (offset != Vector2{})
    for (Vector2& c : item.corners) c = c + offset;
  item.color = _color;
  item.material = _material;
  item.sortingOrder = _sortingOrder;
  item.sortY = transform().Position().y;
  batch.Add(item);
}

}  // namespace kw
