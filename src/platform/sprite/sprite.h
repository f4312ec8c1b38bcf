#pragma once
#include <array>
// A sprite: a region of an atlas page with a pivot and a pixels-per-unit scale. A small value;
// copying one shares its page.
#include <memory>

#include "platform/core/math.h"
#include "platform/render/image.h"

namespace kw {

class AtlasPage;

// Nine-slice borders in pixels, for UI images that stretch without distorting their corners.
// The four cuts of a nine-sliced span from lo to hi: the two borders, shrunk together when the
// span is shorter than both.
inline std::array<float, 4> SliceCuts(float lo, float hi, float startBorder, float endBorder) {
  const float length = hi - lo;
  if (startBorder + endBorder > length && startBorder + endBorder > 0) {
    const float k = length / (startBorder + endBorder);
    startBorder *= k;
    endBorder *= k;
  }
  return {lo, lo + startBorder, hi - endBorder, hi};
}

struct SpriteBorder {
  int left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
  constexpr bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
  std::shared_ptr<const AtlasPage> page;
  PixelRect rect;                // on the page, pixels, origin top-left
  Vector2 pivot{0.5f, 0.5f};     // normalised within the rect, (0, 0) its bottom-left, y up
  float pixelsPerUnit = 100;
  SpriteBorder border;

  explicit operator bool() const { return page != nullptr && rect.width > 0 && rect.height > 0; }
  bool operator==(const Sprite& o) const { return page == o.page && rect == o.rect && pivot == o.pivot; }

  // Size in world units.
  Vector2 WorldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
  // The corner offsets from the pivot in world units, y up: (xMin, yMin) to (xMax, yMax).
  Rect LocalRect() const {
    Vector2 size = WorldSize();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  }
  // The region in normalised page coordinates (y down, like textures).
  Rect Uv() const;
};

}  // namespace kw
