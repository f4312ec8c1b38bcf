#pragma once
// The orthographic mapping between the world (units, y up) and the output (pixels, y down):
// orthographic size is half the view's height in world units; the width follows the aspect.
#include "platform/core/math.h"
#include "platform/render/image.h"

namespace kw {

struct OrthoView {
  Vector2 position;  // world point at the centre of the output
  float orthographicSize = 5;
  PixelSize output{1280, 720};

  float Aspect() const { return output.height > 0 ? static_cast<float>(output.width) / output.height : 1.0f; }
  float PixelsPerUnit() const { return orthographicSize > 0 ? output.height / (2 * orthographicSize) : 1.0f; }
  // The visible world area.
  Rect WorldRect() const {
    float h = 2 * orthographicSize, w = h * Aspect();
    return {position.x - w / 2, position.y - h / 2, w, h};
  }
  Vector2 WorldToScreen(Vector2 world) const {
    float ppu = PixelsPerUnit();
    return {(world.x - position.x) * ppu + output.width * 0.5f, output.height * 0.5f - (world.y - position.y) * ppu};
  }
  Vector2 ScreenToWorld(Vector2 screen) const {
    float ppu = PixelsPerUnit();
    return {(screen.x - output.width * 0.5f) / ppu + position.x, (output.height * 0.5f - screen.y) / ppu + position.y};
  }
};

}  // namespace kw
