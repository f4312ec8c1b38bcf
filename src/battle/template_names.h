#pragma once
// The template names content may use, read from the kinds' rows (units/unit_kinds.h,
// support/support_attack_kinds.h) and the placeable items, and placeholders for those no
// subsystem builds yet.
#include <string_view>

namespace kw {

class ContentCatalog;

// True for a registered template and for every name of the game's template families:
// "unit/<faction>/<kind>" of a unit kind, "support/<kind>/<variant>" of a support-attack row,
// the placeable items ("trench", "barbed_wire", ...) and their editor copies ("sandbox/<item>"),
// and "battlefield/<id>". Content is checked against it before any template is registered.
bool IsKnownTemplateName(std::string_view name);

// The names whose real templates the game builds (the trench, wire, mines and barrels, the
// emplacements and the train, the battlefields, the soldiers, the support attacks): they get no
// placeholder, so one that is missing shows at start-up instead of as an empty object.
bool IsBuiltTemplateName(std::string_view name);

// Registers an empty, named template for every template name the content uses that has no
// factory yet and is not one the game builds, so Instantiate gives an object named after it
// instead of an error. Subsystems that register their real factories later replace these.
// Returns how many were added.
int RegisterPlaceholderTemplates(const ContentCatalog& content);

}  // namespace kw
