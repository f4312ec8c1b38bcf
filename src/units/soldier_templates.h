#pragma once
// The object templates of the soldier kinds, each the parts every soldier shares
// (soldier_template_parts.h) with what its row (unit_kinds.h) adds: its own weapon, controller
// and the content of its template (aim pauses, sounds, the trace share of its shots, the
// grenade, the flame, the shell).
#include <string_view>

namespace kw {

class GameObject;
class UnitData;

// Builds a soldier of the kind and the unit's country onto root (the template's body); false,
// with nothing built, for a kind no soldier row holds.
bool BuildSoldierTemplate(GameObject& root, UnitData& unit, std::string_view country, std::string_view kind);

}  // namespace kw
