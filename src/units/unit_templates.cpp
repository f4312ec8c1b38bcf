#include "units/unit_templates.h"

#include <algorithm>
#include <set>

#include "combat/bullet_effect.h"
#include "combat/shooting.h"
#include "combat/shot_effect_templates.h"
#include "content/content_catalog.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "units/art/soldier_art.h"
#include "units/soldier_rifleman_controller.h"
#include "units/soldier_template_parts.h"

namespace kw {

namespace {

constexpr const char* RiflemanKind = "rifleman";

// What each kind's controller plays, and the clip events its firing clip must carry.
struct KindNeeds {
  std::string_view kind;
  std::vector<std::string_view> states;
  std::string_view firingState;
  std::vector<std::string_view> firingEvents;
};

const std::vector<KindNeeds>& BuiltKinds() {
  static const std::vector<KindNeeds> kinds = {
      {RiflemanKind,
       {"Idle", "Move", "Shoot", "Death", "DeathRetreat", "DeathGas", "DeathFire"},
       "Shoot",
       {"OnAim", "OnShoot", "OnReloadFinished"}},
  };
  return kinds;
}

const KindNeeds* NeedsOf(std::string_view kind) {
  for (const KindNeeds& k : BuiltKinds())
    if (k.kind == kind) return &k;
  return nullptr;
}

}  // namespace

std::string MissingClip(const AnimatorController& clips, std::string_view kind) {
  const KindNeeds* needsOf = NeedsOf(kind);
  if (!needsOf) return {};
  const KindNeeds& needs = *needsOf;
  for (std::string_view state : needs.states)
    if (!clips.FindState(std::string(state))) return "no clip \"" + std::string(state) + "\"";
  const auto* firing = clips.FindState(std::string(needs.firingState));
  for (std::string_view event : needs.firingEvents) {
    const auto& events = firing->clip->events;
    if (std::none_of(events.begin(), events.end(), [&](const AnimationEvent& e) { return e.function == event; }))
      return "clip \"" + std::string(needs.firingState) + "\" has no event " + std::string(event);
  }
  return {};
}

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

void BuildRiflemanTemplate(GameObject& root, UnitData& unit, std::string_view country) {
  SoldierParts parts = AddSoldierParts(root, SoldierClips(country, RiflemanKind), SoldierPoints(RiflemanKind).muzzle);
  root.GetComponent<Damage>()->DamageType = Damage::Type::Normal;
  root.AddComponent<Shooting>();
  auto& effect = root.AddComponent<BulletEffect>();
  effect.SetWeaponEndPoint(*parts.muzzle);
  effect.SetBulletTracePrefab(BulletTraceTemplateName);
  effect.SetBulletRicochetPrefab(BulletRicochetTemplateName);
  effect.SetBulletTraceProbability(40);
  auto& rifleman = root.AddComponent<SoldierRiflemanController>();
  rifleman.unitData = &unit;
  rifleman.SetApproxAimDuration(1.1f);
  rifleman.shootSound = AudioManager::SoundFX::Sound::StandardRifle;
  rifleman.fireDeathEffect = parts.fireDeathEffect;
}

void RegisterUnitTemplates(const ContentCatalog& content) {
  RegisterShotEffectTemplates();
  std::set<std::string, std::less<>> registered;
  for (const auto& unit : content.AllUnits()) {
    std::string_view country, kind;
    const std::string& name = unit->UnitPrefab();
    if (!SplitUnitTemplateName(name, country, kind) || kind != RiflemanKind) continue;
    if (!registered.insert(name).second) continue;  // a template serves the first unit naming it
    UnitData* data = unit.get();
    std::string countryName(country);
    ObjectTemplates::Register(name, [data, countryName](GameObject& root) { BuildRiflemanTemplate(root, *data, countryName); });
  }
}

std::string CheckUnitTemplates(const ContentCatalog& content, const std::string& label) {
  const auto& units = content.AllUnits();
  for (size_t i = 0; i < units.size(); ++i) {
    std::string_view country, kind;
    const std::string& name = units[i]->UnitPrefab();
    if (!SplitUnitTemplateName(name, country, kind)) continue;
    const KindNeeds* needs = NeedsOf(kind);
    if (!needs) continue;  // a kind still to come has a placeholder
    // The clips themselves are painted on first use, not here; a test holds every country's
    // clips to what the controllers need.
    std::string fault;
    if (!ObjectTemplates::Has(name)) fault = "template \"" + name + "\" is not built";
    else if (!HasSoldierArt(country)) fault = "no soldier art for \"" + std::string(country) + "\"";
    if (!fault.empty()) return label + "/units.json: /units/" + std::to_string(i) + "/template: " + fault;
  }
  return {};
}

}  // namespace kw
