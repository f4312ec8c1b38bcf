#include "content/template_names.h"

#include <algorithm>
#include <array>

#include "content/content_catalog.h"
#include "platform/core/object_templates.h"

namespace kw {

namespace {

// Content may already name these; the game builds none of them yet.
constexpr std::array<std::string_view, 3> LaterUnitKinds = {"tank", "assault_vehicle", "camel_rider"};
constexpr std::array<std::string_view, 4> BuiltItemKinds = {"trench", "barbed_wire", "mine", "explosive_barrel"};
constexpr std::array<std::string_view, 4> LaterItemKinds = {"machinegun_nest", "rifle_post", "artillery_cannon",
                                                            "armoured_train"};

bool IsToken(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

bool Contains(const auto& list, std::string_view s) { return std::find(list.begin(), list.end(), s) != list.end(); }
bool IsUnitKind(std::string_view s) { return Contains(SoldierKinds, s) || Contains(LaterUnitKinds, s); }
bool IsItemKind(std::string_view s) { return Contains(BuiltItemKinds, s) || Contains(LaterItemKinds, s); }

// Splits off the first "/"-separated part.
std::string_view Head(std::string_view& rest) {
  auto slash = rest.find('/');
  std::string_view head = rest.substr(0, slash);
  rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  return head;
}

}  // namespace

bool IsSoldierKind(std::string_view kind) { return Contains(SoldierKinds, kind); }

bool SplitUnitTemplateName(std::string_view name, std::string_view& country, std::string_view& kind) {
  constexpr std::string_view prefix = "unit/";
  if (!name.starts_with(prefix)) return false;
  std::string_view rest = name.substr(prefix.size());
  const size_t slash = rest.find('/');
  if (slash == std::string_view::npos || slash == 0) return false;
  country = rest.substr(0, slash);
  kind = rest.substr(slash + 1);
  return !kind.empty() && kind.find('/') == std::string_view::npos;
}

bool IsKnownTemplateName(std::string_view name) {
  if (ObjectTemplates::Has(name)) return true;
  if (IsItemKind(name)) return true;
  std::string_view rest = name;
  std::string_view family = Head(rest);
  if (family == "sandbox") return IsItemKind(rest);
  if (family == "battlefield") return IsToken(rest);
  if (family == "unit") {
    std::string_view faction = Head(rest);
    return IsToken(faction) && IsUnitKind(rest);
  }
  if (family == "support") {
    std::string_view kind = Head(rest);
    return (kind == "artillery_strike" || kind == "gas_attack") && IsToken(rest);
  }
  return false;
}

bool IsBuiltTemplateName(std::string_view name) {
  if (Contains(BuiltItemKinds, name)) return true;
  std::string_view rest = name;
  std::string_view family = Head(rest);
  if (family == "battlefield" || family == "support") return true;
  if (family == "unit") {
    Head(rest);  // the country
    return IsSoldierKind(rest);
  }
  return false;
}

int RegisterPlaceholderTemplates(const ContentCatalog& content) {
  int added = 0;
  for (const std::string& name : content.TemplateNames()) {
    if (ObjectTemplates::Has(name) || IsBuiltTemplateName(name)) continue;
    ObjectTemplates::Register(name, [](GameObject&) {});
    ++added;
  }
  return added;
}

}  // namespace kw
