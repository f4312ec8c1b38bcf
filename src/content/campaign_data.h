#pragma once
// A campaign: one country's units, support attacks and chapters, and the player's progress in it.
// Levels are numbered through the whole campaign, chapters laid end to end; indices count from 0,
// numbers from 1. Normal-mode levels are completed in order, so progress is one count.
#include <span>
#include <string>
#include <vector>

#include "content/auto_resetting_asset.h"

namespace kw {

class UnitData;
class SupportAttackData;
class ChapterData;
class CampaignLevelData;
class ContentLoader;

class CampaignData : public AutoResettingAsset {
 public:
  // The battle's unit bar has a button for each; a unit past them could never be deployed.
  static constexpr int MaxUnits = 7;

  const std::string& Name() const { return _name; }
  const std::string& Icon() const { return _icon; }
  const std::string& Flag() const { return _flag; }
  const std::vector<UnitData*>& Units() const { return _units; }
  const std::vector<SupportAttackData*>& SupportAttacks() const { return _supportAttacks; }
  const std::vector<ChapterData*>& Chapters() const { return _chapters; }
  bool ComingSoon() const { return _comingSoon; }
  int CompleteLevelToUnlockNextCampaign() const { return _completeLevelToUnlockNextCampaign; }

  bool Unlocked = false;
  int LevelsCompleted = 0;
  // Campaign-wide indices of the levels won in hard mode, in the order won.
  std::vector<int> HardModeLevelsCompleted;

  // 1-based; the campaign's total when the level is in none of its chapters.
  int GetLevelNumber(const CampaignLevelData* level) const;
  // 0-based; the campaign's total when the level is in none of its chapters.
  int GetLevelIndex(const CampaignLevelData* level) const;
  bool IsLevelUnlocked(const CampaignLevelData* level) const;
  // The chapter of the next level to play; the last chapter once everything is completed.
  ChapterData* GetChapterReached() const;
  // The next level to play; the last level once everything is completed.
  CampaignLevelData* GetCampaignLevelReached() const;
  // The chapter holding the level; the last chapter when none does.
  ChapterData* GetChapterOfCampaignLevel(const CampaignLevelData* campaignLevelData) const;
  int TotalLevelsInCampaign() const;
  bool CampaignCompleted() const;
  bool LevelCompletedOnHardMode(const CampaignLevelData* level) const;
  // levelsCompleted is clamped into 0 .. TotalLevelsInCampaign().
  void Populate(int levelsCompleted, std::vector<int> hardModeLevelsCompleted);
  // Unlocks the campaign after this one in `campaigns` (the game's menu order) once enough
  // levels are completed here, with those of its units and support attacks that its own
  // progress allows. A coming-soon campaign is never unlocked.
  void ShouldUnlockNextCampaign(std::span<CampaignData* const> campaigns);

 private:
  friend class ContentLoader;

  std::string _name;
  std::string _icon;
  std::string _flag;
  std::vector<UnitData*> _units;
  std::vector<SupportAttackData*> _supportAttacks;
  std::vector<ChapterData*> _chapters;
  bool _comingSoon = false;
  int _completeLevelToUnlockNextCampaign = 0;
};

}  // namespace kw
