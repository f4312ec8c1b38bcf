/*
 * Keeps one fixed table of country looks, built on first use and then searched by name. BuildLooks
 * fills it through Make, which takes the colours; the cut flags and the tank shape are set on the
 * result afterwards. Looks holds the table in a function-local static, and both CountryLook and
 * SoldierCountries read it there, so a country added to BuildLooks appears in both.
 */
#include "units/art/soldier_look.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace kw::art {

namespace {

// The ten colours are adjacent arguments of one type, so two swapped ones still compile. Skin
// comes last here although Look declares it after boots. What isn't passed keeps Look's defaults:
// no long coat, no tall boots, no bandolier, a Rhomboid tank. The metal is the same for all looks.
Look Make(std::string country, Headgear headgear, uint32_t tunic, uint32_t trousers, uint32_t legs, uint32_t boots,
          uint32_t hat, uint32_t hatTrim, uint32_t leather, uint32_t webbing, uint32_t pack, uint32_t skin) {
  Look l;
  l.country = std::move(country);
  l.headgear = headgear;
  l.tunic = Color::Hex(tunic);
  l.trousers = Color::Hex(trousers);
  l.legs = Color::Hex(legs);
  l.boots = Color::Hex(boots);
  l.hat = Color::Hex(hat);
  l.hatTrim = Color::Hex(hatTrim);
  l.leather = Color::Hex(leather);
  l.webbing = Color::Hex(webbing);
  l.pack = Color::Hex(pack);
  l.skin = Color::Hex(skin);
  l.metal = Color::Hex(0x34363A);
  return l;
}

// The order of the push_back calls is the order SoldierCountries reports.
std::vector<Look> BuildLooks() {
  std::vector<Look> looks;
  // Warm khaki, the flat helmet, puttees.
  looks.push_back(Make("aldmark", Headgear::FlatHelmet, 0x8C7B4B, 0x847346, 0x76673F, 0x4A3523, 0x5E6340, 0x474B30,
                       0x5B3F26, 0xB4A77C, 0x8F835A, 0xDCB48E));
  // Horizon blue, the crested helmet, the long coat.
  Look verenne = Make("verenne", Headgear::CrestedHelmet, 0x87A0C2, 0x6C81A3, 0x5F7194, 0x2E2620, 0x7A90B0, 0x5B6E8C,
                      0x4A3424, 0x5E4630, 0x6D7B8E, 0xD8AE88);
  verenne.longCoat = true;
  verenne.tank = TankShape::Turret;
  looks.push_back(verenne);
  // Sand khaki, the slouch hat, a leather bandolier.
  Look carrow = Make("carrow", Headgear::SlouchHat, 0xAE955F, 0x9E8856, 0x8E7A4F, 0x5A3E27, 0x8A6E4B, 0x3E2E20,
                     0x6A4528, 0xC2B184, 0x9A8A62, 0xCF9F74);
  carrow.bandolier = true;
  looks.push_back(carrow);
  // Cool field grey, the deep helmet, tall black boots.
  Look ostvald = Make("ostvald", Headgear::DeepHelmet, 0x68716C, 0x5A625F, 0x1F1D1B, 0x1F1D1B, 0x525A57, 0x3E4543,
                      0x24201C, 0x2E2924, 0x6E5F47, 0xDDB590);
  // The legs and boots colours above are both 0x1F1D1B, to go with boots that reach the knee.
  ostvald.tallBoots = true;
  ostvald.tank = TankShape::Box;
  looks.push_back(ostvald);
  // Olive drab, the wrapped cloth helmet, a cloth bandolier.
  Look sarkan = Make("sarkan", Headgear::WrappedHelmet, 0x6B6A3F, 0x626037, 0x5A5733, 0x3D2C1E, 0xB0A372, 0x857A52,
                     0x4B3621, 0x968759, 0x6A6040, 0xC4946A);
  sarkan.bandolier = true;
  sarkan.tank = TankShape::Box;
  looks.push_back(sarkan);
  // Grey-green with a warm cast, the plumed hat.
  Look liria = Make("liria", Headgear::PlumedHat, 0x83826A, 0x77775E, 0x6A6A52, 0x3A2B1F, 0x4D5140, 0x1F2520, 0x4E3A26,
                    0x9C9272, 0x75705A, 0xD8AC84);
  liria.tank = TankShape::Turret;
  looks.push_back(liria);
  return looks;
}

// The table is const once built, so references into it stay valid until the program exits.
const std::vector<Look>& Looks() {
  static const std::vector<Look> looks = BuildLooks();
  return looks;
}

}  // namespace

// The name must match exactly, including case. A miss logs its warning on every call, not just the
// first.
const Look& CountryLook(std::string_view country) {
  const auto& looks = Looks();
  auto it = std::find_if(looks.begin(), looks.end(), [&](const Look& l) { return l.country == country; });
  if (it != looks.end()) return *it;
  // Kept out of the table, so SoldierCountries doesn't list it; its country name is empty.
  static const Look neutral = [] {
    Look l = Make("", Headgear::FlatHelmet, 0x7A7A74, 0x6E6E68, 0x62625C, 0x2E2B28, 0x5A5A56, 0x45453F, 0x3B332B,
                  0x8E8A80, 0x6E6A60, 0xD8B08A);
    return l;
  }();
  spdlog::warn("no soldier look for country '{}'", country);
  return neutral;
}

const std::vector<std::string>& SoldierCountries() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const Look& l : Looks()) n.push_back(l.country);
    return n;
  }();
  return names;
}

}  // namespace kw::art
