#pragma once
// A sprite: a picture of an atlas with a pivot and a pixels-per-unit scale. A small value;
// copies share the atlas slot the picture lives in.
//
// Sizes are logical pixels, the ones the art was authored in: world size is size over
// pixelsPerUnit, and UI images measure borders and native sizes in them. Where the pixels are
// is the slot's business: atlases paint recipes at the scale the screen needs and move them
// when they repaint, so a sprite handed out before a repaint shows the new pixels (Resolve()).
#include <array>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/image.h"

namespace kw {

class AtlasPage;
class AtlasStore;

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

// Where one atlas picture's pixels are now. Owned by its atlas; sprites point at it, and it
// outlives every sprite that does. Read it through Sprite::Resolve(), which paints it first
// when it has not been painted at the scale in force.
struct SpriteSlot {
  std::shared_ptr<AtlasPage> page;  // null until painted
  PixelRect rect;                   // on the page, in its pixels (origin top-left)
  uint32_t generation = 0;          // the atlas's paint generation the pixels belong to
  AtlasStore* store = nullptr;
  uint32_t entry = 0;
  // Tinted copies of the picture made for flashes (sprite_look.h); freed with the atlas.
  struct Tinted {
    uint64_t device = 0;
    uint64_t look = 0;
    uint32_t generation = 0;
    uint32_t id = 0;
  };
  mutable std::vector<Tinted> tinted;
};

struct Sprite {
  std::shared_ptr<const SpriteSlot> slot;
  PixelSize size;                // logical pixels
  Vector2 pivot{0.5f, 0.5f};     // normalised within the picture, (0, 0) its bottom-left, y up
  float pixelsPerUnit = 100;     // logical pixels per world unit
  SpriteBorder border;           // logical pixels

  explicit operator bool() const { return slot != nullptr && size.width > 0 && size.height > 0; }
  bool operator==(const Sprite& o) const {
    return slot == o.slot && size == o.size && pivot == o.pivot && pixelsPerUnit == o.pixelsPerUnit;
  }

  // Size in world units.
  Vector2 WorldSize() const { return {size.width / pixelsPerUnit, size.height / pixelsPerUnit}; }
  // The corner offsets from the pivot in world units, y up: (xMin, yMin) to (xMax, yMax).
  Rect LocalRect() const {
    Vector2 s = WorldSize();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
  }

  // The slot with its pixels painted at the scale in force (or still the previous scale's while
  // a repaint runs in the background). Only on the thread that draws. Empty sprite: null.
  const SpriteSlot* Resolve() const;
  // The page the pixels are on, and their region in normalised page coordinates (y down, like
  // textures); both resolve first.
  const AtlasPage* Page() const;
  Rect Uv() const;
};

}  // namespace kw
