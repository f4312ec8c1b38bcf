/*
 * Reports first wins of campaign levels to an analytics service. The terms event sets the flag
 * that a later report tests: the event names are built and logged either way, but the service
 * receives them only once that flag is set.
 */
#include "services/analytics_manager.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "base/singleton.h"
#include "content/campaign_data.h"
#include "content/campaign_level_data.h"
#include "core/game_manager.h"

namespace kw {

AnalyticsManager::AnalyticsManager(std::unique_ptr<AnalyticsService> service) : _service(std::move(service)) {}
AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::Awake() {
  if (!ClaimInstance(Instance, *this)) return;
  // The event's argument is ignored, so a fresh and an earlier acceptance both start the service.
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
  if (_service) _service->Initialize();
}

void AnalyticsManager::CampaignLevelCompletedFirstTime(const CampaignData& campaignData,
                                                       const CampaignLevelData& campaignLevelData) {
  if (!GameManager::Instance) return;
  const auto& campaigns = GameManager::Instance->Campaigns();
  // Matches by address, not by content: the campaign must be the very object in the game manager's
  // list, and one not found there is not reported. The index counts from 0, so the first campaign
  // becomes "Campaign_1".
  auto it = std::find(campaigns.begin(), campaigns.end(), &campaignData);
  if (it == campaigns.end()) return;
  const std::vector<std::string> names = {"Campaign_" + std::to_string(it - campaigns.begin() + 1),
                                          "Level_" + std::to_string(campaignData.GetLevelNumber(&campaignLevelData)),
                                          campaignLevelData.IsHardMode ? "Hard" : "Normal"};
  if (!_initialized) {
    spdlog::info("analytics: not started (terms not accepted), {} {} {} not sent", names[0], names[1], names[2]);
    return;
  }
  spdlog::info("analytics: Complete {} {} {}", names[0], names[1], names[2]);
  if (_service) _service->SendProgressionEvent(ProgressionStatus::Complete, names);
}

}  // namespace kw
