/*
 * Gets a unit's icon and picture sprites from the unit art and tells soldiers from other units by
 * runtime type.
 */
#include "menus/unit_menu_art.h"

#include "content/unit_data.h"
#include "units/art/soldier_art.h"

namespace kw {

Sprite UnitMenuIcon(const UnitData& unit) { return UnitArt(unit.Icon()); }

Sprite UnitMenuPicture(const UnitData& unit) { return UnitArt(unit.Picture()); }

bool IsSoldierUnit(const UnitData& unit) { return dynamic_cast<const SoldierData*>(&unit) != nullptr; }

}  // namespace kw
