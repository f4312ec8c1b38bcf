#include "services/analytics_manager.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "base/singleton.h"
#include "content/campaign_data.h"
#include "content/campaign_level_data.h"
#include "core/game_manager.h"
#include "platform/storage/player_prefs.h"

namespace kw {

void AnalyticsManager::Awake() {
  if (!ClaimInstance(Instance, *this)) return;
  if (GameManager* game = GameManager::Instance)
    _gameConnections += game->OnTermsOfServiceAccepted.Subscribe([this](bool) { Initialize(); });
}
void AnalyticsManager::OnDestroy() {
  _gameConnections.Clear();
  ReleaseInstance(Instance, *this);
}

void AnalyticsManager::Initialize() {
  if (_initialized) return;
  _initialized = true;
  spdlog::info("analytics initialised");
}

void AnalyticsManager::CampaignLevelCompletedFirstTime(const CampaignData& campaignData,
                                                       const CampaignLevelData& campaignLevelData) {
  if (!GameManager::Instance) return;
  const auto& campaigns = GameManager::Instance->Campaigns();
  auto it = std::find(campaigns.begin(), campaigns.end(), &campaignData);
  if (it == campaigns.end()) return;
  std::string event = "Complete Campaign_" + std::to_string(it - campaigns.begin() + 1) + " Level_" +
                      std::to_string(campaignData.GetLevelNumber(&campaignLevelData)) +
                      (campaignLevelData.IsHardMode ? " Hard" : " Normal");
  spdlog::info("analytics: {}", event);
  _progressionEvents.push_back(std::move(event));
}

void InAppReviewManager::StartRequestReviewFlow() { PlayerPrefs::SetInt(ShouldPromptUserForReviewKey, 1); }

void InAppReviewManager::Awake() { ClaimInstance(Instance, *this); }
void InAppReviewManager::OnDestroy() { ReleaseInstance(Instance, *this); }

}  // namespace kw
