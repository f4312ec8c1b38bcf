/*
 * Registers the recipes for a battle's objects and builds battlefields from their data. Each
 * battlefield is registered as a function that calls BuildBattlefield on the new root. That lays
 * the terrain, then the trenches, the placed items and the ready units, creating the trenches by
 * template name, so the trench template must be registered before a battlefield is built.
 */
#include "battle/battle_templates.h"

#include "battle/trench.h"
#include "battle/trench_template.h"
#include "combat/explosive_templates.h"
#include "content/battlefield_data.h"
#include "content/content_catalog.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "support/support_attack_templates.h"
#include "units/emplacement.h"
#include "units/emplacement_templates.h"
#include "units/unit_controller.h"
#include "units/unit_templates.h"
#include "world/terrain_ground.h"

namespace kw {

void BuildBattlefield(GameObject& root, const BattlefieldData& field, const std::vector<SandboxItemData*>& items) {
  BuildTerrainTilemap(field.Terrain, field.MapSize, &root.transform(), true);
  for (const BattlefieldData::Trench& t : field.Trenches) {
    GameObject& trench = Instantiate(TrenchTemplateName, {t.PositionX, t.PositionY, 0}, {}, &root.transform());
    // The stored number is cast unchecked, so the data's values must follow the order of
    // Trench::Ownership.
    trench.GetComponent<Trench>()->SetInitialOwnership(static_cast<Trench::Ownership>(t.InitialOwnership));
  }
  // A battlefield marks the enemy's emplacements and trains as flipped; the sandbox's rule of a
  // turned placement is for sandbox battles only.
  const std::vector<GameObject*> placed = PlaceSandboxItems(field.PlacedItems, items);
  // Relies on PlaceSandboxItems returning one object for each item in the same order, so index i
  // names the same item in both lists. Items without an Emplacement are left alone.
  for (size_t i = 0; i < placed.size(); ++i)
    if (auto* emplacement = placed[i]->GetComponent<Emplacement>()) emplacement->IsPlayer = !field.PlacedItems[i].IsFlipped;
  for (const BattlefieldData::ReadyUnit& ready : field.Units) {
    // Unlike the trenches, ready units are created without the root as parent.
    GameObject& unit = Instantiate(ready.Unit->UnitPrefab(), {ready.PositionX, ready.PositionY, 0});
    if (auto* controller = unit.GetComponent<UnitController>()) controller->IsPlayer = ready.IsPlayer;
  }
}

// An item's ID is used directly as an index into the catalogue, so ID 3 takes the fourth entry; it
// must lie within the list.
std::vector<GameObject*> PlaceSandboxItems(const std::vector<PlacedSandboxItem>& placed,
                                           const std::vector<SandboxItemData*>& catalogue) {
  std::vector<GameObject*> created;
  created.reserve(placed.size());
  for (const PlacedSandboxItem& item : placed)
    created.push_back(&Instantiate(catalogue[static_cast<size_t>(item.ID)]->LevelPrefab(),
                                   {item.PositionX, item.PositionY, 0}, item.GetRotation()));
  return created;
}

void RegisterBattleTemplates(const ContentCatalog& content) {
  RegisterExplosiveTemplates();
  RegisterUnitTemplates(content);
  RegisterEmplacementTemplates();
  ObjectTemplates::Register(TrenchTemplateName, BuildTrenchTemplate);
  RegisterSupportAttackTemplates(content);
  for (const auto& field : content.AllBattlefields()) {
    // The registered function runs later and keeps these plain pointers, so the content must
    // outlive the registration.
    const BattlefieldData* data = field.get();
    const auto* items = &content.SandboxItemsDB();
    ObjectTemplates::Register(data->TemplateName,
                              [data, items](GameObject& root) { BuildBattlefield(root, *data, *items); });
  }
}

std::string CheckBattleTemplates(const ContentCatalog& content, const std::string& label) {
  return CheckUnitTemplates(content, label);
}

}  // namespace kw
