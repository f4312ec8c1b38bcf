/*
 * Registers one object template for each distinct template name in the content whose kind has a
 * row, and checks that those names can be built and animated. RegisterUnitTemplates has to run
 * before CheckUnitTemplates, which looks each name up in ObjectTemplates. Names not of the unit
 * form are passed over by both, but an unknown kind is skipped by the first and reported by the
 * second.
 */
#include "units/unit_templates.h"

#include <algorithm>
#include <set>

#include "combat/shot_effect_templates.h"
#include "content/content_catalog.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "units/soldier_template_parts.h"
#include "units/soldier_templates.h"
#include "units/unit_kinds.h"
#include "units/vehicle_template_parts.h"

namespace kw {

std::string MissingClip(const AnimatorController& clips, std::string_view kind) {
  const std::vector<ClipNeeds>* needs = ClipNeedsOf(kind);
  if (!needs) return {};
  // All states are checked before any event, so the second loop can dereference FindState's result
  // without a test. A missing clip is therefore reported ahead of a missing event, even one in an
  // earlier clip.
  for (const ClipNeeds& clip : *needs)
    if (!clips.FindState(std::string(clip.state))) return "no clip \"" + std::string(clip.state) + "\"";
  for (const ClipNeeds& clip : *needs) {
    const auto& events = clips.FindState(std::string(clip.state))->clip->events;
    for (std::string_view event : clip.events)
      if (std::none_of(events.begin(), events.end(), [&](const AnimationEvent& e) { return e.function == event; }))
        return "clip \"" + std::string(clip.state) + "\" has no event " + std::string(event);
  }
  return {};
}

void RegisterUnitTemplates(const ContentCatalog& content) {
  RegisterShotEffectTemplates();
  std::set<std::string, std::less<>> registered;
  for (const auto& unit : content.AllUnits()) {
    std::string_view country, kind;
    const std::string& name = unit->UnitPrefab();
    if (!SplitUnitTemplateName(name, country, kind) || !IsBuiltUnitKind(kind)) continue;
    if (!registered.insert(name).second) continue;  // a template serves the first unit naming it
    UnitData* data = unit.get();
    // The stored function owns copies of country and kind, which are only views here, but keeps a
    // plain pointer to the unit's data, so the content has to outlive the registered templates.
    ObjectTemplates::Register(name, [data, countryName = std::string(country), kindName = std::string(kind)](GameObject& root) {
      // The vehicle builder runs only when the soldier builder returns false.
      if (!BuildSoldierTemplate(root, *data, countryName, kindName)) BuildVehicleTemplate(root, *data, countryName, kindName);
    });
  }
}

std::string CheckUnitTemplates(const ContentCatalog& content, const std::string& label, const ClipSource& clips) {
  const auto& units = content.AllUnits();
  std::set<std::string, std::less<>> checked;
  for (size_t i = 0; i < units.size(); ++i) {
    std::string_view country, kind;
    const std::string& name = units[i]->UnitPrefab();
    if (!SplitUnitTemplateName(name, country, kind)) continue;
    // Units sharing a template name are checked once, so a fault is reported at the index of the
    // first: a fault in the second unit reads "/units/1/template".
    if (!checked.insert(name).second) continue;
    std::string fault;
    // The order matters: each branch runs only if the earlier ones found nothing wrong, and
    // animations, declared in a condition, stays in scope so that the last branch can use it after
    // the null test.
    if (!IsBuiltUnitKind(kind)) fault = "no unit kind \"" + std::string(kind) + "\" fights";
    else if (!ObjectTemplates::Has(name)) fault = "template \"" + name + "\" is not built";
    else if (!HasSoldierArt(country)) fault = "no unit art for \"" + std::string(country) + "\"";
    // Describing the clips paints nothing: frames are painted when first drawn.
    else if (auto animations = clips                     ? clips(country, kind)
                               : FindVehicleKind(kind) ? VehicleClips(country, kind)
                                                       : SoldierClips(country, kind);
             !animations)
      fault = "template \"" + name + "\" has no clips";
    else if (std::string missing = MissingClip(*animations, kind); !missing.empty())
      fault = "template \"" + name + "\": " + missing;
    if (!fault.empty()) return label + "/units.json: /units/" + std::to_string(i) + "/template: " + fault;
  }
  return {};
}

}  // namespace kw
