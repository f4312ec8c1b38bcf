#pragma once
// The house advert's painted posters: one recruiting poster per country of the content, a
// soldier of that country charging out of a sunburst under its flag, on aged paper with a text
// column on the right that the advert screen writes into.
//
// Each poster is a recipe painted on first use of its country (interface art, one canvas unit to
// a logical pixel) and kept for the rest of the process.
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/sprite/sprite.h"

namespace kw {

// The poster's logical size and where its parts lie, in poster pixels from the top-left.
struct HouseAdPosterLayout {
  static constexpr float Width = 1500, Height = 860;
  static constexpr Rect Picture{44, 44, 800, 772};          // the painted scene
  static constexpr Rect Column{880, 44, 576, 772};          // the text column
  static constexpr Rect HeaderBand{880, 44, 576, 150};      // the coloured band at its top
  static constexpr Rect CallToAction{920, 690, 496, 96};    // the plaque at its foot
};

// The poster's colours for a country: the band and sunburst, the ink and the paper. Its flag is
// the country's own (menus/art/country_flag.h), as on the campaign cards.
struct HouseAdPalette {
  Color accent, accentLight, ink, paper;
};
const HouseAdPalette& HouseAdPaletteOf(std::string_view country);

Sprite HouseAdPoster(std::string_view country);

// Posters painted so far, for tests and diagnostics.
int PaintedHouseAdPosters();

}  // namespace kw
