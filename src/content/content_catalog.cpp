/*
 * Every lookup here is a read-only map search that reports an absent key as null or as an empty
 * string.
 */
#include "content/content_catalog.h"

namespace kw {

UnitData* ContentCatalog::FindUnit(std::string_view id) const { return Find(_unitIndex, id); }
SupportAttackData* ContentCatalog::FindSupportAttack(std::string_view id) const {
  return Find(_supportAttackIndex, id);
}
CampaignData* ContentCatalog::FindCampaign(std::string_view id) const { return Find(_campaignIndex, id); }
SandboxItemData* ContentCatalog::FindSandboxItem(std::string_view id) const { return Find(_sandboxItemIndex, id); }
const BattlefieldData* ContentCatalog::FindBattlefield(std::string_view templateName) const {
  return Find(_battlefieldIndex, templateName);
}

// Compares the pointer without following it, so null or a foreign unit is fine. The static empty
// string gives the returned reference something that outlives the call.
const std::string& ContentCatalog::UnitId(const UnitData* unit) const {
  static const std::string none;
  auto it = _unitIds.find(unit);
  return it == _unitIds.end() ? none : it->second;
}

// Scans, because the index only runs from id to record.
const std::string& ContentCatalog::CampaignId(const CampaignData* campaign) const {
  static const std::string none;
  for (const auto& [id, c] : _campaignIndex)
    if (c == campaign) return id;
  return none;
}

}  // namespace kw
