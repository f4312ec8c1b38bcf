/*
 * Holds the table of support attacks and finds a row from its template name.
 * FindSupportAttackVariant has SplitSupportAttackName cut the name into kind and variant, then
 * looks for a row matching both. A row stores no kind of its own: Kind reads it from the recipe
 * the row holds, and TemplateName puts the full name together again.
 */
#include "support/support_attack_kinds.h"

#include <algorithm>

#include "combat/explosive_templates.h"

namespace kw {

namespace {

using Strike = ArtilleryStrikeRecipe;
using Gas = GasAttackRecipe;

}  // namespace

// Built on the first call and constant afterwards, so pointers to rows can be kept. The field row
// fires 6 shells from 1.0 s at 0.3 s steps, the last at 2.5 s; chlorine deals 8 ticks of 14, 112
// in all.
const std::vector<SupportAttackVariant>& SupportAttackVariants() {
  static const std::vector<SupportAttackVariant> variants = {
      {"field", 4.0f, Strike{6, {0.45f, 0.5f}, 1.0f, 0.3f, 70, ShellExplosionTemplateName, false, 1.2f, 0.25f},
       PaintFieldBatteryIcon},
      {"quick_fire", 3.6f, Strike{10, {0.4f, 0.45f}, 0.8f, 0.14f, 45, SmallExplosionTemplateName, false, 0.7f, 0.15f},
       PaintQuickFireIcon},
      {"naval", 5.0f, Strike{6, {0.5f, 0.55f}, 1.6f, 0.55f, 110, ShellExplosionTemplateName, true, 2.2f, 0.4f},
       PaintNavalIcon},
      {"heavy", 6.0f, Strike{8, {0.6f, 0.55f}, 1.4f, 0.45f, 95, ShellExplosionTemplateName, true, 2.0f, 0.35f},
       PaintHeavyIcon},
      // A thick cloud that lingers; yellow-green.
      {"chlorine", 4.5f,
       Gas{8, 14, 8, {Color::Hex(0xA9BC3C), Color::Hex(0xD6E07A), Color::Hex(0x67782A), 1.0f}},
       PaintCylinderGasIcon},
      // A narrow, short and deadly one; pale, almost white, with a green cast.
      {"phosgene", 3.6f,
       Gas{5, 24, 6, {Color::Hex(0xBCCD8E), Color::Hex(0xE8F0CC), Color::Hex(0x7E9460), 0.9f}},
       PaintGasShellIcon},
      // A thin, wide haze of dirty yellow.
      {"gas_shells", 5.0f,
       Gas{6, 12, 9, {Color::Hex(0xBDAE4E), Color::Hex(0xE2D888), Color::Hex(0x7C7038), 0.85f}},
       PaintGasShellsIcon},
  };
  return variants;
}

std::string_view SupportAttackVariant::Kind() const {
  return std::holds_alternative<Strike>(recipe) ? Strike::Kind : Gas::Kind;
}

std::string SupportAttackVariant::TemplateName() const {
  return "support/" + std::string(Kind()) + "/" + std::string(variant);
}

const SupportAttackVariant* FindSupportAttackVariant(std::string_view templateName) {
  const auto [kind, variant] = SplitSupportAttackName(templateName);
  const auto& variants = SupportAttackVariants();
  // A malformed name arrives as two empty parts, which match no row and give null.
  auto it = std::find_if(variants.begin(), variants.end(),
                         [&](const SupportAttackVariant& v) { return v.variant == variant && v.Kind() == kind; });
  return it == variants.end() ? nullptr : &*it;
}

// The parts are views into the caller's characters and must not outlive them. Only the first slash
// after the prefix splits, so "support/a/b/c" gives "a" and "b/c".
SupportAttackName SplitSupportAttackName(std::string_view name) {
  if (!name.starts_with("support/")) return {};
  name.remove_prefix(8);
  const auto slash = name.find('/');
  if (slash == std::string_view::npos) return {};
  return {name.substr(0, slash), name.substr(slash + 1)};
}

}  // namespace kw
