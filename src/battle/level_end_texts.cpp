/*
 * Builds the strings of the end-of-battle panels from the level manager's current state and writes
 * them into whichever labels a panel has. ShowSummary is the entry that combines the single text
 * functions, picks the campaign or sandbox box, and hands the reward back to its caller.
 */
#include "battle/level_end_texts.h"

#include <cmath>
#include <cstdio>

#include "battle/level_manager.h"
#include "content/campaign_data.h"
#include "content/campaign_level_data.h"
#include "content/sandbox_level_data.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"

namespace kw::level_end {

// The small addition lifts 104.9999999 to 105 before rounding down, giving "01:45". Zero and
// negative times give "00:00".
std::string TimePassedText(double seconds) {
  // Game time is summed from fixed steps, so a whole second can read a hair short of itself.
  const long long whole = seconds > 0 ? static_cast<long long>(std::floor(seconds + 1e-6)) : 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld", whole / 60, whole % 60);
  return text;
}

std::string LevelLabelText(const LevelManager& level) {
  if (level.IsSandboxLevel()) {
    const auto* sandbox = dynamic_cast<const SandboxLevelData*>(level.LevelData);
    return sandbox && sandbox->Name && !sandbox->Name->empty() ? *sandbox->Name : "Sandbox";
  }
  const CampaignLevelData* campaignLevel = level.CampaignLevelData();
  if (!campaignLevel || !level.CampaignData) return "";
  std::string text = "Level " + std::to_string(level.CampaignData->GetLevelNumber(campaignLevel));
  if (level.IsHardMode()) text += " (Hard)";
  return text;
}

// This needs the campaign level but not its campaign, so a test level can show a title while its
// label stays empty.
std::string LevelTitleText(const LevelManager& level) {
  const CampaignLevelData* campaignLevel = level.CampaignLevelData();
  return campaignLevel && !level.IsSandboxLevel() ? campaignLevel->Name() : "";
}

std::string KilledText(const LevelManager& level) { return "Killed: " + std::to_string(level.EnemyUnitsKilled); }

std::string LostText(const LevelManager& level) { return "Lost: " + std::to_string(level.PlayerUnitsLost); }

// Exactly one of the two right-hand boxes is meant to show: any level that is not a campaign
// level, including a plain test level, gets the sandbox one. Missing labels are skipped.
int ShowSummary(const SummaryParts& parts, const LevelManager& level) {
  const bool campaign = level.CampaignLevelData() && !level.IsSandboxLevel();
  if (parts.rightSideCampaignLevelContainer) parts.rightSideCampaignLevelContainer->SetActive(campaign);
  if (parts.rightSideSandboxLevelContainer) parts.rightSideSandboxLevelContainer->SetActive(!campaign);
  auto set = [](ui::Text* label, const std::string& text) {
    if (label) label->SetText(text);
  };
  set(parts.levelLabel, LevelLabelText(level));
  set(parts.levelNameLabel, LevelTitleText(level));
  set(parts.killedLabel, KilledText(level));
  set(parts.lostLabel, LostText(level));
  set(parts.timePassedLabel, TimePassedText(Time::TimeSinceLevelLoad()));
  // Only a campaign level pays: the reward is 0 for every other.
  const int reward = level.WinReward();
  set(parts.rewardAmountLabel, std::to_string(reward));
  // The caller gets the same number that was written to the label, so it need not work out the
  // reward again.
  return reward;
}

}  // namespace kw::level_end
