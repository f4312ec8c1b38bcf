#pragma once
// Pictures that follow the view: the sky and far land behind the field, fog banks and haze in
// front of it, the lightning's flash. Each layer repeats its picture across the view's width,
// slides with the camera by its parallax (1: fixed to the screen, 0: fixed to the world) and
// drifts with the wind; its height is a band of world y, cut to the view. Positions are taken
// from the view being drawn, so the layers never lag behind the camera or its shake.
#include <limits>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/world_drawable.h"
#include "platform/sprite/sprite.h"

namespace kw {

struct ParallaxLayer {
  Sprite sprite;
  Color color = Color::white();
  int sortingOrder = 0;
  // World y of the band's bottom and top; the infinities stand for the view's edges.
  float bottomY = -std::numeric_limits<float>::infinity();
  float topY = std::numeric_limits<float>::infinity();
  // World width of one repeat of the picture; 0 stretches one copy over the view's width.
  float tileWidth = 0;
  float parallax = 1;
  // World units per second, to the right for positive values; runs on game time.
  float driftSpeed = 0;
  float offsetX = 0;
  // false: one copy, centred where the first repeat would start (a moon, a bolt).
  bool repeat = true;
  bool flipX = false, flipY = false;
};

class ParallaxLayers final : public Component, public WorldDrawable {
 public:
  ParallaxLayer& Add(const ParallaxLayer& layer) { return _layers.emplace_back(layer); }
  std::vector<ParallaxLayer>& Layers() { return _layers; }
  const std::vector<ParallaxLayer>& Layers() const { return _layers; }
  // Multiplies every layer's colour (fading a whole overlay in or out).
  Color Tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }

  void SubmitDraws(SpriteBatch& batch, const OrthoView& view) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::vector<ParallaxLayer> _layers;
  Color _tint = Color::white();
  double _time = 0;
};

}  // namespace kw
