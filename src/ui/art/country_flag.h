#pragma once
// A country's flag and the charges on it: the one picture of the flag wherever it shows (the
// campaign cards and medals, the house advert's poster). Countries the art does not know get
// colours of their own, the same every time.
#include <string>
#include <string_view>

#include "platform/render/painter.h"

namespace kw {

class CampaignData;

// A campaign's country, the id in its flag's name: "flag/aldmark" -> "aldmark".
std::string CampaignCountry(const CampaignData& campaign);

namespace flag_art {

enum class FlagDesign { Crowned, Diagonal, Dominion, Tower, Saltire, Plain };

struct CountryColours {
  FlagDesign design;
  Color main, second, third;
};

CountryColours CountryColoursOf(std::string_view country);

// The cloth's own size on the campaign cards; other pictures of it keep these proportions.
inline constexpr float FlagWidth = 368, FlagHeight = 216;

// The flag's cloth filling `r`: its fields and charges, flat, without light or shade.
void PaintCountryFlag(Painter& p, std::string_view country, Rect r);

// The charges, also on the campaigns' emblems.
void Crown(Painter& p, Vector2 base, float width, Color color);
void RisingSun(Painter& p, Vector2 centre, float radius, Color color);
void Tower(Painter& p, Vector2 base, float height, Color color, Color gate);
// A diagonal cross over all of `r`, its arms `arm` wide.
void Saltire(Painter& p, Rect r, float arm, Color color);

inline const Color Gold = Color::Hex(0xE2B33F);
inline const Color Cloth = Color::Hex(0xEDE5D0);

}  // namespace flag_art
}  // namespace kw
