#pragma once
// A unit's pictures for the army menus, found from its template's country and kind
// ("unit/aldmark/rifleman").
#include <string>

#include "platform/sprite/sprite.h"

namespace kw {

class UnitData;

struct UnitArtKey {
  std::string country, kind;
};
UnitArtKey UnitArtKeyOf(const UnitData& unit);

// The small icon of the unit tiles.
Sprite UnitMenuIcon(const UnitData& unit);
// The large picture of the upgrade menu.
Sprite UnitMenuPicture(const UnitData& unit);
bool IsSoldierUnit(const UnitData& unit);

}  // namespace kw
