#pragma once
// What tells the armies apart: per country the uniform's hue, its cut and the headgear. Warm
// khaki and olive against cool field grey and horizon blue, and never colour alone: the headgear
// and the cut (a long coat, tall boots) differ as well.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace kw::art {

enum class Headgear {
  FlatHelmet,    // a wide flat brim around a shallow dome
  CrestedHelmet, // a round dome with a ridge on top and small peaks front and back
  SlouchHat,     // a felt hat, the brim pinned up at the back
  DeepHelmet,    // a deep bowl with a visor and a flared neck guard
  WrappedHelmet, // a tall cloth-wrapped dome without a brim
  PlumedHat,     // a round brimmed hat with a plume of dark feathers swept back
};

enum class TankShape { Rhomboid, Turret, Box };

struct Look {
  std::string country;
  Color tunic, trousers, legs, boots, skin, hat, hatTrim, leather, webbing, pack, metal;
  Headgear headgear = Headgear::FlatHelmet;
  bool longCoat = false;   // the coat reaches the knees
  bool tallBoots = false;  // boots to the knee instead of puttees
  bool bandolier = false;  // a leather bandolier across the chest
  TankShape tank = TankShape::Rhomboid;
};

// The look of a country of the content ("aldmark", "verenne", ...). An unknown country gets a
// neutral grey look and a warning in the log.
const Look& CountryLook(std::string_view country);

// Every country with a look of its own, in a fixed order.
const std::vector<std::string>& SoldierCountries();

}  // namespace kw::art
