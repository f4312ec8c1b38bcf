/*
 * Registers a builder for the soldier templates named in the content, and checks that they have
 * what their controllers play. Registration splits a template name into country and kind and
 * stores a callback that builds the soldier later. The check goes through the same units with a
 * table of clips and events per kind, and returns the first fault as text, or an empty string. It
 * asks whether each template exists, so registration has to come first.
 */
#include "units/unit_templates.h"

#include <algorithm>
#include <set>

#include "combat/shot_effect_templates.h"
#include "content/content_catalog.h"
#include "content/template_names.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "units/soldier_template_parts.h"
#include "units/soldier_templates.h"

namespace kw {

namespace {

// A clip a kind's controller plays, and the clip events it answers in that clip.
struct ClipNeeds {
  std::string_view state;
  std::vector<std::string_view> events;
};

// What each kind's controller plays, the deaths and the walk included.
struct KindNeeds {
  std::string_view kind;
  std::vector<ClipNeeds> clips;
};

// Move goes in second, after Idle, unless the kind lists its own: the flamethrower passes true
// because his Move needs ten events, and the clip would otherwise be listed twice.
std::vector<ClipNeeds> WithCommonClips(std::vector<ClipNeeds> own, bool moveHasOwnEvents = false) {
  std::vector<ClipNeeds> clips = {{"Idle", {}}, {"Death", {}}, {"DeathRetreat", {}}, {"DeathGas", {}}, {"DeathFire", {}}};
  if (!moveHasOwnEvents) clips.insert(clips.begin() + 1, {"Move", {}});
  clips.insert(clips.end(), own.begin(), own.end());
  return clips;
}

// Built once and kept, so the pointers NeedsOf hands out stay valid; the string views refer to
// literals, which live as long.
const std::vector<KindNeeds>& BuiltKinds() {
  static const std::vector<KindNeeds> kinds = {
      {"rifleman", WithCommonClips({{"Shoot", {"OnAim", "OnShoot", "OnReloadFinished"}}})},
      {"assault", WithCommonClips({{"Shoot", {"OnShoot"}}, {"Throw", {"OnThrow"}}, {"Reload", {}}})},
      {"machinegunner", WithCommonClips({{"Shoot", {"OnShoot"}}, {"Reload", {}}})},
      // The sentry's clips have no events of his own, but without OnShoot he would never hurt.
      {"sentry", WithCommonClips({{"ShootAndMove", {"OnShoot"}}, {"Shoot", {"OnShoot"}}})},
      {"flamethrower",
       WithCommonClips({{"Move",
                         {"OnMove1", "OnMove2", "OnMove3", "OnMove4", "OnMove5", "OnMove6", "OnMove7", "OnMove8",
                          "OnMove9", "OnMove10"}},
                        {"Shoot", {}}},
                       true)},
      {"field_gun_crew", WithCommonClips({{"Shoot", {"OnAim", "OnShoot"}}})},
  };
  return kinds;
}

const KindNeeds* NeedsOf(std::string_view kind) {
  for (const KindNeeds& k : BuiltKinds())
    if (k.kind == kind) return &k;
  return nullptr;
}

}  // namespace

// A kind without an entry gives an empty string, the same as no fault.
std::string MissingClip(const AnimatorController& clips, std::string_view kind) {
  const KindNeeds* needs = NeedsOf(kind);
  if (!needs) return {};
  for (const ClipNeeds& clip : needs->clips)
    if (!clips.FindState(std::string(clip.state))) return "no clip \"" + std::string(clip.state) + "\"";
  // A second pass, because the first has shown that the states exist and FindState can be
  // dereferenced. A missing "Reload" is therefore reported before a missing OnShoot in "Shoot".
  for (const ClipNeeds& clip : needs->clips) {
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
    if (!SplitUnitTemplateName(name, country, kind) || !IsSoldierKind(kind)) continue;
    if (!registered.insert(name).second) continue;  // a template serves the first unit naming it
    UnitData* data = unit.get();
    // Country and kind are copied into strings because a view does not own its text and the
    // callback runs later. The unit is held by raw pointer, so the catalog must outlive the
    // templates.
    ObjectTemplates::Register(name, [data, countryName = std::string(country), kindName = std::string(kind)](GameObject& root) {
      BuildSoldierTemplate(root, *data, countryName, kindName);
    });
  }
}

std::string CheckUnitTemplates(const ContentCatalog& content, const std::string& label, const ClipSource& clips) {
  const auto& units = content.AllUnits();
  std::set<std::string, std::less<>> checked;
  for (size_t i = 0; i < units.size(); ++i) {
    std::string_view country, kind;
    const std::string& name = units[i]->UnitPrefab();
    if (!SplitUnitTemplateName(name, country, kind) || !NeedsOf(kind)) continue;  // a kind still to come has a placeholder
    // A template shared by several units is checked once, and a fault names the first of them.
    if (!checked.insert(name).second) continue;
    std::string fault;
    // Art is tested before clips, so a country without any is reported as that and not as a
    // template with no clips.
    if (!ObjectTemplates::Has(name)) fault = "template \"" + name + "\" is not built";
    else if (!HasSoldierArt(country)) fault = "no soldier art for \"" + std::string(country) + "\"";
    // Describing the clips paints nothing: frames are painted when first drawn.
    else if (auto animations = clips ? clips(country, kind) : SoldierClips(country, kind); !animations)
      fault = "template \"" + name + "\" has no clips";
    else if (std::string missing = MissingClip(*animations, kind); !missing.empty())
      fault = "template \"" + name + "\": " + missing;
    // The index counts from 0, so a fault in the third unit points to /units/2/template.
    if (!fault.empty()) return label + "/units.json: /units/" + std::to_string(i) + "/template: " + fault;
  }
  return {};
}

}  // namespace kw
