#pragma once
// Owns every content record for the life of the process. Records point at each other with plain
// pointers into this catalogue, resolved once by the loader; nothing is added or removed later,
// so the pointers stay valid as long as the catalogue does.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/battlefield_data.h"
#include "content/campaign_data.h"
#include "content/campaign_level_data.h"
#include "content/chapter_data.h"
#include "content/sandbox_item_data.h"
#include "content/sandbox_level_data.h"
#include "content/support_attack_data.h"
#include "content/unit_data.h"

namespace kw {

class ContentCatalog {
 public:
  ContentCatalog() = default;
  ContentCatalog(const ContentCatalog&) = delete;
  ContentCatalog& operator=(const ContentCatalog&) = delete;

  // In menu order; a campaign's position is its index in the save file.
  const std::vector<CampaignData*>& Campaigns() const { return _campaigns; }
  ::kw::SandboxLevelData& SandboxLevelData() { return *_sandboxLevel; }
  const ::kw::SandboxLevelData& SandboxLevelData() const { return *_sandboxLevel; }
  const std::vector<SupportAttackData*>& SandboxSupportAttacks() const { return _sandboxSupportAttacks; }
  // Each item's ID is its position here.
  const std::vector<SandboxItemData*>& SandboxItemsDB() const { return _sandboxItemsDB; }

  // Every record of its kind, in the order the files give them.
  const std::vector<std::unique_ptr<UnitData>>& AllUnits() const { return _units; }
  const std::vector<std::unique_ptr<SupportAttackData>>& AllSupportAttacks() const { return _supportAttacks; }
  const std::vector<std::unique_ptr<BattlefieldData>>& AllBattlefields() const { return _battlefields; }

  // Look-ups by the ids the asset files use; null when absent.
  UnitData* FindUnit(std::string_view id) const;
  SupportAttackData* FindSupportAttack(std::string_view id) const;
  CampaignData* FindCampaign(std::string_view id) const;
  SandboxItemData* FindSandboxItem(std::string_view id) const;
  // By template name ("battlefield/<id>"), as a level's LevelPrefab names it.
  const BattlefieldData* FindBattlefield(std::string_view templateName) const;
  // The id the asset files give a unit; empty for a unit not from this catalogue.
  const std::string& UnitId(const UnitData* unit) const;
  // The same for a campaign.
  const std::string& CampaignId(const CampaignData* campaign) const;

  // Every template name the content refers to: units, support attacks, sandbox items, the
  // trench and the battlefields, sorted and without repeats.
  const std::set<std::string, std::less<>>& TemplateNames() const { return _templateNames; }

 private:
  friend class ContentLoader;

  template <class T>
  static T* Find(const std::map<std::string, T*, std::less<>>& index, std::string_view id) {
    auto it = index.find(id);
    return it == index.end() ? nullptr : it->second;
  }

  std::vector<std::unique_ptr<UnitData>> _units;
  std::vector<std::unique_ptr<SupportAttackData>> _supportAttacks;
  std::vector<std::unique_ptr<CampaignLevelData>> _levels;
  std::vector<std::unique_ptr<ChapterData>> _chapters;
  std::vector<std::unique_ptr<CampaignData>> _campaignStore;
  std::vector<std::unique_ptr<SandboxItemData>> _sandboxItemStore;
  std::vector<std::unique_ptr<BattlefieldData>> _battlefields;
  std::unique_ptr<::kw::SandboxLevelData> _sandboxLevel;

  std::vector<CampaignData*> _campaigns;
  std::vector<SupportAttackData*> _sandboxSupportAttacks;
  std::vector<SandboxItemData*> _sandboxItemsDB;

  std::map<std::string, UnitData*, std::less<>> _unitIndex;
  std::map<const UnitData*, std::string> _unitIds;
  std::map<std::string, SupportAttackData*, std::less<>> _supportAttackIndex;
  std::map<std::string, CampaignData*, std::less<>> _campaignIndex;
  std::map<std::string, SandboxItemData*, std::less<>> _sandboxItemIndex;
  std::map<std::string, BattlefieldData*, std::less<>> _battlefieldIndex;
  std::set<std::string, std::less<>> _templateNames;
};

}  // namespace kw
