#include "world/parallax_layers.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/ortho_view.h"
#include "platform/render/render_system.h"
#include "platform/sprite/sprite_batch.h"
#include "platform/time/time.h"

namespace kw {

void ParallaxLayers::OnEnable() { gameObject().engine().System<RenderSystem>().Register(*this); }
void ParallaxLayers::OnDisable() { gameObject().engine().System<RenderSystem>().Unregister(*this); }
void ParallaxLayers::Update() { _time += Time::DeltaTime(); }

void ParallaxLayers::SubmitDraws(SpriteBatch& batch, const OrthoView& view) {
  const Rect visible = view.WorldRect();
  // A little beyond the view, so an edge never shows while the view moves within a frame.
  const float margin = 0.05f;
  for (const ParallaxLayer& layer : _layers) {
    const Color color = layer.color * _tint;
    if (!layer.sprite || color.a <= 0) continue;
    // An open edge of the band is the view's edge: the picture stretches to it.
    const float bottom = std::isfinite(layer.bottomY) ? layer.bottomY : visible.yMin() - margin;
    const float top = std::isfinite(layer.topY) ? layer.topY : visible.yMax() + margin;
    if (top <= bottom || top < visible.yMin() || bottom > visible.yMax()) continue;

    float start, width;
    int count;
    if (layer.tileWidth > 0) {
      width = layer.tileWidth;
      const float origin = view.position.x * layer.parallax + layer.offsetX +
                           static_cast<float>(std::fmod(_time * layer.driftSpeed, 1e5));
      if (layer.repeat) {
        const float k = std::floor((visible.xMin() - margin - origin) / width);
        start = origin + k * width;
        count = static_cast<int>(std::ceil((visible.xMax() + margin - start) / width));
      } else {
        start = origin - width / 2;
        count = 1;
      }
    } else {
      start = visible.xMin() - margin;
      width = visible.width + 2 * margin;
      count = 1;
    }
    for (int i = 0; i < count; ++i) {
      const float x0 = start + i * width, x1 = x0 + width;
      SpriteDrawItem item;
      item.sprite = &layer.sprite;
      // Corners show the sprite's top-left, top-right, bottom-right and bottom-left texels; a
      // flip swaps which corner shows which.
      const float xl = layer.flipX ? x1 : x0, xr = layer.flipX ? x0 : x1;
      const float yt = layer.flipY ? bottom : top, yb = layer.flipY ? top : bottom;
      item.corners[0] = {xl, yt};
      item.corners[1] = {xr, yt};
      item.corners[2] = {xr, yb};
      item.corners[3] = {xl, yb};
      item.color = color;
      item.sortingOrder = layer.sortingOrder;
      item.sortY = 0;
      batch.Add(item);
    }
  }
}

}  // namespace kw
