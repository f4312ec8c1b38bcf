#pragma once
// The template names content may use, and placeholders for those no subsystem builds yet.
#include <array>
#include <string_view>

namespace kw {

class ContentCatalog;

// The soldier kinds the game builds, each of every country ("unit/<country>/<kind>").
inline constexpr std::array<std::string_view, 6> SoldierKinds = {"rifleman",     "assault",     "machinegunner",
                                                                 "sentry",       "flamethrower", "field_gun_crew"};

// One of SoldierKinds.
bool IsSoldierKind(std::string_view kind);

// "unit/<country>/<kind>" split; false for any other name.
bool SplitUnitTemplateName(std::string_view name, std::string_view& country, std::string_view& kind);

// True for a registered template and for every name of the game's template families:
// "unit/<faction>/<kind>", "support/artillery_strike/<variant>", "support/gas_attack/<variant>",
// the placeable items ("trench", "barbed_wire", ...) and their editor copies ("sandbox/<item>"),
// and "battlefield/<id>". Content is checked against it before any template is registered.
bool IsKnownTemplateName(std::string_view name);

// The names whose real templates the game builds (the trench, wire, mines and barrels, the
// battlefields, the soldiers, the support attacks):
// they get no placeholder, so one that is missing shows at start-up instead of as an empty object.
bool IsBuiltTemplateName(std::string_view name);

// Registers an empty, named template for every template name the content uses that has no
// factory yet and is not one the game builds, so Instantiate gives an object named after it
// instead of an error. Subsystems that register their real factories later replace these.
// Returns how many were added.
int RegisterPlaceholderTemplates(const ContentCatalog& content);

}  // namespace kw
