#pragma once
// How much ground each fixed weapon (the emplacements and the armoured train) takes, by the name of
// the template a battlefield places. Content checks that a battlefield keeps these clear of the
// map's ends and of every trench; the templates size their bodies and pictures to match.
#include <optional>
#include <string_view>

namespace kw {

// Half the width, in world units, of the named fixed weapon's footprint; none for any other item.
std::optional<float> EmplacementHalfWidth(std::string_view templateName);

}  // namespace kw
