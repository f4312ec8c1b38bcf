#include "menus/unit_menu_art.h"

#include "content/unit_data.h"
#include "showcase/ui_showcase_art.h"

namespace kw {

UnitArtKey UnitArtKeyOf(const UnitData& unit) {
  // "unit/<country>/<kind>"
  const std::string& name = unit.UnitPrefab();
  auto first = name.find('/');
  auto second = first == std::string::npos ? std::string::npos : name.find('/', first + 1);
  if (second == std::string::npos) return {};
  return {name.substr(first + 1, second - first - 1), name.substr(second + 1)};
}

namespace {

// Stand-ins from the interface showcase until the soldiers' own portraits are painted.
Sprite StandIn(const UnitArtKey& key) {
  const char* icon = "rifleman";
  if (key.kind == "machinegunner" || key.kind == "sentry") icon = "machinegun";
  else if (key.kind == "assault") icon = "grenade";
  else if (key.kind == "flamethrower") icon = "gas";
  else if (key.kind == "field_gun_crew" || key.kind == "tank" || key.kind == "assault_vehicle") icon = "gun";
  else if (key.kind == "camel_rider") icon = "officer";
  return ui::UIShowcaseIcons().Get(icon);
}

}  // namespace

Sprite UnitMenuIcon(const UnitData& unit) { return StandIn(UnitArtKeyOf(unit)); }

Sprite UnitMenuPicture(const UnitData& unit) { return StandIn(UnitArtKeyOf(unit)); }

bool IsSoldierUnit(const UnitData& unit) { return dynamic_cast<const SoldierData*>(&unit) != nullptr; }

}  // namespace kw
