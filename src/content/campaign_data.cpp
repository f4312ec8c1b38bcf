/*
 * Turns one count, LevelsCompleted, into places in the campaign by walking the chapters in order
 * and counting their levels. The unlock test, the chapter and level reached, and completion all
 * derive from that count, while hard-mode wins are a separate list of campaign-wide indices.
 * Populate sets both, and ShouldUnlockNextCampaign reads the count to open the neighbouring
 * campaign.
 */
#include "content/campaign_data.h"

#include <algorithm>

#include "content/campaign_level_data.h"
#include "content/chapter_data.h"
#include "content/support_attack_data.h"
#include "content/unit_data.h"

namespace kw {

// With chapters of 3 and 2 levels, the first level of the second chapter is number 4.
int CampaignData::GetLevelNumber(const CampaignLevelData* level) const {
  int number = 0;
  for (const ChapterData* chapter : _chapters) {
    for (const CampaignLevelData* candidate : chapter->Levels()) {
      ++number;
      if (candidate == level) return number;
    }
  }
  return number;
}

int CampaignData::GetLevelIndex(const CampaignLevelData* level) const {
  int index = 0;
  for (const ChapterData* chapter : _chapters) {
    for (const CampaignLevelData* candidate : chapter->Levels()) {
      if (candidate == level) return index;
      ++index;
    }
  }
  return index;
}

bool CampaignData::IsLevelUnlocked(const CampaignLevelData* level) const {
  // With 2 completed, levels 1 to 3 are open, since 2 >= 3 - 1. A level in no chapter is judged
  // like the last one.
  return LevelsCompleted >= GetLevelNumber(level) - 1;  // not LevelsCompleted + 1, which can overflow
}

ChapterData* CampaignData::GetChapterReached() const {
  int cumulative = 0;
  for (ChapterData* chapter : _chapters) {
    cumulative += static_cast<int>(chapter->Levels().size());
    // Strictly greater, because the count is also the index of the next level: with chapters of 3
    // and 2 and 3 completed, 3 > 3 fails and 5 > 3 picks the second.
    if (cumulative > LevelsCompleted) return chapter;
  }
  return _chapters.empty() ? nullptr : _chapters.back();
}

CampaignLevelData* CampaignData::GetCampaignLevelReached() const {
  int index = 0;
  for (const ChapterData* chapter : _chapters) {
    for (CampaignLevelData* level : chapter->Levels()) {
      if (index == LevelsCompleted) return level;
      ++index;
    }
  }
  // Walking backwards past empty chapters keeps back() off an empty list; a campaign without
  // levels gives null.
  for (auto it = _chapters.rbegin(); it != _chapters.rend(); ++it)
    if (!(*it)->Levels().empty()) return (*it)->Levels().back();
  return nullptr;
}

ChapterData* CampaignData::GetChapterOfCampaignLevel(const CampaignLevelData* campaignLevelData) const {
  for (ChapterData* chapter : _chapters) {
    const auto& levels = chapter->Levels();
    if (std::find(levels.begin(), levels.end(), campaignLevelData) != levels.end()) return chapter;
  }
  return _chapters.empty() ? nullptr : _chapters.back();
}

int CampaignData::TotalLevelsInCampaign() const {
  int total = 0;
  for (const ChapterData* chapter : _chapters) total += static_cast<int>(chapter->Levels().size());
  return total;
}

bool CampaignData::CampaignCompleted() const { return LevelsCompleted == TotalLevelsInCampaign(); }

bool CampaignData::LevelCompletedOnHardMode(const CampaignLevelData* level) const {
  // An unlisted level gets the total, one past the last real index, so no real level's entry
  // matches it.
  int index = GetLevelIndex(level);
  return std::find(HardModeLevelsCompleted.begin(), HardModeLevelsCompleted.end(), index) !=
         HardModeLevelsCompleted.end();
}

void CampaignData::Populate(int levelsCompleted, std::vector<int> hardModeLevelsCompleted) {
  // A count from a file stays within what the campaign has.
  LevelsCompleted = std::clamp(levelsCompleted, 0, TotalLevelsInCampaign());
  HardModeLevelsCompleted = std::move(hardModeLevelsCompleted);
}

void CampaignData::ShouldUnlockNextCampaign(std::span<CampaignData* const> campaigns) {
  if (LevelsCompleted < _completeLevelToUnlockNextCampaign) return;
  auto self = std::find(campaigns.begin(), campaigns.end(), this);
  // The last campaign has no successor, and self + 1 must not be dereferenced there.
  if (self == campaigns.end() || self + 1 == campaigns.end()) return;
  CampaignData& next = **(self + 1);
  if (next._comingSoon) return;
  next.Unlocked = true;
  // The next campaign's own progress decides, so its unlock-at-0 types are usable at once.
  for (UnitData* unit : next._units) unit->ShouldUnlock(next.LevelsCompleted);
  for (SupportAttackData* attack : next._supportAttacks) attack->ShouldUnlock(next.LevelsCompleted);
}

}  // namespace kw
