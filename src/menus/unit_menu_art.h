#pragma once
// A unit's pictures for the army menus: its icon on the tiles, its picture (with a face) in the
// upgrade menu, by the names the content gives them, painted from the soldiers' own pieces.
#include "platform/sprite/sprite.h"

namespace kw {

class UnitData;

Sprite UnitMenuIcon(const UnitData& unit);
Sprite UnitMenuPicture(const UnitData& unit);
bool IsSoldierUnit(const UnitData& unit);

}  // namespace kw
