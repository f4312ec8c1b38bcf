#pragma once
// What the kit's painted pictures and the menus' are made with: a named recipe, an atlas of them
// painted for the screen canvas, a fixed little number stream, and two shapes that recur (a soft
// glow, a five-pointed star).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/painter.h"
#include "platform/sprite/sprite_atlas.h"

namespace kw::paint_parts {

struct Recipe {
  std::string name;
  PixelSize size;
  PaintRecipe paint;
  SpriteSettings settings;
};

// Interface art: painted for the screen canvas, so it reaches the screen 1:1.
SpriteAtlas BuildCanvasAtlas(const std::vector<Recipe>& recipes);

// A small fixed pseudo-random sequence, so a picture is the same every time it is painted.
class ArtRandom {
 public:
  explicit ArtRandom(uint32_t seed) : _state(seed * 2654435761u + 1) {}
  float Next() {  // 0..1
    _state = _state * 1664525u + 1013904223u;
    return static_cast<float>((_state >> 8) & 0xFFFFFF) / static_cast<float>(0x1000000);
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

 private:
  uint32_t _state;
};

// A soft round blot: rings of faint colour, for glows, smoke and haze.
void SoftBlot(Painter& p, Vector2 centre, float radius, Color color, int rings = 10);
// A five-pointed star.
void Star(Painter& p, Vector2 centre, float outer, float inner, const Paint& paint, float turnDegrees = 0);

}  // namespace kw::paint_parts
