#include "battle/template_names.h"

#include <algorithm>
#include <array>

#include "content/content_catalog.h"
#include "platform/core/object_templates.h"
#include "support/support_attack_kinds.h"
#include "units/unit_kinds.h"

namespace kw {

namespace {

// The placeable items the battle builds.
constexpr std::array<std::string_view, 8> BuiltItemKinds = {"trench",          "barbed_wire", "mine",
                                                            "explosive_barrel", "machinegun_nest", "rifle_post",
                                                            "artillery_cannon", "armoured_train"};

// A slash is not a token character, so "battlefield/a/b" is refused, as is "battlefield/" with its
// empty id.
bool IsToken(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

bool Contains(const auto& list, std::string_view s) { return std::find(list.begin(), list.end(), s) != list.end(); }
bool IsItemKind(std::string_view s) { return Contains(BuiltItemKinds, s); }

// Splits off the first "/"-separated part.
std::string_view Head(std::string_view& rest) {
  // Without a slash the whole text is the head and rest becomes empty; "unit/a/b" gives "unit" and
  // leaves "a/b".
  auto slash = rest.find('/');
  std::string_view head = rest.substr(0, slash);
  rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  return head;
}

}  // namespace

bool IsKnownTemplateName(std::string_view name) {
  if (ObjectTemplates::Has(name)) return true;
  if (IsItemKind(name)) return true;
  std::string_view rest = name;
  std::string_view family = Head(rest);
  if (family == "sandbox") return IsItemKind(rest);
  if (family == "battlefield") return IsToken(rest);
  if (family == "unit") {
    std::string_view faction = Head(rest);
    return IsToken(faction) && IsBuiltUnitKind(rest);
  }
  // The lookup takes the full name, not the rest after the family.
  if (family == "support") return FindSupportAttackVariant(name) != nullptr;
  return false;
}

// Editor copies are not covered: "sandbox/trench" gives false and so gets a placeholder unless it
// is registered.
bool IsBuiltTemplateName(std::string_view name) {
  if (Contains(BuiltItemKinds, name)) return true;
  std::string_view rest = name;
  std::string_view family = Head(rest);
  if (family == "battlefield") return true;
  if (family == "support") return FindSupportAttackVariant(name) != nullptr;
  if (family == "unit") {
    Head(rest);  // the country
    return IsBuiltUnitKind(rest);
  }
  return false;
}

int RegisterPlaceholderTemplates(const ContentCatalog& content) {
  int added = 0;
  for (const std::string& name : content.TemplateNames()) {
    // A factory already registered is kept, and a built name is passed over without being counted.
    if (ObjectTemplates::Has(name) || IsBuiltTemplateName(name)) continue;
    ObjectTemplates::Register(name, [](GameObject&) {});
    ++added;
  }
  return added;
}

}  // namespace kw
