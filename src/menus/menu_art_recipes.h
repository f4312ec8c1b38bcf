#pragma once
// The paint recipes behind menu_art.h, one family per file, and the small drawing helpers they
// share. Internal to the menus' art and the house advert's poster, which prints their star.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/painter.h"
#include "platform/sprite/sprite_atlas.h"

namespace kw::menu_paint {

struct Recipe {
  std::string name;
  PixelSize size;
  PaintRecipe paint;
  SpriteSettings settings;
};

std::vector<Recipe> TitleRecipes();  // title_art.cpp
std::vector<Recipe> IconRecipes();   // menu_icons.cpp
// Flag, emblem and one medal per chapter (named "flag", "emblem", "medal/<n>", n from 1).
std::vector<Recipe> CampaignRecipes(std::string_view country, int chapterCount);  // country_art.cpp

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

}  // namespace kw::menu_paint
