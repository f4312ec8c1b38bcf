/*
 * Looks a template name up in a small fixed table by exact comparison; a name that matches no
 * entry gives an empty optional, not zero.
 */
#include "content/emplacement_footprint.h"

#include <array>
#include <utility>

namespace kw {

std::optional<float> EmplacementHalfWidth(std::string_view templateName) {
  static constexpr std::array<std::pair<std::string_view, float>, 4> HalfWidths = {{
      {"machinegun_nest", 0.8f},
      {"rifle_post", 0.6f},
      {"artillery_cannon", 1.2f},
      {"armoured_train", 3.2f},
  }};
  for (const auto& [name, halfWidth] : HalfWidths)
    if (name == templateName) return halfWidth;
  return std::nullopt;
}

}  // namespace kw
